// The month end over a real campaign: income by month and its cap, food
// upkeep and famine, the calamity pass, the generals' stamina, age and
// death, the successor's choice, the whole sequence and the victory test.
#include <algorithm>
#include <functional>

#include "campaign_fixture.h"
#include "data/realm_record.h"
#include "toolkit/app_control.h"
#include "toolkit/log.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"

namespace {

class MonthEndTest : public CampaignTest {
protected:
    MonthEndTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        LoadConstStrings();
        SeedGameRand(9);
        map->InitMap(0, 0);
        map->Show(0);
        home = map->GetCityNum();
        ASSERT_GE(home, 0);
        for (HeroRecord& h : map->heroList.heroes) h.age = std::min(h.age, 100);
        kv::ClearQuit();
    }
    void TearDown() override { kv::ClearQuit(); }
    HeroRecord& Hero(int32_t i) { return map->heroList.heroes[i]; }
    City& CityAt(int32_t i) { return map->cityList.cities[i]; }
    // Empties a city of generals.
    void Vacate(int32_t city) {
        for (HeroRecord& h : map->heroList.heroes)
            if (h.city == city + 1) h.city = 0;
    }
    // The calamity pass with nothing starting anywhere: every city is in a
    // famine that its full stores end (two draws a city).
    void QuietCities() {
        for (City& c : map->cityList.cities) c.state = 1, c.food = 100000, c.garrison = 0, c.floodControl = 0;
        for (HeroRecord& h : map->heroList.heroes) h.soldiers = 0;
    }
    // Month ends, each on a fresh campaign and seed, until `over` holds: the
    // player's ruler is 130 and nobody else serves him, so his house may die
    // with him.
    void OutliveHisHouse(const std::function<bool()>& over) {
        const int32_t lord = map->playerRuler - 1;
        for (uint32_t seed = 1; seed < 100 && !over(); ++seed) {
            SetUp();
            for (int32_t i = 0; i < kHeroCount; ++i)
                if (i != lord && Hero(i).ruler == map->playerRuler) Hero(i).ruler = 0;
            Hero(lord).age = 130;
            SeedGameRand(seed);
            map->DoEndEvent();
        }
    }
    int32_t home = -1;
};

TEST_F(MonthEndTest, IncomeByMonthAndItsCap) {
    struct Case {
        int32_t month, food, gold;
    };
    for (const Case& c : {Case{6, 100, 150}, Case{10, 100, 0}, Case{3, 0, 150}, Case{5, 0, 0}}) {
        SetUp();
        for (int32_t i : {0, 45}) {
            City& city = CityAt(i);
            city.farmland = 400, city.commerce = 300, city.food = 1000, city.gold = 1000;
        }
        map->date.month = c.month;
        if (c.month == 6 || c.month == 10) map->AddFood();
        if (c.month % 3 == 0) map->AddMoney();
        EXPECT_EQ(CityAt(0).food, 1000 + c.food) << c.month;
        EXPECT_EQ(CityAt(0).gold, 1000 + c.gold) << c.month;
        EXPECT_EQ(CityAt(45).food, 1000) << "the last ten cities bring nothing";
        EXPECT_EQ(CityAt(45).gold, 1000);
    }
    CityAt(1).farmland = 400, CityAt(1).food = 29990;
    CityAt(2).farmland = 400, CityAt(2).food = 31000;
    map->AddFood();
    EXPECT_EQ(CityAt(1).food, 30000);
    EXPECT_EQ(CityAt(2).food, 31000) << "a larger store stays";

    // The month end counts the month just played: money in month 3, and
    // the calendar moves afterwards.
    SetUp();
    CityAt(0).commerce = 300, CityAt(0).gold = 1000, CityAt(0).state = 0;
    map->date.month = 3;
    map->DoEndEvent();
    EXPECT_EQ(map->date.month, 4);
    EXPECT_EQ(CityAt(0).gold, 1150);
}

