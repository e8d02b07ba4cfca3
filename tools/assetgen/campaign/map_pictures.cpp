// The campaign map, the overview of the city links, the small map of the
// ruler choice and the three city icons.
#include "catalog.h"
#include "land.h"
#include "layout.h"
#include "paint.h"
#include "world.h"

#include <algorithm>
#include <cmath>

namespace camp {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A coarse occupancy grid: where icons, names and roads are, nothing else goes.
class Occupancy {
public:
    // The extra column and row take points on the far edge: a width of 100 with cell 4 gives 26
    // columns, so x = 100 lands in column 25. bits_ is sized from cols_ and rows_, so those two
    // must stay declared before it.
    Occupancy(double w, double h, double cell)
        : cell_(cell),
          cols_(static_cast<int>(w / cell) + 1),
          rows_(static_cast<int>(h / cell) + 1),
          bits_(static_cast<size_t>(cols_ * rows_), 0) {}
    // Marks each grid cell the rectangle touches, both ends included, so the reserved area can
    // reach almost one cell beyond the rectangle. Parts outside the grid are dropped by Set.
    void Rect(double x, double y, double w, double h) {
        for (int r = Row(y); r <= Row(y + h); ++r)
            for (int c = Col(x); c <= Col(x + w); ++c) Set(c, r);
    }
    // Reserves the square around the disc, corners included, not the round shape itself.
    void Disc(double x, double y, double rad) { Rect(x - rad, y - rad, 2 * rad, 2 * rad); }
    // Tests the square of half-width rad around the point, so it answers on the cautious side near
    // corners. Cells outside the grid count as free; a caller that must stay inside the picture
    // has to check that itself.
    bool Any(double x, double y, double rad) const {
        for (int r = Row(y - rad); r <= Row(y + rad); ++r)
            for (int c = Col(x - rad); c <= Col(x + rad); ++c)
                if (Get(c, r)) return true;
        return false;
    }

private:
    // floor, not a plain cast: with cell 4, x = -1 gives column -1, which Set and Get reject,
    // while a cast would round it to 0 and mark the first column.
    int Col(double x) const { return static_cast<int>(std::floor(x / cell_)); }
    int Row(double y) const { return static_cast<int>(std::floor(y / cell_)); }
    void Set(int c, int r) {
        if (c >= 0 && r >= 0 && c < cols_ && r < rows_) bits_[static_cast<size_t>(r * cols_ + c)] = 1;
    }
    bool Get(int c, int r) const {
        return c >= 0 && r >= 0 && c < cols_ && r < rows_ && bits_[static_cast<size_t>(r * cols_ + c)];
    }
    double cell_;
    int cols_, rows_;
    // One char per cell, row after row; index r * cols_ + c is valid only after the range checks
    // in Set and Get.
    std::vector<char> bits_;
};

Vec2 IconCentre(const Cell& c) {
    return {c.column * kCellW + kIconDX + kIconSize / 2.0, c.row * kCellH + kIconDY + kIconSize / 2.0};
}

// A city name sits centred under its icon; from the eighth column on, a
// city can stand in the last screen column before the side panel, so its
// name ends at the icon's right edge to stay out from under the panel.
double LabelCentre(const Cell& c, double centreX, double width) {
    // Columns count from zero, so 7 is the eighth.
    constexpr int kLastScreenColumn = 7;
    if (c.column < kLastScreenColumn) return centreX;
    // Caps the centre so that the text ends 2 pixels inside the icon's right edge. With that edge
    // at 100 and a width of 50 the centre is at most 73, so the name ends at 98. Names narrow
    // enough to fit keep centreX.
    return std::min(centreX, c.column * kCellW + kIconDX + kIconSize - 2 - width / 2);
}

// The range is built from two separate calls, so CityPlaces() has to hand out the same container
// both times.
std::vector<LonLat> Places() { return {CityPlaces().begin(), CityPlaces().end()}; }

// A road between two cities: a gentle curve, bowed by a fixed amount per pair.
std::vector<Vec2> RoadCurve(Vec2 a, Vec2 b, int ia, int ib, double bow) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Turns the pair of indexes into a fraction from -0.5 to 0.499, times bow. The bend therefore
    // stays the same from run to run, but depends on the order in which the two cities are given.
    const double side =
        (static_cast<double>(Hash(static_cast<uint32_t>(ia), static_cast<uint32_t>(ib)) % 1000) / 1000.0 - 0.5) * bow;
    // (-dy, dx) is the direction at right angles to the road. The lower bound of 1 avoids a
    // division by zero when both ends coincide.
    const Vec2 m{(a.x + b.x) / 2 - dy / std::max(1.0, len) * len * side,
                 (a.y + b.y) / 2 + dx / std::max(1.0, len) * len * side};
    std::vector<Vec2> pts;
    // About one segment per 6 pixels, and at least 8 for short roads. The loop includes both ends,
    // so a length of 120 gives 20 steps and 21 points.
    const int steps = std::max(8, static_cast<int>(len / 6));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        pts.push_back({(1 - t) * (1 - t) * a.x + 2 * (1 - t) * t * m.x + t * t * b.x,
                       (1 - t) * (1 - t) * a.y + 2 * (1 - t) * t * m.y + t * t * b.y});
    }
    return pts;
}

