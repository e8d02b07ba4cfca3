/*
 * Reads a period's treasures and builds one list of table indexes in two stretches: those lying in
 * a city, then those a chosen holder has and is not using. Init stores the request, finds the city
 * and fills the list; showHolder then decides which stretch the row methods expose. Keys go to the
 * shared paging code, and a move redraws the list. The table must be loaded before Init, since the
 * list is filtered from it.
 */
#include "goodlist.h"

#include <algorithm>
#include <cstdio>

#include "map_cells.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/saturate.h"
#include "toolkit/screen_layout.h"
#include "toolkit/string_table.h"
#include "toolkit/text_tables.h"

namespace {
constexpr int32_t kGoodsFileFields = 10;
constexpr int kHeaderY = kv::layout::kListHeaderY;
constexpr int kFirstRowY = kv::layout::kListRows.y;
constexpr int kRowStep = kv::layout::kListRowH;
}  // namespace

void GoodList::PubInit(int32_t p) {
    LogBegin("GoodList::PubInit", p);
    char path[64];
    // Files are numbered from 1, so period 0 reads goods1.sdt; the addition saturates instead of
    // overflowing.
    std::snprintf(path, sizeof path, "Res\\Good\\goods%d.sdt", static_cast<int>(kv::SatAdd(p, 1)));
    kv::IntReader in(path);
    int32_t v[kGoodsFileFields];
    // Stops at the table's size or at the first record that cannot be read; entries not reached
    // keep their values.
    for (int32_t i = 0; i < kGoodsCount && in.NextRecord(v, kGoodsFileFields); ++i) {
        GoodsRecord& g = goods[i];
        g.id = v[0];
        g.holder = v[1];
        g.inUse = v[2];
        g.forceBonus = v[3];
        g.intellectBonus = v[4];
        g.horseBonus = v[5];
        g.troopType = v[6];
        g.city = v[7];
        g.destinedFinder = v[8];
        g.present = v[9];
    }
}

void GoodList::Init(int32_t c, int32_t r, int32_t p, int32_t h, int32_t ruler) {
    LogBegin("GoodList::Init", h);
    column = c;
    row = r;
    period = p;
    holder = h;
    rulerPosition = ruler;
    showHolder = h != -1;
    // The city must be found first, because GetGoodNum filters by currentCity.
    GetCityNum();
    GetGoodNum();
    pager.Reset();
}

void GoodList::GetCityNum() {
    LogBegin("GoodList::GetCityNum");
    currentCity = CityAtCell(column, row, currentCity);
}

// An entry that does not fit is dropped and the count stays put, so listedCount always matches
// what was stored.
void GoodList::Append(int32_t index) {
    if (OverflowCheck("goodlist", __LINE__, kGoodsCount, listedCount)) listed[listedCount++] = index;
}

void GoodList::GetGoodNum() {
    LogBegin("GoodList::GetGoodNum");
    listedCount = 0;
    for (int32_t i = 0; i < kGoodsCount; ++i) {
        const GoodsRecord& g = goods[i];
        // Records number cities from 1 and currentCity counts from 0: index 4 matches city 5.
        if (g.city == currentCity + 1 && g.present == 1 && g.holder == 0) Append(i);
    }
    // Taken between the two passes, as it marks where the holder's stretch begins.
    inCityCount = listedCount;
    for (int32_t i = 0; i < kGoodsCount; ++i) {
        const GoodsRecord& g = goods[i];
        // With a holder other than 0 no treasure passes both tests, so the stretches do not
        // overlap.
        if (g.present == 1 && g.holder == holder && g.inUse == 0) Append(i);
    }
    heldCount = listedCount - inCityCount;
}

int32_t GoodList::ShownGoods(int32_t position) const {
    if (position < 0 || position >= ShownRows()) return -1;
    // With 3 treasures in the city and 2 held, row 1 of the holder's part is entry 3 + 1 = 4 of
    // the list.
    const int32_t at = (showHolder ? inCityCount : 0) + position;
    return at < listedCount ? listed[at] : -1;
}

