// Between the turns and at the end: provisions, recovery, statuses, the day
// limit and the order of the win and loss tests.
#include "fight_fixture.h"

namespace {

using BattleDaysTest = FightTest;

TEST_F(BattleDaysTest, ProvisionsGoBySoldiersAndRunOutBelowZero) {
    Place(0, 10, 10);
    Place(kSideB, 20, 20);
    struct Case {
        int32_t soldiersA, provisionsA, soldiersB, provisionsB, result, leftA, leftB;
    };
    const Case cases[] = {
        {10000, 100, 0, 5, 0, 67, 5},        // isqrt(10000) / 3 = 33 a day
        {10000, 33, 0, 5, 0, 0, 5},          // exactly 0 goes on
        {10000, 32, 0, 5, -1, -1, 5},        // -1 ends it
        {0, 5, 10000, 32, -2, 5, -1},        // side B out: side A wins
        {10000, 32, 10000, 32, -1, -1, -1},  // both out: side A loses
    };
    for (const Case& c : cases) {
        f->soldiersA = c.soldiersA;
        f->provisionsA = c.provisionsA;
        f->soldiersB = c.soldiersB;
        f->provisionsB = c.provisionsB;
        EXPECT_EQ(f->DayEvent(), c.result) << c.provisionsA << "/" << c.provisionsB;
        EXPECT_EQ(f->provisionsA, c.leftA);
        EXPECT_EQ(f->provisionsB, c.leftB);
    }
}

TEST_F(BattleDaysTest, AUnitThatDidNotActRegainsAPoint) {
    FightHero& idle = Place(0, 10, 10);
    FightHero& acted = Place(1, 10, 11);
    FightHero& full = Place(2, 10, 12);
    FightHero& enemy = Place(kSideB, 20, 20);
    idle.skillPoints = acted.skillPoints = 3;
    full.skillPoints = Fight::MaxSkillPoints(full);
    acted.canAct = 0;
    enemy.canAct = 0;
    f->provisionsA = f->provisionsB = 1000;
    EXPECT_EQ(f->DayEvent(), 0);
    EXPECT_EQ(idle.skillPoints, 4);
    EXPECT_EQ(acted.skillPoints, 3);
    EXPECT_EQ(full.skillPoints, Fight::MaxSkillPoints(full));
    EXPECT_EQ(acted.canAct, 1);
    EXPECT_EQ(enemy.canAct, 1);
}

TEST_F(BattleDaysTest, StatusesRecoverOrLastByIntellect) {
    struct Case {
        int32_t status, intellect, after, canAct;
    };
    // Intellect 0 never recovers, 200 always does.
    const Case cases[] = {{1, 0, 1, 0}, {1, 200, 0, 1}, {2, 0, 2, 1}, {2, 200, 0, 1}, {3, 200, 0, 1}, {4, 200, 4, 1},
                          {4, 0, 0, 1}, {7, 200, 7, 1}, {7, 0, 0, 1}, {6, 0, 6, 0},   {6, 200, 0, 1}, {5, 200, 5, 1}};
    for (const Case& c : cases) {
        FightHero& u = Place(0, 10, 10, 100);
        u.status = c.status;
        u.intellect = c.intellect;
        f->provisionsA = f->provisionsB = 1000;
        f->DayEvent();
        EXPECT_EQ(u.status, c.after) << "status " << c.status << " intellect " << c.intellect;
        EXPECT_EQ(u.canAct, c.canAct) << "status " << c.status << " intellect " << c.intellect;
    }
}

TEST_F(BattleDaysTest, StatusSixLosesAnEighthEachDay) {
    FightHero& u = Place(kSideB, 10, 10, 100);
    u.status = 6;
    u.intellect = 0;
    f->soldiersB = 100;
    f->ChangeStatue(kSideB);
    EXPECT_EQ(u.soldiers, 88);
    EXPECT_EQ(f->soldiersB, 88);
    f->ChangeStatue(kSideB);
    EXPECT_EQ(u.soldiers, 77);
    EXPECT_EQ(u.status, 6);
}

TEST_F(BattleDaysTest, TheThirtyFirstDayEndsTheBattleByWarType) {
    f->day = 30;
    EXPECT_EQ(f->ShowDay(), 0);
    EXPECT_EQ(f->day, 31);
    f->warType = 0;
    EXPECT_EQ(f->ShowDay(), kSideALost);
    f->warType = 1;
    EXPECT_EQ(f->ShowDay(), kSideAWon);
}

TEST_F(BattleDaysTest, WinAndLossAreTestedInOrder) {
    struct Case {
        int32_t warType, provA, provB, soldiers0, soldiers10, actingKind, otherKind, other, result;
    };
    const Case cases[] = {
        {0, 10, 10, 100, 100, 0, 0, kSideB, 0},  {0, -1, -1, 100, 100, 0, 0, kSideB, -1},  // both out: side A first
        {0, 10, -1, 0, 100, 0, 0, kSideB, -2},    // side B's provisions before unit 0
        {0, 10, 10, 0, 0, 5, 0, kSideB, -1},      // unit 0 lost before the city
        {0, 10, 10, 100, 0, 0, 0, kSideB, 0},     // attacking: unit 10 alone is not enough
        {1, 10, 10, 100, 0, 0, 0, kSideB, -2},    // defending: it is
        {0, 10, 10, 100, 100, 5, 0, kSideB, -2},  // an attacker on the city
        {1, 10, 10, 100, 100, 5, 0, kSideB, 0},   // a defender on his own city
        {1, 10, 10, 100, 100, 0, 5, kSideB, -1},  // side B's attacker on the city
        {0, 10, 10, 100, 100, 0, 5, kSideB, 0},  {1, 10, 10, 100, 100, 0, 5, 0, 0},  // no other unit yet
        {1, 10, 10, 100, 100, 0, 5, 1, 0},  // the player's own unit on his city
    };
    for (const Case& c : cases) {
        Field();
        Place(0, 10, 10, c.soldiers0);
        Place(kSideB, 12, 12, c.soldiers10);
        Place(1, 12, 12);
        f->map.kinds[10][10] = c.actingKind;
        f->map.kinds[12][12] = c.otherKind;
        f->warType = c.warType;
        f->provisionsA = c.provA;
        f->provisionsB = c.provB;
        f->actingUnit = 0;
        f->otherUnit = c.other;
        EXPECT_EQ(f->TestWinLose(), c.result) << "case " << (&c - cases);
    }
}

// The player defends. A heal on his unit that stands on the city, won or
// failed, leaves the battle going; so does moving the healed unit onto it.
TEST_F(BattleDaysTest, AHealNeverLosesTheCity) {
    struct Case {
        int32_t healerIntellect, enemyIntellect, healedRow, healedCol;
        bool healed;
    };
    const Case cases[] = {
        {50, 200, 10, 12, true},   // the heal works on the city
        {5000, 0, 10, 12, false},  // the heal fails on the city
        {50, 200, 12, 11, true},   // healed near it, then moved onto it
        {5000, 0, 12, 11, false},  // the same after a failed heal
    };
    for (const Case& c : cases) {
        Field();
        SeedGameRand(3);
        f->warType = 1;
        f->map.kinds[10][12] = kCityTileKind;
        Place(0, 10, 10).intellect = c.healerIntellect;
        FightHero& healed = Place(1, c.healedRow, c.healedCol, 300);
        Place(kSideB, 20, 20).intellect = c.enemyIntellect;
        FightHero& healer = f->units[0];
        healer.skillList[0] = 15;
        healer.skillCount = 1;
        healer.skillMenu.cursor = 0;
        healer.skillPoints = 100;
        healer.canAct = 1;
        f->actingUnit = 0;
        f->SetAtSkill(10, 10, 0, 15);
        f->skillTargetMode = 1;
        CursorOn(c.healedRow, c.healedCol);
        EXPECT_EQ(f->KeyDown(k.keyReturn), kBattleGoesOn) << "case " << (&c - cases);
        EXPECT_EQ(f->skillTargetMode, 0) << "case " << (&c - cases);
        EXPECT_EQ(f->otherUnit, 1) << "case " << (&c - cases);
        EXPECT_EQ(healed.soldiers, c.healed ? 1100 : 300) << "case " << (&c - cases);
        if (c.healedRow == 10) continue;
        f->KeyDown(k.keyReturn);  // select the healed unit
        ASSERT_EQ(f->moveMode, 1);
        CursorOn(10, 12);
        EXPECT_EQ(f->KeyDown(k.keyReturn), kBattleGoesOn) << "case " << (&c - cases);
        EXPECT_EQ(healed.row, 10);
        EXPECT_EQ(f->actionMenuOpen, 1);
        f->KeyDown(k.keyEsc);  // the move taken back
    }
}

TEST_F(BattleDaysTest, UnitsWithoutSoldiersStartDefeated) {
    Place(0, 10, 10, 100);
    Place(1, 10, 11, 0);
    Place(kSideB, 12, 12, 0);
    f->CheckForceBefore();
    EXPECT_EQ(f->units[0].status, 0);
    EXPECT_EQ(f->units[1].status, kDefeated);
    EXPECT_EQ(f->units[kSideB].status, kDefeated);
    EXPECT_EQ(f->units[5].status, kDefeated);  // an empty slot is off the field
}

}  // namespace
