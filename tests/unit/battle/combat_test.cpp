// Combat and stratagems: the square root, derived values, ranges, targets,
// attack damage with its floor and cut, experience and level-up, and the
// stratagems' checks, costs, power and effects.
#include "fight_fixture.h"

namespace {

using CombatTest = FightTest;

// A perfect square gives one less than its exact root: 100 gives 9, because 10 * 10 is not below
// 100, while 101 gives 10. Zero, negatives and 1 all give 0. For the last case the next candidate,
// 46341, has a square past the int32_t range.
TEST(BattleMath, IsqrtIsTheLargestRootStrictlyBelow) {
    const std::pair<int32_t, int32_t> cases[] = {{-5, 0},
                                                 {0, 0},
                                                 {1, 0},
                                                 {2, 1},
                                                 {4, 1},
                                                 {5, 2},
                                                 {99, 9},
                                                 {100, 9},
                                                 {101, 10},
                                                 {10000, 99},
                                                 {10001, 100},
                                                 {1000000, 999},
                                                 {2147483647, 46340}};
    for (const auto& [n, root] : cases) EXPECT_EQ(isqrt(n), root) << n;
}

TEST(BattleMath, TerrainClassByTileNumber) {
    // The pairs sit on the edges of the runs: 6 and 15 give class 2, 16 and 40 give 7, and 41
    // alone breaks that run with 6. Tiles 46 and 0 fall outside and give 0, as tiles 1 and 2 do.
    const std::pair<int32_t, int32_t> cases[] = {{1, 0},  {2, 0},  {3, 5},  {4, 4},  {5, 3},  {6, 2},  {15, 2},
                                                 {16, 7}, {40, 7}, {41, 6}, {42, 7}, {45, 7}, {46, 0}, {0, 0}};
    for (const auto& [tile, cls] : cases) EXPECT_EQ(TerrainClassOf(tile), cls) << tile;
}

TEST_F(CombatTest, RatingSkillPointsAttackAndDefence) {
    FightHero& u = Place(0, 3, 3);
    u.force = 81;
    u.intellect = 70;
    u.level = 4;
    u.stamina = 50;
    // (64 + 21 + 4) * 50 / 100 and (56 + 9 / 2 + 4) * 50 / 100.
    EXPECT_EQ(Fight::Rating(u), 44);
    // Both results truncate: 89 * 50 / 100 gives 44 above, and here 9 / 2 counts as 4, so 64 * 50
    // / 100 gives 32.
    EXPECT_EQ(Fight::MaxSkillPoints(u), 32);
    // Negative stamina would turn the whole product negative; both values stop at 0 instead.
    u.stamina = -10;
    EXPECT_EQ(Fight::Rating(u), 0);
    EXPECT_EQ(Fight::MaxSkillPoints(u), 0);
    f->map.tiles[3][3] = 5;  // class 3
    // The factor tables are indexed by terrain class first, then by troop type. Attack multiplies
    // force by 10 plus the level and factor A; defence does the same with intellect and factor B:
    // 70 * 14 * 1.25 = 1225.
    f->terrainFactorA[3][0] = 0.75;
    f->terrainFactorB[3][0] = 1.25;
    f->ComputeAtDf(0);
    EXPECT_EQ(u.atk, 850);  // 81 * 14 * 0.75 = 850.5
    EXPECT_EQ(u.def, 1225);
    // A troop type without factors must overwrite the 850 and 1225 just stored, not leave them
    // standing.
    u.troopType = 7;
    f->ComputeAtDf(0);
    EXPECT_EQ(u.atk, 0);
    EXPECT_EQ(u.def, 0);
}

TEST_F(CombatTest, AttackRangesByTroopTypeStayOnTheMap) {
    struct Case {
        int32_t troop, row, col, count;
    };
    // At the corners, tiles past rows or columns 0 and 31 are dropped, not wrapped: type 0 keeps 2
    // of its 4 tiles and type 1 keeps 3 of its 8. Types 6 and -1 mark nothing, which also shows
    // that SetAt clears the marks of the case before.
    const Case cases[] = {{0, 10, 10, 4}, {3, 10, 10, 4}, {2, 10, 10, 8}, {1, 10, 10, 8},
                          {4, 10, 10, 8}, {5, 10, 10, 8}, {6, 10, 10, 0}, {-1, 10, 10, 0},
                          {0, 0, 0, 2},   {2, 0, 0, 3},   {1, 31, 31, 3}, {2, 31, 0, 3}};
    for (const Case& c : cases) {
        Place(0, c.row, c.col, 100, c.troop);
        f->SetAt(c.row, c.col, 0);
        EXPECT_EQ(Count(f->attackGrid), c.count) << "troop " << c.troop << " at " << c.row << "," << c.col;
    }
    // Type 2 strikes where row distance plus column distance is exactly 2, so the adjacent tile
    // (9, 10) stays out. From (0, 0) that leaves (0, 2), (1, 1) and (2, 0), the count of 3 above.
    Place(0, 10, 10, 100, 2);
    f->SetAt(10, 10, 0);
    EXPECT_EQ(f->attackGrid[8][10], 1);
    EXPECT_EQ(f->attackGrid[9][9], 1);
    EXPECT_EQ(f->attackGrid[9][10], 0);
}

TEST_F(CombatTest, TheTargetTestLooksAtSideBFirst) {
    Place(0, 10, 10, 100, 1);
    Place(1, 10, 11);
    Place(kSideB, 11, 11);
    f->SetAt(10, 10, 0);
    // Stratagem 15 marks the user's own tile too, which the last case, kind 2 at (10, 10), depends
    // on.
    f->SetAtSkill(10, 10, 0, 15);
    struct Case {
        int32_t row, col, kind, result, other;
    };
    // Result 1 is a valid target, 2 a unit of the wrong side and 0 no target. Kinds 0 and 1 want
    // side B, kind 2 wants side A, so the same two units swap results between kinds.
    const Case cases[] = {
        {11, 11, 0, 1, kSideB}, {10, 11, 0, 2, -1}, {9, 9, 0, 0, -1},  {12, 12, 0, 0, -1}, {11, 11, 1, 1, kSideB},
        {10, 11, 1, 2, -1},     {11, 11, 2, 2, -1}, {10, 11, 2, 1, 1}, {10, 10, 2, 1, 0},
    };
    for (const Case& c : cases) {
        // Only result 1 stores a unit. Without this reset the slot found by the previous case
        // would still be there.
        f->otherUnit = -1;
        CursorOn(c.row, c.col);
        EXPECT_EQ(f->CanAt(c.kind), c.result) << c.row << "," << c.col << " kind " << c.kind;
        EXPECT_EQ(f->otherUnit, c.other) << c.row << "," << c.col << " kind " << c.kind;
    }
}

TEST_F(CombatTest, AttackDamageIsCutToWhatTheDefenderHas) {
    Place(0, 10, 10, 240);  // 240 >> 3 = 30, atk / def = 1: damage 40
    FightHero& d = Place(kSideB, 10, 11, 5);
    f->soldiersB = 5;
    f->actingUnit = 0;
    f->otherUnit = kSideB;
    // AttackDamage reads the stored atk and def, so both units need their values computed before
    // it is called directly.
    f->ComputeAtDf(0);
    f->ComputeAtDf(kSideB);
    EXPECT_EQ(f->AttackDamage(f->units[0], d), 40);
    // The 40 is cut to the 5 soldiers present, and the same 5 leaves the side's total, so neither
    // count goes below 0. Reaching 0 sets the defeated status.
    f->CountAtkHurt();
    EXPECT_EQ(d.soldiers, 0);
    EXPECT_EQ(f->soldiersB, 0);
    EXPECT_EQ(d.status, kDefeated);
}

TEST_F(CombatTest, DamageNeverFallsBelowTen) {
    Place(0, 10, 10, 7);  // 7 >> 3 = 0
    FightHero& d = Place(kSideB, 10, 11, 500);
    f->soldiersB = 500;
    f->actingUnit = 0;
    f->otherUnit = kSideB;
    f->CountAtkHurt();
    EXPECT_EQ(d.soldiers, 490);
    EXPECT_EQ(f->soldiersB, 490);
    EXPECT_EQ(d.status, 0);
    // A side B attacker lowers side A's total.
    f->soldiersA = 100;
    f->actingUnit = kSideB;
    f->otherUnit = 0;
    // An attacker without soldiers still deals the floor of 10, cut to the 7 that unit 0 holds.
    // The total starts at 100 to show that it loses the cut 7, not the full 10.
    f->units[kSideB].soldiers = 0;
    f->CountAtkHurt();
    EXPECT_EQ(f->units[0].soldiers, 0);
    EXPECT_EQ(f->soldiersA, 93);
}

TEST_F(CombatTest, ADefenceOfZeroCountsAsOne) {
    FightHero& a = Place(0, 10, 10, 80);  // 80 >> 3 = 10
    a.force = 10;                         // atk 10 * 11 = 110
    FightHero& d = Place(kSideB, 10, 11, 5000);
    d.intellect = 0;  // def 0
    f->ComputeAtDf(0);
    f->ComputeAtDf(kSideB);
    ASSERT_EQ(d.def, 0);
    EXPECT_EQ(f->AttackDamage(a, d), 110 * 10 + 10);
    // A negative defence is also divided as 1; otherwise the strength part would turn negative and
    // the damage would collapse to the floor.
    d.def = -4;
    EXPECT_EQ(f->AttackDamage(a, d), 110 * 10 + 10);
    // A damaged troop type has no arms factor: the floor alone.
    a.troopType = 9;
    EXPECT_EQ(f->AttackDamage(a, d), 10);
}

TEST_F(CombatTest, ExperienceByDamageLevelsAndTheDefendersFate) {
    struct Case {
        int32_t damage, levelA, levelD, soldiersD, exp;
    };
    // Experience adds two parts: the damage root shifted right by 2 plus the defender's level
    // lead, floored at 0, and then a bonus of 2 for a survivor, 10 for a defeated equal or 18 for
    // a defeated stronger unit. In the second case 2 - 3 floors at 0 and leaves 2; the last is 24
    // + 19 + 2 = 45.
    const Case cases[] = {
        {100, 5, 5, 10, 4},     // root 9 >> 2 = 2, diff 0: 2 + 2
        {100, 8, 5, 10, 2},     // diff 3 outweighs the damage
        {100, 3, 5, 10, 6},     // a stronger defender: 2 + 2 + 2
        {100, 3, 5, 0, 22},     // and defeated: 18
        {100, 5, 5, 0, 12},     // defeated by an equal: 10
        {10000, 1, 20, 0, 61},  // 99 >> 2 = 24, plus 19 levels, plus 18
        {10000, 1, 20, 5, 45},
    };
    for (const Case& c : cases) {
        FightHero a, d;
        a.level = c.levelA;
        d.level = c.levelD;
        // The soldiers left after the blow decide whether the defender counts as defeated, so
        // callers must subtract the damage before asking for the experience.
        d.soldiers = c.soldiersD;
        EXPECT_EQ(f->GetExpOf(c.damage, a, d), c.exp) << c.damage << " " << c.levelA << "/" << c.levelD;
    }
}

TEST_F(CombatTest, ALevelUpAtOneHundredResetsThePoints) {
    FightHero& u = Place(0, 10, 10);
    u.experience = 105;
    u.level = 3;
    u.skillPoints = 2;
    f->CheckLevelUp(0);
    EXPECT_EQ(u.level, 4);
    // The level takes 100 points and keeps the rest. Skill points are refilled to the maximum of
    // the new level, and the rating is worked out again from it.
    EXPECT_EQ(u.experience, 5);
    EXPECT_EQ(u.skillPoints, Fight::MaxSkillPoints(u));
    EXPECT_EQ(u.rating, Fight::Rating(u));
    u.experience = 100;
    // Level 20 is the cap: the 100 points are still taken, but no level is gained.
    u.level = 20;
    f->CheckLevelUp(0);
    EXPECT_EQ(u.level, 20);
    EXPECT_EQ(u.experience, 0);
    u.experience = 99;
    f->CheckLevelUp(0);
    EXPECT_EQ(u.experience, 99);
}

TEST_F(CombatTest, WeatherAllowsStratagems) {
    struct Case {
        int32_t skill, weather, ok;
    };
    // Refusals are paired with a neighbouring weather that is allowed: stratagem 0 fails in 4 but
    // works in 3, and stratagem 3 fails in 5 but works in 4.
    const Case cases[] = {{16, 3, 0}, {16, 1, 1}, {16, 2, 1}, {0, 4, 0}, {6, 5, 0},  {0, 3, 1},
                          {8, 5, 1},  {22, 5, 1}, {3, 5, 0},  {3, 4, 1}, {24, 5, 1}, {23, 5, 0}};
    for (const Case& c : cases) {
        f->weather = c.weather;
        EXPECT_EQ(f->WeatherOK(c.skill), c.ok) << c.skill << " in weather " << c.weather;
    }
}

TEST_F(CombatTest, GroundAndPointsAllowStratagems) {
    Place(0, 10, 10).skillPoints = 20;
    f->actingUnit = 0;
    EXPECT_EQ(f->LandOK(1, 0), 0);  // needs tiles 6..15 under the user
    f->map.tiles[10][10] = 9;
    EXPECT_EQ(f->LandOK(1, 0), 1);
    EXPECT_EQ(f->LandOK(5, 0), 1);
    // With a second argument of 1 the tile under the cursor is tested, so the user's own tile 9 no
    // longer matters.
    CursorOn(10, 11);
    EXPECT_EQ(f->LandOK(3, 1), 0);  // needs tile 3 under the target
    f->map.tiles[10][11] = 3;
    EXPECT_EQ(f->LandOK(3, 1), 1);
    const std::pair<int32_t, int32_t> costs[] = {{22, 10}, {1, 20}, {23, 20}, {2, 25},  {21, 25}, {3, 30},
                                                 {20, 30}, {0, 15}, {15, 15}, {24, 15}, {25, 0},  {49, 0}};
    for (const auto& [skill, cost] : costs) EXPECT_EQ(Fight::SkillCost(skill), cost) << skill;
    // Points equal to the cost are enough: 20 pays for stratagem 1 but not for stratagem 2 at 25.
    EXPECT_EQ(f->SkillForceOK(1), 1);
    EXPECT_EQ(f->SkillForceOK(2), 0);
    f->SubSkillPower(1);
    EXPECT_EQ(f->units[0].skillPoints, 0);
}

TEST_F(CombatTest, StratagemRangesByDistance) {
    struct Case {
        int32_t skill, row, col, count;
    };
    // Stratagem 0 covers distances 1 to 3, 4 + 8 + 12 = 24 tiles, and 15 adds the user's own for
    // 25. In the corner (31, 31) stratagem 15 keeps 4 + 3 + 2 + 1 = 10.
    const Case cases[] = {{1, 10, 10, 12},  {3, 10, 10, 4},   {4, 10, 10, 12}, {7, 10, 10, 8},  {8, 10, 10, 8},
                          {15, 10, 10, 25}, {19, 10, 10, 25}, {22, 10, 10, 0}, {24, 10, 10, 0}, {0, 10, 10, 24},
                          {1, 0, 0, 5},     {0, 0, 5, 15},    {15, 31, 31, 10}};
    for (const Case& c : cases) {
        f->SetAtSkill(c.row, c.col, 0, c.skill);
        EXPECT_EQ(Count(f->skillGrid), c.count) << "stratagem " << c.skill << " at " << c.row << "," << c.col;
    }
    f->SetAtSkill(10, 10, 0, 15);
    EXPECT_EQ(f->skillGrid[10][10], 1);
    f->SetAtSkill(10, 10, 0, 0);
    EXPECT_EQ(f->skillGrid[10][10], 0);
}

// The acting unit's menu holds this one stratagem.
void Choose(Fight& fight, int32_t slot, int32_t skill) {
    FightHero& u = fight.units[slot];
    u.skillList[0] = skill;
    u.skillCount = 1;
    // GetSkill takes no argument: it finds the stratagem through actingUnit and this cursor into
    // skillList, so they have to agree.
    u.skillMenu.cursor = 0;
    fight.actingUnit = slot;
}

TEST_F(CombatTest, StratagemPowerAndEffects) {
    Place(0, 10, 10);
    FightHero& t = Place(kSideB, 10, 12, 1000);
    f->otherUnit = kSideB;
    int32_t* row = f->skillTable[4];
    row[2] = 300;
    row[4 + 1] = 50;   // weather 1
    row[10 + 0] = 90;  // user's kind 0
    row[18 + 0] = 110;
    row[26 + 0] = 120;
    Choose(*f, 0, 4);
    // The percentages apply one after another, truncating each time: 150, 135, 148, then 177.
    // Multiplying everything first could give another result.
    EXPECT_EQ(f->GetSkill(), 300 * 50 / 100 * 90 / 100 * 110 / 100 * 120 / 100);
    row[26 + 0] = 0;
    EXPECT_EQ(f->GetSkill(), -3);
    // Column 26 is still 0 here, so -5 in place of -3 shows that column 18 is checked first.
    row[18 + 0] = 0;
    EXPECT_EQ(f->GetSkill(), -5);
    struct Effect {
        int32_t skill, result, status, soldiers;
    };
    // Status and healing stratagems act inside GetSkill and return 0. Stratagem 21 sets a status
    // and also returns 100, yet the soldiers stay at 1000, because subtracting the power is left
    // to CountSklHurt.
    const Effect effects[] = {{12, 0, 2, 1000},   {13, 0, 3, 1000}, {14, 0, 1, 1000}, {18, 0, 4, 1000},
                              {23, 0, 6, 1000},   {15, 0, 0, 1800}, {19, 0, 0, 2800}, {20, -3, 0, 1000},
                              {21, 100, 1, 1000}, {30, 0, 0, 1000}};
    for (const Effect& e : effects) {
        t.status = 0;
        t.soldiers = 1000;
        Choose(*f, 0, e.skill);
        EXPECT_EQ(f->GetSkill(), e.result) << e.skill;
        EXPECT_EQ(t.status, e.status) << e.skill;
        EXPECT_EQ(t.soldiers, e.soldiers) << e.skill;
    }
    Choose(*f, 0, 6);
    f->provisionsB = 200;
    EXPECT_EQ(f->GetSkill(), 0);
    EXPECT_EQ(f->provisionsB, 50);
}

TEST_F(CombatTest, AStratagemHitCutsAtZeroAndPaysExperience) {
    Place(0, 10, 10);
    FightHero& t = Place(kSideB, 10, 12, 60);
    f->soldiersB = 60;
    f->otherUnit = kSideB;
    Choose(*f, 0, 4);  // power 100: cut to 60
    EXPECT_EQ(f->CountSklHurt(), 0);
    EXPECT_EQ(t.soldiers, 0);
    EXPECT_EQ(t.status, kDefeated);
    EXPECT_EQ(f->soldiersB, 0);
    // Experience is paid on the cut damage: 60 has root 7, which shifts to 1, while the full 100
    // would give 2.
    EXPECT_EQ(f->units[0].experience, f->GetExpOf(60, f->units[0], t));
    // A status stratagem earns 8.
    FightHero& t2 = Place(kSideB + 1, 10, 13, 60);
    f->otherUnit = kSideB + 1;
    Choose(*f, 0, 13);
    const int32_t before = f->units[0].experience;
    EXPECT_EQ(f->CountSklHurt(), 0);
    EXPECT_EQ(t2.status, 3);
    EXPECT_EQ(f->units[0].experience, before + 8);
    // Power 0 is refused with its message.
    f->skillTable[13][2] = 0;
    EXPECT_EQ(f->CountSklHurt(), -1);
    EXPECT_EQ(f->messageCode, 5);
}

TEST_F(CombatTest, StratagemFifteenOnTheUserItself) {
    FightHero& u = Place(0, 10, 10, 100);
    Choose(*f, 0, 15);
    u.skillPoints = 40;
    // The aiming state is set by hand, as if the stratagem had just been picked from the menu; the
    // Return key below then only confirms the target.
    f->SetAtSkill(10, 10, 0, 15);
    f->skillTargetMode = 1;
    CursorOn(10, 10);
    // The roll fails only above half of unit 10's intellect and level.
    FightHero& lead = Place(kSideB, 20, 20, 100);
    lead.intellect = 200;
    lead.level = 20;
    EXPECT_EQ(f->KeyDown(k.keyReturn), 0);
    EXPECT_EQ(f->otherUnit, 0);
    // Stratagem 15 adds 800 soldiers, costs 15 points and ends the unit's turn.
    EXPECT_EQ(u.soldiers, 900);
    EXPECT_EQ(u.skillPoints, 25);
    EXPECT_EQ(u.canAct, 0);
    EXPECT_EQ(f->skillTargetMode, 0);
}

}  // namespace

