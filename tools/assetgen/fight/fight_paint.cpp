/*
 * Supplies the colour arithmetic and cairo brushes that the battle pictures are painted with.
 * BlobPath and RoundedRect leave a path for the caller to fill or stroke, whereas the grain, ink
 * line, text and panel routines paint at once. Random detail comes from a noise source passed in
 * by the caller, and each use advances it, so the order of calls affects the picture. Panel shows
 * how the pieces combine: grain first, then shading, rules and corner marks on top.
 */
#include "fight_paint.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace fightart {

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Shade(Rgb a, double f) {
    // Up to 1 the factor scales towards black; above 1 it covers that share of the distance to
    // white. For a channel of 0.4, a factor of 0.8 gives 0.32 and 1.5 gives 0.7. At 2 the result
    // is white.
    auto c = [f](double v) { return std::clamp(f <= 1.0 ? v * f : v + (1.0 - v) * (f - 1.0), 0.0, 1.0); };
    return {c(a.r), c(a.g), c(a.b)};
}

void SetRgb(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void PaperGrain(cairo_t* cr, double x, double y, double w, double h, Rgb base, art::Noise& noise, double density,
                double strength) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetRgb(cr, base);
    cairo_paint(cr);
    // One mark per 18 square units at density 1, so 180 by 100 gets 1000. The clip trims fibres
    // that cross the border.
    const int specks = static_cast<int>(w * h / 18.0 * density);
    for (int i = 0; i < specks; ++i) {
        // The noise calls must keep their order for a given sequence to give the same paper. A
        // fibre makes two more calls than a speck.
        const double px = x + noise.Unit() * w;
        const double py = y + noise.Unit() * h;
        const bool dark = noise.Unit() < 0.55;
        SetRgb(cr, dark ? Shade(base, 0.78) : Shade(base, 1.35), strength * (0.4 + noise.Unit()));
        if (noise.Unit() < 0.25) {
            // a fibre
            const double a = noise.Range(0, 6.283);
            const double len = noise.Range(2, 6);
            cairo_set_line_width(cr, 0.6);
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + std::cos(a) * len, py + std::sin(a) * len);
            cairo_stroke(cr);
        } else {
            cairo_rectangle(cr, px, py, 1.0, 1.0);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void BlobPath(cairo_t* cr, double cx, double cy, double rx, double ry, art::Noise& noise, double rough, int points) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < points; ++i) {
        const double a = 6.283185307 * i / points;
        // One factor serves both axes, so a point moves along its own ray from the centre and the
        // outline does not cross itself while rough stays below 1. At least one point is needed.
        const double k = 1.0 + noise.Range(-rough, rough);
        pts.emplace_back(cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k);
    }
    // Smooth closed curve through the points (Catmull-Rom as Beziers).
    const int n = static_cast<int>(pts.size());
    cairo_move_to(cr, pts[0].first, pts[0].second);
    for (int i = 0; i < n; ++i) {
        // Adding n keeps the index positive: for i = 0 and 14 points it gives 13, where a bare -1
        // % n would stay -1.
        const auto& p0 = pts[(i - 1 + n) % n];
        const auto& p1 = pts[i];
        const auto& p2 = pts[(i + 1) % n];
        const auto& p3 = pts[(i + 2) % n];
        cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                       p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first,
                       p2.second);
    }
    cairo_close_path(cr);
}

void InkLine(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, double width, Rgb colour, double alpha) {
    if (pts.size() < 2) return;
    SetRgb(cr, colour, alpha);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const size_t n = pts.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // Measured at the middle of the segment, so a line of two points gets t = 0.5 and full
        // width. With five points the widths are about 0.72, 0.97, 0.97 and 0.72 of the given one.
        // The early return keeps n - 1 from being zero.
        const double t = (i + 0.5) / (n - 1);
        cairo_set_line_width(cr, width * (0.55 + 0.45 * std::sin(t * 3.14159)));
        cairo_move_to(cr, pts[i].first, pts[i].second);
        cairo_line_to(cr, pts[i + 1].first, pts[i + 1].second);
        cairo_stroke(cr);
    }
}

// The callback must add the shift itself and draw the same shape on all nine calls, so random
// choices belong outside it. On a tile of 64, a blob at x = 60 with radius 10 spills over the
// right edge, and the copy shifted by -64 brings that part in on the left.
void Wrapped(cairo_t* cr, double size, const std::function<void(double, double)>& fn) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, size, size);
    cairo_clip(cr);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) fn(dx * size, dy * size);
    cairo_restore(cr);
}

void Text(cairo_t* cr, const char* utf8, Face face, double px, double x, double y, Rgb colour, bool centred,
          double alpha) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, face == Face::Brush ? "AR PL UKai CN" : "WenQuanYi Zen Hei");
    pango_font_description_set_weight(desc, face == Face::Brush ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(desc, px * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, utf8, -1);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    double ox = x, oy = y;
    if (centred) {
        // Centres the visible ink rather than the line box, whose spare space would push a single
        // sign off centre. With ink.x = 2, a width of 20 and x = 100, the layout starts at 88 and
        // its ink spans 90 to 110.
        ox = x - (ink.x + ink.width / 2.0);
        oy = y - (ink.y + ink.height / 2.0);
    }
    cairo_save(cr);
    SetRgb(cr, colour, alpha);
    cairo_move_to(cr, ox, oy);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    pango_font_description_free(desc);
    g_object_unref(layout);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Starts a fresh subpath so that the first arc is not joined to an earlier point. The arcs
    // then link up by straight sides, which needs r to be at most half the shorter side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Panel(cairo_t* cr, double x, double y, double w, double h, art::Noise& noise, Rgb ground) {
    PaperGrain(cr, x, y, w, h, ground, noise, 0.8, 0.07);
    // a faint darkening towards the edge, as on old paper
    cairo_pattern_t* edge = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgba(edge, 0.0, 0.45, 0.33, 0.18, 0.16);
    cairo_pattern_add_color_stop_rgba(edge, 0.08, 0.45, 0.33, 0.18, 0.0);
    cairo_pattern_add_color_stop_rgba(edge, 0.92, 0.45, 0.33, 0.18, 0.0);
    cairo_pattern_add_color_stop_rgba(edge, 1.0, 0.45, 0.33, 0.18, 0.16);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, edge);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);

    // The margin shrinks on small panels: a shorter side of 40 gives 4, and from 60 upwards it
    // stays at 6.
    const double m = std::min(6.0, std::min(w, h) / 10);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 3.0);
    cairo_rectangle(cr, x + m, y + m, w - 2 * m, h - 2 * m);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_rectangle(cr, x + m + 5, y + m + 5, w - 2 * m - 10, h - 2 * m - 10);
    cairo_stroke(cr);
    // vermilion corner marks
    const double k = std::min(18.0, std::min(w, h) / 5);
    SetRgb(cr, pal::kVermilion);
    cairo_set_line_width(cr, 3.0);
    const double cx[2] = {x + m + 9, x + w - m - 9};
    const double cy[2] = {y + m + 9, y + h - m - 9};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // The signs turn both arms of the mark inwards from its corner.
            const double sx = i == 0 ? 1 : -1, sy = j == 0 ? 1 : -1;
            cairo_move_to(cr, cx[i], cy[j] + sy * k);
            cairo_line_to(cr, cx[i], cy[j]);
            cairo_line_to(cr, cx[i] + sx * k, cy[j]);
            cairo_stroke(cr);
        }
}

}  // namespace fightart
