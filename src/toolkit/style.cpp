/*
 * Builds the font, text colour and frame look from the [Font] and [ShowStyle] sections of the
 * start-up ini, with Config().color choosing between the C and B keys. MakeGameFont and
 * MakeFrameStyle hand their result back, while SetTextColourPair stores its colour in the surface.
 * DrawText reads that colour, so the pair must be set before the text is drawn.
 */
#include "style.h"

#include <algorithm>

#include "gbk.h"
#include "log.h"
#include "profile.h"
#include "settings.h"

namespace kv {

bool ColourStyle() { return Config().color == 1; }
bool PanelPictureStyle() { return Config().color != 0; }

uint32_t ColourFromComponents(int32_t r, int32_t g, int32_t b) {
    // C++ keeps the sign in %, so 256 is added and the remainder taken again: -1 gives 255, 300
    // gives 44.
    const auto m = [](int32_t v) { return static_cast<uint32_t>(((v % 256) + 256) % 256); };
    return (m(r) << 16) | (m(g) << 8) | m(b);
}

}  // namespace kv

kv::GameFont MakeGameFont(double scale) {
    const bool c = kv::ColourStyle();
    const std::string ini = kv::StartupIniPath();
    kv::GameFont f;
    const char* key = c ? "CFontSize" : "BFontSize";
    const int32_t asked = kv::ProfileInt(ini, "Font", key, 50);
    // Any size the file holds is brought into the range the screens are laid
    // out for: glyphs far larger would cover the map, and the widths worked
    // out from them would overflow. Each new value out of range is logged once.
    const int32_t size = std::clamp(asked, kMinFontSize, kMaxFontSize);
    // Starts at 50, a size within the range, so the first bad size always differs from it and is
    // logged.
    static int32_t lastLogged = 50;
    if (size != asked && asked != lastLogged) {
        lastLogged = asked;
        WriteLog(2, "MakeGameFont", key, asked);
    }
    // The limits apply before scaling, and the cast drops the fraction: size 50 at scale 0.75
    // gives 37.
    f.height = static_cast<int>(size * scale);
    f.faceGbk = kv::ProfileString(ini, "Font", c ? "CFont" : "BFont", kv::G(c ? "隶书" : "黑体"), 9);
    return f;
}

void SetTextColourPair(int pair, kv::SurfaceId surface) {
    const std::string ini = kv::StartupIniPath();
    const std::string p = kv::ColourStyle() ? "CFont" : "BFont";
    // Any pair other than 1 reads the keys ending in 0.
    const std::string n = pair == 1 ? "1" : "0";
    const int32_t r = kv::ProfileInt(ini, "Font", p + "R" + n, 50);
    const int32_t g = kv::ProfileInt(ini, "Font", p + "G" + n, 50);
    const int32_t b = kv::ProfileInt(ini, "Font", p + "B" + n, 50);
    kv::SurfaceOf(surface).textColour = kv::ColourFromComponents(r, g, b);
}

kv::FrameStyle MakeFrameStyle() {
    const std::string ini = kv::StartupIniPath();
    const bool c = kv::ColourStyle();
    const auto get = [&](const char* key, int32_t def) {
        return kv::ProfileInt(ini, "ShowStyle", std::string(c ? "C" : "B") + key, def);
    };
    kv::FrameStyle s;
    s.lineWidth = get("LineSize", 5);
    s.line = c ? kv::ColourFromComponents(get("LineR", 180), get("LineG", 106), get("LineB", 41))
               : kv::ColourFromComponents(get("LineR", 0), get("LineG", 0), get("LineB", 0));
    s.fill = c ? kv::ColourFromComponents(get("BackR", 198), get("BackG", 151), get("BackB", 81))
               : kv::ColourFromComponents(get("BackR", 255), get("BackG", 255), get("BackB", 255));
    return s;
}
