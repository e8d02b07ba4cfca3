/*
 * Paints the whole land picture in layers, each over the last: ground, regions, sea, islands and
 * coast, rivers, lakes, groves, mountains, wall and names. Longitude and latitude lines are first
 * split into short pieces, then warped to picture positions, then smoothed, and after that the
 * drawing works in picture units. The smoothed sea and lake outlines are kept after painting,
 * because groves, peaks and names test against them, so the water has to be built before those
 * layers. The river lines are kept too, to place the river names.
 */
#include "land.h"

#include "geo.h"

#include <algorithm>
#include <cmath>

namespace camp {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Splits each segment into equal pieces no longer than step. With step 0.08 a segment 0.2 long
// gives k = 3 and points at t = 0, 1/3 and 2/3; its end comes from the next segment. An open line
// therefore adds its last point at the end, while a closed ring does not repeat its first. An open
// line needs at least one point, since n - 1 is unsigned.
std::vector<LonLat> Densify(const std::vector<LonLat>& pts, double step, bool closed) {
    std::vector<LonLat> out;
    const size_t n = pts.size();
    const size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        const LonLat a = pts[i], b = pts[(i + 1) % n];
        const double d = std::hypot(b.lon - a.lon, b.lat - a.lat);
        // Two equal points give d = 0; the lower bound of 1 still puts out the segment's start
        // instead of dropping it.
        const int k = std::max(1, static_cast<int>(std::ceil(d / step)));
        for (int s = 0; s < k; ++s) {
            const double t = static_cast<double>(s) / k;
            out.push_back({a.lon + (b.lon - a.lon) * t, a.lat + (b.lat - a.lat) * t});
        }
    }
    if (!closed) out.push_back(pts.back());
    return out;
}

// The points must be added before the warp: a long straight edge then bends with the land, where
// warping its two ends alone would leave it straight.
std::vector<Vec2> WarpLine(const Warp& warp, const std::vector<LonLat>& pts, bool closed) {
    return warp.Apply(Densify(pts, 0.08, closed));
}

// A positive margin also accepts points that far outside, as for peaks that reach into view; a
// negative one demands that distance inside, as for names.
bool OnPicture(Vec2 p, const LandStyle& s, double margin) {
    return p.x > -margin && p.y > -margin && p.x < s.width + margin && p.y < s.height + margin;
}

// Peaks from every range are gathered here before any is drawn, so they can be sorted together.
// Seed and wash are fixed when the spot is made, so sorting doesn't change how a peak looks.
struct PeakSpot {
    double x, y, w, h;
    uint32_t seed;
    Rgb wash;
};

}  // namespace

