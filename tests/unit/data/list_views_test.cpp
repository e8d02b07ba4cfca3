// The general list, the goods list and the city panel: who is listed, how
// the pages move and what is drawn where.
#include <random>
#include <string>
#include <vector>

#include "data/citylist.h"
#include "data/goodlist.h"
#include "data/herolist.h"
#include "data_fixture.h"
#include "toolkit/name_tables.h"

namespace {

constexpr int32_t kPlayer = 1;  // general 0 rules the player's side
constexpr int32_t kOther = 11;  // general 10 rules another side

class ListViewTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // City 0 at cell (3, 4), city 1 at (5, 6).
        Write("Res/City/postion.sdt", "3 4\n5 6\n");
        // One-letter names keep the cursor band's edges free of text.
        Write("Res/Hero/heroname1.sss", "A\nB\nC\nD\n");
        InitSSS(0);
        for (int32_t i = 0; i < kHeroCount; ++i) list.heroes[i] = HeroRecord{-1};
    }
    // A general at city index c serving ruler r (0: nobody).
    HeroRecord& Put(int32_t id, int32_t r, int32_t c) {
        HeroRecord& h = list.heroes[id];
        h = HeroRecord{};
        h.id = id;
        h.ruler = r;
        h.city = c + 1;
        h.actionState = 1;
        return h;
    }
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.ShownRows(); ++i) ids.push_back(list.ShownHero(i));
        return ids;
    }
    uint32_t Back(int x, int y) const { return kv::TheCanvas().back.px[y * kv::kW + x]; }

    HeroList list;
};

TEST_F(ListViewTest, ListStylesShowTheirGroups) {
    Put(0, kPlayer, 0);                  // the player's ruler, in city 0
    Put(1, kPlayer, 0);                  // his general there
    Put(2, kPlayer, 0).actionState = 0;  // has acted
    Put(3, 0, 0).captive = 1;            // a captive held there
    Put(4, 0, 0);                        // a free general there
    Put(10, kOther, 1);                  // another ruler
    Put(11, kOther, 1);                  // his general
    Put(12, kPlayer, 1);                 // the player's general elsewhere
    struct Case {
        int32_t order;
        int32_t step;  // 1: the order's step flag is set
        std::vector<int32_t> shown;
    };
    const Case cases[] = {
        {1, 0, {0, 1}},       // reclaim: who may act in the city
        {6, 0, {0, 1}},       // surrender, first step
        {6, 1, {3}},          // surrender with its step flag: the captives
        {7, 0, {3}},          // behead: the captives
        {8, 0, {0, 1, 3}},    // exile: both
        {15, 1, {11}},        // other rulers' generals
        {19, 1, {10}},        // other rulers
        {25, 0, {0, 1, 12}},  // the player's generals anywhere
        {26, 0, {0, 1}},      // defenders: who may act in the city
    };
    for (const Case& c : cases) {
        list.surrenderStep = list.generalTargetStep = list.rulerTargetStep = c.step;
        list.Init(3, 4, 0, c.order, kPlayer);
        EXPECT_EQ(Shown(), c.shown) << "order " << c.order << " step " << c.step;
    }
    EXPECT_EQ(list.groupCount[HeroList::kFreeHere], 2) << "a captive serves nobody either";
}

TEST_F(ListViewTest, ListStyleFollowsTheOrderCode) {
    struct Case {
        int32_t order, style;
    };
    // 18 and codes past 26 keep the style before them.
    const Case cases[] = {{6, 1},  {18, 1}, {7, 5}, {27, 5}, {8, 2},  {15, 3}, {17, 3},
                          {19, 4}, {25, 6}, {0, 0}, {26, 0}, {-4, 0}, {3, 0}};
    for (const Case& c : cases) {
        list.GetListStyle(c.order);
        EXPECT_EQ(list.listStyle, c.style) << c.order;
    }
}

