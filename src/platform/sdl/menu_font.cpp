// A stored atlas is the baked atlas written out field by field: a header
// naming what it was baked from, the texture's size and the special
// coordinates the toolkit keeps beside it, the font's metrics and its glyph
// table, then the texture's alpha pixels. Little-endian; every count,
// size and coordinate is checked before the atlas is put together from it.
#include "menu_font.h"

#include <imgui.h>

#include <cmath>
#include <cstring>

#include "platform/glyph_store.h"

namespace plat {

namespace {

constexpr char kMagic[4] = {'K', 'V', 'M', 'A'};
// Raised whenever the bake below or this layout changes.
constexpr uint32_t kLayout = 2;
constexpr int kMaxSide = 8192;
constexpr int kLines = IM_DRAWLIST_TEX_LINES_WIDTH_MAX + 1;

class Out {
public:
    void U16(uint16_t v) { Raw(&v, 2); }
    void U32(uint32_t v) { Raw(&v, 4); }
    void I32(int32_t v) { Raw(&v, 4); }
    void F32(float v) { Raw(&v, 4); }
    void Vec(const ImVec2& v) { F32(v.x), F32(v.y); }
    void Raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    std::vector<uint8_t> bytes;
};

class In {
public:
    In(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    bool ok() const { return ok_; }
    size_t left() const { return n_ - at_; }
    bool Raw(void* p, size_t n) {
        if (!ok_ || left() < n) return ok_ = false;
        std::memcpy(p, p_ + at_, n);
        at_ += n;
        return true;
    }
    uint16_t U16() {
        uint16_t v = 0;
        Raw(&v, 2);
        return v;
    }
    uint32_t U32() {
        uint32_t v = 0;
        Raw(&v, 4);
        return v;
    }
    int32_t I32() {
        int32_t v = 0;
        Raw(&v, 4);
        return v;
    }
    // A float that must be finite and within [lo, hi].
    float F32(float lo, float hi) {
        float v = 0;
        Raw(&v, 4);
        if (!std::isfinite(v) || v < lo || v > hi) ok_ = false;
        return v;
    }
    ImVec2 Uv() {
        const float x = F32(0, 1);
        return ImVec2(x, F32(0, 1));
    }

private:
    const uint8_t* p_;
    size_t n_;
    size_t at_ = 0;
    bool ok_ = true;
};

uint64_t Fnv(const void* p, size_t n) {
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < n; ++i) {
        h ^= static_cast<const uint8_t*>(p)[i];
        h *= 1099511628211ull;
    }
    return h;
}

void PutHeader(Out& o, const MenuFontRequest& request) {
    o.Raw(kMagic, sizeof kMagic);
    o.U32(kLayout);
    o.U32(IMGUI_VERSION_NUM);
    o.F32(request.pixelSize);
    o.U32(static_cast<uint32_t>(request.ranges.size()));
    for (unsigned short r : request.ranges) o.U16(r);
}

std::vector<uint8_t> Encode(const MenuFontRequest& request, const ImFontAtlas& atlas) {
    Out o;
    PutHeader(o, request);
    const ImFont& f = *atlas.Fonts[0];
    o.I32(atlas.TexWidth);
    o.I32(atlas.TexHeight);
    o.Vec(atlas.TexUvWhitePixel);
    for (const ImVec4& l : atlas.TexUvLines) o.F32(l.x), o.F32(l.y), o.F32(l.z), o.F32(l.w);
    o.F32(f.FontSize);
    o.F32(f.Ascent);
    o.F32(f.Descent);
    o.I32(f.MetricsTotalSurface);
    o.U16(f.FallbackChar);
    o.U16(f.EllipsisChar);
    o.U16(f.DotChar);
    o.U32(static_cast<uint32_t>(f.Glyphs.Size));
    for (const ImFontGlyph& g : f.Glyphs) {
        o.U32(g.Colored | (g.Visible << 1) | (g.Codepoint << 2));
        for (float v : {g.AdvanceX, g.X0, g.Y0, g.X1, g.Y1, g.U0, g.V0, g.U1, g.V1}) o.F32(v);
    }
    o.Raw(atlas.TexPixelsAlpha8, static_cast<size_t>(atlas.TexWidth) * static_cast<size_t>(atlas.TexHeight));
    return std::move(o.bytes);
}

// Puts the atlas together from stored bytes; false (the atlas left empty)
// when they are not a whole atlas of this request.
bool Decode(const MenuFontRequest& request, const std::vector<uint8_t>& bytes, ImFontAtlas& atlas) {
    Out want;
    PutHeader(want, request);
    if (bytes.size() < want.bytes.size() || std::memcmp(bytes.data(), want.bytes.data(), want.bytes.size()) != 0)
        return false;  // another request, layout or toolkit
    In in(bytes.data() + want.bytes.size(), bytes.size() - want.bytes.size());
    const int w = in.I32(), h = in.I32();
    if (!in.ok() || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
    const ImVec2 white = in.Uv();
    ImVec4 lines[kLines];
    for (ImVec4& l : lines) {
        const ImVec2 a = in.Uv(), b = in.Uv();
        l = ImVec4(a.x, a.y, b.x, b.y);
    }
    const float limit = request.pixelSize * 8 + 64;  // no glyph reaches this far from its pen
    // The bake keeps the size asked for; text is scaled by it.
    const float size = in.F32(request.pixelSize, request.pixelSize);
    const float ascent = in.F32(-limit, limit), descent = in.F32(-limit, limit);
    const int surface = in.I32();
    const uint16_t fallback = in.U16(), ellipsis = in.U16(), dot = in.U16();
    const uint32_t count = in.U32();
    if (!in.ok() || count == 0 || count >= 0xFFFF || count > in.left() / 40) return false;
    ImVector<ImFontGlyph> glyphs;
    glyphs.resize(static_cast<int>(count));
    for (ImFontGlyph& g : glyphs) {
        const uint32_t bits = in.U32();
        g.Colored = bits & 1;
        g.Visible = (bits >> 1) & 1;
        g.Codepoint = bits >> 2;
        g.AdvanceX = in.F32(-limit, limit);
        g.X0 = in.F32(-limit, limit), g.Y0 = in.F32(-limit, limit);
        g.X1 = in.F32(-limit, limit), g.Y1 = in.F32(-limit, limit);
        g.U0 = in.F32(0, 1), g.V0 = in.F32(0, 1), g.U1 = in.F32(0, 1), g.V1 = in.F32(0, 1);
        if (g.Codepoint > IM_UNICODE_CODEPOINT_MAX) return false;
    }
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (!in.ok() || in.left() != pixels) return false;

    atlas.Clear();
    atlas.TexWidth = w;
    atlas.TexHeight = h;
    atlas.TexPixelsAlpha8 = static_cast<unsigned char*>(IM_ALLOC(pixels));
    in.Raw(atlas.TexPixelsAlpha8, pixels);
    atlas.TexUvScale = ImVec2(1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
    atlas.TexUvWhitePixel = white;
    for (int i = 0; i < kLines; ++i) atlas.TexUvLines[i] = lines[i];
    ImFont* font = IM_NEW(ImFont)();
    font->ContainerAtlas = &atlas;
    font->FontSize = size;
    font->Ascent = ascent;
    font->Descent = descent;
    font->MetricsTotalSurface = surface;
    font->Glyphs.swap(glyphs);
    font->FallbackChar = fallback;
    font->EllipsisChar = ellipsis;
    font->DotChar = dot;
    font->BuildLookupTable();
    atlas.Fonts.push_back(font);
    atlas.TexReady = true;
    return true;
}

// The bake itself: the font file rasterised at the size over the ranges.
bool Bake(const MenuFontRequest& request, ImFontAtlas& atlas) {
    atlas.Clear();
    // As tall as the glyphs need, not the next power of two: half the
    // pixels to convert, upload and keep.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    ImFontConfig cfg;
    cfg.OversampleH = 1;
    cfg.PixelSnapH = true;
    const bool ok =
        atlas.AddFontFromFileTTF(request.file.c_str(), request.pixelSize, &cfg, request.ranges.data()) != nullptr &&
        atlas.Build();
    // The font file (a Chinese one is some 17 MB) was only needed for the bake.
    atlas.ClearInputData();
    if (!ok) atlas.Clear();
    return ok;
}

}  // namespace

std::string MenuFontKey(const MenuFontRequest& request) {
    const FileIdentity id = IdentityOf(request.file);
    return "menu " + request.file + " " + std::to_string(id.size) + " " + std::to_string(id.mtimeNs) + " " +
           std::to_string(id.inode) + " " + std::to_string(request.pixelSize) + " " +
           std::to_string(Fnv(request.ranges.data(), request.ranges.size() * sizeof(unsigned short)));
}

MenuFontFrom LoadMenuFont(const MenuFontRequest& request, GlyphStore* store) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const bool usable = !request.file.empty() && !request.ranges.empty() && request.ranges.back() == 0 &&
                        IdentityOf(request.file).size > 0;
    if (usable) {
        const std::string key = MenuFontKey(request);
        if (store) {
            const std::vector<uint8_t>* stored = store->Atlas(key);
            if (stored && Decode(request, *stored, atlas)) return MenuFontFrom::Store;
            // Damaged or of another build: baked again below, and replaced.
            if (stored) store->DropAtlas(key);
        }
        if (Bake(request, atlas)) {
            if (store) store->SetAtlas(key, Encode(request, atlas));
            return MenuFontFrom::Bake;
        }
    }
    // No Chinese font installed: at least the digits show.
    atlas.Clear();
    atlas.AddFontDefault();
    atlas.Build();
    atlas.ClearInputData();
    return MenuFontFrom::Default;
}

std::vector<uint8_t> MenuFontSnapshot() {
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    Out o;
    o.I32(atlas.TexWidth);
    o.I32(atlas.TexHeight);
    if (atlas.TexPixelsAlpha8) o.Raw(atlas.TexPixelsAlpha8, size_t(atlas.TexWidth) * size_t(atlas.TexHeight));
    o.Vec(atlas.TexUvScale);
    o.Vec(atlas.TexUvWhitePixel);
    for (const ImVec4& l : atlas.TexUvLines) o.F32(l.x), o.F32(l.y), o.F32(l.z), o.F32(l.w);
    o.U32(atlas.TexReady);
    o.U32(static_cast<uint32_t>(atlas.Fonts.Size));
    for (const ImFont* f : atlas.Fonts) {
        for (float v : {f->FontSize, f->Ascent, f->Descent, f->Scale, f->FallbackAdvanceX}) o.F32(v);
        o.I32(f->MetricsTotalSurface);
        o.U16(f->FallbackChar), o.U16(f->EllipsisChar), o.U16(f->DotChar);
        o.I32(f->FallbackGlyph ? static_cast<int32_t>(f->FallbackGlyph - f->Glyphs.Data) : -1);
        o.U32(f->DirtyLookupTables);
        o.I32(f->ConfigDataCount);
        for (const ImFontGlyph& g : f->Glyphs) {
            o.U32(g.Colored | (g.Visible << 1) | (g.Codepoint << 2));
            for (float v : {g.AdvanceX, g.X0, g.Y0, g.X1, g.Y1, g.U0, g.V0, g.U1, g.V1}) o.F32(v);
        }
        for (float a : f->IndexAdvanceX) o.F32(a);
        for (ImWchar i : f->IndexLookup) o.U32(i);
        o.Raw(f->Used4kPagesMap, sizeof f->Used4kPagesMap);
    }
    return std::move(o.bytes);
}

MenuFontContext::MenuFontContext() : before_(ImGui::GetCurrentContext()) {
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
}

MenuFontContext::~MenuFontContext() {
    ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(before_));
}

}  // namespace plat
