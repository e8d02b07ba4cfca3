// The order chain over a real campaign: the menus open and Esc backs out one
// level at a time, each menu item reaches its order, and what the order
// answers opens the next screen with the right general, goods and amount.
#include <algorithm>
#include <vector>

#include "campaign_fixture.h"
#include "data/map_cells.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"
#include "widgets/screen_state.h"

namespace {

class OrderFlowTest : public CampaignTest {
protected:
    OrderFlowTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        LoadConstStrings();
        SeedGameRand(7);
        map->InitMap(0, 0);  // the first ruler of 190
        map->Show(0);
        ASSERT_EQ(map->GetCityPostion(map->column, map->row), 1) << "the start view is on one of his cities";
        home = map->GetCityNum();
    }
    void Press(int32_t key, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_EQ(Map().KeyDown(key), 0);
    }
    // City menu, the group of the order, the order: its general list opens.
    void OpenOrder(int32_t code) {
        const int32_t group = code < 15 ? 0 : code < 20 ? 1 : 2;
        const int32_t item = code - (group == 0 ? 1 : group == 1 ? 15 : 20);
        Press(k.keyReturn);
        Press(k.keyDown, group);
        Press(k.keyReturn);
        Press(k.keyDown, item);
        Press(k.keyReturn);
        ASSERT_EQ(map->orderCode, code);
    }
    bool Bare() const {
        return map->menuState == 0 && map->groupState == 0 && map->orderCode == 0 && map->targetListOpen == 0 &&
               map->goodsListOpen == 0 && map->amountOpen == 0;
    }
    int32_t Screen() const { return kv::ScreenStateValue(); }
    HeroRecord& Hero(int32_t id) { return map->heroList.heroes[id]; }
    int32_t home = -1;
};

TEST_F(OrderFlowTest, EachMenuLevelOpensAndEscBacksOutOneLevel) {
    Press(k.keyReturn);
    EXPECT_EQ(map->menuState, 2);
    EXPECT_EQ(Screen(), kv::kScreenMenu2);
    EXPECT_EQ(map->commandCity, home + 1);
    Press(k.keyDown, 2);
    Press(k.keyReturn);
    EXPECT_EQ(map->groupState, 3) << "the third line is the military menu";
    Press(k.keyDown);
    Press(k.keyReturn);
    EXPECT_EQ(map->orderCode, 21);
    EXPECT_GT(map->heroList.ShownRows(), 0);
    Press(k.keyEsc);
    EXPECT_TRUE(Bare()) << "Esc in the general list closes the whole chain";
    EXPECT_EQ(Screen(), kv::kScreenMap);

    Press(k.keyReturn);
    Press(k.keyReturn);
    EXPECT_EQ(map->groupState, 1);
    Press(k.keyEsc);
    EXPECT_EQ(map->groupState, 0);
    EXPECT_EQ(map->menuState, 2) << "from an order menu back to the city menu";
    EXPECT_EQ(Screen(), kv::kScreenMenu2);
    Press(k.keyEsc);
    EXPECT_TRUE(Bare());
    EXPECT_EQ(Screen(), kv::kScreenMap);

    Press(k.keyEsc);
    EXPECT_EQ(map->menuState, 1) << "Esc on the bare map opens the escape menu";
    EXPECT_EQ(Screen(), kv::kScreenMenu1);
    Press(k.keyEsc);
    EXPECT_EQ(map->menuState, 0);
    EXPECT_EQ(Screen(), kv::kScreenMap);

    // The fourth line of the city menu is the city panel; any confirm or
    // back closes it.
    Press(k.keyReturn);
    Press(k.keyUp);
    Press(k.keyReturn);
    EXPECT_EQ(map->menuState, 3);
    Press(k.keyDown);
    EXPECT_EQ(map->cityList.page, 1);
    Press(k.keyEsc);
    EXPECT_TRUE(Bare());
}

