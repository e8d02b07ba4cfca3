// The battle's keys: which open menu, panel or mode takes a key, and what
// the keys do on the battlefield itself (select, move, target, look).
#include "fight.h"
#include "toolkit/log.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"

// Hands the key to the first open state in a fixed order and returns kBattleGoesOn or a battle
// result. The order matters because states overlap: a panel or option menu can lie over a menu
// that is still marked open, and the upper one must get the key.
int32_t Fight::KeyDown(int32_t key) {
    LogBegin("Fight::KeyDown", key);
    const auto& k = kv::Config();
    // With the outcome already decided, whatever key comes next closes the battle: 2 is a win for
    // side A, 1 a loss.
    if (battleOver == 1 || battleOver == 2) {
        const bool won = battleOver == 2;
        battleOver = 0;
        GameEnd(won ? 1 : 0);
        return won ? kSideAWon : kSideALost;
    }
    if (retreatAsked) return RetreatKey(key);
    // DelHero opens panel 3 and leaves the action menu open beneath it, so this test must come
    // before actionMenuOpen. The key is used up by closing the panel.
    if (panelState == 3 || panelState == 4 || panelState == 5 || panelState == 6 || panelState == 14) {
        panelState = 0;
        Show(0);
        return kBattleGoesOn;
    }
    if (skillMenuOpen) {
        UseSkill(key);
        return kBattleGoesOn;
    }
    // SysMenu leaves sysMenuOpen set when it opens one of the three option menus, so they are
    // tested before it.
    if (showFightMenuOpen) {
        SetIfShowFight(key);
        return kBattleGoesOn;
    }
    if (speedMenuOpen) {
        SetMoveSpeed(key);
        return kBattleGoesOn;
    }
    if (showMoveMenuOpen) {
        SetIfShowMove(key);
        return kBattleGoesOn;
    }
    if (actionMenuOpen) return DelHero(key);
    if (sysMenuOpen) return SysMenu(key);
    if (panelState == 1 || panelState == 2) {
        HeroStatusDel(key);
        return kBattleGoesOn;
    }
    if (key == k.keyUp || key == k.keyDown || key == k.keyLeft || key == k.keyRight) return DirectionKey(key);
    if (key == k.keyEsc) {
        BackKey();
    } else if (key == k.keyHome) {
        panelState = 1;
    } else if (key == k.keySpace) {
        ViewKey();
    } else if (key == k.keyReturn) {
        const int32_t r = ConfirmKey();
        // A finished battle returns at once, without another redraw.
        if (r != kBattleGoesOn) return r;
    } else {
        return kBattleGoesOn;
    }
    Show(0);
    return kBattleGoesOn;
}

int32_t Fight::DirectionKey(int32_t key) {
    kv::PlayEffect(kv::SoundCue::Cursor);
    messageCode = 0;
    map.KeyDown(key);
    Show(0);
    return kBattleGoesOn;
}

void Fight::CursorToActing() {
    // The cursor is kept relative to the view: a unit on row 12 with viewTop 10 gets cursorRow 2.
    // The view itself does not move.
    map.cursorRow = units[actingUnit].row - map.viewTop;
    map.cursorCol = units[actingUnit].col - map.viewLeft;
}

void Fight::ReopenActionMenu(int32_t item) {
    actionMenuOpen = 1;
    SelectMenuItem(actionMenu, item);
}

// Steps back one mode at a time. Attack and stratagem targeting return to the action menu on the
// item that started them, 0 or 1; move mode is simply dropped, as the unit has not left its tile
// yet.
void Fight::BackKey() {
    if (attackMode) {
        attackMode = 0;
        ReopenActionMenu(0);
        CursorToActing();
    } else if (skillTargetMode) {
        skillTargetMode = 0;
        ReopenActionMenu(1);
        CursorToActing();
    } else if (moveMode) {
        moveMode = 0;
    } else {
        SelectMenuItem(escMenu, 0);
        sysMenuOpen = 1;
    }
}

void Fight::ViewKey() {
    // Panel 6 stands when neither lookup finds a unit at the cursor.
    panelState = 6;
    const int32_t own = UnitAt(CursorRow(), CursorCol(), true);
    if (own >= 0) {
        viewedUnit = own;
        panelState = 3;
    }
    const int32_t enemy = UnitAt(CursorRow(), CursorCol(), false);
    if (enemy >= 0) {
        viewedUnit = enemy;
        panelState = 5;
    }
}