TEST_F(ListViewTest, CursorCellWithoutACityKeepsThePreviousCity) {
    Put(0, kPlayer, 1);
    list.Init(5, 6, 0, 1, kPlayer);
    EXPECT_EQ(list.currentCity, 1);
    list.Init(0, 0, 0, 1, kPlayer);
    EXPECT_EQ(list.currentCity, 1);
    EXPECT_EQ(list.ShownRows(), 1);
}

// Rows shown after a series of keys on a list of n able generals.
struct PagingCase {
    const char* what;
    int32_t n;
    std::vector<int32_t> keys;
    int32_t pageTop, cursorRow;
};

TEST_F(ListViewTest, GeneralListPages) {
    const auto& k = kv::Config();
    const std::vector<int32_t> down11(11, k.keyDown);
    const PagingCase cases[] = {
        {"six rows never page", 6, std::vector<int32_t>(9, k.keyDown), 0, 5},
        {"ten rows page until rows 4..9 show", 10, down11, 4, 5},
        {"the cursor stops on the last of three rows", 3, {k.keyDown, k.keyDown, k.keyDown}, 0, 2},
        {"page down: 6..11", 20, {kKeyPageDown}, 6, 0},
        {"page down twice: 12..17", 20, {kKeyPageDown, kKeyPageDown}, 12, 0},
        {"page down thrice: 14..19", 20, {kKeyPageDown, kKeyPageDown, kKeyPageDown}, 14, 0},
        {"page up stops at the top", 20, {kKeyPageDown, kKeyPageUp, kKeyPageUp}, 0, 0},
        {"up from the top row moves the page back", 10, {kKeyPageDown, k.keyUp}, 3, 0},
        {"page keys on a short list", 4, {kKeyPageDown}, 0, 0},
    };
    for (const PagingCase& c : cases) {
        for (int32_t i = 0; i < kHeroCount; ++i) list.heroes[i] = HeroRecord{-1};
        for (int32_t i = 0; i < c.n; ++i) Put(i, kPlayer, 0);
        list.Init(3, 4, 0, 1, kPlayer);
        for (int32_t key : c.keys) EXPECT_EQ(list.KeyDown(key), 0) << c.what;
        EXPECT_EQ(list.pager.pageTop, c.pageTop) << c.what;
        EXPECT_EQ(list.pager.cursorRow, c.cursorRow) << c.what;
    }
}

TEST_F(ListViewTest, GeneralListKeysAndColumns) {
    const auto& k = kv::Config();
    list.Init(3, 4, 0, 1, kPlayer);
    EXPECT_EQ(list.KeyDown(k.keyDown), 1) << "an empty list confirms at once";
    for (int32_t i = 0; i < 3; ++i) Put(i, kPlayer, 0);
    list.Init(3, 4, 0, 1, kPlayer);
    for (int i = 0; i < 8; ++i) list.KeyDown(k.keyRight);
    EXPECT_EQ(list.pager.columnSet, 5);
    for (int i = 0; i < 8; ++i) list.KeyDown(k.keyLeft);
    EXPECT_EQ(list.pager.columnSet, 0);
    list.KeyDown(k.keyDown);
    EXPECT_EQ(list.KeyDown(k.keyReturn), 1);
    EXPECT_EQ(list.ShownHero(list.Position()), 1);
    EXPECT_EQ(list.KeyDown(k.keyEsc), -1);
    EXPECT_EQ(list.KeyDown('Q'), 0);
}

TEST_F(ListViewTest, RulerColumnEndsAtTheFirstUnaffiliatedGeneral) {
    // Exile lists the city's able generals and its captives; the third is a
    // captive who serves nobody.
    Put(0, kPlayer, 0);
    Put(1, kPlayer, 0);
    Put(2, 0, 0).captive = 1;
    list.Init(3, 4, 0, 8, kPlayer);
    ASSERT_EQ(list.ShownRows(), 3);
    list.Show(0);
    EXPECT_EQ(list.drawnRows, 2);
    list.KeyDown(kv::Config().keyRight);
    EXPECT_EQ(list.drawnRows, 3) << "the other column sets show every row";
}

