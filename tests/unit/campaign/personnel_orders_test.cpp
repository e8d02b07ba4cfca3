// The personnel orders over a real campaign: persuading and beheading
// captives, dismissal, treasures given and taken back, the food trade, the
// banquet and the transport, with their refusals in order and what the
// month's task run makes of the queued ones.
#include <cstring>

#include "orders_fixture.h"

namespace {

// Tests here call an order twice on one code: the first Run picks the general and its result names
// what opens next, 1 for the captives, 2 for a list of goods, 3 for the trade's amounts. The
// second Run takes a row of that new list. A refusal gives -1 and sets lastRefusal. Cases take row
// 0 of a general list to be able[0], and loops call SetUp again so that stamina, gold and queued
// tasks of one case don't reach the next.
class PersonnelOrdersTest : public OrdersTest {
protected:
    // Surrender's first step with the general on row `row`; the captives
    // are listed next.
    int32_t ChoosePersuader(int32_t row) {
        // A row has a meaning only in the list built last, so the list of generals is built before
        // the order runs on it.
        List(6);
        const int32_t r = Run(6, row);
        // GetOrder is called directly here, so the second list has to be built by hand. Without it
        // the next Run would still read its row against the generals.
        if (r == 1) map->BuildOrderList();
        return r;
    }
    // The null test must come first, because strcmp may not be given a null pointer when nothing
    // has been noted yet.
    bool Noted(const char* key) const { return map->lastNote && std::strcmp(map->lastNote, key) == 0; }
};

// The verdict is drawn when the order is given and stored in the task; the month's run carries it
// out. A passed first draw costs the captive a tenth of his loyalty even if he then refuses: 50
// becomes 45, 70 becomes 63. A failed first draw leaves it at 50. In the last case a draw of 59
// falls short of 60 divided by one, while a divisor of 2 would have let him join from 30.
TEST_F(PersonnelOrdersTest, SurrenderVerdicts) {
    struct Case {
        const char* what;
        int32_t persuaderWits, captiveWits, loyalty, character;
        std::function<bool(const std::vector<int32_t>&)> draws;
        int32_t verdict, loyaltyAfter;
    };
    // 80 against 90: the first draw must be at most 40; then a captive of
    // character 0 (divisor 2) with loyalty 50 joins on a second draw of 25 up.
    const Case cases[] = {
        {"persuaded", 80, 90, 50, 0, [](const auto& d) { return d[0] <= 40 && d[1] >= 25; }, 1, 45},
        {"first draw too high", 80, 90, 50, 0, [](const auto& d) { return d[0] > 40; }, 0, 50},
        {"second draw too low", 80, 90, 50, 0, [](const auto& d) { return d[0] <= 40 && d[1] < 25; }, 0, 45},
        {"loyalty 70 always refuses", 80, 90, 70, 4, [](const auto& d) { return d[0] <= 40 && d[1] == 99; }, 0, 63},
        {"character 4 divides by one", 150, 10, 60, 4, [](const auto& d) { return d[1] == 59; }, 0, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const int32_t captive = MakeCaptive();
        ASSERT_GE(captive, 0);
        // Taken after SetUp, which fills able anew and resets the stamina to 100 that the later 85
        // is counted from.
        HeroRecord& p = Hero(able[0]);
        p.intellect = c.persuaderWits;
        Hero(captive).intellect = c.captiveWits;
        Hero(captive).loyalty = c.loyalty;
        Hero(captive).character = c.character;
        ASSERT_EQ(ChoosePersuader(0), 1);
        EXPECT_EQ(map->heroList.surrenderStep, 1);
        ASSERT_EQ(map->ListedHero(0), captive) << "the second list holds the captives";
        const int32_t gold = Home().gold;
        // Seeded directly before the order, so that its first two draws are d[0] and d[1].
        // Anything drawn in between would shift them and change the verdict.
        SeedWhere(c.draws);
        EXPECT_EQ(Run(6, 0), -2);
        EXPECT_EQ(map->taskCount, 1);
        // Tasks are counted from 1, so the first one queued is entry 1. Word 3 is the kind, word 4
        // the verdict, and 0 in word 9 marks an entry still to be resolved.
        const TaskRecord& t = Task(1);
        EXPECT_EQ(t.word[3], 2);
        EXPECT_EQ(t.word[1], home);
        EXPECT_EQ(t.word[2], captive);
        EXPECT_EQ(t.word[4], c.verdict);
        EXPECT_EQ(t.word[9], 0);
        EXPECT_EQ(Hero(captive).loyalty, c.loyaltyAfter);
        EXPECT_EQ(p.stamina, 85);
        EXPECT_EQ(p.actionState, 0);
        EXPECT_EQ(Home().gold, gold) << "the gold is only checked";
        // The month end: a persuaded captive serves the player.
        map->TaskListRun();
        EXPECT_EQ(Hero(captive).captive, c.verdict ? 0 : 1);
        EXPECT_EQ(Hero(captive).ruler, c.verdict ? map->playerRuler : 301);
    }
}

TEST_F(PersonnelOrdersTest, SurrenderRefusalsInOrder) {
    // No captive in the city: nothing opens.
    EXPECT_EQ(ChoosePersuader(0), -2);
    // An empty list of captives ends the order with -2 and a note, not with -1 and a refusal, and
    // the step stays 0.
    EXPECT_TRUE(Noted("STR_NOCAPTIVES"));
    EXPECT_EQ(map->heroList.surrenderStep, 0);
    MakeCaptive();
    // Both gold and stamina are one short, which shows the order of the checks: gold is refused
    // first, and stamina comes up once the gold reaches 100.
    Home().gold = 99;
    Hero(able[0]).stamina = 14;
    EXPECT_EQ(ChoosePersuader(0), -1);
    EXPECT_STREQ(map->lastRefusal, "NOTE_STR8");
    Home().gold = 100;
    EXPECT_EQ(ChoosePersuader(0), -1);
    EXPECT_STREQ(map->lastRefusal, "NOTE_STR9");
    Hero(able[0]).stamina = 15;
    EXPECT_EQ(ChoosePersuader(0), 1);
    // Gold gone before the captive is chosen: the captives stay listed.
    Home().gold = 0;
    // The gold is checked again at the second step. Stamina is taken when the task is queued, so
    // this refusal leaves it at 15.
    EXPECT_EQ(Run(6, 0), -1);
    EXPECT_EQ(map->heroList.surrenderStep, 1);
    EXPECT_EQ(map->taskCount, 0);
    EXPECT_EQ(Hero(able[0]).stamina, 15);
}

TEST_F(PersonnelOrdersTest, BeheadedCaptiveLeavesEveryList) {
    // The second call finds another man, because the first now has ruler 301 and MakeCaptive looks
    // for ruler 0. It searches upwards, so the first stands on row 0.
    const int32_t first = MakeCaptive(), second = MakeCaptive();
    List(7);
    ASSERT_EQ(map->heroList.ShownRows(), 2);
    EXPECT_EQ(Run(7, 0), -2);
    EXPECT_EQ(Hero(first).ruler, 300);
    EXPECT_EQ(Hero(first).captive, 0);
    List(7);
    EXPECT_EQ(map->heroList.ShownRows(), 1);
    EXPECT_EQ(map->ListedHero(0), second);
    List(8);
    EXPECT_LT(RowOf(first), 0) << "not even among those who may be dismissed";
}

// OpenOrder(7) would not do here: it ends by asserting that orderCode is 7, and with no captive
// the code falls back to 0. The keys are pressed by hand instead, six steps down being order 7 in
// the first group.
TEST_F(PersonnelOrdersTest, BeheadingWithNoCaptiveSaysSo) {
    OpenOrder(1);
    Press(k.keyEsc);
    Press(k.keyReturn);
    Press(k.keyReturn);
    Press(k.keyDown, 6);
    Press(k.keyReturn);
    EXPECT_EQ(map->orderCode, 0) << "nothing to list: back to the map";
    EXPECT_TRUE(Noted("STR_NOCAPTIVES"));
}

TEST_F(PersonnelOrdersTest, DismissalLeavesTheManUnaffiliatedInTheCity) {
    const int32_t captive = MakeCaptive();
    const int32_t count = map->playerHeroCount;
    List(8);
    const int32_t rows = map->heroList.ShownRows();
    const int32_t row = RowOf(able[1]);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Run(8, row), -2);
    EXPECT_EQ(Hero(able[1]).ruler, 0);
    EXPECT_EQ(Hero(able[1]).city, home + 1);
    EXPECT_EQ(map->playerHeroCount, count - 1);
    // A captive set free does not count among the player's men.
    List(8);
    EXPECT_EQ(map->heroList.ShownRows(), rows - 1);
    EXPECT_EQ(Run(8, RowOf(captive)), -2);
    EXPECT_EQ(Hero(captive).captive, 0);
    EXPECT_EQ(Hero(captive).ruler, 0);
    EXPECT_EQ(map->playerHeroCount, count - 1);
    // The ruler is not sent away.
    List(8);
    // Ruler numbers are one above the general's index. RowOf sees just the shown rows, so he may
    // be missing from them and the check is then passed over.
    const int32_t rulerRow = RowOf(map->playerRuler - 1);
    if (rulerRow >= 0) {
        EXPECT_EQ(Run(8, rulerRow), -1);
        EXPECT_STREQ(map->lastRefusal, "STR_RULERSTAYS");
        EXPECT_EQ(Hero(map->playerRuler - 1).ruler, map->playerRuler);
    }
}

TEST_F(PersonnelOrdersTest, AwardingTreasuresAndManuals) {
    struct Case {
        int32_t number, force, intellect;
        bool used;
        int32_t troopType;
    };
    // Book 31 needs force above 105 and book 32 intellect above 105, so 105 fails and 106 passes;
    // 33 is used even at 10 and 10. They set troop types 4, 5 and 3. Number 5 is an ordinary
    // treasure and leaves the type alone.
    const Case cases[] = {
        {31, 105, 50, false, 0}, {31, 106, 50, true, 4}, {32, 50, 105, false, 0},
        {32, 50, 106, true, 5},  {33, 10, 10, true, 3},  {5, 90, 60, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        SetUp();
        // The city is emptied first so that the treasure under test is the single row of the goods
        // list, row 0.
        for (GoodsRecord& g : map->goodList.goods)
            if (g.city == home + 1) g.city = 0;
        GoodsRecord& g = map->goodList.goods[c.number - 1];
        g.city = home + 1, g.holder = 0, g.present = 1;
        // Books get bonuses too, so that the checks below would catch one being added to the
        // general's own values.
        g.forceBonus = 3, g.intellectBonus = 2, g.horseBonus = 1;
        HeroRecord& h = Hero(able[0]);
        h.force = c.force, h.intellect = c.intellect, h.troopType = 0, h.loyalty = 95;
        h.goods1 = h.goods2 = 0, h.horseBonus = 0;
        List(9);
        ASSERT_EQ(Run(9, 0), 2);
        EXPECT_EQ(map->goodsPurpose, 1);
        ASSERT_EQ(map->goodList.ShownRows(), 1);
        EXPECT_EQ(Run(9, 0), -2);
        EXPECT_EQ(map->goodsPurpose, 0);
        EXPECT_EQ(h.loyalty, 100) << "raised by 8, at most 100, even for a book he cannot read";
        EXPECT_EQ(g.holder, c.used ? able[0] + 1 : 0);
        EXPECT_EQ(h.troopType, c.troopType);
        if (!c.used) {
            EXPECT_TRUE(Noted("STR_CANNOTUSE"));
        }
        const bool ordinary = c.number < 31;
        EXPECT_EQ(h.goods1, ordinary ? c.number : 0) << "a book takes no slot";
        EXPECT_EQ(h.force, c.force + (ordinary ? 3 : 0));
        EXPECT_EQ(h.intellect, c.intellect + (ordinary ? 2 : 0));
        EXPECT_EQ(h.horseBonus, ordinary ? 1 : 0);
    }
}

TEST_F(PersonnelOrdersTest, AwardRefusals) {
    for (GoodsRecord& g : map->goodList.goods)
        if (g.city == home + 1) g.city = 0;
    List(9);
    EXPECT_EQ(Run(9, 0), -1);
    EXPECT_STREQ(map->lastRefusal, "STR_CNOGOODS");
    // Goods numbers are one above their index, so this is number 5, the value expected in the slot
    // at the end.
    GoodsRecord& g = map->goodList.goods[4];
    g.city = home + 1, g.holder = 0, g.present = 1;
    Hero(able[0]).goods1 = 1, Hero(able[0]).goods2 = 2;
    EXPECT_EQ(Run(9, 0), -1);
    EXPECT_STREQ(map->lastRefusal, "STR_FULLGOODS");
    Hero(able[0]).goods2 = 0;
    EXPECT_EQ(Run(9, 0), 2);
    EXPECT_EQ(Run(9, 0), -2);
    EXPECT_EQ(Hero(able[0]).goods2, 5) << "the second slot when the first is taken";
}

TEST_F(PersonnelOrdersTest, ConfiscationEmptiesTheSlotOfTheChosenRow) {
    struct Case {
        int32_t goods1, goods2, row;
        int32_t left1, left2;  // the slots afterwards
    };
    // Rows follow the goods numbers, not the slots. With 9 in the first slot and 4 in the second,
    // row 0 is number 4, and taking it empties the second slot.
    const Case cases[] = {
        {4, 9, 0, 0, 9}, {4, 9, 1, 4, 0}, {9, 4, 0, 9, 0}, {9, 4, 1, 0, 4}, {0, 6, 0, 0, 0}, {6, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goods1 << " " << c.goods2 << " row " << c.row);
        SetUp();
        HeroRecord& h = Hero(able[0]);
        h.goods1 = c.goods1, h.goods2 = c.goods2;
        h.force = 80, h.intellect = 70, h.horseBonus = 2, h.loyalty = 15;
        for (int32_t n : {c.goods1, c.goods2}) {
            if (n == 0) continue;
            GoodsRecord& g = map->goodList.goods[n - 1];
            g.holder = able[0] + 1, g.present = 1, g.inUse = 0, g.city = 0;
            // The force bonus equals the number, so the force left tells which treasure was taken:
            // 76 after number 4, 71 after number 9.
            g.forceBonus = n, g.intellectBonus = 1, g.horseBonus = 1;
        }
        List(10);
        ASSERT_EQ(Run(10, 0), 2);
        ASSERT_GT(map->goodList.ShownRows(), c.row);
        EXPECT_EQ(Run(10, c.row), -2);
        EXPECT_EQ(h.goods1, c.left1);
        EXPECT_EQ(h.goods2, c.left2);
        // If the first slot changed, its treasure was taken, otherwise the second's. For 0 and 6
        // the first slot stays 0, which gives 6.
        const int32_t taken = c.left1 != c.goods1 ? c.goods1 : c.goods2;
        const GoodsRecord& g = map->goodList.goods[taken - 1];
        EXPECT_EQ(g.holder, 0);
        EXPECT_EQ(g.city, home + 1) << "it lies where he stands";
        EXPECT_EQ(h.force, 80 - taken);
        EXPECT_EQ(h.intellect, 69);
        EXPECT_EQ(h.horseBonus, 1);
        EXPECT_EQ(h.loyalty, 0) << "loses 20, never below 0";
    }
    // Nothing carried: refused.
    SetUp();
    Hero(able[0]).goods1 = Hero(able[0]).goods2 = 0;
    List(10);
    EXPECT_EQ(Run(10, 0), -1);
    EXPECT_STREQ(map->lastRefusal, "STR_NOGOODS");
}

TEST_F(PersonnelOrdersTest, ConfiscationCostsTwentyLoyaltyDownToNone) {
    struct Case {
        int32_t before, after;
    };
    // 21 is the last value that keeps something after the loss of 20; 19 would go to -1 and is
    // held at 0.
    for (const Case& c : {Case{100, 80}, Case{21, 1}, Case{20, 0}, Case{19, 0}}) {
        SCOPED_TRACE(c.before);
        SetUp();
        HeroRecord& h = Hero(able[0]);
        h.goods1 = 4, h.goods2 = 0, h.loyalty = c.before;
        GoodsRecord& g = map->goodList.goods[3];
        g.holder = able[0] + 1, g.present = 1, g.inUse = 0, g.city = 0;
        List(10);
        ASSERT_EQ(Run(10, 0), 2);
        EXPECT_EQ(Run(10, 0), -2);
        EXPECT_EQ(h.goods1, 0);
        EXPECT_EQ(h.loyalty, c.after);
    }
}

TEST_F(PersonnelOrdersTest, FoodTradeAndBanquet) {
    struct Case {
        int32_t line, amount, gold, food;
    };
    // Selling 100 food brings 200 gold; buying 100 costs 500.
    for (const Case& c : {Case{1, 100, 5200, 4900}, Case{0, 100, 4500, 5100}}) {
        SCOPED_TRACE(c.line);
        SetUp();
        List(11);
        ASSERT_EQ(Run(11, 0), 3);
        EXPECT_EQ(map->amountPurpose, 2);
        ASSERT_EQ(map->TradeAmount(2, c.line), 3);
        EXPECT_EQ(map->amountPurpose, c.line == 0 ? 6 : 8);
        // Buying is limited by the gold, 5000 at 5 a piece making 1000, and selling by the 5000
        // food in store.
        EXPECT_EQ(map->operate.max, c.line == 0 ? 1000 : 5000);
        EXPECT_EQ(map->AmountChosen(map->amountPurpose, c.amount), 0);
        EXPECT_EQ(Home().gold, c.gold);
        EXPECT_EQ(Home().food, c.food);
        EXPECT_EQ(Hero(able[0]).stamina, 88);
        EXPECT_EQ(Hero(able[0]).actionState, 0);
    }
    List(11);
    // One short of the 12 a trade costs. The general is read from the new list because able[0] has
    // already acted in the last case.
    Hero(map->ListedHero(0)).stamina = 11;
    EXPECT_EQ(Run(11, 0), -1);
    EXPECT_STREQ(map->lastRefusal, "NOTE_STR9");

    // The banquet: rested to at most 100, and his month is kept.
    SetUp();
    HeroRecord& h = Hero(able[0]);
    h.stamina = 95, h.loyalty = 100;
    List(12);
    EXPECT_EQ(Run(12, 0), 0);
    EXPECT_EQ(h.stamina, 100);
    EXPECT_EQ(h.loyalty, 100);
    EXPECT_EQ(h.actionState, 1);
    EXPECT_EQ(Home().gold, 4900);
    // The same list serves a second banquet, since the first left his actionState at 1. It adds 50
    // stamina and 1 loyalty for 100 gold.
    h.stamina = 20, h.loyalty = 50;
    EXPECT_EQ(Run(12, 0), 0);
    EXPECT_EQ(h.stamina, 70);
    EXPECT_EQ(h.loyalty, 51);
    Home().gold = 99;
    EXPECT_EQ(Run(12, 0), -1);
    EXPECT_STREQ(map->lastRefusal, "NOTE_STR8");
}

TEST_F(PersonnelOrdersTest, TransportLeavesAtOnceAndArrivesAtTheMonthEnd) {
    const int32_t other = CityOfKind(1, home);
    ASSERT_GE(other, 0);
    for (bool arrives : {true, false}) {
        SCOPED_TRACE(arrives);
        SetUp();
        Home().gold = 900, Home().food = 5000, Home().garrison = 3000;
        // A copy, not a reference, so that the city's stores before the transport can still be
        // compared after the task run.
        const City before = CityAt(other);
        OpenOrder(13);
        const int32_t general = map->ListedHero(0);
        Press(k.keyReturn);
        Press(k.keyUp, 2);  // 200 gold
        Press(k.keyReturn);
        Press(k.keyUp);  // 1000 food
        Press(k.keyReturn);
        Press(k.keyUp);  // 1000 soldiers
        Press(k.keyReturn);
        ASSERT_EQ(map->pendingMapChoice, 3);
        EXPECT_EQ(Home().gold, 900) << "nothing leaves before the target is chosen";
        // His own city: the report again, still choosing.
        CursorTo(home);
        Press(k.keyReturn);
        EXPECT_EQ(map->pendingMapChoice, 3);
        Press(k.keyDown);
        CursorTo(other);
        // Whether it arrives is drawn at departure: 20 to 99 gets through, 0 to 19 is lost. The
        // result waits in word 7 until the month's run, and the home city pays in both cases.
        SeedWhere([&](const auto& d) { return (d[0] > 19) == arrives; });
        Press(k.keyReturn);
        EXPECT_EQ(map->pendingMapChoice, 0);
        EXPECT_EQ(Home().gold, 700);
        EXPECT_EQ(Home().food, 4000);
        EXPECT_EQ(Home().garrison, 2000);
        EXPECT_EQ(Hero(general).stamina, 92);
        EXPECT_EQ(Hero(general).actionState, 0);
        ASSERT_EQ(map->taskCount, 1);
        const TaskRecord& t = Task(1);
        EXPECT_EQ(t.word[3], 3);
        EXPECT_EQ(t.word[1], other);
        EXPECT_EQ(t.word[2], general);
        EXPECT_EQ(t.word[4], 200);
        EXPECT_EQ(t.word[5], 1000);
        EXPECT_EQ(t.word[6], 1000);
        EXPECT_EQ(t.word[7], arrives ? 1 : 0);
        map->TaskListRun();
        EXPECT_EQ(CityAt(other).gold, before.gold + (arrives ? 200 : 0));
        EXPECT_EQ(CityAt(other).food, before.food + (arrives ? 1000 : 0));
        EXPECT_EQ(CityAt(other).garrison, before.garrison + (arrives ? 1000 : 0));
    }
    // A tired general cannot lead it.
    SetUp();
    // The march costs 8, yet 11 is already too little to set out.
    Hero(able[0]).stamina = 11;
    List(13);
    EXPECT_EQ(Run(13, 0), -1);
    EXPECT_STREQ(map->lastRefusal, "NOTE_STR9");
}

}  // namespace
