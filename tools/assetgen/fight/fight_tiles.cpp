// The battlefield tiles (Fight/tiles.sbp): one 80 x 80 picture per tile
// number, in a single column. Every land tile shares one ground texture and
// every water tile one ripple texture, both periodic over the tile, so that
// neighbouring tiles run on without seams; only the things standing on the
// ground (trees, peaks, walls) differ and they keep inside their tile.
#include <cmath>

#include "fight_art.h"
#include "fight_paint.h"
#include "tile_set.h"

namespace fightart {

namespace {

using battle::Look;
// Several drawings below write coordinates such as 40, 74 or 76 directly, for a tile of 80, so a
// new tile size needs more than a change to this constant.
constexpr double S = kTileSize;
// Also the radius of the land notches in WaterOutline. A straight bank and a notch therefore meet
// a tile's edge at the same 14 units, and the shoreline runs on from one tile to the next.
constexpr double kBank = 14;  // width of the land strip on a river's bank side
// How far a straight shoreline swings to either side, in the tile's own units.
constexpr double kWave = 1.6;

// ---- grounds ------------------------------------------------------------

void GrassGround(cairo_t* cr, art::Twin twin) {
    // darker in greys, so grass and road stay apart without their hues
    SetRgb(cr, twin == art::Twin::Plain ? Shade(pal::kGrass, 0.84) : pal::kGrass);
    cairo_rectangle(cr, 0, 0, S, S);
    cairo_fill(cr);
    // The drawing is repeated with offsets so that marks crossing one edge come in again at the
    // opposite one. The generators are created inside the callback on purpose: each call then
    // places the same marks, merely shifted. Created outside, the copies would differ and a seam
    // would show.
    Wrapped(cr, S, [&](double dx, double dy) {
        art::Noise m(902);  // the same for every tile: the ground runs on across tiles
        for (int i = 0; i < 14; ++i) {
            // The offset is added after the draw and leaves the sequence alone.
            const double x = m.Range(0, S) + dx, y = m.Range(0, S) + dy;
            BlobPath(cr, x, y, m.Range(5, 12), m.Range(3, 7), m, 0.25, 10);
            SetRgb(cr, i % 2 ? Shade(pal::kGrass, 1.12) : pal::kGrassDeep, 0.13);
            cairo_fill(cr);
        }
        // The tufts have their own generator, so a change to the patches above does not move them.
        art::Noise t(903);
        for (int i = 0; i < 22; ++i) {
            const double x = t.Range(0, S) + dx, y = t.Range(0, S) + dy;
            const double h = t.Range(2.5, 4.5);
            InkLine(cr, {{x - 2, y - h}, {x, y}, {x + 2.2, y - h * 0.9}}, 1.0,
                    twin == art::Twin::Plain ? pal::kInkSoft : Shade(pal::kLeafDeep, 1.1), 0.55);
        }
    });
}

// Takes no twin because road and pebbles use the same colours in both. The grass is what gets
// darkened to keep the two apart.
void RoadGround(cairo_t* cr) {
    SetRgb(cr, pal::kRoad);
    cairo_rectangle(cr, 0, 0, S, S);
    cairo_fill(cr);
    Wrapped(cr, S, [&](double dx, double dy) {
        art::Noise m(911);
        for (int i = 0; i < 12; ++i) {
            BlobPath(cr, m.Range(0, S) + dx, m.Range(0, S) + dy, m.Range(5, 12), m.Range(3, 7), m, 0.3, 10);
            // Two patches in three are darker and one is lighter; the low opacity leaves them as
            // faint mottling.
            SetRgb(cr, i % 3 ? pal::kRoadDeep : Shade(pal::kRoad, 1.2), 0.14);
            cairo_fill(cr);
        }
        art::Noise p(912);
        for (int i = 0; i < 34; ++i) {
            const double x = p.Range(0, S) + dx, y = p.Range(0, S) + dy, r = p.Range(0.7, 1.8);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            // The shade is drawn after position and size, at one number per pebble, so each call
            // of the callback uses up the sequence alike and the wrapped copies match in colour as
            // well.
            SetRgb(cr, p.Unit() < 0.5 ? pal::kInkSoft : Shade(pal::kRoad, 1.25), 0.45);
            cairo_fill(cr);
        }
    });
}

// Covers the whole tile with water and leaves the shape to the caller: WaterTile clips it to an
// outline, BridgeTile paints its deck over it.
void WaterGround(cairo_t* cr, bool sea, art::Twin twin) {
    const bool plain = twin == art::Twin::Plain;
    const Rgb base =
        sea ? (plain ? Shade(pal::kSea, 0.85) : pal::kSea) : (plain ? Shade(pal::kWater, 0.8) : pal::kWater);
    const Rgb deep = sea ? pal::kSeaDeep : pal::kWaterDeep;
    SetRgb(cr, base);
    cairo_rectangle(cr, 0, 0, S, S);
    cairo_fill(cr);
    Wrapped(cr, S, [&](double dx, double dy) {
        // Sea and river use separate seeds, so their patterns differ; within each kind the seeds
        // are fixed, so its tiles share one pattern.
        art::Noise m(sea ? 921 : 931);
        for (int i = 0; i < 6; ++i) {
            BlobPath(cr, m.Range(0, S) + dx, m.Range(0, S) + dy, m.Range(12, 24), m.Range(5, 9), m, 0.2, 10);
            SetRgb(cr, i % 2 ? deep : Shade(base, 1.2), 0.25);
            cairo_fill(cr);
        }
        art::Noise w(sea ? 922 : 932);
        for (int i = 0; i < (sea ? 11 : 8); ++i) {
            const double x = w.Range(0, S) + dx, y = w.Range(0, S) + dy, len = w.Range(8, 16);
            const double rise = sea ? 3.2 : 2.0;
            // Five points make two small crests. On the sea they are higher, 3.2 against 2.0, and
            // pale like foam; on a river they are a lighter tone of the water itself.
            InkLine(cr,
                    {{x, y}, {x + len * 0.25, y - rise}, {x + len * 0.5, y}, {x + len * 0.75, y - rise}, {x + len, y}},
                    1.3, sea ? Shade(pal::kParchmentPale, 1.0) : Shade(base, 1.45), sea ? 0.7 : 0.8);
            // A dark line just under the crests makes the ripple look raised.
            InkLine(cr, {{x + 1, y + 1.5}, {x + len * 0.5, y + 2.5}, {x + len - 1, y + 1.5}}, 0.8, deep, 0.5);
        }
    });
}

// ---- water outlines -------------------------------------------------------

struct Pt {
    double x, y;
    // The flag belongs to the segment and not to the point. For the last point that segment leads
    // back to the first.
    bool shore;  // the segment from here to the next point is a shoreline
};

// One full sine period over a tile, with t running from 0 to 1. It is zero at both ends, so the
// shoreline meets the tile's edge at exactly kBank, where the neighbour's begins; the largest
// swing is 1.6, at a quarter and three quarters of the way.
double WaveAt(double t) { return kWave * std::sin(2 * M_PI * t); }

// The water region of a tile with land on `sides`: a land strip kBank wide
// along each of them, the corners between two land sides rounded by
// `round`, and with `notch` (a Corner, or -1) a quarter circle of land in that
// corner of the water, where a bend's inside or a lake's corner lies.
std::vector<Pt> WaterOutline(int sides, int notch = -1, double round = 13) {
    // Land sides come as a bit mask, so any combination can be given. With none set and no notch
    // the water fills the whole tile.
    const bool n = sides & battle::kNorth, e = sides & battle::kEast, s = sides & battle::kSouth,
               w = sides & battle::kWest;
    // The box of open water. Land to the west and east gives 14 to 66, a river 52 wide; a side
    // without land runs right to the tile's edge.
    const double top = n ? kBank : 0, bottom = s ? S - kBank : S, left = w ? kBank : 0, right = e ? S - kBank : S;
    const double R = round;
    std::vector<Pt> pts;
    auto arc = [&](double cx, double cy, double r, double a0, double a1) {
        // Nine points cover the sweep. The last is not marked as shore because an edge always
        // follows an arc and marks its own points, so StrokeShore ends a polyline there.
        for (int i = 0; i <= 8; ++i) {
            const double a = a0 + (a1 - a0) * i / 8;
            pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a), i < 8});
        }
    };
    auto edge = [&](double x0, double y0, double x1, double y1, bool land, bool horizontal) {
        const int steps = 10;
        // Leaves out the end point, which the following arc or edge supplies.
        for (int i = 0; i < steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            if (land) {
                if (horizontal)
                    y += WaveAt(x / S);
                else
                    x += WaveAt(y / S);
            }
            pts.push_back({x, y, land});
        }
    };
    // Each corner is rounded between two banks, notched, or sharp; the edges
    // run between the corners' ends, clockwise from the top-left.
    const bool nw = n && w, ne = n && e, se = s && e, sw = s && w;
    // Rounding wins over a notch at the same corner. The default of -1 matches no corner, so no
    // notch is cut.
    const bool notchNW = !nw && notch == battle::kNorthWest, notchNE = !ne && notch == battle::kNorthEast;
    const bool notchSE = !se && notch == battle::kSouthEast, notchSW = !sw && notch == battle::kSouthWest;
    // The angles grow clockwise on the screen because y points down: this goes from the left bank
    // up and round to the top bank.
    if (nw) arc(left + R, top + R, R, M_PI, 1.5 * M_PI);
    // The sweep runs backwards around the tile's own corner, from (0, 14) to (14, 0), so the curve
    // bulges into the water and leaves a quarter disc of land outside it.
    if (notchNW) arc(0, 0, kBank, 0.5 * M_PI, 0);
    // Start and end are where the neighbouring corners stop. With land to the north and west the
    // top edge runs from x = 14 + 13 = 27 to 80, at y = 14. The other three edges follow the same
    // pattern.
    edge(nw ? left + R : notchNW ? kBank : left, top, ne ? right - R : notchNE ? S - kBank : right, top, n, true);
    if (ne) arc(right - R, top + R, R, 1.5 * M_PI, 2 * M_PI);
    if (notchNE) arc(S, 0, kBank, M_PI, 0.5 * M_PI);
    edge(right, ne ? top + R : notchNE ? kBank : top, right, se ? bottom - R : notchSE ? S - kBank : bottom, e, false);
    if (se) arc(right - R, bottom - R, R, 0, 0.5 * M_PI);
    if (notchSE) arc(S, S, kBank, -0.5 * M_PI, -M_PI);
    edge(se ? right - R : notchSE ? S - kBank : right, bottom, sw ? left + R : notchSW ? kBank : left, bottom, s, true);
    if (sw) arc(left + R, bottom - R, R, 0.5 * M_PI, M_PI);
    if (notchSW) arc(0, S, kBank, 0, -0.5 * M_PI);
    // The last edge runs up to where the first corner began, so closing the path adds no stray
    // line.
    edge(left, sw ? bottom - R : notchSW ? S - kBank : bottom, left, nw ? top + R : notchNW ? kBank : top, w, false);
    return pts;
}

