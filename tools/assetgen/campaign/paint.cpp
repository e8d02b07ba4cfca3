/*
 * Draws the paper, strokes, lettering, ornaments and scenery that the pictures are composed of,
 * all onto a cairo context supplied by the caller. Irregular details come from an art::Noise
 * started from a seed and read in sequence, so an added or moved draw changes the details that
 * follow it. The larger shapes save and restore the cairo state around their work, whereas SetRgb,
 * PathPoly and RoundRect exist to leave a colour or path behind for the next call. Measuring and
 * drawing of text share one layout builder, so that their widths agree. Grain works on finished
 * pixels and belongs at the end of a picture.
 */
#include "paint.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace camp {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Moves from a at t = 0 to b at t = 1; t is not limited here, so values outside that range
// overshoot.
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Shade(Rgb a, double f) {
    if (f <= 1.0) return {a.r * f, a.g * f, a.b * f};
    return Mix(a, {1, 1, 1}, std::min(1.0, f - 1.0));
}

void SetRgb(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// FNV-1a over the twelve bytes of the three values, lowest byte first, followed by a final mix.
// Road bends and landscape seeds hang on the result, so any change here alters those pictures.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = 2166136261u;
    for (uint32_t v : {a, b, c}) {
        for (int k = 0; k < 4; ++k) {
            h ^= (v >> (8 * k)) & 0xFF;
            h *= 16777619u;
        }
    }
    // Brings the high bits down into the low ones, which matters to callers that take a remainder,
    // as RoadCurve does.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Zero is replaced by 1 because a zero seed can have a special meaning: Brush takes it as a
    // request for no wobble.
    return h ? h : 1u;
}

// ---------------------------------------------------------------------------

void Parchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Rgb base, double age) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetRgb(cr, base);
    cairo_paint(cr);
    art::Noise n(seed);
    // Mottling: broad soft stains, lighter and darker.
    const int blots = static_cast<int>(std::max(6.0, w * h / 9000.0));
    for (int i = 0; i < blots; ++i) {
        const double cx = x + n.Unit() * w, cy = y + n.Unit() * h;
        const double r = 20 + n.Unit() * std::max(40.0, std::min(w, h) * 0.35);
        const bool dark = n.Unit() < 0.55;
        const Rgb c = dark ? Shade(base, 0.86) : Shade(base, 1.35);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        // Both stops have the same colour and only the alpha falls to 0, so a stain has no visible
        // edge.
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, (dark ? 0.10 : 0.12) * age);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Fibres: faint short curved hairs.
    const int fibres = static_cast<int>(w * h / 700.0);
    cairo_set_line_width(cr, 0.6);
    for (int i = 0; i < fibres; ++i) {
        const double fx = x + n.Unit() * w, fy = y + n.Unit() * h;
        const double a = n.Unit() * kPi, len = 3 + n.Unit() * 9;
        SetRgb(cr, Shade(base, n.Unit() < 0.5 ? 0.78 : 1.4), 0.18 * age);
        cairo_move_to(cr, fx, fy);
        // The second control point is turned by 0.3 radians from the hair's direction, which gives
        // it a slight curve.
        cairo_curve_to(cr, fx + std::cos(a) * len * 0.3, fy + std::sin(a) * len * 0.6,
                       fx + std::cos(a + 0.3) * len * 0.7, fy + std::sin(a + 0.3) * len * 0.7, fx + std::cos(a) * len,
                       fy + std::sin(a) * len);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Runs after the restore because Vignette sets its own clip to the same rectangle.
    Vignette(cr, x, y, w, h, 0.28 * age);
}

void Vignette(cairo_t* cr, double x, double y, double w, double h, double strength) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const double cx = x + w / 2, cy = y + h / 2;
    const double r = std::hypot(w, h) / 2;
    // r is half the diagonal, the distance from centre to corner. The middle stays untouched up to
    // 55 percent of it; full strength would come at 102 percent, so the corners reach about 96
    // percent of strength.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.55, cx, cy, r * 1.02);
    const Rgb e = pal::kParchmentEdge;
    cairo_pattern_add_color_stop_rgba(g, 0, e.r, e.g, e.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, e.r * 0.7, e.g * 0.7, e.b * 0.7, strength);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Changes the pixels of the target surface directly, so it takes no notice of clip, transform or
