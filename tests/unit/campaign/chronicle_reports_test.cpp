// The month end's and the wars' report panels leave their dated line in the
// campaign's chronicle as they are shown.
#include <cstring>
#include <string>
#include <vector>

#include "campaign_fixture.h"
#include "test_platform.h"
#include "toolkit/canvas.h"
#include "toolkit/settings.h"
#include "data/chronicle.h"
#include "toolkit/gbk.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"

namespace {

class ChronicleReportsTest : public CampaignTest {
protected:
    ChronicleReportsTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        LoadConstStrings();
        SeedGameRand(3);
        map->InitMap(0, 0);  // 190, 董卓 in 洛阳
        kv::ChronicleClear();
    }
    void TearDown() override { kv::ChronicleClear(); }
    std::string Last() const {
        const auto& e = kv::TheChronicle().entries;
        return e.empty() ? "" : kv::GbkToUtf8(kv::ChronicleDate(e.back()) + " " + e.back().text);
    }
};

TEST_F(ChronicleReportsTest, ACalamityReportIsKeptNameFirst) {
    const int32_t city = map->GetCityNum();
    map->ReportCityState(city, 3, map->playerRuler);
    EXPECT_EQ(Last(), "190年1月 董卓：洛阳 发生 水灾 请主公尽快设法救助！");
}

TEST_F(ChronicleReportsTest, AWarReportIsOneLineFromTheMarchToTheWinner) {
    const int32_t city = map->GetCityNum();
    const int32_t attacker = map->playerRuler - 1, defender = 1;  // 袁绍's general number
    map->ShowItAfterWar(1, attacker, defender, city);
    const std::string a = kv::GbkToUtf8(HeroName(attacker)), d = kv::GbkToUtf8(HeroName(defender));
    EXPECT_EQ(Last(), "190年1月 " + a + "进攻洛阳 " + a + "与" + d + "展开激战！ " + a + "获胜了！");
    map->ShowItAfterWar(-1, attacker, defender, city);  // the march alone
    EXPECT_EQ(Last(), "190年1月 我军进攻洛阳") << "the player's own march";
    EXPECT_EQ(kv::TheChronicle().entries.size(), 2u);
}

}  // namespace

namespace {

// Keeps every frame presented, to look at what a report showed on its way.
class FramesKept final : public kvtest::TestPlatform {
public:
    void Present(const uint32_t* px) override { frames.emplace_back(px, px + kv::kW * kv::kH); }
    bool NextEvent(plat::Event&, int ms) override {
        now += static_cast<uint32_t>(ms > 0 ? ms : 0);
        return false;
    }
    std::vector<std::vector<uint32_t>> frames;
};

class WarReportLayoutTest : public CampaignTest {
protected:
    WarReportLayoutTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        LoadConstStrings();
        SeedGameRand(3);
        map->InitMap(0, 0);
    }
};

// Two rulers of three characters each: "<a> 与 <b> 展开激战！" stays inside the
// report's frame (it ended past its right edge, over the map).
TEST_F(WarReportLayoutTest, LongNamesStayInsideTheFrame) {
    std::vector<int32_t> longNamed;
    for (int32_t r = 0; r < kHeroCount && longNamed.size() < 2; ++r)
        if (std::strlen(HeroName(r)) == 6) longNamed.push_back(r);
    ASSERT_EQ(longNamed.size(), 2u) << "two generals of three characters";
    for (int style : {0, 1, 2}) {
        kv::Config().color = style;
        FramesKept screen;
        kv::InitCanvas(&screen);
        map->Show(0);
        PresentNow();
        ASSERT_FALSE(screen.frames.empty());
        const std::vector<uint32_t> mapOnly = screen.frames.back();
        map->ShowItAfterWar(1, longNamed[0], longNamed[1], map->GetCityNum());
        for (size_t f = 0; f < screen.frames.size(); ++f)
            for (int y = 430; y < 480; ++y)
                for (int x = 724; x < 800; ++x)
                    ASSERT_EQ(screen.frames[f][y * kv::kW + x], mapOnly[y * kv::kW + x])
                        << "style " << style << ", frame " << f << ": text at " << x << "," << y;
        kv::InitCanvas(nullptr);
    }
}

}  // namespace