// The screen the campaign reports on top is the one the next key acts on:
// the mouse sends its clicks by this answer.
TEST_F(OrderFlowTest, TopScreenIsTheScreenTheKeysOpened) {
    using S = GameMap::Screen;
    struct Step {
        int32_t key, times;
        S expected;
    };
    const Step steps[] = {
        {0, 0, S::kMap},
        {k.keyReturn, 1, S::kCityMenu},
        {k.keyReturn, 1, S::kOrderMenu},
        {k.keyEsc, 1, S::kCityMenu},
        {k.keyUp, 1, S::kCityMenu},
        {k.keyReturn, 1, S::kCityPanel},
        {k.keyReturn, 1, S::kMap},
        {k.keyEsc, 1, S::kEscapeMenu},
        {k.keyDown, 1, S::kEscapeMenu},
        {k.keyReturn, 1, S::kSlotScreen},
        {k.keyDown, 1, S::kSlotScreen},
        {k.keyEsc, 1, S::kMap},
    };
    for (const Step& step : steps) {
        Press(step.key, step.times);
        EXPECT_EQ(map->TopScreen(), step.expected) << "after key " << step.key << " x" << step.times;
    }

    // A report over the general list takes the next key alone; the list
    // stays where it was under it.
    OpenOrder(21);
    ASSERT_GE(map->heroList.ShownRows(), 2) << "a list the cursor could move down in";
    EXPECT_EQ(map->TopScreen(), S::kGeneralList);
    map->listNeedsRedraw = 1;
    EXPECT_EQ(map->TopScreen(), S::kReport);
    EXPECT_EQ(map->ChainScreen(), S::kGeneralList);
    Press(k.keyDown);
    EXPECT_EQ(map->TopScreen(), S::kGeneralList);
    EXPECT_EQ(map->heroList.pager.cursorRow, 0) << "the key only cleared the report";
}

TEST_F(OrderFlowTest, ReturnOnOtherCitiesOnlyNotes) {
    for (int32_t kind : {2, 3}) {
        const int32_t city = CityOfKind(kind);
        ASSERT_GE(city, 0) << kind;
        CursorTo(city);
        map->Show(0);
        const auto band = [this] {
            std::vector<uint32_t> px;
            for (int x = 0; x < 800; x += 3) px.push_back(Back(x, 330));
            return px;
        };
        const std::vector<uint32_t> before = band();
        Press(k.keyReturn);
        EXPECT_NE(band(), before) << "a note across the map, " << kind;
        EXPECT_TRUE(Bare()) << kind;
        EXPECT_EQ(map->commandCity, 0) << kind;
        // The next key only takes the note away, as after any report.
        Press(k.keyReturn);
        EXPECT_EQ(band(), before) << kind;
        EXPECT_EQ(map->TopScreen(), GameMap::Screen::kMap) << kind;
        EXPECT_EQ(map->commandCity, 0) << kind;
    }
}

TEST_F(OrderFlowTest, EscapeMenuQuitsTheCampaign) {
    Press(k.keyEsc);
    Press(k.keyDown, 2);
    // Asked first, on no: Return there keeps the campaign, on the menu.
    EXPECT_EQ(Map().KeyDown(k.keyReturn), 0);
    EXPECT_EQ(map->quitAsked, 1);
    EXPECT_EQ(Map().KeyDown(k.keyReturn), 0);
    EXPECT_EQ(map->quitAsked, 0);
    EXPECT_EQ(map->menuState, 1);
    EXPECT_EQ(Map().KeyDown(k.keyReturn), 0);
    Press(k.keyUp);
    EXPECT_EQ(Map().KeyDown(k.keyReturn), -1);
    EXPECT_TRUE(Bare());
    EXPECT_EQ(Screen(), kv::kScreenMap);
    // The save line opens the slot screen; Esc there is back on the map.
    Press(k.keyEsc);
    Press(k.keyDown);
    Press(k.keyReturn);
    EXPECT_EQ(map->saveScreenOpen, 1);
    Press(k.keyDown);
    EXPECT_EQ(map->save.cursor, 1);
    Press(k.keyEsc);
    EXPECT_EQ(map->saveScreenOpen, 0);
    EXPECT_TRUE(Bare());
    EXPECT_EQ(Screen(), kv::kScreenMap);
    EXPECT_FALSE(root.Exists("Res/Save/save1.ssv"));
    // A slot chosen: the campaign is written there and the map is back.
    Press(k.keyEsc);
    Press(k.keyDown);
    Press(k.keyReturn);
    Press(k.keyDown);
    Press(k.keyReturn);
    EXPECT_EQ(map->saveScreenOpen, 0);
    EXPECT_TRUE(Bare());
    EXPECT_TRUE(root.Exists("Res/Save/save1.ssv"));
}

