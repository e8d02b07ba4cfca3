// The map kept between the month's report panels. Each panel is drawn over
// the map and followed by the map again, and the next panel starts from the
// map: most of these redraws show exactly what the last one showed. The map
// drawn last is kept together with everything its drawing read, and put
// back while all of that is unchanged: only the rows drawn on since it was
// last shown, which for a report panel is the band the panel covers.
#include <algorithm>
#include <cstring>
#include <string>

#include "game_map.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"

namespace {

namespace lay = kv::layout;

// Everything a map redraw (Show(0)) reads besides the game's pictures and
// tables, which do not change while it runs. Not in it: what the map does
// not show, such as food, gold, soldiers or the prefects, and the text
// colour it finds (each of its texts sets its own).
struct MapViewKey {
    int32_t column = 0, row = 0, arrowX = 0, arrowY = 0, scrollX = 0, scrollY = 0;
    int32_t edges[4] = {};
    int32_t period = 0, playerRuler = 0, year = 0, month = 0, cityCount = 0, heroCount = 0;
    int32_t owners[kCityCount] = {};
    int32_t rulers[kRulerSlots] = {};  // the period's list, which the banners follow
    uint32_t backColour = 0;
    bool transparentText = false;
    uint64_t settingsEdits = 0;  // the display settings the drawing reads
    kv::Settings config;
    std::string base, write;

    bool operator==(const MapViewKey&) const = default;
};

MapViewKey KeyOf(const GameMap& m) {
    MapViewKey k;
    k.column = m.column, k.row = m.row, k.arrowX = m.arrowX, k.arrowY = m.arrowY;
    k.scrollX = m.scrollX, k.scrollY = m.scrollY;
    k.edges[0] = m.atLeftEdge, k.edges[1] = m.atRightEdge, k.edges[2] = m.atTopEdge, k.edges[3] = m.atBottomEdge;
    k.period = m.period, k.playerRuler = m.playerRuler, k.year = m.date.year, k.month = m.date.month;
    k.cityCount = m.playerCityCount, k.heroCount = m.playerHeroCount;
    for (int32_t c = 0; c < kCityCount; ++c) k.owners[c] = m.cityList.cities[c].owner;
    if (m.period >= 0 && m.period < kPeriodSlots)
        std::copy(std::begin(m.emperorTable[m.period]), std::end(m.emperorTable[m.period]), k.rulers);
    const kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
    k.backColour = back.backColour, k.transparentText = back.transparentText;
    k.settingsEdits = kv::ProfileEdits(kv::StartupIniPath());  // the fonts and frames
    k.config = kv::Config();
    k.base = kv::BaseFolder(), k.write = kv::WriteFolder();
    return k;
}

struct KeptMap {
    bool valid = false;
    MapViewKey key;
    kv::PixelPlane frame;
    uint32_t textColour = 0;  // the back surface's text colour as the redraw left it
};

// The two keys differ at most in what the side panel shows: the date and
// the player's counts of cities and generals.
bool OnlyThePanelDiffers(const MapViewKey& kept, const MapViewKey& now) {
    MapViewKey k = kept;
    k.year = now.year, k.month = now.month, k.cityCount = now.cityCount, k.heroCount = now.heroCount;
    return k == now;
}

KeptMap& Kept() {
    static KeptMap* kept = new KeptMap();  // one screen's worth, kept for the whole run
    return *kept;
}

}  // namespace

void GameMap::ShowMapAgain() {
    KeptMap& kept = Kept();
    MapViewKey key = KeyOf(*this);
    kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
    // A new month changes only the side panel: the map is put back and the
    // panel alone drawn again, as the redraw draws it last.
    const bool panelOnly = kept.valid && !(kept.key == key) && OnlyThePanelDiffers(kept.key, key);
    if (!panelOnly && (!kept.valid || !(kept.key == key))) {
        kept.valid = false;
        Show(0);
        std::memcpy(kept.frame.data(), back.px.data(), kv::PixelPlane::kBytes);
        kept.textColour = back.textColour;
        kept.key = std::move(key);
        kept.valid = true;
        back.ForgetDrawnRows();
        return;
    }
    // What Show(0) does besides its drawing, in its order.
    LogBegin("GameMap::ShowMapAgain");
    overviewShown = 0;
    MoveArrow(0);
    head.Init(PortraitSheet(period), RefIndex(playerRuler));
    // The back surface held the kept map when its drawn rows were last
    // forgotten (here, or just above): only the rows drawn on since differ.
    // A panel covers a band of the screen, so that band is all that goes back.
    const int top = back.drawnTop, bottom = std::min(back.drawnBottom, kv::kH);
    if (top < bottom) {
        const size_t from = static_cast<size_t>(top) * kv::kW, count = static_cast<size_t>(bottom - top) * kv::kW;
        std::memcpy(back.px.data() + from, kept.frame.data() + from, count * sizeof(uint32_t));
        back.NoteDrawnRows(top, bottom);  // drawn again, for the next present
    }
    back.ForgetDrawnRows();
    if (panelOnly) {
        // What the redraw draws from the side panel's picture on; nothing
        // else it draws after that picture reaches into the panel.
        kept.valid = false;
        DrawPicture("Res\\right.sbp", lay::kSidePanel.x, lay::PictureY(lay::kSidePanel.y));
        DrawPicture("Res\\menu.sbp", lay::kMenuButton.x, lay::PictureY(lay::kMenuButton.y));
        ShowSidePanel();
        const int from = back.drawnTop, to = std::min(back.drawnBottom, kv::kH);
        if (from < to) {
            const size_t at = static_cast<size_t>(from) * kv::kW, count = static_cast<size_t>(to - from) * kv::kW;
            std::memcpy(kept.frame.data() + at, back.px.data() + at, count * sizeof(uint32_t));
        }
        kept.textColour = back.textColour;
        kept.key = std::move(key);
        kept.valid = true;
        back.ForgetDrawnRows();
    }
    back.textColour = kept.textColour;
    FollowCursorCity();
    RequestRepaint();
}
