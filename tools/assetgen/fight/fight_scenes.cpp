// The battle's scenes: the war report pictures, the weather, the stratagem
// effects and the short strips played on a tile (level-up, defeat, the
// computer's target arrow).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "fight_art.h"
#include "fight_figures.h"
#include "fight_paint.h"

namespace fightart {

namespace {

// Where a drawing tests this, the plain twin gets a grey picked by brightness in place of a hue;
// where it does not, both twins share the same palette colour.
bool Plain(art::Twin t) { return t == art::Twin::Plain; }

// A framed vignette: parchment, a landscape line and the frame.
void Vignette(cairo_t* cr, double w, double h, uint32_t seed, Rgb sky, double horizon) {
    // Lays down just the paper and the sky wash. Callers then add ridges and ground over it, and
    // finish with FrameOver, so the painting order lives in the scene functions.
    art::Noise n(seed);
    PaperGrain(cr, 0, 0, w, h, pal::kParchment, n, 0.7, 0.06);
    // The wash runs from 0.85 opacity at the top edge to 0.1 at the horizon, so the parchment
    // grain shows through more and more towards the land.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, horizon);
    cairo_pattern_add_color_stop_rgba(g, 0, sky.r, sky.g, sky.b, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, sky.r, sky.g, sky.b, 0.1);
    // The rectangle stops at the horizon because a cairo gradient goes on past its last stop with
    // that stop's colour, which would leave a faint tint over the lower paper.
    cairo_rectangle(cr, 0, 0, w, horizon);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context keeps its own reference to the pattern while it is the source, so this gives up
    // just the local one.
    cairo_pattern_destroy(g);
}

// Called last in each scene, so that figures, smoke or waves reaching the border end up beneath
// it. A stroke is centred on its path: 4 wide on a rectangle inset by 2 covers exactly the
// outermost 4 units, and the thin inner line covers 8.25 to 9.75 from the edge.
void FrameOver(cairo_t* cr, double w, double h, art::Twin twin) {
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 4.0);
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    cairo_stroke(cr);
    SetRgb(cr, Plain(twin) ? Hex(0x505050) : pal::kVermilion);
    cairo_set_line_width(cr, 1.5);
    cairo_rectangle(cr, 9, 9, w - 18, h - 18);
    cairo_stroke(cr);
}

// Fills and outlines a mountain silhouette made of two sine waves. The factor on height lies
// between 0.55 - 0.45 = 0.10 and 0.55 + 0.45 = 1.0, so the crest stays between base - height and a
// tenth of height above base. A different phase gives a different skyline.
void Ridge(cairo_t* cr, double w, double base, double height, double phase, Rgb fill, double alpha) {
    // The shape reaches 40 below base, and that lower edge is outlined too. In DrawReport base 170
    // puts it at 210, just where the ground begins.
    cairo_move_to(cr, 0, base + 40);
    for (double x = 0; x <= w; x += 12) {
        const double y =
            base - height * (0.55 + 0.3 * std::sin(x * 0.021 + phase) + 0.15 * std::sin(x * 0.067 + phase * 2));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, base + 40);
    cairo_close_path(cr);
    SetRgb(cr, fill, alpha);
    // Preserving the path lets the same silhouette be stroked in ink afterwards; a plain fill
    // would clear it.
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Draws from the caller's generator, two numbers per tuft, so a change to the tuft count also
// moves whatever the scene places later with the same generator.
void Ground(cairo_t* cr, double w, double h, double top, art::Noise& n) {
    cairo_rectangle(cr, 0, top, w, h - top);
    SetRgb(cr, pal::kGrass, 0.85);
    cairo_fill(cr);
    // The count follows the width, so the density stays even: 360 wide gives 45 tufts.
    for (int i = 0; i < static_cast<int>(w / 8); ++i) {
        // The separate declarators fix the order of the two draws. With y at least top + 4 and
        // blades 5 high, a tip rises at most 1 above the horizon line.
        const double x = n.Range(0, w), y = n.Range(top + 4, h - 4);
        InkLine(cr, {{x - 3, y - 5}, {x, y}, {x + 3, y - 5}}, 1.2, pal::kLeafDeep, 0.6);
    }
    SetRgb(cr, pal::kInk, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, w, top);
    cairo_stroke(cr);
}

// Brush characters on a vermilion seal, stacked top to bottom when there
// are two of them.
void Seal(cairo_t* cr, const char* text, double x, double y, double size, art::Twin twin) {
    const std::string s(text);
    // The text must be made of three-byte characters, since it is counted and cut by bytes: 出征 is
    // six bytes, so two characters.
    const int chars = static_cast<int>(s.size() / 3);  // UTF-8 CJK: three bytes a character
    // Two characters need a taller plate: size 70 gives 70 by 119, still centred on x, y.
    const double w = size, h = chars > 1 ? size * 1.7 : size;
    RoundedRect(cr, x - w / 2, y - h / 2, w, h, size * 0.08);
    SetRgb(cr, Plain(twin) ? Hex(0x3c3c3c) : pal::kVermilion);
    cairo_fill(cr);
    RoundedRect(cr, x - w / 2 + 4, y - h / 2 + 4, w - 8, h - 8, size * 0.06);
    SetRgb(cr, pal::kParchmentPale);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    if (chars <= 1) {
        Text(cr, text, Face::Brush, size * 0.72, x, y, pal::kParchmentPale);
        return;
    }
    // Takes the first two characters and sets them 0.24 of the height above and below the middle,
    // the first one on top. For a plate 119 high that is about 28.6 each way.
    for (int i = 0; i < 2; ++i)
        Text(cr, s.substr(i * 3, 3).c_str(), Face::Brush, size * 0.66, x, y + (i ? 1 : -1) * h * 0.24,
             pal::kParchmentPale);
}

// Stacks five blobs upwards, each half a radius above the last, while they shrink, grow lighter
// and thin out. The fifth sits 2r above y at 0.52 of the radius and 0.52 of the opacity. Later
// puffs overlap earlier ones, and the sideways jitter is at most 0.6r.
void Smoke(cairo_t* cr, double x, double y, double r, art::Noise& n, double alpha) {
    for (int i = 0; i < 5; ++i) {
        BlobPath(cr, x + n.Range(-r, r) * 0.6, y - i * r * 0.5, r * (1 - i * 0.12), r * 0.7 * (1 - i * 0.1), n, 0.25,
                 10);
        SetRgb(cr, Shade(pal::kInkSoft, 1.6 + i * 0.1), alpha * (1 - i * 0.12));
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, alpha * 0.5);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

// Draws the same teardrop twice, the inner one at 55 percent, both standing on base. The sign and
// size of flicker push the tips sideways while the feet stay put: a flicker of 1 moves the outer
// tip by 6 and the inner one by 3.3, so the flame bends instead of sliding.
void Flame(cairo_t* cr, double x, double base, double h, double flicker, art::Twin twin) {
    const Rgb outer = Plain(twin) ? Hex(0x505050) : pal::kVermilion;
    const Rgb inner = Plain(twin) ? Hex(0xe8e8e8) : pal::kGold;
    for (int layer = 0; layer < 2; ++layer) {
        const double k = layer ? 0.55 : 1.0, sway = flicker * 6 * k;
        cairo_move_to(cr, x - h * 0.3 * k, base);
        cairo_curve_to(cr, x - h * 0.42 * k, base - h * 0.45 * k, x - h * 0.1 * k + sway, base - h * 0.6 * k, x + sway,
                       base - h * k);
        cairo_curve_to(cr, x + h * 0.12 * k + sway, base - h * 0.62 * k, x + h * 0.42 * k, base - h * 0.45 * k,
                       x + h * 0.3 * k, base);
        cairo_close_path(cr);
        SetRgb(cr, layer ? inner : outer, 0.95);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, 0.7);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

// Here x is the left foot and y the waterline. The first curve climbs to the lip, the second turns
// back under it to hollow out the curl, and the third runs down to the right foot at x + w.
void Wave(cairo_t* cr, double x, double y, double w, double h, art::Twin twin) {
    const Rgb water = Plain(twin) ? Shade(pal::kWater, 0.8) : pal::kWater;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + w * 0.3, y - h, x + w * 0.7, y - h * 1.2, x + w * 0.85, y - h * 0.6);
    cairo_curve_to(cr, x + w * 0.75, y - h * 0.75, x + w * 0.62, y - h * 0.55, x + w * 0.7, y - h * 0.35);
    cairo_curve_to(cr, x + w * 0.8, y - h * 0.2, x + w, y - h * 0.2, x + w, y);
    cairo_close_path(cr);
    SetRgb(cr, water);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    // A pale line inside the body follows the rising back of the wave and gives it volume.
    cairo_move_to(cr, x + w * 0.2, y - h * 0.3);
    cairo_curve_to(cr, x + w * 0.4, y - h * 0.7, x + w * 0.6, y - h * 0.8, x + w * 0.75, y - h * 0.62);
    SetRgb(cr, pal::kParchmentPale, 0.9);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// Walks down in steps of a seventh of the height, shifting sideways by up to 16 each time. The
// shifts add up, so a bolt can drift well away from x, and its shape depends on how much the
// shared generator has already been used.
void Bolt(cairo_t* cr, double x, double top, double bottom, art::Noise& n, art::Twin twin) {
    std::vector<std::pair<double, double>> pts = {{x, top}};
    double cx = x;
    for (double y = top; y < bottom; y += (bottom - top) / 7) {
        cx += n.Range(-16, 16);
        pts.emplace_back(cx, y);
    }
    pts.emplace_back(cx + n.Range(-6, 6), bottom);
    // The points are fixed before either pass, so the 3-wide bright core follows the 7-wide ink
    // stroke exactly and leaves a dark rim of 2 on both sides.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, pts[0].first, pts[0].second);
        for (const auto& p : pts) cairo_line_to(cr, p.first, p.second);
        SetRgb(cr, pass ? (Plain(twin) ? Hex(0xffffff) : Hex(0xfff4c0)) : pal::kInk);
        cairo_set_line_width(cr, pass ? 3.0 : 7.0);
        // Mitred joins keep the kinks pointed; round ones would make the bolt look like a bent
        // wire.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
    }
}

// Works in coordinates centred on the paper slip, so the sheet, border, sign and flourish turn
// together. The restore at the end also drops the rotation, so the next slip starts from the
// scene's own axes.
void Talisman(cairo_t* cr, double x, double y, double angle, const char* sign, art::Twin twin) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -16, -34, 32, 68);
    SetRgb(cr, Plain(twin) ? Hex(0xe6e6e6) : Hex(0xf0d77a));
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, -12, -30, 24, 60);
    SetRgb(cr, Plain(twin) ? Hex(0x404040) : pal::kVermilion);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Text(cr, sign, Face::Brush, 22, 0, -10, Plain(twin) ? Hex(0x202020) : pal::kVermilionDeep);
    // A free squiggle below the sign stands in for cursive charm writing; it is a plain path and
    // needs no glyph.
    cairo_move_to(cr, -8, 10);
    cairo_curve_to(cr, 4, 4, -4, 18, 8, 14);
    cairo_curve_to(cr, -2, 22, 6, 26, -6, 28);
    SetRgb(cr, Plain(twin) ? Hex(0x202020) : pal::kVermilionDeep);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Winds out from the centre in 40 steps of 0.4 radians, 16 radians or about two and a half turns,
// with the radius growing evenly to r. The factor 0.7 on y flattens it as if seen from a slant,
// and turn rotates the whole coil between frames.
void Spiral(cairo_t* cr, double x, double y, double r, double turn, Rgb c) {
    cairo_move_to(cr, x, y);
    for (int i = 1; i <= 40; ++i) {
        const double a = turn + i * 0.4, rr = r * i / 40.0;
        cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr * 0.7);
    }
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 5.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Stroking the kept path again at 2.4 over 5.0 leaves an ink rim of 1.3 on both sides of the
    // colour.
    cairo_stroke_preserve(cr);
    SetRgb(cr, c);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

// Ten corners, 36 degrees apart, alternate between r and 0.45r. Starting at minus a quarter turn
// points the first tip upwards, because y grows downwards.
void Star(cairo_t* cr, double x, double y, double r, Rgb c) {
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
        else
            cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    SetRgb(cr, c);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// ---- stratagem effects ------------------------------------------------------

void EffectCell(cairo_t* cr, int row, int frame, art::Twin twin) {
    constexpr double W = kSkillCellW, H = kSkillCellH;
    // The seed includes the frame, so tufts and other scattered marks jump between the frames of a
    // row, while the paper below is seeded by row alone and stays still. Steps of 10 keep the rows
    // apart: row 2 uses 6020 and 6021 for its first two frames.
    art::Noise n(6000 + row * 10 + frame);
    // Swings motion to one side on frame 0 and to the other side on later frames.
    const double flick = frame ? 1.0 : -1.0;
    Vignette(cr, W, H, 6100 + row, Plain(twin) ? Hex(0xc0c0c0) : pal::kSky, 150);
    Ridge(cr, W, 150, 50, row * 0.7, Shade(pal::kRockBlue, 1.4), 0.7);
    // Uses up numbers from n before the switch, so the scattered marks in the woods, water and
    // thunder rows depend on how many tufts were drawn here.
    Ground(cr, W, H, 210, n);
    switch (row) {
        case 0: {  // fire
            for (int i = 0; i < 3; ++i)
                Soldier(cr, Troop::Infantry, 80 + i * 80, 270, 1.3, -1, Pose{0.3, 0, 0.25, 0}, twin);
            // The feet alternate between gaps of 60 and 40, heights stay between 50 and 130, and
            // neighbours lean opposite ways. The soldiers are painted first, so the fire covers
            // them.
            for (int i = 0; i < 6; ++i)
                Flame(cr, 40 + i * 50 + (i % 2) * 10, 290, 90 + 40 * std::sin(i * 1.3 + frame),
                      flick * (i % 2 ? 1 : -1), twin);
            art::Noise s(6200 + frame);
            Smoke(cr, 90, 110, 30, s, 0.6);
            Smoke(cr, 240, 100, 34, s, 0.6);
            break;
        }
        case 1: {  // soldiers burst from the woods
            for (int i = 0; i < 5; ++i) {
                const double x = 30 + i * 70;
                // The trunkless firs reach 5 below the ground line at 210, which hides where the
                // land begins behind them. The soldiers come next and so stand in front.
                cairo_move_to(cr, x - 30, 215);
                cairo_line_to(cr, x, 120 + (i % 2) * 16);
                cairo_line_to(cr, x + 30, 215);
                cairo_close_path(cr);
                SetRgb(cr, pal::kPine);
                cairo_fill_preserve(cr);
                SetRgb(cr, pal::kInk);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
            for (int i = 0; i < 3; ++i)
                Soldier(cr, i == 1 ? Troop::Spearmen : Troop::Infantry, 70 + i * 95 + frame * 12, 290, 1.6, 1,
                        Pose{i % 2 ? 0.7 : -0.6, frame ? 1.0 : 0.4, -0.15, 0}, twin);
            // The flying strokes come from the per-frame generator and therefore land elsewhere in
            // each frame, which reads as movement.
            for (int i = 0; i < 6; ++i) {
                const double x = n.Range(20, 300), y = n.Range(60, 140);
                InkLine(cr, {{x, y}, {x + 26, y + 12}}, 2.0, pal::kInk);
            }
            break;
        }
        case 2: {  // a torrent of water
            // Waves 150 wide stand 95 apart, so they overlap by 55, with bases and heights
            // alternating. The first begins at -40, outside the cell, and relies on the clip set
            // by DrawStratagemEffects.
            for (int i = 0; i < 4; ++i)
                Wave(cr, -40 + i * 95 + frame * 20, 300 - (i % 2) * 24, 150, 110 + (i % 2) * 30, twin);
            for (int i = 0; i < 12; ++i) {
                cairo_arc(cr, n.Range(20, 310), n.Range(80, 200), n.Range(3, 7), 0, 2 * M_PI);
                SetRgb(cr, Plain(twin) ? Hex(0xf0f0f0) : Hex(0xdcebee), 0.9);
                cairo_fill(cr);
            }
            break;
        }
        case 3: {  // thunderbolts
            // Darkens just the sky part, down to the ridge base at 150, before the bolts are
            // drawn, so they keep their full brightness.
            cairo_rectangle(cr, 0, 0, W, 150);
            SetRgb(cr, pal::kInkSoft, 0.35);
            cairo_fill(cr);
            // The bolts trade places between frames: the first starts at 90 and then 130, the
            // second at 245 and then 215.
            Bolt(cr, 110 + flick * 20, 10, 280, n, twin);
            Bolt(cr, 230 - flick * 15, 20, 260, n, twin);
            Soldier(cr, Troop::Infantry, 170, 290, 1.5, -1, Pose{0.5, 0, 0.35, 0}, twin);
            for (int i = 0; i < 8; ++i) Star(cr, n.Range(40, 290), n.Range(170, 290), n.Range(5, 10), pal::kGold);
            break;
        }
        case 4: {  // binding talismans close in
            Soldier(cr, Troop::Infantry, 165, 285, 1.6, -1, Pose{0, 0, 0.05, 0}, twin);
            // The ring of slips shrinks from 120 to 95 and turns by 0.3 radians from frame 0 to
            // the next, which gives the closing movement. The 0.6 on y lays the ring down in
            // perspective.
            const double r = frame ? 95 : 120;
            const char* signs[4] = {"封", "禁", "定", "令"};
            for (int i = 0; i < 4; ++i) {
                const double a = i * M_PI / 2 + 0.4 + frame * 0.3;
                Talisman(cr, 165 + std::cos(a) * r, 190 + std::sin(a) * r * 0.6, a * 0.3, signs[i], twin);
            }
            cairo_save(cr);
            cairo_translate(cr, 165, 200);
            cairo_scale(cr, 1.0, 0.35);
            cairo_arc(cr, 0, 0, 110, 0, 2 * M_PI);
            // The path survives the restore, but the squashed scale does not. Stroking after it
            // gives a flattened ring of 110 by 38.5 with an even line; stroked under the scale,
            // the line would be thin at the top and bottom.
            cairo_restore(cr);
            SetRgb(cr, Plain(twin) ? Hex(0x303030) : pal::kVermilion, 0.8);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
        }
        case 5: {  // confusion: soldiers turned about under whirling stars
            // The two soldiers take opposite directions and both swap them with the frame, so they
            // never turn the same way together.
            Soldier(cr, Troop::Infantry, 110, 290, 1.5, frame ? 1 : -1, Pose{0.6, 0, 0.3, 0}, twin);
            Soldier(cr, Troop::Spearmen, 230, 285, 1.4, frame ? -1 : 1, Pose{-0.5, 0, -0.3, 0}, twin);
            Spiral(cr, 110, 120, 34, frame * 1.5, Plain(twin) ? Hex(0xeeeeee) : pal::kGold);
            Spiral(cr, 230, 110, 30, 2 + frame * 1.5, Plain(twin) ? Hex(0xeeeeee) : pal::kGold);
            for (int i = 0; i < 6; ++i) {
                // Six stars stand 60 degrees apart. The shift of 0.5 radians between frames is
                // about half that gap, so the ring seems to turn instead of falling back onto
                // itself.
                const double a = i * M_PI / 3 + frame * 0.5;
                Star(cr, 170 + std::cos(a) * 120, 150 + std::sin(a) * 40, 8, pal::kParchmentPale);
            }
            break;
        }
        case 6: {  // reinforcements march in under new banners
            // The banners go down before the soldiers and form the rear rank.
            for (int i = 0; i < 4; ++i) Banner(cr, 40 + i * 80, 235, 110, 1, i % 2 ? "援" : "兵", frame, twin);
            for (int i = 0; i < 4; ++i)
                Soldier(cr, i % 2 ? Troop::Spearmen : Troop::Infantry, 40 + i * 80 + frame * 10, 300, 1.25, 1,
                        Pose{(i + frame) % 2 ? 0.7 : -0.7, 0.2, -0.05, 0}, twin);
            break;
        }
        // Takes any row outside 0 to 6, so a new effect needs its own case above or it will be
        // drawn as this one.
        default: {  // pestilence: a sickly miasma over the camp
            for (int i = 0; i < 2; ++i)
                Soldier(cr, Troop::Infantry, 110 + i * 120, 285, 1.4, -1, Pose{0, 0, 0.45, 0}, twin);
            // A generator of its own, seeded by frame, keeps the haze independent of the tufts
            // drawn from n.
            art::Noise s(6300 + frame);
            for (int i = 0; i < 9; ++i) {
                // At 0.38 opacity the patches darken where they overlap, and the soldiers painted
                // before them still show through.
                BlobPath(cr, s.Range(20, 310), s.Range(110, 260), s.Range(24, 46), s.Range(14, 26), s, 0.3, 12);
                SetRgb(cr, Plain(twin) ? Hex(0x707070) : Hex(0x7f8f4a), 0.38);
                cairo_fill(cr);
            }
            for (int i = 0; i < 6; ++i) {
                const double x = s.Range(30, 300), y = s.Range(100, 220);
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + 10, y - 14, x - 10, y - 28, x + 4, y - 42);
                SetRgb(cr, Plain(twin) ? Hex(0x303030) : Hex(0x4f5f2a), 0.8);
                cairo_set_line_width(cr, 3.0);
                cairo_stroke(cr);
            }
            break;
        }
    }
    FrameOver(cr, W, H, twin);
}

// ---- weather ------------------------------------------------------------------

void WeatherScene(cairo_t* cr, int weather, art::Twin twin) {
    constexpr double W = 640, H = 240;
    art::Noise n(7000 + weather);
    // One sky per weather, in the same order as kSigns below. Weather must be 1 to 5, because it
    // indexes both tables less one and nothing here checks it.
    const Rgb skies[5] = {Hex(0xcfe0e4), Hex(0xb4b8b4), Hex(0xd3d9cf), Hex(0x9aa4a6), Hex(0xe6eef0)};
    Vignette(cr, W, H, 7100 + weather, skies[weather - 1], 150);
    // Overcast and rain get a grey veil over the sky before the ridges are painted, so the land is
    // not dimmed with it.
    if (weather == 2 || weather == 4) {
        cairo_rectangle(cr, 0, 0, W, 150);
        SetRgb(cr, pal::kInkSoft, weather == 4 ? 0.3 : 0.18);
        cairo_fill(cr);
    }
    const Rgb far = weather == 5 ? Hex(0xdfe6e8) : Shade(pal::kRockBlue, 1.4);
    Ridge(cr, W, 130, 70, weather * 0.9, far, 0.8);
    Ridge(cr, W, 165, 55, weather * 1.7 + 1, weather == 5 ? Hex(0xeef2f2) : Shade(pal::kRockBlue, 1.1), 0.85);
    // The plain is painted flat here and without tufts, so that weather 5 can whiten it as it
    // whitens the ridges and tents.
    cairo_rectangle(cr, 0, 170, W, H - 170);
    SetRgb(cr, weather == 5 ? Hex(0xf2f4f2) : pal::kGrass, 0.9);
    cairo_fill(cr);
    SetRgb(cr, pal::kInk, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 0, 170);
    cairo_line_to(cr, W, 170);
    cairo_stroke(cr);
    // a camp of tents on the plain
    for (int i = 0; i < 5; ++i) {
        // Tents stand from x 270 to 550, clear of the seal, whose plate covers 23 to 133.
        const double x = 270 + i * 70, y = 205 + (i % 2) * 10;
        cairo_move_to(cr, x - 24, y);
        cairo_line_to(cr, x, y - 26);
        cairo_line_to(cr, x + 24, y);
        cairo_close_path(cr);
        SetRgb(cr, weather == 5 ? Hex(0xf8f8f8) : pal::kParchmentPale);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // In wind the pole tip bends 8 to the right and the flag grows from 12 to 20 long, so the
        // camp shows the weather as well as the sky does.
        const double lean = weather == 3 ? 8 : 0;
        InkLine(cr, {{x, y - 26}, {x + lean * 0.5, y - 42}, {x + lean, y - 48}}, 1.4, pal::kInk);
        cairo_rectangle(cr, x + lean, y - 48, 12 + lean, 7);
        SetRgb(cr, Plain(twin) ? Hex(0x505050) : pal::kVermilion);
        cairo_fill(cr);
    }
    switch (weather) {
        case 1:
            cairo_arc(cr, 520, 60, 30, 0, 2 * M_PI);
            SetRgb(cr, Plain(twin) ? Hex(0xf2f2f2) : Hex(0xd8553e));
            cairo_fill_preserve(cr);
            SetRgb(cr, pal::kInk, 0.6);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
        case 2:
            for (int i = 0; i < 6; ++i) {
                // Centres start at 200 with a half-width of 60, which leaves the seal on the left
                // uncovered; wind, rain and snow also begin to the right of it.
                BlobPath(cr, 200 + i * 80, 45 + (i % 2) * 18, 60, 20, n, 0.2, 12);
                SetRgb(cr, Hex(0x9a9e9a), 0.7);
                cairo_fill_preserve(cr);
                SetRgb(cr, pal::kInk, 0.4);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            }
            break;
        case 3:
            for (int i = 0; i < 7; ++i) {
                // Each gust starts 20 further right and 18 lower than the last, but all end at x
                // 600, so the left ends are staggered.
                const double y = 30 + i * 18;
                cairo_move_to(cr, 170 + i * 20, y);
                cairo_curve_to(cr, 300, y - 14, 420, y + 14, 600, y - 4);
                SetRgb(cr, pal::kInk, 0.55);
                cairo_set_line_width(cr, 2.0);
                cairo_stroke(cr);
            }
            for (int i = 0; i < 14; ++i) {
                cairo_save(cr);
                cairo_translate(cr, n.Range(180, 620), n.Range(30, 200));
                cairo_rotate(cr, n.Range(0, 3));
                cairo_scale(cr, 1.0, 0.45);
                cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
                // Undoing the transform before the fill keeps the path, a tilted ellipse of 6 by
                // 2.7. Translate, rotate, scale is the order that squashes the leaf along its own
                // axis before turning it.
                cairo_restore(cr);
                SetRgb(cr, Plain(twin) ? Hex(0x606060) : pal::kLeaf);
                cairo_fill(cr);
            }
            break;
        case 4:
            for (int i = 0; i < 150; ++i) {
                // The drops are gathered in one path and stroked once. Stroked singly at 0.45
                // opacity, they would grow darker wherever they cross.
                const double x = n.Range(150, 650), y = n.Range(0, 230);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x - 6, y + 18);
            }
            SetRgb(cr, pal::kInk, 0.45);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
            break;
        default:
            for (int i = 0; i < 120; ++i) {
                cairo_arc(cr, n.Range(150, 640), n.Range(0, 235), n.Range(1.2, 2.8), 0, 2 * M_PI);
                // White flakes would vanish against the pale sky and ground, so each also gets a
                // thin soft outline.
                SetRgb(cr, Hex(0xffffff), 0.95);
                cairo_fill_preserve(cr);
                SetRgb(cr, pal::kInkSoft, 0.5);
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
            }
            break;
    }
    static const char* const kSigns[5] = {"晴", "阴", "风", "雨", "冰"};
    Seal(cr, kSigns[weather - 1], 78, 120, 110, twin);
    FrameOver(cr, W, H, twin);
}

}  // namespace

