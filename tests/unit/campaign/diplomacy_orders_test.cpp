// The diplomacy orders over a real campaign: the envoy's step and its
// refusals, the rolls of each order with a seeded generator, the task each
// leaves, what the month's task run makes of a success, and what the player
// is told of each, at once and at the month end.
#include "data/chronicle.h"
#include "data/order_codes.h"
#include "orders_fixture.h"
#include "toolkit/gbk.h"
#include "toolkit/name_tables.h"

namespace {

class DiplomacyOrdersTest : public OrdersTest {
protected:
    void SetUp() override {
        OrdersTest::SetUp();
        envoy = able[0];
        HeroRecord& e = Hero(envoy);
        e.intellect = 80, e.loyalty = 0, e.character = 0, e.stamina = 100;
    }
    // The envoy's step on row 0, then the target's row of the second list.
    int32_t Send(int32_t code, int32_t target) {
        List(code);
        const int32_t first = Run(code, 0);
        if (first != 1) return first;
        map->BuildOrderList();
        const int32_t row = RowOf(target);
        EXPECT_GE(row, 0) << "the target is listed";
        return Run(code, row);
    }
    void TearDown() override { kv::ChronicleClear(); }
    // The chronicle's lines from the n-th on, in UTF-8 without their dates.
    static std::vector<std::string> LinesFrom(size_t n) {
        std::vector<std::string> out;
        const auto& e = kv::TheChronicle().entries;
        for (size_t i = n; i < e.size(); ++i) out.push_back(kv::GbkToUtf8(e[i].text));
        return out;
    }
    static std::string Name(int32_t h) { return kv::GbkToUtf8(HeroName(h)); }
    int32_t envoy = -1;
};

// Counter-espionage has no rule behind it: choosing it says it is not
// offered yet and opens nothing, spends nothing and queues nothing.
TEST_F(DiplomacyOrdersTest, CounterEspionageSaysItIsNotOfferedYet) {
    map->CloseAll();
    map->listNeedsRedraw = 0;
    CursorTo(home);
    const int32_t stamina = Hero(envoy).stamina, tasks = map->taskCount;
    Press(k.keyReturn);
    Press(k.keyDown);
    Press(k.keyReturn);
    Press(k.keyDown, kOrderAnti - kOrderAlienate);
    Press(k.keyReturn);
    EXPECT_STREQ(map->lastNote, "STR_NOTOFFERED");
    EXPECT_EQ(map->orderCode, 0) << "no general list opens";
    EXPECT_EQ(map->TopScreen(), GameMap::Screen::kReport) << "the note stays until a key";
    Press(k.keyReturn);
    EXPECT_EQ(map->TopScreen(), GameMap::Screen::kMap);
    EXPECT_EQ(Hero(envoy).stamina, stamina);
    EXPECT_EQ(map->taskCount, tasks);
}

TEST_F(DiplomacyOrdersTest, EnvoyStepRefusalsAndCosts) {
    struct Case {
        int32_t code, minimum, cost;
    };
    const int32_t target = ForeignGeneral();
    ASSERT_GE(target, 0);
    for (const Case& c : {Case{15, 20, 20}, Case{16, 15, 15}, Case{17, 20, 15}, Case{19, 10, 10}}) {
        SCOPED_TRACE(c.code);
        SetUp();
        Home().gold = 49;
        List(c.code);
        EXPECT_EQ(Run(c.code, 0), -1);
        EXPECT_STREQ(map->lastRefusal, "NOTE_STR8");
        Home().gold = 50;
        Hero(envoy).stamina = c.minimum - 1;
        EXPECT_EQ(Run(c.code, 0), -1);
        EXPECT_STREQ(map->lastRefusal, "NOTE_STR9");
        Hero(envoy).stamina = c.minimum;
        EXPECT_EQ(Run(c.code, 0), 1);
        EXPECT_EQ(c.code == 19 ? map->heroList.rulerTargetStep : map->heroList.generalTargetStep, 1);
        map->BuildOrderList();
        ASSERT_GT(map->heroList.ShownRows(), 0);
        EXPECT_EQ(Run(c.code, 0), -2);
        EXPECT_EQ(map->heroList.generalTargetStep + map->heroList.rulerTargetStep, 0);
        EXPECT_EQ(Hero(envoy).stamina, c.minimum - c.cost);
        EXPECT_EQ(Hero(envoy).actionState, 0);
        EXPECT_EQ(Home().gold, 50) << "no diplomacy costs gold";
        EXPECT_EQ(map->taskCount, c.code == 15 ? 0 : 1);
    }
    // 17 stamina: enough to win a man over, not to incite him.
    SetUp();
    Hero(envoy).stamina = 17;
    List(16);
    EXPECT_EQ(Run(16, 0), 1);
    map->CloseAll();
    List(17);
    EXPECT_EQ(Run(17, 0), -1);
    // 20 stamina incites and leaves 5.
    Hero(envoy).stamina = 20;
    EXPECT_EQ(Send(17, target), -2);
    EXPECT_EQ(Hero(envoy).stamina, 5);
}

TEST_F(DiplomacyOrdersTest, TheRollsOfEachOrder) {
    const int32_t target = ForeignGeneral();
    ASSERT_GE(target, 0);
    struct Case {
        const char* what;
        int32_t code, envoyWits, envoyLoyalty, targetWits, character;
        std::function<bool(const std::vector<int32_t>&)> draws;
        int32_t verdict;
    };
    // Chance = envoy's wits - target's + 50; the second roll must reach the
    // envoy's loyalty; the third the target's resolve by character.
    const Case cases[] = {
        {"solicit: all pass", 16, 80, 30, 80, 1, [](const auto& d) { return d[0] <= 50 && d[1] >= 30 && d[2] >= 40; },
         1},
        {"solicit: wits fail", 16, 80, 0, 80, 4, [](const auto& d) { return d[0] > 50; }, 0},
        {"solicit: loyalty holds", 16, 80, 60, 80, 4, [](const auto& d) { return d[0] <= 50 && d[1] < 60; }, 0},
        {"solicit: resolve holds", 16, 80, 0, 80, 1, [](const auto& d) { return d[0] <= 50 && d[2] < 40; }, 0},
        {"incite: all pass", 17, 80, 0, 80, 3, [](const auto& d) { return d[0] <= 50 && d[2] >= 60; }, 1},
        {"incite: resolve holds", 17, 80, 0, 80, 3, [](const auto& d) { return d[0] <= 50 && d[2] == 59; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        HeroRecord& e = Hero(envoy);
        e.intellect = c.envoyWits, e.loyalty = c.envoyLoyalty;
        HeroRecord& t = Hero(target);
        t.intellect = c.targetWits, t.character = c.character;
        // Incitement needs a city its ruler does not govern himself.
        CursorOffCities();
        CityAt(t.city - 1).prefect = target + 1;
        List(c.code);
        ASSERT_EQ(Run(c.code, 0), 1);
        map->BuildOrderList();
        const int32_t row = RowOf(target);
        ASSERT_GE(row, 0);
        SeedWhere(c.draws);
        EXPECT_EQ(Run(c.code, row), -2);
        ASSERT_EQ(map->taskCount, 1);
        const TaskRecord& task = Task(1);
        EXPECT_EQ(task.word[3], c.code == 16 ? 5 : 6);
        EXPECT_EQ(task.word[1], c.code == 16 ? home : t.city);
        EXPECT_EQ(task.word[2], target);
        EXPECT_EQ(task.word[4], c.verdict);
        EXPECT_EQ(task.word[9], 0);
        // The month end: a won man comes to the city; an incited one rebels.
        const int32_t hisCity = t.city;
        map->TaskListRun();
        if (c.code == 16) {
            EXPECT_EQ(t.ruler == map->playerRuler, c.verdict == 1);
            EXPECT_EQ(t.city, c.verdict ? home + 1 : hisCity);
        } else {
            EXPECT_EQ(t.ruler == target + 1, c.verdict == 1);
            EXPECT_EQ(CityAt(hisCity - 1).owner == target + 1, c.verdict == 1);
        }
    }
}

TEST_F(DiplomacyOrdersTest, EdgesOverManySeeds) {
    const int32_t target = ForeignGeneral();
    ASSERT_GE(target, 0);
    // A fresh campaign, an envoy of 120 wits and a target of 60 (chance 110)
    // whose character 4 gives a resolve of 5.
    const auto fresh = [&](int32_t loyalty) {
        SetUp();
        Hero(envoy).intellect = 120, Hero(envoy).loyalty = loyalty;
        HeroRecord& t = Hero(target);
        t.intellect = 60, t.character = 4, t.loyalty = 50;
        CursorOffCities();
        return &CityAt(t.city - 1);
    };
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        // The first roll always passes: only the third decides.
        fresh(0)->prefect = target + 1;
        const std::vector<int32_t> d = DrawsOf(seed);
        EXPECT_EQ(Send(16, target), -2);
        EXPECT_EQ(Task(1).word[4], d[2] >= 5 ? 1 : 0);
        // An envoy of loyalty 100 never gets past the second roll.
        fresh(100);
        DrawsOf(seed);
        EXPECT_EQ(Send(15, target), -2);
        EXPECT_EQ(Hero(target).loyalty, 50) << "no discord";
        Hero(envoy).actionState = 1, Hero(envoy).stamina = 100;
        EXPECT_EQ(Send(16, target), -2);
        EXPECT_EQ(Task(1).word[4], 0);
        Hero(envoy).actionState = 1;
        EXPECT_EQ(Send(17, target), -2);
        EXPECT_EQ(Task(2).word[4], 0);
        // A city its ruler governs in person never rebels.
        City* theirs = fresh(0);
        theirs->prefect = theirs->owner;
        DrawsOf(seed);
        EXPECT_EQ(Send(17, target), -2);
        EXPECT_EQ(Task(1).word[4], 0);
    }
}

TEST_F(DiplomacyOrdersTest, DiscordLowersLoyaltyByFourNeverBelowZero) {
    const int32_t target = ForeignGeneral();
    ASSERT_GE(target, 0);
    for (int32_t loyalty : {50, 3}) {
        SetUp();
        Hero(target).intellect = 80, Hero(target).character = 4, Hero(target).loyalty = loyalty;
        List(15);
        ASSERT_EQ(Run(15, 0), 1);
        map->BuildOrderList();
        const int32_t row = RowOf(target);
        SeedWhere([](const auto& d) { return d[0] <= 50 && d[2] >= 5; });
        EXPECT_EQ(Run(15, row), -2);
        EXPECT_EQ(Hero(target).loyalty, loyalty == 50 ? 46 : 0);
        EXPECT_EQ(map->taskCount, 0) << "discord leaves no task";
    }
}

TEST_F(DiplomacyOrdersTest, CapitulationByTheEnvoysCharacter) {
    int32_t ruler = -1;
    for (int32_t i = 0; i < kHeroCount; ++i)
        if (Hero(i).id >= 0 && Hero(i).ruler == i + 1 && i + 1 != map->playerRuler) {
            ruler = i;
            break;
        }
    ASSERT_GE(ruler, 0);
    // Character 1 reaches only draws 0 and 1: at most 2 in 100.
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SetUp();
        Hero(envoy).intellect = 150, Hero(envoy).character = 1;
        Hero(ruler).intellect = 50;
        const std::vector<int32_t> d = DrawsOf(seed);
        EXPECT_EQ(Send(19, ruler), -2);
        ASSERT_EQ(Task(1).word[3], 7);
        EXPECT_EQ(Task(1).word[1], home);
        EXPECT_EQ(Task(1).word[2], ruler);
        EXPECT_EQ(Task(1).word[4], d[1] <= 1 ? 1 : 0) << seed;
    }
    // A failed first roll decides at once.
    SetUp();
    Hero(envoy).intellect = 0, Hero(envoy).character = 2;
    Hero(ruler).intellect = 100;
    SeedWhere([](const auto& d) { return d[1] <= 20; });
    EXPECT_EQ(Send(19, ruler), -2);
    EXPECT_EQ(Task(1).word[4], 0);
}

TEST_F(DiplomacyOrdersTest, DiscordTellsItsVerdictAtOnceAndTheChronicleKeepsIt) {
    const int32_t target = ForeignGeneral();
    ASSERT_GE(target, 0);
    for (bool swayed : {true, false}) {
        SCOPED_TRACE(swayed);
        SetUp();
        kv::ChronicleClear();
        Hero(target).intellect = 80, Hero(target).character = 4, Hero(target).loyalty = 50;
        List(15);
        ASSERT_EQ(Run(15, 0), 1);
        map->BuildOrderList();
        const int32_t row = RowOf(target);
        SeedWhere([&](const auto& d) { return swayed ? d[0] <= 50 && d[2] >= 5 : d[0] > 50; });
        EXPECT_EQ(Run(15, row), -2);
        EXPECT_FALSE(MapOnScreen()) << "the envoy's report is over the map";
        const std::string said = swayed ? "离间之计奏效！ " + Name(target) + "的忠诚降至 46。"
                                        : "离间之计未能奏效， " + Name(target) + "丝毫不为所动。";
        EXPECT_EQ(LinesFrom(0), std::vector<std::string>{Name(envoy) + "：" + said});
    }
}

TEST_F(DiplomacyOrdersTest, EnvoysSayWhereTheyGoAndTheMonthEndTellsEachAnswer) {
    const int32_t general = ForeignGeneral();
    ASSERT_GE(general, 0);
    int32_t ruler = -1;
    for (int32_t i = 0; i < kHeroCount && ruler < 0; ++i)
        if (Hero(i).id >= 0 && Hero(i).ruler == i + 1 && i + 1 != map->playerRuler && Hero(i).city > 0) ruler = i;
    ASSERT_GE(ruler, 0);
    struct Case {
        int32_t code, verdict;
        std::function<std::vector<std::string>(GameMap&)> told;  // the month end's lines
    };
    const std::string here = kv::GbkToUtf8(CityListName(home));
    const Case cases[] = {
        {16, 1,
         [&](GameMap&) {
             return std::vector<std::string>{Name(general) + "：接受了招揽， 前来投奔！ 已到达" + here + "。"};
         }},
        {16, 0, [&](GameMap&) { return std::vector<std::string>{Name(general) + "：拒绝了招揽， 不肯背弃旧主。"}; }},
        {17, 1, [&](GameMap&) { return std::vector<std::string>{Name(general) + " 起兵自立了！"}; }},
        {17, 0, [&](GameMap&) { return std::vector<std::string>{Name(general) + "：不为煽动所惑， 仍然效忠旧主。"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.verdict);
        SetUp();
        kv::ChronicleClear();
        EXPECT_EQ(Send(c.code, general), -2);
        EXPECT_FALSE(MapOnScreen()) << "the envoy says at once where he goes";
        EXPECT_TRUE(LinesFrom(0).empty()) << "the answer waits for the month end";
        ASSERT_EQ(map->taskCount, 1);
        Task(1).word[4] = c.verdict;
        map->TaskListRun();
        EXPECT_EQ(LinesFrom(0), c.told(*map));
    }
    // A ruler's refusal is his answer alone; his submission tells the cities
    // that came over with him.
    for (int32_t verdict : {0, 1}) {
        SCOPED_TRACE(verdict);
        SetUp();
        kv::ChronicleClear();
        int32_t his = 0;
        for (int32_t c = 0; c < kCityCount; ++c) his += CityAt(c).owner == ruler + 1 ? 1 : 0;
        ASSERT_GT(his, 0);
        EXPECT_EQ(Send(19, ruler), -2);
        EXPECT_FALSE(MapOnScreen());
        Task(1).word[4] = verdict;
        map->TaskListRun();
        const std::vector<std::string> lines = LinesFrom(0);
        ASSERT_EQ(lines.size(), verdict == 1 ? 2u : 1u);
        EXPECT_EQ(lines[0].rfind(Name(ruler) + "：", 0), 0u) << lines[0];
        if (verdict == 1) {
            EXPECT_EQ(lines[1], Name(ruler) + "：率众归顺了主公！ 献出城池： " + std::to_string(his));
        }
    }
}

}  // namespace