TEST_F(OrderFlowTest, EveryItemReachesItsOrderWithTheChosenRow) {
    // A captive in the city, a treasure lying there and one carried by the
    // first general, so that every two-step order has its second list.
    OpenOrder(1);
    const int32_t second = map->ListedHero(1);
    ASSERT_GE(second, 0) << "the city has two generals who may act";
    const int32_t first = map->ListedHero(0);
    Press(k.keyEsc);
    for (HeroRecord& h : map->heroList.heroes)
        if (h.id >= 0 && h.ruler == 0 && h.city != home + 1) {
            h.city = home + 1, h.captive = 1, h.actionState = 1;
            break;
        }
    map->goodList.goods[0].city = home + 1, map->goodList.goods[0].holder = 0, map->goodList.goods[0].present = 1;
    map->goodList.goods[1].holder = first + 1, map->goodList.goods[1].present = 1, map->goodList.goods[1].inUse = 0;

    struct Case {
        int32_t code;
        int32_t result;  // what the order answers for the second row
    };
    // Counter-espionage (18) opens no list: it is not offered yet (see the
    // diplomacy orders' tests).
    const Case cases[] = {{1, 0},   {2, 0},  {3, 0},  {4, 0},  {5, 0},  {6, 1},   {8, -2}, {11, 3}, {12, 0}, {13, 3},
                          {14, -2}, {15, 1}, {16, 1}, {17, 1}, {19, 1}, {20, -2}, {21, 3}, {22, 3}, {23, 0}, {24, 4}};
    // Every case starts from the same generals (the dismissal really
    // dismisses).
    std::vector<HeroRecord> heroes(std::begin(map->heroList.heroes), std::end(map->heroList.heroes));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::copy(heroes.begin(), heroes.end(), map->heroList.heroes);
        map->taskCount = 0;
        OpenOrder(c.code);
        Press(k.keyDown);
        Press(k.keyReturn);
        EXPECT_EQ(map->lastOrderPosition, 1);
        EXPECT_EQ(map->lastOrderResult, c.result);
        EXPECT_EQ(map->targetListOpen, c.result == 1 ? 1 : 0);
        EXPECT_EQ(map->amountOpen, c.result == 3 ? 1 : 0);
        EXPECT_EQ(map->orderCode, c.result == -2 ? 0 : c.code) << "-2 closes the chain";
        EXPECT_EQ(map->listNeedsRedraw, c.result == 0 || c.result == -2 ? 1 : 0);
        if (c.result == 0) {
            // The first key after the report only redraws: the cursor stays.
            Press(k.keyDown);
            EXPECT_EQ(map->heroList.Position(), 0) << "the rebuilt list starts at its top";
            EXPECT_EQ(map->listNeedsRedraw, 0);
            Press(k.keyDown);
            EXPECT_EQ(map->heroList.Position(), 1);
        }
        if (c.code == 14) {
            EXPECT_EQ(map->mapChoiceHero, second);
        }
        if (c.result == -2) {
            // A closing order's report takes its key as every report does:
            // the key only clears it, and the next one moves the cursor.
            const int32_t rowBefore = map->row;
            Press(k.keyDown);
            EXPECT_EQ(map->listNeedsRedraw, 0);
            EXPECT_EQ(map->row, rowBefore) << "the key only cleared the report";
            Press(k.keyDown);
            EXPECT_EQ(map->row, rowBefore + 1);
            Press(k.keyUp);
        }
        // Out to the bare map again whatever is open (the expedition's back
        // goes to its food first, whose back drops the army).
        map->CloseAll();
        map->listNeedsRedraw = map->pendingMapChoice = 0;
        map->DropExpedition();
        // A general who carried out an order may act again: every case
        // starts from the same list.
        for (HeroRecord& h : map->heroList.heroes)
            if (h.actionState == 0) h.actionState = 1;
        EXPECT_TRUE(Bare());
    }
}

