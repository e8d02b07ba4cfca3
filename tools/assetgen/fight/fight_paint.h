// Brushes of the battle pictures: the palette of ink on parchment, paper
// grain, ink strokes, text, and the framed panels the battle screens share.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "art_canvas.h"

namespace fightart {

struct Rgb {
    double r, g, b;
};

constexpr Rgb Hex(uint32_t v) { return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0}; }

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb a, double f);  // f < 1 darker, > 1 lighter

namespace pal {
constexpr Rgb kParchment = Hex(0xe9dcc0);
constexpr Rgb kParchmentDeep = Hex(0xd6c39c);
constexpr Rgb kParchmentPale = Hex(0xf3ead6);
constexpr Rgb kInk = Hex(0x2b2118);
constexpr Rgb kInkSoft = Hex(0x5a4a3a);
constexpr Rgb kVermilion = Hex(0xb5372a);
constexpr Rgb kVermilionDeep = Hex(0x8a2a20);
constexpr Rgb kGold = Hex(0xc99a3b);
constexpr Rgb kGrass = Hex(0xb3b47f);
constexpr Rgb kGrassDeep = Hex(0x8f9a5e);
constexpr Rgb kRoad = Hex(0xd8c08e);
constexpr Rgb kRoadDeep = Hex(0xb99a66);
constexpr Rgb kLeaf = Hex(0x667f4c);
constexpr Rgb kLeafDeep = Hex(0x3f5a36);
constexpr Rgb kPine = Hex(0x4d6a4a);
constexpr Rgb kHill = Hex(0xa6a46a);
constexpr Rgb kRock = Hex(0x8e8b7c);
constexpr Rgb kRockBlue = Hex(0x71808a);
constexpr Rgb kWater = Hex(0x7fa3aa);
constexpr Rgb kWaterDeep = Hex(0x5d8791);
constexpr Rgb kSea = Hex(0x5b7f94);
constexpr Rgb kSeaDeep = Hex(0x46677d);
constexpr Rgb kSand = Hex(0xe2cf9f);
constexpr Rgb kWood = Hex(0x9c6b3e);
constexpr Rgb kWoodDeep = Hex(0x6b4526);
constexpr Rgb kWall = Hex(0xa8987a);
constexpr Rgb kRoof = Hex(0x4a4640);
constexpr Rgb kThatch = Hex(0xbf9f62);
constexpr Rgb kSky = Hex(0xcfd8d3);
constexpr Rgb kCloth = Hex(0x3f5f7a);  // soldiers' coats
constexpr Rgb kSkin = Hex(0xe0b98c);
constexpr Rgb kSteel = Hex(0x9aa0a0);
constexpr Rgb kHorse = Hex(0x8a5a36);
}  // namespace pal

void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0);

// Fills the rectangle with `base` and sprinkles fibres and specks of
// lighter and darker paper over it.
void PaperGrain(cairo_t* cr, double x, double y, double w, double h, Rgb base, art::Noise& noise, double density = 1.0,
                double strength = 0.06);

// A ragged closed blob round (cx, cy): the path only.
void BlobPath(cairo_t* cr, double cx, double cy, double rx, double ry, art::Noise& noise, double rough = 0.18,
              int points = 14);

// A brush line through the points, thicker in the middle.
void InkLine(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, double width, Rgb colour,
             double alpha = 1.0);

// Draws `fn` nine times shifted by the tile size, clipped to the tile, so a
// texture runs on seamlessly into the next tile.
void Wrapped(cairo_t* cr, double size, const std::function<void(double dx, double dy)>& fn);

enum class Face { Brush, Plain };

// Text in the game's faces; (x, y) is the centre of the text's box when
// `centred`, else its top-left corner.
void Text(cairo_t* cr, const char* utf8, Face face, double px, double x, double y, Rgb colour, bool centred = true,
          double alpha = 1.0);

// The framed panel of the battle screens: parchment, a double ink rule and
// vermilion corner marks.
void Panel(cairo_t* cr, double x, double y, double w, double h, art::Noise& noise, Rgb ground = pal::kParchment);

// A rounded rectangle path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

}  // namespace fightart
