// The closing screen's story and the chart's exports, from a small record.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/chronicle.h"
#include "data/realm_record.h"
#include "flow/game.h"
#include "fresh_process.h"
#include "shell/chart_export.h"
#include "shell/closing_view.h"
#include "shell/dialogs.h"
#include "shell/menu_commands.h"
#include "temp_root.h"
#include "toolkit/app_control.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/string_table.h"

namespace {

// Builds one house's line with two measures filled in. The others keep their initial value, which
// the export case expects to see as 0.
kv::RealmHouse House(int32_t ruler, int32_t cities, int32_t soldiers) {
    kv::RealmHouse h;
    h.ruler = ruler;
    h.banner = 0;
    h.value[kv::kMeasureCities] = cities;
    h.value[kv::kMeasureSoldiers] = soldiers;
    return h;
}

// The chronicle, the record, the notices and the game are shared by the process, so they are reset
// before each case and the record is then filled by hand.
class RealmScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = kvtest::StartAfreshOnScreen(root);
        LoadConstStrings();
        kv::ChronicleClear();
        kv::RealmRecordClear();
        kv::ShellNotices().clear();
        TheGame() = Game{};
        // The player's house (ruler 4) rises to five cities and falls back;
        // house 7 has one city throughout.
        kv::RealmRecord& r = kv::TheRealmRecord();
        // Each line gives year, month, the player's ruler, battles won, battles lost and the
        // houses. The losses add up to 2, all from the second line.
        r.months = {{190, 2, 4, 1, 0, {House(4, 2, 100), House(7, 1, 50)}},
                    {190, 3, 4, 0, 2, {House(4, 5, 900), House(7, 1, 50)}},
                    {190, 4, 4, 0, 0, {House(4, 3, 400), House(7, 1, 50)}}};
        // A battle won since the last line was closed; with the 1 of the first line the story
        // counts 2.
        r.pendingWon = 1;
        Who& map = TheGame().newGame.who;
        // The live map stands one month after the last line and gives the player one city, where
        // that line says 3, so a test can tell which of the two a figure came from.
        map.playerRuler = 4;
        map.date.year = 190;
        map.date.month = 5;
        map.cityList.cities[10].owner = 4;
    }
    void TearDown() override {
        kv::ChronicleClear();
        kv::RealmRecordClear();
        kv::ResetCanvas();
    }
    kvtest::TempRoot root{true};
    std::unique_ptr<plat::Platform> platform;
};

TEST_F(RealmScreensTest, TheStoryTellsTheHeightTheEndTheBattlesAndTheTurningPoints) {
    const std::string battle = std::string(kv::G("甲 ")) + LookupString("STR_FIGHT_NOTE1") + kv::G(" 乙 展开激战！");
    kv::ChronicleAdd(190, 2, battle);
    // Eight newer lines of lesser weight. With the battle and the lost game there are ten entries
    // for five places, so picking the newest five would push the battle out.
    for (int i = 0; i < 8; ++i) kv::ChronicleAdd(190, 3, kv::G("丰收") + std::to_string(i));
    kv::ChronicleAdd(190, 4, LookupString("STR_GAMELOST"));
    const kv::ClosingStory s = kv::TellClosingStory(kv::kCampaignLost);
    EXPECT_EQ(s.citiesAtHeight, 5);
    EXPECT_EQ(s.heightYear, 190);
    EXPECT_EQ(s.heightMonth, 3);
    EXPECT_EQ(s.citiesAtEnd, 1) << "the tables as they stand, not the last line of the record";
    EXPECT_EQ(s.battlesWon, 2) << "the month's and the one since";
    EXPECT_EQ(s.battlesLost, 2);
    // The first line is dated month 2 and closes month 1, hence 190 * 100 + 1. From there to the
    // map's month 5 makes the 4 months played.
    EXPECT_EQ(s.firstYear * 100 + s.firstMonth, 19001) << "the record's first line closes the first month";
    EXPECT_EQ(s.monthsPlayed, 4);
    ASSERT_EQ(s.events.size(), 5u);
    EXPECT_NE(s.events.front().find(battle), std::string::npos) << "the battle, though older, is a turning point";
    EXPECT_NE(s.events.back().find(LookupString("STR_GAMELOST")), std::string::npos);
    // A campaign begun in this run counts its opening cities and month.
    kv::TheRealmRecord().startYear = 189;
    // With the start known, the count runs from month 12 of 189 to month 5 of 190, which is 5, and
    // the opening 9 cities top the record's 5.
    kv::TheRealmRecord().startMonth = 12;
    kv::TheRealmRecord().startCities = 9;
    const kv::ClosingStory t = kv::TellClosingStory(kv::kCampaignWon);
    EXPECT_EQ(t.citiesAtHeight, 9);
    EXPECT_EQ(t.monthsPlayed, 5);
}

