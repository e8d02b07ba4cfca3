/*
 * Builds small battle figures out of cairo paths: foot soldiers, a rider on a horse, a manned boat
 * and a banner. Soldier and Boat set up a transform from the caller's position, scale and facing,
 * then hand over to helpers that work in fixed figure units. Those helpers paint from back to
 * front, so the order of calls decides what hides what. Pose values shift hands, feet and weapons
 * by small offsets, and a weapon and the hands on it must use matching offsets. Banner works
 * directly in the caller's coordinates, which keeps its sign readable for either facing.
 */
#include "fight_figures.h"

#include <algorithm>
#include <cmath>

#include "fight_paint.h"

namespace fightart {

namespace {

// Every part is drawn in figure units: feet at (0, 0), the head near -56,
// facing right (+x). The caller's transform scales and mirrors.
void Stroke(cairo_t* cr, double width, Rgb c, double alpha = 1.0) {
    // Colour, width, cap and join are all set here, so a stroke does not depend on what was drawn
    // before. cairo_stroke also empties the path, and the helpers rely on that: an arc begun with
    // a point still pending would be joined to it by a line.
    SetRgb(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The fill preserves the path so that the same outline can then be inked. The ink straddles the
// edge, half of its width falling inside the shape.
void FillInk(cairo_t* cr, Rgb fill, double ink = 1.1) {
    SetRgb(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, ink, pal::kInk);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Stroke(cr, width, c);
}

// An arm or leg as a thick ink-edged limb.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
    // The ink pass is 2 units wider than the colour pass along the same ends, which leaves a rim 1
    // unit wide on both sides and round the caps.
    Line(cr, x0, y0, x1, y1, width + 2.0, pal::kInk);
    Line(cr, x0, y0, x1, y1, width, c);
}

Rgb Coat(art::Twin twin) { return twin == art::Twin::Plain ? Shade(pal::kCloth, 0.8) : pal::kCloth; }

void Head(cairo_t* cr, double x, double y, Troop troop) {
    // Head takes the centre of the face, and the headgear is placed relative to it. Since y grows
    // downwards, arcs from about pi to 2 pi run over the top of the head.
    cairo_arc(cr, x, y, 5.6, 0, 2 * M_PI);
    FillInk(cr, pal::kSkin, 1.0);
    // eye and beard line on the facing side
    cairo_arc(cr, x + 2.6, y - 0.8, 0.8, 0, 2 * M_PI);
    SetRgb(cr, pal::kInk);
    cairo_fill(cr);
    switch (troop) {
        case Troop::Strategist:
            // a scholar's silk headcloth over a topknot, its ribbons trailing
            cairo_arc(cr, x - 0.5, y - 2.5, 6.0, M_PI * 1.05, M_PI * 1.95);
            cairo_close_path(cr);
            FillInk(cr, Shade(pal::kCloth, 0.75), 1.0);
            cairo_arc(cr, x - 1, y - 9.5, 2.6, 0, 2 * M_PI);
            FillInk(cr, Shade(pal::kCloth, 0.75), 1.0);
            // Both ribbons are gathered as separate subpaths and stroked together. They trail
            // towards -x, behind the facing.
            cairo_move_to(cr, x - 5.5, y - 3);
            cairo_curve_to(cr, x - 9, y - 1, x - 10, y + 3, x - 13, y + 6);
            cairo_move_to(cr, x - 5, y - 1.5);
            cairo_curve_to(cr, x - 8, y + 1, x - 8, y + 5, x - 10, y + 9);
            Stroke(cr, 1.6, Shade(pal::kCloth, 0.75));
            // long beard
            cairo_move_to(cr, x + 2, y + 3);
            cairo_curve_to(cr, x + 3, y + 9, x + 1, y + 12, x - 1, y + 14);
            Stroke(cr, 1.4, pal::kInk);
            break;
        case Troop::Navy:
            // a headband with trailing ends
            Line(cr, x - 5.5, y - 2.5, x + 5.5, y - 2.5, 2.2, pal::kVermilion);
            cairo_move_to(cr, x - 5, y - 2.5);
            cairo_curve_to(cr, x - 9, y - 2, x - 11, y + 1, x - 13, y + 3);
            Stroke(cr, 1.5, pal::kVermilion);
            break;
        default:
            // helmet with a crest and a red tassel
            cairo_arc(cr, x, y - 1, 6.3, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            FillInk(cr, pal::kSteel, 1.0);
            Line(cr, x - 7, y - 0.5, x + 7, y - 0.5, 1.6, pal::kInk);
            Line(cr, x, y - 7, x, y - 11, 1.4, pal::kInk);
            cairo_move_to(cr, x, y - 11);
            cairo_curve_to(cr, x - 3, y - 13, x - 6, y - 12, x - 8, y - 9);
            Stroke(cr, 2.4, pal::kVermilion);
            break;
    }
}

// The feet move apart by 7 units each at full stride. A stride of 1 puts them at -11 and 11, while
// -1 puts them at 3 and -3, so the legs cross and the other one leads.
void Legs(cairo_t* cr, double hipY, double stride, Rgb trousers) {
    const double s = stride * 7;
    Limb(cr, -1.5, hipY, -4 - s, -1, 3.4, trousers);
    Limb(cr, 1.5, hipY, 4 + s, -1, 3.4, trousers);
    // boots
    cairo_move_to(cr, -4 - s, -1);
    cairo_line_to(cr, -0.5 - s, -1);
    Stroke(cr, 3.0, pal::kInk);
    cairo_move_to(cr, 4 + s, -1);
    cairo_line_to(cr, 7.5 + s, -1);
    Stroke(cr, 3.0, pal::kInk);
}

void Torso(cairo_t* cr, Rgb coat, bool armoured) {
    cairo_move_to(cr, -7, -45);
    cairo_line_to(cr, 7, -45);
    cairo_line_to(cr, 9, -20);
    cairo_line_to(cr, -9, -20);
    cairo_close_path(cr);
    FillInk(cr, coat);
    if (armoured) {
        // The bands fall at -40, -35.5, -31 and -26.5. The belt spans -29 to -26 and is painted
        // afterwards, so it covers the last band.
        for (double y = -40; y < -26; y += 4.5) Line(cr, -6.5, y, 7, y, 0.8, Shade(coat, 1.5));
        cairo_rectangle(cr, -8, -29, 17, 3);
        FillInk(cr, pal::kWoodDeep, 0.8);
    }
}

// The hem reaches y = -1, where the feet of other figures stand, so a robed figure needs no legs
// and its stride has no effect.
void Robe(cairo_t* cr) {
    cairo_move_to(cr, -7, -45);
    cairo_line_to(cr, 7, -45);
    cairo_curve_to(cr, 10, -30, 12, -12, 14, -1);
    cairo_line_to(cr, -13, -1);
    cairo_curve_to(cr, -11, -12, -10, -30, -7, -45);
    cairo_close_path(cr);
    FillInk(cr, pal::kParchmentPale);
    // the collar and a dark sash
    cairo_move_to(cr, -3, -45);
    cairo_line_to(cr, 2, -36);
    cairo_line_to(cr, 6, -45);
    Stroke(cr, 1.2, pal::kInk);
    Line(cr, -9, -28, 10, -28, 2.6, pal::kCloth);
    // folds
    cairo_move_to(cr, -3, -26);
    cairo_curve_to(cr, -4, -16, -5, -8, -6, -2);
    cairo_move_to(cr, 4, -26);
    cairo_curve_to(cr, 5, -16, 6, -8, 7, -2);
    Stroke(cr, 0.8, pal::kInkSoft);
}

void Sword(cairo_t* cr, double hx, double hy, double angle) {
    const double len = 20;
    // The angle is in radians with y downwards: negative values point the blade up, 0 points it
    // straight ahead.
    const double tx = hx + std::cos(angle) * len, ty = hy + std::sin(angle) * len;
    cairo_move_to(cr, hx, hy);
    cairo_curve_to(cr, hx + std::cos(angle) * len * 0.5 + 2, hy + std::sin(angle) * len * 0.5, tx + 1.5, ty + 1, tx,
                   ty);
    Stroke(cr, 3.6, pal::kInk);
    // The curve is built again because the ink stroke consumed it. Both copies must stay
    // identical, or the steel will slip out of its dark edge.
    cairo_move_to(cr, hx, hy);
    cairo_curve_to(cr, hx + std::cos(angle) * len * 0.5 + 2, hy + std::sin(angle) * len * 0.5, tx + 1.5, ty + 1, tx,
                   ty);
    Stroke(cr, 2.0, pal::kSteel);
    // The guard runs along (-sin, cos), at right angles to the blade, 3 units to either side of
    // the hand.
    Line(cr, hx - std::sin(angle) * 3, hy + std::cos(angle) * 3, hx + std::sin(angle) * 3, hy - std::cos(angle) * 3,
         1.8, pal::kInk);
}

void Shield(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x, y, 8.5, 0, 2 * M_PI);
    FillInk(cr, pal::kWood, 1.3);
    cairo_arc(cr, x, y, 5.5, 0, 2 * M_PI);
    Stroke(cr, 0.9, pal::kWoodDeep);
    cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
    FillInk(cr, pal::kGold, 0.8);
}

void Spear(cairo_t* cr, double x0, double y0, double x1, double y1, bool halberd) {
    Line(cr, x0, y0, x1, y1, 3.2, pal::kInk);
    Line(cr, x0, y0, x1, y1, 1.8, pal::kWood);
    // The unit vector (ux, uy) points along the shaft and (-uy, ux) across it, so the head turns
    // with the weapon. The two ends must differ, since the length is a divisor.
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    // the blade
    cairo_move_to(cr, x1 + ux * 9, y1 + uy * 9);
    cairo_line_to(cr, x1 - uy * 2.5, y1 + ux * 2.5);
    cairo_line_to(cr, x1 + uy * 2.5, y1 - ux * 2.5);
    cairo_close_path(cr);
    FillInk(cr, pal::kSteel, 1.0);
    if (halberd) {
        // The hook bends out on the (uy, -ux) side. For the nearly upright pole that the navy
        // carries, that is towards -x.
        cairo_move_to(cr, x1 - ux * 3, y1 - uy * 3);
        cairo_curve_to(cr, x1 - ux * 3 + uy * 8, y1 - uy * 3 - ux * 8, x1 + ux * 4 + uy * 9, y1 + uy * 4 - ux * 9,
                       x1 + ux * 6 + uy * 4, y1 + uy * 6 - ux * 4);
        Stroke(cr, 2.2, pal::kInk);
    }
    // tassel under the blade
    cairo_move_to(cr, x1 - ux * 1, y1 - uy * 1);
    // The offsets along the shaft turn with it, but the added 4, 6 and 7 are plain downward units,
    // so the tassel hangs down at any shaft angle.
    cairo_curve_to(cr, x1 - ux * 4 + 2, y1 - uy * 4 + 4, x1 - ux * 6 - 1, y1 - uy * 6 + 6, x1 - ux * 8,
                   y1 - uy * 8 + 7);
    Stroke(cr, 2.6, pal::kVermilion);
}

void Bow(cairo_t* cr, double hx, double hy, double drawn) {
    // the bow held out in front, the string pulled back by `drawn`
    const double top = hy - 15, bottom = hy + 15;
    cairo_move_to(cr, hx - 2, top);
    cairo_curve_to(cr, hx + 8, hy - 8, hx + 8, hy + 8, hx - 2, bottom);
    Stroke(cr, 3.6, pal::kInk);
    cairo_move_to(cr, hx - 2, top);
    cairo_curve_to(cr, hx + 8, hy - 8, hx + 8, hy + 8, hx - 2, bottom);
    Stroke(cr, 2.0, pal::kWood);
    // The middle of the string moves from hx - 4 at rest to hx - 16 at full draw, while the bow
    // tips stay at hx - 2.
    const double sx = hx - 4 - drawn * 12;
    cairo_move_to(cr, hx - 2, top);
    cairo_line_to(cr, sx, hy);
    cairo_line_to(cr, hx - 2, bottom);
    Stroke(cr, 0.8, pal::kInk);
    // A bow at rest shows no arrow. Once drawn, the arrow's tail follows the string while its head
    // stays at hx + 15.
    if (drawn > 0.05) {
        Line(cr, sx, hy, hx + 12, hy, 1.3, pal::kWoodDeep);
        cairo_move_to(cr, hx + 15, hy);
        cairo_line_to(cr, hx + 11, hy - 2);
        cairo_line_to(cr, hx + 11, hy + 2);
        cairo_close_path(cr);
        SetRgb(cr, pal::kInk);
        cairo_fill(cr);
    }
}

void Fan(cairo_t* cr, double x, double y) {
    for (int i = 0; i < 7; ++i) {
        // Seven ribs run from -2.2 to -0.52 radians, fanning over the top. The rim arc ends at 6 *
        // 0.28 for the same reason, so a change of rib count or spacing must be made there too.
        const double a = -2.2 + i * 0.28;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * 11, y + std::sin(a) * 11);
        Stroke(cr, 3.0, i % 2 ? pal::kParchmentPale : Shade(pal::kParchmentPale, 0.9));
    }
    cairo_arc(cr, x, y, 11, -2.2, -2.2 + 6 * 0.28);
    Stroke(cr, 1.0, pal::kInk);
    Line(cr, x, y, x - 2, y + 6, 1.6, pal::kWoodDeep);
}

// Paints weapons that pass behind the body, then body and head, then the arms and whatever is held
// in front. An arm painted before the torso would vanish beneath it.
void FootSoldier(cairo_t* cr, Troop troop, const Pose& p, art::Twin twin) {
    const Rgb coat = Coat(twin);
    const Rgb trousers = Shade(coat, 0.7);
    // weapons carried behind the body first
    if (troop == Troop::Spearmen) {
        const double thrust = p.lift * 8;
        // The spear slides forward by up to 8 units as its point drops from -46 to -40. The arms
        // below use the same thrust, which keeps the hands near the shaft.
        Spear(cr, -18 + thrust, -24, 30 + thrust, -46 + p.lift * 6, false);
    }
    if (troop == Troop::Navy) Spear(cr, 10 + p.lift * 4, -2, 14 + p.lift * 10, -70 + p.lift * 8, true);
    if (troop == Troop::Strategist) {
        Robe(cr);
    } else {
        Legs(cr, -24, p.stride, trousers);
        // The navy coat is lightened by a quarter of the way to white, and the sleeves further
        // down repeat the 1.25 to match it.
        Torso(cr, troop == Troop::Navy ? Shade(coat, 1.25) : coat, troop != Troop::Navy);
    }
    Head(cr, 1, -51, troop);
    switch (troop) {
        case Troop::Infantry: {
            // Here a higher lift lowers the arm. At 0 the hand is near (7, -53), above the
            // shoulder; at 1 the angle is 0.4 and the hand is near (12, -39).
            const double a = -1.1 + p.lift * 1.5;  // raised high .. cutting down
            const double hx = 2 + std::cos(a) * 11, hy = -43 + std::sin(a) * 11;
            Limb(cr, 2, -43, hx, hy, 3.2, coat);
            // The blade is turned 0.5 radians further up than the arm, so it goes from almost
            // upright at -1.6 to nearly level at -0.1.
            Sword(cr, hx, hy, a - 0.5);
            Limb(cr, 4, -42, 9, -34, 3.2, coat);
            // Painted last, so the shield covers the hand that holds it.
            Shield(cr, 10, -33);
            break;
        }
        case Troop::Spearmen: {
            const double thrust = p.lift * 8;
            Limb(cr, -3, -43, 0 + thrust, -31, 3.2, coat);
            Limb(cr, 4, -43, 12 + thrust, -36, 3.2, coat);
            break;
        }
        case Troop::Archers:
            Limb(cr, 4, -43, 16, -42, 3.2, coat);
            // The drawing hand moves back 12 units over the full draw, the same distance as the
            // string in Bow. Keep the two factors equal so that they travel together.
            Limb(cr, -2, -43, 6 - p.draw * 12, -42, 3.2, coat);
            Bow(cr, 17, -42, p.draw);
            break;
        case Troop::Navy:
            Limb(cr, 4, -43, 12 + p.lift * 5, -36 + p.lift * 3, 3.2, Shade(coat, 1.25));
            Limb(cr, -3, -43, 12 + p.lift * 4, -24 + p.lift * 2, 3.2, Shade(coat, 1.25));
            break;
        case Troop::Strategist:
            Limb(cr, 4, -43, 12, -37 - p.lift * 4, 4.4, pal::kParchmentPale);
            Fan(cr, 13, -39 - p.lift * 4);
            break;
        // Soldier sends cavalry to Rider, so no arms are added here.
        case Troop::Cavalry: break;
    }
}

void Horse(cairo_t* cr, double stride, art::Twin twin) {
    const Rgb coat = twin == art::Twin::Plain ? Shade(pal::kHorse, 0.9) : pal::kHorse;
    const double s = stride * 8;
    // legs behind the body
    Limb(cr, -14, -20, -20 - s, -1, 3.4, Shade(coat, 0.8));
    Limb(cr, 12, -20, 8 - s, -1, 3.4, Shade(coat, 0.8));
    // tail
    cairo_move_to(cr, -21, -28);
    cairo_curve_to(cr, -30, -26, -31, -16, -34 + s * 0.3, -10);
    Stroke(cr, 4.0, pal::kInk);
    // body, neck and head
    cairo_save(cr);
    cairo_translate(cr, 0, -27);
    cairo_scale(cr, 1.0, 0.5);
    cairo_arc(cr, 0, 0, 22, 0, 2 * M_PI);
    // Restoring before the stroke keeps the finished ellipse, 22 by 11 units in radius, but drops
    // the squashed scale. Otherwise the pen would be flattened too and the outline would vary in
    // thickness.
    cairo_restore(cr);
    FillInk(cr, coat, 1.4);
    cairo_move_to(cr, 13, -32);
    cairo_line_to(cr, 21, -46);
    cairo_line_to(cr, 29, -44);
    cairo_line_to(cr, 31, -39);
    cairo_line_to(cr, 25, -36);
    cairo_line_to(cr, 20, -27);
    cairo_close_path(cr);
    FillInk(cr, coat, 1.3);
    cairo_arc(cr, 27, -42, 0.9, 0, 2 * M_PI);
    SetRgb(cr, pal::kInk);
    cairo_fill(cr);
    // mane
    cairo_move_to(cr, 21, -46);
    cairo_curve_to(cr, 17, -44, 15, -38, 12, -33);
    Stroke(cr, 3.0, pal::kInk);
    // front legs
    Limb(cr, -12, -22, -10 + s, -1, 3.4, coat);
    Limb(cr, 14, -22, 18 + s, -1, 3.4, coat);
    // saddle cloth
    cairo_rectangle(cr, -7, -36, 14, 9);
    FillInk(cr, pal::kVermilion, 1.0);
}

void Rider(cairo_t* cr, const Pose& p, art::Twin twin) {
    const Rgb coat = Coat(twin);
    Horse(cr, p.stride, twin);
    // the rider sits above the saddle: torso from -36 up to -58
    cairo_save(cr);
    // The shift lets Torso and Head be reused with their standing coordinates: the torso's -45 to
    // -20 becomes -59 to -34, overlapping the saddle cloth.
    cairo_translate(cr, -1, -14);
    Limb(cr, 0, -24, 7, -14, 3.4, Shade(coat, 0.7));
    Limb(cr, 7, -14, 6, -6, 3.0, pal::kInk);
    Torso(cr, coat, true);
    Head(cr, 1, -51, Troop::Cavalry);
    const double thrust = p.lift * 9;
    // Unlike the foot spear, this one is painted after the torso and passes in front of it. The
    // arms follow with the same thrust so that they grip it.
    Spear(cr, -20 + thrust, -30, 34 + thrust, -44 + p.lift * 8, false);
    Limb(cr, -2, -43, 2 + thrust, -35, 3.2, coat);
    Limb(cr, 4, -43, 14 + thrust, -38, 3.2, coat);
    cairo_restore(cr);
}

}  // namespace

const char* TroopSign(int troop) {
    // The order must match the values of Troop, with the boat's sign added at index 6.
    static const char* const kSigns[7] = {"步", "枪", "弓", "水", "骑", "策", "舟"};
    return troop >= 0 && troop < 7 ? kSigns[troop] : "";
}

void Soldier(cairo_t* cr, Troop troop, double x, double feetY, double scale, int facing, const Pose& pose,
             art::Twin twin) {
    cairo_save(cr);
    cairo_translate(cr, x, feetY);
    // Points are rotated first, then scaled and mirrored, then moved. The figure therefore pivots
    // on its feet, and a positive lean tips it backwards for both facings. Line widths grow with
    // the scale as well. A scale or facing of 0 would make the matrix unusable.
    cairo_scale(cr, scale * facing, scale);
    cairo_rotate(cr, -pose.lean);
    if (troop == Troop::Cavalry)
        Rider(cr, pose, twin);
    else
        FootSoldier(cr, troop, pose, twin);
    cairo_restore(cr);
}

void Boat(cairo_t* cr, double x, double waterY, double scale, int facing, double rock, art::Twin twin) {
    cairo_save(cr);
    cairo_translate(cr, x, waterY);
    cairo_scale(cr, scale * facing, scale);
    // A rock of 1 turns the boat by 0.06 radians, about 3.4 degrees, and dips the bow.
    cairo_rotate(cr, rock * 0.06);
    // a soldier standing in the boat, cut at the gunwale
    cairo_save(cr);
    // The cut is at y = -6, below the hull's top edge at -12, so the hull hides it. The top at -80
    // leaves room for the halberd, whose tip reaches about -79 at rest. The inner restore lifts
    // the clip again before the hull is drawn.
    cairo_rectangle(cr, -40, -80, 80, 74);
    cairo_clip(cr);
    Pose p;
    p.lift = rock > 0 ? 0.4 : 0.0;
    FootSoldier(cr, Troop::Navy, p, twin);
    cairo_restore(cr);
    // the hull
    cairo_move_to(cr, -30, -12);
    cairo_line_to(cr, 28, -12);
    cairo_curve_to(cr, 33, -12, 36, -15, 38, -19);
    cairo_curve_to(cr, 34, -6, 24, 0, 14, 0);
    cairo_line_to(cr, -22, 0);
    cairo_curve_to(cr, -28, 0, -30, -6, -30, -12);
    cairo_close_path(cr);
    FillInk(cr, twin == art::Twin::Plain ? Shade(pal::kWood, 0.85) : pal::kWood, 1.6);
    Line(cr, -28, -7, 32, -9, 1.0, pal::kWoodDeep);
    // oars
    Line(cr, -14, -10, -24, 6, 2.0, pal::kWoodDeep);
    Line(cr, 4, -10, -4, 7, 2.0, pal::kWoodDeep);
    // a wake
    cairo_move_to(cr, -34, 2);
    cairo_curve_to(cr, -28, 0, -22, 4, -16, 2);
    cairo_move_to(cr, 20, 2);
    cairo_curve_to(cr, 26, 0, 32, 4, 38, 1);
    Stroke(cr, 1.4, pal::kParchmentPale);
    cairo_restore(cr);
}

void Banner(cairo_t* cr, double x, double bottom, double height, int facing, const char* sign, double wave,
            art::Twin twin) {
    const double top = bottom - height;
    Line(cr, x, bottom, x, top, 2.6, pal::kInk);
    Line(cr, x, bottom - 1, x, top + 1, 1.2, pal::kWood);
    cairo_arc(cr, x, top - 1.5, 1.8, 0, 2 * M_PI);
    SetRgb(cr, pal::kGold);
    cairo_fill(cr);
    // the flag streams away from the facing
    const double dir = -facing;
    // The flag's size follows the height while the pole's line widths stay fixed. A height of 100
    // gives a flag 35 by 37. Sway runs from -2 to 2, and a wave of 0.5 leaves the edges unrippled.
    const double w = height * 0.35, h = height * 0.37, sway = (wave - 0.5) * 4;
    const double fx = x + dir * 1.5;
    cairo_move_to(cr, fx, top + 2);
    cairo_curve_to(cr, fx + dir * w * 0.35, top + 2 - sway, fx + dir * w * 0.7, top + 2 + sway, fx + dir * w, top + 3);
    cairo_line_to(cr, fx + dir * (w - 2), top + h * 0.5);
    cairo_line_to(cr, fx + dir * w, top + h);
    // The lower edge is traced back towards the pole, so the signs of sway appear in reverse
    // order. That makes both edges ripple in parallel.
    cairo_curve_to(cr, fx + dir * w * 0.7, top + h + sway, fx + dir * w * 0.35, top + h - sway, fx, top + h - 1);
    cairo_close_path(cr);
    SetRgb(cr, twin == art::Twin::Plain ? Shade(pal::kVermilion, 0.9) : pal::kVermilion);
    cairo_fill_preserve(cr);
    Stroke(cr, 1.1, pal::kInk);
    // a pale border and the sign
    Text(cr, sign, Face::Plain, h * 0.62, fx + dir * w * 0.5, top + h * 0.52, pal::kParchmentPale);
}

}  // namespace fightart
