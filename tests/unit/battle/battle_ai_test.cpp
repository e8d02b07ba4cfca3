// The computer's side: who moves where, whom it strikes and with what, who
// loses the turn, and that a seed replays a turn exactly.
#include <cstdlib>
#include <map>
#include <vector>

#include "fight_fixture.h"
#include "test_platform.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"

namespace {

using BattleAITest = FightTest;

// Side B's unit in slot `slot` takes its move only.
void MoveOnly(Fight& f, int32_t slot) {
    f.otherUnit = slot;
    f.AIMoveHero();
}

TEST_F(BattleAITest, TheDefendingLeaderHoldsItsTileButStillStrikes) {
    FightHero& a = Place(0, 10, 11, 800);
    FightHero& leader = Place(kSideB, 10, 10, 800);
    f->warType = 0;  // side B holds the city
    MoveOnly(*f, kSideB);
    EXPECT_EQ(leader.row, 10);
    EXPECT_EQ(leader.col, 10);
    EXPECT_EQ(f->AIAtEnable(), 1);
    EXPECT_LT(a.soldiers, 800);
    EXPECT_EQ(f->soldiersA, a.soldiers - 800);
    // Out of reach of anybody it still stays put.
    a.col = 20;
    MoveOnly(*f, kSideB);
    EXPECT_EQ(leader.col, 10);
    EXPECT_EQ(f->AIAtEnable(), 0);
    // When side B attacks, its leader moves like everybody else.
    f->warType = 1;
    MoveOnly(*f, kSideB);
    EXPECT_NE(leader.col, 10);
}

TEST_F(BattleAITest, AnAttackerReachingTheCityTileGoesThereAndWins) {
    Place(0, 12, 12, 800);
    Place(kSideB, 2, 2, 800);
    FightHero& u = Place(kSideB + 1, 12, 14, 800);  // could strike unit 0 from (12, 13)
    f->map.kinds[14][16] = 5;
    f->warType = 1;
    MoveOnly(*f, kSideB + 1);
    EXPECT_EQ(u.row, 14);
    EXPECT_EQ(u.col, 16);
    // A defending side B never runs for the city tile.
    u.row = 12, u.col = 14;
    f->warType = 0;
    MoveOnly(*f, kSideB + 1);
    EXPECT_FALSE(u.row == 14 && u.col == 16);
    // In a whole turn the battle ends on it as side A's loss.
    u.row = 12, u.col = 14;
    f->warType = 1;
    f->provisionsA = f->provisionsB = 100;
    EXPECT_EQ(f->AIRun(), kSideALost);
}

TEST_F(BattleAITest, WithNobodyInReachTheUnitClosesOnTheLeader) {
    Place(0, 5, 25, 800);
    FightHero& u = Place(kSideB + 1, 20, 10, 800);
    struct Case {
        int32_t row, col;
    };
    // Every start gives a destination at the smallest distance to unit 0 of
    // all reachable tiles, whatever the seed.
    const Case starts[] = {{20, 10}, {20, 28}, {3, 3}, {31, 31}};
    for (const Case& c : starts) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SeedGameRand(seed);
            u.row = c.row, u.col = c.col;
            f->SetArrive(u.row, u.col, kSideB + 1);
            int32_t best = 255;
            for (int r = 0; r < kGridSize; ++r)
                for (int col = 0; col < kGridSize; ++col)
                    if (f->reachGrid[r][col]) best = std::min(best, std::abs(r - 5) + std::abs(col - 25));
            MoveOnly(*f, kSideB + 1);
            EXPECT_EQ(std::abs(u.row - 5) + std::abs(u.col - 25), best) << c.row << "," << c.col << " seed " << seed;
        }
    }
}

