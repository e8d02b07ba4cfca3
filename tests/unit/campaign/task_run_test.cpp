// The month's task run over a real campaign: each kind of queued task with
// its outcome, the search's rolls with a seeded generator, and where the
// run stops or passes entries over.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "campaign/computer_rulers.h"
#include "campaign_fixture.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"

namespace {

class TaskRunTest : public CampaignTest {
protected:
    TaskRunTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        LoadConstStrings();
        SeedGameRand(5);
        map->InitMap(0, 0);
        home = map->GetCityNum();
        ASSERT_GE(home, 0);
        // The searcher: one of the player's generals, in a city of his own.
        for (int32_t i = 0; i < kHeroCount; ++i)
            if (Hero(i).city == home + 1 && Hero(i).ruler == map->playerRuler && i + 1 != map->playerRuler) {
                searcher = i;
                break;
            }
        ASSERT_GE(searcher, 0);
        // Nobody free and nothing hidden in the city unless a test puts it there.
        for (HeroRecord& h : map->heroList.heroes)
            if (h.ruler == 0 && h.city == home + 1) h.city = 0;
        for (GoodsRecord& g : map->goodList.goods)
            if (g.city == home + 1) g.city = 0;
    }
    HeroRecord& Hero(int32_t i) { return map->heroList.heroes[i]; }
    City& CityAt(int32_t i) { return map->cityList.cities[i]; }
    // Appends a live entry as the orders do.
    TaskRecord& Add(int32_t type, std::vector<std::pair<int, int32_t>> words) {
        TaskRecord& t = map->tasks[++map->taskCount];
        ClearTask(t);
        t.word[3] = type;
        t.word[9] = 0;
        for (auto [w, v] : words) t.word[w] = v;
        return t;
    }
    void Search() { Add(1, {{1, home}, {2, searcher}}); }
    // A free general (not serving anybody) standing in the home city.
    int32_t FreeMan() {
        for (int32_t i = 0; i < kHeroCount; ++i)
            if (Hero(i).id >= 0 && Hero(i).ruler == 0 && Hero(i).captive == 0) {
                Hero(i).city = home + 1;
                return i;
            }
        return -1;
    }
    // The first seed whose opening draws satisfy the test, the generator
    // left seeded with it.
    static std::vector<int32_t> SeedWhere(const std::function<bool(const std::vector<int32_t>&)>& wanted) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            SeedGameRand(seed);
            std::vector<int32_t> d;
            for (int i = 0; i < 6; ++i) d.push_back(GameRand());
            if (wanted(d)) {
                SeedGameRand(seed);
                return d;
            }
        }
        ADD_FAILURE() << "no seed";
        return std::vector<int32_t>(6, 0);
    }
    int32_t home = -1, searcher = -1;
};

TEST_F(TaskRunTest, SearchBringsGoldOrFood) {
    struct Case {
        int32_t roll, intellect;
        int32_t City::*field;
        int32_t modulo;
    };
    // Food from a general of no wits is taken as if he had one.
    for (const Case& c : {Case{2, 80, &City::gold, 160}, Case{3, 0, &City::food, 2}, Case{2, 0, &City::gold, 2}}) {
        SetUp();
        Hero(searcher).intellect = c.intellect;
        Search();
        const std::vector<int32_t> d = SeedWhere([&](const auto& v) { return v[0] % 4 == c.roll; });
        const int32_t before = CityAt(home).*c.field;
        map->TaskListRun();
        EXPECT_EQ(CityAt(home).*c.field, before + d[1] % c.modulo + 10) << c.roll << " " << c.intellect;
    }
}

