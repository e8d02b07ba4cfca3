// The battle's chrome: the cursor and the step markers, the status bar and
// its weather icons, and the panels that messages and reports are written
// on. Where the game writes text onto a picture, the picture keeps that
// place light and plain.
#include <cmath>

#include "fight_art.h"
#include "fight_paint.h"

namespace fightart {

namespace {

constexpr double T = kTileSize;

void Corners(cairo_t* cr, double inset, double len, double width, Rgb colour) {
    const double a = inset, b = T - inset;
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 ? b : a, y = i / 2 ? b : a;
        const double sx = i % 2 ? -1 : 1, sy = i / 2 ? -1 : 1;
        cairo_move_to(cr, x, y + sy * len);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + sx * len, y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    SetRgb(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

void DrawCursor(cairo_t* cr, art::Twin twin) {
    const Rgb lit = twin == art::Twin::Plain ? pal::kParchmentPale : pal::kGold;
    Corners(cr, 4, 20, 5, lit);
    // a pointing hand of a brush-drawn arrow in the top-left corner
    cairo_move_to(cr, 9, 9);
    cairo_line_to(cr, 31, 17);
    cairo_line_to(cr, 23, 21);
    cairo_line_to(cr, 33, 31);
    cairo_line_to(cr, 29, 35);
    cairo_line_to(cr, 19, 25);
    cairo_line_to(cr, 15, 33);
    cairo_close_path(cr);
    SetRgb(cr, twin == art::Twin::Plain ? pal::kParchmentPale : pal::kVermilion);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

namespace {

// One pixel in `step` x `step` of the rounded square gets the tint, so the
// tile shows through as if under coloured gauze (a masked picture has no
// half-tones).
void DitherTint(cairo_t* cr, double inset, double radius, Rgb tint, int step) {
    cairo_save(cr);
    RoundedRect(cr, inset, inset, T - 2 * inset, T - 2 * inset, radius);
    cairo_clip(cr);
    SetRgb(cr, tint);
    for (int y = 0; y < kTileSize; y += step)
        for (int x = (y / step) % 2; x < kTileSize; x += step) cairo_rectangle(cr, x, y, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Rim(cairo_t* cr, double inset, double radius, double width, Rgb outer, Rgb inner) {
    RoundedRect(cr, inset, inset, T - 2 * inset, T - 2 * inset, radius);
    SetRgb(cr, outer);
    cairo_set_line_width(cr, width + 2.4);
    cairo_stroke_preserve(cr);
    SetRgb(cr, inner);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

void DrawStepCross(cairo_t* cr, art::Twin twin) {
    // where the unit may go: the tile under a pale wash with a fine rim
    const Rgb pale = twin == art::Twin::Plain ? Hex(0xffffff) : Hex(0xeef5f7);
    DitherTint(cr, 4, 9, pale, 2);
    Rim(cr, 4, 9, 1.6, pal::kInk, pale);
}

void DrawStepAt(cairo_t* cr, art::Twin twin) {
    // within reach of a blow or a stratagem: a vermilion wash and a bold rim
    const Rgb red = twin == art::Twin::Plain ? Hex(0x202020) : pal::kVermilion;
    DitherTint(cr, 3, 6, red, 2);
    Rim(cr, 3, 6, 3.2, twin == art::Twin::Plain ? Hex(0xffffff) : pal::kInk, red);
}

void DrawStatusBar(cairo_t* cr, art::Twin twin) {
    art::Noise n(5001);
    // a lacquered wooden bar with writing panels let into it
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, 0, 0, 80);
    const Rgb top = twin == art::Twin::Plain ? Hex(0x7a6048) : Hex(0x6f4a2c), bottom = Shade(top, 0.7);
    cairo_pattern_add_color_stop_rgb(wood, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(wood, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, 800, 80);
    cairo_set_source(cr, wood);
    cairo_fill(cr);
    cairo_pattern_destroy(wood);
    for (int i = 0; i < 60; ++i) {
        const double y = n.Range(2, 78);
        cairo_move_to(cr, n.Range(0, 800), y);
        cairo_rel_line_to(cr, n.Range(20, 90), n.Range(-1, 1));
        SetRgb(cr, pal::kInk, 0.18);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    auto inset = [&](double x, double w, Rgb ground) {
        PaperGrain(cr, x, 6, w, 68, ground, n, 0.5, 0.05);
        cairo_rectangle(cr, x + 0.5, 6.5, w - 1, 67);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
        cairo_rectangle(cr, x - 2.5, 3.5, w + 5, 73);
        SetRgb(cr, pal::kGold, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    };
    // provisions: a seal reading 粮 and the panel the game writes the count in
    cairo_rectangle(cr, 6, 16, 46, 46);
    SetRgb(cr, twin == art::Twin::Plain ? Hex(0x404040) : pal::kVermilion);
    cairo_fill(cr);
    cairo_rectangle(cr, 9, 19, 40, 40);
    SetRgb(cr, pal::kParchmentPale);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Text(cr, "粮", Face::Brush, 34, 29, 39, pal::kParchmentPale);
    inset(56, 158, pal::kParchmentPale);
    // the weather icon's niche
    inset(218, 74, pal::kParchment);
    // a lacquered lozenge between the panels
    for (int k = 0; k < 2; ++k) {
        const double r = k ? 11 : 22;
        cairo_move_to(cr, 337, 40 - r);
        cairo_line_to(cr, 337 + r * 1.6, 40);
        cairo_line_to(cr, 337, 40 + r);
        cairo_line_to(cr, 337 - r * 1.6, 40);
        cairo_close_path(cr);
        SetRgb(cr, k ? pal::kGold : (twin == art::Twin::Plain ? Hex(0x303030) : pal::kVermilionDeep));
        cairo_fill_preserve(cr);
        SetRgb(cr, k ? pal::kInk : pal::kGold);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // the message panel
    inset(382, 304, pal::kParchmentPale);
    // the right end, where the back button sits
    cairo_rectangle(cr, 690.5, 4.5, 106, 71);
    SetRgb(cr, pal::kGold, 0.6);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // the bar's edges
    cairo_rectangle(cr, 1, 1, 798, 78);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void DrawWeatherIcon(cairo_t* cr, int weather, art::Twin twin) {
    const bool plain = twin == art::Twin::Plain;
    auto cloud = [&](double cx, double cy, double s, Rgb fill) {
        cairo_new_path(cr);
        cairo_arc(cr, cx - 11 * s, cy + 2 * s, 8 * s, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - 4 * s, 11 * s, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 12 * s, cy + 2 * s, 8 * s, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        RoundedRect(cr, cx - 18 * s, cy - 1 * s, 36 * s, 11 * s, 5 * s);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 4.0);
        cairo_stroke_preserve(cr);
        SetRgb(cr, fill);
        cairo_fill(cr);
    };
    switch (weather) {
        case 1:  // clear: the sun with brush rays
            for (int i = 0; i < 12; ++i) {
                const double a = i * M_PI / 6;
                cairo_move_to(cr, 30 + std::cos(a) * 17, 30 + std::sin(a) * 17);
                cairo_line_to(cr, 30 + std::cos(a) * 27, 30 + std::sin(a) * 27);
            }
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 5.0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(cr);
            SetRgb(cr, plain ? Hex(0xf0f0f0) : pal::kGold);
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            cairo_arc(cr, 30, 30, 13, 0, 2 * M_PI);
            SetRgb(cr, plain ? Hex(0xe0e0e0) : pal::kVermilion);
            cairo_fill_preserve(cr);
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            break;
        case 2:  // overcast
            cloud(34, 22, 0.8, Hex(0xb9bcb6));
            cloud(28, 36, 1.05, plain ? Hex(0xdadada) : Hex(0xd5d8d2));
            break;
        case 3:  // wind: swirling gusts and a leaf
            for (int i = 0; i < 3; ++i) {
                const double y = 16 + i * 13;
                cairo_move_to(cr, 5 + i * 4, y);
                cairo_curve_to(cr, 22, y - 4, 38, y + 4, 46 - i * 3, y);
                cairo_arc_negative(cr, 46 - i * 3, y - 5, 5, M_PI / 2, -M_PI);
            }
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 5.0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(cr);
            SetRgb(cr, plain ? Hex(0xf4f4f4) : Hex(0xd9e6e6));
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, 47, 49);
            cairo_rotate(cr, -0.6);
            cairo_scale(cr, 1.0, 0.5);
            cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
            cairo_restore(cr);
            SetRgb(cr, plain ? Hex(0x808080) : pal::kLeaf);
            cairo_fill_preserve(cr);
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
        case 4:  // rain
            for (int i = 0; i < 5; ++i) {
                const double x = 14 + i * 8;
                cairo_move_to(cr, x, 36 + (i % 2) * 4);
                cairo_line_to(cr, x - 5, 54 + (i % 2) * 2);
            }
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 4.6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(cr);
            SetRgb(cr, plain ? Hex(0xe8e8e8) : Hex(0x9cc0cc));
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            cloud(30, 22, 1.0, plain ? Hex(0xa0a0a0) : Hex(0x8e9798));
            break;
        default:  // ice: a six-armed crystal
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3 - M_PI / 2;
                const double ex = 30 + std::cos(a) * 24, ey = 30 + std::sin(a) * 24;
                cairo_move_to(cr, 30, 30);
                cairo_line_to(cr, ex, ey);
                for (int s = -1; s <= 1; s += 2) {
                    const double bx = 30 + std::cos(a) * 15, by = 30 + std::sin(a) * 15;
                    cairo_move_to(cr, bx, by);
                    cairo_line_to(cr, bx + std::cos(a + s * 0.8) * 7, by + std::sin(a + s * 0.8) * 7);
                }
            }
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 5.0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(cr);
            SetRgb(cr, plain ? Hex(0xffffff) : Hex(0xdceef4));
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
            break;
    }
}

void DrawDays(cairo_t* cr, art::Twin twin) {
    // a small hanging scroll: 第 [the game writes the day here] 日
    art::Noise n(5101);
    const double w = 196, h = 100;
    for (double x : {0.0, w - 14}) {
        RoundedRect(cr, x, 0, 14, h, 6);
        SetRgb(cr, twin == art::Twin::Plain ? Hex(0x5a4a3a) : pal::kWoodDeep);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    PaperGrain(cr, 14, 6, w - 28, h - 12, pal::kParchmentPale, n, 0.8, 0.06);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_rectangle(cr, 19, 11, w - 38, h - 22);
    cairo_stroke(cr);
    Text(cr, "第", Face::Brush, 40, 44, 50, pal::kInk);
    Text(cr, "日", Face::Brush, 40, 152, 50, pal::kInk);
    SetRgb(cr, pal::kVermilion, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 70, 82);
    cairo_line_to(cr, 126, 82);
    cairo_stroke(cr);
}

void DrawInformation(cairo_t* cr, art::Twin twin) {
    art::Noise n(5201);
    Panel(cr, 0, 0, 760, 250, n);
    // the portrait's frame (the game draws it at 80, 40) and the name plate
    cairo_rectangle(cr, 74, 34, 132, 132);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_rectangle(cr, 69, 29, 142, 142);
    SetRgb(cr, pal::kVermilion);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    PaperGrain(cr, 64, 176, 224, 58, pal::kParchmentPale, n, 0.6, 0.05);
    cairo_rectangle(cr, 64, 176, 224, 58);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // faint ruled lines under the three lines of text
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 280, 84 + i * 70);
        cairo_line_to(cr, 700, 84 + i * 70);
    }
    SetRgb(cr, pal::kInkSoft, 0.35);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // a seal in the corner
    cairo_rectangle(cr, 700, 186, 34, 34);
    SetRgb(cr, twin == art::Twin::Plain ? Hex(0x505050) : pal::kVermilion);
    cairo_fill(cr);
    Text(cr, "报", Face::Brush, 26, 717, 203, pal::kParchmentPale);
}

void DrawMessageBack(cairo_t* cr, art::Twin twin) {
    art::Noise n(5301);
    Panel(cr, 0, 0, 640, 440, n);
    // the band the report's line is written in
    PaperGrain(cr, 40, 346, 560, 70, pal::kParchmentPale, n, 0.5, 0.05);
    cairo_rectangle(cr, 40, 346, 560, 70);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // cloud scrolls in the upper corners
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 600 : 40, dir = side ? -1 : 1;
        cairo_move_to(cr, x, 60);
        cairo_curve_to(cr, x + dir * 20, 40, x + dir * 50, 50, x + dir * 40, 70);
        cairo_curve_to(cr, x + dir * 32, 84, x + dir * 16, 74, x + dir * 24, 64);
        SetRgb(cr, twin == art::Twin::Plain ? Hex(0x404040) : pal::kVermilion, 0.85);
        cairo_set_line_width(cr, 3.0);
        cairo_stroke(cr);
    }
}

void DrawSituationBack(cairo_t* cr, art::Twin twin) {
    // The situation panel: the game writes the day count and draws the small
    // map on the left half, and frames the side's lists on the right half
    // (x 400..795), so the picture only gives them a quiet ground. Screen y
    // is picture y + 50.
    art::Noise n(5601);
    Panel(cr, 0, 0, 800, 480, n);
    // a pale field behind the labels and the small map
    PaperGrain(cr, 14, 14, 372, 452, pal::kParchmentPale, n, 0.5, 0.04);
    cairo_rectangle(cr, 14, 14, 372, 452);
    SetRgb(cr, pal::kInkSoft);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // a brush rule under the day count, between the numbers and the map
    InkLine(cr, {{30, 150}, {200, 154}, {370, 150}}, 3.0, twin == art::Twin::Plain ? Hex(0x404040) : pal::kVermilion,
            0.8);
}

void DrawMessageFrame(cairo_t* cr, art::Twin twin) {
    art::Noise n(5401);
    Panel(cr, 0, 0, 590, 110, n, pal::kParchmentPale);
    // a divider between the two texts the game writes
    SetRgb(cr, twin == art::Twin::Plain ? Hex(0x505050) : pal::kVermilion);
    cairo_arc(cr, 280, 55, 4, 0, 2 * M_PI);
    cairo_fill(cr);
}

void DrawSceneBack(cairo_t* cr, art::Twin twin) {
    // The stage of the attack scene. The figures' cells are copied over the
    // middle (x 45..615, y 70..285), so that part stays the same plain
    // ground as the cells; sky and distant hills above, grass below.
    art::Noise n(5501);
    PaperGrain(cr, 0, 0, 650, 320, pal::kParchment, n, 0.6, 0.05);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 66);
    const Rgb s = twin == art::Twin::Plain ? Hex(0xc8c8c8) : pal::kSky;
    cairo_pattern_add_color_stop_rgba(sky, 0, s.r, s.g, s.b, 0.9);
    cairo_pattern_add_color_stop_rgba(sky, 1, s.r, s.g, s.b, 0.0);
    cairo_rectangle(cr, 0, 0, 650, 66);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // far ranges in a blue-grey wash
    for (int layer = 0; layer < 2; ++layer) {
        cairo_move_to(cr, 0, 64);
        for (double x = 0; x <= 650; x += 26) {
            const double y = 30 + layer * 12 + 12 * std::sin(x * 0.017 + layer * 2) + 7 * std::sin(x * 0.05 + layer);
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, 650, 64);
        cairo_close_path(cr);
        SetRgb(cr, layer ? Shade(pal::kRockBlue, 1.1) : Shade(pal::kRockBlue, 1.45), 0.75);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, 0.5);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    // a line of far banners along the ridge
    for (int i = 0; i < 9; ++i) {
        const double x = 80 + i * 60;
        cairo_move_to(cr, x, 60);
        cairo_line_to(cr, x, 44);
        SetRgb(cr, pal::kInk, 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_rectangle(cr, x, 44, 7, 6);
        SetRgb(cr, twin == art::Twin::Plain ? Hex(0x606060) : pal::kVermilion, 0.8);
        cairo_fill(cr);
    }
    // grass below the stage
    cairo_rectangle(cr, 0, 292, 650, 28);
    SetRgb(cr, pal::kGrass, 0.9);
    cairo_fill(cr);
    for (int i = 0; i < 70; ++i) {
        const double x = n.Range(0, 650), y = n.Range(296, 318);
        InkLine(cr, {{x - 3, y - 5}, {x, y}, {x + 3, y - 5}}, 1.2, pal::kLeafDeep, 0.7);
    }
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 0, 292);
    cairo_line_to(cr, 650, 292);
    cairo_stroke(cr);
    // the frame: thin rules that stay clear of the stage
    cairo_rectangle(cr, 2, 2, 646, 316);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_rectangle(cr, 8, 8, 634, 304);
    SetRgb(cr, twin == art::Twin::Plain ? Hex(0x505050) : pal::kVermilion);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void DrawFlyingArrow(cairo_t* cr, art::Twin twin, int frame) {
    // The scene copies the arrow straight onto its stage: the picture's
    // ground is the stage's own parchment, so no box shows around it.
    art::Noise n(0xA770u + static_cast<uint32_t>(frame));
    PaperGrain(cr, 0, 0, 45, 25, pal::kParchment, n, 0.6, 0.05);
    // the second frame: the arrow a little further, speed lines behind it
    if (frame == 2) {
        SetRgb(cr, pal::kInkSoft, 0.45);
        cairo_set_line_width(cr, 1.0);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, 0, 7.5 + 5 * k);
            cairo_line_to(cr, 6 + 2 * (k % 2), 7.5 + 5 * k);
        }
        cairo_stroke(cr);
        cairo_translate(cr, 2, 0);
    }
    // an arrow in flight to the right, its shaft blurred with speed
    cairo_move_to(cr, 3, 12.5);
    cairo_line_to(cr, 34, 12.5);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke(cr);
    cairo_move_to(cr, 4, 12.5);
    cairo_line_to(cr, 33, 12.5);
    SetRgb(cr, pal::kWood);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 43, 12.5);
    cairo_line_to(cr, 32, 6.5);
    cairo_line_to(cr, 35, 12.5);
    cairo_line_to(cr, 32, 18.5);
    cairo_close_path(cr);
    SetRgb(cr, pal::kSteel);
    cairo_fill_preserve(cr);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 4, 12.5);
        cairo_line_to(cr, 1, 12.5 + s * 7);
        cairo_line_to(cr, 11, 12.5 + s * 1);
        cairo_close_path(cr);
        SetRgb(cr, twin == art::Twin::Plain ? Hex(0xf0f0f0) : pal::kVermilion);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

}  // namespace fightart
