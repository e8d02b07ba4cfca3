/*
 * Paints the intro's landscapes, figures and period scenes with cairo out of flat shapes,
 * gradients and brush strokes. Small builders such as Shape, Glow and Roof make up the props, and
 * the props are placed by the scene functions at fixed coordinates. Everything is painted back to
 * front, so the order of calls is the order of depth and moving a call changes what covers what. y
 * grows downwards, so a prop standing at y reaches up through negative offsets. The cairo context
 * is the one shared state: its colour, line width and current path carry over from call to call
 * unless a save and restore encloses them.
 */
#include "scenery.h"

#include "layout.h"

#include <algorithm>
#include <cmath>

namespace camp {

namespace {
constexpr double kPi = 3.14159265358979323846;

// A smooth value of 1 or less keeps the corners sharp; larger values pass the points through
// Smooth first. It only lays the path, and the caller fills, strokes or clips it.
void CurvePath(cairo_t* cr, const std::vector<Vec2>& pts, int smooth, bool closed) {
    PathPoly(cr, smooth > 1 ? Smooth(pts, smooth, closed) : pts, closed);
}
}  // namespace

// Fills and outlines one closed polygon. A fillAlpha of 0 gives the outline alone, as the
// warrior's skirt and torso use it, and a line of 0 gives the fill alone. There is no save here,
// so the colour, line width and round joins stay set in the caller's context.
void Shape(cairo_t* cr, const std::vector<Vec2>& pts, Rgb fill, double fillAlpha, double line, double inkAlpha,
           int smooth) {
    // Drops any path still pending, which would otherwise be filled along with this one. A caller
    // must therefore stroke or fill its own path before calling Shape.
    cairo_new_path(cr);
    CurvePath(cr, pts, smooth, true);
    if (fillAlpha > 0) {
        SetRgb(cr, fill, fillAlpha);
        // The path is kept because the outline below strokes the same one.
        cairo_fill_preserve(cr);
    }
    if (line > 0) {
        SetRgb(cr, pal::kInk, inkAlpha);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // Without an outline the preserved path would still be there and would join the next drawing.
    cairo_new_path(cr);
}

void SkyGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so the local one can go at once.
    cairo_pattern_destroy(g);
}

// A disc of light, strongest in the centre. Its alpha reaches 0 exactly at radius r, where the arc
// ends, so the disc has no visible rim. cairo_arc links to a current point if there is one, so the
// path should be empty on entry.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

namespace {

// A roof with upturned eaves: ridge at y, eaves at y + h, half width hw.
void Roof(cairo_t* cr, double x, double y, double hw, double h, Rgb ink, double alpha) {
    // The outline starts at the left tip, which lies 0.35 h above the eave line while the
    // underside runs at 1.02 h; that difference makes the upturned corners. With hw 78 and h 26
    // the tips are 84.24 out from the middle and 16.9 below the ridge, and the underside is 26.52
    // below it.
    cairo_move_to(cr, x - hw * 1.08, y + h - h * 0.35);
    cairo_curve_to(cr, x - hw * 0.95, y + h, x - hw * 0.7, y + h * 0.7, x - hw * 0.45, y + h * 0.2);
    cairo_line_to(cr, x - hw * 0.38, y);
    cairo_line_to(cr, x + hw * 0.38, y);
    cairo_line_to(cr, x + hw * 0.45, y + h * 0.2);
    cairo_curve_to(cr, x + hw * 0.7, y + h * 0.7, x + hw * 0.95, y + h, x + hw * 1.08, y + h - h * 0.35);
    cairo_line_to(cr, x + hw * 0.9, y + h * 1.02);
    cairo_line_to(cr, x - hw * 0.9, y + h * 1.02);
    cairo_close_path(cr);
    SetRgb(cr, ink, alpha);
    cairo_fill(cr);
    // Ridge ornaments.
    cairo_rectangle(cr, x - hw * 0.42, y - h * 0.12, hw * 0.84, h * 0.14);
    cairo_fill(cr);
}

}  // namespace

// A silhouette standing on y, stacked upwards. The parts overlap slightly so that no sky shows
// between them: the hall's top is at -48 s, while the first roof runs from -72 s down to about
// -45.5 s. With an alpha below 1 such overlaps would come out darker.
void Palace(cairo_t* cr, double x, double y, double s, Rgb ink, double alpha) {
    cairo_save(cr);
    // Terrace and steps.
    cairo_rectangle(cr, x - 95 * s, y - 12 * s, 190 * s, 12 * s);
    cairo_rectangle(cr, x - 80 * s, y - 20 * s, 160 * s, 8 * s);
    SetRgb(cr, ink, alpha);
    cairo_fill(cr);
    // Hall with columns.
    cairo_rectangle(cr, x - 62 * s, y - 48 * s, 124 * s, 28 * s);
    cairo_fill(cr);
    Roof(cr, x, y - 72 * s, 78 * s, 26 * s, ink, alpha);
    cairo_rectangle(cr, x - 40 * s, y - 88 * s, 80 * s, 16 * s);
    SetRgb(cr, ink, alpha);
    cairo_fill(cr);
    Roof(cr, x, y - 110 * s, 54 * s, 22 * s, ink, alpha);
    // Side pavilions.
    for (int k : {-1, 1}) {
        // k mirrors the pavilion to both sides, centred 120 s from the middle and so reaching from
        // 98 s to 142 s, just outside the terrace, which ends at 95 s.
        cairo_rectangle(cr, x + k * 120 * s - 22 * s, y - 36 * s, 44 * s, 24 * s);
        SetRgb(cr, ink, alpha);
        cairo_fill(cr);
        Roof(cr, x + k * 120 * s, y - 54 * s, 30 * s, 16 * s, ink, alpha);
        // The link between terrace and pavilion. A rectangle is given by its left edge, so the
        // left side needs a further 50 s taken off: the spans are -120 s to -70 s and 70 s to 120
        // s.
        cairo_rectangle(cr, x + k * 70 * s - (k > 0 ? 0 : 50 * s), y - 22 * s, 50 * s, 10 * s);
        SetRgb(cr, ink, alpha);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// x and y are the foot of the pole. flip makes the cloth fly to the left, and the seed affects
// just the depth of its wave.
void Banner(cairo_t* cr, double x, double y, double poleH, double clothW, double clothH, Rgb cloth, const char* mark,
            bool flip, uint32_t seed) {
    art::Noise n(seed);
    // Horizontal cloth offsets are multiplied by dir, so one list of points serves both
    // directions.
    const double dir = flip ? -1 : 1;
    cairo_save(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, std::max(1.2, clothW * 0.05));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - poleH);
    cairo_stroke(cr);
    // Finial.
    cairo_move_to(cr, x - 3, y - poleH);
    cairo_line_to(cr, x, y - poleH - clothW * 0.22);
    cairo_line_to(cr, x + 3, y - poleH);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Cloth waving in the wind, with a scalloped tail.
    const double top = y - poleH + clothW * 0.05;
    // The wave scales with the cloth: with clothH 48 and a draw of 0.5 it is 48 * 0.08 * 1.1,
    // about 4.2 units.
    const double wave = clothH * 0.08 * (0.6 + n.Unit());
    std::vector<Vec2> pts = {{x, top},
                             {x + dir * clothW * 0.5, top + wave},
                             {x + dir * clothW, top - wave * 0.5},
                             {x + dir * clothW * 1.02, top + clothH * 0.5},
                             {x + dir * clothW * 0.98, top + clothH + wave * 0.5},
                             {x + dir * clothW * 0.5, top + clothH + wave},
                             {x, top + clothH}};
    Shape(cr, pts, cloth, 0.95, std::max(1.0, clothW * 0.035), 0.9, 3);
    // Border band.
    cairo_rectangle(cr, flip ? x - clothW * 0.2 : x, top, clothW * 0.2, clothH);
    // The band covers the fifth of the cloth next to the pole. For a flipped banner its left edge
    // therefore starts at x - 0.2 clothW and not at x.
    SetRgb(cr, Shade(cloth, 0.65), 0.8);
    cairo_fill(cr);
    // Null and an empty string both mean a flag without lettering.
    if (mark && *mark) {
        TextStyle ts;
        ts.px = std::min(clothW, clothH) * 0.6;
        ts.bold = true;
        ts.align = 0.5;
        ts.colour = pal::kParchmentLight;
        // The mark is set at 0.58 of the width, past the middle, because the border band takes up
        // the inner fifth.
        Text(cr, mark, x + dir * clothW * 0.58, top + clothH * 0.5 - ts.px * 0.62, ts);
    }
    cairo_restore(cr);
}

// Places count soldiers evenly from the first point to the second, with a little jitter scaled by
// s. They are drawn in that order, so later ones cover earlier ones. A count of 0 draws nothing.
void Column(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double s, Rgb ink, uint32_t seed) {
    art::Noise n(seed);
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        // A single soldier stands halfway, which also avoids dividing by zero. With 26 soldiers
        // each step is 1/25 of the way.
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.5;
        const double x = x0 + (x1 - x0) * t + (n.Unit() - 0.5) * 4 * s;
        const double y = y0 + (y1 - y0) * t + (n.Unit() - 0.5) * 2 * s;
        // Size grows along the line from 0.75 s to 1.25 s, so the second end point is the near
        // end. With s 1.15 that is 0.8625 to 1.4375. Spears stay at least 0.7 wide so that small
        // figures keep theirs.
        const double k = s * (0.75 + 0.5 * t);
        SetRgb(cr, ink, 0.95);
        // Body and legs.
        cairo_move_to(cr, x - 3 * k, y);
        cairo_line_to(cr, x - 2.2 * k, y - 9 * k);
        cairo_line_to(cr, x + 2.2 * k, y - 9 * k);
        cairo_line_to(cr, x + 3 * k, y);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_arc(cr, x, y - 11 * k, 1.8 * k, 0, 2 * kPi);
        cairo_fill(cr);
        // Spear, leaning forward.
        cairo_set_line_width(cr, std::max(0.7, 0.55 * k));
        cairo_move_to(cr, x + 1.5 * k, y - 3 * k);
        cairo_line_to(cr, x + 5.5 * k, y - 26 * k);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 5.2 * k, y - 25 * k);
        cairo_line_to(cr, x + 6.4 * k, y - 30 * k);
        cairo_line_to(cr, x + 6.4 * k, y - 25 * k);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// x and y are the ground under the horse, and s scales all offsets. The figure faces right, with
// tail and cloak streaming to the left.
void Rider(cairo_t* cr, double x, double y, double s, Rgb ink) {
    cairo_save(cr);
    SetRgb(cr, ink);
    // Horse.
    Shape(cr,
          {{x - 18 * s, y - 20 * s},
           {x + 6 * s, y - 22 * s},
           {x + 16 * s, y - 30 * s},
           {x + 22 * s, y - 26 * s},
           {x + 14 * s, y - 17 * s},
           {x + 10 * s, y - 12 * s},
           {x - 16 * s, y - 12 * s}},
          ink, 1.0, 0, 1.0, 3);
    cairo_set_line_width(cr, 2.2 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The horse's Shape may leave other settings behind, so colour, width and cap are set after it
    // and before the legs.
    SetRgb(cr, ink);
    for (double lx : {-14.0, -9.0, 5.0, 9.0}) {
        cairo_move_to(cr, x + lx * s, y - 13 * s);
        // Hind legs slant back and forelegs forward: the one at -14 ends at -16, the one at 9 ends
        // at 11. All four go into one path and a single stroke.
        cairo_line_to(cr, x + (lx + (lx < 0 ? -2 : 2)) * s, y);
    }
    cairo_stroke(cr);
    // Tail.
    cairo_move_to(cr, x - 18 * s, y - 19 * s);
    cairo_curve_to(cr, x - 26 * s, y - 18 * s, x - 26 * s, y - 10 * s, x - 24 * s, y - 6 * s);
    cairo_set_line_width(cr, 2.5 * s);
    cairo_stroke(cr);
    // Rider and cloak.
    Shape(cr, {{x - 6 * s, y - 22 * s}, {x - 3 * s, y - 38 * s}, {x + 3 * s, y - 38 * s}, {x + 5 * s, y - 22 * s}}, ink,
          1.0, 0, 1.0, 1);
    cairo_arc(cr, x, y - 42 * s, 3.6 * s, 0, 2 * kPi);
    SetRgb(cr, ink);
    cairo_fill(cr);
    // The cloak comes after body and head, so it lies over the rider's back, and the sword follows
    // on top.
    Shape(cr, {{x - 3 * s, y - 37 * s}, {x - 16 * s, y - 32 * s}, {x - 22 * s, y - 26 * s}, {x - 6 * s, y - 26 * s}},
          pal::kVermilion, 0.95, 0, 1.0, 3);
    // Raised sword.
    cairo_move_to(cr, x + 3 * s, y - 34 * s);
    cairo_line_to(cr, x + 14 * s, y - 52 * s);
    cairo_set_line_width(cr, 1.6 * s);
    SetRgb(cr, ink);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// x and y are the middle of the fire's base. Three layers of five tongues are drawn over a glow,
// from dark red through orange to pale yellow, so the bright core ends up in front.
void Flames(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
    art::Noise n(seed);
    Glow(cr, x, y - h * 0.4, std::max(w, h) * 1.1, Hex(0xF0A040), 0.35);
    for (int layer = 0; layer < 3; ++layer) {
        const Rgb c = layer == 0 ? Hex(0xB8321C) : layer == 1 ? Hex(0xE8762A) : Hex(0xF7D16A);
        // k is 1, 0.7 and 0.4 for the three layers and shrinks both the height and the spread,
        // which keeps the outer colours visible around the core.
        const double k = 1.0 - layer * 0.3;
        const int tongues = 5;
        for (int i = 0; i < tongues; ++i) {
            // i - 2 runs from -2 to 2 and centres the tongues on x. With w 60 they stand 13.2
            // apart in the first layer and 5.28 in the last, before the jitter.
            const double fx = x + (i - (tongues - 1) / 2.0) * w * 0.22 * k + (n.Unit() - 0.5) * w * 0.1;
            const double fh = h * k * (0.6 + 0.5 * n.Unit());
            const double fw = w * 0.22 * k;
            cairo_move_to(cr, fx - fw, y);
            // Only the tip sways at random; the foot stays at fx - fw to fx + fw on the base line,
            // so the fire stays closed at the bottom.
            cairo_curve_to(cr, fx - fw, y - fh * 0.5, fx - fw * 0.2, y - fh * 0.6, fx + (n.Unit() - 0.5) * fw, y - fh);
            cairo_curve_to(cr, fx + fw * 0.3, y - fh * 0.6, fx + fw, y - fh * 0.5, fx + fw, y);
            cairo_close_path(cr);
            SetRgb(cr, c, 0.9);
            cairo_fill(cr);
        }
    }
}

// A plume of overlapping glows that climbs by h and drifts to the right by half of w.
void Smoke(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Rgb c, double alpha) {
    art::Noise n(seed);
    for (int i = 0; i < 14; ++i) {
        // Dividing by 13 lets the last of the 14 puffs reach t = 1.
        const double t = i / 13.0;
        const double px = x + std::sin(t * 3 + n.Unit()) * w * 0.25 + t * w * 0.5;
        const double py = y - t * h;
        // Puffs widen and thin out as they rise: with w 90 and alpha 0.5 the radius goes from 16.2
        // to 43.2 and the alpha from 0.5 to 0.2.
        Glow(cr, px, py, w * (0.18 + 0.3 * t), c, alpha * (1.0 - 0.6 * t));
    }
}

// y is the waterline, with the hull reaching 2 s below it. The seed is used only for a burning
// ship.
void Junk(cairo_t* cr, double x, double y, double s, bool burning, uint32_t seed) {
    cairo_save(cr);
    // Hull.
    Shape(cr,
          {{x - 46 * s, y - 14 * s},
           {x - 30 * s, y - 8 * s},
           {x + 30 * s, y - 8 * s},
           {x + 50 * s, y - 18 * s},
           {x + 38 * s, y + 2 * s},
           {x - 36 * s, y + 2 * s}},
          Hex(0x3A2A1E), 1.0, 1.2 * s, 1.0, 2);
    // Deck house.
    cairo_rectangle(cr, x - 22 * s, y - 18 * s, 30 * s, 10 * s);
    SetRgb(cr, Hex(0x4A3626));
    cairo_fill(cr);
    // Mast and battened sail.
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.8 * s);
    cairo_move_to(cr, x + 2 * s, y - 10 * s);
    cairo_line_to(cr, x + 2 * s, y - 70 * s);
    cairo_stroke(cr);
    const std::vector<Vec2> sail = {
        {x + 3 * s, y - 66 * s}, {x + 30 * s, y - 62 * s}, {x + 34 * s, y - 22 * s}, {x + 3 * s, y - 22 * s}};
    PathPoly(cr, sail, true);
    SetRgb(cr, burning ? Hex(0x7A5A3C) : Hex(0xC9B48A), 0.95);
    // One path serves the sail's cloth and its outline, so it has to survive the fill.
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk, 0.9);
    cairo_set_line_width(cr, 1.0 * s);
    cairo_stroke(cr);
    for (int k = 1; k < 5; ++k) {
        // The battens lie 9 s apart, at 57, 48, 39 and 30 s above the waterline. Their outer ends
        // move from 31 s to 34 s to follow the sail, which widens downwards.
        const double yy = y - 66 * s + k * 9 * s;
        cairo_move_to(cr, x + 3 * s, yy);
        cairo_line_to(cr, x + (30 + k) * s, yy + 1 * s);
    }
    cairo_stroke(cr);
    if (burning) {
        // Smoke goes first so that the flames stand in front of it. Seed + 1 gives the fire a seed
        // different from the smoke's.
        Smoke(cr, x + 10 * s, y - 60 * s, 70 * s, 90 * s, seed, Hex(0x3A302C), 0.45);
        Flames(cr, x + 4 * s, y - 8 * s, 60 * s, 52 * s, seed + 1);
    }
    cairo_restore(cr);
}

// x and y are the middle of the ground line. The legs are drawn first, and the bowl, whose bottom
// is at -20 s, then covers their tops at -22 s.
void Tripod(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    const Rgb bronze = Hex(0x5E6B4E), dark = Hex(0x2E3526);
    // Legs.
    for (double lx : {-22.0, 0.0, 22.0}) {
        Shape(cr,
              {{x + (lx - 4) * s, y - 22 * s},
               {x + (lx + 4) * s, y - 22 * s},
               {x + (lx + 2.5) * s, y},
               {x + (lx - 2.5) * s, y}},
              dark, 1.0, 0, 1.0, 1);
    }
    // Bowl.
    Shape(cr,
          {{x - 34 * s, y - 52 * s},
           {x + 34 * s, y - 52 * s},
           {x + 30 * s, y - 32 * s},
           {x + 16 * s, y - 20 * s},
           {x - 16 * s, y - 20 * s},
           {x - 30 * s, y - 32 * s}},
          bronze, 1.0, 1.5 * s, 1.0, 3);
    // Rim and ears.
    cairo_rectangle(cr, x - 37 * s, y - 56 * s, 74 * s, 5 * s);
    SetRgb(cr, dark);
    cairo_fill(cr);
    for (int k : {-1, 1}) {
        // A dark ear with a smaller bronze rectangle inside it, which reads as the opening of the
        // handle.
        cairo_rectangle(cr, x + k * 24 * s - 5 * s, y - 70 * s, 10 * s, 14 * s);
        SetRgb(cr, dark);
        cairo_fill(cr);
        cairo_rectangle(cr, x + k * 24 * s - 2 * s, y - 66 * s, 4 * s, 8 * s);
        SetRgb(cr, bronze);
        cairo_fill(cr);
    }
    // Cast pattern: a band of frets.
    SetRgb(cr, Hex(0xA7B08A), 0.7);
    cairo_set_line_width(cr, 1.0 * s);
    for (int k = -3; k <= 3; ++k) {
        // Seven frets 6 s wide stand 8.5 s apart, leaving 2.5 s between them. Each cairo_move_to
        // starts a separate piece, so the one stroke below draws them all without joining them.
        const double bx = x + k * 8.5 * s;
        cairo_move_to(cr, bx - 3 * s, y - 44 * s);
        cairo_line_to(cr, bx - 3 * s, y - 38 * s);
        cairo_line_to(cr, bx + 3 * s, y - 38 * s);
        cairo_line_to(cr, bx + 3 * s, y - 42 * s);
        cairo_line_to(cr, bx, y - 42 * s);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// The title landscape.

void TitleLandscape(cairo_t* cr, int stage) {
    // Stages add up: 0 is sky and paper, 1 adds the sun, 2 the hills, 3 the river, birds and mist,
    // and 4 takes away the last darkness. AddScenePictures uses 0 to 3 for the frames 05 to 08 and
    // TitlePicture uses 4, so a change here shows in all five pictures.
    const double W = kPlayW, H = kPlayH;
    // Sky: dawn over paper.
    SkyGradient(cr, W, H, Hex(0xE4D6B6), Hex(0xF0E4C8));
    Parchment(cr, 0, 0, W, H, 101, pal::kParchment, 0.5);
    cairo_save(cr);
    SetRgb(cr, Hex(0xE9DCC0), 0.25);
    // Paints the thin wash over the whole surface, evening out the parchment beneath it.
    cairo_paint(cr);
    cairo_restore(cr);
    if (stage >= 1) {
        // The sun behind the mist.
        Glow(cr, 560, 150, 120, Hex(0xE8A060), 0.35);
        cairo_arc(cr, 560, 150, 38, 0, 2 * kPi);
        SetRgb(cr, pal::kVermilion, 0.8);
        cairo_fill(cr);
    }
    if (stage >= 2) {
        LandscapeStyle ls;
        ls.layers = 4;
        ls.horizon = 0.3;
        ls.rise = 0.25;
        ls.seed = 7;
        ls.farColour = Hex(0xB7BDB2);
        ls.nearColour = Hex(0x3D4A44);
        // The hills come in faint at stage 2 and reach full strength at stage 3.
        ls.alpha = stage >= 3 ? 1.0 : 0.6;
        Landscape(cr, ls);
    }
    if (stage >= 3) {
        // A river winding out of the hills.
        cairo_move_to(cr, 330, 480);
        // The first bank runs from x 330 at the bottom up to 600, 318; the other returns from 610,
        // 322 to x 470. The river so narrows from 140 units wide to a thin tip in the distance.
        cairo_curve_to(cr, 380, 420, 300, 390, 420, 350);
        cairo_curve_to(cr, 480, 330, 520, 330, 600, 318);
        cairo_line_to(cr, 610, 322);
        cairo_curve_to(cr, 520, 345, 500, 350, 450, 372);
        cairo_curve_to(cr, 360, 410, 470, 440, 470, 480);
        cairo_close_path(cr);
        SetRgb(cr, Hex(0xC9D3CC), 0.85);
        cairo_fill(cr);
        Birds(cr, 600, 100, 6, 5, 31, pal::kInk, 0.7);
        // Mist bands.
        for (int k = 0; k < 3; ++k) {
            // Each band is 40 high and starts at y 250, 310 or 370. Its alpha is 0 at both edges
            // and 0.35 in the middle, so the bands have no visible border.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 250 + k * 60, 0, 290 + k * 60);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.95, 0.92, 0.85, 0);
            cairo_pattern_add_color_stop_rgba(g, 0.5, 0.95, 0.92, 0.85, 0.35);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.95, 0.92, 0.85, 0);
            cairo_set_source(cr, g);
            cairo_rectangle(cr, 0, 250 + k * 60, W, 40);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    }
    // Darkness lifting stage by stage.
    const double dark[] = {0.92, 0.7, 0.45, 0.18, 0.0};
    // The clamp keeps the index inside the table for any stage. This layer is painted last, so it
    // dims everything drawn above; at stage 4 its alpha is 0 and the paint is skipped.
    if (dark[std::clamp(stage, 0, 4)] > 0) {
        SetRgb(cr, Hex(0x120E0A), dark[std::clamp(stage, 0, 4)]);
        cairo_paint(cr);
    }
}

// ---------------------------------------------------------------------------
// Title figures: a general in armour and a strategist in robes, facing each other.

namespace {

// x and y are the middle of the face. The direction moves brows, eyes and nose only; the outline
// of the head is the same either way.
void Face(cairo_t* cr, double x, double y, double s, bool facingRight, bool fierce, Rgb skin) {
    const double d = facingRight ? 1 : -1;
    Shape(cr,
          {{x - 13 * s, y - 6 * s},
           {x - 10 * s, y - 18 * s},
           {x + 2 * s, y - 22 * s},
           {x + 12 * s, y - 16 * s},
           {x + 14 * s, y - 2 * s},
           {x + 10 * s, y + 12 * s},
           {x, y + 18 * s},
           {x - 10 * s, y + 12 * s}},
          skin, 1.0, 1.4, 0.9, 4);
    cairo_save(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Brows.
    cairo_set_line_width(cr, fierce ? 2.6 * s : 1.6 * s);
    for (int k : {-1, 1}) {
        const double bx = x + d * 2 * s + k * 6 * s;
        // For a fierce face looking right with s 1, the left brow runs from -7.5 to -5.5 and the
        // right one from -4.5 to -8.5, so both drop towards the nose as a frown.
        cairo_move_to(cr, bx - 4 * s, y - 6 * s + (fierce ? k * d * 1.5 * s : 0));
        cairo_line_to(cr, bx + 4 * s, y - 7 * s - (fierce ? k * d * 1.5 * s : 0));
    }
    cairo_stroke(cr);
    // Eyes.
    cairo_set_line_width(cr, 1.4 * s);
    for (int k : {-1, 1}) {
        const double ex = x + d * 2 * s + k * 6 * s;
        cairo_move_to(cr, ex - 3.2 * s, y - 2 * s);
        cairo_curve_to(cr, ex - 1 * s, y - 3.5 * s, ex + 1 * s, y - 3.5 * s, ex + 3.2 * s, y - 2 * s);
        // The lid is stroked before the pupil is begun. In one path the arc would link to the end
        // of the lid, and the fill would take in both.
        cairo_stroke(cr);
        cairo_arc(cr, ex + d * 0.6 * s, y - 2.2 * s, 1.1 * s, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Nose.
    cairo_move_to(cr, x + d * 3 * s, y - 1 * s);
    cairo_line_to(cr, x + d * 5 * s, y + 6 * s);
    cairo_line_to(cr, x + d * 2 * s, y + 7 * s);
    cairo_set_line_width(cr, 1.2 * s);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Fills a rectangle with rows of overlapping plates. Its clip adds to the one already set, so a
// caller that has clipped to a torso or skirt gets plates inside that outline only.
void Lamellae(cairo_t* cr, double x, double y, double w, double h, double s, Rgb c) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // A clip can only be narrowed, so the save and restore around it are what give the caller its
    // own clip back.
    cairo_clip(cr);
    SetRgb(cr, c);
    cairo_paint(cr);
    SetRgb(cr, pal::kInk, 0.7);
    cairo_set_line_width(cr, 0.9 * s);
    const double rw = 7 * s, rh = 6 * s;
    int row = 0;
    for (double yy = y; yy < y + h + rh; yy += rh, ++row) {
        // Odd rows are shifted by half a plate, 3.5 s, like bricks. Rows and columns run past the
        // rectangle and the clip cuts them, so no gaps are left at the edges.
        for (double xx = x - rw + (row % 2) * rw / 2; xx < x + w + rw; xx += rw) {
            // As y points down, the angles 0 to pi give the lower half of the circle, the rounded
            // end of a plate.
            cairo_arc(cr, xx + rw / 2, yy, rw / 2, 0, kPi);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace

// Drawn at fixed coordinates from the halberd and cape forwards to the plume. The twin changes
// just the cape colour, which the tassel, sash and plume share.
void WarriorFigure(cairo_t* cr, art::Twin twin) {
    const double s = 1.0;
    const Rgb cape = twin == art::Twin::Plain ? Hex(0x8A3A30) : pal::kVermilion;
    const Rgb bronze = Hex(0xA8894C), armour = Hex(0x4E4A3E), cloth = Hex(0x3B3F52);
    // Halberd behind the figure.
    cairo_save(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 222, 314);
    cairo_line_to(cr, 222, 30);
    cairo_stroke(cr);
    // Spear point and crescent blades.
    Shape(cr, {{222, 4}, {229, 30}, {222, 40}, {215, 30}}, Hex(0xCFD3CF), 1.0, 1.5, 1.0, 1);
    Shape(cr, {{224, 44}, {248, 30}, {256, 48}, {246, 66}, {226, 58}, {238, 50}}, Hex(0xCFD3CF), 1.0, 1.5, 1.0, 2);
    Shape(cr, {{220, 44}, {200, 36}, {196, 52}, {218, 56}}, Hex(0xCFD3CF), 1.0, 1.5, 1.0, 2);
    // Red tassel.
    Shape(cr, {{218, 62}, {226, 62}, {232, 92}, {222, 98}, {212, 90}}, cape, 0.95, 1.0, 0.8, 3);
    cairo_restore(cr);
    // Cape flowing to the left behind.
    Shape(cr, {{108, 96}, {168, 94}, {176, 160}, {150, 250}, {100, 300}, {40, 312}, {14, 296}, {46, 240}, {70, 160}},
          cape, 1.0, 2.0, 1.0, 4);
    // Creases follow the fall of the cape and use a darker shade of its own colour, so they suit
    // both twins.
    Brush(cr, {{96, 140}, {74, 220}, {40, 290}}, 1.5, 2.5, Shade(cape, 0.6), 0.7, 0.2, 3);
    Brush(cr, {{130, 150}, {118, 230}, {84, 298}}, 1.5, 2.5, Shade(cape, 0.6), 0.7, 0.2, 4);
    // Legs and boots.
    Shape(cr, {{112, 226}, {136, 226}, {130, 296}, {138, 312}, {104, 314}, {110, 294}}, cloth, 1.0, 1.8, 1.0, 2);
    Shape(cr, {{146, 226}, {170, 226}, {178, 292}, {196, 310}, {160, 314}, {156, 294}}, cloth, 1.0, 1.8, 1.0, 2);
    // Skirt of lamellae.
    cairo_save(cr);
    std::vector<Vec2> skirt = {{104, 172}, {178, 172}, {190, 246}, {160, 252}, {140, 244}, {120, 252}, {94, 246}};
    // The clip and the outline further down smooth the same points by the same factor, 3. With
    // different factors the plates would spill over the line or stop short of it.
    PathPoly(cr, Smooth(skirt, 3, true), true);
    cairo_clip(cr);
    // The plated rectangle spans 90 to 194 and 170 to 256, a little more than the skirt's points
    // on each side, so the clip decides the edge.
    Lamellae(cr, 90, 170, 104, 86, s, bronze);
    cairo_restore(cr);
    // Outline alone, and after the restore: inside the clip the outer half of the line would be
    // cut off.
    Shape(cr, skirt, bronze, 0.0, 1.8, 1.0, 3);
    // Torso.
    std::vector<Vec2> torso = {{106, 96}, {176, 96}, {182, 130}, {172, 176}, {110, 176}, {100, 130}};
    cairo_save(cr);
    PathPoly(cr, Smooth(torso, 3, true), true);
    cairo_clip(cr);
    // Built like the skirt: 96 to 186 by 94 to 178 covers the torso's points, which lie within 100
    // to 182 and 96 to 176.
    Lamellae(cr, 96, 94, 90, 84, s, armour);
    cairo_restore(cr);
    Shape(cr, torso, armour, 0.0, 2.0, 1.0, 3);
    // Breast mirror and sash.
    cairo_arc(cr, 142, 128, 14, 0, 2 * kPi);
    SetRgb(cr, Hex(0xD8C48A));
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_arc(cr, 142, 128, 8, 0, 2 * kPi);
    cairo_stroke(cr);
    Shape(cr, {{104, 168}, {180, 168}, {180, 180}, {104, 180}}, cape, 1.0, 1.4, 1.0, 1);
    Shape(cr, {{150, 180}, {160, 180}, {166, 214}, {152, 216}}, cape, 1.0, 1.2, 1.0, 2);
    // Shoulder plates.
    Shape(cr, {{88, 100}, {112, 92}, {120, 110}, {108, 128}, {86, 124}}, bronze, 1.0, 1.8, 1.0, 3);
    Shape(cr, {{170, 92}, {196, 98}, {200, 122}, {178, 128}, {166, 110}}, bronze, 1.0, 1.8, 1.0, 3);
    // Right arm up to the halberd.
    Shape(cr, {{182, 110}, {200, 120}, {212, 150}, {226, 146}, {230, 160}, {206, 168}, {188, 136}}, armour, 1.0, 1.8,
          1.0, 2);
    // The hand comes after the shaft, which stands at x 222 and is 5 wide. Spanning 214 to 230,
    // the hand hides that stretch and seems to close around it.
    Shape(cr, {{214, 140}, {230, 138}, {232, 158}, {214, 160}}, pal::kSkin, 1.0, 1.4, 1.0, 2);
    // Left arm on the sword hilt.
    Shape(cr, {{92, 116}, {106, 124}, {104, 166}, {112, 184}, {96, 190}, {86, 160}}, armour, 1.0, 1.8, 1.0, 2);
    Shape(cr, {{98, 182}, {112, 180}, {114, 194}, {100, 196}}, pal::kSkin, 1.0, 1.4, 1.0, 2);
    Brush(cr, {{104, 190}, {92, 232}, {80, 270}}, 4, 3, Hex(0x2B2118), 1.0, 0.05, 0);
    // Neck guard, face, beard and helmet.
    Shape(cr, {{124, 80}, {162, 80}, {166, 100}, {120, 100}}, armour, 1.0, 1.6, 1.0, 2);
    // The head is built from the face outwards: the beard then hides the chin, and the helmet
    // hides the crown, which reaches up to about 62 - 22 * 1.05 = 39.
    Face(cr, 144, 62, 1.05, true, true, pal::kSkin);
    Shape(cr, {{130, 70}, {158, 70}, {160, 86}, {150, 110}, {142, 118}, {134, 104}, {128, 86}}, Hex(0x1E1812), 1.0, 0,
          1.0, 3);
    Shape(cr, {{126, 46}, {126, 30}, {136, 20}, {152, 18}, {164, 26}, {166, 46}, {158, 44}, {146, 40}, {134, 44}},
          armour, 1.0, 1.8, 1.0, 3);
    Shape(cr, {{120, 48}, {170, 48}, {168, 54}, {122, 54}}, bronze, 1.0, 1.4, 1.0, 1);
    // Plume.
    Shape(cr, {{146, 18}, {152, 6}, {166, 0}, {160, 10}, {154, 20}}, cape, 1.0, 1.2, 1.0, 3);
}

// Built in layers like the warrior, robe first and head cloth last. The twin changes just the
// colour of the edging and the collar.
void StrategistFigure(cairo_t* cr, art::Twin twin) {
    const Rgb robe = Hex(0xEDE6D4), edge = twin == art::Twin::Plain ? Hex(0x30384A) : pal::kIndigo;
    const Rgb under = Hex(0x7C8A96);
    // Robe: wide at the hem, sleeves hanging.
    Shape(cr, {{112, 94}, {160, 94}, {176, 160}, {196, 250}, {214, 312}, {60, 312}, {74, 250}, {92, 160}}, robe, 1.0,
          2.0, 1.0, 3);
    // Hem and front edging.
    Brush(cr, {{62, 308}, {136, 304}, {212, 308}}, 7, 7, edge, 1.0, 0.02, 0);
    Brush(cr, {{130, 100}, {138, 200}, {142, 306}}, 6, 7, edge, 1.0, 0.02, 0);
    // Folds.
    for (double fx : {96.0, 112.0, 170.0, 186.0}) {
        // Each fold falls 130 units and leans 10 to the left: the first goes from 104, 170 to 94,
        // 300.
        Brush(cr, {{fx + 8, 170}, {fx + 2, 240}, {fx - 2, 300}}, 1.0, 1.8, pal::kInkSoft, 0.6, 0.2, 5);
    }
    // Sash.
    Shape(cr, {{100, 176}, {172, 176}, {174, 188}, {98, 188}}, under, 1.0, 1.4, 1.0, 1);
    Brush(cr, {{150, 188}, {154, 222}, {148, 250}}, 4, 2, under, 1.0, 0.1, 0);
    // Far sleeve hanging.
    Shape(cr, {{160, 102}, {186, 118}, {206, 190}, {196, 226}, {168, 218}, {170, 160}}, robe, 1.0, 1.8, 1.0, 3);
    Brush(cr, {{200, 196}, {196, 222}, {170, 218}}, 5, 5, edge, 1.0, 0.05, 0);
    // Near arm raised, holding the fan.
    Shape(cr, {{108, 104}, {84, 124}, {60, 160}, {54, 196}, {80, 204}, {92, 170}, {104, 150}}, robe, 1.0, 1.8, 1.0, 3);
    Brush(cr, {{52, 194}, {66, 204}, {82, 204}}, 5, 5, edge, 1.0, 0.05, 0);
    Shape(cr, {{58, 152}, {70, 146}, {76, 158}, {64, 164}}, pal::kSkin, 1.0, 1.2, 1.0, 2);
    // The feather fan.
    cairo_save(cr);
    cairo_move_to(cr, 66, 154);
    cairo_line_to(cr, 58, 128);
    SetRgb(cr, Hex(0x5A3B22));
    cairo_set_line_width(cr, 3);
    // The handle has to be stroked before the feathers, because Shape discards a pending path. The
    // feathers then cover its upper end.
    cairo_stroke(cr);
    Shape(cr, {{58, 130}, {30, 112}, {22, 80}, {36, 58}, {62, 52}, {84, 64}, {88, 96}, {74, 120}}, Hex(0xF6F1E4), 1.0,
          1.6, 1.0, 4);
    SetRgb(cr, pal::kInk, 0.6);
    cairo_set_line_width(cr, 0.9);
    for (int k = 0; k < 9; ++k) {
        const double a = kPi * (1.05 + k * 0.1);
        cairo_move_to(cr, 58, 124);
        cairo_line_to(cr, 56 + std::cos(a) * 64 * 0.8 + 30, 124 + std::sin(a) * 64 * 0.95);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Collar.
    Shape(cr, {{118, 92}, {154, 92}, {138, 124}}, edge, 1.0, 1.2, 1.0, 1);
    // Head: face, long beard and the scholar's head cloth.
    Face(cr, 136, 66, 1.0, false, false, pal::kSkin);
    // The beard reaches down to y 136 and lies over the collar, which ends at 124, so the collar
    // must be drawn before the head.
    Shape(cr, {{124, 78}, {144, 78}, {146, 96}, {140, 128}, {136, 136}, {130, 118}, {126, 96}}, Hex(0x2A2420), 1.0, 0,
          1.0, 3);
    Brush(cr, {{128, 74}, {120, 78}, {114, 86}}, 1.5, 1, Hex(0x2A2420), 1.0, 0.1, 0);
    Brush(cr, {{140, 74}, {146, 78}, {150, 86}}, 1.5, 1, Hex(0x2A2420), 1.0, 0.1, 0);
    Shape(cr, {{118, 52}, {120, 30}, {132, 16}, {150, 18}, {158, 34}, {156, 52}, {146, 48}, {130, 48}}, Hex(0x28303C),
          1.0, 1.6, 1.0, 3);
    Brush(cr, {{154, 40}, {170, 52}, {178, 76}}, 4, 2, Hex(0x28303C), 1.0, 0.1, 0);
    Brush(cr, {{156, 44}, {176, 60}, {186, 88}}, 3, 1.5, Hex(0x28303C), 1.0, 0.1, 0);
}

// ---------------------------------------------------------------------------
// Period scenes.

const char* PeriodCaption(int period) {
    // The result points at a string literal and must not be freed. A number outside 0 to 3 takes
    // the nearest entry, so 9 gives the last caption.
    static const char* captions[] = {"董卓弄权", "曹操崛起", "赤壁之战", "三国鼎立"};
    return captions[std::clamp(period, 0, 3)];
}

const char* PeriodYear(int period) {
    // Matched to the captions by index; both lists have to keep the same order.
    static const char* years[] = {"一九〇年", "一九八年", "二〇八年", "二二五年"};
    return years[std::clamp(period, 0, 3)];
}

namespace {

// The slip stays 10 units from the left and bottom edges, clear of the two frame lines that
// PeriodPicture adds later, which reach 5.1 units in.
void Caption(cairo_t* cr, int period, art::Twin twin) {
    const double W = kPeriodW, H = kPeriodH;
    // A paper slip in the lower left with the year and the title.
    const double x = 10, y = H - 46, w = 170, h = 36;
    cairo_save(cr);
    RoundRect(cr, x, y, w, h, 3);
    SetRgb(cr, pal::kParchmentLight, 0.92);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    TextStyle ts;
    ts.px = 13;
    ts.colour = twin == art::Twin::Plain ? pal::kInk : pal::kVermilionDeep;
    ts.bold = true;
    Text(cr, PeriodYear(period), x + 8, y + 11, ts);
    // The style is reused for the title, so bold carries over from the year while size, colour and
    // spacing change.
    ts.px = 21;
    ts.colour = pal::kInk;
    ts.spacing = 2;
    Text(cr, PeriodCaption(period), x + 66, y + 6, ts);
    cairo_restore(cr);
    (void)W;
}

void SceneDongZhuo(cairo_t* cr) {
    const double W = kPeriodW, H = kPeriodH;
    SkyGradient(cr, W, H, Hex(0x4A1E16), Hex(0xD0784A));
    Glow(cr, 250, 105, 90, Hex(0xF2B36A), 0.6);
    cairo_arc(cr, 250, 100, 26, 0, 2 * kPi);
    SetRgb(cr, Hex(0xF4D7A0), 0.9);
    cairo_fill(cr);
    Smoke(cr, 60, 130, 90, 140, 11, Hex(0x2A1A14), 0.5);
    Smoke(cr, 330, 135, 70, 120, 12, Hex(0x2A1A14), 0.45);
    // Distant city wall.
    cairo_rectangle(cr, 0, 128, W, 14);
    SetRgb(cr, Hex(0x2A1812), 0.85);
    cairo_fill(cr);
    for (double x = 0; x < W; x += 12) {
        // Battlements 6 wide every 12 units, in the wall colour that is still set. They start at
        // 124 and overlap the wall's top at 128.
        cairo_rectangle(cr, x, 124, 6, 5);
        cairo_fill(cr);
    }
    // The palace stands on 150 and the ground painted afterwards starts at 148, so its foot sinks
    // in and no gap can show.
    Palace(cr, 228, 150, 0.72, Hex(0x1C100C), 1.0);
    Flames(cr, 90, 132, 40, 30, 13);
    Flames(cr, 350, 134, 30, 22, 14);
    // Ground.
    cairo_rectangle(cr, 0, 148, W, H - 148);
    SetRgb(cr, Hex(0x1C100C));
    cairo_fill(cr);
    // The pole stands at x 372 near the right side, so the banner is flipped and its cloth reaches
    // back to 338. The red strip below spans the same 338 to 372 near the cloth's top edge, which
    // is at 160 - 120 + 1.7 = 41.7.
    Banner(cr, 372, 160, 120, 34, 48, Hex(0x1A1A1A), "董", true, 15);
    SetRgb(cr, pal::kVermilion, 1.0);
    cairo_rectangle(cr, 338, 44, 34, 3);
    cairo_fill(cr);
}

void SceneCaoCao(cairo_t* cr) {
    const double W = kPeriodW, H = kPeriodH;
    SkyGradient(cr, W, H, Hex(0x9DB0B8), Hex(0xF1D9A6));
    Glow(cr, 90, 92, 80, Hex(0xF6D28C), 0.7);
    cairo_arc(cr, 90, 92, 20, 0, 2 * kPi);
    SetRgb(cr, Hex(0xF5E3B5), 0.95);
    cairo_fill(cr);
    LandscapeStyle ls;
    // Width and height are set here because the scene has the size of a period picture;
    // TitleLandscape leaves them at their defaults.
    ls.w = W;
    ls.h = H;
    ls.layers = 3;
    ls.horizon = 0.35;
    ls.rise = 0.25;
    ls.seed = 198;
    ls.farColour = Hex(0xA8B3AE);
    ls.nearColour = Hex(0x6C7A68);
    Landscape(cr, ls);
    // The plain and the road.
    Shape(cr, {{0, 120}, {120, 112}, {260, 118}, {W, 108}, {W, H}, {0, H}}, Hex(0xB9A470), 1.0, 0, 1.0, 2);
    Shape(cr, {{0, 150}, {140, 128}, {300, 108}, {W, 100}, {W, 106}, {310, 118}, {150, 140}, {20, H}}, Hex(0xD9C494),
          1.0, 0, 1.0, 2);
    // The second column is drawn later, lower, larger and darker, and so reads as the nearer one.
    Column(cr, 30, 150, 250, 118, 26, 1.15, Hex(0x222A30), 21);
    Column(cr, 10, 160, 200, 132, 20, 1.25, Hex(0x1A2026), 22);
    // The feet of the poles climb with the column: 60, 152, then 115, 143, then 170, 134 and 225,
    // 125. Seeds 23 to 26 keep the cloths from waving alike, and the commander's banner takes 27.
    for (int k = 0; k < 4; ++k) Banner(cr, 60 + k * 55, 152 - k * 9, 52, 18, 20, Hex(0x26324A), "曹", false, 23 + k);
    // The commander on the rise.
    Shape(cr, {{270, H}, {310, 112}, {360, 104}, {W, 110}, {W, H}}, Hex(0x7E7A52), 1.0, 1.0, 0.6, 3);
    // Horse and banner stand at y 110 on the rise just painted, so the rise has to come before
    // them.
    Rider(cr, 330, 110, 1.05, Hex(0x1A1612));
    Banner(cr, 352, 110, 66, 30, 34, Hex(0x26324A), "曹", false, 27);
}

void SceneRedCliffs(cairo_t* cr) {
    const double W = kPeriodW, H = kPeriodH;
    SkyGradient(cr, W, H, Hex(0x141A2C), Hex(0x3A2A34));
    Glow(cr, 250, 110, 160, Hex(0xD0602C), 0.45);
    // Stars.
    art::Noise n(31);
    // The stars and the reflections draw from the same Noise object, so another number of stars
    // also moves the reflections.
    for (int i = 0; i < 30; ++i) {
        cairo_arc(cr, n.Unit() * W, n.Unit() * 60, 0.7, 0, 2 * kPi);
        SetRgb(cr, Hex(0xE8E0C8), 0.5 + 0.4 * n.Unit());
        cairo_fill(cr);
    }
    // The river.
    cairo_rectangle(cr, 0, 112, W, H - 112);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 112, 0, H);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.2, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.1, 0.16);
    cairo_set_source(cr, g);
    // Fills the rectangle laid before the gradient was made; setting a source leaves the path
    // alone.
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Reflections of the fire.
    for (int i = 0; i < 40; ++i) {
        const double x = 150 + n.Unit() * 230, y = 118 + n.Unit() * 45;
        cairo_rectangle(cr, x, y, 6 + n.Unit() * 18, 1.2);
        SetRgb(cr, Hex(0xF0A040), 0.25 + 0.4 * n.Unit());
        cairo_fill(cr);
    }
    // The red cliffs on the south bank.
    Shape(cr, {{0, 20}, {40, 14}, {70, 30}, {96, 64}, {112, 104}, {130, 126}, {0, 132}}, Hex(0x8A3424), 1.0, 1.8, 1.0,
          3);
    Brush(cr, {{30, 30}, {50, 70}, {60, 110}}, 2, 3, Hex(0x4A1A12), 0.8, 0.2, 33);
    Brush(cr, {{62, 44}, {80, 80}, {96, 116}}, 2, 3, Hex(0x4A1A12), 0.8, 0.2, 34);
    TextStyle ts;
    ts.px = 17;
    ts.colour = Hex(0xF2D9B0);
    ts.alpha = 0.85;
    ts.bold = true;
    VerticalText(cr, "赤壁", 42, 42, ts, 20);
    // The fleet burning.
    Junk(cr, 190, 128, 0.72, true, 35);
    Junk(cr, 268, 122, 0.6, true, 36);
    Junk(cr, 336, 126, 0.66, true, 37);
    // The ship that is not burning sits lowest, at y 150, and is drawn last as the nearest.
    Junk(cr, 228, 150, 0.55, false, 38);
    // The east wind.
    cairo_set_line_width(cr, 1.0);
    for (int i = 0; i < 6; ++i) {
        // The lines start 20 further right each time but end only 15 further, so they shorten from
        // 180 units to 155. Each is stroked by itself at a low alpha.
        const double y = 30 + i * 12;
        cairo_move_to(cr, 140 + i * 20, y);
        cairo_curve_to(cr, 200 + i * 20, y - 6, 260 + i * 20, y + 6, 320 + i * 15, y);
        SetRgb(cr, Hex(0xE8D8B8), 0.25);
        cairo_stroke(cr);
    }
}

void SceneThreeStates(cairo_t* cr) {
    const double W = kPeriodW, H = kPeriodH;
    SkyGradient(cr, W, H, Hex(0xC9CFC4), Hex(0xEFE5CC));
    // Three peaks, each with its banner.
    const double px[] = {70, 200, 320};
    const double ph[] = {92, 104, 84};
    const Rgb cloth[] = {Hex(0x2C3E66), Hex(0x3F6B46), pal::kVermilion};
    const char* marks[] = {"魏", "蜀", "吴"};
    LandscapeStyle ls;
    ls.w = W;
    ls.h = H;
    ls.layers = 2;
    ls.horizon = 0.5;
    ls.rise = 0.15;
    ls.seed = 225;
    ls.farColour = Hex(0xB9C0B6);
    ls.nearColour = Hex(0x9AA597);
    Landscape(cr, ls);
    for (int k = 0; k < 3; ++k) {
        // The peak rises 20 units more than its entry in ph, so the middle one is 124 high.
        const double x = px[k], top = H - ph[k] - 20;
        // The slopes reach 70 left and 76 right of the tip, while the tips are 130 and 120 apart.
        // Neighbours therefore overlap at the foot, and the later peak stands in front.
        Shape(cr,
              {{x - 70, H},
               {x - 34, top + 46},
               {x - 8, top + 6},
               {x, top},
               {x + 10, top + 8},
               {x + 36, top + 50},
               {x + 76, H}},
              Mix(Hex(0x566654), Hex(0x2E3A30), k * 0.3), 0.95, 1.6, 0.9, 3);
        Brush(cr, {{x + 4, top + 12}, {x + 16, top + 50}, {x + 24, top + 90}}, 1.5, 2.5, pal::kInk, 0.5, 0.2, 40 + k);
        // The pole starts 4 units below the tip, so it looks planted in the rock.
        Banner(cr, x, top + 4, 34, 22, 24, cloth[k], marks[k], false, 44 + k);
    }
    // Mist at the feet of the peaks.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, H - 60, 0, H);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.94, 0.91, 0.83, 0);
    // The mist thickens to 0.9 at the bottom edge and hides the flat feet of the peaks.
    cairo_pattern_add_color_stop_rgba(g, 1, 0.94, 0.91, 0.83, 0.9);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, H - 60, W, 60);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Drawn after the mist to stay clear. At scale 0.62 its rim spans about 299 to 345, well to
    // the right of the caption slip, which ends at 180.
    Tripod(cr, 322, H - 12, 0.62);
    Birds(cr, 230, 34, 4, 4, 47, pal::kInk, 0.6);
}

}  // namespace

// The scene itself is the same for both twins; the twin only reaches the caption. Any number other
// than 0, 1 or 2 draws the three states.
void PeriodScene(cairo_t* cr, int period, art::Twin twin) {
    switch (period) {
        case 0: SceneDongZhuo(cr); break;
        case 1: SceneCaoCao(cr); break;
        case 2: SceneRedCliffs(cr); break;
        default: SceneThreeStates(cr); break;
    }
    // The grain goes over the scene before the caption, so the slip and its lettering are painted
    // on top of it. The period is part of the seed, which gives each scene its own.
    Grain(cr, Hash(900, static_cast<uint32_t>(period)), 6);
    Caption(cr, period, twin);
}

}  // namespace camp
