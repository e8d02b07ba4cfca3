// What the map draws over its picture: the rulers' flags beside their
// cities, the names the edge arrows would hide, the overview's legend.
#include "campaign/banners.h"
#include "campaign_fixture.h"
#include "toolkit/string_table.h"

namespace {

class MapMarksTest : public CampaignTest {
protected:
    MapMarksTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        kv::Config().color = 1;  // the colour twins: a banner shows its colour
        platform = plat::MakeHeadlessPlatform();
        kv::InitCanvas(platform.get());  // as the game starts: text drawn transparently
        LoadConstStrings();
        map->InitMap(0, 0);  // 190, the first ruler, on 洛阳 under a scroll of (180, 80)
        map->Show(0);
    }
    void TearDown() override { kv::ResetCanvas(); }
    std::unique_ptr<plat::Platform> platform;
    int Count(int x0, int y0, int x1, int y1, uint32_t rgb) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Back(x, y) == rgb;
        return n;
    }
};

TEST_F(MapMarksTest, TheRulersFlagStandsAtHisCitysIcon) {
    ASSERT_EQ(map->scrollX, 180);
    ASSERT_EQ(map->scrollY, 80);
    const kv::BannerTable banners = kv::CampaignBanners(*map);
    ASSERT_EQ(banners[map->playerRuler], 0) << "the first ruler of the list gets the first banner";
    // 洛阳 (column 5, row 3) is screen cell (3, 2): its icon's top right corner.
    const int x = 3 * 90 + 10, y = 2 * 80 + 25 + 50;
    EXPECT_GT(Count(x + 20, y - 10, x + 46, y + 14, 0xC62828), 20);
    // A city nobody holds carries no flag: 濮阳's corner (screen cell 5, 1) shows no banner colour.
    int coloured = 0;
    for (int b : {0xC62828, 0x1E5AC8, 0x2E8B3A, 0xE0B020})
        coloured += Count(5 * 90 + 30, 80 + 25 + 40, 5 * 90 + 56, 80 + 25 + 64, static_cast<uint32_t>(b));
    EXPECT_EQ(coloured, 0);
}

TEST_F(MapMarksTest, ANameUnderTheRightArrowIsWrittenOverIt) {
    // 小沛 stands in the last screen column of the third row, under the right arrow.
    // Its paper-coloured rim lies over the arrow's solid red middle.
    int light = 0;
    for (int y = 281; y < 292; ++y)
        for (int x = 641; x < 651; ++x) light += ((Back(x, y) >> 8) & 0xFF) > 180;
    EXPECT_GT(light, 5);
}

TEST_F(MapMarksTest, TheOverviewListsTheRulersWithTheirFlags) {
    map->Show(GameMap::kShowOverview);
    // The legend's box over the left margin, with the player's banner in it.
    EXPECT_GT(Count(30, 100, 60, 520, 0xC62828), 20);
}

}  // namespace