const char* GoodList::GetGoodName(int32_t i) const {
    if (!OverflowCheck("goodlist", __LINE__, kGoodsCount, i)) return "";
    // The name is looked up by the record's own id, not by its place in the table.
    return GoodsName(RefIndex(goods[i].id));
}

const char* GoodList::GetGoodUse(int32_t i) const {
    if (!OverflowCheck("goodlist", __LINE__, kGoodsCount, i)) return "";
    return LookupString(goods[i].inUse ? "GOODS_USEFLAG1" : "GOODS_USEFLAG0");
}

// A treasure not in use gives the ATRR_STR70 text; one in use gives the text of troop type 0 to 5,
// or an empty string for any other type.
const char* GoodList::GetGoodChange(int32_t i) const {
    static const char* const kKeys[6] = {"ATRR_STR11", "ATRR_STR12", "ATRR_STR13",
                                         "ATRR_STR14", "ATRR_STR15", "ATRR_STR16"};
    if (!OverflowCheck("goodlist", __LINE__, kGoodsCount, i)) return "";
    const GoodsRecord& g = goods[i];
    if (g.inUse == 0) return LookupString("ATRR_STR70");
    return g.troopType >= 0 && g.troopType < 6 ? LookupString(kKeys[g.troopType]) : "";
}

void GoodList::DrawRow(int32_t k, int32_t index) {
    const GoodsRecord& g = goods[index];
    // k counts rows on the page, while index names the treasure in the table.
    const int y = kFirstRowY + kRowStep * k;
    DrawListText(GetGoodName(index), 40, y);
    switch (pager.columnSet) {
        case 0:
            DrawListText(GetGoodUse(index), 300, y);
            DrawListNumber(g.forceBonus, 530, y);
            break;
        case 1:
            DrawListNumber(g.intellectBonus, 300, y);
            DrawListNumber(g.horseBonus, 530, y);
            break;
        default: DrawListText(GetGoodChange(index), 300, y); break;
    }
}

void GoodList::Show(int32_t key) {
    LogBegin("GoodList::Show", key);
    const int32_t n = ShownRows();
    // An empty part leaves the screen as it is: no frame and no repaint.
    if (n <= 0) return;
    DrawListFrame(n);
    DrawListText(LookupString("GOODS_ATRR_STR0"), 40, kHeaderY);
    switch (pager.columnSet) {
        case 0:
            DrawListText(LookupString("GOODS_ATRR_STR1"), 300, kHeaderY);
            DrawListText(LookupString("GOODS_ATRR_STR2"), 520, kHeaderY);
            break;
        case 1:
            DrawListText(LookupString("GOODS_ATRR_STR3"), 300, kHeaderY);
            DrawListText(LookupString("GOODS_ATRR_STR4"), 520, kHeaderY);
            break;
        default: DrawListText(LookupString("GOODS_ATRR_STR5"), 300, kHeaderY); break;
    }
    // A short list draws just its own rows: 4 treasures from page top 0 give 4, not a full page.
    const int32_t rows = std::min(kListPageRows, n - pager.pageTop);
    for (int32_t k = 0; k < rows; ++k) {
        const int32_t index = ShownGoods(pager.pageTop + k);
        if (index < 0) break;
        DrawRow(k, index);
    }
    HighlightListRow(pager.cursorRow, 240);
    RequestRepaint();
}

int32_t GoodList::KeyDown(int32_t key) {
    LogBegin("GoodList::KeyDown", key);
    const int32_t n = ShownRows();
    // With no rows the pager is not asked, so return and escape give 0 here as well.
    if (n <= 0) return 0;
    // Column sets run from 0 to 2, and page keys are off, so they come back as Ignored.
    switch (PageKey(pager, key, n, PagingRules{2, false})) {
        case PageResult::Confirm: return 1;
        case PageResult::Back: return -1;
        case PageResult::Ignored: return 0;
        case PageResult::Moved: break;
    }
    Show(key);
    return 0;
}
