// The map's chrome: the cursor and edge arrows, the side panel, the menu and
// back buttons, the close box and the message panel.
#include "catalog.h"
#include "layout.h"
#include "paint.h"

#include <cmath>

namespace camp {

namespace {

constexpr double kPi = 3.14159265358979323846;

// An arrowhead pointing along (dx, dy) inside a w x h box.
void EdgeArrow(cairo_t* cr, art::Twin twin, double w, double h, int dx, int dy) {
    // The plain twin is drawn in greys and the other in colour, from the same outline. dx is
    // looked at first, so dy counts only when dx is 0.
    const bool plain = twin == art::Twin::Plain;
    std::vector<Vec2> pts;
    if (dx != 0) {
        // The tip stays 1.5 from the side because the outline is 1.6 wide and half of it, 0.8,
        // falls outside the path.
        const double tip = dx < 0 ? 1.5 : w - 1.5, back = dx < 0 ? w - 2 : 2;
        pts = {{tip, h / 2}, {back, 1.5}, {back - dx * (w * 0.28), h / 2}, {back, h - 1.5}};
    } else {
        const double tip = dy < 0 ? 1.5 : h - 1.5, back = dy < 0 ? h - 2 : 2;
        pts = {{w / 2, tip}, {1.5, back}, {w / 2, back - dy * (h * 0.28)}, {w - 1.5, back}};
    }
    PathPoly(cr, pts, true);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    const Rgb a = plain ? Hex(0xFFFFFF) : Hex(0xD0503A), b = plain ? Hex(0xB0B0B0) : pal::kVermilionDeep;
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    // The path is kept after filling because the ink outline below strokes the same one.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the gradient, so this only gives up ours.
    cairo_pattern_destroy(g);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.6);
    // A mitred join would run out past the sharp tip and be cut off by the edge of the picture.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Paints three layers over one path, widest first. The light stroke reaches 2.0 outside the path
// and the ink stroke 0.9, which leaves a pale rim 1.1 wide around the ink. In another order the
// pale stroke would cover the fill or the ink.
void Cursor(cairo_t* cr, art::Twin twin) {
    const bool plain = twin == art::Twin::Plain;
    // A pointer with its tip at the top-left corner, leaning like a brush.
    const std::vector<Vec2> pts = {{2, 2}, {30, 21}, {19, 23}, {27, 36}, {21, 39}, {13, 26}, {5, 33}};
    PathPoly(cr, pts, true);
    SetRgb(cr, pal::kParchmentLight);
    cairo_set_line_width(cr, 4.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kCursorW, kCursorH);
    const Rgb a = plain ? Hex(0xFFFFFF) : Hex(0xF0D690), b = plain ? Hex(0xC8C8C8) : pal::kGold;
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // A vermilion spine.
    cairo_move_to(cr, 6, 6);
    cairo_line_to(cr, 19, 22);
    SetRgb(cr, plain ? Hex(0x303030) : pal::kVermilion);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Leaves the fill slightly see-through, so the parchment shows under it; whatever belongs inside a
// field must be drawn after it.
void Field(cairo_t* cr, double x, double y, double w, double h) {
    RoundRect(cr, x, y, w, h, 4);
    SetRgb(cr, pal::kParchmentLight, 0.85);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void SmallLabel(cairo_t* cr, const char* text, double x, double y, double px, Rgb c) {
    TextStyle ts;
    ts.px = px;
    ts.colour = c;
    ts.bold = true;
    ts.align = 0.5;
    Text(cr, text, x, y, ts);
}

// Paints from back to front: parchment, spine, portrait frame, fields with their labels, clouds,
// then the border and the grain over all of it. The rows are fixed numbers, so moving a field
// means moving its seal, label or dividing line as well.
void SidePanel(cairo_t* cr, art::Twin twin) {
    const double W = kPanelW, H = kPanelH;
    Parchment(cr, 0, 0, W, H, 6801, pal::kParchment, 1.0);
    // A lacquered spine along the map edge.
    cairo_rectangle(cr, 0, 0, 5, H);
    SetRgb(cr, Hex(0x4A3627));
    cairo_fill(cr);
    // The gold strip starts where the 5 wide spine ends and covers 5 to 6.5.
    cairo_rectangle(cr, 5, 0, 1.5, H);
    SetRgb(cr, pal::kGold);
    cairo_fill(cr);
    // Portrait frame: the picture runs past the screen edge on the right.
    cairo_rectangle(cr, 4, 4, W, 128);
    SetRgb(cr, pal::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, 6.5, 6.5, W, 123);
    SetRgb(cr, pal::kGold);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Cities and generals held.
    const Rgb labelInk = twin == art::Twin::Plain ? pal::kInk : pal::kVermilion;
    // A field starts at 9 and is W - 13 wide, so it ends 4 short of the panel's right edge.
    Field(cr, 9, 136, W - 13, 46);
    Field(cr, 9, 186, W - 13, 46);
    Seal(cr, 13, 144, 30, "城", labelInk, 11);
    Seal(cr, 13, 194, 30, "将", labelInk, 12);
    // The calendar.
    Field(cr, 9, 246, W - 13, 104);
    // Divides the calendar at half its height, 246 + 104 / 2 = 298, with the year above and the
    // month below. The line stops 5 short of the field at both ends.
    cairo_move_to(cr, 14, 298);
    cairo_line_to(cr, W - 9, 298);
    SetRgb(cr, pal::kInk, 0.4);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    SmallLabel(cr, "年", W - 12, 264, 20, labelInk);
    SmallLabel(cr, "月", W - 12, 314, 20, labelInk);
    // The name plate of the city under the cursor.
    Field(cr, 9, 348, W - 13, 50);
    // Clouds between the fields.
    Cloud(cr, 36, 236, 18, pal::kInkSoft, 0.35);
    Cloud(cr, 30, 408, 22, pal::kInkSoft, 0.35);
    Cloud(cr, 76, 410, 16, pal::kInkSoft, 0.3);
    FretFrame(cr, 0, 0, W, H, Hex(0x4A3627), 3.0, 0.0);
    Grain(cr, 6802, 4);
}

// Both buttons share this drawing and differ only in label and seed. The plaque is set in by 1 on
// each side.
void Button(cairo_t* cr, art::Twin twin, const char* label, uint32_t seed) {
    Plaque(cr, 1, 1, kButtonW - 2, kButtonH - 2, false, seed);
    TextStyle ts;
    ts.px = 27;
    ts.bold = true;
    ts.align = 0.5;
    ts.spacing = 6;
    ts.colour = twin == art::Twin::Plain ? Hex(0xFFFFFF) : pal::kGoldLight;
    // The extra 3 is half the letter spacing of 6, so the two belong together.
    Text(cr, label, kButtonW / 2.0 + 3, 9, ts);
}

void CloseBox(cairo_t* cr, art::Twin twin) {
    const double S = kCrossSize;
    Parchment(cr, 0, 0, S, S, 7451, pal::kParchmentLight, 0.6);
    cairo_rectangle(cr, 1.5, 1.5, S - 3, S - 3);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_rectangle(cr, 5.5, 5.5, S - 11, S - 11);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    const Rgb c = twin == art::Twin::Plain ? pal::kInk : pal::kVermilion;
    // The two strokes mirror each other and cross at (23, 23). Their points are fixed while the
    // frame follows S, so a new kCrossSize means moving them too.
    Brush(cr, {{12, 11}, {23, 23}, {34, 35}}, 4.5, 6.5, c, 1.0, 0.2, 91);
    Brush(cr, {{34, 11}, {23, 23}, {12, 35}}, 4.5, 6.5, c, 1.0, 0.2, 92);
}

void MessagePanel(cairo_t* cr, art::Twin twin) {
    // A mid-tone lacquer board: white text and dark text both read on it.
    const double W = kMessageW, H = kMessageH;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
    const Rgb top = Hex(0xB4804C), mid = Hex(0xA87745), bottom = Hex(0x946640);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    // Fills the whole picture with the gradient, so it has to come before the grain, frame and
    // studs.
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Wood grain.
    art::Noise n(7601);
    cairo_set_line_width(cr, 0.8);
    // Each line is stroked inside the loop because it has its own tone. The noise is drawn in turn
    // for height, tone and wobble, so an extra draw would shift all the later lines.
    for (int i = 0; i < 40; ++i) {
        const double y = n.Unit() * H;
        SetRgb(cr, n.Unit() < 0.5 ? Hex(0x6E4A2E) : Hex(0xC79A62), 0.18);
        cairo_move_to(cr, 0, y);
        // The wave of 1.5 and the wobble of up to 0.5 keep a line within 2 of its height y. Adding
        // i shifts the wave from line to line, so they don't run in step.
        for (double x = 0; x <= W; x += 40) cairo_line_to(cr, x, y + std::sin(x / 90 + i) * 1.5 + (n.Unit() - 0.5));
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 1.5, 1.5, W - 3, H - 3);
    SetRgb(cr, Hex(0x3B2A1E));
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_rectangle(cr, 5.5, 5.5, W - 11, H - 11);
    SetRgb(cr, twin == art::Twin::Plain ? Hex(0xDDDDDD) : pal::kGoldLight, 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Studs at the ends.
    for (double x : {12.0, W - 12.0}) {
        // The stroke or fill before it has cleared the path, so the arc starts a new one and no
        // line joins the two studs.
        cairo_arc(cr, x, H / 2, 3, 0, 2 * kPi);
        SetRgb(cr, pal::kGoldLight);
        cairo_fill(cr);
    }
    Grain(cr, 7602, 5);
}

using Draw = void (*)(cairo_t*, art::Twin);

// Only queues the job; the drawing happens when its draw is called. The lambda keeps the bare
// pointer rel, so the name must outlive the job, as the string literals passed below do. The empty
// list says that no table is read.
void AddPlain(std::vector<PictureJob>& jobs, const char* rel, int w, int h, Draw draw) {
    jobs.push_back({rel, {rel}, {}, [rel, w, h, draw](const DrawContext& ctx) {
                        return art::WriteTwins(ctx.resDir, rel, w, h, draw);
                    }});
}

// Works like AddPlain, but one job writes two files, so both are listed as outputs. The job is
// named after the white one, and both names are again kept as pointers.
void AddMasked(std::vector<PictureJob>& jobs, const char* white, const char* black, int w, int h,
               std::function<void(cairo_t*, art::Twin)> draw) {
    jobs.push_back({white, {white, black}, {}, [white, black, w, h, draw](const DrawContext& ctx) {
                        return art::WriteMaskedPair(ctx.resDir, white, black, w, h, draw);
                    }});
}

}  // namespace

// The sizes given here and those inside the arrow lambdas must agree, or the arrow won't fit its
// picture.
void AddChromePictures(std::vector<PictureJob>& jobs) {
    AddMasked(jobs, "arrow.sbp", "arrowmask.sbp", kCursorW, kCursorH, Cursor);
    AddMasked(jobs, "leftarrow.sbp", "leftarrowmask.sbp", kSideArrowW, kSideArrowH,
              [](cairo_t* cr, art::Twin t) { EdgeArrow(cr, t, kSideArrowW, kSideArrowH, -1, 0); });
    AddMasked(jobs, "rightarrow.sbp", "rightarrowmask.sbp", kSideArrowW, kSideArrowH,
              [](cairo_t* cr, art::Twin t) { EdgeArrow(cr, t, kSideArrowW, kSideArrowH, 1, 0); });
    // The up and down arrows swap width and height, both for the picture and for the box they are
    // drawn in.
    AddMasked(jobs, "uparrow.sbp", "uparrowmask.sbp", kSideArrowH, kSideArrowW,
              [](cairo_t* cr, art::Twin t) { EdgeArrow(cr, t, kSideArrowH, kSideArrowW, 0, -1); });
    AddMasked(jobs, "downarrow.sbp", "downarrowmask.sbp", kSideArrowH, kSideArrowW,
              [](cairo_t* cr, art::Twin t) { EdgeArrow(cr, t, kSideArrowH, kSideArrowW, 0, 1); });
    AddPlain(jobs, "right.sbp", kPanelW, kPanelH, SidePanel);
    AddPlain(jobs, "menu.sbp", kButtonW, kButtonH, [](cairo_t* cr, art::Twin t) { Button(cr, t, "菜单", 6901); });
    AddPlain(jobs, "back.sbp", kButtonW, kButtonH, [](cairo_t* cr, art::Twin t) { Button(cr, t, "返回", 6902); });
    AddPlain(jobs, "cross.sbp", kCrossSize, kCrossSize, CloseBox);
    AddPlain(jobs, "messageback.sbp", kMessageW, kMessageH, MessagePanel);
}

}  // namespace camp