TEST_F(RealmScreensTest, TheClosingScreenWaitsForItsInputThenLeadsToTheStartScreen) {
    // Requesting just notes the outcome; the view opens at the later call of OpenClosingViewIfDue.
    kv::RequestClosingView(kv::kHouseDiedOut);
    EXPECT_FALSE(kv::ClosingViewOpen()) << "not before the input that ended the campaign is done";
    kv::OpenClosingViewIfDue();
    ASSERT_TRUE(kv::ClosingViewOpen());
    EXPECT_EQ(kv::ClosingDump()["outcome"], kv::kHouseDiedOut);
    plat::Event e;
    e.type = plat::Event::Type::Timer;
    // True means the view has taken the event, so the timer does not reach the game below.
    EXPECT_TRUE(kv::ClosingViewEvent(e)) << "the game waits under it";
    e.type = plat::Event::Type::KeyDown;
    // A key that is not bound to leaving is taken as well but leaves the view open.
    e.key = 'A';
    EXPECT_TRUE(kv::ClosingViewEvent(e));
    EXPECT_TRUE(kv::ClosingViewOpen());
    // Puts the game into a running campaign, so that the return to the start screen and the
    // cleared started flag show as changes.
    TheGame().mode = Game::kLoaded;
    TheGame().newGame.who.started = 1;
    e.key = kv::Config().keyReturn;
    EXPECT_TRUE(kv::ClosingViewEvent(e));
    EXPECT_FALSE(kv::ClosingViewOpen());
    EXPECT_EQ(TheGame().mode, Game::kStart);
    EXPECT_EQ(TheGame().newGame.who.started, 0);
}

TEST_F(RealmScreensTest, ExportsWriteThePictureAndTheNumbers) {
    const std::string csv = kv::RealmCsv(kv::TheRealmRecord());
    EXPECT_EQ(csv.rfind("year,month,player,ruler,name,banner,cities,generals,soldiers,gold,food\n", 0), 0u);
    // The player column is a flag, 1 for the player's own house, and the ruler's number 4 follows
    // it.
    EXPECT_NE(csv.find("\n190,3,1,4,"), std::string::npos);
    // The end of the same row: banner 0, 5 cities, no generals, 900 soldiers, no gold and no food.
    EXPECT_NE(csv.find(",0,5,0,900,0,0\n"), std::string::npos);
    // Three months of two houses make six rows, and the header is the seventh line.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 7) << "a header and six rows";

    kv::MenuCommand(kv::kMenuExportChartPicture);
    kv::MenuCommand(kv::kMenuExportChartNumbers);
    std::vector<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(root.path() + "/Res/Shots"))
        names.push_back(f.path().filename().string());
    // A directory is listed in no fixed order; sorting puts the chart- name ahead of the realm-
    // name.
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].rfind("chart-", 0), 0u);
    EXPECT_EQ(names[0].substr(names[0].size() - 4), ".png");
    EXPECT_EQ(names[1].rfind("realm-", 0), 0u);
    EXPECT_EQ(root.Read("Res/Shots/" + names[1]), csv);
    // The notice is matched by its beginning, since the rest of the text is not fixed here.
    EXPECT_EQ(kv::ShellNotices().back().rfind("提示: 已导出：", 0), 0u);
}

}  // namespace