// Needs at least one point. WaterOutline gives no fewer than 40, ten for each edge.
void OutlinePath(cairo_t* cr, const std::vector<Pt>& pts) {
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

// Strokes the shore segments of an outline as one or more polylines.
void StrokeShore(cairo_t* cr, const std::vector<Pt>& pts, double width, Rgb colour, double alpha) {
    const size_t n = pts.size();
    SetRgb(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Tracks whether a polyline is under way. Parts of the outline along open tile edges are
    // skipped, so no line is drawn between two neighbouring water tiles.
    bool open = false;
    for (size_t i = 0; i < n; ++i) {
        const Pt& a = pts[i];
        // The wrap-around covers the closing segment from the last point to the first.
        const Pt& b = pts[(i + 1) % n];
        if (a.shore) {
            if (!open) cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            open = true;
        } else if (open) {
            cairo_stroke(cr);
            open = false;
        }
    }
    // Finishes a shoreline that lasts to the end of the list. If it continues at the first point,
    // the round caps of the two polylines cover the joint.
    if (open) cairo_stroke(cr);
}

void WaterTile(cairo_t* cr, const std::vector<Pt>& outline, bool sea, art::Twin twin) {
    // The layers go on in a fixed order: grass, bank, water, shallows, ink. Each covers the rough
    // edge of the one before.
    GrassGround(cr, twin);
    // the land next to the water: mud on a river bank, sand on the coast
    cairo_save(cr);
    OutlinePath(cr, outline);
    cairo_rectangle(cr, S, 0, -S, S);  // everything outside the water
    // Together with the tile rectangle, this rule keeps the area covered by one shape but not by
    // both, which is the land. The rule is part of the saved state, so the second clip below is
    // back to the default.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    // The stroke is centred on the shoreline and its water half is clipped off, so the visible
    // strip is half the width: 7 of sand on the coast, 3.5 of mud on a river.
    StrokeShore(cr, outline, sea ? 14 : 7, sea ? pal::kSand : Shade(pal::kRoadDeep, 0.95), sea ? 1.0 : 0.75);
    cairo_restore(cr);
    cairo_save(cr);
    OutlinePath(cr, outline);
    cairo_clip(cr);
    // The clip cuts the ripples off at the shore. They cover the tile the same way whatever the
    // outline, so they still continue in the next tile.
    WaterGround(cr, sea, twin);
    // shallows along the shore
    StrokeShore(cr, outline, 7, Shade(sea ? pal::kSea : pal::kWater, 1.3), 0.5);
    if (sea) StrokeShore(cr, outline, 2.0, pal::kParchmentPale, 0.9);
    cairo_restore(cr);
    // Drawn outside both clips so that the ink line keeps its full width, half on land and half on
    // water.
    StrokeShore(cr, outline, 1.8, pal::kInk, 0.85);
}

// ---- things on the ground --------------------------------------------------

void Broadleaf(cairo_t* cr, double x, double y, double r, art::Noise& n, Rgb leaf) {
    // The trunk begins at 0.6r below the centre, inside a crown that reaches about 0.85r, so the
    // crown painted next hides its upper end.
    InkLine(cr, {{x, y + r * 0.6}, {x + 0.5, y + r * 1.35}}, r * 0.32, pal::kWoodDeep);
    BlobPath(cr, x, y, r, r * 0.85, n, 0.2, 11);
    SetRgb(cr, leaf);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk, 0.8);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // The lighter patch sits up and to the left, as if the light came from there; Peak is also
    // brightest on its left.
    BlobPath(cr, x - r * 0.3, y - r * 0.3, r * 0.45, r * 0.35, n, 0.2, 8);
    SetRgb(cr, Shade(leaf, 1.3), 0.7);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = n.Range(0, 6.28), d = n.Range(0.2, 0.7) * r;
        cairo_arc(cr, x + std::cos(a) * d, y + std::sin(a) * d * 0.8, 1.1, 0, 2 * M_PI);
        SetRgb(cr, pal::kInk, 0.55);
        cairo_fill(cr);
    }
}

