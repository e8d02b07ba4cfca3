// The city information panel: three pages of the city under the cursor.
#include <cstdio>

#include "citylist.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"

namespace {
// Text size for the whole panel; the helpers below pass it on so labels and values match in
// height.
constexpr int kTextSize = 50;
constexpr int kLabelX = 155;
constexpr int kValueX = 305;
// Five lines, 60 apart; a page's label i and value i share entry i.
constexpr int kLineY[5] = {120, 180, 240, 300, 360};

void Number(int32_t v, int x, int y) {
    char t[16];
    std::snprintf(t, sizeof t, "%d", static_cast<int>(v));
    DrawBufferText(t, x, y, kTextSize);
}

// The buffer has room for the widest case: two 11-character numbers, the slash and the terminator
// take 24 of its 32 bytes.
void Ratio(int32_t a, int32_t b, int x, int y) {
    char t[32];
    std::snprintf(t, sizeof t, "%d/%d", static_cast<int>(a), static_cast<int>(b));
    DrawBufferText(t, x, y, kTextSize);
}

// Label keys run on by number, so a page names just its first: 6 draws ATRR_STR6 to ATRR_STR10 at
// y 120 to 360. Reordering a page's values means renumbering its labels too.
void Labels(int first) {
    char key[16];
    for (int i = 0; i < 5; ++i) {
        std::snprintf(key, sizeof key, "ATRR_STR%d", first + i);
        DrawBufferText(LookupString(key), kLabelX, kLineY[i], kTextSize);
    }
}

// The panel never shows a negative amount; the record is mended as well.
void NoNegatives(City& c) {
    // Pointers to the fields, not copies, so the zero is written back into the city record itself.
    for (int32_t* f : {&c.farmland, &c.farmlandMax, &c.commerce, &c.commerceMax, &c.morale, &c.floodControl,
                       &c.population, &c.gold, &c.food, &c.garrison, &c.state})
        if (*f < 0) *f = 0;
}
}  // namespace

void CityList::Show() {
    LogBegin("CityList::Show", page);
    // Must come before the reference below, which indexes cities with currentCity.
    if (!OverflowCheck("citylist_view", __LINE__, kCityCount, currentCity)) return;
    City& c = cities[currentCity];
    NoNegatives(c);
    DrawFrameRect(kv::SurfaceId::Back, 140, 50, 690, 450);
    DrawBufferText(nameText, 155, 60, kTextSize);
    // Shown in place of an owner or prefect text that is empty.
    const char* none = LookupString("ATRR_STR70");
    switch (page) {
        case 0:
            Labels(1);
            DrawBufferText(*ownerText ? ownerText : none, kValueX, kLineY[0], kTextSize);
            DrawBufferText(*prefectText ? prefectText : none, kValueX, kLineY[1], kTextSize);
            Ratio(c.farmland, c.farmlandMax, kValueX, kLineY[2]);
            Ratio(c.commerce, c.commerceMax, kValueX, kLineY[3]);
            Number(c.morale, kValueX, kLineY[4]);
            break;
        case 1:
            Labels(6);
            Number(c.floodControl, kValueX, kLineY[0]);
            Number(c.population, kValueX, kLineY[1]);
            Number(c.gold, kValueX, kLineY[2]);
            Number(c.food, kValueX, kLineY[3]);
            Number(c.garrison, 425, kLineY[4]);
            break;
        default:
            DrawBufferText(LookupString("ATRR_STR0"), kLabelX, kLineY[0], kTextSize);
            DrawBufferText(GetCityStatue(), kValueX, kLineY[0], kTextSize);
            break;
    }
    DrawPicture("Res\\cross.sbp", 630, 10);
    // Asked for last, once the frame, texts and close cross are all in the back surface.
    RequestRepaint();
}

int32_t CityList::KeyDown(int32_t key) {
    LogBegin("CityList::KeyDown", key);
    const auto& cfg = kv::Config();
    if (key == cfg.keyReturn || key == cfg.keyEsc) return -1;
    // Pages stop at 0 and 2 without wrapping. A key at either end still counts as handled but
    // draws nothing.
    if (key == cfg.keyDown && page < 2) {
        ++page;
        Show();
    } else if (key == cfg.keyUp && page > 0) {
        --page;
        Show();
    }
    return 0;
}
