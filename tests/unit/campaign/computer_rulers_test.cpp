// The computer rulers' turn on a small hand-made world of four cities on one
// road: the care of their cities, the tactics' edge cases, the war queued
// against the player, the automatic battle and its aftermath.
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "campaign/computer_rulers.h"
#include "campaign_fixture.h"
#include "data/chronicle.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"

namespace {

constexpr int32_t kPlayer = 1;  // hero 0 rules the player's house

class ComputerRulersTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Cities 1-2-3-4 in a row, and 3 also reaches 1.
        Write("Res/arrive.sdt", "1 2\n2 1\n2 3\n3 2\n3 1\n1 3\n3 4\n4 3\n");
        World();
    }
    void TearDown() override { HighAttackMode() = 0; }
    void World() {
        GameMap& m = Map();
        for (int32_t i = 0; i < kHeroCount; ++i) {
            m.heroList.heroes[i] = HeroRecord{};
            m.heroList.heroes[i].id = i;
            m.heroList.heroes[i].intellect = 50;
            m.heroList.heroes[i].loyalty = 100;
        }
        for (City& c : m.cityList.cities) c = City{}, c.food = 1000, c.gold = 1000;
        for (TaskRecord& t : m.tasks) ClearTask(t);
        m.taskCount = 0;
        m.playerAttackLatch = 0;
        m.date.year = 190, m.date.month = 2;
        m.playerRuler = kPlayer;
        Place(0, kPlayer, 0, 500);
        Own(0, kPlayer);
    }
    HeroRecord& Hero(int32_t i) { return Map().heroList.heroes[i]; }
    City& CityAt(int32_t i) { return Map().cityList.cities[i]; }
    void Place(int32_t h, int32_t ruler, int32_t city, int32_t soldiers = 0) {
        Hero(h).ruler = ruler, Hero(h).city = city + 1, Hero(h).soldiers = soldiers;
    }
    void Own(int32_t city, int32_t owner) { CityAt(city).owner = owner; }
    // A computer house: its ruler and his men stand in `city`, which he owns.
    void House(int32_t city, std::initializer_list<int32_t> men, int32_t soldiers = 0) {
        const int32_t ruler = *men.begin() + 1;
        for (int32_t h : men) Place(h, ruler, city, soldiers);
        Own(city, ruler);
    }
    ComputerRulers Turn() { return ComputerRulers(Map(), Map(), Map()); }
    // One city's tactic and deeds at the last turn.
    struct CityTurn {
        int32_t tactic;
        std::vector<ComputerDeed> deeds;
    };
    CityTurn Record(int32_t c) {
        CityTurn turn{Map().computerMonth.tactic[c], {}};
        const ComputerMonth& record = Map().computerMonth;
        for (int32_t i = 0; i < record.deedCount; ++i)
            if (record.deeds[i].city == c) turn.deeds.push_back(record.deeds[i]);
        return turn;
    }
};

TEST_F(ComputerRulersTest, PlayerCitiesAreUntouchedAndOthersGetTheirFloorsFirst) {
    CityAt(0).food = 50, CityAt(0).gold = 20000, CityAt(0).state = 2;
    Map().SettlePrefects();  // his ruler governs, as his last order left it
    const City player = CityAt(0);
    const HeroRecord playerRuler = Hero(0);
    struct Case {
        int32_t owner, food, gold, flood, state;
        int32_t food2, gold2, flood2;
    };
    // Empty cities, so no tactic acts after the floors.
    const Case cases[] = {
        {2, 50, 10001, 100, 3, 500, 5000, 100},  // a ruler's city
        {0, 99, 10000, 5, 2, 500, 10000, 6},     // a city of nobody gets the same care
        {5, 100, 9000, 200, 1, 100, 9000, 100},
    };
    for (int32_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        City& city = CityAt(i + 1);
        city.owner = c.owner, city.food = c.food, city.gold = c.gold, city.floodControl = c.flood, city.state = c.state;
    }
    Hero(1).ruler = 2, Hero(4).ruler = 5;  // the two rulers, standing nowhere
    SeedGameRand(3);
    Turn().ComputerStatic();
    for (int32_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        const City& city = CityAt(i + 1);
        EXPECT_EQ(city.food, c.food2) << i;
        EXPECT_EQ(city.gold, c.gold2) << i;
        EXPECT_EQ(city.floodControl, c.flood2) << i;
        EXPECT_EQ(city.state, 0) << i;
        EXPECT_NE(Record(i + 1).tactic, kNoTactic);
    }
    EXPECT_EQ(std::memcmp(&CityAt(0), &player, sizeof player), 0) << "the player's city keeps even its famine";
    EXPECT_EQ(std::memcmp(&Hero(0), &playerRuler, sizeof playerRuler), 0);
    EXPECT_EQ(Record(0).tactic, kNoTactic);
}

