// The list views of a real campaign, drawn over its map: the general list in
// each column set, the goods list and the city panel. With
// KELVARIN_TEST_SHOTS=<folder> the pictures are kept for a look.
#include <cstdlib>
#include <string>

#include "campaign_fixture.h"
#include "platform/platform.h"
#include "toolkit/name_tables.h"
#include "toolkit/string_table.h"

namespace {

class ListsOverMapTest : public CampaignTest {
protected:
    ListsOverMapTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        LoadConstStrings();
        map->InitMap(2, 1);  // the third ruler of 198
        map->Show(0);
    }
    void Keep(const std::string& name) {
        const char* folder = std::getenv("KELVARIN_TEST_SHOTS");
        if (folder) plat::WritePng(std::string(folder) + "/" + name + ".png", kv::TheCanvas().back.px, kv::kW, kv::kH);
    }
    // A row of the list or panel has text drawn where the column starts.
    bool Inked(int x0, int y0, int w, int h) const {
        const uint32_t fill = Back(x0, y0);
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (Back(x, y) != fill) return true;
        return false;
    }
};

TEST_F(ListsOverMapTest, GeneralListColumnSets) {
    // The player's generals, wherever they are (list style 6).
    map->heroList.Init(map->column, map->row, map->period, 25, map->playerRuler);
    ASSERT_GT(map->heroList.ShownRows(), 0);
    for (int set = 0; set < 6; ++set) {
        map->Show(0);
        map->heroList.pager.columnSet = set;
        map->heroList.Show(0);
        Keep("general-list-" + std::to_string(set));
        EXPECT_TRUE(Inked(20, 60, 180, 50)) << "the name header, set " << set;
        EXPECT_EQ(map->heroList.drawnRows, std::min(6, map->heroList.ShownRows())) << set;
        // Column set 2 has its values at 260, 400, 540 and 680.
        if (set == 2) {
            for (int x : {260, 400, 540, 680}) EXPECT_TRUE(Inked(x, 120, 40, 50)) << x;
        }
    }
}

TEST_F(ListsOverMapTest, GoodsListAndCityPanel) {
    // The treasures of a general who carries one, else those of his city.
    int32_t holder = -1;
    for (const GoodsRecord& g : map->goodList.goods)
        if (g.present == 1 && g.holder > 0 && g.inUse == 0) holder = g.holder;
    map->goodList.Init(map->column, map->row, map->period, holder, map->rulerPosition);
    if (map->goodList.ShownRows() > 0) {
        for (int set = 0; set < 3; ++set) {
            map->Show(0);
            map->goodList.pager.columnSet = set;
            map->goodList.Show(0);
            Keep("goods-list-" + std::to_string(set));
            EXPECT_TRUE(Inked(40, 120, 60, 50)) << "the treasure's name, set " << set;
        }
    }
    map->cityList.Init(map->column, map->row, map->period);
    for (int page = 0; page < 3; ++page) {
        map->Show(0);
        map->cityList.page = page;
        map->cityList.Show();
        Keep("city-panel-" + std::to_string(page));
        EXPECT_TRUE(Inked(155, 60, 100, 50)) << "the city's name, page " << page;
        EXPECT_TRUE(Inked(305, 120, 100, 50)) << "the first value, page " << page;
    }
}

}  // namespace
