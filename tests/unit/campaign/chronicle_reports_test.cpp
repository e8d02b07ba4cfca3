// The month end's and the wars' report panels leave their dated line in the
// campaign's chronicle as they are shown.
#include "campaign_fixture.h"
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