TEST_F(OrderFlowTest, TargetAndGoodsListsHandOverTheirRows) {
    OpenOrder(15);
    Press(k.keyReturn);
    ASSERT_EQ(map->targetListOpen, 1);
    EXPECT_EQ(map->heroList.generalTargetStep, 1);
    EXPECT_EQ(map->rememberedPosition, 0);
    ASSERT_GT(map->heroList.ShownRows(), 3) << "other rulers' generals";
    const int32_t target = map->ListedHero(3);
    EXPECT_NE(Hero(target).ruler, map->playerRuler);
    Press(k.keyDown, 3);
    Press(k.keyReturn);
    EXPECT_EQ(map->lastOrderPosition, 3);
    EXPECT_EQ(map->lastOrderResult, -2);
    EXPECT_TRUE(Bare());
    EXPECT_EQ(map->heroList.generalTargetStep, 0);
    Press(k.keyEsc);  // takes the envoy's report away

    // Back from the second list closes everything, step flags too.
    OpenOrder(19);
    Press(k.keyReturn);
    EXPECT_EQ(map->heroList.rulerTargetStep, 1);
    Press(k.keyEsc);
    EXPECT_TRUE(Bare());
    EXPECT_EQ(map->heroList.rulerTargetStep, 0);

    // Award: the goods list of the treasures lying in the city.
    for (int32_t i : {4, 9}) {
        map->goodList.goods[i].city = home + 1;
        map->goodList.goods[i].holder = 0;
        map->goodList.goods[i].present = 1;
    }
    OpenOrder(9);
    Press(k.keyReturn);
    ASSERT_EQ(map->goodsListOpen, 1);
    EXPECT_EQ(map->goodsPurpose, 1);
    ASSERT_GE(map->goodList.ShownRows(), 2);
    Press(k.keyDown);
    Press(k.keyReturn);
    EXPECT_EQ(map->lastOrderPosition, 1);
    EXPECT_EQ(map->lastOrderResult, -2);
    EXPECT_TRUE(Bare());
    EXPECT_EQ(map->goodsPurpose, 0);
}

TEST_F(OrderFlowTest, TransportAmountsStepBackOneAtATime) {
    City& city = map->cityList.cities[home];
    city.gold = 900, city.food = 5000, city.garrison = 3000;
    OpenOrder(13);
    Press(k.keyReturn);
    ASSERT_EQ(map->amountOpen, 1);
    EXPECT_EQ(map->amountPurpose, 3);
    EXPECT_EQ(map->operate.mode, 2);
    EXPECT_EQ(map->operate.max, 900);
    Press(k.keyUp, 2);  // 200 gold
    Press(k.keyReturn);
    EXPECT_EQ(map->transportGold, 200);
    EXPECT_EQ(map->amountPurpose, 4);
    EXPECT_EQ(map->operate.max, 5000);
    Press(k.keyReturn);
    EXPECT_EQ(map->amountPurpose, 5);
    EXPECT_EQ(map->operate.mode, 1);
    EXPECT_EQ(map->operate.max, 3000);
    Press(k.keyEsc);
    EXPECT_EQ(map->amountPurpose, 4) << "back from the soldiers is the food, not the map";
    Press(k.keyEsc);
    EXPECT_EQ(map->amountPurpose, 3);
    Press(k.keyEsc);
    EXPECT_EQ(map->amountOpen, 0);
    EXPECT_EQ(map->orderCode, 13) << "back from the gold is the general list";
    Press(k.keyReturn);
    Press(k.keyReturn);
    Press(k.keyReturn);
    Press(k.keyUp);  // one soldier in the highest digit: 1000
    Press(k.keyReturn);
    EXPECT_EQ(map->transportSoldiers, 1000);
    EXPECT_TRUE(Bare());
    EXPECT_EQ(map->pendingMapChoice, 3);
    // The map's Esc returns to the soldiers amount.
    Press(k.keyDown);  // clears the report
    Press(k.keyEsc);
    EXPECT_EQ(map->amountOpen, 1);
    EXPECT_EQ(map->amountPurpose, 5);
    EXPECT_EQ(map->orderCode, 13);
    EXPECT_EQ(map->pendingMapChoice, 0);
}

