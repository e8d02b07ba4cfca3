/*
 * Shows the realm chart as a panel over the current screen and lets keys, clicks and the wheel
 * move the cursor, change the measure or zoom. One static view holds the state. Input changes its
 * cursor, measure or span, then the window of months is fitted to the record and the panel is
 * drawn again over the restored background. Opening must come first: while the view is closed its
 * event handler takes nothing, and the input goes on to others.
 */
#include "chart_view.h"

#include <algorithm>
#include <memory>
#include <string>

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

constexpr int kLeft = 20, kTop = 60, kRight = 780, kBottom = 580;
// kTabW is the step from tab to tab; the drawn box is 6 pixels narrower, and a click in that gap
// counts for the tab on its left.
constexpr int kTabsX = 40, kTabsY = 112, kTabW = 72, kTabH = 28;
constexpr int kSmallestSpan = 12;  // zoomed in as far as a year

struct View {
    bool open = false;
    ChartChoice choice;
    int span = 0;  // months in view; 0 the whole record
    PanelUnder under;
};

// The state outlives closing, which is how the next opening finds the measure last chosen.
View& TheView() {
    static View view;
    return view;
}

bool In(int x, int y, int x0, int x1, int y0, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

int Months() { return static_cast<int>(TheRealmRecord().months.size()); }

// The run of months in view: the whole record, or `span` months around the
// cursor.
void Frame(View& v, bool centre = false) {
    const int n = Months();
    v.choice = ClampChoice(TheRealmRecord(), v.choice);
    if (n == 0) return;
    if (v.span <= 0 || v.span >= n) {
        v.span = 0;
        v.choice.first = 0;
        v.choice.last = n - 1;
        return;
    }
    // The window stays put while the cursor moves inside it. Once the cursor leaves, or the span
    // has changed, it is centred anew: with months 12 to 23 in view, a step to 24 gives 18 to 29.
    if (centre || v.choice.cursor < v.choice.first || v.choice.cursor > v.choice.last ||
        v.choice.last - v.choice.first + 1 != v.span) {
        // The clamp keeps the window full at either end: of 48 months with span 12, cursor 47 asks
        // for 41 but gets 36, showing 36 to 47.
        v.choice.first = std::clamp(v.choice.cursor - v.span / 2, 0, n - v.span);
        v.choice.last = v.choice.first + v.span - 1;
    }
}

void Text(const std::string& gbk, int x, int y, double scale, uint32_t colour = 0) {
    Surface& s = SurfaceOf(SurfaceId::Back);
    const bool clear = s.transparentText;
    s.textColour = colour;
    s.transparentText = true;
    DrawText(SurfaceId::Back, gbk.c_str(), x, y, MakeGameFont(scale));
    // The colour goes back to 0, not to its earlier value; only the transparency flag is kept.
    s.textColour = 0;
    s.transparentText = clear;
}

void Draw(View& v) {
    // Restoring first keeps the old panel from showing through the new one.
    v.under.Restore();
    DrawChartPanel(v.choice, G("势力图表"));
    Text(G("←→ 月份  ↑↓ 项目  空格 放大  Home 全部  滚轮缩放  Esc 关闭"), 40, kBottom - 30, 0.4);
    RequestRepaint();
}

void Redraw(View& v) {
    Frame(v);
    Draw(v);
}

void MoveCursor(View& v, int by) {
    // With an empty record the upper bound would be -1, below the lower one, which std::clamp does
    // not allow; hence the max.
    v.choice.cursor = std::clamp(v.choice.cursor + by, 0, std::max(0, Months() - 1));
    Redraw(v);
}

void Zoom(View& v, bool in) {
    const int n = Months();
    const int now = v.span == 0 ? n : v.span;
    // Halves or doubles the span: 100 months go to 50, 25, then 12 and no further; outwards 12,
    // 24, 48, 96, and then 0 for the whole record.
    const int next = in ? std::max(kSmallestSpan, now / 2) : now * 2;
    v.span = next >= n ? 0 : next;
    Frame(v, true);
    Draw(v);
}

void SetMeasure(View& v, int measure) {
    // Adding the count first lets -1 wrap round to the last measure, as % alone would leave it
    // negative.
    v.choice.measure = (measure + kMeasureCount) % kMeasureCount;
    Redraw(v);
}

void Key(View& v, int key) {
    const Settings& k = Config();
    if (key == k.keyEsc || key == k.keyReturn) return CloseChartView();
    if (key == k.keyLeft) return MoveCursor(v, -1);
    if (key == k.keyRight) return MoveCursor(v, 1);
    if (key == kKeyPageUp) return MoveCursor(v, -12);
    if (key == kKeyPageDown) return MoveCursor(v, 12);
    if (key == k.keyUp) return SetMeasure(v, v.choice.measure - 1);
    if (key == k.keyDown) return SetMeasure(v, v.choice.measure + 1);
    if (key == k.keySpace) return Zoom(v, true);
    if (key == k.keyHome) {
        v.span = 0;
        return Redraw(v);
    }
}

void Click(View& v, int x, int y) {
    if (In(x, y, layout::kCloseBox.x, layout::kCloseBox.Right(), layout::kCloseBox.y, layout::kCloseBox.Bottom()) ||
        !In(x, y, kLeft, kRight, kTop, kBottom))
        return CloseChartView();
    // In counts both edges, so the -1 keeps the division below kMeasureCount. A click at x 184
    // gives (184 - 40) / 72, tab 2.
    if (In(x, y, kTabsX, kTabsX + kTabW * kMeasureCount - 1, kTabsY, kTabsY + kTabH))
        return SetMeasure(v, (x - kTabsX) / kTabW);
    const int32_t month = ChartMonthAt(v.choice, ChartLayout{}, x);
    const ChartRect& p = ChartLayout{}.plot;
    // The 20 pixels below the plot also pick a month.
    if (month >= 0 && y >= p.top && y <= p.bottom + 20) {
        v.choice.cursor = month;
        Redraw(v);
    }
}

}  // namespace

