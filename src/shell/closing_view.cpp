/*
 * Tells the end of a campaign on a screen of its own. The request only stores the outcome as due;
 * OpenClosingViewIfDue later gathers the story from the realm record, the chronicle and the map,
 * stores it in one static view and draws it once. From then on the event handler keeps keys, mouse
 * and timer to itself until Return, Esc or a left click closes the screen, which also leaves the
 * campaign. The story has to be gathered before that, while the campaign's tables still stand.
 */
#include "closing_view.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "chart_view.h"
#include "data/chronicle.h"
#include "data/realm_record.h"
#include "flow/game.h"
#include "mouse.h"
#include "toolkit/app_control.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"
#include "widgets/realm_chart.h"

namespace kv {

namespace {

// Five lines set 21 apart run from 475 to 559, just above the prompt at 565; a sixth would run
// into it.
constexpr size_t kEventsShown = 5;
constexpr int kEventUnits = 72;  // half-width cells a line of events may take

struct View {
    // 0 means that nothing is waiting, so an outcome must not be 0 or its screen would not open.
    int due = 0;  // the outcome waiting to be told
    bool open = false;
    ClosingStory story;
};

View& TheView() {
    static View view;
    return view;
}

void Text(const std::string& gbk, int x, int y, double scale) {
    Surface& s = SurfaceOf(SurfaceId::Back);
    const bool clear = s.transparentText;
    s.textColour = 0;
    s.transparentText = true;
    DrawText(SurfaceId::Back, gbk.c_str(), x, y, MakeGameFont(scale));
    s.transparentText = clear;
}

// At most `units` half-width cells of GBK text, never cut inside a character.
std::string Cut(const std::string& gbk, int units) {
    // A limit of 4 on one single-byte and two double-byte characters gives 3 bytes, because the
    // last character would end at 5 cells.
    size_t i = 0;
    int used = 0;
    while (i < gbk.size()) {
        const size_t len = static_cast<unsigned char>(gbk[i]) >= 0x81 && i + 1 < gbk.size() ? 2 : 1;
        if (used + static_cast<int>(len) > units) break;
        used += static_cast<int>(len);
        i += len;
    }
    return gbk.substr(0, i);
}

// The chronicle's turning points: battles, successions, rebellions and the
// end itself; the latest few of them, or the latest lines when there are
// too few.
std::vector<std::string> KeyEvents() {
    const auto& entries = TheChronicle().entries;
    const char* const marks[] = {"STR_FIGHT_NOTE1", "STR_BEKING", "STR_BEKINGED", "STR_GAMEWON", "STR_GAMELOST",
                                 "STR_LOST"};
    // Two passes share one limit of five. If only entries 40 and 90 of 100 hold a mark, the first
    // pass picks those and the second adds 99, 98 and 97; sorted, they read 40, 90, 97, 98, 99.
    std::vector<size_t> picked;  // indexes into the chronicle, newest first
    for (size_t i = entries.size(); i-- > 0 && picked.size() < kEventsShown;)
        for (const char* key : marks) {
            const std::string word = LookupString(key);
            // An empty word would be found in every line, so it must not count as a mark; a word
            // equal to its own key is passed over too. The break keeps an entry with two marks
            // from being picked twice.
            if (!word.empty() && word != key && entries[i].text.find(word) != std::string::npos) {
                picked.push_back(i);
                break;
            }
        }
    for (size_t i = entries.size(); i-- > 0 && picked.size() < kEventsShown;)
        if (std::find(picked.begin(), picked.end(), i) == picked.end()) picked.push_back(i);
    std::sort(picked.begin(), picked.end());  // told in the chronicle's order
    std::vector<std::string> lines;
    for (size_t i : picked) lines.push_back(ChronicleDate(entries[i]) + " " + entries[i].text);
    return lines;
}

const char* OutcomeTitle(int outcome) {
    switch (outcome) {
        case kCampaignWon: return G("天下一统");
        case kHouseDiedOut: return G("后继无人，家门断绝");
        default: return G("大业未成");
    }
}

std::string Line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Line(const char* format, ...) {
    char b[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(b, sizeof b, format, args);
    va_end(args);
    return b;
}

void Draw(const View& v) {
    const ClosingStory& s = v.story;
    FillRect(SurfaceId::Back, 0, 0, kW, kH, 0x000000);
    DrawFrameRect(SurfaceId::Back, 10, 55, 790, 592);
    Text(OutcomeTitle(s.outcome), 40, 68, 0.7);
    // 27 months read as 2 years and 3 months; under a year only the months are told.
    const int years = s.monthsPlayed / 12, months = s.monthsPlayed % 12;
    const std::string span = years > 0 ? Line("%d%s%d%s", years, G("年"), months, G("个月")) : Line("%d%s", months, G("个月"));
    Text(Line("%s%d%s%d%s - %d%s%d%s  %s%s", G("历时："), s.firstYear, G("年"), s.firstMonth, G("月"), s.lastYear,
              G("年"), s.lastMonth, G("月"), G("共"), span.c_str()),
         40, 115, 0.44);
    Text(Line("%s%d%s(%d%s%d%s)  %s%d%s", G("城池：最盛"), s.citiesAtHeight, G("座 "), s.heightYear, G("年"),
              s.heightMonth, G("月"), G("终局"), s.citiesAtEnd, G("座")),
         40, 140, 0.44);
    Text(Line("%s%d%s%d%s", G("战事：胜"), s.battlesWon, G("场，败"), s.battlesLost, G("场")), 40, 165, 0.44);
    ChartLayout l;
    l.plot = ChartRect{90, 215, 560, 420};
    l.legendX = 575;
    l.legendTop = 215;
    l.legendRowH = 17;
    l.yearsY = 425;
    Text(MeasureName(kMeasureCities), 40, 190, 0.4);
    DrawRealmChart(TheRealmRecord(), ChartChoice{kMeasureCities, 0, -1, -1}, l, Config().color);
    Text(G("大事记"), 40, 450, 0.44);
    for (size_t i = 0; i < s.events.size(); ++i)
        Text(Cut(s.events[i], kEventUnits), 40, 475 + static_cast<int>(i) * 21, 0.4);
    Text(G("按确认键回到开始画面"), 530, 565, 0.4);
    RequestRepaint();
}

void Close() {
    View& v = TheView();
    // Cleared before the campaign is left, so the view no longer takes events once another screen
    // shows.
    v.open = false;
    LogBegin("ClosingView::Close");
    TheGame().LeaveCampaign();
}

}  // namespace

ClosingStory TellClosingStory(int outcome) {
    ClosingStory s;
    s.outcome = outcome;
    const RealmRecord& r = TheRealmRecord();
    const Who& map = TheGame().newGame.who;
    for (const RealmMonth& m : r.months) {
        s.battlesWon += m.battlesWon;
        s.battlesLost += m.battlesLost;
        // Each month is matched with its own player, not the present one, so months under an
        // earlier ruler count too. Only a larger number replaces the height, so among the months
        // the first to reach it gives the date.
        for (const RealmHouse& h : m.houses)
            if (h.ruler == m.player && h.value[kMeasureCities] > s.citiesAtHeight) {
                s.citiesAtHeight = h.value[kMeasureCities];
                s.heightYear = m.year;
                s.heightMonth = m.month;
            }
    }
    if (r.startYear > 0 && r.startCities > s.citiesAtHeight) {
        s.citiesAtHeight = r.startCities;
        s.heightYear = r.startYear;
        s.heightMonth = r.startMonth;
    }
    s.battlesWon += r.pendingWon;
    s.battlesLost += r.pendingLost;
    for (const City& c : map.cityList.cities) s.citiesAtEnd += c.owner == map.playerRuler ? 1 : 0;
    if (s.citiesAtEnd > s.citiesAtHeight) {
        s.citiesAtHeight = s.citiesAtEnd;
        s.heightYear = map.date.year;
        s.heightMonth = map.date.month;
    }
    s.lastYear = map.date.year;
    s.lastMonth = map.date.month;
    // The record's first line is the end of the campaign's first month.
    if (r.startYear > 0) {
        s.firstYear = r.startYear;
        s.firstMonth = r.startMonth;
    } else if (!r.months.empty()) {
        // Goes back one month, counting months from 0 so that January works: a first line of
        // January 190 gives 190 * 12 + 1 - 2 = 2279, which is year 189 and remainder 11, so
        // December 189.
        int first = r.months.front().year * 12 + r.months.front().month - 2;
        s.firstYear = first / 12;
        s.firstMonth = first % 12 + 1;
    } else {
        s.firstYear = s.lastYear;
        s.firstMonth = s.lastMonth;
    }
    // From February 190 to May 192 is 2309 - 2282 = 27 months; a start later than the end counts
    // as 0.
    s.monthsPlayed = std::max(0, (s.lastYear * 12 + s.lastMonth) - (s.firstYear * 12 + s.firstMonth));
    s.events = KeyEvents();
    return s;
}

void RequestClosingView(int outcome) { TheView().due = outcome; }

void OpenClosingViewIfDue() {
    View& v = TheView();
    if (v.due == 0) return;
    LogBegin("ClosingView::Open", v.due);
    // Closing the chart puts back the screen beneath it, so it has to come before Draw or it would
    // cover the story.
    CloseChartView();
    v.story = TellClosingStory(v.due);
    // Cleared so that the next call does not open the screen again.
    v.due = 0;
    v.open = true;
    Draw(v);
}

bool ClosingViewOpen() { return TheView().open; }

bool ClosingViewEvent(const plat::Event& e) {
    View& v = TheView();
    if (!v.open) return false;
    using T = plat::Event::Type;
    const Settings& k = Config();
    switch (e.type) {
        case T::KeyDown:
            if (e.key == k.keyReturn || e.key == k.keyEsc) Close();
            return true;
        case T::LeftUp:
            // Closes on the release, not on the press, so the whole click ends here and its
            // release does not reach the next screen. With the mouse turned off the click is still
            // taken but does nothing.
            if (k.useMouse != 0) Close();
            return true;
        case T::LeftDown:
        case T::RightDown:
        case T::RightUp:
        case T::Wheel:
        case T::Timer: return true;
        default: return false;
    }
}

nlohmann::json ClosingDump() {
    const View& v = TheView();
    const ClosingStory& s = v.story;
    nlohmann::json events = nlohmann::json::array();
    for (const std::string& e : s.events) events.push_back(GbkToUtf8(e));
    return {{"open", v.open},         {"outcome", s.outcome},
            {"monthsPlayed", s.monthsPlayed}, {"citiesAtHeight", s.citiesAtHeight},
            {"citiesAtEnd", s.citiesAtEnd},   {"battlesWon", s.battlesWon},
            {"battlesLost", s.battlesLost},   {"events", events}};
}

}  // namespace kv