TEST_F(ComputerRulersTest, TheTemperSetsTheBoundsOfTheTactic) {
    // By temper (0 calm .. 4 warlike): home work below the first bound,
    // scheming below the second, arming from there. Each bound is tried on
    // both sides with the city's draw (the turn's first) chosen by the seed.
    struct Case {
        int32_t temper, draw, tactic;
    };
    const Case cases[] = {
        {0, 69, kTacticInterior}, {0, 70, kTacticDiplomacy}, {0, 79, kTacticDiplomacy}, {0, 80, kTacticArmament},
        {1, 59, kTacticInterior}, {1, 60, kTacticDiplomacy}, {1, 69, kTacticDiplomacy}, {1, 70, kTacticArmament},
        {2, 49, kTacticInterior}, {2, 50, kTacticDiplomacy}, {2, 69, kTacticDiplomacy}, {2, 70, kTacticArmament},
        {3, 29, kTacticInterior}, {3, 30, kTacticDiplomacy}, {3, 39, kTacticDiplomacy}, {3, 40, kTacticArmament},
        {4, 14, kTacticInterior}, {4, 15, kTacticDiplomacy}, {4, 19, kTacticDiplomacy}, {4, 20, kTacticArmament},
        {5, 69, kTacticInterior}, {5, 70, kTacticDiplomacy},  // outside the table: the calmest odds
    };
    for (const Case& c : cases) {
        World();
        House(1, {1, 2});
        Hero(1).character = c.temper;
        uint32_t seed = 1;
        for (SeedGameRand(seed); GameRand() % 100 != c.draw; SeedGameRand(++seed)) {
        }
        SeedGameRand(seed);
        Turn().ComputerStatic();
        EXPECT_EQ(Record(1).tactic, c.tactic) << "temper " << c.temper << ", draw " << c.draw;
    }
}

TEST_F(ComputerRulersTest, CaptivesAreAlwaysRecruitedAndLead800) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        World();
        House(1, {1, 2});
        for (int32_t h : {3, 4}) Place(h, 305, 1), Hero(h).captive = 1;
        SeedGameRand(seed);
        Turn().ComputerTacticDiplomatism(1);
        for (int32_t h : {3, 4}) {
            EXPECT_EQ(Hero(h).ruler, 2) << seed;
            EXPECT_EQ(Hero(h).captive, 0);
            EXPECT_EQ(Hero(h).soldiers, 800);
            EXPECT_EQ(Hero(h).city, 2) << "a recruited captive stays where he is";
        }
        // The recruits then act in their turn like anyone there.
        ASSERT_GE(Record(1).deeds.size(), 2u);
        for (int32_t i : {0, 1}) {
            EXPECT_EQ(Record(1).deeds[i].hero, i + 1);
            EXPECT_STREQ(Record(1).deeds[i].what, "recruit");
        }
    }
}

TEST_F(ComputerRulersTest, AWarOnThePlayerTakesThreeEntriesAndOnlyOneIsQueuedAMonth) {
    HighAttackMode() = 1;
    House(1, {1, 5, 6, 7}, 300);
    CityAt(1).prefect = 6;  // hero 5 governs and commands
    House(2, {10, 11, 12, 13});
    SeedGameRand(2);
    Turn().ComputerTacticArmament(1);
    ASSERT_EQ(Map().taskCount, 3);
    const int32_t* w = Map().tasks[1].word;
    EXPECT_EQ(w[9], 0);
    EXPECT_EQ(w[3], 8);
    EXPECT_EQ(w[2], 1) << "the attacking ruler";
    EXPECT_EQ(w[1], 2);
    EXPECT_EQ(w[4], 1) << "the player's city";
    EXPECT_EQ(w[5], 1000);
    EXPECT_EQ(CityAt(1).food, 0) << "the food marches with the army";
    EXPECT_EQ(w[6], 4);
    EXPECT_EQ(w[7], 5) << "the prefect commands";
    EXPECT_EQ(w[8], -1);
    const int32_t* w1 = Map().tasks[2].word;
    const int32_t* w2 = Map().tasks[3].word;
    EXPECT_EQ((std::vector<int32_t>{w1[4], w1[5], w1[6], w1[7], w1[8], w1[9]}),
              (std::vector<int32_t>{1, 6, 7, -1, -1, 0}));
    EXPECT_EQ((std::vector<int32_t>{w2[4], w2[5], w2[6], w2[7], w2[8], w2[9]}),
              (std::vector<int32_t>{-1, -1, -1, -1, 1, 0}));
    EXPECT_EQ(Map().playerAttackLatch, 1);
    EXPECT_EQ(Map().computerMonth.playerWarEntry, 1);

    // The second ruler also marches on the player's city; nothing more is queued.
    Turn().ComputerTacticArmament(2);
    EXPECT_EQ(Map().taskCount, 3);
    EXPECT_EQ(Map().tasks[4].word[9], 1);
    bool rolledWar = false;
    for (const ComputerDeed& d : Record(2).deeds) rolledWar |= std::strcmp(d.what, "war") == 0 && d.target == 0;
    EXPECT_TRUE(rolledWar);
}