namespace {

TEST_F(CombatTest, TheSceneOptionPlaysTheAttackScene) {
    for (int32_t option : {0, 1}) {
        // The canvas is cleared for each option, so a nonzero pixel can only come from this pass.
        kv::ResetCanvas();
        MenuShow() = option;
        Place(0, 10, 10, 240, 4);
        Place(kSideB, 10, 11, 500, 1);
        f->actingUnit = 0;
        f->otherUnit = kSideB;
        f->CountAtkHurt();
        // The scene's backdrop stays in the back buffer until the next redraw.
        const uint32_t corner = kv::TheCanvas().back.px[140 * kv::kW + 85];
        if (option == 1)
            EXPECT_NE(corner, 0u);
        else
            EXPECT_EQ(corner, 0u);
    }
}

}  // namespace

namespace {

TEST_F(CombatTest, AimingAStratagemRefusesOrResolves) {
    struct Case {
        const char* what;
        int32_t skill, targetCol, userStatus, leaderIntellect, power;
        int32_t message, pointsLeft, canAct, targetSoldiers;
    };
    // Fire (4) reaches three tiles; unit 10's wits set the roll's bar.
    const Case cases[] = {
        {"nobody there", 4, 14, 0, 200, 100, 2, 40, 1, 500},       {"a friend", 4, 7, 0, 200, 100, 3, 40, 1, 500},
        {"silenced user", 4, 13, 2, 200, 100, 3, 40, 1, 500},      {"no power", 4, 13, 0, 200, 0, 5, 40, 1, 500},
        {"resolved", 4, 13, 0, 200, 100, 0, 25, 0, 400},           {"failed roll", 4, 13, 0, -200, 100, 0, 25, 0, 500},
        {"flood needs tile 3", 3, 11, 0, 200, 100, 5, 40, 1, 500},
    };
    for (const Case& c : cases) {
        // The field is laid out afresh for each case, since a resolved stratagem changes soldiers,
        // points and canAct.
        Field();
        FightHero& u = Place(0, 10, 10);
        u.status = c.userStatus;
        u.skillPoints = 40;
        Place(1, 10, 7);
        FightHero& lead = Place(kSideB, 20, 20, 500);
        lead.intellect = c.leaderIntellect;
        // Stratagem 3 reaches only 4 tiles, so its target stands adjacent; otherwise the case
        // would be refused for range before the ground is tested.
        FightHero& target = Place(kSideB + 1, 10, c.skill == 3 ? 11 : 13, 500);
        f->skillTable[c.skill][2] = c.power;
        Choose(*f, 0, c.skill);
        f->SetAtSkill(10, 10, 0, c.skill);
        f->skillTargetMode = 1;
        f->messageCode = 0;
        CursorOn(10, c.targetCol);
        EXPECT_EQ(f->KeyDown(k.keyReturn), 0) << c.what;
        EXPECT_EQ(f->messageCode, c.message) << c.what;
        // A refusal costs nothing, but a failed roll is paid like a hit: 40 - 15 = 25 points and
        // the turn.
        EXPECT_EQ(u.skillPoints, c.pointsLeft) << c.what;
        EXPECT_EQ(u.canAct, c.canAct) << c.what;
        EXPECT_EQ(target.soldiers, c.targetSoldiers) << c.what;
        // Aiming stays open exactly when the unit can still act, so after a refusal the player can
        // choose another target.
        EXPECT_EQ(f->skillTargetMode, c.canAct) << c.what;
    }
}

}  // namespace