TEST_F(BattleAITest, TiesForTheNearestTileFavourTheLaterOne) {
    // Unit 0 far up and to the right: the whole upper-right edge of the
    // reach is equally near, and the last of it in the scan wins nine times
    // in ten.
    Place(0, 5, 20, 800);
    FightHero& u = Place(kSideB + 1, 15, 10, 800, 1);  // four points of movement
    std::map<std::pair<int32_t, int32_t>, int> chosen;
    const int runs = 400;
    for (int seed = 1; seed <= runs; ++seed) {
        SeedGameRand(static_cast<uint32_t>(seed));
        u.row = 15, u.col = 10;
        MoveOnly(*f, kSideB + 1);
        ++chosen[{u.row, u.col}];
    }
    ASSERT_GE(chosen.size(), 2u);
    int32_t distance = -1;
    for (const auto& [tile, n] : chosen) {
        const int32_t d = std::abs(tile.first - 5) + std::abs(tile.second - 20);
        if (distance < 0) distance = d;
        EXPECT_EQ(d, distance) << "every pick is at the same, nearest distance";
    }
    const int last = chosen.rbegin()->second;  // the last tile in row-major order
    EXPECT_GT(last, runs * 8 / 10);
    EXPECT_LT(last, runs * 97 / 100);
}

TEST_F(BattleAITest, TheTileOfTheHardestBlowWinsAndLaterTilesTakeTiesOnRoughGround) {
    Place(0, 10, 10, 800);
    Place(1, 10, 16, 80);  // fewer soldiers, but the blow is the striker's
    FightHero& u = Place(kSideB + 1, 10, 13, 800);
    // Both are worth the same blow; from plain ground the first tile found
    // (beside unit 0, scanned first) stays.
    MoveOnly(*f, kSideB + 1);
    EXPECT_EQ(f->aiBestDamage, 800 / 8 + 10);
    const std::pair<int32_t, int32_t> first{u.row, u.col};
    EXPECT_EQ(std::abs(first.first - 10) + std::abs(first.second - 10), 1);
    // With every tile on rough ground (kind 2) the last tile of the scan
    // that strikes as hard wins.
    for (auto& row : f->map.kinds)
        for (int32_t& kind : row) kind = 2;
    u.row = 10, u.col = 13;
    MoveOnly(*f, kSideB + 1);
    EXPECT_EQ(std::abs(u.row - 10) + std::abs(u.col - 16), 1) << u.row << "," << u.col;
    EXPECT_GT(u.row * 32 + u.col, first.first * 32 + first.second);
}

TEST_F(BattleAITest, OnlyGroundOfKindsTwoToSixLetsALaterTileTakeATie) {
    // Every kind costs the same to cross here, so only the tie rule differs.
    for (auto& row : f->moveCost)
        for (int32_t& cost : row) cost = 1;
    f->warType = 0;  // the city tile is nobody's goal
    Place(0, 10, 10, 800);
    Place(1, 10, 16, 80);
    FightHero& u = Place(kSideB + 1, 10, 13, 800);
    for (int32_t kind = 0; kind < kMoveKinds; ++kind) {
        for (auto& row : f->map.kinds)
            for (int32_t& tile : row) tile = kind;
        u.row = 10, u.col = 13;
        MoveOnly(*f, kSideB + 1);
        const bool later = std::abs(u.row - 10) + std::abs(u.col - 16) == 1;
        const bool first = std::abs(u.row - 10) + std::abs(u.col - 10) == 1;
        EXPECT_TRUE(later || first) << "kind " << kind << " at " << u.row << "," << u.col;
        EXPECT_EQ(later, kind >= 2 && kind <= 6) << "kind " << kind;
    }
}

TEST_F(BattleAITest, ExpectedBlowUsesWholeNumberDivision) {
    FightHero& a = Place(0, 10, 11, 800);
    FightHero& u = Place(kSideB + 1, 10, 10, 800);
    f->otherUnit = kSideB + 1;
    u.force = 75;  // atk 825 against def 550: 1.5, taken as 1
    EXPECT_EQ(f->AICountAtHurtBefore(0), 1 * (800 >> 3) + 10);
    f->armsFactor[0][0] = 0.5;
    EXPECT_EQ(f->AICountAtHurtBefore(0), 50 + 10);
    a.intellect = 100;  // def 1100 above atk 825: 0
    EXPECT_EQ(f->AICountAtHurtBefore(0), 10);
    // The blow itself divides in real numbers.
    f->armsFactor[0][0] = 1.0;
    a.intellect = 50;
    f->aiTarget = 0;
    f->AICountAtHurt();
    EXPECT_EQ(a.soldiers, 800 - (150 + 10));
}