// The food an army carries is the food its city had: a city given up to it
// gains what the army brought, and the army's city has it no longer.
TEST_F(ComputerRulersTest, AWarOnThePlayerCreatesNoFood) {
    HighAttackMode() = 1;
    House(1, {1, 5, 6, 7}, 10);
    CityAt(1).prefect = 6;
    Own(3, kPlayer);
    Place(0, kPlayer, 3, 10);
    Place(2, kPlayer, 0, 10);
    Hero(2).stamina = 100;
    auto total = [this] {
        int32_t food = 0;
        for (const City& c : Map().cityList.cities) food += c.food;
        return food + Map().tasks[1].word[5];
    };
    const int32_t before = total();
    SeedGameRand(2);
    Turn().ComputerTacticArmament(1);
    ASSERT_EQ(Map().tasks[1].word[3], 8);
    EXPECT_EQ(total(), before);
    // The month end's wars (the month is one of no calamities); the player
    // gives the city up. Nobody eats: no city holds fifty men.
    Map().date.month = 3;
    Map().WarRun();
    ASSERT_EQ(Map().warDisplay, 1);
    Map().KeyDown(k.keyEsc);
    Map().KeyDown(k.keyUp);
    Map().KeyDown(k.keyReturn);
    EXPECT_EQ(CityAt(0).owner, 2) << "given up";
    EXPECT_EQ(Map().taskCount, 0) << "the month has ended";
    EXPECT_EQ(CityAt(0).food, 2000) << "its own food and the army's";
    EXPECT_EQ(CityAt(1).food, 0);
    EXPECT_EQ(total(), before);
}

TEST_F(ComputerRulersTest, AFullTaskListTakesNoWar) {
    HighAttackMode() = 1;
    House(1, {1, 5, 6, 7}, 300);
    for (int32_t i = 1; i <= 252; ++i) Map().tasks[i].word[9] = 0, Map().tasks[i].word[3] = 4;
    Map().taskCount = 252;
    SeedGameRand(2);
    Turn().ComputerTacticArmament(1);
    EXPECT_EQ(Map().taskCount, 252);
    EXPECT_EQ(Map().tasks[253].word[9], 1);
    EXPECT_EQ(Map().computerMonth.playerWarEntry, 0);
}

TEST_F(ComputerRulersTest, AWarTaskWithoutAPrefectIsLedByTheRuler) {
    HighAttackMode() = 1;
    House(1, {1, 5, 6, 7}, 300);
    CityAt(1).prefect = 0;
    SeedGameRand(2);
    Turn().ComputerTacticArmament(1);
    ASSERT_EQ(Map().taskCount, 3);
    EXPECT_EQ(Map().tasks[1].word[7], 1) << "the ruler leads, not general -1";
    EXPECT_EQ(Map().tasks[2].word[4], 5) << "and is not in his own roster";
}

TEST_F(ComputerRulersTest, ThreeGeneralsNeverGoToWar) {
    HighAttackMode() = 1;
    for (int32_t target : {kPlayer, 20}) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            World();
            Own(0, target);
            if (target != kPlayer) Hero(19).ruler = 20;
            House(1, {1, 5, 6}, 3000);
            SeedGameRand(seed);
            Turn().ComputerTacticArmament(1);
            EXPECT_EQ(Map().taskCount, 0);
            EXPECT_TRUE(Map().computerMonth.warCount == 0);
            EXPECT_EQ(CityAt(0).owner, target);
            EXPECT_EQ(Hero(1).city, 2);
        }
    }
}

TEST_F(ComputerRulersTest, AutomaticBattleOdds) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SeedGameRand(seed);
        EXPECT_EQ(ComputerRulers::AutoBattle(1000, 0, 0, 0), 1);
        EXPECT_EQ(ComputerRulers::AutoBattle(0, 500, 10, 0), 0);
        SeedGameRand(seed);
        GameRand();
        const uint32_t afterOne = GameRandState();
        SeedGameRand(seed);
        ComputerRulers::AutoBattle(0, 0, 0, 0);
        EXPECT_EQ(GameRandState(), afterOne) << "one draw, whatever decides";
    }
    struct Case {
        int32_t a, af, d, df, threshold;
    };
    const Case cases[] = {
        {5000, 0, 1000, 0, 30}, {2000, 10, 1000, 5, 40}, {2000, 5, 1000, 10, 60}, {100, 0, 1000, 0, 2},
        {500, 10, 1000, 5, 30}, {500, 5, 1000, 10, 10},  {1000, 9, 1000, 0, 30},  {1000, 0, 1000, 0, 10},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SeedGameRand(seed);
            const int32_t e = GameRand() % 101;
            SeedGameRand(seed);
            EXPECT_EQ(ComputerRulers::AutoBattle(c.a, c.af, c.d, c.df), e > c.threshold ? 1 : 0) << c.a << " " << c.d;
        }
    }
}

