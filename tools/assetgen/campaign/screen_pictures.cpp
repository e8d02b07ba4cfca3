// The full screens: the resting back buffer, black and white grounds, the
// frame, the start screen and its lit options, the period screen, the about
// screen and the save slots.
#include "catalog.h"
#include "layout.h"
#include "scenery.h"

#include <cmath>
#include <functional>
#include <string>

namespace camp {

namespace {

// Each screen is a draw function taking a cairo context and the twin to paint, where the plain
// twin mostly swaps vermilion for ink. AddScreenPictures wraps them as jobs, and the painting
// happens when a job runs and passes its function to art::WriteTwins. Two coordinate systems meet
// here: Backdrop and StartScreen work on the whole screen, the others on the play area, so layout
// constants in screen terms have kPlayTop subtracted or go through PictureY. StartScreen is
// painted whole and then cut, so the lit options match the unlit picture around them. Fixed seeds
// keep the textures repeatable.
constexpr double kPi = 3.14159265358979323846;
using ScreenDraw = std::function<void(cairo_t*, art::Twin)>;

// Paper with a faint range of hills along its foot.
void PaperGround(cairo_t* cr, double w, double h, uint32_t seed, double hills) {
    Parchment(cr, 0, 0, w, h, seed, pal::kParchment, 1.0);
    // hills is both switch and opacity: 0 leaves bare paper, which StartScreen uses so that it can
    // lay its own landscape.
    if (hills > 0) {
        LandscapeStyle ls;
        ls.w = w;
        ls.h = h;
        ls.layers = 3;
        ls.horizon = 0.62;
        ls.rise = 0.16;
        ls.farColour = Hex(0xC9C3AA);
        ls.nearColour = Hex(0x8E8E78);
        ls.alpha = hills;
        ls.mist = 0.9;
        ls.seed = seed;
        Landscape(cr, ls);
    }
}

// x is the centre of the text and y the line it is placed at; every other measure scales with px
// or follows from the text width.
void Heading(cairo_t* cr, const char* text, double x, double y, double px, art::Twin twin) {
    TextStyle ts;
    ts.px = px;
    ts.bold = true;
    ts.align = 0.5;
    ts.spacing = px * 0.35;
    // The width must be measured with the finished style, since size, weight and spacing all
    // change it. With x = 400 and a width of 200, the underline runs from 290 to 510 and the seal
    // is placed at 514.
    const double w = TextWidth(cr, text, ts);
    // Brush underline and a seal to the right.
    Brush(cr, {{x - w / 2 - 10, y + px * 1.25}, {x, y + px * 1.2}, {x + w / 2 + 10, y + px * 1.28}}, 2.5, 4, pal::kInk,
          0.8, 0.3, 77);
    Text(cr, text, x, y, ts);
    Seal(cr, x + w / 2 + 14, y + px * 0.2, px * 0.62, "汉", twin == art::Twin::Plain ? pal::kInk : pal::kVermilion, 78);
}

// The bands above and below the play area are neutral greys: the game loads
// the resting picture without its colour twin, so both twins must agree there.
void LacquerBand(cairo_t* cr, double y, double h, uint32_t seed) {
    // The clip and line width set below are undone by the restore at the end; without it, later
    // drawing would stay confined to this band.
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, kScreenW, h);
    cairo_clip(cr);
    SetRgb(cr, Hex(0x161616));
    cairo_paint(cr);
    art::Noise n(seed);
    cairo_set_line_width(cr, 0.7);
    for (int i = 0; i < 60; ++i) {
        // The right end of each scratch is shifted a little against the left, so scratches near an
        // edge can leave the band; the clip trims them.
        const double yy = y + n.Unit() * h;
        SetRgb(cr, Hex(0x2E2E2E), 0.5);
        cairo_move_to(cr, 0, yy);
        cairo_line_to(cr, kScreenW, yy + (n.Unit() - 0.5) * 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The 800 x 600 resting picture of the back buffer.
void Backdrop(cairo_t* cr, art::Twin twin) {
    LacquerBand(cr, 0, kPlayTop, 11);
    // The lower band takes whatever height remains under the play area, so the two bands and the
    // play area fill the screen exactly.
    LacquerBand(cr, kPlayTop + kPlayH, kScreenH - kPlayTop - kPlayH, 12);
    // Two-pixel rules with a two-pixel gap to the play area on both sides: the upper covers
    // kPlayTop - 4 to kPlayTop - 2, the lower starts 2 below the bottom edge. The cast gives both
    // list entries the type double, which the loop's list needs to deduce one type.
    for (double y : {kPlayTop - 4.0, static_cast<double>(kPlayTop + kPlayH + 2)}) {
        cairo_rectangle(cr, 0, y, kScreenW, 2);
        SetRgb(cr, Hex(0x8E8E8E), 0.9);
        cairo_fill(cr);
    }
    cairo_save(cr);
    // From here to the restore, y counts from the top of the play area; the clouds afterwards are
    // back in screen coordinates.
    cairo_translate(cr, 0, kPlayTop);
    PaperGround(cr, kPlayW, kPlayH, 13, 0.8);
    TextStyle ts;
    ts.face = "DejaVu Serif";
    ts.px = 46;
    ts.align = 0.5;
    ts.spacing = 20;
    Text(cr, "KELVARIN", 410, 170, ts);
    ts.face = kBrushFace;
    ts.px = 26;
    ts.spacing = 18;
    ts.colour = pal::kInkSoft;
    Text(cr, "汉末天下", 410, 240, ts);
    Seal(cr, 382, 290, 36, "三国", twin == art::Twin::Plain ? pal::kInk : pal::kVermilion, 14);
    cairo_restore(cr);
    // Cloud scrolls in the bands.
    for (int k = 0; k < 4; ++k) {
        Cloud(cr, 60 + k * 220, 24, 26, Hex(0x8E8E8E), 0.5);
        Cloud(cr, 150 + k * 220, kScreenH - 36, 26, Hex(0x8E8E8E), 0.5);
    }
    Grain(cr, 15, 4);
}

// The twin is ignored, so both get the same drawing; the parameter stays because the function must
// fit ScreenDraw.
void InkBlack(cairo_t* cr, art::Twin) {
    SetRgb(cr, Hex(0x15110D));
    cairo_paint(cr);
    // The faintest warm grain, as lacquer.
    art::Noise n(21);
    for (int i = 0; i < 300; ++i) {
        Glow(cr, n.Unit() * kPlayW, n.Unit() * kPlayH, 20 + n.Unit() * 60, Hex(0x2A2018), 0.12);
    }
    Grain(cr, 22, 3);
}

// The ruler choice's ground: light paper, a title band and the small map's place.
void WhiteGround(cairo_t* cr, art::Twin twin) {
    Parchment(cr, 0, 0, kPlayW, kPlayH, 31, pal::kParchmentLight, 0.7);
    LandscapeStyle ls;
    ls.layers = 2;
    ls.horizon = 0.72;
    ls.rise = 0.12;
    ls.farColour = Hex(0xDCD6C2);
    ls.nearColour = Hex(0xC3BEA6);
    ls.alpha = 0.8;
    ls.seed = 32;
    Landscape(cr, ls);
    // The title line runs from (370, 30): a brush stroke under it.
    Brush(cr, {{340, 86}, {520, 82}, {730, 88}}, 2, 4, pal::kInk, 0.55, 0.25, 33);
    Cloud(cr, 300, 50, 30, pal::kInkSoft, 0.35);
    Cloud(cr, 750, 60, 22, pal::kInkSoft, 0.3);
    // The period's caption goes down the left margin above the seal; the
    // game writes it, each period its own.
    Seal(cr, 27, 252, 26, "择主", twin == art::Twin::Plain ? pal::kInk : pal::kVermilion, 34);
    // The small map's mount.
    cairo_rectangle(cr, kWhoScreenX - 6, kWhoScreenY - kPlayTop - 6, kWhoW + 12, kWhoH + 12);
    // The mount shows as a 6 pixel border on every side of the map's place. kWhoScreenY is a
    // screen position, hence the kPlayTop taken off it above.
    SetRgb(cr, Hex(0x4A3627), 0.9);
    cairo_fill(cr);
    Grain(cr, 35, 4);
}

// The framed ground of the overview and of the plain ruler choice.
void Frame(cairo_t* cr, art::Twin twin) {
    Parchment(cr, 0, 0, kPlayW, kPlayH, 41, pal::kParchment, 1.0);
    // Each frame's size is the play area less twice its inset (16 for 8, 52 for 26), which keeps
    // the margins equal on opposite sides.
    FretFrame(cr, 8, 8, kPlayW - 16, kPlayH - 16, Hex(0x4A3627), 5, 10);
    FretFrame(cr, 26, 26, kPlayW - 52, kPlayH - 52, pal::kInk, 1.2, 0);
    // The left margin stays clear: the ruler choice writes its period's
    // caption there, the overview its legend of rulers.
    Seal(cr, 46, 268, 28, "舆图", twin == art::Twin::Plain ? pal::kInk : pal::kVermilion, 42);
    for (int k = 0; k < 3; ++k) Cloud(cr, 60 + k * 30, 360 + k * 24, 20, pal::kInkSoft, 0.35);
    Grain(cr, 43, 4);
}

// --- start screen ----------------------------------------------------------

const char* kOptions[4] = {"新的征程", "读取进度", "关于本作", "退出游戏"};

// The whole screen as the player sees it with one option lit (-1: none).
void StartScreen(cairo_t* cr, art::Twin twin, int lit) {
    // The resting picture goes down first so the bands are present; the play area is then painted
    // over within a clip, which keeps the landscape and glow out of the bands.
    Backdrop(cr, twin);
    cairo_save(cr);
    cairo_translate(cr, 0, kPlayTop);
    cairo_rectangle(cr, 0, 0, kPlayW, kPlayH);
    cairo_clip(cr);
    PaperGround(cr, kPlayW, kPlayH, 51, 0.0);
    LandscapeStyle ls;
    ls.layers = 3;
    ls.horizon = 0.08;
    ls.rise = 0.2;
    ls.h = 200;
    ls.farColour = Hex(0xC9C3AA);
    ls.nearColour = Hex(0x8F927C);
    ls.alpha = 0.7;
    ls.mist = 1.0;
    ls.seed = 52;
    Landscape(cr, ls);
    Glow(cr, 720, 64, 70, Hex(0xE8A060), 0.3);
    cairo_arc(cr, 720, 64, 22, 0, 2 * kPi);
    SetRgb(cr, pal::kVermilion, 0.75);
    cairo_fill(cr);
    Birds(cr, 640, 58, 5, 5, 53, pal::kInk, 0.6);
    TextStyle ts;
    ts.face = "DejaVu Serif";
    ts.px = 50;
    ts.align = 0.5;
    ts.spacing = 22;
    ts.halo = 4;
    ts.haloAlpha = 0.7;
    Text(cr, "KELVARIN", 412, 34, ts);
    ts.face = kBrushFace;
    ts.px = 24;
    ts.spacing = 16;
    ts.colour = pal::kInkSoft;
    ts.halo = 3;
    Text(cr, "汉末天下　英雄并起", 408, 112, ts);
    Brush(cr, {{180, 150}, {400, 146}, {620, 152}}, 1.5, 3, pal::kInk, 0.5, 0.3, 54);
    for (int k = 0; k < 4; ++k) {
        // The plaque sits 12 pixels in from the left and right of the option rectangle, so cutting
        // that rectangle takes the whole width of the plaque with some ground around it.
        const double x = kOptionX[k] + 12, y = kOptionY[k] - kPlayTop + 8, w = kOptionW - 24, h = 112;
        // The seed depends on k alone, not on lit, so an option keeps the same seed whether lit or
        // not. With lit at -1 no k matches and all four are drawn unlit.
        Plaque(cr, x, y, w, h, k == lit, Hash(55, static_cast<uint32_t>(k)), twin == art::Twin::Plain);
        TextStyle os;
        os.px = 40;
        os.bold = true;
        os.align = 0.5;
        os.spacing = 10;
        const bool on = k == lit;
        // The plain twin tells lit from unlit by ink against light grey; the colour twin by light
        // parchment against light gold.
        os.colour =
            twin == art::Twin::Plain ? (on ? pal::kInk : Hex(0xC8C8C8)) : (on ? pal::kParchmentLight : pal::kGoldLight);
        Text(cr, kOptions[k], x + w / 2 + 5, y + h / 2 - 26, os);
        for (int side : {-1, 1}) {
            // The width cancels out: side -1 gives x + 18 and side 1 gives x + w - 42, so the
            // clouds keep their distance from the plaque's ends if the option width changes.
            Cloud(cr, x + w / 2 + side * (w / 2 - 30) - 12, y + h / 2, 18,
                  on && twin == art::Twin::Plain ? pal::kInk
                  : on                           ? pal::kGoldLight
                                                 : pal::kGold,
                  on ? 0.9 : 0.55);
        }
    }
    cairo_restore(cr);
}

// Draws a screen-sized rendering and keeps the rectangle at (sx, sy).
void Cut(cairo_t* cr, art::Twin twin, const ScreenDraw& screen, double sx, double sy) {
    // The whole screen is painted again for every cut and every twin, which costs time but lets
    // screen work in screen coordinates without knowing the rectangle wanted.
    art::Canvas full(kScreenW, kScreenH);
    screen(full.cr(), twin);
    cairo_surface_flush(full.surface());
    // The negative offset brings the point (sx, sy) of the full screen to the target's origin; the
    // target's own size limits what is kept.
    cairo_set_source_surface(cr, full.surface(), -sx, -sy);
    cairo_paint(cr);
}

// --- period screen ---------------------------------------------------------

// The period scenes as the unlit places: faded towards the paper, greyed.
void FadedScene(cairo_t* cr, int period, art::Twin twin, double x, double y) {
    art::Canvas scene(kPeriodW, kPeriodH);
    PeriodScene(scene.cr(), period, twin);
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(scene.surface());
    for (int py = 0; py < kPeriodH; ++py) {
        for (int px = 0; px < kPeriodW; ++px) {
            const uint32_t p = scene.Pixel(px, py);
            const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Weighted brightness of the pixel; the weights add up to 1, so a grey keeps its own
            // value.
            const double l = 0.3 * r + 0.59 * g + 0.11 * b;
            auto fade = [&](double c, double paper) {
                // First 65 percent of the way to grey, then halfway to the paper tone. A pixel of
                // (200, 100, 50) has l = 124.5 and becomes (182, 158, 134); black becomes (107,
                // 100, 85). No result passes 235, so the channels need no clamping before they are
                // packed.
                return static_cast<uint32_t>(std::lround((0.35 * c + 0.65 * l) * 0.5 + paper * 0.5));
            };
            // Alpha is forced to full and the scene's own alpha is ignored, so the faded picture
            // is opaque.
            scene.SetPixel(px, py, 0xFF000000u | (fade(r, 214) << 16) | (fade(g, 200) << 8) | fade(b, 170));
        }
    }
    // Tells cairo the pixels were changed behind its back; without it, the paint below could use
    // stale contents.
    cairo_surface_mark_dirty(scene.surface());
    cairo_set_source_surface(cr, scene.surface(), x, y);
    cairo_paint(cr);
    // The half-pixel inset centres the one-pixel line on the outermost pixels of the scene,
    // keeping it sharp and within the picture.
    cairo_rectangle(cr, x + 0.5, y + 0.5, kPeriodW - 1, kPeriodH - 1);
    SetRgb(cr, pal::kInk, 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void PeriodScreen(cairo_t* cr, art::Twin twin) {
    PaperGround(cr, kPlayW, kPlayH, 61, 0.0);
    Heading(cr, "择一时代", 400, 26, 40, twin);
    TextStyle ts;
    ts.px = 17;
    ts.align = 0.5;
    ts.colour = pal::kInkSoft;
    Text(cr, "汉室倾颓，四海鼎沸，且看英雄何处起", 400, 88, ts);
    for (int p = 0; p < 4; ++p) {
        // A shadowed mount for each place.
        const double x = kPeriodX[p], y = kPeriodY[p] - kPlayTop;
        // The shadow has the scene's size, moved 3 right and 4 down, and must come first: the
        // scene then covers all but a strip along the right and bottom.
        cairo_rectangle(cr, x + 3, y + 4, kPeriodW, kPeriodH);
        SetRgb(cr, pal::kInk, 0.18);
        cairo_fill(cr);
        FadedScene(cr, p, twin, x, y);
    }
    Grain(cr, 62, 4);
}

// --- about and save --------------------------------------------------------

void AboutScreen(cairo_t* cr, art::Twin twin) {
    PaperGround(cr, kPlayW, kPlayH, 71, 0.6);
    // An unrolled scroll.
    const double x = 150, y = 60, w = 500, h = 330;
    cairo_rectangle(cr, x + 4, y + 6, w, h);
    SetRgb(cr, pal::kInk, 0.15);
    cairo_fill(cr);
    Parchment(cr, x, y, w, h, 72, pal::kParchmentLight, 0.6);
    FretFrame(cr, x, y, w, h, Hex(0x4A3627), 3, 9);
    // The rollers span 138 to 148 and 652 to 662, leaving 2 pixels to the paper on both sides, and
    // stand out 10 above and below it.
    for (double rx : {x - 12.0, x + w + 2}) {
        RoundRect(cr, rx, y - 10, 10, h + 20, 4);
        SetRgb(cr, Hex(0x3B2A1E));
        cairo_fill(cr);
    }
    Heading(cr, "关于本作", 400, y + 26, 34, twin);
    const char* lines[] = {
        "汉末天下，群雄并起。", "君可择一时代，辅一明主，", "内修政理，外结诸侯，",
        "挥师百战，终定四海。", "人物与山川据史书与演义，", "数值与文字皆为本作所撰。",
    };
    TextStyle ts;
    ts.px = 22;
    ts.align = 0.5;
    // Lines are 32 apart, and the last two drop 10 more to form a second paragraph: the fourth is
    // at 256, the fifth at 298 instead of 288.
    for (int i = 0; i < 6; ++i) Text(cr, lines[i], 400, y + 100 + i * 32 + (i >= 4 ? 10 : 0), ts);
    ts.face = "DejaVu Serif";
    ts.px = 15;
    ts.spacing = 6;
    ts.colour = pal::kInkSoft;
    Text(cr, "KELVARIN", 400, y + h - 34, ts);
    ts.face = kBrushFace;
    // The style is reused from the line above, so its letter spacing has to be cleared here.
    ts.spacing = 0;
    ts.px = 18;
    Text(cr, "按任意键返回", 400, 420, ts);
    Grain(cr, 73, 4);
}

void SaveScreen(cairo_t* cr, art::Twin twin) {
    PaperGround(cr, kPlayW, kPlayH, 81, 0.55);
    Heading(cr, "进度存档", 400, 24, 40, twin);
    TextStyle ts;
    ts.px = 18;
    ts.colour = pal::kInkSoft;
    Text(cr, "君主", 160, 128, ts);
    Text(cr, "年份", 505, 128, ts);
    // The three slot rows, a little inside the game's highlight of each.
    const char* numbers[] = {"一", "二", "三"};
    const lay::Rect& row = lay::kSlotRow;
    for (int s = 0; s < 3; ++s) {
        // The row's screen position is converted once and the pitch added per slot, so the rows
        // follow the shared layout if it moves.
        const double y = lay::PictureY(row.y) + lay::kSlotPitch * s;
        cairo_rectangle(cr, row.x - 2, y + 2, row.w + 4, row.h - 4);
        SetRgb(cr, pal::kParchmentLight, 0.92);
        // The path is kept after filling so that the stroke below can outline the same rectangle.
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, 0.85);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // Divides the two columns headed above, whose texts start at 160 and 505.
        cairo_move_to(cr, 480, y + 10);
        cairo_line_to(cr, 480, y + 60);
        SetRgb(cr, pal::kInk, 0.35);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        Seal(cr, 104, y + 12, 42, numbers[s], twin == art::Twin::Plain ? pal::kInk : pal::kVermilion,
             Hash(82, static_cast<uint32_t>(s)));
    }
    FretFrame(cr, 140, 148, 510, 232, Hex(0x4A3627), 3, 0);
    // A close mark where the pointer closes the screen.
    cairo_save(cr);
    // Moves the origin to the close box, so the mark's coordinates below are local to it and
    // follow the layout.
    cairo_translate(cr, lay::kCloseBox.x, lay::PictureY(lay::kCloseBox.y));
    Parchment(cr, 0, 0, kCrossSize, kCrossSize, 83, pal::kParchmentLight, 0.6);
    // A 3 pixel stroke reaches 1.5 to either side of its path, so this inset puts the border's
    // outer edge exactly on the edge of the box.
    cairo_rectangle(cr, 1.5, 1.5, kCrossSize - 3, kCrossSize - 3);
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const Rgb c = twin == art::Twin::Plain ? pal::kInk : pal::kVermilion;
    // Both strokes pass through (23, 23), which makes the cross.
    Brush(cr, {{12, 11}, {23, 23}, {34, 35}}, 4.5, 6.5, c, 1.0, 0.2, 91);
    Brush(cr, {{34, 11}, {23, 23}, {12, 35}}, 4.5, 6.5, c, 1.0, 0.2, 92);
    cairo_restore(cr);
    Grain(cr, 84, 4);
}

// The job runs after this call returns, so the lambda copies what it needs. For rel only the
// pointer is copied: pass a string literal or something else that outlives the jobs.
void Add(std::vector<PictureJob>& jobs, const char* rel, int w, int h, ScreenDraw draw) {
    jobs.push_back({rel, {rel}, {}, [rel, w, h, draw](const DrawContext& ctx) {
                        return art::WriteTwins(ctx.resDir, rel, w, h, draw);
                    }});
}

}  // namespace

void AddScreenPictures(std::vector<PictureJob>& jobs) {
    Add(jobs, "01a.sbp", kScreenW, kScreenH, Backdrop);
    Add(jobs, "black.sbp", kPlayW, kPlayH, InkBlack);
    Add(jobs, "white.sbp", kPlayW, kPlayH, WhiteGround);
    Add(jobs, "kuang.sbp", kPlayW, kPlayH, Frame);
    // Only the play area is kept, with no option lit; the bands are cut away.
    Add(jobs, "gmstart.sbp", kPlayW, kPlayH, [](cairo_t* cr, art::Twin t) {
        Cut(
            cr, t, [](cairo_t* c, art::Twin tw) { StartScreen(c, tw, -1); }, 0, kPlayTop);
    });
    const char* lit[4] = {"gmnew.sbp", "gmback.sbp", "gmwork.sbp", "gmend.sbp"};
    for (int k = 0; k < 4; ++k) {
        // k is captured by value in both lambdas because the loop has ended by the time the job
        // runs. The option positions are passed without taking off kPlayTop, since Cut works on
        // the whole screen.
        Add(jobs, lit[k], kOptionW, kOptionH, [k](cairo_t* cr, art::Twin t) {
            Cut(
                cr, t, [k](cairo_t* c, art::Twin tw) { StartScreen(c, tw, k); }, kOptionX[k], kOptionY[k]);
        });
    }
    Add(jobs, "history.sbp", kPlayW, kPlayH, PeriodScreen);
    Add(jobs, "maker.sbp", kPlayW, kPlayH, AboutScreen);
    Add(jobs, "save.sbp", kPlayW, kPlayH, SaveScreen);
}

}  // namespace camp