TEST_F(MonthEndTest, FoodUpkeepAndFamine) {
    const int32_t city = 45;
    Vacate(city);
    const int32_t man = 299;
    Hero(man).city = city + 1, Hero(man).soldiers = 99;
    struct Case {
        int32_t food;
        bool starves;
    };
    for (const Case& c : {Case{2, false}, Case{1, true}}) {
        City& s = CityAt(city);
        s.garrison = 0, s.food = c.food, s.state = 0, s.morale = 100, s.population = 1000;
        Hero(man).soldiers = 99;
        map->date.month = 3;  // no calamity pass
        map->GetCityState();
        EXPECT_EQ(s.food, c.starves ? 0 : 1) << c.food;
        EXPECT_EQ(s.state, c.starves ? 1 : 0) << c.food;
        EXPECT_EQ(Hero(man).soldiers, c.starves ? 49 : 99) << c.food;
        EXPECT_EQ(s.morale, c.starves ? 95 : 100) << c.food;
        EXPECT_EQ(s.population, c.starves ? 750 : 1000) << c.food;
    }
}

TEST_F(MonthEndTest, CalamitiesRunTheirCourse) {
    map->date.month = 3;
    const uint32_t before = GameRandState();
    map->GetCityState();
    EXPECT_EQ(GameRandState(), before) << "no calamity pass in months divisible by 3";

    map->date.month = 4;
    QuietCities();
    CityAt(0).floodControl = 50;
    CityAt(0).state = 0;
    // Unrest: high morale ends it; without morale it goes on.
    CityAt(1).state = 4, CityAt(1).morale = 100;
    CityAt(2).state = 4, CityAt(2).morale = 0, CityAt(2).gold = 1000, CityAt(2).garrison = 100;
    CityAt(2).floodControl = 100;  // never a new calamity
    // A famine with food again ends; without food it goes on.
    CityAt(3).food = 0, CityAt(3).floodControl = 100, CityAt(3).farmland = 200;
    // A flood and a plague on worn-out river works go on and take their share.
    for (int32_t j : {4, 5}) {
        City& c = CityAt(j);
        c.state = j == 4 ? 2 : 3, c.floodControl = 0;
        c.food = c.gold = 1000, c.commerce = 100, c.garrison = 100, c.population = 400, c.farmland = 200;
    }
    SeedGameRand(21);
    const int32_t wear = GameRand() % 4 + 1;
    SeedGameRand(21);
    map->GetCityState();
    EXPECT_EQ(CityAt(0).floodControl, 50 - wear);
    EXPECT_EQ(CityAt(1).state, 0);
    EXPECT_EQ(CityAt(2).state, 4);
    EXPECT_EQ(CityAt(2).gold, 950);
    EXPECT_EQ(CityAt(2).garrison, 50);
    EXPECT_EQ(CityAt(3).state, 1) << "pass 1 starved it again";
    // (Food is left out: the month's upkeep has eaten from it first.)
    struct Left {
        int32_t gold, commerce, garrison, population, farmland;
    };
    const Left flood{1000, 100, 75, 300, 190}, plague{900, 90, 75, 300, 190};
    for (int32_t j : {4, 5}) {
        const Left& want = j == 4 ? flood : plague;
        const City& c = CityAt(j);
        EXPECT_EQ(c.state, j == 4 ? 2 : 3);
        EXPECT_LT(c.food, 960) << j;
        EXPECT_EQ(c.gold, want.gold) << j;
        EXPECT_EQ(c.commerce, want.commerce) << j;
        EXPECT_EQ(c.garrison, want.garrison) << j;
        EXPECT_EQ(c.population, want.population) << j;
        EXPECT_EQ(c.farmland, want.farmland) << j;
    }
    for (int32_t i = 6; i < kCityCount; ++i) EXPECT_EQ(CityAt(i).state, 0) << i;
}

TEST_F(MonthEndTest, GeneralsAreRepairedRestAndAge) {
    HeroRecord& h = Hero(298);
    h.id = 298, h.level = 25, h.experience = 150, h.goods1 = 51, h.goods2 = 7, h.city = 51, h.ruler = -3;
    h.force = 250, h.intellect = 201, h.actionState = 0, h.stamina = 98, h.age = 30;
    Hero(297).actionState = 3;
    map->date.month = 1;
    map->HeroUpdate();
    EXPECT_EQ(h.level, 20);
    EXPECT_EQ(h.experience, 99);
    EXPECT_EQ(h.goods1, 0);
    EXPECT_EQ(h.goods2, 7);
    EXPECT_EQ(h.city, 0);
    EXPECT_EQ(h.ruler, 0);
    EXPECT_EQ(h.force, 200);
    EXPECT_EQ(h.intellect, 200);
    EXPECT_EQ(h.actionState, 1);
    EXPECT_EQ(Hero(297).actionState, 3) << "a general who moved stays marked";
    EXPECT_EQ(h.stamina, 100);
    EXPECT_EQ(h.age, 31) << "the first month ages everybody";
    map->date.month = 2;
    map->HeroUpdate();
    EXPECT_EQ(h.age, 31);
    const int32_t mine =
        static_cast<int32_t>(std::count_if(std::begin(map->heroList.heroes), std::end(map->heroList.heroes),
                                           [&](const HeroRecord& g) { return g.ruler == map->playerRuler; }));
    EXPECT_EQ(map->playerHeroCount, mine);
}