void DrawReport(cairo_t* cr, Report report, art::Twin twin) {
    constexpr double W = 360, H = 300;
    // The seeds and the ridge phase come from the enum's number, so reordering Report would change
    // the pictures even though the cases stay the same.
    art::Noise n(8000 + static_cast<int>(report));
    Vignette(cr, W, H, 8100 + static_cast<int>(report), Plain(twin) ? Hex(0xc8c8c8) : pal::kSky, 170);
    Ridge(cr, W, 170, 60, static_cast<int>(report) * 1.3, Shade(pal::kRockBlue, 1.4), 0.75);
    Ground(cr, W, H, 210, n);
    // Paper, ridge and ground are shared by the reports; a case adds its own figures and seal. A
    // value without a case would still get the background and the frame.
    switch (report) {
        case Report::March:
            // The middle of the three banners carries 征 and the outer two 军.
            for (int i = 0; i < 3; ++i) Banner(cr, 60 + i * 90, 250, 120, 1, i == 1 ? "征" : "军", i % 2, twin);
            for (int i = 0; i < 4; ++i)
                Soldier(cr, i == 3 ? Troop::Cavalry : (i % 2 ? Troop::Spearmen : Troop::Infantry), 50 + i * 85, 285,
                        i == 3 ? 1.2 : 1.35, 1, Pose{i % 2 ? 0.7 : -0.7, 0, -0.05, 0}, twin);
            Seal(cr, "出征", 300, 92, 70, twin);
            break;
        case Report::Clash:
            // The riders stand at 105 and 255, mirrored about 180, the middle of the picture,
            // where the sparks and the seal also sit.
            Soldier(cr, Troop::Cavalry, 105, 280, 1.8, 1, Pose{0.8, 1.0, -0.1, 0}, twin);
            Soldier(cr, Troop::Cavalry, 255, 280, 1.8, -1, Pose{-0.8, 1.0, -0.1, 0}, twin);
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                // Eight rays run from radius 14 to 40, leaving the centre empty. The topmost
                // reaches y 110, just under the seal's lower edge at 102.
                InkLine(cr,
                        {{180 + std::cos(a) * 14, 150 + std::sin(a) * 14},
                         {180 + std::cos(a) * 40, 150 + std::sin(a) * 40}},
                        3.0, Plain(twin) ? Hex(0x303030) : pal::kVermilion);
            }
            Seal(cr, "战", 180, 62, 80, twin);
            break;
        case Report::Victory: {
            // banners raised over the won city
            cairo_rectangle(cr, 40, 150, 280, 65);
            SetRgb(cr, pal::kWall);
            cairo_fill_preserve(cr);
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 2.0);
            cairo_stroke(cr);
            // Places 17 merlons 16 apart, the last from 300 to 309, on top of the wall that starts
            // at y 150. Their outlines reuse the width of 2 set for the wall.
            for (double x = 44; x < 316; x += 16) {
                cairo_rectangle(cr, x, 140, 9, 10);
                SetRgb(cr, pal::kWall);
                cairo_fill_preserve(cr);
                SetRgb(cr, pal::kInk);
                cairo_stroke(cr);
            }
            cairo_move_to(cr, 160, 215);
            cairo_line_to(cr, 160, 185);
            // With y pointing down, the sweep from pi to 2 pi passes over the top and forms the
            // gate's arch. The fill closes the path along the bottom by itself.
            cairo_arc(cr, 180, 185, 20, M_PI, 2 * M_PI);
            cairo_line_to(cr, 200, 215);
            SetRgb(cr, Plain(twin) ? Hex(0x303030) : pal::kVermilionDeep);
            cairo_fill(cr);
            for (int i = 0; i < 4; ++i) Banner(cr, 60 + i * 80, 145, 90, i % 2 ? 1 : -1, "胜", i % 2, twin);
            for (int i = 0; i < 3; ++i)
                Soldier(cr, Troop::Spearmen, 90 + i * 90, 292, 1.1, 1, Pose{0, 0.6, 0.1, 0}, twin);
            Seal(cr, "大胜", 300, 82, 66, twin);
            break;
        }
        case Report::Defeat: {
            art::Noise s(8200);
            Smoke(cr, 90, 150, 40, s, 0.6);
            Smoke(cr, 260, 140, 46, s, 0.6);
            // a broken banner and fallen spears
            InkLine(cr, {{150, 280}, {170, 200}}, 4.0, pal::kInk);
            // The upper piece starts beside the end of the lower one and at a flatter slope, so
            // the pole reads as snapped. The cloth below hangs from the far end.
            InkLine(cr, {{172, 198}, {205, 176}}, 4.0, pal::kInk);
            cairo_move_to(cr, 204, 176);
            cairo_curve_to(cr, 230, 190, 236, 220, 226, 248);
            cairo_line_to(cr, 198, 238);
            cairo_curve_to(cr, 206, 214, 200, 196, 190, 186);
            cairo_close_path(cr);
            SetRgb(cr, Plain(twin) ? Hex(0x606060) : Shade(pal::kVermilion, 0.8));
            cairo_fill_preserve(cr);
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            for (int i = 0; i < 5; ++i) {
                const double x = 40 + i * 60;
                // Mixing a remainder by 2 at one end with one by 3 at the other gives five
                // different slopes, so the spears do not look laid out in rows.
                InkLine(cr, {{x, 270 + (i % 2) * 8}, {x + 50, 258 + (i % 3) * 6}}, 2.4, pal::kWoodDeep);
            }
            Soldier(cr, Troop::Infantry, 280, 290, 1.3, -1, Pose{0.7, 0, 0.5, 0}, twin);
            Seal(cr, "败", 70, 62, 80, twin);
            break;
        }
    }
    FrameOver(cr, W, H, twin);
}