TEST_F(ComputerRulersTest, IntrigueAlwaysFindsATarget) {
    House(1, {1});
    Place(2, 2, 3);  // one of his own men elsewhere
    Place(3, 0, 1);  // a free man and a captive are no targets
    Place(4, 305, 1), Hero(4).captive = 1;
    Hero(4).city = 3;
    int32_t schemes = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        Map().computerMonth.Clear();
        SeedGameRand(seed);
        Turn().ComputerTacticDiplomatism(1);
        for (const ComputerDeed& d : Record(1).deeds) {
            if (std::strcmp(d.what, "discord") && std::strcmp(d.what, "winOver") && std::strcmp(d.what, "incite"))
                continue;
            ++schemes;
            EXPECT_TRUE(d.target == 1 || d.target == 2) << d.what << " " << d.target;
        }
        // Whatever succeeded, the house still stands.
        ASSERT_EQ(Hero(0).ruler, kPlayer);
        Hero(1).ruler = 2, Hero(1).city = 2, Hero(2).ruler = 2, Hero(2).city = 4,
        Hero(1).loyalty = Hero(2).loyalty = 100;
        Own(1, 2), Own(3, 0);
    }
    EXPECT_GT(schemes, 50);
}

// Notes what the turn would tell the player, in place of the map's reports.
struct NotedReports : ComputerReports {
    struct War {
        int32_t code, attacker, defender, city;
    };
    std::vector<War> wars;
    int32_t events = 0;
    void ShowItAfter(int32_t, int32_t, int32_t, int32_t) override { ++events; }
    void ShowItAfterWar(int32_t code, int32_t attacker, int32_t defender, int32_t city) override {
        wars.push_back({code, attacker, defender, city});
    }
};

TEST_F(ComputerRulersTest, AWarBetweenHousesNeedsOnlyTheRecordsAndIsReportedOnce) {
    HighAttackMode() = 1;
    uint32_t seed = 1;
    for (; seed <= 50; ++seed) {
        World();
        Own(0, 20), Hero(19).ruler = 20;  // the first city is a computer house's
        House(1, {1, 5, 6, 7}, 3000);
        // A copy of the records alone: the map plays no part in the turn.
        auto records = std::make_unique<CampaignRecords>(static_cast<const CampaignRecords&>(Map()));
        NotedReports reports;
        AftermathTally tally;
        SeedGameRand(seed);
        ComputerRulers(*records, reports, tally).ComputerTacticArmament(1);
        if (records->computerMonth.warCount == 0) {
            EXPECT_TRUE(reports.wars.empty());
            continue;
        }
        ASSERT_EQ(records->computerMonth.warCount, 1);
        const ComputerWar& w = records->computerMonth.wars[0];
        ASSERT_EQ(reports.wars.size(), 1u);
        EXPECT_EQ(reports.wars[0].code, w.result);
        EXPECT_EQ(reports.wars[0].attacker, 1);
        EXPECT_EQ(reports.wars[0].defender, 19);
        EXPECT_EQ(reports.wars[0].city, 0);
        EXPECT_EQ(records->cityList.cities[0].owner, w.result == 1 ? 2 : 20);
        EXPECT_EQ(Map().computerMonth.warCount, 0) << "the map's own records are untouched";
        EXPECT_EQ(CityAt(0).owner, 20);
        break;
    }
    EXPECT_LE(seed, 50u) << "no seed started a war";
}

TEST_F(ComputerRulersTest, ValuesAtTheEndOf32BitsStayThere) {
    // Land worked at its limit stays at it, whatever each general does.
    House(1, {1, 5, 6, 7});
    City& city = CityAt(1);
    city.farmland = city.farmlandMax = city.commerce = city.commerceMax = 2147483647;
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        SeedGameRand(seed);
        Turn().ComputerTacticInterior(1);
        EXPECT_EQ(city.farmland, 2147483647) << seed;
        EXPECT_EQ(city.commerce, 2147483647) << seed;
    }
    // Armies that large: the sides' sums stop at the limit too.
    HighAttackMode() = 1;
    uint32_t seed = 1;
    for (; seed <= 50; ++seed) {
        World();
        Own(0, 20), Hero(19).ruler = 20;
        Place(18, 20, 0, 2147483647), Place(19, 20, 0, 2147483647);
        House(1, {1, 5, 6, 7}, 2147483647);
        SeedGameRand(seed);
        Turn().ComputerTacticArmament(1);
        if (Map().computerMonth.warCount == 0) continue;
        EXPECT_EQ(Map().computerMonth.wars[0].attack, 2147483647);
        EXPECT_EQ(Map().computerMonth.wars[0].defence, 2147483647);
        break;
    }
    EXPECT_LE(seed, 50u) << "no seed started a war";
}