TEST_F(MonthEndTest, OnlyRealOverflowsAreLoggedAndRepaired) {
    // The day log of the test's fixed clock.
    kv::SetLogClock([] {
        std::tm tm{};
        tm.tm_year = 126, tm.tm_mon = 11, tm.tm_mday = 31;
        return tm;
    });
    const auto reports = [&] {
        const std::string log = root.Exists("Res/Log/20261231.log") ? root.Read("Res/Log/20261231.log") : "";
        size_t n = 0;
        for (size_t at = log.find("OverflowCheck month_end"); at != std::string::npos;
             at = log.find("OverflowCheck month_end", at + 1))
            ++n;
        return n;
    };
    struct Case {
        const char* what;
        int32_t HeroRecord::*field;
        int32_t top, repaired;  // the highest value kept; what one above it becomes
    };
    const Case cases[] = {
        {"level", &HeroRecord::level, 20, 20},
        {"experience", &HeroRecord::experience, 99, 99},
        {"goods1", &HeroRecord::goods1, 50, 0},
        {"goods2", &HeroRecord::goods2, 50, 0},
        {"city", &HeroRecord::city, 50, 0},
        {"force", &HeroRecord::force, 200, 200},
        {"intellect", &HeroRecord::intellect, 200, 200},
    };
    for (const Case& c : cases) {
        for (int32_t v : {0, c.top}) {
            const size_t before = reports();
            Hero(5).*c.field = v;
            map->HeroCheck(5);
            EXPECT_EQ(reports(), before) << c.what << " " << v << " is in range";
            EXPECT_EQ(Hero(5).*c.field, v) << c.what;
        }
        const size_t before = reports();
        Hero(5).*c.field = c.top + 1;
        map->HeroCheck(5);
        EXPECT_EQ(reports(), before + 1) << c.what << " " << c.top + 1 << " is reported";
        EXPECT_EQ(Hero(5).*c.field, c.repaired) << c.what;
        Hero(5).*c.field = 0;
    }
    kv::SetLogClock(nullptr);
}

TEST_F(MonthEndTest, OldAgeTakesOneInFive) {
    const int32_t old = 298;
    Hero(old).ruler = 0, Hero(old).city = 3, Hero(old).age = 120;
    for (bool dies : {false, true}) {
        uint32_t seed = 1;
        for (;; ++seed) {
            SeedGameRand(seed);
            if ((GameRand() % 100 < 20) == dies) break;
        }
        SeedGameRand(seed);
        Hero(old).city = 3;
        map->date.month = 2;
        map->HeroUpdate();
        EXPECT_EQ(Hero(old).city, dies ? 0 : 3) << dies;
    }
    // 119 in the first month: he turns 120 and is safe this month.
    Hero(old).city = 3, Hero(old).age = 119;
    const uint32_t before = GameRandState();
    map->date.month = 1;
    map->HeroUpdate();
    EXPECT_EQ(Hero(old).age, 120);
    EXPECT_EQ(GameRandState(), before);
}

