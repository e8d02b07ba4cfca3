// The five domestic orders over a real campaign: what each costs and gains
// with a seeded generator, the refusals in their order and that a refusal
// changes nothing, the search's task entry and the edges of the ceilings.
#include <cstring>
#include <functional>
#include <string>

#include "campaign_fixture.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"

namespace {

// Each test starts from one city and one general with round values, so the expected results can be
// worked out by hand. Tests with several cases call SetUp() again to undo what the case before
// spent.
class DomesticOrdersTest : public CampaignTest {
protected:
    DomesticOrdersTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        LoadConstStrings();
        SeedGameRand(3);
        map->InitMap(0, 0);
        map->Show(0);
        ASSERT_EQ(map->GetCityPostion(map->column, map->row), 1);
        home = map->GetCityNum();
        OpenOrder(1);
        // ListedHero(0) reads the top row of the list that OpenOrder has just opened, so the order
        // has to be opened first. The result is an index into heroList.heroes.
        actor = map->ListedHero(0);
        ASSERT_GE(actor, 0);
        City& c = City0();
        // The ceiling is far off on purpose: with intellect 80 a reclaim adds at most 80, so only
        // tests that raise the value themselves meet the limit.
        c.farmlandMax = c.commerceMax = 2000;
        c.farmland = c.commerce = 100;
        c.morale = c.floodControl = 50;
        c.populationMax = 50000, c.population = 10000;
        c.gold = 1000;
        Actor().stamina = 100;
        Actor().intellect = 80;
    }
    // A failed ASSERT leaves only this helper, and the test that called it carries on. With times
    // at 0 nothing is pressed.
    void Press(int32_t key, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_EQ(Map().KeyDown(key), 0);
    }
    // The city menu, the domestic menu and the order: its list opens.
    void OpenOrder(int32_t code) {
        map->CloseAll();
        // While this flag is set the next key only clears a report, so a leftover flag would
        // swallow the first Return below.
        map->listNeedsRedraw = 0;
        Press(k.keyReturn);
        Press(k.keyReturn);
        // The domestic menu opens on order 1, so order 4 takes three presses down and order 1
        // none.
        Press(k.keyDown, code - 1);
        Press(k.keyReturn);
        ASSERT_EQ(map->orderCode, code);
    }
    // Skips the menus and gives the order to the top row, which is the actor after SetUp. The
    // result is 0 when done, -1 when refused with a note in lastRefusal, and -2 when nobody may
    // act.
    int32_t Run(int32_t code) {
        map->orderCode = code;
        return map->GetOrder(0);
    }
    City& City0() { return map->cityList.cities[home]; }
    HeroRecord& Actor() { return map->heroList.heroes[actor]; }
    // The draw the order will take first under this seed.
    static int32_t FirstDraw(uint32_t seed, int32_t modulo) {
        SeedGameRand(seed);
        const int32_t d = GameRand() % modulo;
        // Seeding again rewinds the generator, so the order run next meets this same number and
        // not the one after it.
        SeedGameRand(seed);
        return d;
    }
    int32_t home = -1, actor = -1;
};

