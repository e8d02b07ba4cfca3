// The battle's keys: selecting and moving a unit and taking the move back,
// the action, system and option menus, the view key, the situation pages,
// recentring, and a battle over before it began.
#include <fstream>
#include <sstream>
#include <vector>

#include "fight_fixture.h"
#include "toolkit/profile.h"

namespace {

using FightControlsTest = FightTest;

TEST_F(FightControlsTest, AUnitThatHasActedCannotBeSelected) {
    Place(0, 10, 10).canAct = 0;
    CursorOn(10, 10);
    EXPECT_EQ(f->KeyDown(k.keyReturn), 0);
    EXPECT_EQ(f->moveMode, 0);
    EXPECT_EQ(Count(f->reachGrid), 0);
    f->units[0].canAct = 1;
    EXPECT_EQ(f->KeyDown(k.keyReturn), 0);
    EXPECT_EQ(f->moveMode, 1);
    EXPECT_EQ(f->actingUnit, 0);
    EXPECT_GT(Count(f->reachGrid), 0);
}

TEST_F(FightControlsTest, BackInTheActionMenuTakesTheMoveBackExactly) {
    Place(0, 10, 10);
    Place(kSideB, 25, 25);
    CursorOn(10, 10, 7, 3);
    f->KeyDown(k.keyReturn);
    f->KeyDown(k.keyRight);
    f->KeyDown(k.keyRight);
    f->KeyDown(k.keyDown);
    const FightMap before = f->map;
    EXPECT_EQ(f->KeyDown(k.keyReturn), 0);
    EXPECT_EQ(f->actionMenuOpen, 1);
    EXPECT_EQ(f->units[0].row, 11);
    EXPECT_EQ(f->units[0].col, 12);
    EXPECT_EQ(f->map.viewTop, 9);  // recentred on the unit
    EXPECT_EQ(f->map.viewLeft, 8);
    f->KeyDown(k.keyEsc);
    EXPECT_EQ(f->actionMenuOpen, 0);
    EXPECT_EQ(f->units[0].row, 10);
    EXPECT_EQ(f->units[0].col, 10);
    EXPECT_EQ(f->map.viewTop, before.viewTop);
    EXPECT_EQ(f->map.viewLeft, before.viewLeft);
    EXPECT_EQ(f->map.cursorRow, before.cursorRow);
    EXPECT_EQ(f->map.cursorCol, before.cursorCol);
    EXPECT_EQ(f->units[0].canAct, 1);
}

TEST_F(FightControlsTest, AnUnreachableTileIsRefusedAndAMoveOntoTheCityWins) {
    Place(0, 10, 10);
    Place(kSideB, 25, 25);
    f->map.kinds[10][12] = 5;
    CursorOn(10, 10);
    f->KeyDown(k.keyReturn);
    for (int i = 0; i < 8; ++i) f->KeyDown(k.keyRight);
    EXPECT_EQ(f->KeyDown(k.keyReturn), 0);
    EXPECT_EQ(f->messageCode, 1);
    EXPECT_EQ(f->moveMode, 1);
    f->KeyDown(k.keyLeft);  // a direction clears the message
    EXPECT_EQ(f->messageCode, 0);
    CursorOn(10, 12);
    EXPECT_EQ(f->KeyDown(k.keyReturn), kSideAWon);
}

TEST_F(FightControlsTest, ActionMenuItems) {
    Place(0, 10, 10, 100, 0);
    FightHero& enemy = Place(kSideB, 10, 12, 500);
    f->soldiersB = 500;
    CursorOn(10, 10);
    f->KeyDown(k.keyReturn);
    CursorOn(10, 11);
    f->KeyDown(k.keyReturn);  // moved next to the enemy
    EXPECT_EQ(f->actionMenuOpen, 1);
    f->KeyDown(k.keyReturn);  // attack
    EXPECT_EQ(f->attackMode, 1);
    EXPECT_EQ(f->actionMenuOpen, 0);
    EXPECT_EQ(Count(f->attackGrid), 4);
    f->KeyDown(k.keyEsc);  // back to the menu, cursor on the unit
    EXPECT_EQ(f->attackMode, 0);
    EXPECT_EQ(f->actionMenuOpen, 1);
    EXPECT_EQ(f->CursorCol(), 11);
    f->KeyDown(k.keyReturn);
    CursorOn(10, 13);
    f->KeyDown(k.keyReturn);  // nobody there
    EXPECT_EQ(f->messageCode, 2);
    CursorOn(10, 12);
    f->KeyDown(k.keyReturn);
    EXPECT_EQ(f->attackMode, 0);
    EXPECT_LT(enemy.soldiers, 500);
    EXPECT_EQ(f->units[0].canAct, 0);

    // Status keeps the menu open; stay ends the unit's turn.
    Place(1, 20, 20);
    CursorOn(20, 20);
    f->KeyDown(k.keyReturn);
    f->KeyDown(k.keyReturn);  // moves onto its own tile
    f->KeyDown(k.keyDown);
    f->KeyDown(k.keyDown);
    f->KeyDown(k.keyReturn);
    EXPECT_EQ(f->panelState, 3);
    EXPECT_EQ(f->actionMenuOpen, 1);
    f->KeyDown(k.keyEsc);  // any key closes the panel
    EXPECT_EQ(f->panelState, 0);
    EXPECT_EQ(f->actionMenuOpen, 1);
    f->KeyDown(k.keyDown);
    f->KeyDown(k.keyReturn);
    EXPECT_EQ(f->units[1].canAct, 0);
    EXPECT_EQ(f->actionMenuOpen, 0);
    EXPECT_EQ(f->actionMenu.cursor, 0);
}

TEST_F(FightControlsTest, TheViewKeyShowsWhatIsUnderTheCursor) {
    Place(0, 10, 10);
    Place(kSideB, 10, 12);
    Place(kSideB + 1, 10, 14).status = kDefeated;
    struct Case {
        int32_t col, panel, viewed;
    };
    const Case cases[] = {{10, 3, 0}, {12, 5, kSideB}, {13, 6, -1}, {14, 6, -1}};
    for (const Case& c : cases) {
        f->actingUnit = f->otherUnit = f->viewedUnit = -1;
        CursorOn(10, c.col);
        f->KeyDown(k.keySpace);
        EXPECT_EQ(f->panelState, c.panel) << "column " << c.col;
        EXPECT_EQ(f->viewedUnit, c.viewed) << "column " << c.col;
        // Looking is all it does.
        EXPECT_EQ(f->actingUnit, -1) << "column " << c.col;
        EXPECT_EQ(f->otherUnit, -1) << "column " << c.col;
        f->KeyDown(k.keyReturn);
        EXPECT_EQ(f->panelState, 0);
    }
}

// The unit that has struck stands three rows and three columns from the
// enemy; three fresh units beside the enemy each aim at it, the player looks
// at the first unit (Space; a right click presses the same key) and
// confirms. Each blow is the fresh unit's own; the first strikes no more.
TEST_F(FightControlsTest, LookingAtAUnitNeverMakesItTheOneThatActs) {
    Place(0, 7, 8, 800).canAct = 0;
    FightHero& enemy = Place(kSideB, 10, 11, 50000);
    f->soldiersB = 50000;
    const int32_t fresh[][2] = {{9, 11}, {11, 11}, {10, 12}};
    for (int32_t i = 0; i < 3; ++i) Place(1 + i, fresh[i][0], fresh[i][1], 800);
    int32_t before = enemy.soldiers;
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t slot = 1 + i;
        CursorOn(fresh[i][0], fresh[i][1]);
        f->KeyDown(k.keyReturn);  // select
        f->KeyDown(k.keyReturn);  // stay on the tile
        f->KeyDown(k.keyReturn);  // attack
        ASSERT_EQ(f->attackMode, 1);
        CursorOn(7, 8);
        f->KeyDown(k.keySpace);
        EXPECT_EQ(f->panelState, 3);
        EXPECT_EQ(f->viewedUnit, 0);
        f->KeyDown(k.keySpace);  // closes the panel
        CursorOn(10, 11);
        f->KeyDown(k.keyReturn);
        EXPECT_EQ(f->attackMode, 0);
        EXPECT_LT(enemy.soldiers, before) << "unit " << slot;
        before = enemy.soldiers;
        EXPECT_EQ(f->units[slot].canAct, 0);
        EXPECT_GT(f->units[slot].experience, 0) << "unit " << slot;
    }
    EXPECT_EQ(f->units[0].experience, 0);  // the first unit struck no blow

