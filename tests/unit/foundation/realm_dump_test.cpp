// The realm record as the state dump shows it, played month by month: each
// month's line holds the cities and soldiers of every house that the same
// month's dump of the cities and generals gives.
#include <gtest/gtest.h>

#include <map>

#include "automation/campaign_dump.h"
#include "automation/state_dump.h"
#include "flow/game.h"
#include "fresh_process.h"
#include "temp_root.h"
#include "toolkit/app_control.h"
#include "toolkit/canvas.h"
#include "toolkit/random.h"
#include "toolkit/settings.h"
#include "widgets/screen_state.h"

namespace {

// A house's totals for one month. The dump's tables and the realm record are both turned into this
// form, so they can be compared ruler by ruler.
struct Strength {
    int64_t cities = 0, soldiers = 0;
};

// What each house held by the dump's own tables.
std::map<int, Strength> FromTables(const nlohmann::json& dump) {
    // The cities must be counted first, because they decide which houses exist. A ruler without a
    // city gets no entry, and the loop over the generals adds to entries but never makes one.
    std::map<int, Strength> houses;
    for (const auto& c : dump["cities"]) {
        const int owner = c["owner"];
        if (owner < 1 || owner > 300) continue;
        ++houses[owner].cities;
        houses[owner].soldiers += c["garrison"].get<int64_t>();
    }
    for (const auto& h : dump["heroes"]) {
        const int ruler = h["ruler"];
        // A general counts when its id is not negative, it is not a captive, it stands in a city
        // and its ruler holds one. A house with one city of garrison 500 and one such general
        // leading 200 comes to 700 soldiers.
        if (h["id"].get<int>() < 0 || h["captive"].get<int>() != 0 || h["city"].get<int>() < 1 ||
            !houses.count(ruler))
            continue;
        houses[ruler].soldiers += h["soldiers"].get<int64_t>();
    }
    return houses;
}

std::map<int, Strength> FromRecord(const nlohmann::json& month) {
    std::map<int, Strength> houses;
    for (const auto& h : month["houses"]) houses[h["ruler"]] = Strength{h["cities"], h["soldiers"]};
    return houses;
}

class RealmDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = kvtest::StartAfreshOnScreen(root);
        kv::ClearQuit();
        kv::ConnectCampaignDump();
        // The game is one object for the whole process; a new value put over it drops what an
        // earlier case left behind.
        TheGame() = Game{};
        TheGame().Game_Init();
        kv::ScreenStateValue() = kv::kScreenIntro;
        TheGame().Game_Main();
        // Seeded after the start-up calls, so whatever they draw does not shift the sequence and
        // the months play out the same way on each run.
        SeedGameRand(21);
    }
    void TearDown() override {
        kv::ClearQuit();
        kv::ResetCanvas();
    }
    // Goes straight to the game and not through the platform's event queue, so the state can be
    // looked at right after the call.
    void Key(int code) { TheGame().KeyDown(code); }
    // Ends the month from the escape menu; a city the computer marches on is
    // given up, and an heir is taken as offered.
    void EndMonth() {
        Key(k.keyEsc);
        Key(k.keyReturn);
        Who& map = TheGame().newGame.who;
        // Prompts can follow one another, so they are answered in rounds. The limit of eight keeps
        // a prompt that will not close from hanging the test; the month count checked after each
        // month would then tell.
        for (int guard = 0; guard < 8 && (map.warDisplay == 1 || map.successorFlag == 1); ++guard) {
            if (map.warDisplay == 1) Key(k.keyEsc);
            // Esc on the war display may raise this question, so it is looked at after that key
            // and answered in the same round.
            if (map.giveUpAsked == 1) Key(k.keyUp), Key(k.keyReturn);
            if (map.successorFlag == 1) Key(k.keyReturn);
        }
    }

    // Declared before the platform and so destroyed after it: the folder is still there while the
    // platform shuts down.
    kvtest::TempRoot root{true};
    std::unique_ptr<plat::Platform> platform;
    const kv::Settings& k = kv::Config();
};

TEST_F(RealmDumpTest, EachMonthsLineMatchesThatMonthsCitiesAndSoldiers) {
    // These keys walk from the start menu into a new campaign; the check of started below stops
    // the case if the menus lead elsewhere.
    Key(k.keyDown);
    for (int i = 0; i < 3; ++i) Key(k.keyReturn);
    ASSERT_EQ(TheGame().newGame.who.started, 1);
    EXPECT_EQ(kv::BuildStateDump()["realm"]["monthCount"], 0) << "a new campaign starts an empty record";
    constexpr int kMonths = 30;
    std::vector<std::map<int, Strength>> seen;
    // The loop also ends if the campaign does, which the size check after it reports as a failure.
    for (int m = 0; m < kMonths && TheGame().newGame.who.started == 1; ++m) {
        EndMonth();
        // One dump serves both sides, so the tables and the record's last line describe the same
        // moment.
        const nlohmann::json dump = kv::BuildStateDump();
        seen.push_back(FromTables(dump));
        ASSERT_EQ(dump["realm"]["monthCount"], m + 1);
        const nlohmann::json& last = dump["realm"]["months"].back();
        EXPECT_EQ(last["year"], dump["campaign"]["year"]);
        EXPECT_EQ(last["month"], dump["campaign"]["month"]);
        EXPECT_EQ(last["player"], dump["campaign"]["playerRuler"]);
    }
    ASSERT_EQ(seen.size(), static_cast<size_t>(kMonths));
    // The whole record at the end still tells every month as it was.
    const nlohmann::json record = kv::BuildStateDump()["realm"]["months"];
    bool changed = false;
    for (int m = 0; m < kMonths; ++m) {
        // The lines are read again from the final record and held against copies taken month by
        // month, so a record that altered an older line would fail here. Equal sizes, with each
        // ruler seen also found, make the two sets of houses the same.
        const auto houses = FromRecord(record[m]);
        ASSERT_EQ(houses.size(), seen[m].size()) << "month " << m;
        for (const auto& [ruler, s] : seen[m]) {
            ASSERT_TRUE(houses.count(ruler)) << "month " << m << " ruler " << ruler;
            EXPECT_EQ(houses.at(ruler).cities, s.cities) << "month " << m << " ruler " << ruler;
            EXPECT_EQ(houses.at(ruler).soldiers, s.soldiers) << "month " << m << " ruler " << ruler;
        }
        // Set when a house appears or vanishes, or when one holds a different number of cities
        // than the month before, such as 5 and then 6. Without such a month the comparisons above
        // would prove little.
        changed = changed || (m > 0 && FromRecord(record[m - 1]).size() != houses.size());
        if (m > 0)
            for (const auto& [ruler, s] : houses)
                changed = changed || !FromRecord(record[m - 1]).count(ruler) ||
                          FromRecord(record[m - 1]).at(ruler).cities != s.cities;
    }
    EXPECT_TRUE(changed) << "thirty months in which no city changed hands show little";
}

}  // namespace
