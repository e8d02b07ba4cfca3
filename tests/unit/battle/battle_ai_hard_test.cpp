// The harder opponent: its leader waits out of reach, its units keep out of
// rivers, its blows finish what they can, and its binding stratagems bind.
#include <cstdlib>

#include "fight_fixture.h"

namespace {

class HarderAITest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        f->aiLevel = kHarderAI;
    }
    void MoveOnly(int32_t slot) {
        f->otherUnit = slot;
        f->AIMoveHard();
    }
};

TEST_F(HarderAITest, TheSettingChoosesTheOpponent) {
    f->PubInit(0);
    EXPECT_FALSE(f->HarderAI()) << "the standard opponent by default";
    kv::Config().battleAi = 1;
    f->PubInit(0);
    EXPECT_TRUE(f->HarderAI());
}

TEST_F(HarderAITest, LandUnitsKeepOutOfTheRiverWhereTheStandardOneWades) {
    // Side A's leader stands in a river; one dry tile beside it, below.
    auto river = [&] {
        Field();
        for (int r = 7; r <= 13; ++r)
            for (int col = 11; col <= 17; ++col) f->map.kinds[r][col] = 7;
        f->map.kinds[11][14] = 0;
        f->map.kinds[11][12] = 0;
        Place(0, 10, 14, 800);
    };
    struct Case {
        int32_t troop;
        bool strikes;  // it has a dry tile within its move to strike from
    };
    const Case cases[] = {{0, true}, {1, false}, {2, false}, {4, false}, {5, false}, {3, true}};
    for (const Case& c : cases) {
        river();
        FightHero& u = Place(kSideB + 1, 11, 12, 800, c.troop);
        MoveOnly(kSideB + 1);
        if (c.troop != 3) {
            EXPECT_NE(f->map.kinds[u.row][u.col], 7) << c.troop;
        }
        if (c.strikes) {
            EXPECT_EQ(f->AIAimHard(), 1) << c.troop << " strikes from " << u.row << "," << u.col;
        }
    }
    // The standard opponent, weighing only where it stands now, goes in.
    river();
    FightHero& u = Place(kSideB + 1, 11, 12, 800, 4);
    f->otherUnit = kSideB + 1;
    f->AIMoveHero();
    EXPECT_EQ(f->map.kinds[u.row][u.col], 7);
}

TEST_F(HarderAITest, TheLeaderWaitsOutOfReachUntilTheWayIsOpen) {
    f->warType = 1;
    Place(0, 10, 22, 800);
    FightHero& guard = Place(1, 10, 14, 800);
    FightHero& leader = Place(kSideB, 10, 4, 800);
    MoveOnly(kSideB);
    EXPECT_EQ(f->AIThreatAt(leader.row, leader.col), 0);
    EXPECT_LE(leader.col, 7) << "the guard at column 14 reaches six tiles";
    // With the guard gone the leader closes in.
    guard.status = kDefeated;
    leader.row = 10, leader.col = 4;
    MoveOnly(kSideB);
    EXPECT_GE(leader.col, 8);
    // In a whole turn the others go first: slot 11 has moved when the leader does.
    guard.status = 0;
    FightHero& other = Place(kSideB + 1, 12, 4, 800);
    leader.row = 10, leader.col = 4;
    f->AIRun();
    EXPECT_GT(other.col, 4);
}

TEST_F(HarderAITest, BlowsFinishAUnitBeforeBatteringTheLeader) {
    struct Case {
        int32_t leaderSoldiers, otherSoldiers, target;
    };
    // A blow of 100 (800 soldiers, equal atk and def, factors 1).
    const Case cases[] = {
        {800, 30, 1},   // the weak unit falls; the leader would not
        {50, 30, 0},    // the leader falls: the battle may end
        {800, 700, 1},  // neither falls: the weaker one, so blows add up
    };
    for (const Case& c : cases) {
        Field();
        Place(0, 10, 11, c.leaderSoldiers);
        Place(1, 10, 9, c.otherSoldiers);
        Place(kSideB + 1, 10, 10, 800);
        f->otherUnit = kSideB + 1;
        ASSERT_EQ(f->AIAimHard(), 1);
        EXPECT_EQ(f->aiTarget, c.target) << c.leaderSoldiers << "/" << c.otherSoldiers;
    }
    // The standard opponent always takes the leader.
    f->aiLevel = kStandardAI;
    EXPECT_EQ(f->AIGetRange(false, 0), 1);
    EXPECT_EQ(f->aiTarget, 0);
}

TEST_F(HarderAITest, ABindingStratagemBindsItsTargetAndIsPaidFor) {
    FightHero& t = Place(1, 10, 13, 600);
    Place(0, 25, 25, 800);
    FightHero& u = Place(kSideB + 1, 10, 10, 800);
    u.level = 10;
    u.skillPoints = 100;
    for (int i = 0; i < kSkillListSize; ++i) u.troopSkills[0][i] = 13;
    u.troopSkillCount[0] = kSkillListSize;
    f->otherUnit = kSideB + 1;
    ASSERT_EQ(f->AIAimHard(), 0) << "out of reach of a blow";
    ASSERT_EQ(f->AISkillHard(), 1);
    EXPECT_EQ(f->aiTarget, 1);
    EXPECT_EQ(t.status, 3);
    EXPECT_EQ(t.soldiers, 600);
    EXPECT_EQ(u.skillPoints, 100 - f->SkillCost(13));
    // A bound unit is not worth binding again.
    EXPECT_EQ(f->AISkillHard(), 0);
}

}  // namespace
