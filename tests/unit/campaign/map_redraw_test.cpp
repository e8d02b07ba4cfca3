// The campaign map drawn from a cold picture cache, while pictures are being
// decoded and from the kept pictures: every pixel the same, in every style.
// The map put back between report panels: the same screen and the same
// records as a redraw, whatever changed in between; neither chooses a
// prefect. The real report panels, each followed by the map put back: not
// one pixel of a panel left over. The panels shown band by band: the same
// frames on screen as when each is shown whole.
#include <functional>
#include <vector>

#include "campaign_fixture.h"
#include "test_platform.h"
#include "toolkit/picture.h"
#include "toolkit/profile.h"

namespace {

using kvtest::FrameKeeper;

class MapRedrawTest : public CampaignTest {
protected:
    MapRedrawTest() : CampaignTest(true) {}
    std::vector<uint32_t> Screen() const {
        const kv::Surface& b = kv::TheCanvas().back;
        return std::vector<uint32_t>(b.px.data(), b.px.data() + kv::kW * kv::kH);
    }
    // A panel's worth of scribbles over a band of the back surface (the
    // whole of it for every third seed), noted as a drawing notes its rows.
    static void Scribble(uint32_t seed) {
        kv::Surface& b = kv::TheCanvas().back;
        const int top = seed % 3 == 0 ? 0 : static_cast<int>(seed * 37 % 400);
        const int bottom = seed % 3 == 0 ? kv::kH : top + 1 + static_cast<int>(seed * 53 % 200);
        for (size_t i = static_cast<size_t>(top) * kv::kW; i < static_cast<size_t>(bottom) * kv::kW; ++i)
            b.px[i] = static_cast<uint32_t>(i * 2654435761u + seed);
        b.NoteDrawnRows(top, bottom);
        b.textColour = seed & 0xFFFFFF;
    }
    // What a redraw leaves besides pixels.
    struct After {
        std::vector<uint32_t> screen;
        uint32_t textColour;
        std::vector<int32_t> prefects;
        int32_t currentCity, page, headIndex, overview;
        std::string cityName, headPath;
        bool operator==(const After&) const = default;
    };
    After Take() const {
        After a{Screen(),
                kv::TheCanvas().back.textColour,
                {},
                map->cityList.currentCity,
                map->cityList.page,
                map->head.index,
                map->overviewShown,
                map->cityList.nameText,
                map->head.path};
        for (const City& c : map->cityList.cities) a.prefects.push_back(c.prefect);
        return a;
    }
};

TEST_F(MapRedrawTest, KeptPicturesChangeNoPixel) {
    for (int style : {0, 1, 2}) {
        kv::Config().color = style;
        kv::ResetCanvas();
        map = std::make_unique<Who>();
        map->InitMap(1, 0);
        kv::DropPictureCache();
        map->Show(0);
        const std::vector<uint32_t> cold = Screen();
        for (int n = 1; n < 4; ++n) {
            map->Show(0);
            ASSERT_EQ(Screen(), cold) << "style " << style << ", drawing " << n + 1;
        }
        // A move and back: the same screen again.
        map->column += 1;
        map->Show(kv::Config().keyRight);
        map->column -= 1;
        map->Show(kv::Config().keyLeft);
        map->Show(-100);
        map->Show(0);
        kv::DropPictureCache();
        map->Show(0);
        const std::vector<uint32_t> again = Screen();
        map->Show(0);
        EXPECT_EQ(Screen(), again) << "style " << style;
        EXPECT_EQ(again, cold) << "style " << style << ": after a move and back";
    }
}

TEST_F(MapRedrawTest, TheMapPutBackIsTheMapDrawnAgain) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    for (int style : {0, 1, 2}) {
        kv::Config().color = style;
        kv::ResetCanvas();
        map = std::make_unique<Who>();
        map->InitMap(1, 0);
        map->Show(0);
        const int32_t mine = map->GetCityNum();
        ASSERT_GE(mine, 0) << "the cursor starts on the player's city";
        const int32_t other = CityOfKind(2), empty = CityOfKind(3);
        ASSERT_GE(other, 0);
        // The general who governs the player's city (nothing the map shows).
        const int32_t prefect = map->cityList.cities[mine].prefect - 1;
        ASSERT_GE(prefect, 0);
        const Change changes[] = {
            {"nothing", [] {}},
            {"food and soldiers",
             [&] { map->cityList.cities[mine].food += 7, map->cityList.cities[mine].garrison /= 2; }},
            {"the prefect gone", [&] { map->heroList.heroes[prefect].city = 0; }},
            {"a city taken", [&] { map->cityList.cities[other].owner = map->playerRuler; }},
            {"a city lost", [&] { map->cityList.cities[mine].owner = map->cityList.cities[other == 0 ? 1 : 0].owner; }},
            {"a city left empty", [&] { map->cityList.cities[mine].owner = 0; }},
            {"a city settled",
             [&] {
                 if (empty >= 0) map->cityList.cities[empty].owner = map->playerRuler;
             }},
            {"a month", [&] { ++map->date.month; }},
            {"a year", [&] { ++map->date.year; }},
            {"the city count", [&] { ++map->playerCityCount; }},
            {"the general count", [&] { ++map->playerHeroCount; }},
            {"another ruler", [&] { map->playerRuler = map->cityList.cities[other].owner; }},
            {"the cursor", [&] { map->Show(kv::Config().keyRight); }},
            {"the scroll", [&] { map->scrollX = map->scrollX >= 90 ? map->scrollX - 90 : 90; }},
            {"the fonts",
             [&] {
                 root.Write("Res/startup.ini", "[Font]\nBFontR0=200\nCFontR0=200\n");
                 kv::ProfileNewTurn();
             }},
            {"the overview on screen", [&] { map->Show(GameMap::kShowOverview); }},
            {"nothing again", [] {}},
        };
        uint32_t seed = 1;
        for (const Change& c : changes) {
            c.apply();
            std::vector<int32_t> prefects;
            for (const City& city : map->cityList.cities) prefects.push_back(city.prefect);
            // Twice: the first may draw, the second puts back what it kept.
            for (int pass = 0; pass < 2; ++pass) {
                Scribble(seed++);
                map->ShowMapAgain();
                const After kept = Take();
                Scribble(seed++);
                map->Show(0);
                ASSERT_TRUE(kept == Take()) << "style " << style << ", " << c.what << ", pass " << pass;
                ASSERT_EQ(kept.prefects, prefects) << "style " << style << ", " << c.what << ": drawing chose";
            }
        }
    }
}