// Opens the file-local scene to other callers. The range of 1 to 5 for weather applies here too.
void DrawWeatherScene(cairo_t* cr, int weather, art::Twin twin) { WeatherScene(cr, weather, twin); }

// Lays the sheet out with one stratagem per row and its animation frames as columns.
void DrawStratagemEffects(cairo_t* cr, art::Twin twin) {
    for (int row = 0; row < kSkillRows; ++row)
        for (int col = 0; col < kSkillColumns; ++col) {
            cairo_save(cr);
            cairo_translate(cr, col * kSkillCellW, row * kSkillCellH);
            cairo_rectangle(cr, 0, 0, kSkillCellW, kSkillCellH);
            // The clip keeps waves, haze and other overhang out of neighbouring cells. Without the
            // matching restore the offsets would add up, and the clips would intersect down to
            // nothing.
            cairo_clip(cr);
            EffectCell(cr, row, col, twin);
            cairo_restore(cr);
        }
}

// ---- strips played on a tile ----------------------------------------------------

namespace {

// Moves to the i-th tile of a horizontal strip, clips to it and hands the drawing its time t.
void StripFrame(cairo_t* cr, int i, const std::function<void(double t)>& draw) {
    cairo_save(cr);
    cairo_translate(cr, i * kTileSize, 0);
    cairo_rectangle(cr, 0, 0, kTileSize, kTileSize);
    cairo_clip(cr);
    // Maps the first frame to 0 and the last to 1, so kSceneFrames has to be at least 2. The cast
    // avoids an integer division, which would give 0 for all but the last frame.
    draw(i / static_cast<double>(kSceneFrames - 1));
    cairo_restore(cr);
}

}  // namespace