// Here y is the foot of the foliage, and the trunk goes a quarter of h further down. For h = 32
// the tiers span 32 to 18.6, 23 to 9.6 and 14.1 to 0.6 above y. They are painted from the top
// down, so each wider tier covers the lower edge of the one above.
void Pine(cairo_t* cr, double x, double y, double h, Rgb leaf) {
    InkLine(cr, {{x, y}, {x, y + h * 0.25}}, h * 0.1, pal::kWoodDeep);
    for (int tier = 0; tier < 3; ++tier) {
        const double top = y - h + tier * h * 0.28, base = top + h * 0.42, half = h * (0.2 + tier * 0.09);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + half * 0.4, top + h * 0.1, x + half * 0.8, base - 2, x + half, base);
        cairo_line_to(cr, x - half, base);
        cairo_curve_to(cr, x - half * 0.8, base - 2, x - half * 0.4, top + h * 0.1, x, top);
        cairo_close_path(cr);
        SetRgb(cr, Shade(leaf, 1.0 + tier * 0.06));
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, 0.85);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

void ForestTile(cairo_t* cr, int variant, art::Twin twin) {
    GrassGround(cr, twin);
    // a forest floor of shade under the trees
    art::Noise n(1000 + variant);
    BlobPath(cr, S / 2, S / 2 + 4, 34, 30, n, 0.12, 12);
    SetRgb(cr, pal::kLeafDeep, 0.35);
    cairo_fill(cr);
    // Variant 1 is the pine wood. The trees are listed roughly from back to front, so nearer ones
    // overlap those behind.
    if (variant == 1) {
        const double xs[] = {18, 40, 62, 28, 52, 14, 40, 66};
        const double ys[] = {30, 24, 30, 50, 48, 70, 72, 68};
        for (int i = 0; i < 8; ++i) Pine(cr, xs[i], ys[i] + 4, 32 + n.Range(-3, 3), pal::kPine);
        return;
    }
    const double xs0[] = {20, 46, 64, 14, 36, 60, 24, 50, 66};
    const double ys0[] = {17, 15, 24, 38, 34, 44, 60, 58, 64};
    for (int i = 0; i < 9; ++i) {
        const Rgb leaf = (i + variant) % 3 == 0 ? Shade(pal::kLeaf, 1.1) : pal::kLeaf;
        // Variant 2 reuses the same layout mirrored, so x 20 becomes 60, and gives the trees at
        // odd places the pine colour. Other variants keep the layout as listed.
        const double x = variant == 2 ? S - xs0[i] : xs0[i];
        Broadleaf(cr, x, ys0[i], 13.5 + n.Range(-1.5, 1.5), n, variant == 2 && i % 2 ? pal::kPine : leaf);
    }
}