// saved state and covers the whole image. It reads 32-bit pixels with alpha in the top byte.
void Grain(cairo_t* cr, uint32_t seed, double amount) {
    cairo_surface_t* s = cairo_get_target(cr);
    // Pending drawing has to reach the memory before it is read, and cairo must be told about the
    // change afterwards with mark_dirty.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // There is no pixel memory if the target is not an image surface; the picture then stays
    // without grain.
    if (!data) return;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    art::Noise n(seed);
    for (int y = 0; y < h; ++y) {
        // The stride counts bytes and may be larger than four times the width, so each row is
        // located through it.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            if (a == 0) continue;
            // The channels are stored multiplied by alpha, so the noise is scaled by alpha too:
            // amount 5 shifts an opaque pixel by up to 5 and a half transparent one by about half
            // that. One shift serves all three channels, which changes brightness and hardly the
            // hue.
            const int d = static_cast<int>((n.Unit() - 0.5) * 2.0 * amount * a / 255.0);
            auto ch = [&](int shift) {
                const int v = static_cast<int>((p >> shift) & 0xFF) + d;
                // A colour channel above alpha would be invalid in premultiplied form, hence the
                // upper limit a and not 255.
                return static_cast<uint32_t>(std::clamp(v, 0, static_cast<int>(a)));
            };
            row[x] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    }
    cairo_surface_mark_dirty(s);
}

// ---------------------------------------------------------------------------

std::vector<Vec2> Smooth(const std::vector<Vec2>& pts, int steps, bool closed) {
    const size_t n = pts.size();
    if (n < 3 || steps < 2) return pts;
    std::vector<Vec2> out;
    // Supplies the neighbours beyond the ends. A closed line wraps round, with the added n turning
    // -1 into the last index; an open line repeats its end point.
    auto at = [&](long i) {
        if (closed)
            return pts[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
        return pts[static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(n) - 1))];
    };
    const long segs = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segs; ++i) {
        const Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        for (int s = 0; s < steps; ++s) {
            const double t = static_cast<double>(s) / steps, t2 = t * t, t3 = t2 * t;
            out.push_back({0.5 * (2 * p1.x + (-p0.x + p2.x) * t + (2 * p0.x - 5 * p1.x + 4 * p2.x - p3.x) * t2 +
                                  (-p0.x + 3 * p1.x - 3 * p2.x + p3.x) * t3),
                           0.5 * (2 * p1.y + (-p0.y + p2.y) * t + (2 * p0.y - 5 * p1.y + 4 * p2.y - p3.y) * t2 +
                                  (-p0.y + 3 * p1.y - 3 * p2.y + p3.y) * t3)});
        }
    }
    // Each segment stops short of its end, where the next one begins, so an open line still lacks
    // its last point.
    if (!closed) out.push_back(pts.back());
    return out;
}

// Adds to the current path without clearing it and draws nothing itself; the caller strokes or
// fills. An empty list adds nothing.
void PathPoly(cairo_t* cr, const std::vector<Vec2>& pts, bool close) {
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    if (close) cairo_close_path(cr);
}

