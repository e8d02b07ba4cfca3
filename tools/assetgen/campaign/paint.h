// The ink-and-parchment look shared by every campaign picture: the palette,
// paper grounds, brush strokes, text, seals, frames and small motifs.
#pragma once

#include "art_canvas.h"
#include "warp.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace camp {

struct Rgb {
    double r, g, b;  // 0..1
};

constexpr Rgb Hex(unsigned v) { return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0}; }

namespace pal {
inline constexpr Rgb kParchment = Hex(0xE9DCC0);
inline constexpr Rgb kParchmentLight = Hex(0xF3EAD6);
inline constexpr Rgb kParchmentDark = Hex(0xD4C19B);
inline constexpr Rgb kParchmentEdge = Hex(0xB89D6E);
inline constexpr Rgb kInk = Hex(0x2B2118);
inline constexpr Rgb kInkSoft = Hex(0x5A4A3A);
inline constexpr Rgb kVermilion = Hex(0xB5372A);
inline constexpr Rgb kVermilionDeep = Hex(0x8C2A20);
inline constexpr Rgb kGold = Hex(0xB08A46);
inline constexpr Rgb kGoldLight = Hex(0xD8BC7A);
inline constexpr Rgb kJade = Hex(0x6F8B6A);
inline constexpr Rgb kLand = Hex(0xE2D5B2);
inline constexpr Rgb kLandGreen = Hex(0xC9C99C);
inline constexpr Rgb kHill = Hex(0xB9A57A);
inline constexpr Rgb kMountain = Hex(0x8D8A6A);
inline constexpr Rgb kWater = Hex(0x6F9AA6);
inline constexpr Rgb kWaterYellow = Hex(0xA39A6A);
inline constexpr Rgb kSea = Hex(0x7E9FA4);
inline constexpr Rgb kSeaDeep = Hex(0x65878F);
inline constexpr Rgb kIndigo = Hex(0x34405A);
inline constexpr Rgb kNight = Hex(0x1E2433);
inline constexpr Rgb kSand = Hex(0xD9C596);
inline constexpr Rgb kSkin = Hex(0xE2BC96);
}  // namespace pal

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb a, double f);  // f < 1 darker, > 1 lighter (towards white)
void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0);

// Fonts: the brush face for titles and labels, the heavy face for small text.
inline const char* kBrushFace = "AR PL UKai CN";
inline const char* kHeavyFace = "WenQuanYi Zen Hei";

// --- grounds ---------------------------------------------------------------
// Aged paper over the rectangle: mottling, fibres and darker edges.
void Parchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Rgb base = pal::kParchment,
               double age = 1.0);
// Fine per-pixel grain over the whole target surface.
void Grain(cairo_t* cr, uint32_t seed, double amount);
// A soft dark edge inside the rectangle.
void Vignette(cairo_t* cr, double x, double y, double w, double h, double strength);

// --- strokes ---------------------------------------------------------------
std::vector<Vec2> Smooth(const std::vector<Vec2>& pts, int steps, bool closed = false);
// A brush stroke along pts whose width swells from w0 to w1, tapering at the ends.
void Brush(cairo_t* cr, const std::vector<Vec2>& pts, double w0, double w1, Rgb c, double alpha = 1.0,
           double taper = 0.15, uint32_t seed = 0);
void PathPoly(cairo_t* cr, const std::vector<Vec2>& pts, bool close);

// --- text ------------------------------------------------------------------
struct TextStyle {
    const char* face = kBrushFace;
    double px = 20;
    Rgb colour = pal::kInk;
    double alpha = 1.0;
    double align = 0.0;  // 0 left, 0.5 centre, 1 right (of x)
    bool bold = false;
    double halo = 0.0;  // width of a paper-coloured rim, 0 for none
    Rgb haloColour = pal::kParchmentLight;
    double haloAlpha = 0.85;
    double spacing = 0.0;  // extra letter spacing in pixels
};
// Draws text with its top at y; returns its width.
double Text(cairo_t* cr, const std::string& utf8, double x, double y, const TextStyle& s);
// One character under another, centred on x, starting at top y; returns the height.
double VerticalText(cairo_t* cr, const std::string& utf8, double x, double y, const TextStyle& s, double pitch);
double TextWidth(cairo_t* cr, const std::string& utf8, const TextStyle& s);
// Splits UTF-8 into characters.
std::vector<std::string> Glyphs(const std::string& utf8);

// --- motifs ----------------------------------------------------------------
// A square vermilion seal with its characters in paper colour.
void Seal(cairo_t* cr, double x, double y, double size, const std::string& chars, Rgb c = pal::kVermilion,
          uint32_t seed = 1);
// A double ink frame with fret corners.
void FretFrame(cairo_t* cr, double x, double y, double w, double h, Rgb c, double line, double inset);
// A rolled cloud scroll.
void Cloud(cairo_t* cr, double x, double y, double size, Rgb c, double alpha);
// An ink mountain with its shaded flank, base centred at (x, y).
void Peak(cairo_t* cr, double x, double y, double width, double height, uint32_t seed, Rgb wash, double inkAlpha);
// A rounded rectangle path.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A lacquered plaque (buttons and option boxes); lit plaques glow.
void Plaque(cairo_t* cr, double x, double y, double w, double h, bool lit, uint32_t seed, bool plain = false);
// A small pine or broadleaf tree.
void Tree(cairo_t* cr, double x, double y, double size, uint32_t seed, Rgb c, double alpha);

// Deterministic hash for seeds.
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);

}  // namespace camp

namespace camp {

// A layered ink landscape: misty ranges from far to near, over whatever is
// already drawn (the sky). `depth` layers; `dark` 0..1 deepens the ink.
struct LandscapeStyle {
    double x = 0, y = 0, w = 800, h = 480;  // area
    int layers = 4;
    double horizon = 0.45;  // top of the farthest range, as a share of h
    double rise = 0.22;     // height of the ridges, as a share of h
    Rgb farColour = Hex(0xA9B3B0);
    Rgb nearColour = Hex(0x39433F);
    double mist = 0.75;  // how much each range fades into mist at its foot
    double alpha = 1.0;
    uint32_t seed = 1;
};
void Landscape(cairo_t* cr, const LandscapeStyle& s);
// A ridge height in 0..1 at x for a layer (smooth, deterministic).
double Ridge(double x, uint32_t seed, double scale);
// A flight of birds as small brush ticks.
void Birds(cairo_t* cr, double x, double y, double size, int count, uint32_t seed, Rgb c, double alpha);

}  // namespace camp