void WoodsTile(cairo_t* cr, int variant, art::Twin twin) {
    GrassGround(cr, twin);
    art::Noise n(1100 + variant);
    // Just three trees, so the grass stays visible and the tile is not taken for forest. A variant
    // other than 0 gets the second arrangement.
    if (variant == 0) {
        Broadleaf(cr, 24, 26, 15, n, pal::kLeaf);
        Broadleaf(cr, 56, 44, 16, n, Shade(pal::kLeaf, 1.1));
        Pine(cr, 24, 74, 30, pal::kPine);
    } else {
        Pine(cr, 56, 36, 32, pal::kPine);
        Broadleaf(cr, 24, 50, 15, n, pal::kLeaf);
        Broadleaf(cr, 60, 64, 11, n, Shade(pal::kLeaf, 1.15));
    }
}

void BambooTile(cairo_t* cr, int variant, art::Twin twin) {
    GrassGround(cr, twin);
    art::Noise n(1200 + variant);
    const Rgb stalk = Hex(0x8ea05a), leaf = Hex(0x4f6f3c);
    for (int i = 0; i < 9; ++i) {
        // Nine stalks 8 apart with a jitter of 2 to either side. The shift of 3 for other variants
        // keeps the farthest at 77, still on the tile.
        const double x = 8 + i * 8 + n.Range(-2, 2) + (variant ? 3 : 0);
        const double top = n.Range(4, 16), lean = n.Range(-3, 3);
        SetRgb(cr, stalk);
        cairo_set_line_width(cr, 2.4);
        cairo_move_to(cr, x, 76);
        cairo_line_to(cr, x + lean, top);
        cairo_stroke(cr);
        // Goes up from near the foot in uneven steps of 10 to 14 and stops 4 short of the tip, so
        // the joints of neighbouring stalks do not line up.
        for (double y = 70; y > top + 4; y -= n.Range(10, 14)) {
            // Share of the way from foot to tip, used to keep a joint on the leaning stalk. With
            // the top at 6, a joint at y 41 gives t = 35 / 70 = 0.5 and is moved by half the lean.
            const double t = (76 - y) / (76 - top);
            SetRgb(cr, pal::kInk, 0.8);
            cairo_set_line_width(cr, 1.0);
            cairo_move_to(cr, x + lean * t - 1.8, y);
            cairo_line_to(cr, x + lean * t + 1.8, y);
            cairo_stroke(cr);
        }
        for (int k = 0; k < 4; ++k) {
            // Leaves are attached with the same share, so they start on the stalk and not beside
            // it.
            const double y = n.Range(top, 60), t = (76 - y) / (76 - top), sx = x + lean * t;
            const double dir = n.Unit() < 0.5 ? -1 : 1, len = n.Range(6, 10);
            InkLine(cr, {{sx, y}, {sx + dir * len * 0.6, y + 1.5}, {sx + dir * len, y + 4}}, 2.6, leaf, 0.95);
        }
    }
}

