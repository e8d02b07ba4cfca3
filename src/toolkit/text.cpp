// Game text: GBK bytes laid out on a fixed pitch (a byte is half the font
// height wide), each character drawn by the platform's rasteriser.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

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

// The text is laid on a fixed pitch, but the faces found for it space Latin
// letters by their shapes: a heavy "m" or "W" is wider than its half cell.
// Such a letter is narrowed to its cell, so that it neither runs into its
// neighbours nor loses its edges under theirs. Letters whose whole picture
// fits are left exactly as drawn.
void FitToCell(plat::Glyph& g, int cellW) {
    if (cellW <= 0 || g.width <= cellW || g.height <= 0) return;
    int first = g.width, last = -1;  // the columns that carry ink
    for (int y = 0; y < g.height; ++y) {
        const uint8_t* row = &g.alpha[static_cast<size_t>(y) * g.width];
        for (int x = 0; x < g.width; ++x) {
            if (!row[x]) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    if (last < 0) return;
    const int ink = last - first + 1;
    if (ink <= cellW) {
        // Only the blank margins overhang: the ink alone is kept, to be
        // centred in the cell.
        std::vector<uint8_t> out(static_cast<size_t>(ink) * g.height);
        for (int y = 0; y < g.height; ++y)
            std::copy_n(&g.alpha[static_cast<size_t>(y) * g.width + first], ink, &out[static_cast<size_t>(y) * ink]);
        g.alpha = std::move(out);
        g.width = ink;
        return;
    }
    // Each new column averages the stretch of ink columns it covers,
    // partly covered columns counting by the part.
    std::vector<uint8_t> out(static_cast<size_t>(cellW) * g.height);
    for (int y = 0; y < g.height; ++y) {
        const uint8_t* row = &g.alpha[static_cast<size_t>(y) * g.width + first];
        for (int x = 0; x < cellW; ++x) {
            const double from = static_cast<double>(x) * ink / cellW;
            const double to = static_cast<double>(x + 1) * ink / cellW;
            double sum = 0;
            for (int c = static_cast<int>(from); c < ink && c < to; ++c)
                sum += row[c] * (std::min<double>(c + 1, to) - std::max<double>(c, from));
            out[static_cast<size_t>(y) * cellW + x] = static_cast<uint8_t>(std::min(255.0, sum * cellW / ink + 0.5));
        }
    }
    g.alpha = std::move(out);
    g.width = cellW;
}

// A character always takes the same cell (a single byte half a cell, a
// double-byte character a whole one), so the fitted glyph can be kept.
const plat::Glyph* GlyphOf(FaceCache& fc, uint32_t cp, int cellW) {
    auto it = fc.glyphs.find(cp);
    if (it != fc.glyphs.end()) return &it->second;
    plat::Glyph g;
    const plat::FontFace* face = fc.face->ok() && fc.face->HasGlyph(cp) ? fc.face.get() : fc.fallback.get();
    if (!face->ok() || !face->Render(cp, g)) g = plat::Glyph{};
    FitToCell(g, cellW);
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

void FillBox(Surface& s, int x0, int y0, int w, int h, uint32_t rgb) {
    if (w > 0) s.NoteDrawnRows(y0, y0 + h);
    for (int y = std::max(0, y0); y < std::min(kH, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(kW, x0 + w); ++x) s.px[y * kW + x] = rgb;
}

void PutGlyph(Surface& s, const plat::Glyph& g, int x0, int y0, uint32_t colour) {
    // The columns of the glyph that fall on the screen.
    const int gx0 = std::max(0, -x0);
    const int gx1 = std::min(g.width, kW - x0);
    if (gx0 >= gx1) return;
    s.NoteDrawnRows(y0, y0 + g.height);
    const uint32_t ink = colour & 0x00FFFFFFu;  // what full coverage blends to
    for (int gy = 0; gy < g.height; ++gy) {
        const int y = y0 + gy;
        if (y < 0 || y >= kH) continue;
        const uint8_t* alpha = &g.alpha[static_cast<size_t>(gy) * g.width];
        uint32_t* row = &s.px[y * kW];
        const auto put = [&](int gx) {
            const uint32_t a = alpha[gx];
            uint32_t& px = row[x0 + gx];
            if (a == 255)
                px = ink;
            else if (a)
                px = Blend(px, colour, a);
        };
        // Most of a glyph's box is empty: eight empty pixels are passed over
        // at once.
        int gx = gx0;
        for (; gx + 8 <= gx1; gx += 8) {
            uint64_t eight = 0;
            std::memcpy(&eight, alpha + gx, 8);
            if (eight == 0) continue;
            for (int k = gx; k < gx + 8; ++k) put(k);
        }
        for (; gx < gx1; ++gx) put(gx);
    }
}

// A lead byte with a byte after it opens a double-byte character.
bool IsWide(std::string_view text, size_t i) {
    return static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size();
}

// How far the text reaches on the grid: a full cell per double-byte
// character, half a cell per single byte.
int TextWidth(std::string_view text, int h) {
    int w = 0;
    for (size_t i = 0; i < text.size();) {
        const bool wide = IsWide(text, i);
        w += wide ? h : h / 2;
        i += wide ? 2 : 1;
    }
    return w;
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
    const std::string_view text(gbk);
    // A Latin letter such as "m" is wider than its half cell and reaches into
    // its neighbours' cells; the background goes down for the whole text
    // before any letter, so no cell's background wipes the letter before it.
    if (!s.transparentText) FillBox(s, x, y, TextWidth(text, h), h, s.backColour);
    int cx = x;
    for (size_t i = 0; i < text.size();) {
        const bool wide = IsWide(text, i);
        const size_t len = wide ? 2 : 1;
        const int cellW = wide ? h : h / 2;
        const char32_t cp = CodePointOf(text.substr(i, len));
        if (cp != kNoCodePoint && cp != U' ' && cp != U'\u3000') {
            const plat::Glyph* g = GlyphOf(*fc, static_cast<uint32_t>(cp), cellW);
            if (g->width > 0) PutGlyph(s, *g, cx + (cellW - g->width) / 2, y + (h - line) / 2, s.textColour);
        }
        cx += cellW;
        i += len;
    }
    return cx - x;
}

}  // namespace kv
