// The battle's menus: a unit's actions after its move, the system menu with
// the end of the turn, the three option menus and the situation panel's keys.
#include <string>

#include "fight.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/profile.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"

namespace {
constexpr int32_t kItemAttack = 0, kItemSkill = 1, kItemStatus = 2, kItemStay = 3;
constexpr int32_t kAnswerYes = 10;  // the chooser's first line
constexpr int32_t kSysEndTurn = 0, kSysRetreat = 1, kSysShowFight = 2, kSysSpeed = 3, kSysShowMove = 4;

void ResetMenu(Menu& m) { SelectMenuItem(m, 0); }

// An option menu opens on the choice in force; a value the settings file
// made up puts it on the first line.
void OpenOnChoice(Menu& m, int32_t chosen) { SelectMenuItem(m, chosen >= 0 && chosen < m.lines ? chosen : 0); }

// The settings file gets the option in one whole write (profile.h), so a
// write cut short never leaves half a file.
bool WriteOption(const char* key, int32_t value) {
    return kv::WriteProfileString(kv::StartupIniPath(), "Startup", key, std::to_string(value));
}
}  // namespace

void SelectMenuItem(Menu& m, int32_t item) {
    m.cursor = m.line = item;
    m.offset = 0;
    m.atTop = item == 0 ? 1 : 0;
    m.atBottom = item == m.lines - 1 ? 1 : 0;
}

int32_t Fight::DelHero(int32_t key) {
    LogBegin("Fight::DelHero", key);
    const int32_t r = actionMenu.KeyDown(key);
    if (r == -1) {
        actionMenuOpen = 0;
        ResetMenu(actionMenu);
        // The move is taken back: the unit and the view as they were.
        FightHero& u = units[actingUnit];
        u.row = undo.row;
        u.col = undo.col;
        map.viewTop = undo.viewTop;
        map.viewLeft = undo.viewLeft;
        map.cursorRow = undo.cursorRow;
        map.cursorCol = undo.cursorCol;
    } else if (r == 1) {
        switch (actionMenu.cursor) {
            case kItemAttack:
                for (int32_t s = 0; s < kSideSlots; ++s) {
                    if (!Living(s) || units[s].canAct != 1) continue;
                    if (units[s].row != CursorRow() || units[s].col != CursorCol()) continue;
                    SetAt(units[s].row, units[s].col, s);
                    attackMode = 1;
                    actingUnit = s;
                }
                break;
            case kItemSkill: {
                FightHero& u = units[actingUnit];
                u.SetSkillList();
                u.WriteSkilltoFile();
                u.GetMenuSkill();
                // A unit with no stratagem yet keeps the action menu.
                if (SkillMenuItems() <= 0) return kBattleGoesOn;
                skillMenuOpen = 1;
                break;
            }
            case kItemStatus:
                viewedUnit = actingUnit;
                panelState = 3;
                break;
            case kItemStay: units[actingUnit].canAct = 0; break;
            default: break;
        }
        if (actionMenu.cursor != kItemStatus) {
            actionMenuOpen = 0;
            ResetMenu(actionMenu);
        }
    }
    Show(0);
    return kBattleGoesOn;
}

int32_t Fight::SysMenu(int32_t key) {
    LogBegin("Fight::SysMenu", key);
    const int32_t r = escMenu.KeyDown(key);
    if (r == -1) {
        sysMenuOpen = 0;
        ResetMenu(escMenu);
    } else if (r == 1) {
        switch (escMenu.cursor) {
            case kSysEndTurn: {
                // The trace lines of the computer's turn and of the day's
                // end are gathered, written at each pause and at the end.
                kv::LogBatch logBatch;
                if (AIRun() < 0) return kSideALost;
                enemyProvisionsKnown = 0;
                ShowWeather();
                ShowWeatherBar();
                int32_t result = ShowDay();
                if (result < 0) return result;
                result = DayEvent();
                if (result < 0) return result;
                sysMenuOpen = 0;
                ResetMenu(escMenu);
                RecentreOnLeader();
                break;
            }
            case kSysRetreat: AskRetreat(); return kBattleGoesOn;
            case kSysShowFight: OpenOnChoice(showFightMenu, MenuShow()), showFightMenuOpen = 1; break;
            case kSysSpeed: OpenOnChoice(speedMenu, MenuSpeed()), speedMenuOpen = 1; break;
            case kSysShowMove: OpenOnChoice(showMoveMenu, MenuMove()), showMoveMenuOpen = 1; break;
            default: break;
        }
    }
    Show(0);
    return kBattleGoesOn;
}