// Paints a disc and two rings, then lays eight points over them. Each point is two triangles
// sharing the line from tip to centre, one dark and one light, which gives the folded look.
void CompassRose(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    SetRgb(cr, pal::kParchmentLight, 0.85);
    cairo_arc(cr, x, y, r * 0.55, 0, 2 * kPi);
    cairo_fill(cr);
    SetRgb(cr, pal::kInk, 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, x, y, r * 0.55, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.45, 0, 2 * kPi);
    cairo_stroke(cr);
    for (int k = 0; k < 8; ++k) {
        // y grows downwards, so -pi/2 points up and k = 0 is north. Even k are the four long main
        // points, odd k the short diagonals.
        const double a = k * kPi / 4 - kPi / 2;
        const double len = k % 2 == 0 ? r : r * 0.55;
        const double wid = k % 2 == 0 ? r * 0.14 : r * 0.1;
        const Vec2 tip{x + std::cos(a) * len, y + std::sin(a) * len};
        const Vec2 l{x + std::cos(a - kPi / 2) * wid, y + std::sin(a - kPi / 2) * wid};
        const Vec2 rr{x + std::cos(a + kPi / 2) * wid, y + std::sin(a + kPi / 2) * wid};
        cairo_move_to(cr, l.x, l.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, x, y);
        cairo_close_path(cr);
        // Only the dark half of the north point is red.
        SetRgb(cr, k == 0 ? pal::kVermilion : pal::kInk, 0.9);
        cairo_fill(cr);
        cairo_move_to(cr, rr.x, rr.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, x, y);
        cairo_close_path(cr);
        SetRgb(cr, pal::kParchmentLight, 0.95);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, 0.9);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    TextStyle ts;
    ts.px = r * 0.42;
    ts.align = 0.5;
    ts.bold = true;
    ts.colour = pal::kVermilionDeep;
    // Text takes the top of the line, so the character is lifted by its own height and a little
    // more to clear the north tip. With r = 28 the size is 11.76 and the text starts about 41.5
    // above the centre.
    Text(cr, "北", x, y - r - ts.px * 1.15, ts);
    cairo_restore(cr);
}

bool CellFree(const World& w, int col, int row) {
    // A cell off the map counts as taken, so a run tested by FindFreeRun cannot hang over the
    // right edge.
    if (col < 0 || row < 0 || col >= kMapColumns || row >= kMapRows) return false;
    for (const auto& c : w.cells)
        if (c.column == col && c.row == row) return false;
    return true;
}

// The first free run of `len` cells along a row, searching the given cells in order.
bool FindFreeRun(const World& w, const std::vector<std::pair<int, int>>& order, int len, int& col, int& row) {
    for (const auto& [c, r] : order) {
        bool ok = true;
        for (int k = 0; k < len; ++k) ok = ok && CellFree(w, c + k, r);
        if (ok) {
            col = c;
            row = r;
            return true;
        }
    }
    return false;
}