void ReedsTile(cairo_t* cr, int variant, art::Twin twin) {
    GrassGround(cr, twin);
    art::Noise n(1300 + variant);
    // The pools are laid first so that the reeds stand in and in front of them.
    for (int i = 0; i < 4; ++i) {
        BlobPath(cr, n.Range(16, 64), n.Range(16, 64), n.Range(9, 14), n.Range(4, 7), n, 0.2, 9);
        SetRgb(cr, twin == art::Twin::Plain ? Shade(pal::kWater, 0.8) : pal::kWater, 0.85);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, 0.4);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 26; ++i) {
        // The ranges leave room for the lean: x from 6 to 74, moved by at most 4, stays between 2
        // and 78.
        const double x = n.Range(6, 74), y = n.Range(22, 76), h = n.Range(12, 20), lean = n.Range(-4, 4);
        InkLine(cr, {{x, y}, {x + lean * 0.5, y - h * 0.5}, {x + lean, y - h}}, 1.4, Hex(0x6f7a40));
        if (i % 3 == 0) {
            cairo_save(cr);
            cairo_translate(cr, x + lean, y - h - 2);
            cairo_scale(cr, 1.0, 2.2);
            cairo_arc(cr, 0, 0, 1.6, 0, 2 * M_PI);
            // Restoring first ends the stretched scale but keeps the path, so the seed head is
            // filled as an upright ellipse. Every third reed carries one.
            cairo_restore(cr);
            SetRgb(cr, pal::kWoodDeep);
            cairo_fill(cr);
        }
    }
}