    // Moving: the look leaves the move to the unit that was selected.
    Place(4, 20, 20);
    CursorOn(20, 20);
    f->KeyDown(k.keyReturn);
    CursorOn(7, 8);
    f->KeyDown(k.keySpace);
    f->KeyDown(k.keySpace);
    CursorOn(20, 21);
    f->KeyDown(k.keyReturn);
    EXPECT_EQ(f->units[4].col, 21);
    EXPECT_EQ(f->units[0].row, 7);
    EXPECT_EQ(f->units[0].col, 8);
}

TEST_F(FightControlsTest, RecentringKeepsTheViewOnTheGrid) {
    struct Case {
        int32_t row, col, top, left, cursorRow, cursorCol;
    };
    const Case cases[] = {{30, 31, 26, 22, 4, 9}, {0, 0, 0, 0, 0, 0},   {15, 15, 13, 11, 2, 4},
                          {1, 30, 0, 22, 1, 8},   {28, 2, 26, 0, 2, 2}, {2, 4, 0, 0, 2, 4}};
    for (const Case& c : cases) {
        f->RecentreOn(c.row, c.col);
        EXPECT_EQ(f->map.viewTop, c.top) << c.row << "," << c.col;
        EXPECT_EQ(f->map.viewLeft, c.left) << c.row << "," << c.col;
        EXPECT_EQ(f->map.cursorRow, c.cursorRow) << c.row << "," << c.col;
        EXPECT_EQ(f->map.cursorCol, c.cursorCol) << c.row << "," << c.col;
    }
}