// Works in two phases. First it fixes the places of icons, names, title and compass and marks them
// in occ; then it paints from the bottom up: land, roads, city grounds, names, title and compass,
// grain. DrawLand asks occ through style.blocked, so a reservation made after that call has no
// effect on the land.
void DrawMap(cairo_t* cr, art::Twin twin, const World& world) {
    std::vector<Vec2> centres;
    for (const auto& c : world.cells) centres.push_back(IconCentre(c));
    const Warp warp(Places(), centres, 0.75);

    Occupancy occ(kMapW, kMapH, 4);
    std::vector<std::vector<Vec2>> roads;
    // Links are pairs of indexes into world.cells, and so into centres, which is filled in the
    // same order.
    for (const auto& [a, b] : world.links) {
        roads.push_back(RoadCurve(centres[a], centres[b], a, b, 0.18));
    }
    // The same style measures the names here and draws them further down; a change of size or
    // weight made in only one place would make the reserved boxes wrong.
    TextStyle nameStyle;
    nameStyle.px = 15;
    nameStyle.bold = true;
    nameStyle.align = 0.5;
    nameStyle.halo = 2.6;
    nameStyle.haloAlpha = 0.9;
    for (int c = 0; c < kCityCount; ++c) {
        const Cell cell = world.cells[c];
        // Keeps 6 pixels clear on each side of the icon.
        occ.Rect(cell.column * kCellW + kIconDX - 6, cell.row * kCellH + kIconDY - 6, kIconSize + 12, kIconSize + 12);
        const double tw = TextWidth(cr, world.names[c], nameStyle);
        // Uses LabelCentre just as the drawing loop does, so names moved away from the panel are
        // reserved where they really land, with 3 pixels to spare at either end.
        occ.Rect(LabelCentre(cell, centres[c].x, tw) - tw / 2 - 3, cell.row * kCellH + kIconDY + kIconSize, tw + 6, 18);
    }
    // Decorations: a title cartouche in the empty north-west, a compass at sea.
    std::vector<std::pair<int, int>> nw, se;
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c) {
            nw.push_back({c, r});
            // The last column shows only its western half: keep the compass out of it.
            if (kMapColumns - 1 - c < kMapColumns - 1) se.push_back({kMapColumns - 1 - c, kMapRows - 1 - r});
        }
    // A row down costs as much as 1.5 columns across, so the search prefers the top edge: (1,0)
    // scores 1, (0,1) scores 1.5 and (2,0) scores 2. The stable sort settles ties in the order
    // pushed, upper row first.
    std::stable_sort(nw.begin(), nw.end(),
                     [](auto a, auto b) { return a.first + a.second * 1.5 < b.first + b.second * 1.5; });
    // Here a step to the west costs 1.3 and a step to the north 1, so the search climbs the
    // eastern side before it moves inland.
    std::stable_sort(se.begin(), se.end(), [](auto a, auto b) {
        return (kMapColumns - a.first) * 1.3 + (kMapRows - a.second) <
               (kMapColumns - b.first) * 1.3 + (kMapRows - b.second);
    });
    int tCol = -1, tRow = -1, cCol = -1, cRow = -1;
    const bool haveTitle = FindFreeRun(world, nw, 2, tCol, tRow);
    bool haveCompass = FindFreeRun(world, se, 1, cCol, cRow);
    // The title fills tCol and tCol + 1. A compass in either of these, or in the cell just left of
    // them, is dropped and not searched for again.
    if (haveCompass && haveTitle && cRow == tRow && std::abs(cCol - tCol) < 2) haveCompass = false;
    if (haveTitle) occ.Rect(tCol * kCellW + 4, tRow * kCellH + 4, 2 * kCellW - 8, kCellH - 8);
    if (haveCompass) occ.Disc(cCol * kCellW + 45, cRow * kCellH + 40, 34);

    LandStyle style;
    style.width = kMapW;
    style.height = kMapH;
    style.riverScale = 7.5;
    style.peakScale = 1.15;
    style.labelPx = 24;
    style.seed = 190;
    // The lambda holds occ by reference, so occ must be complete and still alive when DrawLand
    // runs.
    style.blocked = [&](double x, double y, double r) { return occ.Any(x, y, r); };
    DrawLand(cr, warp, style);

    // Roads.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // All light beds go down before the first dash; with both in one loop, the bed of a later road
    // would wipe out the dashes of an earlier one where they cross.
    for (const auto& road : roads) {
        PathPoly(cr, road, false);
        SetRgb(cr, pal::kParchmentLight, 0.45);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
    // Round caps add half the line width at both ends of a dash, so with a width of 2 the eye sees
    // about 9 on and 2.5 off.
    const double dash[] = {7.0, 4.5};
    for (const auto& road : roads) {
        PathPoly(cr, road, false);
        SetRgb(cr, twin == art::Twin::Plain ? Hex(0x4A3322) : Hex(0x8A5433), 0.8);
        cairo_set_line_width(cr, 2.0);
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
    }
    // Back to solid lines; otherwise the frames around the cities below would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);

    // City grounds: a clearing and the shadow the icon casts.
    for (int c = 0; c < kCityCount; ++c) {
        const Vec2 p = centres[c];
        // Even light up to radius 18, then fading to nothing at 36, where the arc ends, so no rim
        // shows.
        cairo_pattern_t* g = cairo_pattern_create_radial(p.x, p.y, 18, p.x, p.y, 36);
        cairo_pattern_add_color_stop_rgba(g, 0, pal::kParchmentLight.r, pal::kParchmentLight.g, pal::kParchmentLight.b,
                                          0.75);
        cairo_pattern_add_color_stop_rgba(g, 1, pal::kParchmentLight.r, pal::kParchmentLight.g, pal::kParchmentLight.b,
                                          0.0);
        cairo_set_source(cr, g);
        cairo_arc(cr, p.x, p.y, 36, 0, 2 * kPi);
        cairo_fill(cr);
        // The context keeps its own reference to the pattern; this gives up only ours.
        cairo_pattern_destroy(g);
        // Four faint squares share a top left corner and grow from 41.5 to 46 pixels, so they
        // overlap most near the icon and the shadow thins out towards the lower right. Where all
        // four lie on each other the ink reaches about 22 percent.
        for (int k = 4; k >= 1; --k) {
            RoundRect(cr, p.x - 20 + 1, p.y - 20 + 2, 40 + k * 1.5, 40 + k * 1.5, 3);
            SetRgb(cr, pal::kInk, 0.06);
            cairo_fill(cr);
        }
        SetRgb(cr, pal::kInk, 0.8);
        cairo_set_line_width(cr, 1.0);
        // The half pixel puts a line of width 1 exactly on one pixel row when p is whole. The 20
        // and 41 are fixed numbers and do not follow kIconSize.
        cairo_rectangle(cr, p.x - 20.5, p.y - 20.5, 41, 41);
        cairo_stroke(cr);
    }
    // A second loop, so that no neighbour's clearing or shadow is painted over a name.
    for (int c = 0; c < kCityCount; ++c) {
        const Cell cell = world.cells[c];
        TextStyle ts = nameStyle;
        // Cities from index 40 on are the passes, which the legend in DrawWay lists separately.
        // The order of the city data therefore matters to all three maps.
        ts.colour = c >= 40 ? pal::kVermilionDeep : pal::kInk;
        const double tw = TextWidth(cr, world.names[c], ts);
        Text(cr, world.names[c], LabelCentre(cell, centres[c].x, tw), cell.row * kCellH + kIconDY + kIconSize + 0.5,
             ts);
    }

    if (haveTitle) {
        const double x = tCol * kCellW + 10, y = tRow * kCellH + 12, w = 2 * kCellW - 20, h = kCellH - 22;
        Parchment(cr, x, y, w, h, 77, pal::kParchmentLight, 0.6);
        FretFrame(cr, x, y, w, h, pal::kInk, 2.0, 4.5);
        TextStyle ts;
        ts.px = 26;
        ts.bold = true;
        ts.align = 0.5;
        ts.spacing = 4;
        // Shifted 12 to the left of centre to leave room for the seal, which is 22 wide and ends 8
        // pixels before the right edge.
        Text(cr, "汉末舆图", x + w / 2 - 12, y + h / 2 - 16, ts);
        Seal(cr, x + w - 30, y + h / 2 - 11, 22, "舆", pal::kVermilion, 5);
    }
    if (haveCompass) CompassRose(cr, cCol * kCellW + 45, cRow * kCellH + 44, 28);
    // Grain changes the finished pixels of the whole surface, so it has to come last to cover
    // everything alike.
    Grain(cr, 1901, 5);
}