TEST_F(ListViewTest, ShowFramesTheRowsAndInvertsTheCursorBand) {
    for (int32_t i = 0; i < 2; ++i) Put(i, kPlayer, 0);
    list.Init(3, 4, 0, 1, kPlayer);
    list.KeyDown(kv::Config().keyDown);
    // Frame (10, 55)-(785, 235) for two rows, white inside in this style.
    EXPECT_EQ(Back(400, 230), 0xFFFFFFu);
    EXPECT_NE(Back(400, 250), 0xFFFFFFu);
    EXPECT_EQ(Back(20, 130), 0xFFFFFFu) << "row 0 is not highlighted";
    EXPECT_EQ(Back(20, 190), 0x000000u) << "row 1 is inverted from (15, 180)";
    EXPECT_EQ(Back(214, 190), 0x000000u);
    EXPECT_EQ(Back(216, 190), 0xFFFFFFu) << "the band is 200 wide";
}

TEST_F(ListViewTest, DeleteHeroShiftsTheShownPart) {
    for (int32_t i = 0; i < 4; ++i) Put(i, kPlayer, 0);
    list.Init(3, 4, 0, 1, kPlayer);
    list.DeleteHero(1);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 2, 3}));
    list.Init(3, 4, 0, 6, kPlayer);  // a list style that keeps its entries
    list.DeleteHero(0);
    EXPECT_EQ(list.ShownRows(), 4);
    list.Init(3, 4, 0, 1, kPlayer);
    list.DeleteHero(9);  // outside the list: nothing
    EXPECT_EQ(list.ShownRows(), 4);
}

TEST_F(ListViewTest, OverfullFilteredListIsCutAtItsTable) {
    // Every general serves the player and stands in city 0: groups 1 and 6
    // together would need 600 places.
    for (int32_t i = 0; i < kHeroCount; ++i) Put(i, kPlayer, 0);
    list.Init(3, 4, 0, 25, kPlayer);
    EXPECT_EQ(list.listedCount, kHeroCount);
    EXPECT_EQ(list.ShownHero(0), -1) << "the player's part did not fit";
    list.Show(0);
    list.KeyDown(kKeyPageDown);
}

class GoodListTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Write("Res/City/postion.sdt", "3 4\n");
    }
    GoodsRecord& Put(int32_t i, int32_t holder, int32_t city, int32_t present = 1) {
        GoodsRecord& g = goods.goods[i];
        g = GoodsRecord{};
        g.id = i + 1;
        g.holder = holder;
        g.city = city + 1;
        g.present = present;
        return g;
    }
    GoodList goods;
};

TEST_F(GoodListTest, ShowsTheCitysTreasuresOrAHoldersUnusedOnes) {
    Put(0, 0, 0);
    Put(1, 0, 0, 0);         // hidden: not listed
    Put(2, 5, 0);            // carried by general 4
    Put(3, 5, 1).inUse = 1;  // carried, but a manual in use
    Put(4, 0, 1);            // lies in another city
    goods.Init(3, 4, 0, -1, 0);
    EXPECT_EQ(goods.ShownRows(), 1);
    EXPECT_EQ(goods.ShownGoods(0), 0);
    goods.Init(3, 4, 0, 5, 0);
    EXPECT_EQ(goods.ShownRows(), 1);
    EXPECT_EQ(goods.ShownGoods(0), 2);
    EXPECT_EQ(goods.ShownGoods(1), -1);
}

TEST_F(GoodListTest, PagingStaysOnTheRowsAndThreeColumnSets) {
    const auto& k = kv::Config();
    goods.Init(3, 4, 0, -1, 0);
    EXPECT_EQ(goods.KeyDown(k.keyReturn), 0) << "an empty goods list answers 0";
    for (int32_t i = 0; i < 3; ++i) Put(i, 0, 0);
    goods.Init(3, 4, 0, -1, 0);
    for (int i = 0; i < 5; ++i) goods.KeyDown(k.keyDown);
    EXPECT_EQ(goods.pager.cursorRow, 2) << "the cursor never leaves the listed rows";
    for (int i = 0; i < 5; ++i) goods.KeyDown(k.keyRight);
    EXPECT_EQ(goods.pager.columnSet, 2);
    EXPECT_EQ(goods.KeyDown(kKeyPageDown), 0);
    EXPECT_EQ(goods.pager.pageTop, 0) << "no page keys here";
    EXPECT_EQ(goods.KeyDown(k.keyReturn), 1);
    EXPECT_EQ(goods.KeyDown(k.keyEsc), -1);
}

class CityPanelTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Write("Res/City/postion.sdt", "3 4\n");
        std::string names;
        for (int cell = 0; cell < 108; ++cell) names += cell == 4 * 12 + 3 ? "Luoyang\n" : "0\n";
        Write("Res/cityname.sss", names);
    }
    CityList cities;
};

TEST_F(CityPanelTest, PagesAndMendsNegativeValues) {
    const auto& k = kv::Config();
    cities.cities[0].gold = -5;
    cities.cities[0].owner = 400;
    cities.Init(3, 4, 0);
    EXPECT_STREQ(cities.nameText, "Luoyang");
    cities.Show();
    EXPECT_EQ(cities.cities[0].gold, 0) << "a negative value shows as 0 and stays 0";
    EXPECT_EQ(cities.KeyDown(k.keyDown), 0);
    EXPECT_EQ(cities.KeyDown(k.keyDown), 0);
    EXPECT_EQ(cities.KeyDown(k.keyDown), 0);
    EXPECT_EQ(cities.page, 2);
    cities.KeyDown(k.keyUp);
    EXPECT_EQ(cities.page, 1);
    EXPECT_EQ(cities.KeyDown(k.keyReturn), -1);
    EXPECT_EQ(cities.KeyDown(k.keyEsc), -1);
    // A cell marked "0" leaves the name as it was.
    cities.Init(0, 0, 0);
    EXPECT_STREQ(cities.nameText, "Luoyang");
}

}  // namespace

namespace {

// Tables full of values no scenario holds (seeded, so every run is the same):
// the views look things up and draw them without leaving their tables.
TEST_F(ListViewTest, HostileTablesStayInsideTheirTables) {
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int32_t> small(-3, 320);
    auto pick = [&] { return rng() % 2 ? any(rng) : small(rng); };
    std::string positions;
    for (int i = 0; i < 60; ++i) positions += std::to_string(pick()) + " ";
    Write("Res/City/postion.sdt", positions + "3 4");
    for (HeroRecord& h : list.heroes)
        for (const auto& f : kHeroFields) h.*(f.member) = pick();
    GoodList goods;
    for (GoodsRecord& g : goods.goods)
        for (const auto& f : kGoodsFields) g.*(f.member) = pick();
    CityList cities;
    for (City& c : cities.cities)
        for (const auto& f : kCityFields) c.*(f.member) = pick();
    const auto& k = kv::Config();
    const int32_t keys[] = {k.keyDown, k.keyRight, kKeyPageDown, k.keyDown, k.keyUp, kKeyPageUp, k.keyLeft, 0};
    for (int32_t order = -2; order < 30; ++order) {
        list.surrenderStep = list.generalTargetStep = list.rulerTargetStep = order % 2;
        list.Init(3, 4, 0, order, pick());
        for (int set = 0; set < 6; ++set) {
            list.pager.columnSet = set;
            list.Show(0);
        }
        for (int32_t key : keys) list.KeyDown(key);
        list.DeleteHero(pick());
        for (int32_t key : keys) goods.KeyDown(key);
        goods.Init(3, 4, 0, order % 3 ? pick() : -1, 0);
        for (int set = 0; set < 3; ++set) {
            goods.pager.columnSet = set;
            goods.Show(0);
        }
    }
    cities.Init(3, 4, 0);
    for (int page = 0; page < 3; ++page) {
        cities.page = page;
        cities.Show();
    }
    EXPECT_LE(list.listedCount, kHeroCount);
    EXPECT_GE(cities.cities[cities.currentCity].gold, 0);
}

}  // namespace