TEST_F(TaskRunTest, SearchForAPerson) {
    struct Case {
        const char* what;
        int32_t destined;  // 0 none, 1 the searcher, 2 another general
        int32_t intellect;
        bool joins;
    };
    // The roll of t must come under the intellect; the person rolls come after.
    const Case cases[] = {
        {"destined for the searcher", 1, 1, true},
        {"destined for another", 2, 150, false},
        {"free, persuaded", 0, 150, true},
        {"free, refuses", 0, 1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        const int32_t man = FreeMan();
        ASSERT_GE(man, 0);
        Hero(man).destinedRecruiter = c.destined == 1 ? searcher + 1 : c.destined == 2 ? searcher + 2 : 0;
        Hero(man).loyalty = 5;
        Hero(searcher).intellect = c.intellect;
        Search();
        const std::vector<int32_t> d = SeedWhere([&](const auto& v) {
            // s = 1, t even and below the intellect; a free man's answer is
            // the roll d[3] after the pick d[2], against the intellect.
            if (v[0] % 4 != 1 || v[1] % 150 % 2 != 0 || v[1] % 150 >= c.intellect) return false;
            return c.destined != 0 || (v[3] % 110 < c.intellect) == c.joins;
        });
        map->TaskListRun();
        EXPECT_EQ(Hero(man).ruler, c.joins ? CityAt(home).owner : 0) << c.what;
        if (c.joins) {
            const int32_t loyaltyDraw = c.destined == 1 ? d[3] : d[4];
            EXPECT_EQ(Hero(man).loyalty, loyaltyDraw % 30 + 70) << c.what;
        } else {
            EXPECT_EQ(Hero(man).loyalty, 5) << c.what;
        }
    }
}

TEST_F(TaskRunTest, AFreeMansAnswerIsADrawOf110AgainstTheIntellect) {
    struct Case {
        int32_t intellect, answer;  // the answer roll, 0..109
        bool joins;
    };
    // Even a searcher of 100 wits or more is refused on the draws above 99.
    const Case cases[] = {{60, 59, true},    {60, 60, false},   {100, 99, true}, {100, 100, false},
                          {100, 109, false}, {109, 109, false}, {110, 109, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "intellect " << c.intellect << ", answer " << c.answer);
        SetUp();
        const int32_t man = FreeMan();
        ASSERT_GE(man, 0);
        Hero(man).destinedRecruiter = 0;
        Hero(searcher).intellect = c.intellect;
        Search();
        SeedWhere([&](const auto& v) {
            return v[0] % 4 == 1 && v[1] % 150 % 2 == 0 && v[1] % 150 < c.intellect && v[3] % 110 == c.answer;
        });
        map->TaskListRun();
        EXPECT_EQ(Hero(man).ruler, c.joins ? CityAt(home).owner : 0);
    }
}

TEST_F(TaskRunTest, AHiddenTreasureIsFoundOnADrawOf110AgainstTheIntellect) {
    struct Case {
        int32_t intellect, draw;  // the finding roll, 0..109
        bool found;
    };
    // As with a man's answer, wits of 100 or more still miss on the draws above 99.
    const Case cases[] = {{60, 59, true}, {60, 60, false}, {100, 99, true}, {100, 100, false}, {110, 109, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "intellect " << c.intellect << ", draw " << c.draw);
        SetUp();
        GoodsRecord& g = map->goodList.goods[7];
        g.city = home + 1, g.present = 0, g.holder = 0, g.destinedFinder = 0;
        Hero(searcher).intellect = c.intellect;
        Search();
        SeedWhere([&](const auto& v) {
            return v[0] % 4 == 1 && v[1] % 150 % 2 == 1 && v[1] % 150 < c.intellect && v[3] % 110 == c.draw;
        });
        map->TaskListRun();
        EXPECT_EQ(g.present, c.found ? 1 : 0);
    }
}

TEST_F(TaskRunTest, SearchForATreasure) {
    struct Case {
        int32_t finder;  // 0 none, 1 the searcher, 2 another general
        bool found;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{0, true}}) {
        SetUp();
        GoodsRecord& g = map->goodList.goods[7];
        g.city = home + 1, g.present = 0, g.holder = 0;
        g.destinedFinder = c.finder == 1 ? searcher + 1 : c.finder == 2 ? searcher + 2 : 0;
        Hero(searcher).intellect = 149;
        Search();
        SeedWhere([&](const auto& v) {
            return v[0] % 4 == 1 && v[1] % 150 % 2 == 1 && v[1] % 150 < 149 && (c.finder != 0 || v[3] % 110 < 149);
        });
        map->TaskListRun();
        EXPECT_EQ(g.present, c.found ? 1 : 0) << c.finder;
        EXPECT_EQ(g.holder, 0) << "a found treasure is listed in the city, not given";
    }
    // Nothing hidden at all: the search reports nothing and changes nothing.
    SetUp();
    Hero(searcher).intellect = 149;
    Search();
    SeedWhere([](const auto& v) { return v[0] % 4 == 1 && v[1] % 150 % 2 == 1 && v[1] % 150 < 149; });
    const City before = CityAt(home);
    map->TaskListRun();
    EXPECT_EQ(CityAt(home).gold, before.gold);
}

