// A new campaign for every period and ruler of the generated world.
#include <array>
#include <string>
#include <vector>

#include "campaign_fixture.h"
#include "data/country.h"
#include "data/period_info.h"
#include "toolkit/text_tables.h"

namespace {

// The sweep over all periods and rulers runs on this fixture; the smaller tests below use the
// plain CampaignTest and set up their own tables and records.
class WholeCampaignTest : public CampaignTest {
protected:
    WholeCampaignTest() : CampaignTest(true) {}
};

// The count starts at 0 and alone sizes the result, so a line that yields no numbers gives an
// empty vector. The buffer holds kHeroCount entries, which bounds what one line can return.
std::vector<int32_t> Line(const std::string& path, int32_t k) {
    int32_t count = 0, v[kHeroCount];
    GetLine(path, k, count, v, kHeroCount);
    return std::vector<int32_t>(v, v + count);
}

TEST_F(WholeCampaignTest, EveryRulerStartsWithHisCitiesGeneralsAndView) {
    GetPeriodInfo();
    const int32_t periods = OfferedPeriods();
    // Fewer than four periods would leave some of the years below unchecked without any failure.
    ASSERT_GE(periods, 4);
    static const int32_t kYears[4] = {190, 198, 208, 225};
    for (int32_t p = 0; p < periods; ++p) {
        // One start view per ruler of the period's list.
        kv::IntReader arrows("Res\\arrowset" + std::to_string(p + 1) + ".sdt");
        std::vector<std::array<int32_t, 6>> views;
        std::array<int32_t, 6> v{};
        while (arrows.NextRecord(v.data(), 6)) views.push_back(v);
        // With no views the ruler loop would run zero times and the period would pass untested.
        ASSERT_FALSE(views.empty()) << "period " << p;
        // The same r picks the ruler's view, his line of cities and his line of generals, so the
        // three tables must list the rulers in the same order.
        for (int32_t r = 0; r < static_cast<int32_t>(views.size()); ++r) {
            const std::string at = "period " + std::to_string(p) + " ruler " + std::to_string(r);
            // One map is set up again for each ruler, so nothing of the previous start may survive
            // the call.
            map->InitMap(r, p);
            if (p < 4) {
                EXPECT_EQ(map->date.year, kYears[p]) << at;
            }
            EXPECT_EQ(map->date.month, 1) << at;
            // This must stop the test, because ruler numbers start at 1 and a 0 would index before
            // the first record.
            ASSERT_GE(map->playerRuler, 1) << at;
            const HeroRecord& ruler = map->heroList.heroes[map->playerRuler - 1];
            EXPECT_EQ(ruler.ruler, map->playerRuler) << at << ": the ruler serves himself";
            const std::vector<int32_t> cities = Line(CityOwnerTablePath(p), r);
            EXPECT_EQ(map->playerCityCount, static_cast<int32_t>(cities.size())) << at;
            for (int32_t c : cities) {
                ASSERT_TRUE(c >= 1 && c <= kCityCount) << at;
                EXPECT_EQ(map->cityList.cities[c - 1].owner, map->playerRuler) << at << " city " << c;
            }
            EXPECT_EQ(map->playerHeroCount, static_cast<int32_t>(Line(HeroOwnerTablePath(p), r).size())) << at;
            const auto& view = views[static_cast<size_t>(r)];
            EXPECT_EQ(map->arrowX, view[0]) << at;
            EXPECT_EQ(map->arrowY, view[1]) << at;
            EXPECT_EQ(map->scrollX, view[2]) << at;
            EXPECT_EQ(map->scrollY, view[3]) << at;
            EXPECT_EQ(map->column, view[4]) << at;
            EXPECT_EQ(map->row, view[5]) << at;
            // The start view shows the ruler's own city under the arrow.
            EXPECT_EQ(map->GetCityPostion(map->column, map->row), 1) << at;
            // The map scrolls in cells of 90 by 80, and the arrow sits 12 and 35 into its cell.
            // With scrollX 180 and arrowX 282, column 5 fits: 5 - 2 = 3 and 270 / 90 = 3.
            EXPECT_EQ(map->column - map->scrollX / 90, (map->arrowX - 12) / 90) << at;
            EXPECT_EQ(map->row - map->scrollY / 80, (map->arrowY - 35) / 80) << at;
            for (const HeroRecord& h : map->heroList.heroes) {
                if (h.id < 0) continue;
                EXPECT_EQ(h.stamina, 100) << at;
                // The player's side is tested first because his own number also lies within 1 to
                // 299. The -1 means no expectation: free generals keep whatever they had.
                const int32_t expected = h.ruler == map->playerRuler ? 100 : h.ruler >= 1 && h.ruler <= 299 ? 800 : -1;
                if (expected > 0) {
                    EXPECT_EQ(h.soldiers, expected) << at << " general " << h.id;
                }
            }
            // His portrait in the side panel: cell playerRuler - 1 of the period's sheet.
            map->Show(0);
            auto sheet = LoadPicture(PortraitSheet(p));
            ASSERT_TRUE(sheet) << at;
            const int32_t cell = map->playerRuler - 1;
            // The sheet has ten portraits of 120 by 120 to a row: ruler 24 is cell 23, at x 360
            // and y 240. Three points on the diagonal stand for the whole picture.
            for (int d : {10, 60, 110})
                EXPECT_EQ(Back(688 + d, 58 + d), sheet->Pixel(cell % 10 * 120 + d, cell / 10 * 120 + d)) << at;
            EXPECT_EQ(map->taskCount, 0);
            EXPECT_EQ(map->tasks[254].word[9], 1) << "every task entry starts empty";
        }
    }
}

using SetupTest = CampaignTest;

TEST_F(SetupTest, PlayerRulerComesFromTheTripleOfHisPosition) {
    // Triples in any order; ones outside the table are skipped.
    Write("Res/emperorid.sdt", "1 2 61\n0 0 1\n9 0 5\n1 25 7\n1 0 33\n");
    map->period = 1;
    map->rulerPosition = 2;
    map->ChangeOwnerNum();
    // Period 1 and position 2 match the first triple, whose third number is the ruler.
    EXPECT_EQ(map->playerRuler, 61);
    map->rulerPosition = 1;
    map->ChangeOwnerNum();
    EXPECT_EQ(map->playerRuler, 0) << "no triple: a player who rules nobody";
    map->period = 9;
    map->rulerPosition = 0;
    map->ChangeOwnerNum();
    EXPECT_EQ(map->playerRuler, 0);
}

TEST_F(SetupTest, StartingSoldiersBySide) {
    for (HeroRecord& h : map->heroList.heroes) h = HeroRecord{-1};
    HeroRecord* h = map->heroList.heroes;
    h[0].ruler = 1, h[0].soldiers = 7000;   // the player's ruler
    h[1].ruler = 1, h[1].soldiers = 3000;   // his general
    h[2].ruler = 5, h[2].soldiers = 3000;   // another side
    h[3].ruler = 0, h[3].soldiers = 250;    // free
    h[4].ruler = 300, h[4].soldiers = 250;  // a number outside the table
    map->playerRuler = 1;
    map->SetForce();
    EXPECT_EQ(h[0].soldiers, 100);
    EXPECT_EQ(h[1].soldiers, 100);
    EXPECT_EQ(h[2].soldiers, 800);
    EXPECT_EQ(h[3].soldiers, 250);
    EXPECT_EQ(h[4].soldiers, 250);
    // Free generals also carry ruler 0, so comparing numbers alone would count them as the
    // player's and give them 100.
    map->playerRuler = 0;
    map->SetForce();
    EXPECT_EQ(h[3].soldiers, 250) << "free generals keep theirs even when the player rules nobody";
}

}  // namespace