// Moving takes two presses: the first picks a unit that can still act, the second names its tile.
// A refused tile leaves moveMode set, so another can be tried.
int32_t Fight::ConfirmKey() {
    if (attackMode) return ConfirmAttack();
    if (skillTargetMode) return ConfirmSkillTarget();
    if (!moveMode) {
        const int32_t own = UnitAt(CursorRow(), CursorCol(), true);
        if (own >= 0 && units[own].canAct == 1) {
            actingUnit = own;
            SetArrive(units[own].row, units[own].col, own);
            moveMode = 1;
            messageCode = 0;
        }
        return kBattleGoesOn;
    }
    if (CanArrive()) return ConfirmMove();
    messageCode = 1;
    return kBattleGoesOn;
}

int32_t Fight::ConfirmAttack() {
    const int32_t r = CanAt(0);
    if (r != 1) {
        messageCode = r == 2 ? 3 : 2;
        return kBattleGoesOn;
    }
    const int32_t e = FightEvent();
    if (e == -10) return kSideALost;
    if (e == -11) return kSideAWon;
    return kBattleGoesOn;
}

int32_t Fight::ConfirmSkillTarget() {
    const int32_t s = SelectedSkill();
    const int32_t r = CanAt(s == 15 || s == 19 ? 2 : 1);
    if (r != 1) {
        messageCode = r == 2 ? 3 : 2;
        return kBattleGoesOn;
    }
    messageCode = 0;
    // Each refusal returns before FightEvent and SubSkillPower, so it costs no skill points and
    // targeting stays on.
    if (!LandOK(s, 1)) {
        messageCode = 5;
        return kBattleGoesOn;
    }
    if (units[actingUnit].status == 2) {
        messageCode = 3;
        return kBattleGoesOn;
    }
    const int32_t e = FightEvent();
    // The cost is taken before the results are looked at, so a stratagem that ends the battle is
    // charged too; only -1 goes free.
    if (e != -1) SubSkillPower(s);
    if (e == -10) return kSideALost;
    if (e == -11) return kSideAWon;
    return kBattleGoesOn;
}

int32_t Fight::ConfirmMove() {
    FightHero& u = units[actingUnit];
    // Saved before the unit and view change; DelHero restores all six values when the action menu
    // is backed out of.
    undo = MoveUndo{u.row, u.col, map.viewTop, map.viewLeft, map.cursorRow, map.cursorCol};
    kv::PlayEffect(kv::SoundCue::March);
    u.row = CursorRow();
    u.col = CursorCol();
    RecentreOn(u.row, u.col);
    moveMode = 0;
    ReopenActionMenu(0);
    // A unit on the city tile may have won; a result of either kind ends
    // the battle at once.
    const int32_t r = TestWinLose();
    if (r != kBattleGoesOn) return r;
    return kBattleGoesOn;
}

// Keeps viewTop + cursorRow equal to row, and likewise for columns. Row 1 would give viewTop -1,
// so the view stops at 0 and the cursor goes to 1.
void Fight::RecentreOn(int32_t row, int32_t col) {
    map.cursorRow = 2;
    map.cursorCol = 4;
    map.viewTop = row - 2;
    map.viewLeft = col - 4;
    if (map.viewTop < 0) {
        map.viewTop = 0;
        map.cursorRow = row;
    }
    if (map.viewLeft < 0) {
        map.viewLeft = 0;
        map.cursorCol = col;
    }
    // At exactly kViewTopMax the result is unchanged; one row further, the view stays put and the
    // cursor drops to 3.
    if (map.viewTop > kViewTopMax - 1) {
        map.viewTop = kViewTopMax;
        map.cursorRow = row - kViewTopMax;
    }
    if (map.viewLeft > kViewLeftMax - 1) {
        map.viewLeft = kViewLeftMax;
        map.cursorCol = col - kViewLeftMax;
    }
}

void Fight::RecentreOnLeader() {
    const int32_t col = units[0].col, row = units[0].row;
    // Column 10 gives viewLeft 6; columns up to 4 give 0, and from 27 on kViewLeftMax.
    map.viewLeft = col > 4 && col < 27 ? col - 4 : col > 26 ? kViewLeftMax : 0;
    map.viewTop = row > 2 && row < 29 ? row - 2 : row > 28 ? kViewTopMax : 0;
    map.cursorRow = 2;
    map.cursorCol = 4;
}
