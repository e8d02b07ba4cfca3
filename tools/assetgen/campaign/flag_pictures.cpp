// The rulers' banners (small flags the map and the overview put beside a
// city, one picture per banner of the game's palette) and the game's icon
// for the desktop menu.
//
// A banner's colour twin shows its colour; the plain twin, which the
// black-and-white and grey styles load, shows a black-and-white pattern of
// its own, so every banner stays told apart without colour.
#include <cairo.h>

#include <cmath>
#include <string>

#include "art_canvas.h"
#include "catalog.h"
#include "paint.h"
#include "toolkit/banner_flag.h"

namespace camp {

namespace {

constexpr int kFlagW = 18, kFlagH = 22;
constexpr int kBanners = 12;
// Cloth of the flag inside the picture.
constexpr double kClothX = 4, kClothY = 1.5, kClothW = 13, kClothH = 10;

// The game's own banner colours, so the flags match what the game paints.
constexpr const uint32_t* kColours = kv::kBannerColours;
static_assert(kv::kBannerCount == kBanners);

void Black(cairo_t* cr) { cairo_set_source_rgb(cr, 0, 0, 0); }
void White(cairo_t* cr) { cairo_set_source_rgb(cr, 1, 1, 1); }

// The plain twin's pattern of banner k, drawn over the cloth's rectangle.
void Pattern(cairo_t* cr, int k, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    White(cr);
    cairo_paint(cr);
    Black(cr);
    switch (k) {
        case 0: cairo_paint(cr); break;  // black
        case 1: break;                   // white
        case 2:                          // horizontal stripes
            for (double s = y; s < y + h; s += 4) cairo_rectangle(cr, x, s, w, 2);
            cairo_fill(cr);
            break;
        case 3:  // vertical stripes
            for (double s = x; s < x + w; s += 4) cairo_rectangle(cr, s, y, 2, h);
            cairo_fill(cr);
            break;
        case 4:  // checks
            for (int r = 0; r * 3 < h; ++r)
                for (int c = 0; c * 3 < w; ++c)
                    if ((r + c) % 2 == 0) cairo_rectangle(cr, x + c * 3, y + r * 3, 3, 3);
            cairo_fill(cr);
            break;
        case 5:  // diagonal stripes
            cairo_set_line_width(cr, 1.6);
            for (double s = -h; s < w; s += 4) {
                cairo_move_to(cr, x + s, y + h);
                cairo_line_to(cr, x + s + h, y);
            }
            cairo_stroke(cr);
            break;
        case 6:
            cairo_rectangle(cr, x, y, w, h / 2);
            cairo_fill(cr);
            break;  // black over white
        case 7:
            cairo_rectangle(cr, x, y, w / 2, h);
            cairo_fill(cr);
            break;  // black beside white
        case 8:     // a cross
            cairo_rectangle(cr, x + w / 2 - 1.5, y, 3, h);
            cairo_rectangle(cr, x, y + h / 2 - 1.5, w, 3);
            cairo_fill(cr);
            break;
        case 9:  // dots
            for (double r = y + 2; r < y + h; r += 4)
                for (double c = x + 2; c < x + w; c += 4) cairo_arc(cr, c, r, 1.1, 0, 2 * M_PI), cairo_fill(cr);
            break;
        case 10:  // a black field with a white heart
            cairo_paint(cr);
            White(cr);
            cairo_rectangle(cr, x + 3.5, y + 3, w - 7, h - 6);
            cairo_fill(cr);
            break;
        default:  // a saltire
            cairo_set_line_width(cr, 2.2);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + w, y + h);
            cairo_move_to(cr, x + w, y);
            cairo_line_to(cr, x, y + h);
            cairo_stroke(cr);
            break;
    }
    cairo_restore(cr);
}

void Flag(cairo_t* cr, art::Twin twin, int k) {
    // The pole, with a knob, standing on a little base.
    cairo_rectangle(cr, 2, 0.5, 2, kFlagH - 2.5);
    Black(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, 0.5, kFlagH - 3, 5, 2.5);
    cairo_fill(cr);
    // The cloth, with a dark edge so a white or pale banner reads on paper.
    if (twin == art::Twin::Colour) {
        SetRgb(cr, Hex(kColours[k]));
        cairo_rectangle(cr, kClothX, kClothY, kClothW, kClothH);
        cairo_fill(cr);
    } else {
        Pattern(cr, k, kClothX, kClothY, kClothW, kClothH);
    }
    cairo_rectangle(cr, kClothX + 0.5, kClothY + 0.5, kClothW - 1, kClothH - 1);
    Black(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// The desktop icon: a vermilion seal with a banner over a paper disc.
bool WriteIcon(const std::string& resDir) {
    constexpr int kSize = 256;
    art::Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, kSize / 2.0, kSize / 2.0, kSize / 2.0 - 6, 0, 2 * M_PI);
    SetRgb(cr, pal::kParchmentLight);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    Seal(cr, 58, 70, 140, "鼎", pal::kVermilion, 8801);
    // A banner on its pole across the seal's corner.
    cairo_rectangle(cr, 176, 30, 9, 190);
    SetRgb(cr, pal::kInk);
    cairo_fill(cr);
    cairo_move_to(cr, 185, 36);
    cairo_line_to(cr, 236, 52);
    cairo_line_to(cr, 185, 80);
    cairo_close_path(cr);
    SetRgb(cr, pal::kGold);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_surface_flush(canvas.surface());
    const std::string path = resDir + "/kelvarin.png";
    return cairo_surface_write_to_png(canvas.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

void AddFlagPictures(std::vector<PictureJob>& jobs) {
    for (int k = 0; k < kBanners; ++k) {
        const std::string white = "City/flag" + std::to_string(k) + ".sbp";
        const std::string black = "City/flag" + std::to_string(k) + "m.sbp";
        jobs.push_back({white, {white, black}, {}, [white, black, k](const DrawContext& ctx) {
                            return art::WriteMaskedPair(ctx.resDir, white, black, kFlagW, kFlagH,
                                                        [k](cairo_t* cr, art::Twin t) { Flag(cr, t, k); });
                        }});
    }
    jobs.push_back({"icon", {"kelvarin.png"}, {}, [](const DrawContext& ctx) { return WriteIcon(ctx.resDir); }});
}

}  // namespace camp