// Here x is the middle and y the ground line, and all other measures follow from w, so huts can be
// scaled freely. A width of 26 gives walls 14.3 high.
void Hut(cairo_t* cr, double x, double y, double w) {
    const double h = w * 0.55;
    cairo_rectangle(cr, x - w / 2, y - h, w, h);
    SetRgb(cr, pal::kParchmentPale);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - w * 0.12, y - h * 0.6, w * 0.24, h * 0.6);
    SetRgb(cr, pal::kWoodDeep);
    cairo_fill(cr);
    // The thatch reaches 0.65w to either side, past the walls at 0.5w, and 1 below their top,
    // which hides the wall's upper outline.
    cairo_move_to(cr, x - w * 0.65, y - h + 1);
    cairo_curve_to(cr, x - w * 0.3, y - h - w * 0.35, x + w * 0.3, y - h - w * 0.35, x + w * 0.65, y - h + 1);
    cairo_close_path(cr);
    SetRgb(cr, pal::kThatch);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);
    // Five straw lines fan out from the ridge to the eaves. The outer ones start 2 and 4 lower,
    // following the bend of the roof.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * w * 0.18, y - h - w * 0.22 + std::abs(i) * 2);
        cairo_line_to(cr, x + i * w * 0.24, y - h);
    }
    SetRgb(cr, pal::kWoodDeep, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void HamletTile(cairo_t* cr, art::Twin twin) {
    GrassGround(cr, twin);
    art::Noise n(1400);
    Broadleaf(cr, 60, 22, 12, n, pal::kLeaf);
    Broadleaf(cr, 16, 62, 10, n, Shade(pal::kLeaf, 1.1));
    // Trees come before the huts, and the nearer hut, with the larger y, after the farther one.
    Hut(cr, 28, 40, 26);
    Hut(cr, 52, 66, 24);
    // a fence line
    InkLine(cr, {{8, 74}, {30, 73}}, 1.0, pal::kWoodDeep);
    for (double x = 9; x < 31; x += 5) InkLine(cr, {{x, 70}, {x, 76}}, 1.0, pal::kWoodDeep);
}

void Mound(cairo_t* cr, double x, double base, double w, double h, Rgb fill) {
    cairo_move_to(cr, x - w / 2, base);
    // A curve stays below its control points: with both at 1.05h the crest comes to three quarters
    // of that, about 0.79h. A mound with h = 32 therefore rises some 25 above its base.
    cairo_curve_to(cr, x - w * 0.35, base - h * 1.05, x + w * 0.35, base - h * 1.05, x + w / 2, base);
    cairo_close_path(cr);
    // Light at the top and dark at the foot. It starts at the full h, a little above the actual
    // crest.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, base - h, 0, base);
    cairo_pattern_add_color_stop_rgb(g, 0, Shade(fill, 1.25).r, Shade(fill, 1.25).g, Shade(fill, 1.25).b);
    cairo_pattern_add_color_stop_rgb(g, 1, Shade(fill, 0.85).r, Shade(fill, 0.85).g, Shade(fill, 0.85).b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRgb(cr, pal::kInk, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // contour strokes down the slope
    for (int i = 1; i <= 2; ++i) {
        const double k = i / 3.0;
        cairo_move_to(cr, x - w * 0.28 * k - w * 0.08, base - h * (0.75 - k * 0.3));
        cairo_curve_to(cr, x - w * 0.1, base - h * (0.95 - k * 0.3), x + w * 0.12, base - h * (0.9 - k * 0.3),
                       x + w * 0.22 * k + w * 0.1, base - h * (0.7 - k * 0.3));
    }
    SetRgb(cr, pal::kInkSoft, 0.6);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

void HillsTile(cairo_t* cr, art::Twin twin) {
    GrassGround(cr, twin);
    // Painted from back to front by base line, 40, 64, then 77, so each hill hides the foot of the
    // one behind it.
    Mound(cr, 50, 40, 58, 32, pal::kHill);
    Mound(cr, 24, 64, 46, 30, Shade(pal::kHill, 0.95));
    Mound(cr, 60, 77, 36, 20, Shade(pal::kHill, 1.05));
}

// The jagged outline is fixed in proportion to w and h; just the tip moves, by up to 3, using one
// number from the generator.
void Peak(cairo_t* cr, double x, double base, double w, double h, art::Noise& n, art::Twin twin) {
    const double tipx = x + n.Range(-3, 3);
    std::vector<std::pair<double, double>> ridge = {
        {x - w / 2, base}, {x - w * 0.3, base - h * 0.45}, {x - w * 0.16, base - h * 0.62},
        {tipx, base - h},  {x + w * 0.14, base - h * 0.7}, {x + w * 0.3, base - h * 0.5},
        {x + w / 2, base}};
    cairo_move_to(cr, ridge[0].first, ridge[0].second);
    for (size_t i = 1; i < ridge.size(); ++i) cairo_line_to(cr, ridge[i].first, ridge[i].second);
    cairo_close_path(cr);
    const Rgb rock = twin == art::Twin::Plain ? Shade(pal::kRock, 0.9) : pal::kRock;
    // This gradient runs across and not down: light rock on the left, bluish shade on the right,
    // so the peaks look lit from one side.
    cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, Shade(rock, 1.2).r, Shade(rock, 1.2).g, Shade(rock, 1.2).b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, rock.r, rock.g, rock.b);
    cairo_pattern_add_color_stop_rgb(g, 1, pal::kRockBlue.r, pal::kRockBlue.g, pal::kRockBlue.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // texture strokes on the shaded side and a light cap
    for (int i = 0; i < 5; ++i) {
        // The strokes step down the right slope. With h = 48 they start between 36 and 11 above
        // the base.
        const double t = 0.25 + i * 0.13;
        const double sx = tipx + w * 0.05 + t * w * 0.3, sy = base - h + t * h;
        InkLine(cr, {{sx, sy}, {sx - 3, sy + 5}, {sx - 4, sy + 9}}, 1.2, pal::kInk, 0.65);
    }
    cairo_move_to(cr, tipx, base - h);
    // The cap's lower corners sit 1 or 2 inside the ridge points, so the pale fill does not cover
    // the ink outline. The two points between them give it a ragged edge.
    cairo_line_to(cr, x - w * 0.16 + 2, base - h * 0.62 + 1);
    cairo_line_to(cr, tipx - 2, base - h * 0.72);
    cairo_line_to(cr, x + w * 0.02, base - h * 0.66);
    cairo_line_to(cr, x + w * 0.14 - 1, base - h * 0.7 + 1);
    cairo_close_path(cr);
    SetRgb(cr, pal::kParchmentPale, 0.9);
    cairo_fill(cr);
}

void MountainTile(cairo_t* cr, art::Twin twin) {
    GrassGround(cr, twin);
    art::Noise n(1500);
    // The order matters twice: nearer peaks cover farther ones, and each takes its tip from the
    // same generator, so swapping two calls changes their shapes too.
    Peak(cr, 50, 50, 60, 48, n, twin);
    Peak(cr, 24, 76, 48, 50, n, twin);
    Peak(cr, 60, 77, 38, 32, n, twin);
}

// Here eave is the lower edge and rise is measured upwards from it. The corners stick out 4 beyond
// half on both sides, which callers have to allow for, and the ridge covers 0.45 of the width.
void Roof(cairo_t* cr, double cx, double eave, double half, double rise, Rgb tile) {
    // a hip roof with upturned eaves
    cairo_move_to(cr, cx - half - 4, eave);
    cairo_curve_to(cr, cx - half, eave - 2, cx - half * 0.6, eave - rise * 0.8, cx - half * 0.45, eave - rise);
    cairo_line_to(cr, cx + half * 0.45, eave - rise);
    cairo_curve_to(cr, cx + half * 0.6, eave - rise * 0.8, cx + half, eave - 2, cx + half + 4, eave);
    cairo_close_path(cr);
    SetRgb(cr, tile);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - half * 0.45 - 2, eave - rise);
    cairo_line_to(cr, cx + half * 0.45 + 2, eave - rise);
    // Just the width changes here; the ink colour from the outline above is still set.
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void CityTile(cairo_t* cr, art::Twin twin) {
    GrassGround(cr, twin);
    // the walled town seen from the south: the wall ring fills the tile, a
    // gate tower on the south wall and watchtowers at the corners
    const double x0 = 4, y0 = 14, x1 = 76, y1 = 74, wall = 7;
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    SetRgb(cr, Shade(pal::kRoad, 1.05));
    cairo_fill(cr);
    // streets and roofs inside
    cairo_rectangle(cr, 37, y0 + wall, 6, y1 - y0 - 2 * wall);
    SetRgb(cr, pal::kRoadDeep, 0.6);
    cairo_fill(cr);
    const double houses[4][2] = {{18, 30}, {56, 30}, {18, 46}, {58, 46}};
    // The house walls go first and the roofs hang over them. All of this precedes the wall ring,
    // which trims whatever reaches it.
    for (const auto& h : houses) {
        cairo_rectangle(cr, h[0] - 8, h[1] - 4, 16, 8);
        SetRgb(cr, pal::kWall);
        cairo_fill(cr);
        Roof(cr, h[0], h[1] - 3, 8, 6, pal::kRoof);
    }
    Roof(cr, 40, 38, 10, 8, twin == art::Twin::Plain ? pal::kRoof : Shade(pal::kVermilionDeep, 0.9));
    // the wall
    cairo_set_line_width(cr, wall);
    // The path lies half a wall inside the outer edge, so a stroke 7 wide fills exactly 4 to 11 on
    // the west side. The two thin ink lines that follow trace its outer and inner edges.
    cairo_rectangle(cr, x0 + wall / 2, y0 + wall / 2, x1 - x0 - wall, y1 - y0 - wall);
    SetRgb(cr, pal::kWall);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.3);
    SetRgb(cr, pal::kInk);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_stroke(cr);
    cairo_rectangle(cr, x0 + wall, y0 + wall, x1 - x0 - 2 * wall, y1 - y0 - 2 * wall);
    cairo_stroke(cr);
    // Twelve notches from x 6 to 72 on the outer edge of both the south and north walls, gathered
    // in one path for a single fill. Towers and gate are painted later and cover those in their
    // way.
    for (double x = x0 + 2; x < x1 - 3; x += 6) {
        cairo_rectangle(cr, x, y1 - 3.5, 3, 3.5);
        cairo_rectangle(cr, x, y0, 3, 2.5);
    }
    SetRgb(cr, pal::kInk, 0.75);
    cairo_fill(cr);
    // corner watchtowers
    for (double tx : {x0 + 4.0, x1 - 4.0})
        for (double ty : {y0 + 4.0, y1 - 4.0}) {
            cairo_rectangle(cr, tx - 5, ty - 5, 10, 10);
            SetRgb(cr, pal::kWall);
            cairo_fill_preserve(cr);
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
            Roof(cr, tx, ty - 3, 6, 6, pal::kRoof);
        }
    // the gate and its tower
    const double gx = 40, gy = y1;
    // The gatehouse stands on the wall's outer line, 28 wide and 15 high. Its arch is 12 wide and
    // 13 high, which leaves 2 of masonry above it.
    cairo_rectangle(cr, gx - 14, gy - 15, 28, 15);
    SetRgb(cr, pal::kWall);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, gx - 6, gy);
    cairo_line_to(cr, gx - 6, gy - 7);
    cairo_arc(cr, gx, gy - 7, 6, M_PI, 2 * M_PI);
    cairo_line_to(cr, gx + 6, gy);
    cairo_close_path(cr);
    SetRgb(cr, twin == art::Twin::Plain ? pal::kInk : pal::kVermilionDeep);
    cairo_fill(cr);
    // The two posts rise from the top of the gatehouse at y 59 to 50. The roof comes after them
    // with its eave at 51, so it hides their upper ends.
    for (double px : {gx - 11.0, gx + 11.0}) {
        cairo_rectangle(cr, px - 1.3, gy - 24, 2.6, 9);
        SetRgb(cr, pal::kVermilion);
        cairo_fill(cr);
    }
    Roof(cr, gx, gy - 23, 15, 9, pal::kRoof);
    // a banner over the north-west tower
    InkLine(cr, {{x0 + 4, y0 - 2}, {x0 + 4, y0 - 13}}, 1.3, pal::kInk);
    // The cloth starts at the tip of a pole whose foot, at y 12, stands in the corner tower's
    // roof. That is why the banner is painted last.
    cairo_move_to(cr, x0 + 4.5, y0 - 13);
    cairo_curve_to(cr, x0 + 9, y0 - 14, x0 + 11, y0 - 10, x0 + 15, y0 - 11);
    cairo_line_to(cr, x0 + 14, y0 - 6);
    cairo_curve_to(cr, x0 + 10, y0 - 5, x0 + 8, y0 - 8, x0 + 4.5, y0 - 7);
    cairo_close_path(cr);
    SetRgb(cr, pal::kVermilion);
    cairo_fill(cr);
}

void BridgeTile(cairo_t* cr, art::Twin twin) {
    WaterGround(cr, false, twin);
    // a broad plank deck that carries a road whichever way it runs; the
    // water shows only at the corners between the piles
    const double m = 3, r = 11;
    RoundedRect(cr, m, m, S - 2 * m, S - 2 * m, r);
    // The two bars carry the deck to all four tile edges between 14 and 66, so a road can join
    // from any side. The rounded square between them leaves water visible in the corners.
    cairo_rectangle(cr, 0, r + m, S, S - 2 * (r + m));
    cairo_rectangle(cr, r + m, 0, S - 2 * (r + m), S);
    SetRgb(cr, pal::kWood);
    cairo_fill(cr);
    art::Noise n(1600);
    for (double y = 4; y < S; y += 8) {
        SetRgb(cr, pal::kWoodDeep, 0.75);
        cairo_set_line_width(cr, 1.0);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, S, y);
        cairo_stroke(cr);
        for (int k = 0; k < 3; ++k) {
            // Nails fall midway between two plank seams, which are 8 apart; their places are
            // seeded and so the same in each run.
            cairo_arc(cr, n.Range(4, 76), y + 4, 0.8, 0, 2 * M_PI);
            SetRgb(cr, pal::kInk, 0.5);
            cairo_fill(cr);
        }
    }
    // the piles at the four corners
    for (double px : {m + 4.0, S - m - 4.0})
        for (double py : {m + 4.0, S - m - 4.0}) {
            // Painted last, at 7 from the edges, so the piles lie over plank lines and deck
            // corners.
            cairo_arc(cr, px, py, 4.2, 0, 2 * M_PI);
            SetRgb(cr, pal::kWoodDeep);
            cairo_fill_preserve(cr);
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
}

void SpareTile(cairo_t* cr, int variant, art::Twin twin) {
    GrassGround(cr, twin);
    art::Noise n(1700 + variant);
    // Higher variants get more flowers, one more each, and another seed, so the spare tiles can be
    // told apart.
    for (int i = 0; i < 6 + variant; ++i) {
        const double x = n.Range(10, 70), y = n.Range(10, 70);
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * M_PI / 5;
            cairo_arc(cr, x + std::cos(a) * 2, y + std::sin(a) * 2, 1.5, 0, 2 * M_PI);
            SetRgb(cr, i % 2 ? pal::kParchmentPale : Shade(pal::kVermilion, 1.3), 0.9);
            cairo_fill(cr);
        }
    }
}

}  // namespace

