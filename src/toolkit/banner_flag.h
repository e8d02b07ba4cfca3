// The banners a ruler's lands and armies show: a fixed set of a dozen, each a
// colour for the colour style and a black-and-white pattern for the plain
// ones. The colours live here so that the picture generator, which paints
// the flags, and the game, which paints the battle's small map, agree.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

constexpr int32_t kBannerCount = 12;
constexpr int32_t kNoBanner = -1;

// Cloth colour (0x00RRGGBB) of each banner, in banner order.
constexpr uint32_t kBannerColours[kBannerCount] = {0xC62828, 0x1E5AC8, 0x2E8B3A, 0xE0B020, 0x7B3FA0, 0xE8761E,
                                                   0x169C9C, 0x2A2238, 0xF4EAD0, 0xE060A0, 0x7A4A22, 0x78B8E8};

// The flag pictures of a banner: the picture and its mask (Res/City/).
std::string BannerPicture(int32_t banner);
std::string BannerMask(int32_t banner);

// Draws banner's flag with its foot at (x, y) of the screen (the back buffer);
// a number outside the set draws nothing.
void DrawBannerFlag(int32_t banner, int x, int y);

}  // namespace kv
