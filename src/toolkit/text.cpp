// Game text: GBK bytes laid out on a fixed pitch (a byte is half the font
// height wide), each character drawn by the platform's rasteriser.
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "gbk.h"
#include "style.h"

namespace kv {

namespace {

constexpr int kMaxTextHeight = kH;

struct FaceCache {
    std::unique_ptr<plat::FontFace> face;
    std::unordered_map<uint32_t, plat::Glyph> glyphs;
    std::unique_ptr<plat::FontFace> fallback;  // for characters the face lacks
};

FaceCache* FaceFor(const std::string& faceGbk, int height) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<FaceCache>> cache;
    auto& slot = cache[{faceGbk, height}];
    if (!slot) {
        slot = std::make_unique<FaceCache>();
        const int px = std::max(1, height * 9 / 10);
        slot->face = std::make_unique<plat::FontFace>(plat::ResolveFontFile(GbkToUtf8(faceGbk)), px);
        slot->fallback = std::make_unique<plat::FontFace>(plat::ResolveFontFile(""), px);
    }
    return slot.get();
}

const plat::Glyph* GlyphOf(FaceCache& fc, uint32_t cp) {
    auto it = fc.glyphs.find(cp);
    if (it != fc.glyphs.end()) return &it->second;
    plat::Glyph g;
    const plat::FontFace* face = fc.face->ok() && fc.face->HasGlyph(cp) ? fc.face.get() : fc.fallback.get();
    if (!face->ok() || !face->Render(cp, g)) g = plat::Glyph{};
    return &fc.glyphs.emplace(cp, std::move(g)).first->second;
}

constexpr char32_t kNoCodePoint = 0xFFFFFFFF;

// The character of one GBK byte or pair (kNoCodePoint when it has none),
// each converted once.
char32_t CodePointOf(std::string_view bytes) {
    static std::unordered_map<uint32_t, char32_t> known;
    uint32_t key = static_cast<uint32_t>(bytes.size()) << 16;
    for (char b : bytes) key = (key & 0xFFFF0000u) | ((key << 8) & 0xFFFFu) | static_cast<unsigned char>(b);
    auto it = known.find(key);
    if (it != known.end()) return it->second;
    const std::u32string cps = GbkToUnicode(bytes);
    return known[key] = cps.empty() ? kNoCodePoint : cps[0];
}

inline uint32_t Blend(uint32_t dst, uint32_t src, uint32_t a) {
    const uint32_t ia = 255 - a;
    const uint32_t r = (((src >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * ia) / 255;
    const uint32_t g = (((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * ia) / 255;
    const uint32_t b = ((src & 0xFF) * a + (dst & 0xFF) * ia) / 255;
    return (r << 16) | (g << 8) | b;
}

void FillCell(Surface& s, int x0, int y0, int w, int h, uint32_t rgb) {
    for (int y = std::max(0, y0); y < std::min(kH, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(kW, x0 + w); ++x) s.px[y * kW + x] = rgb;
}

void PutGlyph(Surface& s, const plat::Glyph& g, int x0, int y0, uint32_t colour) {
    // The columns of the glyph that fall on the screen.
    const int gx0 = std::max(0, -x0);
    const int gx1 = std::min(g.width, kW - x0);
    if (gx0 >= gx1) return;
    const uint32_t ink = colour & 0x00FFFFFFu;  // what full coverage blends to
    for (int gy = 0; gy < g.height; ++gy) {
        const int y = y0 + gy;
        if (y < 0 || y >= kH) continue;
        const uint8_t* alpha = &g.alpha[static_cast<size_t>(gy) * g.width];
        uint32_t* row = &s.px[y * kW];
        for (int gx = gx0; gx < gx1; ++gx) {
            const uint32_t a = alpha[gx];
            uint32_t& px = row[x0 + gx];
            if (a == 255)
                px = ink;
            else if (a)
                px = Blend(px, colour, a);
        }
    }
}

}  // namespace

int DrawText(SurfaceId target, const char* gbk, int x, int y, const GameFont& font) {
    if (!gbk || !*gbk || font.height <= 0) return 0;
    Surface& s = SurfaceOf(target);
    // A font size from a damaged settings file may be absurd; nothing taller
    // than the screen can be shown anyway.
    const int h = std::min(font.height, kMaxTextHeight);
    FaceCache* fc = FaceFor(font.faceGbk, h);
    const int line = fc->face->ok() ? fc->face->LineHeight() : fc->fallback->LineHeight();
    int cx = x;
    const std::string_view text(gbk);
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool wide = c >= 0x81 && i + 1 < text.size();
        const size_t len = wide ? 2 : 1;
        const int cellW = wide ? h : h / 2;
        if (!s.transparentText) FillCell(s, cx, y, cellW, h, s.backColour);
        const char32_t cp = CodePointOf(text.substr(i, len));
        if (cp != kNoCodePoint && cp != U' ' && cp != U'\u3000') {
            const plat::Glyph* g = GlyphOf(*fc, static_cast<uint32_t>(cp));
            if (g->width > 0) PutGlyph(s, *g, cx + (cellW - g->width) / 2, y + (h - line) / 2, s.textColour);
        }
        cx += cellW;
        i += len;
    }
    return cx - x;
}

}  // namespace kv