// Turns the line into one outline, out along one side and back along the other, and fills it once.
// Stroking piece by piece would show darker overlaps when alpha is below 1.
void Brush(cairo_t* cr, const std::vector<Vec2>& pts, double w0, double w1, Rgb c, double alpha, double taper,
           uint32_t seed) {
    const size_t n = pts.size();
    if (n < 2) return;
    std::vector<double> along(n, 0.0);
    for (size_t i = 1; i < n; ++i)
        along[i] = along[i - 1] + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    // The lower bound keeps the division below valid when all points coincide.
    const double total = std::max(1e-6, along.back());
    art::Noise noise(seed ? seed : 1u);
    std::vector<Vec2> left, right;
    double wobble = 1.0;
    for (size_t i = 0; i < n; ++i) {
        // The direction comes from the points on either side, or from the only neighbour at the
        // two ends.
        const Vec2 a = pts[i > 0 ? i - 1 : 0], b = pts[std::min(n - 1, i + 1)];
        double tx = b.x - a.x, ty = b.y - a.y;
        const double tl = std::max(1e-9, std::hypot(tx, ty));
        tx /= tl;
        ty /= tl;
        const double t = along[i] / total;
        double width = w0 + (w1 - w0) * t;
        if (taper > 0) {
            // taper is the share of the length over which each end thins out, down to a quarter of
            // the width at the tip. With taper 0.2 at t = 0.1, e is 0.5 and the width is about 78
            // percent.
            const double e = std::min(t, 1.0 - t) / taper;
            if (e < 1.0) width *= 0.25 + 0.75 * std::sin(std::max(0.0, e) * kPi / 2);
        }
        if (seed) {
            // A random walk in steps of at most 0.06, held between 0.8 and 1.2, so the edge swells
            // gently instead of jittering. It moves once per point, so denser points make it vary
            // faster along the line.
            wobble += (noise.Unit() - 0.5) * 0.12;
            wobble = std::clamp(wobble, 0.8, 1.2);
            width *= wobble;
        }
        const double h = width / 2;
        left.push_back({pts[i].x - ty * h, pts[i].y + tx * h});
        right.push_back({pts[i].x + ty * h, pts[i].y - tx * h});
    }
    // Drops any path the caller may have left open, which would otherwise be filled as well.
    cairo_new_path(cr);
    PathPoly(cr, left, false);
    for (size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
    SetRgb(cr, c, alpha);
    cairo_fill(cr);
}

// ---------------------------------------------------------------------------

namespace {

// Returns a layout that the caller owns and must release with g_object_unref. TextWidth and Text
// both use it, so a setting changed here affects measuring and drawing alike.
PangoLayout* MakeLayout(cairo_t* cr, const std::string& utf8, const TextStyle& s) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), fo);
    // The font options were changed on the context behind the layout's back, so the layout has to
    // be told to discard what it worked out before.
    pango_layout_context_changed(layout);
    cairo_font_options_destroy(fo);
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, s.face);
    // An absolute size is in device units, so px means pixels and does not depend on a resolution
    // in points.
    pango_font_description_set_absolute_size(d, s.px * PANGO_SCALE);
    pango_font_description_set_weight(d, s.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    if (s.spacing != 0.0) {
        PangoAttrList* attrs = pango_attr_list_new();
        // The list takes over the new attribute, and the layout holds its own reference to the
        // list, so only the list is released here.
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(s.spacing * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    pango_layout_set_text(layout, utf8.c_str(), -1);
    return layout;
}

}  // namespace

// The logical width in whole pixels, the same figure Text aligns by and returns. The halo is not
// included.
double TextWidth(cairo_t* cr, const std::string& utf8, const TextStyle& s) {
    PangoLayout* layout = MakeLayout(cr, utf8, s);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    return logical.width;
}

// y is the top of the line box, not the baseline. The glyphs become one path that serves for the
// halo, the thickening and the fill in turn.
double Text(cairo_t* cr, const std::string& utf8, double x, double y, const TextStyle& s) {
    PangoLayout* layout = MakeLayout(cr, utf8, s);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // align is the share of the width lying left of x: with x = 100, a width of 40 and align 0.5
    // the text starts at 80.
    const double left = x - s.align * logical.width;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, left, y);
    pango_cairo_layout_path(cr, layout);
    if (s.halo > 0) {
        SetRgb(cr, s.haloColour, s.haloAlpha);
        // The stroke is centred on the outline and the fill then covers its inner half, so double
        // the width leaves halo pixels showing outside.
        cairo_set_line_width(cr, s.halo * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetRgb(cr, s.colour, s.alpha);
    if (s.bold && s.face == kBrushFace) {
        // The brush face has no bold: thicken it with its own outline.
        cairo_set_line_width(cr, std::max(0.6, s.px / 28.0));
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    g_object_unref(layout);
    return logical.width;
}

// Cuts the string at UTF-8 character limits by looking at the first byte of each: 北 begins with
// 0xE5 and so takes 3 bytes. The input has to be valid UTF-8; a combining mark becomes an entry of
// its own.
std::vector<std::string> Glyphs(const std::string& utf8) {
    std::vector<std::string> out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(utf8.substr(i, len));
        i += len;
    }
    return out;
}

// Overrides the alignment so that characters of different width share the centre line x. pitch
// runs from top to top, and the result counts it once per character: three at 20 return 60.
double VerticalText(cairo_t* cr, const std::string& utf8, double x, double y, const TextStyle& s, double pitch) {
    TextStyle c = s;
    c.align = 0.5;
    double yy = y;
    for (const auto& g : Glyphs(utf8)) {
        Text(cr, g, x, yy, c);
        yy += pitch;
    }
    return yy - y;
}

// ---------------------------------------------------------------------------

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Starts a fresh piece of path so that the first arc is not joined to an earlier point; any
    // existing path is kept. The radius should not exceed half the shorter side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Seal(cairo_t* cr, double x, double y, double size, const std::string& chars, Rgb c, uint32_t seed) {
    art::Noise n(seed);
    cairo_save(cr);
    // Slightly uneven edge, as pressed by hand.
    std::vector<Vec2> edge;
    const int per = 6;
    for (int side = 0; side < 4; ++side) {
        for (int k = 0; k < per; ++k) {
            const double t = static_cast<double>(k) / per;
            // Up to 1.5 percent of the size, at right angles to the side, or 0.33 pixels for a
            // seal of 22. The four sides follow each other clockwise, so the points form one
            // closed outline.
            const double j = (n.Unit() - 0.5) * size * 0.03;
            switch (side) {
                case 0: edge.push_back({x + t * size, y + j}); break;
                case 1: edge.push_back({x + size + j, y + t * size}); break;
                case 2: edge.push_back({x + size - t * size, y + size + j}); break;
                default: edge.push_back({x + j, y + size - t * size}); break;
            }
        }
    }
    PathPoly(cr, edge, true);
    SetRgb(cr, c, 0.92);
    cairo_fill(cr);
    const auto g = Glyphs(chars);
    TextStyle ts;
    ts.colour = pal::kParchmentLight;
    ts.align = 0.5;
    ts.bold = true;
    if (g.size() <= 1) {
        ts.px = size * 0.72;
        Text(cr, chars, x + size / 2, y + size * 0.1, ts);
    } else if (g.size() == 2) {
        ts.px = size * 0.44;
        VerticalText(cr, chars, x + size / 2, y + size * 0.04, ts, size * 0.46);
    } else {
        ts.px = size * 0.4;
        // Read right column first, top to bottom.
        const size_t half = (g.size() + 1) / 2;
        std::string right, left;
        for (size_t i = 0; i < g.size(); ++i) (i < half ? right : left) += g[i];
        VerticalText(cr, right, x + size * 0.73, y + size * 0.06, ts, size * 0.44);
        VerticalText(cr, left, x + size * 0.27, y + size * 0.06, ts, size * 0.44);
    }
    // Worn specks where the paste did not take.
    for (int i = 0; i < static_cast<int>(size); ++i) {
        SetRgb(cr, pal::kParchmentLight, 0.35);
        cairo_arc(cr, x + n.Unit() * size, y + n.Unit() * size, 0.4 + n.Unit() * size * 0.012, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void FretFrame(cairo_t* cr, double x, double y, double w, double h, Rgb c, double line, double inset) {
    cairo_save(cr);
    SetRgb(cr, c);
    cairo_set_line_width(cr, line);
    cairo_rectangle(cr, x + line / 2, y + line / 2, w - line, h - line);
    cairo_stroke(cr);
    cairo_set_line_width(cr, std::max(1.0, line / 2.5));
    cairo_rectangle(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset);
    cairo_stroke(cr);
    // Fret (meander) corners.
    const double s = inset * 1.6;
    // k selects the corner: odd is right, 2 and 3 are the bottom. dx and dy point inwards, so one
    // set of coordinates is mirrored into all four.
    for (int k = 0; k < 4; ++k) {
        const double cx = k % 2 == 0 ? x + inset : x + w - inset;
        const double cy = k < 2 ? y + inset : y + h - inset;
        const double dx = k % 2 == 0 ? 1 : -1, dy = k < 2 ? 1 : -1;
        cairo_move_to(cr, cx, cy + dy * s);
        cairo_line_to(cr, cx + dx * s, cy + dy * s);
        cairo_line_to(cr, cx + dx * s, cy + dy * s * 0.35);
        cairo_line_to(cr, cx + dx * s * 0.35, cy + dy * s * 0.35);
        cairo_line_to(cr, cx + dx * s * 0.35, cy + dy * s * 0.7);
        cairo_line_to(cr, cx + dx * s * 0.7, cy + dy * s * 0.7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The gap in the outer arc of the left curl faces right and that of the right curl faces left, so
// the two open towards each other. Each arc is stroked before the next begins, because cairo_arc
// would otherwise link them with a straight line.
void Cloud(cairo_t* cr, double x, double y, double size, Rgb c, double alpha) {
    cairo_save(cr);
    SetRgb(cr, c, alpha);
    cairo_set_line_width(cr, std::max(1.0, size * 0.06));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two curls joined by a tail.
    cairo_arc(cr, x, y, size * 0.28, kPi * 0.1, kPi * 1.9);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, size * 0.12, kPi * 0.5, kPi * 2.0);
    cairo_stroke(cr);
    cairo_arc(cr, x + size * 0.46, y - size * 0.06, size * 0.22, kPi * 1.1, kPi * 2.9);
    cairo_stroke(cr);
    cairo_arc(cr, x + size * 0.46, y - size * 0.06, size * 0.09, kPi * 1.5, kPi * 3.0);
    cairo_stroke(cr);
    cairo_move_to(cr, x - size * 0.28, y + size * 0.05);
    cairo_curve_to(cr, x - size * 0.1, y + size * 0.32, x + size * 0.7, y + size * 0.3, x + size * 1.05,
                   y + size * 0.12);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// x is the middle of the foot and y its base line; the summit is height above it and leans
// sideways by up to an eighth of the width.
void Peak(cairo_t* cr, double x, double y, double width, double height, uint32_t seed, Rgb wash, double inkAlpha) {
    art::Noise n(seed);
    const double lean = (n.Unit() - 0.5) * width * 0.25;
    const Vec2 top{x + lean, y - height};
    const Vec2 l{x - width / 2, y}, r{x + width / 2, y};
    // Washed body.
    cairo_save(cr);
    cairo_move_to(cr, l.x, l.y);
    cairo_curve_to(cr, l.x + width * 0.22, y - height * 0.35, top.x - width * 0.12, top.y + height * 0.2, top.x, top.y);
    cairo_curve_to(cr, top.x + width * 0.14, top.y + height * 0.25, r.x - width * 0.2, y - height * 0.3, r.x, r.y);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top.y, 0, y);
    cairo_pattern_add_color_stop_rgba(g, 0, wash.r * 0.8, wash.g * 0.8, wash.b * 0.8, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, wash.r, wash.g, wash.b, 0.55);
    cairo_set_source(cr, g);
    // Keeps the path so that the ink outline follows exactly the shape that was washed.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // Outline in ink, thicker on the shaded side.
    SetRgb(cr, pal::kInk, inkAlpha);
    cairo_set_line_width(cr, std::max(0.8, width * 0.045));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Texture strokes on the right flank.
    cairo_set_line_width(cr, std::max(0.6, width * 0.03));
    const int strokes = 2 + static_cast<int>(n.Next() % 3);
    for (int i = 0; i < strokes; ++i) {
        // Two to four strokes are spread down the flank, each shifted at random within its own
        // share. With three they start at 0.25, 0.45 and 0.65 of the height, plus up to 0.1.
        const double t = 0.25 + 0.6 * (i + n.Unit() * 0.5) / strokes;
        const double sx = top.x + (r.x - top.x) * t * 0.55, sy = top.y + (y - top.y) * t;
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx - width * 0.12, sy + height * 0.18);
        SetRgb(cr, pal::kInk, inkAlpha * 0.7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// plain makes a difference only when lit is set. The glow extends 9 pixels beyond the given
// rectangle, so the caller has to leave that much room.
void Plaque(cairo_t* cr, double x, double y, double w, double h, bool lit, uint32_t seed, bool plain) {
    cairo_save(cr);
    const double r = std::min(w, h) * 0.12;
    if (lit) {
        // Warm glow around the lit plaque.
        for (int k = 6; k > 0; --k) {
            // Six faint layers from the largest to the smallest; they add up to about 35 percent
            // next to the plaque and thin out towards the edge.
            RoundRect(cr, x - k * 1.5, y - k * 1.5, w + k * 3, h + k * 3, r + k);
            SetRgb(cr, pal::kGoldLight, 0.07);
            cairo_fill(cr);
        }
    }
    RoundRect(cr, x, y, w, h, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    // In greys a lit plaque turns to light paper, so it stands out by brightness.
    const Rgb top = lit ? (plain ? Hex(0xF4EEE0) : Hex(0xC4432F)) : Hex(0x5B4634);
    const Rgb bottom = lit ? (plain ? Hex(0xD8D0C0) : Hex(0x8E2A1F)) : Hex(0x3B2C21);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRgb(cr, lit ? pal::kGoldLight : pal::kGold, 1.0);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The corner radius shrinks with the inset, but small plaques would bring it below zero, hence
    // the minimum of 1.
    RoundRect(cr, x + 5, y + 5, w - 10, h - 10, std::max(1.0, r - 4));
    SetRgb(cr, lit ? pal::kGoldLight : pal::kGold, 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Lacquer sheen and wear.
    art::Noise n(seed);
    cairo_rectangle(cr, x + 4, y + 4, w - 8, h * 0.35);
    SetRgb(cr, {1, 1, 1}, lit ? 0.08 : 0.04);
    cairo_fill(cr);
    for (int i = 0; i < static_cast<int>(w * h / 300); ++i) {
        SetRgb(cr, {0, 0, 0}, 0.08);
        cairo_arc(cr, x + 6 + n.Unit() * (w - 12), y + 6 + n.Unit() * (h - 12), 0.5 + n.Unit(), 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// x and y mark the foot of the trunk. Three crowns go up from 0.45 of the size, each smaller than
// the one below and drawn over it, so the top ends at about 1.05 of the size.
void Tree(cairo_t* cr, double x, double y, double size, uint32_t seed, Rgb c, double alpha) {
    art::Noise n(seed);
    cairo_save(cr);
    SetRgb(cr, pal::kInk, alpha);
    cairo_set_line_width(cr, std::max(0.7, size * 0.08));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - size * 0.45);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
        const double cx = x + (n.Unit() - 0.5) * size * 0.3, cy = y - size * (0.45 + 0.2 * k);
        const double r = size * (0.32 - 0.06 * k);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        SetRgb(cr, c, alpha * 0.85);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, alpha * 0.6);
        cairo_set_line_width(cr, std::max(0.5, size * 0.05));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace camp

namespace camp {

// Height of a ridge line at x, from 0 to 1: five layers of sine pairs, each with half the strength
// and 2.1 times the frequency of the one before. The noise restarts from the seed on each call, so
// all x see the same phases and the line is continuous. scale must not be zero.
double Ridge(double x, uint32_t seed, double scale) {
    art::Noise n(seed);
    double v = 0, amp = 1, total = 0;
    double freq = 1.0 / scale;
    for (int o = 0; o < 5; ++o) {
        const double phase = n.Unit() * 6.283;
        const double phase2 = n.Unit() * 6.283;
        v += amp * (0.6 * std::sin(x * freq + phase) + 0.4 * std::sin(x * freq * 1.7 + phase2));
        total += amp;
        amp *= 0.5;
        freq *= 2.1;
    }
    // The weights 0.6 and 0.4 add up to 1, so v stays between -total and total, which is 1.9375
    // after five layers.
    return 0.5 + 0.5 * v / total;
}

// Paints the ranges from far to near, so each covers the feet of those behind it. Distance sets
// colour, height, width of the hills and weight of the ink through t.
void Landscape(cairo_t* cr, const LandscapeStyle& s) {
    for (int layer = 0; layer < s.layers; ++layer) {
        // A single layer counts as the nearest, which also avoids dividing by zero.
        const double t = s.layers > 1 ? static_cast<double>(layer) / (s.layers - 1) : 1.0;
        const Rgb c = Mix(s.farColour, s.nearColour, t);
        // With horizon 0.4 the farthest range begins at 0.4 of the height and the nearest at 0.73.
        const double top = s.y + s.h * (s.horizon + t * (1.0 - s.horizon) * 0.55);
        const double rise = s.h * s.rise * (0.7 + 0.5 * t);
        const uint32_t seed = Hash(s.seed, static_cast<uint32_t>(layer));
        const double scale = 40 + 50 * (1 - t) + 30 * art::Noise(seed).Unit();
        std::vector<Vec2> ridge;
        // Starts and ends outside the picture, so the clip hides the ends of the ink line and the
        // sides of the filled shape.
        for (double x = s.x - 4; x <= s.x + s.w + 4; x += 3) {
            // Sharpen the peaks: ridges are steeper than the noise.
            const double r = Ridge(x, seed, scale);
            // The power flattens the middle heights: 0.5 becomes about 0.33, while 0 and 1 stay. y
            // grows downwards, so a full ridge value of 1 lies at top.
            ridge.push_back({x, top + rise * (1.0 - std::pow(r, 1.6))});
        }
        cairo_save(cr);
        cairo_rectangle(cr, s.x, s.y, s.w, s.h);
        cairo_clip(cr);
        PathPoly(cr, ridge, false);
        cairo_line_to(cr, s.x + s.w + 4, s.y + s.h);
        cairo_line_to(cr, s.x - 4, s.y + s.h);
        cairo_close_path(cr);
        const double foot = std::min(s.y + s.h, top + rise + s.h * 0.28);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, foot);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, s.alpha);
        cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, s.alpha * (1.0 - s.mist * 0.5));
        // mist is the share of opacity lost at the foot; below it the gradient keeps this last
        // value, and the ranges behind show through.
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, s.alpha * (1.0 - s.mist));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Ink along the ridge, heavier on the near ranges.
        PathPoly(cr, ridge, false);
        SetRgb(cr, Shade(c, 0.6), s.alpha * (0.25 + 0.45 * t));
        cairo_set_line_width(cr, 0.8 + 1.2 * t);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void Birds(cairo_t* cr, double x, double y, double size, int count, uint32_t seed, Rgb c, double alpha) {
    art::Noise n(seed);
    cairo_save(cr);
    SetRgb(cr, c, alpha);
    cairo_set_line_width(cr, std::max(0.8, size * 0.12));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // Scatters the flock mainly to the right of x, from 2.4 sizes left to 5.6 right, and 1.5
        // sizes up or down. Each bird is two curved wings that meet at this point.
        const double bx = x + (n.Unit() - 0.3) * size * 8, by = y + (n.Unit() - 0.5) * size * 3;
        const double s = size * (0.6 + 0.6 * n.Unit());
        cairo_move_to(cr, bx - s, by - s * 0.2);
        cairo_curve_to(cr, bx - s * 0.5, by - s * 0.6, bx - s * 0.2, by - s * 0.3, bx, by);
        cairo_curve_to(cr, bx + s * 0.2, by - s * 0.3, bx + s * 0.5, by - s * 0.6, bx + s, by - s * 0.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace camp