// Draws at the origin and does not clip, so the caller has to limit it to the tile, as
// DrawTileSheet does.
void DrawTile(cairo_t* cr, int tile, art::Twin twin) {
    const battle::TileInfo info = battle::TileInfoOf(tile);
    // There is no default: a new Look without a case here would leave its tile blank.
    switch (info.look) {
        case Look::Grass: GrassGround(cr, twin); break;
        case Look::Road: RoadGround(cr); break;
        case Look::City: CityTile(cr, twin); break;
        case Look::Mountain: MountainTile(cr, twin); break;
        case Look::Hills: HillsTile(cr, twin); break;
        case Look::Forest: ForestTile(cr, info.variant, twin); break;
        case Look::Woods: WoodsTile(cr, info.variant, twin); break;
        case Look::Bamboo: BambooTile(cr, info.variant, twin); break;
        case Look::Reeds: ReedsTile(cr, info.variant, twin); break;
        case Look::Hamlet: HamletTile(cr, twin); break;
        case Look::River: WaterTile(cr, WaterOutline(info.sides), false, twin); break;
        // No land sides at all, just the notch: open water that touches land at a single corner.
        // The bend below combines both.
        case Look::RiverCorner: WaterTile(cr, WaterOutline(0, info.corner), false, twin); break;
        case Look::RiverBend: WaterTile(cr, WaterOutline(info.sides, info.corner), false, twin); break;
        // Three land sides leave water 52 wide, and half of that, 26, as the radius makes the two
        // corner arcs meet in the middle. The river thus ends in a half circle.
        case Look::RiverEnd: WaterTile(cr, WaterOutline(info.sides, -1, (S - 2 * kBank) / 2), false, twin); break;
        case Look::Sea: WaterTile(cr, WaterOutline(info.sides), true, twin); break;
        case Look::Bridge: BridgeTile(cr, twin); break;
        case Look::Spare: SpareTile(cr, info.variant, twin); break;
    }
}

void DrawTileSheet(cairo_t* cr, art::Twin twin) {
    for (int tile = 0; tile < battle::kTileCount; ++tile) {
        cairo_save(cr);
        // A tile's number is its row, so tile 3 starts at y 240, and changing the numbering would
        // move the pictures.
        cairo_translate(cr, 0, tile * S);
        cairo_rectangle(cr, 0, 0, S, S);
        // Blobs, roofs and wrapped ground marks reach past the tile, and the clip keeps them out
        // of the rows above and below.
        cairo_clip(cr);
        DrawTile(cr, tile, twin);
        cairo_restore(cr);
    }
}

}  // namespace fightart