TEST_F(MonthEndTest, TheRulerDiesAndAnHeirIsChosen) {
    const int32_t lord = map->playerRuler - 1;
    int32_t ownedBefore = 0;
    // The computer rulers draw first; a seed under which old age takes him.
    for (uint32_t seed = 1; seed < 100 && map->successorFlag == 0; ++seed) {
        SetUp();
        Hero(lord).age = 130;
        ownedBefore = map->playerCityCount;
        SeedGameRand(seed);
        map->DoEndEvent();
    }
    EXPECT_EQ(Hero(lord).ruler, 0);
    EXPECT_EQ(map->successorFlag, 1);
    EXPECT_EQ(map->heroList.listStyle, 6) << "the player's generals";
    EXPECT_EQ(map->taskCount, 0) << "the month's later steps still ran";
    EXPECT_EQ(map->date.month, 2);
    ASSERT_GT(map->heroList.ShownRows(), 0);
    map->GameMap::KeyDown(k.keyEsc);  // through the map, as the player presses it
    EXPECT_EQ(map->successorFlag, 1) << "the choice cannot be skipped";
    const int32_t heir = map->heroList.ShownHero(map->heroList.Position());
    ASSERT_NE(heir, lord) << "the dead ruler is no heir";
    const int32_t old = map->playerRuler;
    map->GameMap::KeyDown(k.keyReturn);
    EXPECT_EQ(map->successorFlag, 0);
    EXPECT_EQ(map->playerRuler, heir + 1);
    EXPECT_EQ(Hero(heir).ruler, heir + 1);
    for (const City& c : map->cityList.cities) EXPECT_NE(c.owner, old);
    for (const HeroRecord& h : map->heroList.heroes) EXPECT_NE(h.ruler, old);
    EXPECT_TRUE(MapOnScreen()) << "the heir's cities and portrait on the map";
    map->CityUpdate();
    EXPECT_EQ(map->playerCityCount, ownedBefore);
}

// A ruler who dies of old age with nobody left in his service ends the
// campaign instead of waiting on an empty heir list.
TEST_F(MonthEndTest, TheRulerDiesWithNoHeirAndTheCampaignIsLost) {
    const int32_t lord = map->playerRuler - 1;
    OutliveHisHouse([&] { return Hero(lord).ruler == 0; });
    ASSERT_EQ(Hero(lord).ruler, 0);
    EXPECT_EQ(map->successorFlag, 0) << "no empty choice is left open";
    EXPECT_EQ(map->gameLost, 1);
}

// With a closing screen to tell the end, the game does not quit: the
// screen is told how the campaign ended.
TEST_F(MonthEndTest, TheEndGoesToTheClosingScreenWhenThereIsOne) {
    kv::RealmRecordClear();
    std::vector<int> told;
    kv::SetCampaignEnd([&](int outcome) { told.push_back(outcome); });
    for (City& c : map->cityList.cities)
        if (c.owner != map->playerRuler) c.owner = 0;
    map->DoEndEvent();
    EXPECT_EQ(told, std::vector<int>{kv::kCampaignWon});
    EXPECT_FALSE(kv::QuitPosted());
    ASSERT_FALSE(kv::TheRealmRecord().months.empty()) << "the last month is recorded before the end is told";
    EXPECT_EQ(kv::TheRealmRecord().months.back().houses.size(), 1u);

    // The house dies out: its ruler old, nobody in his service.
    SetUp();
    told.clear();
    OutliveHisHouse([&] { return !told.empty(); });
    EXPECT_EQ(told, std::vector<int>{kv::kHouseDiedOut});
    EXPECT_FALSE(kv::QuitPosted());
    kv::SetCampaignEnd(nullptr);
}

TEST_F(MonthEndTest, TheWholeMonthEnd) {
    map->date.month = 12;
    const int32_t year = map->date.year;
    for (HeroRecord& h : map->heroList.heroes) h.actionState = 0;
    map->tasks[1].word[9] = 0, map->tasks[1].word[3] = 4, map->taskCount = 1;  // a task of no kind
    const int32_t age = Hero(0).age;
    map->DoEndEvent();
    EXPECT_EQ(map->date.month, 1);
    EXPECT_EQ(map->date.year, year + 1);
    EXPECT_EQ(Hero(0).age, age + 1);
    EXPECT_EQ(map->taskCount, 0);
    EXPECT_EQ(map->tasks[1].word[9], 1);
    EXPECT_EQ(map->battleCounter, 0);
    EXPECT_TRUE(std::all_of(std::begin(map->heroList.heroes), std::end(map->heroList.heroes),
                            [](const HeroRecord& h) { return h.actionState == 1; }));
    EXPECT_FALSE(kv::QuitPosted());
    EXPECT_FALSE(map->CheckWin());

    // Every city the player's or nobody's: the campaign is won.
    for (City& c : map->cityList.cities)
        if (c.owner != map->playerRuler) c.owner = 0;
    map->DoEndEvent();
    EXPECT_TRUE(kv::QuitPosted());
}

}  // namespace
