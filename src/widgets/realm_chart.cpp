/*
 * Draws the recorded strength of the houses as a line chart with a legend, on the back surface.
 * ClampChoice first turns the asked measure, month range and cursor into valid indices; ChartLines
 * then makes one series per ruler, with a pixel height for each month or -1 where the ruler is
 * absent. DrawRealmChart paints from back to front: scale, years, cursor, lines and legend.
 * ChartMonthAt goes the other way, from a pixel column to a month, and has to agree with XOf. An
 * empty record is carried as a range whose last lies before its first.
 */
#include "realm_chart.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "toolkit/banner_flag.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/name_tables.h"
#include "toolkit/style.h"

namespace kv {

namespace {

constexpr uint32_t kInk = 0x000000, kPaper = 0xFFFFFF;
constexpr uint32_t kGrid = 0xB0B0B0;
// The plain styles tell the banners apart by the line itself: six dash
// patterns (a bit for each step along the line), each plain or with a small
// square every few dozen pixels.
constexpr uint16_t kDashes[6] = {0xFFFF, 0xFFF0, 0xF0F0, 0xCCCC, 0xFF18, 0xFCCC};
constexpr int kMarkEvery = 48;
constexpr double kLabelFont = 0.36;  // 18 units high with the default font

struct Pen {
    uint32_t colour = kInk;
    uint16_t dashes = 0xFFFF;
    int width = 1;
    bool marks = false;
    bool outline = false;  // a light colour gets a dark edge on white paper
};

// Weighted brightness from 0 to 255, in whole numbers: pure red gives 255 * 30 / 100 = 76.
uint32_t Luma(uint32_t rgb) { return (((rgb >> 16) & 0xFF) * 30 + ((rgb >> 8) & 0xFF) * 59 + (rgb & 0xFF) * 11) / 100; }

// Style 1 relies on colour and draws solid lines; the other styles use the dash pattern b % 6,
// with squares from banner 6 on, so banner 8 has pattern 2 with squares. An unknown banner takes
// pattern 0. The player's line is the widest in each style.
Pen PenOf(int32_t banner, int style, bool player) {
    Pen p;
    const int b = banner >= 0 && banner < kBannerCount ? banner : 0;
    p.colour = ChartLineColour(banner, style);
    p.width = player ? 3 : (style == 1 ? 2 : 1);
    if (style != 1) {
        p.dashes = kDashes[b % 6];
        p.marks = b >= 6;
    } else {
        p.outline = Luma(p.colour) > 180;
    }
    return p;
}

// Draws into pixels it does not own. Its other methods write through Dot, so clip bounds them too;
// the clip includes its right and bottom edges and must itself lie within the surface.
struct Plotter {
    uint32_t* px;
    ChartRect clip;
    void Dot(int x, int y, uint32_t c) const {
        if (x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) return;
        px[static_cast<size_t>(y) * kW + x] = c;
    }
    void Blob(int x, int y, int width, uint32_t c) const {
        // The division rounds towards zero, so the square is exactly width wide: 2 covers 0..1, 3
        // covers -1..1 and 4 covers -1..2.
        const int lo = -(width - 1) / 2, hi = width / 2;
        for (int dy = lo; dy <= hi; ++dy)
            for (int dx = lo; dx <= hi; ++dx) Dot(x + dx, y + dy, c);
    }
    // A line from (x0, y0) to (x1, y1); step counts along the house's whole
    // line so that its dashes run on across the months.
    void Line(int x0, int y0, int x1, int y1, const Pen& pen, int width, uint32_t c, int& step) const {
        // Bresenham's line with dy held negative. Both tests below use the same e2, so one turn
        // can step in x and y together, which makes a diagonal.
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            // The pattern repeats every 16 steps, lowest bit first: 0xFFF0 leaves 4 steps blank
            // and then draws 12.
            if (pen.dashes & (1u << (step & 15))) Blob(x0, y0, width, c);
            ++step;
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    // A small hollow square: the mark of the banners whose lines carry one.
    void Square(int x, int y, uint32_t c) const {
        // The inside is painted first, to wipe out the line that runs through the mark.
        for (int yy = -2; yy <= 2; ++yy)
            for (int xx = -2; xx <= 2; ++xx) Dot(x + xx, y + yy, kPaper);
        for (int i = -3; i <= 3; ++i) {
            Dot(x + i, y - 3, c);
            Dot(x + i, y + 3, c);
            Dot(x - 3, y + i, c);
            Dot(x + 3, y + i, c);
        }
    }
};

void Label(const std::string& gbk, int x, int y, double scale = kLabelFont) {
    Surface& s = SurfaceOf(SurfaceId::Back);
    // The surface's text settings are shared with other drawing, so they are saved here and put
    // back at the end.
    const uint32_t colour = s.textColour;
    const bool clear = s.transparentText;
    s.textColour = kInk;
    s.transparentText = true;
    DrawText(SurfaceId::Back, gbk.c_str(), x, y, MakeGameFont(scale));
    s.textColour = colour;
    s.transparentText = clear;
}

// Takes half the font's height as the width of one narrow character, 9 for an 18-unit font.
// Callers multiply it by the text length to align numbers on the right.
int HalfWidth(double scale) { return std::max(1, MakeGameFont(scale).height / 2); }

// A round figure at or above v for the top of the scale: 1, 2 or 5 times a
// power of ten, and at least 5, so that each fifth of it is a whole number.
constexpr int kScaleSteps = 5;
int32_t NiceTop(int64_t v) {
    if (v <= kScaleSteps) return kScaleSteps;
    int64_t unit = 1;
    while (unit * 10 <= v) unit *= 10;
    // For 1234 the unit is 1000 and 2 is the first fit, giving 2000; for 700 it takes 10 times
    // 100. The cap keeps the result within 32 bits, and ChartLines clamps larger values to it.
    for (int64_t m : {1, 2, 5, 10})
        if (m * unit >= v) return static_cast<int32_t>(std::min<int64_t>(m * unit, 2000000000));
    return 2000000000;
}

// Shortens by cutting, not rounding: 9999 stays whole, 12345 becomes 12K and 1999999 becomes 1M.
std::string Number(int64_t v) {
    char b[24];
    if (v >= 1000000)
        std::snprintf(b, sizeof b, "%lldM", static_cast<long long>(v / 1000000));
    else if (v >= 10000)
        std::snprintf(b, sizeof b, "%lldK", static_cast<long long>(v / 1000));
    else
        std::snprintf(b, sizeof b, "%lld", static_cast<long long>(v));
    return b;
}

int XOf(const ChartChoice& c, const ChartLayout& l, int32_t i) {
    const int n = c.last - c.first;
    if (n <= 0) return (l.plot.left + l.plot.right) / 2;  // a single month stands in the middle
    // The first month falls on the left edge and the last on the right; the product is taken in 64
    // bits. With 25 months over 480 pixels, month 6 of the range lies 120 from the left.
    return l.plot.left + static_cast<int>(static_cast<int64_t>(i - c.first) * (l.plot.right - l.plot.left) / n);
}

}  // namespace

// The names stand in the order of the measure index that also selects a house's value.
const char* MeasureName(int32_t measure) {
    static const char* const names[kMeasureCount] = {"城池", "武将", "兵力", "金钱", "粮食"};
    return measure >= 0 && measure < kMeasureCount ? G(names[measure]) : "";
}

uint32_t ChartLineColour(int32_t banner, int style) {
    if (banner < 0 || banner >= kBannerCount) return style == 1 ? 0x606060 : kInk;
    if (style == 0) return kInk;
    const uint32_t rgb = kBannerColours[banner];
    if (style == 1) return rgb;
    // Grey: the banner's lightness, kept dark enough to read on white.
    const uint32_t g = Luma(rgb) * 0x90 / 255;
    return (g << 16) | (g << 8) | g;
}

// Repairs the fields in order, since first is checked against last and cursor against both.
// Out-of-range values fall back to the latest month for last and cursor and to 0 for first, so -1
// as last asks for the newest month.
ChartChoice ClampChoice(const RealmRecord& r, ChartChoice c) {
    const int32_t n = static_cast<int32_t>(r.months.size());
    c.measure = std::clamp(c.measure, 0, kMeasureCount - 1);
    if (n == 0) return ChartChoice{c.measure, 0, -1, -1};
    if (c.last < 0 || c.last >= n) c.last = n - 1;
    if (c.first < 0 || c.first > c.last) c.first = 0;
    if (c.cursor < c.first || c.cursor > c.last) c.cursor = c.last;
    return c;
}

int32_t ChartMonthAt(const ChartChoice& c, const ChartLayout& l, int x) {
    if (c.last < c.first || x < l.plot.left - 2 || x > l.plot.right + 2) return -1;
    const int w = std::max(1, l.plot.right - l.plot.left);
    const int n = c.last - c.first;
    // Adding w / 2 rounds to the nearest month. With 25 months over 480 pixels they stand 20
    // apart: 129 from the left gives month 6, 130 gives month 7. A single month answers for the
    // whole width.
    const int i = c.first + (std::clamp(x - l.plot.left, 0, w) * n + w / 2) / w;
    return std::clamp(i, c.first, c.last);
}

// Works in two passes, because the heights need a scale that is known only after the largest value
// in the range has been found. Expects a choice from ClampChoice; for an empty range it returns no
// lines and leaves top untouched.
std::vector<ChartSeries> ChartLines(const RealmRecord& r, const ChartChoice& c, const ChartLayout& l, int32_t* top) {
    std::vector<ChartSeries> lines;
    if (c.last < c.first || c.last >= static_cast<int32_t>(r.months.size())) return lines;
    // Maps a ruler's number, counted from 1, to its index in lines; -1 means not met yet. Lines
    // therefore stand in the order in which their rulers first appear.
    std::array<int, kHeroCount + 1> slot;
    slot.fill(-1);
    int64_t most = 0;
    const int n = c.last - c.first + 1;
    for (int32_t i = c.first; i <= c.last; ++i)
        for (const RealmHouse& h : r.months[static_cast<size_t>(i)].houses) {
            if (h.ruler < 1 || h.ruler > kHeroCount) continue;
            if (slot[h.ruler] < 0) {
                slot[h.ruler] = static_cast<int>(lines.size());
                ChartSeries s;
                s.ruler = h.ruler;
                s.y.assign(static_cast<size_t>(n), -1);
                lines.push_back(std::move(s));
            }
            // Overwritten month by month, so the line takes the banner of the ruler's latest month
            // in the range.
            lines[static_cast<size_t>(slot[h.ruler])].banner = h.banner;
            most = std::max<int64_t>(most, h.value[c.measure]);
        }
    const int32_t scale = NiceTop(most);
    if (top) *top = scale;
    const int h = l.plot.bottom - l.plot.top;
    for (int32_t i = c.first; i <= c.last; ++i) {
        const RealmMonth& m = r.months[static_cast<size_t>(i)];
        for (const RealmHouse& house : m.houses) {
            // Must skip the same houses as the first pass, since the others have no slot.
            if (house.ruler < 1 || house.ruler > kHeroCount) continue;
            ChartSeries& s = lines[static_cast<size_t>(slot[house.ruler])];
            const int64_t v = std::clamp<int64_t>(house.value[c.measure], 0, scale);
            // Pixel rows grow downwards: a value of 500 on a scale of 1000 in a plot 300 high lies
            // 150 above the bottom.
            s.y[static_cast<size_t>(i - c.first)] = l.plot.bottom - static_cast<int>(v * h / scale);
            // One month as the player is enough to mark the whole line.
            if (house.ruler == m.player) s.player = true;
        }
    }
    return lines;
}

void DrawRealmChart(const RealmRecord& r, const ChartChoice& choice, const ChartLayout& l, int style) {
    const ChartChoice c = ClampChoice(r, choice);
    const ChartRect& p = l.plot;
    // The plot includes its right and bottom edges, hence the extra unit.
    FillRect(SurfaceId::Back, p.left, p.top, p.right + 1, p.bottom + 1, kPaper);
    Plotter plot{SurfaceOf(SurfaceId::Back).px.data(), p};
    int32_t top = 1;
    const std::vector<ChartSeries> lines = ChartLines(r, c, l, &top);
    // The scale: dotted lines at the fifths, their values on the left.
    const int half = HalfWidth(kLabelFont);
    for (int q = 0; q <= kScaleSteps; ++q) {
        const int y = p.bottom - (p.bottom - p.top) * q / kScaleSteps;
        for (int x = p.left; x <= p.right; x += (q == 0 ? 1 : 4)) plot.Dot(x, y, q == 0 ? kInk : kGrid);
        const std::string v = Number(static_cast<int64_t>(top) * q / kScaleSteps);
        Label(v, p.left - 6 - half * static_cast<int>(v.size()), y - half);
    }
    for (int y = p.top; y <= p.bottom; ++y) plot.Dot(p.left, y, kInk);
    // Stops before months are indexed, because the cursor is -1 for an empty record.
    if (c.last < c.first) {
        Label(G("尚无记录：每月月末记下各势力的实力。"), p.left + 20, (p.top + p.bottom) / 2 - half);
        return;
    }
    // The years along the bottom: a tick at each January, a label where
    // there is room for one.
    const int n = c.last - c.first;
    const double perYear = n > 0 ? 12.0 * (p.right - p.left) / n : p.right - p.left;
    // The ticks hang below the plot, where plot would clip them away.
    const Plotter ticks{plot.px, ChartRect{p.left, p.bottom, p.right, p.bottom + 6}};
    int tickStep = 0;
    int every = 1;
    // Takes the smallest step that puts labels at least 44 pixels apart. Twenty years over 480
    // pixels give 24 a year, so every second year is labelled; if none is wide enough, 500 stays.
    for (int step : {1, 2, 5, 10, 20, 50, 100, 200, 500})
        if ((every = step) * perYear >= 44) break;
    for (int32_t i = c.first; i <= c.last; ++i) {
        const RealmMonth& m = r.months[static_cast<size_t>(i)];
        if (m.month != 1 && i != c.first) continue;
        const int x = XOf(c, l, i);
        // A range that starts in another month gets a long tick there, but the year itself is
        // written only at a January.
        const bool labelled = m.year % every == 0 || (i == c.first && m.month != 1);
        ticks.Line(x, p.bottom, x, p.bottom + (labelled ? 6 : 3), Pen{}, 1, kInk, tickStep);
        if (labelled && m.month == 1) Label(std::to_string(m.year), x - half * 3 / 2, l.yearsY);
    }
    // The month under the cursor.
    const int cx = XOf(c, l, c.cursor);
    for (int y = p.top; y < p.bottom; y += 3) plot.Dot(cx, y, 0x808080);
    // The lines, the player's last so that it lies on top.
    std::vector<size_t> order(lines.size());
    // Sorts indices and leaves lines itself in place.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_partition(order.begin(), order.end(), [&](size_t i) { return !lines[i].player; });
    for (size_t at : order) {
        const ChartSeries& s = lines[at];
        const Pen pen = PenOf(s.banner, style, s.player);
        // An outlined line is drawn twice: first the whole dark edge, 2 wider, then the colour
        // over it. Others start at the second pass.
        for (int pass = pen.outline ? 0 : 1; pass < 2; ++pass) {
            const int width = pass == 0 ? pen.width + 2 : pen.width;
            const uint32_t colour = pass == 0 ? 0x505050 : pen.colour;
            int step = 0, lastMark = -1;
            for (int i = 0; i <= n; ++i) {
                const int y = s.y[static_cast<size_t>(i)];
                if (y < 0) continue;
                const int x = XOf(c, l, c.first + i);
                // A segment is drawn from the month before, so a gap breaks the line, and the
                // first month of each run gets a dot.
                const bool joined = i > 0 && s.y[static_cast<size_t>(i - 1)] >= 0;
                if (joined)
                    plot.Line(XOf(c, l, c.first + i - 1), s.y[static_cast<size_t>(i - 1)], x, y, pen, width, colour, step);
                else  // a month standing alone shows as a dot
                    plot.Blob(x, y, std::max(width, 3), colour);
                // Allows one square per 48-pixel column, set on a month's point: points 40, 47 and
                // 50 from the left fall in columns 0, 0 and 1, so the second gets none.
                if (pass == 1 && pen.marks && (x - p.left) / kMarkEvery != lastMark) {
                    lastMark = (x - p.left) / kMarkEvery;
                    plot.Square(x, y, colour);
                }
            }
        }
    }
    // The legend: the houses by their value in the cursor's month, highest
    // first; the player's is starred.
    const RealmMonth& at = r.months[static_cast<size_t>(c.cursor)];
    struct Row {
        // Points into lines, which must not change while the rows are in use.
        const ChartSeries* s;
        int64_t value;  // -1: no city that month
    };
    std::vector<Row> rows;
    for (const ChartSeries& s : lines) {
        // Stays -1 for a ruler absent in that month, which sorts the row to the end and prints a
        // dash.
        int64_t v = -1;
        for (const RealmHouse& h : at.houses)
            if (h.ruler == s.ruler) v = h.value[c.measure];
        rows.push_back({&s, v});
    }
    // Stable, so houses with equal values keep their order in lines.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.value > b.value; });
    char date[32];
    std::snprintf(date, sizeof date, "%d%s%d%s", static_cast<int>(at.year), G("年"), static_cast<int>(at.month), G("月"));
    Label(date, l.legendX, l.legendTop - 24);
    const int fits = (p.bottom - l.legendTop) / l.legendRowH;
    for (size_t i = 0; i < rows.size() && static_cast<int>(i) < fits; ++i) {
        const Row& row = rows[i];
        const int y = l.legendTop + static_cast<int>(i) * l.legendRowH;
        // When the rows do not fit, the last place holds a count instead, which includes the house
        // it displaces: with 12 rows and 10 places, i is 9 and the count is 3.
        if (static_cast<int>(i) == fits - 1 && rows.size() > static_cast<size_t>(fits)) {
            char more[48];
            std::snprintf(more, sizeof more, "%s%d%s", G("另有"), static_cast<int>(rows.size() - i), G("家"));
            Label(more, l.legendX + 4, y);
            break;
        }
        const Pen pen = PenOf(row.s->banner, style, row.s->player);
        // The sample line lies in the legend, outside the plot, so it needs a clip of its own.
        Plotter swatch{plot.px, ChartRect{l.legendX, y, l.legendX + 28, y + l.legendRowH - 2}};
        int step = 0;
        const int mid = y + half;
        if (pen.outline) swatch.Line(l.legendX + 1, mid, l.legendX + 27, mid, pen, pen.width + 2, 0x505050, step);
        // Starts the dashes afresh, so that the coloured line matches the edge under it.
        step = 0;
        swatch.Line(l.legendX + 1, mid, l.legendX + 27, mid, pen, pen.width, pen.colour, step);
        if (pen.marks) swatch.Square(l.legendX + 14, mid, pen.colour);
        // Rulers count from 1, the name table from 0.
        const std::string name = std::string(row.s->player ? G("★") : "") + HeroName(row.s->ruler - 1);
        Label(name, l.legendX + 32, y);
        const std::string v = row.value < 0 ? "-" : Number(row.value);
        Label(v, 772 - half * static_cast<int>(v.size()), y);
    }
}

}  // namespace kv