// --- the overview of the links -----------------------------------------------

constexpr double kWayMarginX = 22, kWayTop = 16, kWayBottom = 14;

// Centre of the cell in a grid stretched over the picture inside its margins, raised by 4 to leave
// room for the name below the node.
Vec2 WayNode(const Cell& c) {
    const double cw = (kWayW - 2 * kWayMarginX) / kMapColumns, ch = (kWayH - kWayTop - kWayBottom) / kMapRows;
    return {kWayMarginX + (c.column + 0.5) * cw, kWayTop + (c.row + 0.5) * ch - 4};
}

// Follows the same order as DrawMap, reservations first and then land, links, nodes and names, but
// joins the cities by straight lines and draws plain symbols in place of icons.
void DrawWay(cairo_t* cr, art::Twin twin, const World& world) {
    std::vector<Vec2> nodes;
    for (const auto& c : world.cells) nodes.push_back(WayNode(c));
    const Warp warp(Places(), nodes, 0.75);
    Occupancy occ(kWayW, kWayH, 3);
    // The box runs from 8 above the node to 18 below it, which takes in both the symbol and the
    // name that starts 6 below the centre.
    for (const auto& n : nodes) occ.Rect(n.x - 20, n.y - 8, 40, 26);
    LandStyle style;
    style.width = kWayW;
    style.height = kWayH;
    style.riverScale = 2.4;
    style.peakScale = 0.42;
    style.peakSpacing = 1.3;
    style.labels = false;
    style.riverLabels = false;
    style.regionsTextured = false;
    style.inkAlpha = 0.6;
    style.seed = 208;
    style.blocked = [&](double x, double y, double r) { return occ.Any(x, y, r); };
    DrawLand(cr, warp, style);
    // Fade the land so the roads lead.
    SetRgb(cr, pal::kParchment, 0.42);
    cairo_paint(cr);

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Beds first, ink second, as in DrawMap. A width of 4 under 1.7 leaves a light edge of 1.15 on
    // each side.
    for (const auto& [a, b] : world.links) {
        cairo_move_to(cr, nodes[a].x, nodes[a].y);
        cairo_line_to(cr, nodes[b].x, nodes[b].y);
        SetRgb(cr, pal::kParchmentLight, 0.8);
        cairo_set_line_width(cr, 4.0);
        cairo_stroke(cr);
    }
    for (const auto& [a, b] : world.links) {
        cairo_move_to(cr, nodes[a].x, nodes[a].y);
        cairo_line_to(cr, nodes[b].x, nodes[b].y);
        SetRgb(cr, twin == art::Twin::Plain ? pal::kInk : Hex(0x6E3B22), 0.9);
        cairo_set_line_width(cr, 1.7);
        cairo_stroke(cr);
    }
    TextStyle ts;
    ts.face = kHeavyFace;
    ts.px = 11.5;
    ts.align = 0.5;
    ts.halo = 2.2;
    ts.haloAlpha = 0.92;
    // Nodes come after the links, so their opaque fill hides the line ends that meet in the
    // centre.
    for (int c = 0; c < kCityCount; ++c) {
        const Vec2 p = nodes[c];
        // Passes differ from cities by shape as well as colour, so they can still be told apart in
        // the plain twin.
        if (c >= 40) {
            cairo_move_to(cr, p.x, p.y - 6);
            cairo_line_to(cr, p.x + 6, p.y);
            cairo_line_to(cr, p.x, p.y + 6);
            cairo_line_to(cr, p.x - 6, p.y);
            cairo_close_path(cr);
            SetRgb(cr, twin == art::Twin::Plain ? pal::kInkSoft : pal::kVermilion);
        } else {
            cairo_arc(cr, p.x, p.y, 5.2, 0, 2 * kPi);
            SetRgb(cr, pal::kParchmentLight);
        }
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        ts.colour = c >= 40 ? (twin == art::Twin::Plain ? pal::kInk : pal::kVermilionDeep) : pal::kInk;
        Text(cr, world.names[c], p.x, p.y + 6, ts);
    }
    // A legend in the first free run of four cells from the south-east.
    std::vector<std::pair<int, int>> order;
    // Starts four columns from the right edge, the last place where a run of four still fits, and
    // works leftwards and then up.
    for (int r = kMapRows - 1; r >= 0; --r)
        for (int c = kMapColumns - 4; c >= 0; --c) order.push_back({c, r});
    int lc = 0, lr = 0;
    // If no run is free, the picture simply has no legend.
    if (FindFreeRun(world, order, 4, lc, lr)) {
        const Vec2 a = WayNode({lc, lr});
        const double cw = (kWayW - 2 * kWayMarginX) / kMapColumns;
        // Starts 4 pixels inside the first cell and ends 8 before the end of the fourth, centred
        // in height on the nodes of that row.
        const double x = a.x - cw / 2 + 4, y = a.y - 13, w = 4 * cw - 12, h = 26;
        RoundRect(cr, x, y, w, h, 3);
        SetRgb(cr, pal::kParchmentLight, 0.9);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, 0.8);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        TextStyle lt;
        lt.face = kHeavyFace;
        lt.px = 11;
        // Three entries, each a third of the width: city, pass, road. Their symbols repeat the
        // shapes and colours used on the map and have to change along with them.
        const double ty = y + 7, step = w / 3;
        cairo_arc(cr, x + 12, y + h / 2, 4.5, 0, 2 * kPi);
        SetRgb(cr, pal::kParchmentLight);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        Text(cr, "城池", x + 20, ty, lt);
        const double dx = x + step + 10, dy = y + h / 2;
        cairo_move_to(cr, dx, dy - 5);
        cairo_line_to(cr, dx + 5, dy);
        cairo_line_to(cr, dx, dy + 5);
        cairo_line_to(cr, dx - 5, dy);
        cairo_close_path(cr);
        SetRgb(cr, twin == art::Twin::Plain ? pal::kInkSoft : pal::kVermilion);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk);
        // Still uses the line width of 1.4 set for the circle.
        cairo_stroke(cr);
        Text(cr, "关隘", dx + 9, ty, lt);
        const double rx = x + 2 * step + 2;
        cairo_move_to(cr, rx, dy);
        cairo_line_to(cr, rx + 14, dy);
        SetRgb(cr, twin == art::Twin::Plain ? pal::kInk : Hex(0x6E3B22));
        cairo_set_line_width(cr, 1.7);
        cairo_stroke(cr);
        Text(cr, "道路", rx + 18, ty, lt);
    }
    FretFrame(cr, 0, 0, kWayW, kWayH, pal::kInk, 2.5, 6);
    Grain(cr, 2081, 4);
}