// Draws on the back surface without asking for a repaint, so the picture export can use it too.
// The choice is drawn as given; fitting it to the record is the caller's part.
void DrawChartPanel(const ChartChoice& choice, const char* title) {
    DrawFrameRect(SurfaceId::Back, kLeft, kTop, kRight, kBottom);
    DrawPicture("Res\\cross.sbp", layout::kCloseBox.x, layout::PictureY(layout::kCloseBox.y));
    Text(title, 40, 72, 0.6);
    // The measures as tabs; the chosen one stands in reverse.
    const FrameStyle frame = MakeFrameStyle();
    for (int m = 0; m < kMeasureCount; ++m) {
        const int x = kTabsX + m * kTabW;
        const bool chosen = m == choice.measure;
        FillRect(SurfaceId::Back, x, kTabsY, x + kTabW - 6, kTabsY + kTabH, chosen ? 0x000000 : 0xFFFFFF);
        FillRect(SurfaceId::Back, x, kTabsY + kTabH, x + kTabW - 6, kTabsY + kTabH + 2, frame.line);
        Text(MeasureName(m), x + 8, kTabsY + 3, 0.44, chosen ? 0xFFFFFF : 0x000000);
    }
    DrawRealmChart(TheRealmRecord(), choice, ChartLayout{}, Config().color);
}

void OpenChartView() {
    LogBegin("ChartView::Open");
    View& v = TheView();
    // A second call while open must not run Keep again, as the panel itself is on the surface by
    // then.
    if (v.open) return;
    v.open = true;
    v.under.Keep();
    v.span = 0;
    v.choice = ChartChoice{v.choice.measure, 0, -1, -1};  // the newest month under the cursor
    Redraw(v);
}

void CloseChartView() {
    LogBegin("ChartView::Close");
    View& v = TheView();
    if (!v.open) return;
    v.open = false;
    v.under.PutBack();
}

bool ChartViewOpen() { return TheView().open; }
ChartChoice ChartViewChoice() { return TheView().choice; }
int ChartViewSpan() { return TheView().span; }

bool ChartViewEvent(const plat::Event& e) {
    View& v = TheView();
    if (!v.open) return false;
    return PanelEvent(e, {[&v](int key) { Key(v, key); }, [&v](int x, int y) { Click(v, x, y); },
                          [&v](bool up) { Zoom(v, up); }});
}

nlohmann::json ChartDump() {
    const View& v = TheView();
    return {{"open", v.open},
            {"measure", v.choice.measure},
            {"first", v.choice.first},
            {"last", v.choice.last},
            {"cursor", v.choice.cursor},
            {"span", v.span}};
}

}  // namespace kv