void DrawLevelUp(cairo_t* cr, art::Twin twin) {
    // golden chevrons climbing and a rising light
    for (int i = 0; i < kSceneFrames; ++i)
        StripFrame(cr, i, [&](double t) {
            const Rgb gold = Plain(twin) ? Hex(0xf4f4f4) : pal::kGold;
            for (int k = 0; k < 3; ++k) {
                // Three chevrons 14 apart climb by 36 over the strip: their tips start at y 70, 56
                // and 42 and end at 34, 20 and 6.
                const double y = 70 - t * 36 - k * 14;
                if (y < 6) continue;
                cairo_move_to(cr, 22, y + 10);
                cairo_line_to(cr, 40, y);
                cairo_line_to(cr, 58, y + 10);
                SetRgb(cr, pal::kInk);
                cairo_set_line_width(cr, 8.0);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(cr);
                SetRgb(cr, gold);
                cairo_set_line_width(cr, 4.0);
                cairo_stroke(cr);
            }
            // The truncated count grows from 2 stars at t = 0 to 4 at 0.5 and 6 at 1. They spiral
            // out from radius 14 to 32; with a star size of 6 that makes 38, still inside the 40
            // from centre to edge.
            for (int k = 0; k < 2 + static_cast<int>(t * 4); ++k) {
                const double a = k * 2.4 + t * 3;
                Star(cr, 40 + std::cos(a) * (14 + t * 18), 40 + std::sin(a) * (14 + t * 18), 4 + t * 2, gold);
            }
            // Comes in late and last, so the character stands on top of the chevrons and stars.
            if (t > 0.7) Text(cr, "升", Face::Brush, 30, 40, 44, Plain(twin) ? Hex(0x202020) : pal::kVermilion);
        });
}

