// Fonts, text colours and frames of the three display styles, read from the
// Font and ShowStyle sections of the settings file on every call, so an
// edited file takes effect at the next drawing.
#pragma once

#include <cstdint>
#include <string>

#include "canvas.h"

namespace kv {

// Style 1 (colour) uses the C keys and colour twins; 0 and 2 the B keys.
bool ColourStyle();
// Any style but 0 draws message panels on a picture.
bool PanelPictureStyle();

struct GameFont {
    int height = 50;      // logical units
    std::string faceGbk;  // at most 9 bytes, from the settings
};

// red + 256 x green + 65536 x blue, each component modulo 256, as 0x00RRGGBB.
uint32_t ColourFromComponents(int32_t r, int32_t g, int32_t b);

struct FrameStyle {
    int lineWidth = 5;
    uint32_t line = 0;
    uint32_t fill = 0xFFFFFF;
};

}  // namespace kv

kv::GameFont MakeGameFont(double scale);
void SetTextColourPair(int pair, kv::SurfaceId surface);
kv::FrameStyle MakeFrameStyle();

namespace kv {
// Writes GBK text with its top-left at (x, y) in the surface's text colour:
// one byte is half the font height wide, a double-byte character the full
// height. Returns the width drawn.
int DrawText(SurfaceId target, const char* gbk, int x, int y, const GameFont& font);
}  // namespace kv