TEST_F(OrderFlowTest, TradeChoiceLeadsToBuyingOrSelling) {
    City& city = map->cityList.cities[home];
    city.gold = 1000, city.food = 700;
    OpenOrder(11);
    Press(k.keyReturn);
    ASSERT_EQ(map->operate.mode, -1);
    Press(k.keyReturn);
    EXPECT_EQ(map->amountPurpose, 6);
    EXPECT_EQ(map->operate.max, 200) << "five gold a unit of food";
    Press(k.keyEsc);
    EXPECT_EQ(map->amountPurpose, 2) << "back to the choice";
    Press(k.keyDown);
    Press(k.keyReturn);
    EXPECT_EQ(map->amountPurpose, 8);
    EXPECT_EQ(map->operate.max, 700);
    Press(k.keyReturn);
    EXPECT_EQ(map->amountOpen, 0) << "the amount done, back to the list";
    EXPECT_EQ(map->orderCode, 11);
    EXPECT_EQ(map->lastAmount, 0);
}

TEST_F(OrderFlowTest, TradeAndAllocationReportWhatChangedUntilTheNextKey) {
    using S = GameMap::Screen;
    struct Case {
        int32_t code, chooserDowns;  // the trade's chooser: 0 buy, 1 sell; -1 none
        int32_t purpose;             // the panel's purpose, by which the report reads
    };
    for (const Case& c : {Case{11, 0, 6}, Case{11, 1, 8}, Case{22, -1, 9}}) {
        SCOPED_TRACE(c.purpose);
        SetUp();
        City& city = map->cityList.cities[home];
        city.gold = 1000, city.food = 5000, city.garrison = 3000;
        OpenOrder(c.code);
        Press(k.keyReturn);
        const int32_t actor = map->rememberedHero;
        ASSERT_GE(actor, 0);
        const int32_t soldiersBefore = Hero(actor).soldiers;
        if (c.chooserDowns >= 0) {
            Press(k.keyDown, c.chooserDowns);
            Press(k.keyReturn);
        }
        ASSERT_EQ(map->amountPurpose, c.purpose);
        Press(k.keyUp);
        Press(k.keyReturn);
        const int32_t n = map->lastAmount;
        ASSERT_GT(n, 0);
        ASSERT_EQ(map->TopScreen(), S::kReport) << "the report waits for a key";
        // The panel shown is the report of exactly what changed.
        int32_t a = n, b = 0;
        if (c.purpose == 6) {
            b = 5 * n;
            EXPECT_EQ(city.gold, 1000 - b);
            EXPECT_EQ(city.food, 5000 + n);
        } else if (c.purpose == 8) {
            b = 2 * n;
            EXPECT_EQ(city.gold, 1000 + b);
            EXPECT_EQ(city.food, 5000 - n);
        } else {
            a = Hero(actor).soldiers, b = city.garrison;
            EXPECT_EQ(a, n);
            EXPECT_EQ(b, 3000 + soldiersBefore - n);
        }
        const kv::PixelPlane shown = kv::TheCanvas().back.px;
        EXPECT_FALSE(MapOnScreen());
        map->amountPurpose = c.purpose;
        map->ShowReport(c.code, a, b, actor);
        map->amountPurpose = 0;
        EXPECT_TRUE(std::equal(shown.data(), shown.data() + kv::PixelPlane::kCount, kv::TheCanvas().back.px.data()));
        // The next key brings the rebuilt list back: a trader has used his
        // month, an allocation leaves him free.
        Press(k.keyDown);
        EXPECT_EQ(map->TopScreen(), S::kGeneralList);
        bool listed = false;
        for (int32_t r = 0; r < map->heroList.ShownRows(); ++r) listed = listed || map->ListedHero(r) == actor;
        EXPECT_EQ(listed, c.code == 22);
    }
}