void DrawDefeat(cairo_t* cr, art::Twin twin) {
    // dust and smoke rising over a fallen banner
    for (int i = 0; i < kSceneFrames; ++i)
        StripFrame(cr, i, [&](double t) {
            // The fall is over at t = 0.625; the remaining frames show just the dust growing over
            // the fallen banner.
            const double fall = std::min(1.0, t * 1.6);
            cairo_save(cr);
            cairo_translate(cr, 30, 72);
            // The origin is the foot of the pole, so the banner tips over around it, clockwise to
            // about 72 degrees.
            cairo_rotate(cr, fall * 1.25);
            InkLine(cr, {{0, 0}, {0, -50}}, 3.0, pal::kInk);
            cairo_rectangle(cr, 1, -50, 20, 22);
            SetRgb(cr, Plain(twin) ? Hex(0x606060) : pal::kVermilion);
            cairo_fill_preserve(cr);
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_restore(cr);
            art::Noise s(8300 + i);
            // Each frame adds a cloud, 12 further right than the last. The clouds start level at y
            // 66, then rise and swell with t, the farther ones faster. They are drawn after the
            // restore, so they do not tilt with the banner.
            for (int k = 0; k < 2 + i; ++k) {
                BlobPath(cr, 22 + k * 12 + s.Range(-4, 4), 66 - k * 6 * t - t * 10, 10 + t * 12, 7 + t * 8, s, 0.25,
                         10);
                SetRgb(cr, Plain(twin) ? Hex(0xb0b0b0) : Hex(0xa79d8c), 0.95);
                cairo_fill_preserve(cr);
                SetRgb(cr, pal::kInk, 0.9);
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
            }
        });
}

