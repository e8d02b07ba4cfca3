/*
 * Gives the list views one set of paging rules and drawing helpers. PageKey changes the caller's
 * pager for a given row count and reports whether to confirm, go back, redraw or do nothing. Frame
 * and highlight take their geometry from the same layout values as the rows, so a change there
 * moves them together.
 */
#include "list_paging.h"

#include <cstdio>
#include <cstring>

#include "toolkit/canvas.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"

namespace {
namespace lay = kv::layout;
constexpr int kListTextSize = 50;
}  // namespace

// n must be above 0; both lists return early when empty. Moved is also the answer when a key had
// no effect, such as down at the end.
PageResult PageKey(ListPager& p, int32_t key, int32_t n, const PagingRules& rules) {
    const auto& cfg = kv::Config();
    if (key == cfg.keyDown) {
        // The cursor stops on the page's last row (or the list's last row) and
        // the page moves on under it, until the last six rows are shown.
        if (++p.cursorRow >= kListPageRows || p.pageTop + p.cursorRow >= n) {
            --p.cursorRow;
            // With 8 rows the page top goes 0, 1, 2 and then stays at 2, where rows 2 to 7 are
            // shown.
            if (++p.pageTop >= n - 5) p.pageTop = n - kListPageRows;
        }
    } else if (key == cfg.keyUp) {
        if (--p.cursorRow < 0) {
            p.cursorRow = 0;
            if (--p.pageTop < 0) p.pageTop = 0;
        }
    } else if (rules.pageKeys && key == kKeyPageDown) {
        p.pageTop += kListPageRows;
        // From top 0 of 8 rows the jump to 6 is pulled back to 2, keeping the page full; the
        // cursor row is unchanged.
        if (p.pageTop > n - kListPageRows) p.pageTop = n - kListPageRows;
    } else if (rules.pageKeys && key == kKeyPageUp) {
        p.pageTop -= kListPageRows;
        if (p.pageTop < 0) p.pageTop = 0;
    } else if (key == cfg.keyRight) {
        if (p.columnSet < rules.lastColumnSet) ++p.columnSet;
    } else if (key == cfg.keyLeft) {
        if (p.columnSet > 0) --p.columnSet;
    } else if (key == cfg.keyReturn) {
        return PageResult::Confirm;
    } else if (key == cfg.keyEsc) {
        return PageResult::Back;
    } else {
        return PageResult::Ignored;
    }
    // A list that fits on one page starts at 0. This also mends the negative tops left above: 4
    // rows would give 4 - 6 = -2.
    if (n < kListPageRows + 1 || p.pageTop < 0) p.pageTop = 0;
    // A list that shrank under the cursor (an entry removed) keeps it on a row.
    if (p.pageTop + p.cursorRow >= n) p.cursorRow = n - 1 - p.pageTop;
    if (p.cursorRow < 0) p.cursorRow = 0;
    return PageResult::Moved;
}

// The frame grows with the rows up to one full page and then stays that height.
int ListFrameBottom(int32_t rows) {
    const int shown = rows < kListPageRows ? rows : kListPageRows;
    return lay::kListRows.y + shown * lay::kListRowH - lay::kListRowInset;
}

void DrawListFrame(int32_t rows) {
    const lay::Rect& r = lay::kListRows;
    DrawFrameRect(kv::SurfaceId::Back, r.x, lay::kListFrameTop, r.Right(), ListFrameBottom(rows));
}

// row counts from the top of the page, not of the list.
void HighlightListRow(int32_t row, int width) {
    const lay::Rect& r = lay::kListRows;
    const int inset = lay::kListRowInset;
    BlitRect(kv::SurfaceId::Back, r.x + inset, r.y + lay::kListRowH * row, width, lay::kListRowH - 2 * inset, nullptr,
             0, 0, kv::BlitMode::Invert);
}

void DrawCentred(const char* text, int x, int y) {
    const int bytes = static_cast<int>(std::strlen(text));
    // Allows 25 pixels a byte and steps back half the width: 6 bytes centred on 115 start at 40.
    DrawBufferText(text, x - bytes * 25 / 2, y, kListTextSize);
}

void DrawListText(const char* text, int x, int y) { DrawBufferText(text, x, y, kListTextSize); }

void DrawListNumber(int32_t value, int x, int y) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    DrawBufferText(text, x, y, kListTextSize);
}