TEST_F(OrderFlowTest, MoveAndScoutWaitForTheMap) {
    const int32_t other = CityOfKind(1, home);
    const int32_t enemy = CityOfKind(2);
    ASSERT_GE(other, 0);
    ASSERT_GE(enemy, 0);
    OpenOrder(14);
    const int32_t general = map->ListedHero(0);
    Press(k.keyReturn);
    ASSERT_EQ(map->pendingMapChoice, 1);
    Press(k.keyDown);  // clears the report; then the cursor moves
    Press(k.keyEsc);
    EXPECT_EQ(map->orderCode, 14) << "Esc while choosing: back to the list";
    EXPECT_EQ(map->pendingMapChoice, 0);
    Press(k.keyReturn);
    Press(k.keyDown);
    CursorTo(home);
    Press(k.keyReturn);
    EXPECT_EQ(map->pendingMapChoice, 1) << "his own city: the report again";
    Press(k.keyDown);
    CursorTo(other);
    Press(k.keyReturn);
    EXPECT_EQ(map->pendingMapChoice, 0);
    EXPECT_EQ(Hero(general).city, other + 1);
    EXPECT_EQ(Hero(general).actionState, 3);
    EXPECT_TRUE(Bare());

    CursorTo(home);
    Press(k.keyDown);
    CursorTo(home);
    OpenOrder(20);
    const int32_t scout = map->ListedHero(0);
    Press(k.keyReturn);
    ASSERT_EQ(map->pendingMapChoice, 2);
    Press(k.keyDown);
    CursorTo(enemy);
    Press(k.keyReturn);
    EXPECT_EQ(map->pendingMapChoice, 0);
    EXPECT_EQ(map->menuState, 3) << "the scouted city's panel";
    EXPECT_EQ(map->cityList.currentCity, enemy);
    EXPECT_EQ(Hero(scout).actionState, 0);
    Press(k.keyReturn);
    EXPECT_TRUE(Bare());
}

TEST_F(OrderFlowTest, ExpeditionPicksThenFoodThenTarget) {
    City& city = map->cityList.cities[home];
    city.food = 4000;
    OpenOrder(24);
    const int32_t rows = map->heroList.ShownRows();
    ASSERT_GE(rows, 3);
    const int32_t leader = map->ListedHero(0);
    const int32_t companion = map->ListedHero(1);
    Press(k.keyReturn);
    EXPECT_EQ(map->expeditionLeader, leader);
    EXPECT_EQ(Hero(leader).actionState, 2);
    EXPECT_EQ(map->heroList.ShownRows(), rows - 1) << "the pick leaves the list";
    EXPECT_EQ(map->ListedHero(0), companion);
    Press(k.keyReturn);
    EXPECT_EQ(map->expeditionSlots[0], companion);
    EXPECT_EQ(map->expeditionCompanions, 1);
    // Back with picks made: their food.
    Press(k.keyEsc);
    ASSERT_EQ(map->amountOpen, 1);
    EXPECT_EQ(map->amountPurpose, 7);
    EXPECT_EQ(map->operate.max, 4000);
    // Back from the food drops the army.
    Press(k.keyEsc);
    EXPECT_TRUE(Bare());
    EXPECT_EQ(Hero(leader).actionState, 1);
    EXPECT_EQ(Hero(companion).actionState, 1);
    EXPECT_EQ(map->expeditionLeader, -1);

    OpenOrder(24);
    Press(k.keyReturn);
    Press(k.keyEsc);
    Press(k.keyUp);  // 1000 food
    Press(k.keyReturn);
    EXPECT_EQ(map->pendingMapChoice, 4);
    EXPECT_EQ(map->expeditionFood, 1000);
    EXPECT_EQ(city.food, 3000);
    Press(k.keyDown);
    Press(k.keyEsc);
    EXPECT_EQ(map->amountPurpose, 7) << "the map's Esc: back to the food";
    EXPECT_EQ(city.food, 4000) << "the food is back in the city";
    EXPECT_EQ(map->expeditionFood, 0);
}