// The player's attack and the computer's are one rule: the same two units
// end the same way whichever of them orders the blow.
TEST_F(BattleAITest, ThePlayersBlowAndTheComputersEndAlike) {
    struct Case {
        const char* what;
        int32_t attackers, defenders, experience, force;
        double arms;
        bool ended;     // the defender leaves the field
        int32_t level;  // the attacker's level after the blow
    };
    const Case cases[] = {
        {"a plain blow", 800, 800, 0, 50, 1.0, false, 1},
        {"a blow that ends the defender", 800, 30, 0, 50, 1.0, true, 1},
        {"a blow that raises a level", 800, 800, 97, 50, 1.0, false, 2},
        {"a weak arm against strong arms", 1600, 900, 40, 140, 0.4, false, 1},
    };
    struct End {
        int32_t soldiers, status, sideTotal, experience, level;
        bool operator==(const End&) const = default;
    };
    for (const Case& c : cases) {
        End ends[2];
        for (int32_t who = 0; who < 2; ++who) {
            SetUp();
            FightHero& d = Place(0, 10, 11, c.defenders);
            FightHero& a = Place(kSideB, 10, 10, c.attackers, 1);
            a.experience = c.experience, a.force = c.force;
            f->armsFactor[1][0] = c.arms;
            f->soldiersA = c.defenders;
            if (who == 0) {
                f->actingUnit = kSideB, f->otherUnit = 0;
                f->CountAtkHurt();
            } else {
                f->otherUnit = kSideB, f->aiTarget = 0;
                f->AICountAtHurt();
            }
            ends[who] = End{d.soldiers, d.status, f->soldiersA, a.experience, a.level};
        }
        EXPECT_TRUE(ends[0] == ends[1]) << c.what;
        EXPECT_LT(ends[0].soldiers, c.defenders) << c.what;
        EXPECT_EQ(ends[0].status == kDefeated, c.ended) << c.what;
        EXPECT_EQ(ends[0].level, c.level) << c.what;
    }
}

TEST_F(BattleAITest, TheTargetIsTheLeaderElseTheHardestBlowElseTheFirst) {
    struct Case {
        int32_t soldiers1, soldiers2;
        bool leaderNear;
        int32_t target;
    };
    const Case cases[] = {
        {800, 800, true, 0},    // the leader whenever it is in reach
        {800, 800, false, 1},   // a tie keeps the earlier slot
        {800, 1600, false, 1},  // the defender's soldiers don't change the blow
    };
    for (const Case& c : cases) {
        Place(0, c.leaderNear ? 9 : 2, c.leaderNear ? 10 : 2, 800);
        Place(1, 11, 10, c.soldiers1);
        FightHero& two = Place(2, 10, 11, c.soldiers2);
        Place(kSideB + 1, 10, 10, 800);
        f->otherUnit = kSideB + 1;
        ASSERT_EQ(f->AIGetRange(false, 0), 1);
        EXPECT_EQ(f->aiTarget, c.target);
        // A unit on stronger ground is worth more: it wins without the leader.
        if (!c.leaderNear) {
            two.intellect = 10;  // its defence falls to 110: 5 times the blow
            ASSERT_EQ(f->AIGetRange(false, 0), 1);
            EXPECT_EQ(f->aiTarget, 2);
        }
    }
    // Nobody in reach: no attack.
    Place(0, 2, 2);
    f->unitCountA = 1;
    EXPECT_EQ(f->AIGetRange(false, 0), 0);
    EXPECT_EQ(f->AIAtEnable(), 0);
}

