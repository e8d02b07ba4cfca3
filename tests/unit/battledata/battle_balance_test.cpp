// The combat tables make the troop types play differently, with the battle's
// own sums: a blow is attack / defence x soldiers / 8 x matchup + 10, and a
// move walks on while more than one point is left.
#include <gtest/gtest.h>

#include "battle_data.h"
#include "tile_set.h"

namespace {

using namespace battle;

// The values index the columns of the attack and movement tables and both sides of the arms table,
// so their order must match the table data.
enum Troop { kInfantry, kSpearmen, kArchers, kNavy, kCavalry, kStratagem };
enum Ground { kOpen = 0, kForest = 2, kHills = 3, kMountains = 4, kCity = 5, kWater = 7 };

const Tables& TheTables() {
    static const Tables tables = [] {
        Diagnostics d;
        const Sources s = ReadSources(KELVARIN_BATTLE_SOURCES, d);
        return BuildTables(s, BuildInputs{}, d);
    }();
    return tables;
}

// The tests fill this by position, so the order of the fields matters; a case that gives only
// troop and ground gets equal leaders and 3000 soldiers.
struct Side {
    Troop troop;
    Ground ground;
    int force = 75, intellect = 60, level = 8, soldiers = 3000;
};

double Blow(const Side& a, const Side& d) {
    const Tables& t = TheTables();
    // The attack is cut to a whole number before the division. With the defaults, 75 x (8 + 10) =
    // 1350 goes into the table's factor. The attacker's intellect plays no part; only the
    // defender's is read.
    const double atk = static_cast<int>(a.force * (a.level + 10) * t.attack[a.ground][a.troop]);
    const double def = DefenceOf(t, d.ground, d.troop, d.intellect, d.level);
    // 3000 soldiers count as 375. The cut to a whole number comes before the 10 is added, so even
    // a product below one still gives a blow of 10.
    return static_cast<int>(atk / def * (a.soldiers >> 3) * t.arms[a.troop][d.troop]) + 10;
}

// Tiles covered by a straight move over ground of one kind.
int StraightReach(Troop troop, Ground ground) {
    const int points[6] = {5, 4, 4, 5, 8, 8};
    const int cost = TheTables().movement[ground][troop];
    int budget = points[troop], steps = 0;
    // The first step is taken whatever it costs; later ones must be covered by what is left. Five
    // points at cost 4 give one step, at cost 2 two steps (5, 3, 1), and eight points at cost 1
    // give seven, as the last point is never spent. The cost must be above zero for the loop to
    // end.
    while (budget > 1) {
        budget -= cost;
        ++steps;
        if (budget < cost) break;
    }
    return steps;
}

TEST(BattleBalance, EqualUnitsStandSeveralBlows) {
    const double blow = Blow({kInfantry, kOpen}, {kInfantry, kOpen});
    const double blows = 3000 / blow;
    // Six to fifteen blows for 3000 soldiers means a blow between 200 and 500.
    EXPECT_GE(blows, 6);
    EXPECT_LE(blows, 15);
}

TEST(BattleBalance, TroopTypesPlayDifferently) {
    struct Case {
        const char* what;
        // The stronger blow must exceed the weaker one times this factor; equality fails.
        double stronger, weaker, factor;
    };
    const Side infantryOpen{kInfantry, kOpen};
    const std::vector<Case> cases = {
        {"the cavalry charge on open ground", Blow({kCavalry, kOpen}, infantryOpen), Blow(infantryOpen, infantryOpen),
         1.2},
        {"cavalry lost in the forest", Blow({kCavalry, kOpen}, infantryOpen),
         Blow({kCavalry, kForest}, {kInfantry, kForest}), 2.0},
        {"archers outshoot infantry", Blow({kArchers, kHills}, infantryOpen), Blow(infantryOpen, infantryOpen), 1.2},
        {"archers fragile in the melee", Blow(infantryOpen, {kArchers, kOpen}), Blow(infantryOpen, infantryOpen), 1.3},
        {"navy at home on water", Blow({kNavy, kWater}, {kInfantry, kWater}),
         Blow({kInfantry, kWater}, {kNavy, kWater}), 4.0},
        {"navy weak ashore", Blow({kNavy, kWater}, {kInfantry, kWater}), Blow({kNavy, kOpen}, infantryOpen), 2.0},
        {"spears stop horses", Blow({kSpearmen, kOpen}, {kCavalry, kOpen}), Blow({kCavalry, kOpen}, {kSpearmen, kOpen}),
         1.3},
        {"walls shelter defenders", Blow(infantryOpen, infantryOpen), Blow(infantryOpen, {kInfantry, kCity}), 1.3},
    };
    for (const Case& c : cases) EXPECT_GT(c.stronger, c.weaker * c.factor) << c.what;
}

TEST(BattleBalance, MovesFitTheGround) {
    struct Case {
        Troop troop;
        Ground ground;
        int reach;
    };
    const std::vector<Case> cases = {
        {kInfantry, kOpen, 4},   {kCavalry, kOpen, 7},     {kCavalry, kForest, 2}, {kCavalry, kMountains, 1},
        {kInfantry, kForest, 2}, {kNavy, kWater, 4},       {kInfantry, kWater, 1}, {kCavalry, kWater, 1},
        {kSpearmen, kOpen, 3},   {kStratagem, kForest, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StraightReach(c.troop, c.ground), c.reach) << "troop " << c.troop << " on ground " << c.ground;
}

TEST(BattleBalance, StratagemsAreTheStratagemTroopsWeapon) {
    // a strategist's fire does half as much again as his own blow
    const Side strategist{kStratagem, kOpen, 40, 100, 8, 3000};
    const auto& fire = TheTables().skill[0];
    // Four of the entries are percentages, so 100 in one of them leaves the power as it was.
    const int power = fire[2] * fire[5] / 100 * fire[10] / 100 * fire[18] / 100 * fire[26] / 100;
    EXPECT_GT(power, 1.5 * Blow(strategist, {kInfantry, kOpen}));
}

}  // namespace