TEST_F(OrderFlowTest, TheTenthPickEndsThePicking) {
    // Eleven generals able to act in the city.
    int32_t added = 0;
    for (HeroRecord& h : map->heroList.heroes) {
        if (h.id < 0 || added == 11 || h.ruler != map->playerRuler) continue;
        h.city = home + 1, h.actionState = 1, ++added;
    }
    OpenOrder(24);
    ASSERT_GE(map->heroList.ShownRows(), 11);
    Press(k.keyReturn, 9);
    EXPECT_EQ(map->lastOrderResult, 4);
    EXPECT_EQ(map->amountOpen, 0);
    Press(k.keyReturn);
    EXPECT_EQ(map->lastOrderResult, 5);
    EXPECT_EQ(map->expeditionChosen, 10);
    EXPECT_EQ(map->expeditionCompanions, 9);
    EXPECT_EQ(map->amountOpen, 1) << "the food comes next";
}

TEST_F(OrderFlowTest, EmptyDomesticListClosesWithOneNote) {
    for (HeroRecord& h : map->heroList.heroes)
        if (h.city == home + 1) h.actionState = 0;
    Press(k.keyReturn);
    Press(k.keyReturn);
    Press(k.keyReturn);
    EXPECT_TRUE(Bare()) << "nobody may act: back to the map";
    EXPECT_EQ(Screen(), kv::kScreenMap);
    Press(k.keyReturn);  // clears the note
    // The diplomacy list of nobody confirms at once and the order says so.
    Press(k.keyReturn);
    Press(k.keyDown);
    Press(k.keyReturn);
    Press(k.keyReturn);
    EXPECT_EQ(map->orderCode, 15);
    EXPECT_EQ(map->heroList.ShownRows(), 0);
    Press(k.keyReturn);
    EXPECT_EQ(map->lastOrderResult, -2);
    EXPECT_TRUE(Bare());
}

TEST_F(OrderFlowTest, ReportLinesByOrderCode) {
    // Text in a band of the panel: more than one colour there.
    const auto inked = [this](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (Back(x, y) != Back(x0, y0)) return true;
        return false;
    };
    OpenOrder(1);
    const int32_t subject = map->ListedHero(1);
    ASSERT_NE(Hero(subject).ruler, subject + 1);
    map->CloseAll();
    struct Case {
        int32_t code, a;
        bool firstLine, secondLine;
    };
    const Case cases[] = {{1, 3, true, true},   {4, 2, true, true},   {6, 0, true, true},    {14, 0, true, false},
                          {8, 0, false, false}, {0, -1, true, false}, {21, 0, false, false}, {11, 40, true, true},
                          {15, 1, true, true},  {16, 1, true, true},  {19, 1, true, true},   {22, 0, true, true}};
    for (const Case& c : cases) {
        map->ShowReport(c.code, c.a, 50, subject);
        EXPECT_EQ(inked(300, 305, 400, 40), c.firstLine) << c.code;
        EXPECT_EQ(inked(330, 375, 300, 40), c.secondLine) << c.code;
        EXPECT_TRUE(inked(120, 435, 100, 40)) << "the general's name, " << c.code;
    }
    // Award and confiscation say nothing to a ruler: the map stays as drawn.
    map->Show(0);
    const uint32_t before[2] = {Back(400, 320), Back(150, 460)};
    map->ShowReport(9, 0, 0, map->playerRuler - 1);
    EXPECT_EQ(Back(400, 320), before[0]);
    EXPECT_EQ(Back(150, 460), before[1]);
}

TEST_F(OrderFlowTest, UnknownOrderCodesDoNothing) {
    for (int32_t code : {0, 25, -3, 1000}) {
        map->orderCode = code;
        EXPECT_EQ(map->GetOrder(0), 0) << code;
    }
}

}  // namespace