TEST_F(BattleAITest, AnyStatusLosesTheWholeTurn) {
    for (int32_t status = 1; status <= 8; ++status) {
        Place(0, 10, 11, 800);
        FightHero& u = Place(kSideB, 10, 20, 800);
        FightHero& v = Place(kSideB + 1, 10, 10, 800);
        u.status = 0;
        v.status = status;
        f->warType = 1;
        f->provisionsA = f->provisionsB = 100;
        EXPECT_EQ(f->AIRun(), kBattleGoesOn);
        EXPECT_EQ(f->units[0].soldiers, 800) << "status " << status;
        EXPECT_EQ(v.row, 10);
        EXPECT_EQ(v.col, 10);
        EXPECT_NE(u.col, 20) << "the unit without a status moved";
    }
}

TEST_F(BattleAITest, ExpectedStratagemDamage) {
    Place(0, 10, 12, 800);
    Place(kSideB + 1, 10, 10, 800);
    f->otherUnit = kSideB + 1;
    for (auto& row : f->skillTable) row[2] = 200;  // the base power
    struct Case {
        int32_t skill, expected;
    };
    const Case cases[] = {{0, 200}, {5, 200},  {6, -1},   {7, 200}, {11, 200}, {12, -1}, {13, -1},
                          {15, -1}, {16, 200}, {17, 200}, {18, -1}, {21, -1},  {23, -1}};
    for (const Case& c : cases) EXPECT_EQ(f->AICountSkillHurtBefore(0, c.skill), c.expected) << c.skill;
    f->skillTable[0][5] = 0;  // clear weather stops it
    EXPECT_EQ(f->AICountSkillHurtBefore(0, 0), -1);
    f->skillTable[0][5] = 50;
    EXPECT_EQ(f->AICountSkillHurtBefore(0, 0), 100);
}

TEST_F(BattleAITest, StratagemTwelveDealsNothingAndLeavesNoStatus) {
    FightHero& a = Place(0, 10, 12, 800);
    FightHero& u = Place(kSideB + 1, 10, 10, 800);
    f->otherUnit = kSideB + 1;
    f->aiBestDamage = 55;
    ASSERT_EQ(f->AIGetRange(true, 12), 1);
    EXPECT_EQ(f->aiTarget, 0);
    EXPECT_EQ(f->aiBestDamage, 0);
    u.skillPoints = 40;
    f->AICountSkillHurt(12);
    EXPECT_EQ(a.soldiers, 800);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(u.skillPoints, 40) << "side B never pays";
    // A damaging stratagem deals its power, cut at what the target has.
    ASSERT_EQ(f->AIGetRange(true, 0), 1);
    EXPECT_EQ(f->aiBestDamage, 100);
    a.soldiers = 60;
    f->AICountSkillHurt(0);
    EXPECT_EQ(a.soldiers, 0);
    EXPECT_EQ(a.status, kDefeated);
    EXPECT_EQ(f->soldiersA, -60);
}

TEST_F(BattleAITest, SeveralInReachOfAStratagem) {
    Place(0, 10, 13, 800);
    FightHero& b = Place(1, 10, 7, 800);
    Place(kSideB + 1, 10, 10, 800);
    f->otherUnit = kSideB + 1;
    // The leader is taken with nothing expected.
    ASSERT_EQ(f->AIGetRange(true, 4), 1);
    EXPECT_EQ(f->aiTarget, 0);
    EXPECT_EQ(f->aiBestDamage, 0);
    // Without it, the one worth most.
    f->units[0].row = 1;
    Place(2, 7, 10, 800).troopType = 2;
    f->skillTable[4][26 + 2] = 300;
    ASSERT_EQ(f->AIGetRange(true, 4), 1);
    EXPECT_EQ(f->aiTarget, 2);
    EXPECT_EQ(f->aiBestDamage, 300);
    (void)b;
}