TEST_F(ComputerRulersTest, EnemyCityFollowsTheRoadsAndTheArmies) {
    ComputerRulers turn = Turn();
    EXPECT_EQ(turn.GetEnemyCity(2), 1) << "no army anywhere: the first road";
    Place(20, 0, 2, 10);
    EXPECT_EQ(turn.GetEnemyCity(2), 3) << "the last neighbour with soldiers";
    EXPECT_EQ(turn.GetEnemyCity(3), 1) << "the player's city with its 500";
    EXPECT_EQ(turn.GetEnemyCity(50), 0) << "no road out";
    // Nowhere to march: the war roll does nothing.
    HighAttackMode() = 1;
    House(49, {1, 5, 6, 7}, 3000);
    SeedGameRand(4);
    Turn().ComputerTacticArmament(49);
    EXPECT_EQ(Map().taskCount, 0);
    EXPECT_TRUE(Map().computerMonth.warCount == 0);
    EXPECT_EQ(Hero(1).city, 50);
}

TEST_F(ComputerRulersTest, EnemyCityIsNeverOneOfTheHousesOwn) {
    // Roads: 1-2, 2-3, 3-1, 3-4. House 11 holds the cities listed; soldiers
    // stand in the cities listed under "armies" (city numbers).
    struct Case {
        int32_t from;
        std::vector<int32_t> held, armies;
        int32_t expected;
        const char* why;
    };
    const std::vector<Case> cases = {
        {2, {2, 3}, {}, 1, "its own 3 is left out: the first other road"},
        {2, {2, 3}, {3}, 1, "an army in its own city does not draw it there"},
        {3, {3, 1}, {}, 2, "the first road not its own"},
        {3, {3, 1}, {1, 4}, 4, "the last foreign neighbour with soldiers"},
        {3, {3, 4}, {2}, 2, "the foreign neighbour with soldiers"},
        {2, {1, 2, 3}, {1, 3}, 0, "every neighbour its own: nowhere to march"},
        {4, {4}, {}, 3, "a lone city marches on its one neighbour"},
    };
    for (const Case& c : cases) {
        World();
        Own(0, 0), Hero(0).city = 0;  // no player city in this table
        for (int32_t city : c.held) Own(city - 1, 11);
        Place(10, 11, c.from - 1);
        for (size_t i = 0; i < c.armies.size(); ++i) Place(20 + static_cast<int32_t>(i), 0, c.armies[i] - 1, 100);
        EXPECT_EQ(Turn().GetEnemyCity(c.from), c.expected) << c.why;
    }
}

TEST_F(ComputerRulersTest, AnEndedHousesCityIsTakenByAWar) {
    HighAttackMode() = 1;
    uint32_t seed = 1;
    for (; seed <= 50; ++seed) {
        World();
        // House 9 has ended: its ruler is dead, nobody serves it, and its
        // city 3 keeps the number with a small garrison.
        Hero(8).city = 0, Hero(8).ruler = 0;
        Own(2, 9);
        CityAt(2).garrison = 300;
        Place(30, 0, 2);  // a free man stays on there
        House(3, {1, 5, 6, 7}, 3000);
        SeedGameRand(seed);
        Turn().ComputerTacticArmament(3);
        if (Map().computerMonth.warCount > 0 && Map().computerMonth.wars[0].result == 1) break;
    }
    ASSERT_LE(seed, 50u) << "no seed won a war";
    const ComputerWar& w = Map().computerMonth.wars[0];
    EXPECT_EQ(w.target, 2);
    EXPECT_EQ(w.defender, 8) << "the war is fought against the old number";
    EXPECT_EQ(w.defence, 300) << "only the garrison defends";
    EXPECT_EQ(CityAt(2).owner, 2) << "the victor holds the city";
    EXPECT_GT(CityAt(2).prefect, 0);
    EXPECT_EQ(Hero(30).ruler, 0) << "the free man stays free";
    EXPECT_EQ(Hero(30).city, 3);
}

TEST_F(ComputerRulersTest, WhereTheRulerIsAwayHisPrefectLeadsTheWar) {
    HighAttackMode() = 1;
    auto world = [&] {
        World();
        Place(0, kPlayer, 49), Own(0, 0), Own(49, kPlayer);
        Place(1, 2, 0), Own(0, 2);  // the ruler of house 2 at home in city 1
        for (int32_t h : {5, 6, 7, 8}) Place(h, 2, 3, 3000);
        Own(3, 2);
        CityAt(3).prefect = 7;
        Own(2, 20), Hero(19).ruler = 20;  // a rival next door, with nobody in the field
        Map().computerMonth.Clear();
    };
    uint32_t seed = 1;
    for (; seed <= 50; ++seed) {
        world();
        SeedGameRand(seed);
        Turn().ComputerTacticArmament(3);
        if (Map().computerMonth.warCount > 0) break;
    }
    ASSERT_LE(seed, 50u) << "no seed started a war";
    const ComputerWar& w = Map().computerMonth.wars[0];
    EXPECT_EQ(w.source, 3);
    EXPECT_EQ(w.target, 2);
    EXPECT_EQ(w.attacker, 1) << "for his ruler's house";
    for (const ComputerDeed& d : Record(3).deeds) {
        if (std::string(d.what) == "war") {
            EXPECT_EQ(d.hero, 6) << "only the prefect";
        }
    }

    // With the ruler there himself, the prefect leaves it to him; a ruler
    // standing in another house's city declares nothing from it.
    for (seed = 1; seed <= 20; ++seed) {
        world();
        Place(1, 2, 3);
        Own(0, 20);
        Place(2, 3, 3), Hero(2).ruler = 3;  // a ruler of another house visiting
        SeedGameRand(seed);
        Turn().ComputerTacticArmament(3);
        for (const ComputerDeed& d : Record(3).deeds) {
            if (std::string(d.what) == "war" || std::string(d.what) == "warOnOwn") {
                EXPECT_EQ(d.hero, 1) << "seed " << seed;
            }
        }
    }
}