TEST_F(FightControlsTest, SituationPagesTurnOnlyPastFiveUnits) {
    for (int s = 0; s < 5; ++s) Place(s, 10, s);
    for (int s = 0; s < 6; ++s) Place(kSideB + s, 20, s);
    f->KeyDown(k.keyHome);
    EXPECT_EQ(f->panelState, 1);
    f->KeyDown(k.keyDown);
    EXPECT_EQ(f->pageB, 1);
    f->KeyDown(k.keyUp);
    EXPECT_EQ(f->pageB, 0);
    f->KeyDown(k.keyRight);
    EXPECT_EQ(f->panelState, 2);
    f->KeyDown(k.keyDown);
    EXPECT_EQ(f->pageA, 0);
    f->KeyDown(k.keyLeft);
    EXPECT_EQ(f->panelState, 1);
    f->KeyDown(k.keyEsc);
    EXPECT_EQ(f->panelState, 0);
}

TEST_F(FightControlsTest, EachOptionIsWrittenToTheSettingsAtOnce) {
    root.Write("Res/startup.ini", "[Startup]\nColor=1\nMenushow=0\n[Key]\nReturn=13\n");
    struct Case {
        int32_t item;
        const char* key;
        int32_t* option;
        int32_t* open;
    };
    const Case cases[] = {{2, "Menushow", &MenuShow(), &f->showFightMenuOpen},
                          {3, "Menuspeed", &MenuSpeed(), &f->speedMenuOpen},
                          {4, "Menumove", &MenuMove(), &f->showMoveMenuOpen}};
    for (const Case& c : cases) {
        f->KeyDown(k.keyEsc);
        ASSERT_EQ(f->sysMenuOpen, 1);
        for (int i = 0; i < c.item; ++i) f->KeyDown(k.keyDown);
        f->KeyDown(k.keyReturn);
        EXPECT_EQ(*c.open, 1) << c.key;
        f->KeyDown(k.keyDown);
        f->KeyDown(k.keyReturn);
        EXPECT_EQ(*c.open, 0) << c.key;
        EXPECT_EQ(*c.option, 1) << c.key;
        EXPECT_EQ(kv::ProfileInt(root.Res("startup.ini"), "Startup", c.key, -1), 1) << c.key;
        f->KeyDown(k.keyEsc);  // the system menu is still open: close it
        EXPECT_EQ(f->sysMenuOpen, 0);
    }
    // Opened again, each menu stands on the choice now in force.
    const Menu* menus[] = {&f->showFightMenu, &f->speedMenu, &f->showMoveMenu};
    for (int i = 0; i < 3; ++i) {
        f->KeyDown(k.keyEsc);
        for (int d = 0; d < cases[i].item; ++d) f->KeyDown(k.keyDown);
        f->KeyDown(k.keyReturn);
        ASSERT_EQ(*cases[i].open, 1);
        EXPECT_EQ(menus[i]->cursor, 1) << cases[i].key;
        f->KeyDown(k.keyEsc);
        f->KeyDown(k.keyEsc);
        ASSERT_EQ(f->sysMenuOpen, 0);
    }
    EXPECT_EQ(kv::ProfileInt(root.Res("startup.ini"), "Startup", "Color", -1), 1);
    EXPECT_EQ(kv::ProfileInt(root.Res("startup.ini"), "Key", "Return", -1), 13);
    EXPECT_FALSE(root.Exists("Res/startup.ini.new"));
}

