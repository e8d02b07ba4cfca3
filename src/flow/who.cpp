/*
 * Shows the rulers of a period and starts the campaign for the one picked. InitWho sets the period
 * and the menu that Show and the keys rely on; each key given to the menu repaints the screen,
 * whose map marks and strength line follow the menu's cursor. Begin is the common way into the
 * map, for a picked ruler as for StartLoaded, and from then on started sends the keys to GameMap.
 */
#include "who.h"

#include <cstdio>
#include <string>

#include "data/chronicle.h"
#include "data/realm_record.h"
#include "data/country.h"
#include "ruler_strength.h"
#include "toolkit/gbk.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"
#include "toolkit/text_tables.h"
#include "widgets/screen_state.h"

namespace {
constexpr int kSquare = 10;  // the mark of an owned city on the small map
}  // namespace

const char* PeriodCaption(int32_t period) {
    char key[24];
    // Caption keys count from 1: period 0 asks for dWhoTitle1.
    std::snprintf(key, sizeof key, "dWhoTitle%d", static_cast<int>(period + 1));
    const char* caption = LookupString(key);
    return caption[0] ? caption : LookupString("dWhoTitle1");
}

const char* RulerListPath(int32_t p) {
    // The buffer is shared by all calls, so an answer holds only until the next one.
    static char path[64];
    std::snprintf(path, sizeof path, "Res\\%s_em.sss", PeriodStem(p));
    return path;
}

void Who::InitWho(int32_t p) {
    LogBegin("Who::InitWho", p);
    started = 0;
    choicePeriod = p;
    menuResult = 0;
    const kv::layout::Point at = kv::layout::kRulerMenuAt;
    const kv::layout::Size cells = kv::layout::kRulerMenuCells;
    rulerMenu.InitMenu(cells.w, cells.h, at.x, at.y, kRulerSlots, RulerListPath(p), 0, 1);
}

void Who::Show() {
    LogBegin("Who::Show", rulerMenu.cursor);
    DrawPicture(kv::PanelPictureStyle() ? "Res\\white.sbp" : "Res\\kuang.sbp", 0, 0);
    DrawBufferText(LookupString("dChoseKing"), 370, 80, 50);
    ShowPeriodCaption();
    namespace lay = kv::layout;
    DrawPicture("Res\\who.sbp", lay::kWhoMap.x, lay::PictureY(lay::kWhoMap.y));
    DrawPicture("Res\\cross.sbp", lay::kCloseBox.x, lay::PictureY(lay::kCloseBox.y));
    rulerMenu.Show(0);
    // The marks are painted over the small map, so its picture has to be drawn first.
    GameWorldRevlcd();
    ShowStrength();
    RequestRepaint();
}

std::string Who::StrengthLine() const {
    const RulerStrength s = StrengthAtOpening(choicePeriod, rulerMenu.cursor);
    return kv::G("城池 ") + std::to_string(s.cities) + kv::G("　武将 ") + std::to_string(s.generals) +
           kv::G("　士兵 ") + std::to_string(s.soldiers);
}

void Who::ShowStrength() {
    // Under the small map: how much the highlighted ruler starts with.
    namespace lay = kv::layout;
    constexpr int kSize = 22, kGap = 6;
    DrawBufferText(StrengthLine().c_str(), lay::kWhoMap.x, lay::kWhoMap.y + lay::kWhoMap.h + kGap, kSize);
}

void Who::ShowPeriodCaption() {
    // The period's own caption, one character under another down the left
    // margin; a period without one (from Res/period.sdt) takes the first's.
    const std::string caption = PeriodCaption(choicePeriod);
    constexpr int kX = 26, kTop = 150, kSize = 30, kPitch = 36;
    int y = kTop;
    // Testing i + 1 against the size, rather than i against size - 1, keeps an empty caption from
    // wrapping round. An odd last byte is left out: 5 bytes give two characters, at y 150 and 186.
    for (size_t i = 0; i + 1 < caption.size(); i += 2, y += kPitch) {
        const std::string one = caption.substr(i, 2);  // the captions are double-byte only
        DrawBufferText(one.c_str(), kX, y, kSize);
    }
}

void Who::GameWorldRevlcd() {
    LogBegin("Who::GameWorldRevlcd", rulerMenu.cursor);
    int32_t count = 0;
    int32_t cities[kCityCount] = {};
    GetLine(CityOwnerTablePath(choicePeriod), rulerMenu.cursor, count, cities, kCityCount);
    int32_t who[kStoreSize] = {};
    GetStore("Res//who.sdt", who);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t c = cities[i];
        // City c's marker is the pair (who[2c - 2], who[2c - 1]).
        if (c < 1 || !OverflowCheck("who", __LINE__, kStoreSize / 2, c - 1)) continue;
        // City 3 takes its place from who[4] and who[5]; a marker of (100, 200) puts the square's
        // corner at (102, 198). The sums are 64-bit so that no table value overflows, and the next
        // line drops far-off places before they are narrowed to int.
        const int64_t x = int64_t{who[2 * c - 2]} + 2, y = int64_t{who[2 * c - 1]} - 2;
        if (x < -kSquare || x > kv::kW || y < -kSquare || y > kv::kH) continue;
        FillRect(kv::SurfaceId::Back, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + kSquare,
                 static_cast<int>(y) + kSquare, 0x000000);
    }
}

int32_t Who::KeyDown(int32_t key) {
    LogBegin("Who::KeyDown", key);
    if (started == 1) {
        // The base must be named, as a plain KeyDown would call this method again.
        if (GameMap::KeyDown(key) == -1) {
            started = 0;
            return -1;
        }
        return 0;
    }
    if (key == kv::Config().keyEsc) {
        started = 0;
        return -1;
    }
    menuResult = rulerMenu.KeyDown(key);
    Show();
    if (menuResult != 0) {
        Begin(rulerMenu.cursor);
        GameMap::Show(0);
    }
    return 0;
}

// Leaves rulerMenu as it is, so the position has to come from the caller.
void Who::StartLoaded(int32_t p, int32_t position) {
    LogBegin("Who::StartLoaded", p);
    choicePeriod = p;
    menuResult = 0;
    Begin(position);
}

void Who::Begin(int32_t position) {
    kv::ScreenStateValue() = kv::kScreenMap;
    started = 1;
    kv::ChronicleClear();
    // startCities is added to below, so the count of an earlier campaign has to be cleared first.
    kv::RealmRecordClear();
    InitMap(position, choicePeriod);
    // Where the campaign starts, for its closing screen; a load reads its
    // own record over this.
    kv::RealmRecord& realm = kv::TheRealmRecord();
    realm.startYear = date.year;
    realm.startMonth = date.month;
    for (const City& c : cityList.cities) realm.startCities += c.owner == playerRuler ? 1 : 0;
}