TEST_F(DomesticOrdersTest, EachOrderCostsAndGains) {
    struct Case {
        int32_t code;
        int32_t City::*field;
        int32_t goldCost;
    };
    // Order 3, the search, is left out because it costs no gold and raises none of these values;
    // it has its own test.
    const Case cases[] = {
        {1, &City::farmland, 50}, {2, &City::commerce, 50}, {4, &City::floodControl, 50}, {5, &City::morale, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetUp();
        const int32_t before = City0().*c.field;
        const int32_t r4 = FirstDraw(11, 4);
        // Intellect 80 gives 80 / 10 = 8 and 80 / 2 = 40, so draws 0 to 3 gain 56, 64, 72 or 80.
        // The other two orders gain 1 to 4.
        const int32_t gain = c.code <= 2 ? 8 * (r4 + 2) + 40 : r4 + 1;
        EXPECT_EQ(Run(c.code), 0);
        EXPECT_EQ(City0().*c.field, before + gain);
        EXPECT_EQ(City0().gold, 1000 - c.goldCost);
        EXPECT_EQ(Actor().stamina, 92);
        EXPECT_EQ(Actor().actionState, 0);
        EXPECT_EQ(map->orderReportFlag, 1);
        EXPECT_EQ(map->taskCount, 0) << "only the search leaves a task";
    }
    // The loop ends on order 5, so the city still stands as the tour left it: 10000 + 100.
    EXPECT_EQ(City0().population, 10100) << "the tour brings people";
}

TEST_F(DomesticOrdersTest, ReclaimGainFollowsIntellect) {
    struct Case {
        int32_t intellect;
        int32_t r4;
        int32_t gain;
    };
    // A tenth of the intellect times 2..5 plus half of it.
    for (const Case& c : {Case{9, 0, 4}, Case{9, 3, 4}, Case{100, 0, 70}, Case{100, 3, 100}}) {
        SetUp();
        // Tries seeds until the first draw is the one wanted. FirstDraw leaves the generator at
        // that seed, so SetUp, which seeds it with 3, must come before this search. Divisions drop
        // the remainder: intellect 9 gives 0 * (draw + 2) + 4, the same 4 for each draw.
        uint32_t seed = 1;
        while (FirstDraw(seed, 4) != c.r4) ++seed;
        Actor().intellect = c.intellect;
        ASSERT_EQ(Run(1), 0);
        EXPECT_EQ(City0().farmland, 100 + c.gain) << c.intellect << " " << c.r4;
    }
    // The ceiling holds.
    SetUp();
    // Even the smallest gain at intellect 80, 56, would pass 2000 from here.
    City0().farmland = 1990;
    ASSERT_EQ(Run(1), 0);
    EXPECT_EQ(City0().farmland, 2000);
}

TEST_F(DomesticOrdersTest, RefusalsComeInOrderAndChangeNothing) {
    struct Case {
        const char* what;
        int32_t code;
        std::function<void(City&, HeroRecord&)> set;
        const char* note;
    };
    // Several cases break two rules at once, and the note tells which is checked first: the
    // ceiling before the gold, and the gold before the stamina.
    const Case cases[] = {
        {"reclaim at the ceiling, no gold", 1, [](City& c, HeroRecord&) { c.farmland = c.farmlandMax, c.gold = 0; },
         "NOTE_STR1"},
        {"reclaim, 49 gold", 1, [](City& c, HeroRecord&) { c.gold = 49; }, "NOTE_STR8"},
        {"investment at the ceiling, 10 gold", 2, [](City& c, HeroRecord&) { c.commerce = c.commerceMax, c.gold = 10; },
         "NOTE_STR2"},
        {"investment, tired and poor", 2, [](City& c, HeroRecord& h) { c.gold = 0, h.stamina = 0; }, "NOTE_STR8"},
        {"search, debts", 3, [](City& c, HeroRecord&) { c.gold = -1; }, "NOTE_STR8"},
        {"govern, works complete, no gold", 4, [](City& c, HeroRecord&) { c.floodControl = 100, c.gold = 0; },
         "NOTE_STR10"},
        {"tour, 49 gold", 5, [](City& c, HeroRecord&) { c.gold = 49; }, "NOTE_STR8"},
    };
    auto check = [this](const char* what, int32_t code, const char* note) {
        const City cityBefore = City0();
        const HeroRecord heroBefore = Actor();
        // Cleared first, so a note left by an earlier refusal cannot pass for this one.
        map->lastRefusal = nullptr;
        const uint32_t rand0 = GameRandState();
        EXPECT_EQ(Run(code), -1) << what;
        ASSERT_NE(map->lastRefusal, nullptr) << what;
        EXPECT_STREQ(map->lastRefusal, note) << what;
        EXPECT_EQ(std::memcmp(&cityBefore, &City0(), sizeof(City)), 0) << what;
        EXPECT_EQ(std::memcmp(&heroBefore, &Actor(), sizeof(HeroRecord)), 0) << what;
        EXPECT_EQ(GameRandState(), rand0) << what << ": a refusal draws nothing";
        EXPECT_EQ(map->taskCount, 0) << what;
    };
    for (const Case& c : cases) {
        SetUp();
        c.set(City0(), Actor());
        check(c.what, c.code, c.note);
    }
    // Seven stamina is too little for every one of them.
    for (int32_t code = 1; code <= 5; ++code) {
        SetUp();
        // An order takes 8 stamina, so 7 is one short. Gold and ceilings are in order here, which
        // leaves stamina as the only reason to refuse.
        Actor().stamina = 7;
        check("tired", code, "NOTE_STR9");
    }
}

TEST_F(DomesticOrdersTest, SearchQueuesATaskAndCostsNoGold) {
    // No gold at all is enough for a search; only a debt, as in the refusal test, stops it.
    City0().gold = 0;
    map->taskCount = 3;
    EXPECT_EQ(Run(3), 0);
    EXPECT_EQ(City0().gold, 0);
    EXPECT_EQ(Actor().stamina, 92);
    EXPECT_EQ(Actor().actionState, 0);
    ASSERT_EQ(map->taskCount, 4) << "the count goes up first: the entry is the new count";
    const TaskRecord& t = map->tasks[4];
    // The task holds the city's index from 0, while a general's city field holds the index plus 1.
    EXPECT_EQ(t.word[1], home);
    EXPECT_EQ(t.word[2], actor);
    EXPECT_EQ(t.word[3], 1);
    EXPECT_EQ(t.word[9], 0);
    for (int32_t w : {0, 4, 5, 6, 7, 8}) EXPECT_EQ(t.word[w], 0) << w;

    // A full list refuses the search before the general spends anything;
    // the last free entry still takes one.
    SetUp();
    // As the count goes up before the entry is written, a count of kTaskCount - 1 means the last
    // index is taken and the next would be kTaskCount.
    map->taskCount = kTaskCount - 1;
    EXPECT_EQ(Run(3), -1);
    EXPECT_STREQ(map->lastRefusal, "STR_TASKFULL");
    EXPECT_EQ(map->taskCount, kTaskCount - 1);
    EXPECT_EQ(Actor().stamina, 100);
    EXPECT_EQ(Actor().actionState, 1);
    // No SetUp is needed here, because the refusal left the general rested and free to act.
    map->taskCount = kTaskCount - 2;
    EXPECT_EQ(Run(3), 0);
    EXPECT_EQ(map->taskCount, kTaskCount - 1);
    EXPECT_EQ(map->tasks[kTaskCount - 1].word[3], 1);
}

TEST_F(DomesticOrdersTest, GovernAndTourAtTheirCeilings) {
    // The draw adds 1 to 4, so each result would reach at least 100 and is cut to it.
    City0().floodControl = 99;
    City0().state = 1;  // famine
    EXPECT_EQ(Run(4), 0);
    EXPECT_EQ(City0().floodControl, 100) << "whatever the draw";
    EXPECT_EQ(City0().state, 0) << "the works end the famine";

    SetUp();
    City0().morale = 100;
    // Room for 40 people only: the tour's 100 would make 50060, which is cut to 50000.
    City0().population = City0().populationMax - 40;
    EXPECT_EQ(Run(5), 0) << "touring has no ceiling check";
    EXPECT_EQ(City0().morale, 100);
    EXPECT_EQ(City0().gold, 950);
    EXPECT_EQ(Actor().stamina, 92);
    EXPECT_EQ(City0().population, City0().populationMax);
}

TEST_F(DomesticOrdersTest, NobodyAbleClosesTheListAndActedGeneralsDropOut) {
    const int32_t before = map->heroList.ShownRows();
    ASSERT_EQ(Run(5), 0);
    OpenOrder(1);
    EXPECT_EQ(map->heroList.ShownRows(), before - 1) << "the general who acted has left the list";
    EXPECT_NE(map->ListedHero(0), actor);

    // Nobody left who may act: -2, and the city is untouched.
    for (HeroRecord& h : map->heroList.heroes)
        if (h.city == home + 1) h.actionState = 0;
    // The states above were set directly in the records, so the list is counted again before the
    // orders run.
    map->heroList.GetHeroNum();
    const City cityBefore = City0();
    for (int32_t code = 1; code <= 5; ++code) EXPECT_EQ(Run(code), -2) << code;
    EXPECT_EQ(std::memcmp(&cityBefore, &City0(), sizeof(City)), 0);
}

TEST_F(DomesticOrdersTest, ThroughTheMenusTheReportWaitsForAKey) {
    OpenOrder(2);
    // Return on the open list gives the order to its top general; the result is kept in
    // lastOrderResult since KeyDown returns its own.
    Press(k.keyReturn);
    EXPECT_EQ(map->lastOrderResult, 0);
    EXPECT_EQ(City0().gold, 950);
    EXPECT_EQ(map->listNeedsRedraw, 1);
    // This key is spent on the report: it clears the flag and brings the list back.
    Press(k.keyDown);
    EXPECT_EQ(map->listNeedsRedraw, 0);
    EXPECT_EQ(map->orderCode, 2) << "back in the rebuilt list";
}

}  // namespace
