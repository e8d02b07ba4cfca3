// The battle's keys: selecting and moving a unit and taking the move back,
// the action, system and option menus, the view key, the situation pages,
// recentring, and a battle over before it began.
#include <fstream>
#include <sstream>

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
        int32_t col, panel, acting, other;
    };
    const Case cases[] = {{10, 3, 0, -1}, {12, 5, -1, kSideB}, {13, 6, -1, -1}, {14, 6, -1, -1}};
    for (const Case& c : cases) {
        f->actingUnit = f->otherUnit = -1;
        CursorOn(10, c.col);
        f->KeyDown(k.keySpace);
        EXPECT_EQ(f->panelState, c.panel) << "column " << c.col;
        EXPECT_EQ(f->actingUnit, c.acting) << "column " << c.col;
        EXPECT_EQ(f->otherUnit, c.other) << "column " << c.col;
        f->KeyDown(k.keyReturn);
        EXPECT_EQ(f->panelState, 0);
    }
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
    // Retreat is a loss.
    f->sysMenuOpen = 0;
    f->KeyDown(k.keyEsc);
    f->KeyDown(k.keyDown);
    EXPECT_EQ(f->KeyDown(k.keyReturn), kSideALost);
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