// The question stands alone over the field: the system menu is closed
// while it is asked and comes back when the answer is no.
void Fight::AskRetreat() {
    LogBegin("Fight::AskRetreat", day);
    sysMenuOpen = 0;
    retreatAsked = 1;
    retreatChooser.Init(Operate::kChooser, 1, Operate::kYesNoLines);
    Show(0);
    ShowRetreatQuestion();
}

void Fight::ShowRetreatQuestion() {
    namespace lay = kv::layout;
    const lay::Rect& q = lay::kRetreatQuestion;
    DrawMessageBox(LookupString("dFgtRetreat"), q.x, q.y, q.w / lay::kMenuCell, q.h / lay::kMenuCell);
    retreatChooser.Show();
    RequestRepaint();
}

int32_t Fight::RetreatKey(int32_t key) {
    LogBegin("Fight::RetreatKey", key);
    const int32_t r = retreatChooser.KeyDown(key);
    if (r == 0) {
        ShowRetreatQuestion();
        return kBattleGoesOn;
    }
    retreatAsked = 0;
    if (r == kAnswerYes) {
        retreated = 1;
        GameEnd(0);
        return kSideALost;
    }
    // No, or back: the system menu as it was.
    sysMenuOpen = 1;
    Show(0);
    return kBattleGoesOn;
}

int32_t Fight::OptionKey(Menu& menu, int32_t& open, int32_t& option, const char* iniKey, int32_t key) {
    const int32_t r = menu.KeyDown(key);
    bool kept = true;
    if (r == 1) {
        option = menu.cursor;
        kept = WriteOption(iniKey, option);
        if (!kept) WriteLog(2, "Fight::OptionKey", "startup.ini cannot be written", option);
    }
    if (r == 1 || r == -1) open = 0;
    Show(0);
    // The option holds for this battle; the player hears that it was not kept.
    if (!kept) ShowMessage(kv::G("设置未能保存！"), "", 50, 280, 12, 1, 1000);
    return r;
}

void Fight::SetIfShowFight(int32_t key) {
    LogBegin("Fight::SetIfShowFight", key);
    OptionKey(showFightMenu, showFightMenuOpen, MenuShow(), "Menushow", key);
}

void Fight::SetMoveSpeed(int32_t key) {
    LogBegin("Fight::SetMoveSpeed", key);
    OptionKey(speedMenu, speedMenuOpen, MenuSpeed(), "Menuspeed", key);
}

void Fight::SetIfShowMove(int32_t key) {
    LogBegin("Fight::SetIfShowMove", key);
    OptionKey(showMoveMenu, showMoveMenuOpen, MenuMove(), "Menumove", key);
}

void Fight::HeroStatusDel(int32_t key) {
    LogBegin("Fight::HeroStatusDel", key);
    const auto& k = kv::Config();
    if (key == k.keyUp || key == k.keyDown) {
        if (panelState == 1 && unitCountB > 5) pageB ^= 1;
        if (panelState == 2 && unitCountA > 5) pageA ^= 1;
    } else if (key == k.keyLeft || key == k.keyRight) {
        panelState = panelState == 1 ? 2 : 1;
    } else if (key == k.keyEsc) {
        panelState = 0;
    }
    Show(0);
}