// Counts the edges crossed by a ray going right from p; an odd count means inside. In a square
// from 0 to 10, the point (5, 5) passes only the edge at x = 10, so it is inside. Comparing both
// ends with the same strict test counts a shared corner once and skips level edges, which also
// keeps b.y - a.y from being zero. An empty ring gives false.
bool Inside(const std::vector<Vec2>& ring, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Vec2 a = ring[i], b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

void DrawLand(cairo_t* cr, const Warp& warp, const LandStyle& s) {
    const double W = s.width, H = s.height;
    // One random stream serves region textures, waves and groves in turn, so changing how many
    // numbers one of them takes moves everything scattered after it. Peaks use their own streams
    // and stay put.
    art::Noise noise(s.seed);
    // Ground: loess in the north turning green towards the south.
    Parchment(cr, 0, 0, W, H, Hash(s.seed, 1), pal::kLand, 0.8);
    {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
        const Rgb n = Hex(0xD9C48F), m = Hex(0xD5D2A6), so = Hex(0xBFC99A);
        cairo_pattern_add_color_stop_rgba(g, 0.0, n.r, n.g, n.b, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 0.45, m.r, m.g, m.b, 0.25);
        cairo_pattern_add_color_stop_rgba(g, 1.0, so.r, so.g, so.b, 0.45);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }

    // Regions.
    for (const auto& region : Regions()) {
        const auto ring = Smooth(WarpLine(warp, region.ring, true), 3, true);
        cairo_save(cr);
        PathPoly(cr, ring, true);
        cairo_clip(cr);
        double x1, y1, x2, y2;
        // The marks are scattered over this bounding box and the clip cuts off those outside the
        // ring. The box covers only the visible part, so the counts below follow the area on the
        // picture.
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        switch (region.kind) {
            case Region::Desert: {
                SetRgb(cr, pal::kSand, 0.55);
                cairo_paint(cr);
                if (s.regionsTextured) {
                    // One dot per 60 square units: a box of 300 by 200 gets 1000 dots and, further
                    // down, 27 dunes.
                    const int dots = static_cast<int>((x2 - x1) * (y2 - y1) / 60);
                    for (int i = 0; i < dots; ++i) {
                        SetRgb(cr, Hex(0x9C8255), 0.35);
                        cairo_arc(cr, x1 + noise.Unit() * (x2 - x1), y1 + noise.Unit() * (y2 - y1), 0.7, 0, 2 * kPi);
                        cairo_fill(cr);
                    }
                    // Dune crescents.
                    cairo_set_line_width(cr, 1.0);
                    const int dunes = static_cast<int>((x2 - x1) * (y2 - y1) / 2200);
                    for (int i = 0; i < dunes; ++i) {
                        const double dx = x1 + noise.Unit() * (x2 - x1), dy = y1 + noise.Unit() * (y2 - y1);
                        SetRgb(cr, Hex(0x8E754A), 0.4);
                        // With y pointing down, these angles run over the top of the circle. The
                        // centre lies 6 below dy and the radius is 8, so the crest is 2 above dy.
                        cairo_arc(cr, dx, dy + 6, 8, kPi * 1.15, kPi * 1.85);
                        cairo_stroke(cr);
                    }
                }
                break;
            }
            case Region::Steppe: {
                SetRgb(cr, Hex(0xC8C58E), 0.45);
                cairo_paint(cr);
                if (s.regionsTextured) {
                    cairo_set_line_width(cr, 0.8);
                    const int tufts = static_cast<int>((x2 - x1) * (y2 - y1) / 500);
                    for (int i = 0; i < tufts; ++i) {
                        const double tx = x1 + noise.Unit() * (x2 - x1), ty = y1 + noise.Unit() * (y2 - y1);
                        SetRgb(cr, Hex(0x6F7546), 0.45);
                        cairo_move_to(cr, tx - 2, ty);
                        cairo_line_to(cr, tx - 3, ty - 3);
                        cairo_move_to(cr, tx, ty);
                        cairo_line_to(cr, tx, ty - 4);
                        cairo_move_to(cr, tx + 2, ty);
                        cairo_line_to(cr, tx + 3, ty - 3);
                        cairo_stroke(cr);
                    }
                }
                break;
            }
            case Region::Forest: {
                SetRgb(cr, pal::kJade, 0.2);
                cairo_paint(cr);
                break;
            }
        }
        cairo_restore(cr);
    }

    // Sea, shallows and waves.
    auto coastAll = WarpLine(warp, SeaRing(), true);
    const auto& ringLL = SeaRing();
    // The real coast: the ring without its three closing points out at sea.
    std::vector<LonLat> coastLL(ringLL.begin(), ringLL.end() - 3);
    // The coast is smoothed as an open line and the three closing points are added afterwards
    // unsmoothed. This way the shore can be stroked by itself, without inking the edges that
    // merely close the polygon out at sea. The ring needs more than three points for this.
    const auto coast = Smooth(WarpLine(warp, coastLL, false), 2);
    std::vector<Vec2> sea = coast;
    for (size_t k = ringLL.size() - 3; k < ringLL.size(); ++k) sea.push_back(warp(ringLL[k]));
    std::vector<std::vector<Vec2>> islands;
    for (const auto& isl : Islands()) islands.push_back(Smooth(WarpLine(warp, isl, true), 2, true));
    cairo_save(cr);
    PathPoly(cr, sea, true);
    cairo_clip(cr);
    {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, W, H);
        cairo_pattern_add_color_stop_rgb(g, 0, pal::kSea.r, pal::kSea.g, pal::kSea.b);
        cairo_pattern_add_color_stop_rgb(g, 1, pal::kSeaDeep.r, pal::kSeaDeep.g, pal::kSeaDeep.b);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double shallow = std::max(4.0, s.riverScale * 2.2);
    // Wide strokes along the shore, widest first, and the sea clip hides the half that falls on
    // land. At riverScale 1, shallow is 4 and the widths are 19.2, 12.8 and 6.4; the translucent
    // layers add up, so the tint is strongest next to the land.
    for (int k = 3; k >= 1; --k) {
        PathPoly(cr, coast, false);
        SetRgb(cr, Hex(0xA9C2BF), 0.28);
        cairo_set_line_width(cr, shallow * k * 1.6);
        cairo_stroke(cr);
    }
    if (s.waves) {
        cairo_set_line_width(cr, 1.0);
        const double step = std::max(10.0, s.riverScale * 3.2);
        int row = 0;
        // Odd rows start 0.7 step to the right, half the column distance of 1.4 steps, so waves
        // sit between those of the row above. With step 10 the columns are 14 apart and odd rows
        // begin at 7. Both loops run past the edge so the border isn't left bare.
        for (double y = step / 2; y < H + step; y += step * 0.8, ++row) {
            for (double x = (row % 2) * step * 0.7; x < W + step; x += step * 1.4) {
                const double jx = x + (noise.Unit() - 0.5) * 4, jy = y + (noise.Unit() - 0.5) * 3;
                SetRgb(cr, Hex(0x4D6E78), 0.3);
                cairo_arc(cr, jx, jy, step * 0.32, kPi * 1.15, kPi * 1.85);
                cairo_stroke(cr);
            }
        }
    }
    cairo_restore(cr);
    // Islands and coast line.
    for (const auto& isl : islands) {
        PathPoly(cr, isl, true);
        SetRgb(cr, pal::kLand);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, 0.75 * s.inkAlpha);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    Brush(cr, coast, 2.2 * s.inkAlpha + 0.4, 2.2 * s.inkAlpha + 0.4, pal::kInk, 0.8 * s.inkAlpha, 0.0, Hash(s.seed, 7));

    // Lakes.
    std::vector<std::vector<Vec2>> lakes;
    for (const auto& lake : Lakes()) lakes.push_back(Smooth(WarpLine(warp, lake.ring, true), 3, true));

    // Rivers: an ink bank under the water.
    struct Drawn {
        std::vector<Vec2> line;
        // Points into the list that Rivers() returns by reference. The loop below must bind each
        // river by reference too, or this would point at a dead copy.
        const River* river;
    };
    std::vector<Drawn> rivers;
    for (const auto& river : Rivers()) {
        rivers.push_back({Smooth(WarpLine(warp, river.course, false), 2), &river});
    }
    // All banks are drawn before any water, so where two rivers meet the bank of one doesn't cut
    // across the water of the other. At riverScale 6 and width 1 the water gets widths 2.4 and 6,
    // the bank 4 and 8.
    for (const auto& d : rivers) {
        const double w = s.riverScale * d.river->width;
        Brush(cr, d.line, w * 0.4 + 1.6, w + 2.0, pal::kInk, 0.55 * s.inkAlpha, 0.04, 0);
    }
    for (const auto& d : rivers) {
        const double w = s.riverScale * d.river->width;
        Brush(cr, d.line, w * 0.4, w, d.river->yellow ? pal::kWaterYellow : pal::kWater, 1.0, 0.04, 0);
    }
    // Lakes come after the rivers so that their fill covers the stretch of a river running through
    // them.
    for (const auto& l : lakes) {
        PathPoly(cr, l, true);
        SetRgb(cr, pal::kWater);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, 0.7 * s.inkAlpha);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }

    // Forest groves (after water so they never sit in it).
    auto wet = [&](Vec2 p) {
        // The sea polygon has no holes for the islands, so points on them count as wet as well.
        // Rivers are not tested at all.
        if (Inside(sea, p)) return true;
        for (const auto& l : lakes)
            if (Inside(l, p)) return true;
        return false;
    };
    if (s.regionsTextured) {
        for (const auto& region : Regions()) {
            if (region.kind != Region::Forest) continue;
            const auto ring = Smooth(WarpLine(warp, region.ring, true), 3, true);
            double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
            for (const auto& p : ring) {
                x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
            }
            // Cutting the box to the picture makes the number of trees follow the visible area; a
            // forest wholly outside leaves an empty box and is skipped.
            x1 = std::max(x1, 0.0), y1 = std::max(y1, 0.0), x2 = std::min(x2, W), y2 = std::min(y2, H);
            if (x2 <= x1 || y2 <= y1) continue;
            // Number of candidates, not of trees drawn, as rejected spots aren't replaced. A box
            // of 300 by 300 gives 100 at peakScale 1 and 25 at peakScale 2.
            const int trees = static_cast<int>((x2 - x1) * (y2 - y1) / (900 * s.peakScale * s.peakScale));
            std::vector<Vec2> spots;
            for (int i = 0; i < trees; ++i)
                spots.push_back({x1 + noise.Unit() * (x2 - x1), y1 + noise.Unit() * (y2 - y1)});
            // Lower trees are drawn later, so they overlap the ones behind them.
            std::sort(spots.begin(), spots.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
            const double size = 9 * s.peakScale;
            for (const auto& p : spots) {
                if (!Inside(ring, p) || wet(p)) continue;
                // The callback is optional, and calling an empty std::function throws, so it is
                // checked first here and in the layers below.
                if (s.blocked && s.blocked(p.x, p.y - size / 2, size * 0.6)) continue;
                Tree(cr, p.x, p.y, size, Hash(s.seed, static_cast<uint32_t>(p.x * 7), static_cast<uint32_t>(p.y * 13)),
                     Hex(0x6E8A5E), 0.75);
            }
        }
    }

    // Mountains, back to front.
    std::vector<PeakSpot> peaks;
    // Numbers the peaks across all ranges and seeds each one, so adding a peak to an early range
    // changes the look of those after it.
    uint32_t k = 0;
    for (const auto& range : Ranges()) {
        auto ridge = Smooth(WarpLine(warp, range.ridge, false), 2);
        const double base = (18 + 14 * range.height) * s.peakScale;
        double carry = 0;
        for (size_t i = 1; i < ridge.size(); ++i) {
            const Vec2 a = ridge[i - 1], b = ridge[i];
            const double seg = std::hypot(b.x - a.x, b.y - a.y);
            carry += seg;
            // At height 1 and both peak scales 1, base is 32 and step 19.84. Widths start at 0.8
            // of base, so neighbours overlap into a chain. The step must stay above zero, or the
            // loop below would never end.
            const double step = base * 0.62 * s.peakSpacing;
            while (carry >= step) {
                carry -= step;
                // After the subtraction, carry is the distance from the new peak to b. With step
                // 20, a carry of 15 and a segment of 10 make 25, leaving 5, so t = 0.5 and the
                // peak stands halfway. The remainder passes to the next segment, which keeps the
                // spacing even across bends.
                const double t = seg > 0 ? 1.0 - carry / seg : 0;
                const Vec2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
                art::Noise pn(Hash(s.seed, ++k));
                const double w = base * (0.8 + 0.45 * pn.Unit());
                const double h = w * (0.6 + 0.45 * pn.Unit()) * (0.75 + 0.35 * range.height);
                // Unit vector across the ridge, used to scatter peaks to either side; the small
                // floor avoids dividing by a zero length.
                const double nx = -(b.y - a.y) / std::max(1e-6, seg), ny = (b.x - a.x) / std::max(1e-6, seg);
                const double off = (pn.Unit() - 0.5) * w * 0.6;
                // The spot is lowered by about a third of the height, so the ridge line runs
                // through the body of the peak and not along its foot.
                const Vec2 q{p.x + nx * off, p.y + ny * off + h * 0.35};
                const Rgb wash = Mix(pal::kMountain, pal::kJade, 0.25 + 0.4 * pn.Unit());
                peaks.push_back({q.x, q.y, w, h, Hash(s.seed, k, 3), wash});
                // Higher ranges get more side peaks. The smaller one has a smaller y, so the sort
                // puts it behind its main peak.
                if (pn.Unit() < 0.45 * range.height) {
                    peaks.push_back({q.x + (pn.Unit() - 0.5) * w * 0.9, q.y - h * 0.25, w * 0.65, h * 0.7,
                                     Hash(s.seed, k, 4), Mix(wash, pal::kLand, 0.35)});
                }
            }
        }
    }
    // Keeps peaks of equal y in the order they were made, so the overlap is the same on each run.
    std::stable_sort(peaks.begin(), peaks.end(), [](const PeakSpot& a, const PeakSpot& b) { return a.y < b.y; });
    for (const auto& p : peaks) {
        if (!OnPicture({p.x, p.y}, s, p.w)) continue;
        // Tests the foot and the middle, since a peak standing on dry ground can still rise over
        // water behind it.
        if (wet({p.x, p.y}) || wet({p.x, p.y - p.h * 0.5})) continue;
        if (s.blocked && s.blocked(p.x, p.y - p.h * 0.45, p.w * 0.42)) continue;
        Peak(cr, p.x, p.y, p.w, p.h, p.seed, p.wash, 0.85 * s.inkAlpha);
    }

    // The frontier wall.
    if (s.wall) {
        const auto wall = Smooth(WarpLine(warp, FrontierWall(), false), 2);
        Brush(cr, wall, 2.4, 2.4, pal::kInkSoft, 0.85, 0.02, 0);
        double carry = 0;
        const double step = 7.0 * std::max(0.6, s.peakScale);
        cairo_set_line_width(cr, 1.0);
        for (size_t i = 1; i < wall.size(); ++i) {
            const Vec2 a = wall[i - 1], b = wall[i];
            const double seg = std::hypot(b.x - a.x, b.y - a.y);
            carry += seg;
            while (carry >= step) {
                carry -= step;
                const double t = seg > 0 ? 1.0 - carry / seg : 0;
                const Vec2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
                const double nx = -(b.y - a.y) / std::max(1e-6, seg), ny = (b.x - a.x) / std::max(1e-6, seg);
                const double tooth = 3.0 * std::max(0.6, s.peakScale);
                // Battlements on the northern face.
                const double sgn = ny > 0 ? -1.0 : 1.0;
                // The sign turns the normal towards the top of the picture. On a wall running left
                // to right at peakScale 1, tooth is 3, so the block spans 3.7 to 1.3 above the
                // line and meets the edge of the 2.4 wide stroke.
                cairo_rectangle(cr, p.x + nx * sgn * 1.0 - 1.2,
                                p.y + ny * sgn * 1.0 - 1.2 + (sgn < 0 ? -tooth * 0.5 : 0), 2.4, tooth * 0.8);
                SetRgb(cr, pal::kInkSoft, 0.85);
                cairo_fill(cr);
            }
        }
    }

    // Names of seas, peoples and rivers.
    if (s.labels) {
        for (const auto& label : Labels()) {
            const Vec2 p = warp(label.at);
            TextStyle ts;
            ts.align = 0.5;
            if (label.kind == Label::Sea) {
                ts.px = s.labelPx * 1.15;
                ts.colour = Hex(0x2F4C55);
                ts.alpha = 0.65;
                ts.spacing = s.labelPx * 0.6;
            } else {
                ts.px = s.labelPx * 0.8;
                ts.colour = pal::kInkSoft;
                ts.alpha = 0.6;
                ts.spacing = s.labelPx * 0.45;
            }
            if (!OnPicture(p, s, -ts.px)) continue;
            const double tw = TextWidth(cr, label.text, ts);
            bool placed = false;
            // Tries a grid of three by three shifts around the anchor, row by row from the upper
            // left, and keeps the first that fits. With px 20 the shifts are 32 across and 28
            // down; attempt 4 is the anchor itself. A name that fits nowhere is left out.
            for (int attempt = 0; attempt < 9 && !placed; ++attempt) {
                const double dx = (attempt % 3 - 1) * ts.px * 1.6, dy = (attempt / 3 - 1) * ts.px * 1.4;
                const Vec2 q{p.x + dx, p.y + dy};
                if (q.x - tw / 2 < 2 || q.x + tw / 2 > W - 2 || q.y < 2 || q.y + ts.px > H - 2) continue;
                // A sea name needs all four corners of its text box in the sea; other names have
                // no such test.
                if (label.kind == Label::Sea &&
                    (!Inside(sea, {q.x - tw / 2, q.y}) || !Inside(sea, {q.x + tw / 2, q.y}) ||
                     !Inside(sea, {q.x - tw / 2, q.y + ts.px}) || !Inside(sea, {q.x + tw / 2, q.y + ts.px})))
                    continue;
                if (s.blocked && (s.blocked(q.x - tw / 3, q.y + ts.px / 2, ts.px * 0.6) ||
                                  s.blocked(q.x + tw / 3, q.y + ts.px / 2, ts.px * 0.6) ||
                                  s.blocked(q.x, q.y + ts.px / 2, ts.px * 0.6)))
                    continue;
                Text(cr, label.text, q.x, q.y, ts);
                placed = true;
            }
        }
    }
    if (s.riverLabels) {
        for (const auto& d : rivers) {
            // An empty name means no label. The pointer is read here, so it must not be null.
            if (!*d.river->name) continue;
            // Try points along the visible course, from the middle outwards.
            std::vector<size_t> order;
            const size_t n = d.line.size();
            for (size_t i = 0; i < n; ++i) order.push_back(i);
            // Orders the points by distance from 0.62 of the way down the course. With 100 points
            // that is 62, 61, 63, 60 and so on, the stable sort putting the lower index first on a
            // tie.
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                const double ma = std::fabs(static_cast<double>(a) - n * 0.62),
                             mb = std::fabs(static_cast<double>(b) - n * 0.62);
                return ma < mb;
            });
            TextStyle ts;
            ts.px = s.labelPx * 0.62;
            ts.colour = Hex(0x2E5560);
            ts.align = 0.5;
            ts.halo = 2.0;
            ts.haloColour = pal::kLand;
            ts.haloAlpha = 0.7;
            ts.spacing = 2;
            const double tw = TextWidth(cr, d.river->name, ts);
            for (size_t i : order) {
                const Vec2 p = d.line[i];
                // Clears the full river width plus 2, so the name sits below the water even where
                // the river is widest.
                const Vec2 q{p.x, p.y + s.riverScale * d.river->width + 2};
                if (q.x - tw / 2 < 4 || q.x + tw / 2 > W - 4 || q.y < 4 || q.y + ts.px > H - 4) continue;
                if (wet({q.x, q.y + ts.px / 2})) continue;
                if (s.blocked && (s.blocked(q.x - tw / 2, q.y + ts.px / 2, ts.px * 0.6) ||
                                  s.blocked(q.x + tw / 2, q.y + ts.px / 2, ts.px * 0.6) ||
                                  s.blocked(q.x, q.y + ts.px / 2, ts.px * 0.6)))
                    continue;
                Text(cr, d.river->name, q.x, q.y, ts);
                break;
            }
        }
    }
}

}  // namespace camp
