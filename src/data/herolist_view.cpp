// The general list on screen: six rows a page, six sets of columns.
#include <algorithm>

#include "herolist.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/saturate.h"
#include "toolkit/screen_layout.h"
#include "toolkit/string_table.h"

namespace {
// One column title and where it starts. Sets with fewer than five columns leave the remaining keys
// null, and the loops skip those.
struct Header {
    const char* key;
    int x;
};
// Headers of each column set; every set starts with the name column.
const Header kHeaders[6][5] = {
    {{"ATRR_STR17", 40}, {"ATRR_STR18", 260}},
    {{"ATRR_STR17", 40}, {"ATRR_STR19", 260}, {"ATRR_STR20", 520}},
    // The experience column ends short of the close box.
    {{"ATRR_STR17", 40}, {"ATRR_STR21", 240}, {"ATRR_STR22", 380}, {"ATRR_STR23", 510}, {"ATRR_STR24", 630}},
    {{"ATRR_STR17", 40}, {"ATRR_STR25", 240}, {"ATRR_STR26", 400}, {"ATRR_STR27", 560}},
    {{"ATRR_STR17", 40}, {"ATRR_STR28", 260}, {"ATRR_GOODS1", 480}},
    {{"ATRR_STR17", 40}, {"ATRR_GOODS2", 300}},
};
constexpr int kHeaderY = kv::layout::kListHeaderY;
constexpr int kFirstRowY = kv::layout::kListRows.y;
constexpr int kRowStep = kv::layout::kListRowH;
}  // namespace

int32_t HeroList::RowTextRight() const {
    // The last header of the set starts its column; a value or a name of up
    // to four characters follows it.
    constexpr int kLastColumnW = 160;
    int right = 0;
    // The rightmost title decides: set 0 gives 260 + 160 = 420, set 2 gives 630 + 160 = 790,
    // before the cap at the list's right edge.
    for (const Header& h : kHeaders[std::clamp(pager.columnSet, 0, 5)])
        if (h.key) right = std::max(right, h.x + kLastColumnW);
    return std::min(right, kv::layout::kListRows.Right());
}

// The step flags are read while the list is built but not set here, so they must hold their values
// before the call.
void HeroList::Init(int32_t c, int32_t r, int32_t p, int32_t orderCode, int32_t ruler) {
    LogBegin("HeroList::Init", orderCode);
    column = c;
    row = r;
    period = p;
    playerRuler = ruler;
    // Style and city both come before GetHeroNum, which filters by the city and picks the shown
    // part by the style.
    GetListStyle(orderCode);
    GetCityNum();
    GetHeroNum();
    pager.Reset();
}

void HeroList::DrawRow(int32_t k, int32_t id) {
    const HeroRecord& h = heroes[id];
    const int y = kFirstRowY + kRowStep * k;
    // The name and city getters take a place in the whole list, not an id: a part starting at 9,
    // with page top 2 and row 1, gives 12.
    const int32_t at = shownFirst + pager.pageTop + k;
    // Drawn first in every set, because the ruler column compares against the name this call
    // stores.
    DrawCentred(GetHeroName(at), 115, y);
    switch (pager.columnSet) {
        case 0: DrawCentred(GetHeroBelongTo(h.ruler), 345, y); break;
        case 1:
            DrawListText(GetHeroCity(at), 280, y);
            DrawListNumber(h.level, 530, y);
            break;
        case 2:
            DrawListNumber(h.force, 260, y);
            DrawListNumber(h.intellect, 400, y);
            // A ruler has a fixed text in the loyalty column, since he serves himself.
            if (h.ruler == kv::SatAdd(h.id, 1))
                DrawListText(LookupString("ATRR_STR71"), 530, y);
            else
                DrawListNumber(h.loyalty, 530, y);
            DrawListNumber(h.experience, 650, y);
            break;
        case 3:
            DrawListNumber(h.stamina, 260, y);
            DrawListText(GetStyle(h.troopType), 400, y);
            DrawListNumber(h.soldiers, 580, y);
            break;
        case 4:
            DrawListNumber(h.age, 280, y);
            // Treasure number 0 is an empty slot and leaves the column blank.
            if (h.goods1 != 0) {
                GetGoods(h.goods1, 1);
                DrawListText(goods1Text, 480, y);
            }
            break;
        case 5:
            if (h.goods2 != 0) {
                GetGoods(h.goods2, 2);
                DrawListText(goods2Text, 300, y);
            }
            break;
        default: break;
    }
}

void HeroList::Show(int32_t key) {
    LogBegin("HeroList::Show", key);
    // Cleared before the early return, so an empty list does not keep the row count of an earlier
    // draw.
    drawnRows = 0;
    if (shownRows <= 0) return;
    DrawListFrame(shownRows);
    const int32_t set = std::clamp(pager.columnSet, 0, 5);
    for (const Header& h : kHeaders[set])
        if (h.key) DrawListText(LookupString(h.key), h.x, kHeaderY);
    const int32_t rows = std::min(kListPageRows, shownRows - pager.pageTop);
    for (int32_t k = 0; k < rows; ++k) {
        const int32_t id = ShownHero(pager.pageTop + k);
        // Stops before an id that fails the bound can index heroes; ShownHero gives -1 for a row
        // outside the part.
        if (!OverflowCheck("herolist_view", __LINE__, kHeroCount, id)) break;
        // The ruler column ends at the first general who serves nobody.
        if (set == 0 && heroes[id].ruler == 0) break;
        DrawRow(k, id);
        // May end below the page's row count when one of the breaks above cuts the list short.
        ++drawnRows;
    }
    // Inverts what is already on the surface, so it has to follow the row texts.
    HighlightListRow(pager.cursorRow, 200);
    DrawPicture("Res\\cross.sbp", 730, 10);
    RequestRepaint();
}

int32_t HeroList::KeyDown(int32_t key) {
    LogBegin("HeroList::KeyDown", key);
    // An empty list answers any key with 1, the same as confirm, so a caller must be ready for
    // ShownHero to give -1.
    if (shownRows <= 0) return 1;
    // Allows column sets 0 to 5 and turns the page keys on.
    switch (PageKey(pager, key, shownRows, PagingRules{5, true})) {
        case PageResult::Confirm: return 1;
        case PageResult::Back: return -1;
        case PageResult::Ignored: return 0;
        case PageResult::Moved: break;
    }
    Show(key);
    return 0;
}