TEST_F(ComputerRulersTest, ARulerWithNoRoadOutTakesThreeMenToTheNearestFront) {
    // Roads: 1-2, 2-3, 3-4, 1-5, 5-6. House 2 holds 1, 2, 3 and 5; its ruler
    // (hero 1) and five men stand in 1, whose roads all lead home. Cities
    // are numbers here; owner -1 stands for the player.
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> others;  // city, owner
        int32_t front;                                    // city number, 0 none
        const char* why;
    };
    const std::vector<Case> cases = {
        {{{4, 20}}, 3, "through his own land to the city facing a rival"},
        {{{6, 20}}, 5, "the other way round"},
        {{{4, 20}, {6, 20}}, 5, "the nearer of two fronts"},
        {{{4, -1}}, 3, "the player's city is a front too"},
        {{{4, 9}}, 3, "so is a fallen house's city"},
        {{}, 0, "land nobody holds is no front: nobody moves"},
    };
    HighAttackMode() = 1;
    for (const Case& row : cases) {
        uint32_t seed = 1;
        for (; seed <= 50; ++seed) {
            World();
            Write("Res/arrive.sdt", "1 2\n2 1\n2 3\n3 2\n3 4\n4 3\n1 5\n5 1\n5 6\n6 5\n");
            Own(0, 0), Hero(0).city = 0;
            for (int32_t city : {1, 2, 3, 5}) Own(city - 1, 2);
            for (auto [city, owner] : row.others) Own(city - 1, owner == -1 ? kPlayer : owner);
            Hero(19).ruler = 20;
            House(0, {1, 5, 6, 7, 8, 9}, 3000);
            Map().computerMonth.Clear();
            SeedGameRand(seed);
            Turn().ComputerTacticArmament(0);
            bool rolled = false;
            for (const ComputerDeed& d : Record(0).deeds) {
                if (d.hero == 1 && std::string(d.what) == "muster") {
                    rolled = true;
                    EXPECT_EQ(d.target, row.front - 1) << row.why;
                }
            }
            if (rolled) break;
        }
        ASSERT_LE(seed, 50u) << "the ruler never rolled war: " << row.why;
        const int32_t goal = row.front == 0 ? 1 : row.front;
        for (int32_t h : {1, 5, 6, 7}) EXPECT_EQ(Hero(h).city, goal) << row.why << ": hero " << h;
        for (int32_t h : {8, 9}) EXPECT_EQ(Hero(h).city, 1) << row.why << ": the rest stay, hero " << h;
        EXPECT_EQ(Map().computerMonth.warCount, 0) << row.why;
        EXPECT_EQ(Map().taskCount, 0) << row.why;
    }

    // His prefect, governing an inner city while he is away, keeps it.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        World();
        Write("Res/arrive.sdt", "1 2\n2 1\n2 3\n3 2\n3 4\n4 3\n1 5\n5 1\n5 6\n6 5\n");
        Own(0, 0), Hero(0).city = 0;
        for (int32_t city : {1, 2, 3, 5}) Own(city - 1, 2);
        Own(3, 20), Hero(19).ruler = 20;
        Place(1, 2, 4);  // the ruler away in city 5
        for (int32_t h : {5, 6, 7, 8}) Place(h, 2, 0, 3000);
        CityAt(0).prefect = 6;
        SeedGameRand(seed);
        Turn().ComputerTacticArmament(0);
        for (int32_t h : {5, 6, 7, 8}) EXPECT_EQ(Hero(h).city, 1) << "seed " << seed;
    }
}

TEST_F(ComputerRulersTest, MissingRoadsLeadNowhere) {
    root.Write("Res/arrive.sdt", "");
    EXPECT_EQ(Turn().GetEnemyCity(2), 0);
}