TEST_F(MapRedrawTest, NoPixelOfAReportPanelStaysOnTheMap) {
    for (int style : {0, 1, 2}) {
        kv::Config().color = style;
        kv::ResetCanvas();
        map = std::make_unique<Who>();
        map->InitMap(1, 0);
        const int32_t mine = map->GetCityNum();
        ASSERT_GE(mine, 0);
        const int32_t other = CityOfKind(2);
        ASSERT_GE(other, 0);
        const int32_t rival = map->cityList.cities[other].owner - 1;
        // Reports one after another, as a month end gives them; each must
        // leave the map exactly as a redraw draws it.
        const struct {
            const char* what;
            std::function<void()> report;
        } reports[] = {
            {"a famine", [&] { map->ReportCityState(mine, 1, map->playerRuler); }},
            {"a second famine", [&] { map->ReportCityState(other, 1, map->playerRuler); }},
            {"unrest", [&] { map->ReportCityState(mine, 4, map->playerRuler); }},
            {"a war won", [&] { map->ShowItAfterWar(1, rival, map->playerRuler - 1, mine); }},
            {"a city lost undefended", [&] { map->ShowItAfterWar(-3, rival, map->playerRuler - 1, mine); }},
            {"a plague after the wars", [&] { map->ReportCityState(mine, 3, map->playerRuler); }},
        };
        map->Show(0);
        for (const auto& r : reports) {
            r.report();
            ASSERT_TRUE(MapOnScreen()) << "style " << style << ", " << r.what;
        }
    }
}

// A month end shows its panels band by band; the window must see exactly
// the frames it sees when every panel is shown whole, messages drawn
// straight onto the window and a city changing hands between them included.
TEST_F(MapRedrawTest, PanelsShownInPartShowTheFramesOfWholePresents) {
    for (int style : {0, 1, 2}) {
        kv::Config().color = style;
        struct Played {
            std::vector<uint64_t> shown;
            int parts = 0;
            bool windowIsBack = false;
        };
        const auto play = [&](bool whole) {
            kv::ResetCanvas();
            FrameKeeper keeper;
            kv::InitCanvas(&keeper);
            kv::TheCanvas().wholeFrames = whole;
            map = std::make_unique<Who>();
            map->InitMap(1, 0);
            const int32_t mine = map->GetCityNum();
            const int32_t other = CityOfKind(2);
            EXPECT_TRUE(mine >= 0 && other >= 0);
            const int32_t rival = map->cityList.cities[other].owner - 1;
            map->Show(0);
            PresentNow();
            {
                kv::PresentChangesOnly changesOnly;
                map->ReportCityState(mine, 1, map->playerRuler);
                map->ReportCityState(other, 2, map->playerRuler);
                ShowMessage("message", "", 100, 450, 10, 1, 100);
                map->ReportCityState(mine, 4, map->playerRuler);
                map->cityList.cities[other].owner = map->playerRuler;
                map->ShowItAfterWar(1, rival, map->playerRuler - 1, other);
                ShowMessage("on the window", "", 50, 280, 12, 1, 100);
                map->ShowItAfterWar(-3, rival, map->playerRuler - 1, mine);
                map->ReportCityState(mine, 3, map->playerRuler);
                PresentNow();
            }
            Wait(1);
            const kv::Canvas& c = kv::TheCanvas();
            Played out{keeper.shown, keeper.parts,
                       std::equal(c.window.px.data(), c.window.px.data() + kv::PixelPlane::kCount, c.back.px.data())};
            kv::ResetCanvas();
            return out;
        };
        const Played parts = play(false), whole = play(true);
        const std::string what = "style " + std::to_string(style);
        EXPECT_GT(parts.parts, 0) << what << ": no panel was shown in part";
        EXPECT_EQ(whole.parts, 0) << what;
        EXPECT_TRUE(parts.windowIsBack) << what;
        ASSERT_EQ(parts.shown.size(), whole.shown.size()) << what;
        for (size_t i = 0; i < parts.shown.size(); ++i) EXPECT_EQ(parts.shown[i], whole.shown[i]) << what << ", frame " << i;
    }
}

}  // namespace
