#include "banner_flag.h"

#include "canvas.h"

namespace kv {

namespace {
constexpr int kFlagW = 18, kFlagH = 22;  // as the generator draws them
}  // namespace

std::string BannerPicture(int32_t banner) { return "Res\\City\\flag" + std::to_string(banner) + ".sbp"; }
std::string BannerMask(int32_t banner) { return "Res\\City\\flag" + std::to_string(banner) + "m.sbp"; }

void DrawBannerFlag(int32_t banner, int x, int y) {
    if (banner < 0 || banner >= kBannerCount) return;
    // Picture operations place the corner 50 lower than they are told.
    DrawMaskedPicture(BannerPicture(banner), BannerMask(banner), x - kFlagW / 4, y - kFlagH - 50);
}

}  // namespace kv