TEST_F(ComputerRulersTest, ADefenderWithNowhereToGoIsTakenAndHisHouseEnds) {
    House(1, {2}, 100);  // house 3 has only city 1
    Hero(2).intellect = 99, Hero(2).force = 80, Hero(2).goods1 = 31;
    GoodsRecord& sword = Map().goodList.goods[30];
    sword.holder = 3, sword.forceBonus = 5, sword.intellectBonus = 3, sword.horseBonus = 1, sword.city = 4;
    Hero(2).horseBonus = 2;
    Place(9, 3, 3);  // one of his men far away
    House(2, {6, 7, 8}, 1000);
    Hero(7).intellect = 90;
    SeedGameRand(1);
    ComputerRulers turn = Turn();
    turn.AfterWar_Auto(1, 2, 1, 6, 2);
    EXPECT_EQ(Hero(2).captive, 1) << "even the wisest is taken";
    EXPECT_EQ(Hero(2).ruler, 303);
    EXPECT_EQ(Hero(2).city, 2);
    EXPECT_EQ(Hero(2).soldiers, 0);
    EXPECT_EQ(Hero(2).goods1, 0);
    EXPECT_EQ(Hero(2).force, 75);
    EXPECT_EQ(Hero(2).intellect, 96);
    EXPECT_EQ(Hero(2).horseBonus, 1);
    EXPECT_EQ(sword.city, 2) << "the treasure lies in the city";
    EXPECT_EQ(sword.holder, 0);
    EXPECT_EQ(Hero(9).ruler, 0) << "the house has ended";
    EXPECT_EQ(CityAt(1).owner, 7);
    EXPECT_EQ(CityAt(1).prefect, 8) << "the wisest of the victors governs";
    EXPECT_EQ(turn.rulerFell, 2) << "his realm is reported finished";
    EXPECT_EQ(Map().rulerFell, 2) << "in the campaign's one record of it";
    EXPECT_EQ(turn.capturedCount, 0);
}

TEST_F(ComputerRulersTest, AtMostTenVictorsMoveIn) {
    for (int32_t h = 10; h < 22; ++h) Place(h, 11, 2, 100), Hero(h).intellect = h;
    Own(2, 11);
    Own(1, 40);
    Hero(39).ruler = 40;  // a ruler with a garrison only
    Turn().AfterWar_Auto(1, 2, 1, 10, 39);
    for (int32_t h = 10; h < 22; ++h) EXPECT_EQ(Hero(h).city, h < 20 ? 2 : 3) << h;
    EXPECT_EQ(CityAt(1).owner, 11);
    EXPECT_EQ(CityAt(1).prefect, 20) << "hero 19, the wisest of the ten";
}

TEST_F(ComputerRulersTest, AFallenRulersHeirTakesEverythingAtOnce) {
    House(1, {2});  // ruler of house 3, taken in his city
    Hero(2).intellect = 0;
    Own(3, 3);
    Place(7, 3, 3), Hero(7).intellect = 90;
    Place(8, 3, 3), Hero(8).intellect = 60;
    Place(9, 303, 3), Hero(9).captive = 1;  // a captive of the old house stays one
    House(2, {6, 16, 17}, 1000);
    SeedGameRand(2);
    Turn().AfterWar_Auto(1, 2, 1, 6, 2);
    ASSERT_EQ(Hero(2).captive, 1);
    EXPECT_EQ(CityAt(3).owner, 8);
    EXPECT_EQ(Hero(7).ruler, 8);
    EXPECT_EQ(Hero(8).ruler, 8);
    EXPECT_EQ(Hero(9).ruler, 303);
    EXPECT_EQ(CityAt(1).owner, 7);
}

TEST_F(ComputerRulersTest, BeatenAttackersFleeHomeOrAreTaken) {
    House(2, {6, 16}, 1000);
    Own(3, 7);  // another city of his to flee to
    Hero(6).intellect = 200;
    Hero(16).intellect = -1;  // below every roll
    Own(1, 40), Hero(39).ruler = 40;
    SeedGameRand(5);
    Turn().AfterWar_Auto(0, 2, 1, 6, 39);
    EXPECT_TRUE(Hero(6).city == 3 || Hero(6).city == 4);
    EXPECT_EQ(Hero(6).captive, 0);
    EXPECT_EQ(Hero(16).captive, 1);
    EXPECT_EQ(Hero(16).city, 2) << "taken in the city he attacked";
    EXPECT_EQ(CityAt(1).owner, 40);

    // A ruler with no city of his own stays where he is, free, and his
    // house is over.
    World();
    Place(6, 7, 2, 1000), Place(16, 7, 2, 1000);
    Own(1, 40), Hero(39).ruler = 40;
    Turn().AfterWar_Auto(0, 2, 1, 6, 39);
    EXPECT_EQ(Hero(6).city, 3);
    EXPECT_EQ(Hero(6).captive, 0);
    EXPECT_EQ(Hero(16).ruler, 0);
}