void DrawTargetArrow(cairo_t* cr, art::Twin twin) {
    // an arrow dropping onto the target, then the strike
    for (int i = 0; i < kSceneFrames; ++i)
        StripFrame(cr, i, [&](double t) {
            const Rgb red = Plain(twin) ? Hex(0x303030) : pal::kVermilion;
            // The last frame is kept for the strike, so t stays below 1 here and the tip does not
            // reach y 80.
            if (i < kSceneFrames - 1) {
                // On the first frame the tip is at 18 and the shaft's top at -16, above the tile,
                // so the arrow seems to enter from outside.
                const double tip = 18 + t * 62;
                cairo_move_to(cr, 40, tip - 34);
                cairo_line_to(cr, 40, tip - 10);
                SetRgb(cr, pal::kInk);
                cairo_set_line_width(cr, 6.0);
                cairo_stroke(cr);
                cairo_move_to(cr, 40, tip);
                cairo_line_to(cr, 28, tip - 16);
                cairo_line_to(cr, 52, tip - 16);
                cairo_close_path(cr);
                SetRgb(cr, red);
                cairo_fill_preserve(cr);
                SetRgb(cr, pal::kInk);
                cairo_set_line_width(cr, 2.0);
                cairo_stroke(cr);
                // The coloured core goes on after the head and runs 2 units into it, covering the
                // head's outline there and joining shaft and head into one shape.
                cairo_move_to(cr, 40, tip - 34);
                cairo_line_to(cr, 40, tip - 14);
                SetRgb(cr, red);
                cairo_set_line_width(cr, 2.6);
                cairo_stroke(cr);
            } else {
                // Eight rays from radius 10 to 30 around a point just below the tile's centre,
                // collected in one path so that the ink and the colour can each be stroked in one
                // go.
                for (int k = 0; k < 8; ++k) {
                    const double a = k * M_PI / 4;
                    cairo_move_to(cr, 40 + std::cos(a) * 10, 44 + std::sin(a) * 10);
                    cairo_line_to(cr, 40 + std::cos(a) * 30, 44 + std::sin(a) * 30);
                }
                SetRgb(cr, pal::kInk);
                cairo_set_line_width(cr, 7.0);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke_preserve(cr);
                SetRgb(cr, red);
                cairo_set_line_width(cr, 3.5);
                cairo_stroke(cr);
            }
        });
}

}  // namespace fightart