TEST_F(BattleAITest, WhatTheComputerMayUse) {
    FightHero& u = Place(kSideB + 1, 10, 10, 800);
    f->otherUnit = kSideB + 1;
    struct Case {
        int32_t tile, skill, weather, points, ok;
    };
    const Case cases[] = {
        {1, 1, 1, 50, 1},  {6, 1, 1, 50, 0},  {15, 2, 1, 50, 0}, {16, 2, 1, 50, 1},  // fire off the forest
        {6, 3, 1, 50, 1},  {1, 0, 4, 50, 0},  {1, 0, 1, 14, 0},  {1, 0, 1, 15, 1},   // weather, points
        {1, 11, 1, 29, 0}, {1, 11, 1, 30, 1},
    };
    for (const Case& c : cases) {
        f->map.tiles[10][10] = c.tile;
        f->weather = c.weather;
        u.skillPoints = c.points;
        EXPECT_EQ(f->AICanUseSkill(c.skill), c.ok) << c.tile << "/" << c.skill << "/" << c.weather;
    }
}

TEST_F(BattleAITest, ASeedReplaysTheTurnExactly) {
    auto run = [&](uint32_t seed) {
        Field();
        for (int s = 0; s < 6; ++s) Place(s, 8 + s, 8 + 2 * s, 400 + 100 * s, s % 6);
        for (int s = 0; s < 8; ++s) Place(kSideB + s, 14 + s % 3, 6 + 3 * s, 500 + 50 * s, (s + 2) % 6);
        for (int s = 0; s < kUnitSlots; ++s) f->units[s].intellect = 120, f->units[s].skillPoints = 60;
        f->warType = 1;
        f->provisionsA = f->provisionsB = 500;
        SeedGameRand(seed);
        f->AIRun();
        std::vector<int32_t> out;
        for (const FightHero& u : f->units) out.insert(out.end(), {u.row, u.col, u.soldiers, u.status, u.experience});
        out.push_back(static_cast<int32_t>(GameRandState()));
        return out;
    };
    const auto first = run(11);
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

// The computer's turn gathers its trace lines: they are on disk at every
// pause of a scene and when the turn is over, none lost and in order.
TEST_F(BattleAITest, TheTurnsTraceIsOnDiskAtEveryPauseAndAtItsEnd) {
    struct LogReader final : kvtest::TestPlatform {
        kvtest::TempRoot* root = nullptr;
        std::vector<std::string> atPauses;
        bool NextEvent(plat::Event&, int ms) override {
            atPauses.push_back(kv::GbkToUtf8(root->Read("Res/Log/20270101.log")));
            now += static_cast<uint32_t>(ms > 0 ? ms : 0);
            return false;
        }
    } window;
    window.root = &root;
    kv::SetLogClock([] {
        std::tm tm{};
        tm.tm_year = 127, tm.tm_mon = 0, tm.tm_mday = 1;
        return tm;
    });
    kv::InitCanvas(&window);
    MenuShow() = 0;
    MenuMove() = 0;
    Place(0, 10, 11, 800);
    Place(kSideB, 10, 10, 800);
    Place(kSideB + 1, 11, 12, 800);
    f->warType = 1;
    f->provisionsA = f->provisionsB = 500;
    f->AIRun();
    WriteLog(1, "After::Turn", kLogBegin, 0);
    kv::ResetCanvas();
    kv::SetLogClock(nullptr);
    ASSERT_FALSE(window.atPauses.empty()) << "the blows are shown, with pauses";
    EXPECT_NE(window.atPauses.front().find("Fight::AIRun"), std::string::npos);
    EXPECT_NE(window.atPauses.front().find("Fight::AIShowArrowAt"), std::string::npos);
    const std::string all = kv::GbkToUtf8(root.Read("Res/Log/20270101.log"));
    size_t moves = 0;
    for (size_t at = all.find("Fight::AIMoveHero"); at != std::string::npos; at = all.find("Fight::AIMoveHero", at + 1))
        ++moves;
    EXPECT_EQ(moves, 2u) << all;
    // The line written after the turn comes last: nothing was held back.
    EXPECT_EQ(all.rfind("After::Turn"), all.size() - std::string("After::Turn开始\n").size());
}

}  // namespace