// The player's search at the month end and a computer general's search in
// his turn are one rule: from the same draws they find the same man, the
// same treasure, the same gold or food, and change the records alike.
TEST_F(TaskRunTest, ThePlayersAndTheComputersSearchesFindAlike) {
    const int32_t man = FreeMan();
    ASSERT_GE(man, 0);
    Hero(man).destinedRecruiter = 0;
    GoodsRecord& treasure = map->goodList.goods[7];
    treasure.city = home + 1, treasure.present = 0, treasure.holder = 0, treasure.destinedFinder = 0;
    // Wits where every turn of the search can go either way.
    Hero(searcher).intellect = 60;
    Search();
    const int32_t computerLord = map->playerRuler == 1 ? 2 : 1;
    std::vector<HeroRecord> heroes(std::begin(map->heroList.heroes), std::end(map->heroList.heroes));
    std::vector<City> cities(std::begin(map->cityList.cities), std::end(map->cityList.cities));
    const GoodsRecord keptTreasure = treasure;
    auto restore = [&] {
        std::copy(heroes.begin(), heroes.end(), map->heroList.heroes);
        std::copy(cities.begin(), cities.end(), map->cityList.cities);
        treasure = keptTreasure;
        map->computerMonth.Clear();
    };
    struct Records {
        int32_t ruler, loyalty, present, gold, food;
        bool operator==(const Records&) const = default;
    };
    auto records = [&] {
        return Records{Hero(man).ruler, Hero(man).loyalty, treasure.present, CityAt(home).gold, CityAt(home).food};
    };
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed < 400; ++seed) {
        // The computer's general searches when his first draw says so; the
        // player's search starts one draw later to stand level with his.
        SeedGameRand(seed);
        if (GameRand() % 5 != 2) continue;
        restore();
        SeedGameRand(seed);
        GameRand();
        map->TaskListRun();
        const Records player = records();

        restore();
        Hero(searcher).ruler = computerLord;
        SeedGameRand(seed);
        ComputerRulers(*map, *map, *map).ComputerTacticInterior(home);
        Hero(searcher).ruler = heroes[searcher].ruler;
        const Records computer = records();
        EXPECT_TRUE(player == computer) << "seed " << seed;

        ASSERT_EQ(map->computerMonth.deedCount, 1);
        const ComputerDeed& deed = map->computerMonth.deeds[0];
        seen.insert(std::string(deed.what) + (deed.success ? "+" : "-"));
    }
    // Every way a search can end was met on the way.
    const std::set<std::string> all = {"search-",       "searchGold+",     "searchFood+",    "searchPerson+",
                                       "searchPerson-", "searchTreasure+", "searchTreasure-"};
    EXPECT_EQ(seen, all);
}

TEST_F(TaskRunTest, PersuasionsTransportAndPlunder) {
    const int32_t pr = map->playerRuler;
    const int32_t other = 40;
    City& c = CityAt(other);
    c.gold = 100, c.food = 200, c.garrison = 300, c.morale = 81, c.farmland = 51, c.commerce = 41;
    const int32_t captive = FreeMan();
    Hero(captive).captive = 1;
    const int32_t traitor = 250, rebel = 251, general = 252;
    Hero(general).ruler = 0;
    Hero(rebel).ruler = 7, Hero(rebel).city = other + 1, Hero(rebel).id = rebel;
    Hero(traitor).ruler = 7, Hero(traitor).city = other + 1, Hero(traitor).id = traitor;
    Hero(searcher).intellect = 30, Hero(searcher).force = 70;

    Add(2, {{2, captive}, {4, 1}});
    Add(3, {{1, other}, {2, searcher}, {4, 10}, {5, 20}, {6, 30}, {7, 1}});
    Add(3, {{1, other}, {2, searcher}, {4, 1000}, {5, 1000}, {6, 1000}, {7, 0}});  // lost on the road
    Add(5, {{1, home}, {2, general}, {4, 1}});
    Add(6, {{1, other + 1}, {2, rebel}, {4, 1}});
    Add(9, {{1, other}, {2, searcher}});
    map->TaskListRun();

    EXPECT_EQ(Hero(captive).ruler, pr);
    EXPECT_EQ(Hero(captive).captive, 0);
    EXPECT_EQ(Hero(general).ruler, CityAt(home).owner);
    EXPECT_EQ(Hero(general).city, home + 1);
    EXPECT_EQ(Hero(rebel).ruler, rebel + 1) << "the rebel rules";
    EXPECT_EQ(Hero(rebel).loyalty, 100);
    EXPECT_EQ(c.owner, rebel + 1);
    EXPECT_EQ(Hero(traitor).ruler, rebel + 1) << "the generals of the city follow him";
    // Transport 10/20/30, then the plunder: halves and 2v gold, 5v food.
    EXPECT_EQ(c.gold, 110 + 200);
    EXPECT_EQ(c.food, 220 + 500);
    EXPECT_EQ(c.garrison, 330);
    EXPECT_EQ(c.morale, 40);
    EXPECT_EQ(c.farmland, 25);
    EXPECT_EQ(c.commerce, 20);
}