TEST_F(ComputerRulersTest, HousesWithoutARulerAreSettled) {
    House(1, {2, 3, 4});
    Hero(3).intellect = 80;
    Hero(2).ruler = 0, Hero(2).city = 0;  // died of age
    House(2, {10});
    Hero(10).ruler = 13;  // won over by house 13, leaving nobody behind
    Hero(12).ruler = 13;
    House(3, {14, 15});
    Hero(14).ruler = 315, Hero(14).captive = 1;  // taken in some war
    Hero(0).ruler = 0;                           // the player's own ruler is the player's to replace
    Write("Res/const.sss", "STR_BEKING=succeeds\n");
    LoadConstStrings();
    kv::ChronicleClear();
    Turn().SettleHouses();
    // The two new rulers are told, and kept in the chronicle.
    ASSERT_EQ(kv::TheChronicle().entries.size(), 2u);
    EXPECT_NE(kv::TheChronicle().entries[0].text.find("succeeds"), std::string::npos);
    kv::ChronicleClear();
    EXPECT_EQ(CityAt(1).owner, 4) << "the wisest heir";
    EXPECT_EQ(Hero(4).ruler, 4);
    EXPECT_EQ(Hero(3).ruler, 4);
    EXPECT_EQ(CityAt(2).owner, 11) << "a house with nobody left keeps its number on its land";
    EXPECT_EQ(CityAt(2).prefect, 0) << "and nobody governs there";
    EXPECT_EQ(CityAt(3).owner, 16) << "his last man carries the house on";
    EXPECT_EQ(Hero(15).ruler, 16);
    EXPECT_EQ(Hero(14).ruler, 315);
    EXPECT_EQ(CityAt(0).owner, kPlayer);
}

TEST_F(ComputerRulersTest, TheLastSlotsGeneralNeverRules) {
    // Ruler numbers stop at 299, so the general in slot 299 can carry none.
    // As the wisest heir he is passed over.
    House(1, {1, 10});
    Place(kHeroCount - 1, 2, 1), Hero(kHeroCount - 1).intellect = 90;
    Hero(1).ruler = 0, Hero(1).city = 0;
    Turn().SettleHouses();
    EXPECT_EQ(CityAt(1).owner, 11);
    EXPECT_EQ(Hero(kHeroCount - 1).ruler, 11);

    // Incited, he stays loyal where the general in slot 298 rebels. The
    // ruler of house 2 schemes alone in city 2; the target governs city 4.
    for (const int32_t target : {kHeroCount - 2, kHeroCount - 1}) {
        int32_t rebellions = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            World();
            House(1, {1});
            Own(3, 2);
            Place(target, 2, 3);
            Hero(target).loyalty = 0, Hero(target).intellect = 0, Hero(target).character = 3;
            SeedGameRand(seed);
            Turn().ComputerTacticDiplomatism(1);
            if (CityAt(3).owner != 2) ++rebellions;
            for (int32_t h = 0; h < kHeroCount; ++h) ASSERT_LT(Hero(h).ruler, kHeroCount) << "seed " << seed;
        }
        if (target == kHeroCount - 2)
            EXPECT_GT(rebellions, 0) << "the fixture reaches a rebellion";
        else
            EXPECT_EQ(rebellions, 0);
    }
}

TEST_F(ComputerRulersTest, AWarOnThePlayerIsFoughtAtTheMonthEnd) {
    HighAttackMode() = 1;
    uint32_t seed = 1;
    for (; seed < 50; ++seed) {
        World();
        House(1, {1, 5, 6, 7}, 300);
        Hero(0).stamina = 100;
        SeedGameRand(seed);
        Map().DoEndEvent();
        if (Map().computerMonth.playerWarEntry != 0) break;
    }
    ASSERT_LT(seed, 50u);
    // The month end waits for the player to choose his defenders.
    const int32_t entry = Map().computerMonth.playerWarEntry;
    EXPECT_EQ(Map().warDisplay, 1);
    EXPECT_EQ(Map().tasks[entry].word[3], 18);
    EXPECT_EQ(Map().taskCount, entry + 2);
    Map().KeyDown(13);  // his only general commands
    ASSERT_EQ(Map().battleRunning, 1);
    EXPECT_EQ(Map().fight.warType, 1);
    EXPECT_EQ(Map().fight.units[0].general, 0);
    EXPECT_EQ(Map().fight.units[kSideB].general, Map().tasks[entry].word[7]);
    Map().fight.battleOver = 2;  // the defence holds
    Map().KeyDown(13);
    EXPECT_EQ(Map().battleRunning, 0);
    EXPECT_EQ(Map().taskCount, 0);
    EXPECT_EQ(Map().playerAttackLatch, 0);
    EXPECT_EQ(Map().battleCounter, 0);
    EXPECT_EQ(CityAt(0).owner, kPlayer);
    EXPECT_EQ(Hero(0).ruler, kPlayer);
    // The beaten attackers had nowhere else to fall back to: taken or home.
    for (int32_t h : {1, 5, 6, 7}) EXPECT_TRUE(Hero(h).captive == 1 || Hero(h).city == 2) << h;
}

}  // namespace