// --- the small map of the ruler choice -------------------------------------

void DrawWho(cairo_t* cr, art::Twin twin, const World& world) {
    std::vector<Vec2> spots;
    for (const auto& m : world.whoMarkers) {
        // The marker centres are given in screen coordinates; taking off the picture's own screen
        // position makes them local to this image.
        const auto c = WhoMarkerCentre(m);
        spots.push_back({static_cast<double>(c.first - kWhoScreenX), static_cast<double>(c.second - kWhoScreenY)});
    }
    const Warp warp(Places(), spots, 0.75);
    // Names go where they hide no dot and no other name: right, left, above or
    // below their dot; a name with no room is left out (the crowded plains).
    Occupancy dots(kWhoW, kWhoH, 2);
    for (const auto& p : spots) dots.Disc(p.x, p.y, 7.5);
    // Fills up while names are placed, so cities earlier in the list get the first choice of room.
    Occupancy names(kWhoW, kWhoH, 2);
    TextStyle ts;
    ts.face = kHeavyFace;
    ts.px = 10;
    ts.halo = 1.8;
    ts.haloAlpha = 0.9;
    // x is the left edge, middle or right edge of the text for align 0, 0.5 or 1; y is its top. An
    // entry that stays at shown = false is skipped when drawing.
    struct Placed {
        double x, y, align;
        bool shown;
    };
    std::vector<Placed> placed(kCityCount, {0, 0, 0, false});
    auto fits = [&](double left, double top, double w, double h) {
        // The margin of 7 keeps names off the inner line of the frame, which lies 6 from the edge.
        if (left < 7 || top < 7 || left + w > kWhoW - 7 || top + h > kWhoH - 7) return false;
        // Samples the box every 2 pixels, the cell size of both grids, so no cell between samples
        // is missed. The inset of 1.5 lets boxes touch slightly. A height of 11 gives five rows,
        // from 1.5 to 9.5.
        for (double yy = top + 1.5; yy <= top + h - 1.5; yy += 2)
            for (double xx = left + 1.5; xx <= left + w - 1.5; xx += 2)
                if (dots.Any(xx, yy, 0.5) || names.Any(xx, yy, 0.5)) return false;
        return true;
    };
    for (int c = 0; c < kCityCount; ++c) {
        const double w = TextWidth(cr, world.names[c], ts), h = 11;
        const Vec2 p = spots[c];
        // In order of preference: right, left, above, below, then upper right, lower left, lower
        // right and upper left. The name above ends 9 over the centre and so clears the dot by
        // 1.5.
        const Placed options[] = {{p.x + 10, p.y - 6, 0.0, true}, {p.x - 10, p.y - 6, 1.0, true},
                                  {p.x, p.y - 20, 0.5, true},     {p.x, p.y + 9, 0.5, true},
                                  {p.x + 8, p.y - 17, 0.0, true}, {p.x - 8, p.y + 6, 1.0, true},
                                  {p.x + 8, p.y + 6, 0.0, true},  {p.x - 8, p.y - 17, 1.0, true}};
        for (const auto& o : options) {
            const double left = o.x - o.align * w;
            if (!fits(left, o.y, w, h)) continue;
            placed[c] = o;
            // Reserves one pixel more on each side so that the next names keep a small gap.
            names.Rect(left - 1, o.y - 1, w + 2, h + 2);
            break;
        }
    }
    LandStyle style;
    style.width = kWhoW;
    style.height = kWhoH;
    style.riverScale = 2.2;
    style.peakScale = 0.42;
    style.peakSpacing = 1.2;
    style.labels = true;
    style.labelPx = 13;
    style.riverLabels = false;
    style.inkAlpha = 0.75;
    style.seed = 225;
    // The land's own labels and features have to avoid both the dots and the names placed above,
    // hence the two grids together.
    style.blocked = [&](double x, double y, double r) { return dots.Any(x, y, r) || names.Any(x, y, r); };
    DrawLand(cr, warp, style);
    for (int c = 0; c < kCityCount; ++c) {
        if (!placed[c].shown) continue;
        TextStyle t = ts;
        t.align = placed[c].align;
        t.colour = c >= 40 && twin == art::Twin::Colour ? pal::kVermilionDeep : pal::kInk;
        Text(cr, world.names[c], placed[c].x, placed[c].y, t);
    }
    FretFrame(cr, 0, 0, kWhoW, kWhoH, pal::kInk, 2.5, 6);
    // The dots last: the ruler's marker squares fall on them.
    for (int c = 0; c < kCityCount; ++c) {
        const Vec2 p = spots[c];
        cairo_arc(cr, p.x, p.y, 7.5, 0, 2 * kPi);
        SetRgb(cr, pal::kParchmentLight);
        cairo_fill_preserve(cr);
        SetRgb(cr, twin == art::Twin::Plain || c < 40 ? pal::kInk : pal::kVermilionDeep);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    Grain(cr, 2251, 4);
}

// --- city icons ------------------------------------------------------------

enum class IconKind { Own, Other, Nobody };

// A gate tower: walls, gate arch and a roof, centred at x with its base at y.
void GateTower(cairo_t* cr, double x, double y, double s, Rgb body, Rgb line, Rgb gate) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Wall with battlements.
    const double ww = 26 * s, wh = 10 * s;
    cairo_rectangle(cr, x - ww / 2, y - wh, ww, wh);
    SetRgb(cr, body);
    cairo_fill_preserve(cr);
    SetRgb(cr, line);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Each block is a ninth of the wall and they start two ninths apart, so five blocks and four
    // gaps fill the width exactly.
    for (int k = 0; k < 5; ++k) {
        cairo_rectangle(cr, x - ww / 2 + k * ww / 4.5, y - wh - 2.5 * s, ww / 9, 2.5 * s);
        SetRgb(cr, body);
        cairo_fill_preserve(cr);
        SetRgb(cr, line);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    // Gate arch.
    cairo_move_to(cr, x - 3.5 * s, y);
    cairo_line_to(cr, x - 3.5 * s, y - 4.5 * s);
    // With y pointing down, the angles from pi to 2 pi run over the top, from the left jamb to the
    // right one.
    cairo_arc(cr, x, y - 4.5 * s, 3.5 * s, kPi, 2 * kPi);
    cairo_line_to(cr, x + 3.5 * s, y);
    cairo_close_path(cr);
    SetRgb(cr, gate);
    cairo_fill(cr);
    // Tower hall and its roof with upturned eaves.
    const double th = 6 * s, tw = 12 * s, ty = y - wh - 2.5 * s;
    cairo_rectangle(cr, x - tw / 2, ty - th, tw, th);
    SetRgb(cr, body);
    cairo_fill_preserve(cr);
    SetRgb(cr, line);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    const double ry = ty - th;
    cairo_move_to(cr, x - 10.5 * s, ry + 0.5 * s);
    cairo_curve_to(cr, x - 7 * s, ry - 0.5 * s, x - 4 * s, ry - 4 * s, x, ry - 5 * s);
    cairo_curve_to(cr, x + 4 * s, ry - 4 * s, x + 7 * s, ry - 0.5 * s, x + 10.5 * s, ry + 0.5 * s);
    cairo_close_path(cr);
    SetRgb(cr, line);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Chooses five colours by owner and twin, then paints ground, pattern, rim, tower and emblem in
// that order. The plain twin separates the three kinds by brightness and pattern, since it has no
// hue to rely on.
void DrawIcon(cairo_t* cr, art::Twin twin, IconKind kind) {
    const bool plain = twin == art::Twin::Plain;
    const double S = kIconSize;
    // Ground of the tile.
    Rgb ground, body, line, gate, rim;
    switch (kind) {
        case IconKind::Own:
            ground = plain ? Hex(0xFFFFFF) : pal::kVermilion;
            body = plain ? Hex(0xFFFFFF) : pal::kParchmentLight;
            line = pal::kInk;
            gate = pal::kInk;
            rim = plain ? Hex(0x000000) : pal::kGoldLight;
            break;
        case IconKind::Other:
            ground = plain ? Hex(0x1A1A1A) : pal::kIndigo;
            body = plain ? Hex(0xBBBBBB) : Hex(0xC9C2B0);
            line = plain ? Hex(0x000000) : pal::kInk;
            gate = plain ? Hex(0x1A1A1A) : pal::kInk;
            rim = plain ? Hex(0x000000) : pal::kInk;
            break;
        case IconKind::Nobody:
        // Sharing the default branch makes sure all five colours are set whatever value comes in.
        default:
            ground = plain ? Hex(0xD8D8D8) : pal::kParchment;
            body = plain ? Hex(0xF0F0F0) : pal::kParchmentLight;
            line = plain ? Hex(0x505050) : pal::kInkSoft;
            gate = plain ? Hex(0x808080) : pal::kInkSoft;
            rim = line;
            break;
    }
    SetRgb(cr, ground);
    cairo_paint(cr);
    if (kind == IconKind::Own && !plain) {
        // Lacquer shading.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, S);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.12);
        cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.18);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    if (kind == IconKind::Other) {
        // Diagonal hatching: a hostile banner's weave.
        cairo_save(cr);
        cairo_set_line_width(cr, 1.0);
        SetRgb(cr, plain ? Hex(0x5A5A5A) : Hex(0x4B5878), 1.0);
        // Starts one tile width to the left, since the lines lean to the right and the lower left
        // corner would otherwise stay bare. Lines beyond the tile are cut off by the surface.
        for (double d = -S; d < S * 2; d += 5) {
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d + S, S);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Rim: solid for held cities, broken for the unheld.
    cairo_save(cr);
    SetRgb(cr, rim);
    if (kind == IconKind::Nobody) {
        const double dash[] = {4.0, 3.0};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 2.0);
        cairo_rectangle(cr, 2, 2, S - 4, S - 4);
        cairo_stroke(cr);
    } else {
        cairo_set_line_width(cr, 2.5);
        // An inset of half the line width keeps the whole rim on the tile.
        cairo_rectangle(cr, 1.25, 1.25, S - 2.5, S - 2.5);
        cairo_stroke(cr);
        SetRgb(cr, kind == IconKind::Own ? (plain ? Hex(0x000000) : pal::kGoldLight)
                                         : (plain ? Hex(0x8A8A8A) : Hex(0x8B93A8)));
        cairo_set_line_width(cr, 1.0);
        cairo_rectangle(cr, 4.5, 4.5, S - 9, S - 9);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The own tower moves 2 to the left to make room for the banner pole. The banner and halberds
    // below use fixed pixel positions, so another kIconSize means redrawing them.
    GateTower(cr, S / 2 - (kind == IconKind::Own ? 2 : 0), S - 7, 1.0, body, line, gate);
    if (kind == IconKind::Own) {
        // A swallow-tailed banner on a pole: the player's own.
        cairo_save(cr);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, 31, 34);
        cairo_line_to(cr, 31, 6);
        cairo_stroke(cr);
        cairo_move_to(cr, 31.5, 6.5);
        cairo_line_to(cr, 38, 8.5);
        cairo_line_to(cr, 34.5, 11);
        cairo_line_to(cr, 38, 13.5);
        cairo_line_to(cr, 31.5, 15.5);
        cairo_close_path(cr);
        SetRgb(cr, plain ? Hex(0x000000) : pal::kGoldLight);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    } else if (kind == IconKind::Other) {
        // Crossed halberds above the roof: a rival's stronghold.
        cairo_save(cr);
        SetRgb(cr, plain ? Hex(0xEEEEEE) : pal::kParchmentLight);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 9, 15);
        cairo_line_to(cr, 20, 5);
        cairo_move_to(cr, 31, 15);
        cairo_line_to(cr, 20, 5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// The job keeps rel as a bare pointer and uses it when it runs, so the text must outlive the job
// list; string literals do. The input list is empty because an icon depends on no data file.
void AddIcon(std::vector<PictureJob>& jobs, const char* rel, IconKind kind) {
    jobs.push_back({std::string("icon ") + rel, {rel}, {}, [rel, kind](const DrawContext& ctx) {
                        return art::WriteTwins(ctx.resDir, rel, kIconSize, kIconSize,
                                               [kind](cairo_t* cr, art::Twin t) { DrawIcon(cr, t, kind); });
                    }});
}

}  // namespace

// Only queues the jobs; nothing is drawn until a job is run with a context whose world is loaded.
// The ruler map shows no links, so it has its own input list with the marker file in place of the
// links file.
void AddMapPictures(std::vector<PictureJob>& jobs) {
    const std::vector<std::string> mapInputs = {kCellsFile, kLinksFile, kCellNamesFile};
    jobs.push_back({"map", {"map.sbp"}, mapInputs, [](const DrawContext& ctx) {
                        return art::WriteTwins(ctx.resDir, "map.sbp", kMapW, kMapH,
                                               [&](cairo_t* cr, art::Twin t) { DrawMap(cr, t, *ctx.world); });
                    }});
    jobs.push_back({"way", {"way.sbp"}, mapInputs, [](const DrawContext& ctx) {
                        return art::WriteTwins(ctx.resDir, "way.sbp", kWayW, kWayH,
                                               [&](cairo_t* cr, art::Twin t) { DrawWay(cr, t, *ctx.world); });
                    }});
    jobs.push_back({"who", {"who.sbp"}, {kCellsFile, kCellNamesFile, kWhoFile}, [](const DrawContext& ctx) {
                        return art::WriteTwins(ctx.resDir, "who.sbp", kWhoW, kWhoH,
                                               [&](cairo_t* cr, art::Twin t) { DrawWho(cr, t, *ctx.world); });
                    }});
    AddIcon(jobs, "City/mycity.sbp", IconKind::Own);
    AddIcon(jobs, "City/hiscity.sbp", IconKind::Other);
    AddIcon(jobs, "City/emcity.sbp", IconKind::Nobody);
}

}  // namespace camp
