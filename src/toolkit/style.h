// How text and panel frames look in the chosen display style. Nothing is
// cached: each call asks the settings file again, so a player who edits the
// fonts or frame colours sees the change on the next thing drawn.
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

// Packs three settings values into one 0x00RRGGBB colour; values beyond a
// byte wrap around rather than spill into the next channel.
uint32_t ColourFromComponents(int32_t r, int32_t g, int32_t b);

struct FrameStyle {
    int lineWidth = 5;
    uint32_t line = 0;
    uint32_t fill = 0xFFFFFF;
};

}  // namespace kv

// The font size of the settings ([Font] CFontSize or BFontSize, 50 the
// normal) times scale; a size outside kMinFontSize..kMaxFontSize is taken
// as the nearest of the two (beyond them the side panel's texts no longer
// fit, or are too small to read).
constexpr int32_t kMinFontSize = 30, kMaxFontSize = 56;
kv::GameFont MakeGameFont(double scale);
void SetTextColourPair(int pair, kv::SurfaceId surface);
kv::FrameStyle MakeFrameStyle();

namespace kv {
// Writes GBK text from (x, y) down and to the right in the surface's text
// colour, on a fixed grid (a Chinese character a square cell, a Latin byte
// half of one), and gives back how wide the text came out.
int DrawText(SurfaceId target, const char* gbk, int x, int y, const GameFont& font);
}  // namespace kv