TEST_F(TaskRunTest, ARulerSurrenders) {
    const int32_t pr = map->playerRuler;
    // A computer ruler and his men.
    int32_t lord = -1;
    for (int32_t i = 0; i < kHeroCount; ++i)
        if (Hero(i).ruler == i + 1 && i + 1 != pr && Hero(i).city > 0) {
            lord = i;
            break;
        }
    ASSERT_GE(lord, 0);
    const int32_t seat = Hero(lord).city - 1;
    std::vector<int32_t> men;
    for (int32_t i = 0; i < kHeroCount; ++i)
        if (Hero(i).ruler == lord + 1) men.push_back(i);
    Add(7, {{1, seat}, {2, lord}, {4, 0}});  // a refusal changes nothing
    map->TaskListRun();
    EXPECT_EQ(Hero(lord).ruler, lord + 1);

    SetUp();
    Add(7, {{1, seat}, {2, lord}, {4, 1}});
    map->TaskListRun();
    for (int32_t m : men) {
        EXPECT_EQ(Hero(m).ruler, pr) << m;
        if (Hero(m).city > 0) {
            EXPECT_EQ(CityAt(Hero(m).city - 1).owner, pr) << m;
        }
    }
    // Who governs his seat is settled at the month's close.
    EXPECT_EQ(CityAt(seat).owner, pr);
}

TEST_F(TaskRunTest, ASubmittedRulersEmptyCityComesToThePlayer) {
    const int32_t pr = map->playerRuler;
    int32_t lord = -1;
    for (int32_t i = 0; i < kHeroCount; ++i)
        if (Hero(i).ruler == i + 1 && i + 1 != pr && Hero(i).city > 0) {
            lord = i;
            break;
        }
    ASSERT_GE(lord, 0);
    // A city of his where none of his men (nor anybody else) stands.
    int32_t empty = -1;
    for (int32_t c = 0; c < kCityCount && empty < 0; ++c) {
        bool manned = false;
        for (const HeroRecord& h : map->heroList.heroes) manned = manned || (h.id >= 0 && h.city == c + 1);
        if (!manned && CityAt(c).owner == 0) empty = c;
    }
    ASSERT_GE(empty, 0);
    CityAt(empty).owner = lord + 1;
    Add(7, {{1, Hero(lord).city - 1}, {2, lord}, {4, 1}});
    map->TaskListRun();
    // The month end then settles the houses without a ruler; his is not one
    // of them any more.
    ComputerRulers(*map, *map, *map).SettleHouses();
    EXPECT_EQ(CityAt(empty).owner, pr);
    for (int32_t c = 0; c < kCityCount; ++c) EXPECT_NE(CityAt(c).owner, lord + 1) << c;
}

TEST_F(TaskRunTest, WhereTheRunStopsAndWhatItPassesOver) {
    const int32_t city = 41;
    CityAt(city).morale = 80;
    // A captive freed meanwhile: no result.
    const int32_t man = FreeMan();
    Hero(man).captive = 0;
    Add(2, {{2, man}, {4, 1}});
    // A war takes three entries: the two after it are not tasks of this run.
    Add(8, {{8, -1}});
    Add(9, {{1, city}, {2, searcher}});
    Add(9, {{1, city}, {2, searcher}});
    Add(9, {{1, city}, {2, searcher}});  // resolved: 80 -> 40
    // Damaged entries are passed over safely.
    Add(1, {{1, -3}, {2, 9999}});
    Add(9, {{1, 500}, {2, searcher}});
    Add(6, {{1, 0}, {2, searcher}, {4, 1}});
    // An empty entry ends the run.
    ClearTask(map->tasks[++map->taskCount]);
    Add(9, {{1, city}, {2, searcher}});
    map->TaskListRun();
    EXPECT_EQ(Hero(man).ruler, 0);
    EXPECT_EQ(CityAt(city).morale, 40);
    EXPECT_NE(Hero(searcher).ruler, searcher + 1) << "a rebellion in no city does nothing";
}

TEST_F(TaskRunTest, TheMonthEndLineResolvesAndEmptiesTheList) {
    Hero(searcher).intellect = 30, Hero(searcher).force = 70;
    CityAt(home).gold = 0;
    Add(9, {{1, home}, {2, searcher}});
    map->DoEndEvent();
    EXPECT_EQ(CityAt(home).gold, 200);
    EXPECT_EQ(map->taskCount, 0);
    for (const TaskRecord& t : map->tasks) EXPECT_EQ(t.word[9], 1);
    map->DoEndEvent();
    EXPECT_EQ(CityAt(home).gold, 200) << "resolved once";
}

}  // namespace