TEST_F(FightControlsTest, EndingTheTurnRunsADay) {
    Place(0, 10, 10).canAct = 0;
    Place(kSideB, 20, 20);
    f->day = 2;
    f->KeyDown(k.keyEsc);
    EXPECT_EQ(f->KeyDown(k.keyReturn), 0);
    EXPECT_EQ(f->sysMenuOpen, 0);
    EXPECT_EQ(f->day, 3);
    EXPECT_EQ(f->units[0].canAct, 1);
    EXPECT_GE(f->weather, 1);
    EXPECT_LE(f->weather, 5);
    EXPECT_EQ(f->map.viewTop, 8);
    EXPECT_EQ(f->map.viewLeft, 6);
    // The thirtieth day's end is the attacker's defeat.
    f->day = kDayLimit;
    f->KeyDown(k.keyEsc);
    EXPECT_EQ(f->KeyDown(k.keyReturn), kSideALost);
}

// Retreat asks first, starting on no; no or back gives the system menu
// again, and only yes ends the battle, as a retreat.
TEST_F(FightControlsTest, RetreatAsksFirst) {
    Place(0, 10, 10);
    Place(kSideB, 20, 20);
    struct Case {
        std::vector<int32_t> answer;
        int32_t result;
    };
    const Case cases[] = {{{k.keyReturn}, kBattleGoesOn},
                          {{k.keyEsc}, kBattleGoesOn},
                          {{k.keyUp, k.keyDown, k.keyReturn}, kBattleGoesOn},
                          {{k.keyUp, k.keyReturn}, kSideALost}};
    for (const Case& c : cases) {
        f->sysMenuOpen = 0;
        f->KeyDown(k.keyEsc);
        f->KeyDown(k.keyDown);
        EXPECT_EQ(f->KeyDown(k.keyReturn), kBattleGoesOn) << "the question comes first";
        EXPECT_EQ(f->retreatAsked, 1);
        EXPECT_EQ(f->retreatChooser.pos, 1) << "it starts on no";
        EXPECT_EQ(f->sysMenuOpen, 0);
        f->TimerStep();  // the blinking leaves the question alone
        EXPECT_EQ(f->retreatAsked, 1);
        int32_t r = kBattleGoesOn;
        for (int32_t key : c.answer) r = f->KeyDown(key);
        EXPECT_EQ(r, c.result) << "case " << (&c - cases);
        EXPECT_EQ(f->retreatAsked, 0);
        EXPECT_EQ(f->retreated, c.result == kSideALost ? 1 : 0);
        if (c.result == kBattleGoesOn) {
            EXPECT_EQ(f->sysMenuOpen, 1) << "case " << (&c - cases);
            EXPECT_EQ(f->escMenu.cursor, 1) << "still on retreat";
        }
    }
    // A new battle starts with nothing of it.
    f->InitData(1, 0, 0, 1000);
    EXPECT_EQ(f->retreated, 0);
}

TEST_F(FightControlsTest, ALeaderWithoutSoldiersEndsTheBattleAtTheFirstKey) {
    struct Case {
        int32_t soldiers0, soldiers10, result;
    };
    const Case cases[] = {{0, 100, kSideALost}, {0, 0, kSideAWon}, {100, 0, kSideAWon}, {100, 100, 0}};
    for (const Case& c : cases) {
        f->InitData(1, 0, 0, 1000);
        Field();
        Place(0, 10, 10, c.soldiers0);
        Place(kSideB, 20, 20, c.soldiers10);
        f->Show(Fight::kOpening);
        EXPECT_EQ(f->KeyDown(k.keySpace), c.result) << c.soldiers0 << "/" << c.soldiers10;
        EXPECT_EQ(f->battleOver, 0);
    }
}

}  // namespace
