// The intro: frames 05..08 out of the dark, the title picture 01 with its two
// figures, and the four period pictures.
#include "catalog.h"
#include "layout.h"
#include "scenery.h"

#include <cmath>
#include <string>

namespace camp {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Draws back to front: top rod, silk, paper with its rule, bottom rod, knobs, lettering, seal. The
// title calls it with x 362, y 128, w 76 and h 262, which puts the seal's top at 128 + 262 - 38 =
// 352. The twin changes the silk and the seal only.
void HangingScroll(cairo_t* cr, double x, double y, double w, double h, const char* text, art::Twin twin) {
    // Rods, mounting silk and the paper.
    cairo_save(cr);
    RoundRect(cr, x - 4, y - 8, w + 8, 10, 4);
    SetRgb(cr, Hex(0x3B2A1E));
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, w, h);
    SetRgb(cr, twin == art::Twin::Plain ? Hex(0x8C8C8C) : Hex(0x6E5A3A));
    cairo_fill(cr);
    Parchment(cr, x + 7, y + 10, w - 14, h - 20, 4101, pal::kParchmentLight, 0.7);
    // The half pixel centres the 1 px rule on a pixel row, so with whole-number x and y it is
    // drawn sharp.
    cairo_rectangle(cr, x + 7.5, y + 10.5, w - 15, h - 21);
    SetRgb(cr, pal::kInk, 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    RoundRect(cr, x - 6, y + h - 2, w + 12, 11, 4);
    SetRgb(cr, Hex(0x3B2A1E));
    cairo_fill(cr);
    // The knobs sit on the ends of the bottom rod: with x 362 and w 76 the rod runs from 356 to
    // 444, and the centres fall on 356 and 444.
    for (double kx : {x - 9.0, x + w + 3.0}) {
        cairo_arc(cr, kx + 3, y + h + 3.5, 5, 0, 2 * kPi);
        SetRgb(cr, pal::kGold);
        cairo_fill(cr);
    }
    TextStyle ts;
    ts.px = 46;
    ts.bold = true;
    VerticalText(cr, text, x + w / 2, y + 18, ts, 50);
    Seal(cr, x + w / 2 - 12, y + h - 38, 24, "汉末", twin == art::Twin::Plain ? pal::kInk : pal::kVermilion, 4102);
    cairo_restore(cr);
}

void TitlePicture(cairo_t* cr, art::Twin twin) {
    TitleLandscape(cr, 4);
    HangingScroll(cr, 362, 128, 76, 262, "天下三分", twin);
    // A paper band for the line asking for a key, and the name of the game.
    cairo_pattern_t* g = cairo_pattern_create_linear(200, 0, 600, 0);
    const Rgb p = pal::kParchmentLight;
    // The stops at 0.2 and 0.8 fall on x 280 and 520. Outside them the band fades to nothing at
    // 200 and 600, the ends of the rectangle, so no hard edge shows.
    cairo_pattern_add_color_stop_rgba(g, 0, p.r, p.g, p.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.2, p.r, p.g, p.b, 0.88);
    cairo_pattern_add_color_stop_rgba(g, 0.8, p.r, p.g, p.b, 0.88);
    cairo_pattern_add_color_stop_rgba(g, 1, p.r, p.g, p.b, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 200, 424, 400, 52);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    TextStyle ts;
    ts.face = "DejaVu Serif";
    ts.px = 17;
    ts.align = 0.5;
    ts.spacing = 9;
    ts.colour = pal::kInk;
    ts.halo = 2.5;
    ts.haloAlpha = 0.8;
    Text(cr, "KELVARIN", 404, 402, ts);
    // Key help sits on the sky at the top left: keep it light there.
    cairo_pattern_t* top = cairo_pattern_create_linear(0, 0, 0, 125);
    cairo_pattern_add_color_stop_rgba(top, 0, p.r, p.g, p.b, 0.55);
    cairo_pattern_add_color_stop_rgba(top, 1, p.r, p.g, p.b, 0);
    cairo_set_source(cr, top);
    cairo_rectangle(cr, 0, 0, kPlayW, 125);
    cairo_fill(cr);
    cairo_pattern_destroy(top);
    Grain(cr, 4103, 5);
}

void PeriodPicture(cairo_t* cr, int period, art::Twin twin) {
    PeriodScene(cr, period, twin);
    // Lit: a gold frame with vermilion corners.
    cairo_save(cr);
    // A stroke lies half on each side of its path: inset 1.5 with width 3 covers the outer 3
    // units, and the ink line at 4.5 covers 3.9 to 5.1, leaving a thin gap.
    cairo_rectangle(cr, 1.5, 1.5, kPeriodW - 3, kPeriodH - 3);
    SetRgb(cr, twin == art::Twin::Plain ? Hex(0xFFFFFF) : pal::kGoldLight);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 4.5, 4.5, kPeriodW - 9, kPeriodH - 9);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        // k runs top left, top right, bottom left, bottom right. The squares come after both
        // strokes and cover the frame lines at the corners.
        const double x = k % 2 ? kPeriodW - 14 : 0, y = k < 2 ? 0 : kPeriodH - 14;
        cairo_rectangle(cr, x, y, 14, 14);
        SetRgb(cr, twin == art::Twin::Plain ? Hex(0x000000) : pal::kVermilion);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void AddScenePictures(std::vector<PictureJob>& jobs) {
    const char* frames[] = {"05.sbp", "06.sbp", "07.sbp", "08.sbp"};
    for (int k = 0; k < 4; ++k) {
        const char* rel = frames[k];
        // The jobs run after this function has returned, so rel and k are captured by value; rel
        // points at a string literal, which outlives the frames array. No input is listed, so just
        // a new build, a missing file or a forced run redraws these.
        jobs.push_back({rel, {rel}, {}, [rel, k](const DrawContext& ctx) {
                            return art::WriteTwins(ctx.resDir, rel, kPlayW, kPlayH, [k](cairo_t* cr, art::Twin) {
                                TitleLandscape(cr, k);
                                Grain(cr, Hash(4200, static_cast<uint32_t>(k)), 5);
                            });
                        }});
    }
    jobs.push_back({"01.sbp", {"01.sbp"}, {}, [](const DrawContext& ctx) {
                        return art::WriteTwins(ctx.resDir, "01.sbp", kPlayW, kPlayH, TitlePicture);
                    }});
    // The runner looks for the _c twin of both names, so ba.sbp, ba_c.sbp, ba1.sbp and ba1_c.sbp
    // must all exist for this group to count as current.
    jobs.push_back({"ba.sbp", {"ba.sbp", "ba1.sbp"}, {}, [](const DrawContext& ctx) {
                        return art::WriteMaskedPair(ctx.resDir, "ba.sbp", "ba1.sbp", kFigureW, kFigureH, WarriorFigure);
                    }});
    jobs.push_back({"ye.sbp", {"ye.sbp", "ye1.sbp"}, {}, [](const DrawContext& ctx) {
                        return art::WriteMaskedPair(ctx.resDir, "ye.sbp", "ye1.sbp", kFigureW, kFigureH,
                                                    StrategistFigure);
                    }});
    const char* periods[] = {"1dznq.sbp", "2ccjq.sbp", "3cbzz.sbp", "4sgdl.sbp"};
    // p is also the period number, so the order of this list must match the cases in PeriodScene.
    for (int p = 0; p < 4; ++p) {
        const char* rel = periods[p];
        jobs.push_back({rel, {rel}, {}, [rel, p](const DrawContext& ctx) {
                            return art::WriteTwins(ctx.resDir, rel, kPeriodW, kPeriodH,
                                                   [p](cairo_t* cr, art::Twin t) { PeriodPicture(cr, p, t); });
                        }});
    }
}

}  // namespace camp
