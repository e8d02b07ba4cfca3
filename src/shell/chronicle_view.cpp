/*
 * Shows the chronicle as a scrolling list in a panel and takes the input while it is open. Opening
 * keeps the picture underneath, wraps the entries into rows and starts at the last page; after
 * that keys, clicks and the wheel only move the first row shown and draw the panel again. One
 * static view holds all of this. The picture has to be kept before the first drawing, since each
 * drawing begins by restoring it, and closing puts it back.
 */
#include "chronicle_view.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/chronicle.h"
#include "data/list_paging.h"
#include "mouse.h"
#include "panel_view.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"
#include "toolkit/style.h"

namespace kv {

namespace {

// The panel and its parts, in screen units.
constexpr int kLeft = 30, kTop = 70, kRight = 740, kBottom = 570;
constexpr int kDateX = 50, kTextX = 185, kTextRight = 700;
constexpr int kRowsTop = 135, kRowH = 30, kVisible = 13;
constexpr double kRowFont = 0.5;  // 25 units high with the default font size
constexpr int kBarX0 = 710, kBarX1 = 730;
constexpr int kBarTop = kRowsTop, kBarBottom = kRowsTop + kRowH * kVisible;
constexpr int kArrowH = 22;

struct Row {
    std::string date;  // on an entry's first row only
    std::string text;
};

struct View {
    bool open = false;
    int top = 0;
    std::vector<Row> rows;
    PanelUnder under;  // the back buffer as it was
};

View& TheView() {
    static View view;
    return view;
}

bool In(int x, int y, int x0, int x1, int y0, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

// Full-width marks that close a phrase: a row never starts with one.
bool ClosingMark(const std::string& gbk, size_t i) {
    if (i + 1 >= gbk.size()) return false;
    static const char* const kMarks[] = {"！", "，", "。", "？", "、", "：", "；", "）", "」", "』", "…"};
    for (const char* m : kMarks) {
        const std::string mark = G(m);
        if (gbk.compare(i, mark.size(), mark) == 0) return true;
    }
    return false;
}

}  // namespace

// One byte counts as one cell, so a double-byte character takes two and the sizes in bytes and in
// cells are the same number throughout.
std::vector<std::string> WrapChronicleRow(const std::string& gbk, int units) {
    std::vector<std::string> out;
    std::string row;
    std::vector<size_t> starts;  // where each character of the row begins
    int used = 0;
    for (size_t i = 0; i < gbk.size();) {
        const auto c = static_cast<unsigned char>(gbk[i]);
        const size_t len = c >= 0x81 && i + 1 < gbk.size() ? 2 : 1;
        const int w = static_cast<int>(len);
        // The test for an empty row lets a character wider than the limit in all the same; without
        // it an empty row would go out first.
        if (used + w > units && !row.empty()) {
            // A closing mark takes the row's last character down with it.
            std::string carried;
            // With a limit of 6 and three double-byte characters in the row, a comma would start
            // the next one. The third character moves down instead, leaving 4 cells above and a
            // new row of that character and the comma. A row of one character keeps it, or nothing
            // would be left there.
            if (len == 2 && ClosingMark(gbk, i) && starts.size() > 1) {
                carried = row.substr(starts.back());
                row.erase(starts.back());
            }
            out.push_back(row);
            row = carried;
            starts.assign(carried.empty() ? 0 : 1, 0);
            used = static_cast<int>(carried.size());
            if (carried.empty() && gbk[i] == ' ') {  // a row does not start with a blank
                ++i;
                continue;
            }
        }
        starts.push_back(row.size());
        row.append(gbk, i, len);
        used += w;
        i += len;
    }
    if (!row.empty()) out.push_back(row);
    return out;
}

namespace {

int RowHeight() { return std::max(1, MakeGameFont(kRowFont).height); }

void Layout(View& v) {
    v.rows.clear();
    // A half-width cell is half as wide as the font is high: 515 pixels at a height of 25 give
    // 1030 / 25 = 41 cells. The least is 2, so that a double-byte character fits.
    const int units = std::max(2, (kTextRight - kTextX) * 2 / RowHeight());
    for (const ChronicleEntry& e : TheChronicle().entries) {
        const std::vector<std::string> parts = WrapChronicleRow(e.text, units);
        // Only the first part carries the date. An entry with an empty text wraps to no parts and
        // gets no row.
        for (size_t i = 0; i < parts.size(); ++i) v.rows.push_back({i == 0 ? ChronicleDate(e) : "", parts[i]});
    }
}

// With 40 rows the last page starts at row 27; when the rows fit the panel the only top is 0.
int LastTop(const View& v) { return std::max(0, static_cast<int>(v.rows.size()) - kVisible); }

void Text(const std::string& gbk, int x, int y, double scale, int pair) {
    const GameFont font = MakeGameFont(scale);
    SetTextColourPair(pair, SurfaceId::Back);
    DrawText(SurfaceId::Back, gbk.c_str(), x, y, font);
    SurfaceOf(SurfaceId::Back).textColour = 0;
}

// A small triangle pointing up or down, in the frame's line colour.
void Triangle(int x0, int x1, int y0, int y1, bool up, uint32_t rgb) {
    const int h = y1 - y0;
    for (int i = 0; i < h; ++i) {
        const int row = up ? y0 + i : y1 - 1 - i;
        const int half = (x1 - x0) * (i + 1) / (2 * h);
        const int mid = (x0 + x1) / 2;
        FillRect(SurfaceId::Back, mid - half, row, mid + half + 1, row + 1, rgb);
    }
}

void Draw(View& v) {
    // Every drawing starts from the screen that was there.
    v.under.Restore();
    DrawFrameRect(SurfaceId::Back, kLeft, kTop, kRight, kBottom);
    DrawPicture("Res\\cross.sbp", layout::kCloseBox.x, layout::PictureY(layout::kCloseBox.y));
    Text(G("战役纪事"), 50, 85, 0.7, 1);
    char count[48];
    std::snprintf(count, sizeof count, "%d", static_cast<int>(TheChronicle().entries.size()));
    Text(std::string(count) + G(" 条"), 560, 95, 0.5, 0);
    const uint32_t line = MakeFrameStyle().line;
    FillRect(SurfaceId::Back, kLeft + 15, kRowsTop - 8, kRight - 15, kRowsTop - 6, line);
    if (v.rows.empty()) Text(G("尚无纪事：月末与战事的报告会记在这里。"), kDateX, kRowsTop, kRowFont, 0);
    for (int i = 0; i < kVisible && v.top + i < static_cast<int>(v.rows.size()); ++i) {
        const Row& r = v.rows[static_cast<size_t>(v.top + i)];
        const int y = kRowsTop + i * kRowH;
        if (!r.date.empty()) Text(r.date, kDateX, y, kRowFont, 1);
        Text(r.text, kTextX, y, kRowFont, 0);
    }
    // The scroll bar: arrows at both ends, the thumb for the rows in view.
    FillRect(SurfaceId::Back, kBarX0, kBarTop, kBarX1, kBarTop + 1, line);
    FillRect(SurfaceId::Back, kBarX0, kBarBottom - 1, kBarX1, kBarBottom, line);
    FillRect(SurfaceId::Back, kBarX0, kBarTop, kBarX0 + 1, kBarBottom, line);
    FillRect(SurfaceId::Back, kBarX1 - 1, kBarTop, kBarX1, kBarBottom, line);
    Triangle(kBarX0 + 4, kBarX1 - 4, kBarTop + 5, kBarTop + kArrowH - 5, true, line);
    Triangle(kBarX0 + 4, kBarX1 - 4, kBarBottom - kArrowH + 5, kBarBottom - 5, false, line);
    const int track0 = kBarTop + kArrowH, track1 = kBarBottom - kArrowH;
    // Counting at least kVisible rows avoids a division by zero and lets the thumb fill the track
    // when the rows fit. With 40 rows and top 27 it runs from 157 + 346 * 27 / 40 = 390 to 503,
    // less a margin of 2.
    const int total = std::max(static_cast<int>(v.rows.size()), kVisible);
    const int t0 = track0 + (track1 - track0) * v.top / total;
    const int t1 = track0 + (track1 - track0) * std::min(total, v.top + kVisible) / total;
    FillRect(SurfaceId::Back, kBarX0 + 4, t0 + 2, kBarX1 - 4, std::max(t0 + 6, t1 - 2), line);
    Text(G("方向键、滚轮或点击滚动条翻看；Esc 或回车关闭"), kDateX, kBottom - 32, 0.45, 0);
    RequestRepaint();
}

void ScrollTo(View& v, int top) {
    // Callers may pass a row before the first or past the last page; clamping here keeps top in
    // range for them. An unchanged top draws nothing.
    top = std::clamp(top, 0, LastTop(v));
    if (top == v.top) return;
    v.top = top;
    Draw(v);
}

void Key(View& v, int key) {
    const Settings& k = Config();
    if (key == k.keyEsc || key == k.keyReturn) return CloseChronicleView();
    if (key == k.keyUp) return ScrollTo(v, v.top - 1);
    if (key == k.keyDown) return ScrollTo(v, v.top + 1);
    if (key == k.keyLeft || key == kKeyPageUp) return ScrollTo(v, v.top - kVisible);
    if (key == k.keyRight || key == kKeyPageDown) return ScrollTo(v, v.top + kVisible);
    if (key == k.keyHome) return ScrollTo(v, 0);
}

void Click(View& v, int x, int y) {
    // The first box lies to the right of the panel, whose edge is at 740. A click there or
    // anywhere else outside the panel closes the reader.
    if (In(x, y, 745, 790, 50, 95) || !In(x, y, kLeft, kRight, kTop, kBottom)) return CloseChronicleView();
    if (!In(x, y, kBarX0 - 6, kBarX1 + 6, kBarTop, kBarBottom)) return;
    if (y < kBarTop + kArrowH) return ScrollTo(v, v.top - 1);
    if (y > kBarBottom - kArrowH) return ScrollTo(v, v.top + 1);
    // On the track: the rows at that height of the whole come into view.
    const int track0 = kBarTop + kArrowH, track1 = kBarBottom - kArrowH;
    // A click at height 330 among 40 rows gives 40 * 173 / 346 = 20. Half a page is then taken
    // off, so row 20 lands in the middle of the rows shown.
    const int row = static_cast<int>(v.rows.size()) * (y - track0) / std::max(1, track1 - track0);
    ScrollTo(v, row - kVisible / 2);
}

}  // namespace

void OpenChronicleView() {
    LogBegin("ChronicleView::Open");
    View& v = TheView();
    // A second opening must not reach Keep, which would take the picture with the panel already on
    // it.
    if (v.open) return;
    v.open = true;
    v.under.Keep();
    Layout(v);
    v.top = LastTop(v);  // the newest reports first in view
    Draw(v);
}

void CloseChronicleView() {
    LogBegin("ChronicleView::Close");
    View& v = TheView();
    // Only an open reader puts its picture back, once for each opening; a later call would cover
    // what has been drawn since.
    if (!v.open) return;
    v.open = false;
    v.under.PutBack();
}

bool ChronicleViewOpen() { return TheView().open; }

bool ChronicleViewEvent(const plat::Event& e) {
    View& v = TheView();
    if (!v.open) return false;
    return PanelEvent(e, {[&v](int key) { Key(v, key); }, [&v](int x, int y) { Click(v, x, y); },
                          [&v](bool up) { ScrollTo(v, v.top + (up ? -3 : 3)); }});
}

ChronicleLayout ChronicleViewLayout() {
    const View& v = TheView();
    return {static_cast<int>(v.rows.size()), v.top, kVisible};
}

nlohmann::json ChronicleDump() {
    const auto& entries = TheChronicle().entries;
    nlohmann::json last = nlohmann::json::array();
    constexpr size_t kShown = 10;
    // The latest ten: with 25 entries it starts at 15. The size is compared first because the
    // unsigned difference would wrap round when there are fewer than ten.
    for (size_t i = entries.size() > kShown ? entries.size() - kShown : 0; i < entries.size(); ++i)
        last.push_back(GbkToUtf8(ChronicleDate(entries[i]) + " " + entries[i].text));
    const View& v = TheView();
    return {{"count", entries.size()},
            {"last", last},
            {"view", {{"open", v.open}, {"top", v.top}, {"rows", v.rows.size()}, {"visible", kVisible}}}};
}

}  // namespace kv
