// The game font: fontconfig finds a face for the game's face names, SDL_ttf
// renders its glyphs. Works without a window (the headless runner draws too).
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

#include "platform.h"

namespace plat {

namespace {

bool EnsureTtf() {
    static const bool ready = TTF_Init() == 0;
    return ready;
}

// The classic face names the settings use, and the installed families that
// serve them; any font covering simplified Chinese is the last resort.
const std::map<std::string, std::vector<std::string>>& FamilyAliases() {
    static const std::map<std::string, std::vector<std::string>> aliases = {
        {"黑体", {"WenQuanYi Zen Hei", "Noto Sans CJK SC", "Droid Sans Fallback"}},
        {"隶书", {"AR PL UKai CN", "AR PL UKai TW", "WenQuanYi Zen Hei"}},
        {"楷体", {"AR PL UKai CN", "WenQuanYi Zen Hei"}},
        {"宋体", {"AR PL UMing CN", "Noto Serif CJK SC", "WenQuanYi Zen Hei"}},
    };
    return aliases;
}

// True when the font fontconfig matched covers a sample of common GB2312
// characters (the match for a bare Chinese name is often a Latin font).
bool CoversChinese(FcPattern* font) {
    FcCharSet* cs = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch || !cs) return false;
    for (FcChar32 c : {0x4E09u, 0x56FDu, 0x5F00u, 0x59CBu, 0x6B66u, 0x5C06u}) {
        if (!FcCharSetHasChar(cs, c)) return false;
    }
    return true;
}

std::string MatchFamily(const std::string& family) {
    FcPattern* pat = FcPatternCreate();
    if (!family.empty()) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcLangSet* ls = FcLangSetCreate();
    FcLangSetAdd(ls, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pat, FC_LANG, ls);
    FcLangSetDestroy(ls);
    FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_HEAVY);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pat, &result);
    std::string file;
    if (font && CoversChinese(font)) {
        FcChar8* f = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &f) == FcResultMatch) file = reinterpret_cast<char*>(f);
    }
    if (font) FcPatternDestroy(font);
    FcPatternDestroy(pat);
    return file;
}

}  // namespace

std::string ResolveFontFile(const std::string& faceUtf8) {
    static std::map<std::string, std::string> cache;
    auto it = cache.find(faceUtf8);
    if (it != cache.end()) return it->second;
    std::string file;
    auto alias = FamilyAliases().find(faceUtf8);
    if (alias != FamilyAliases().end()) {
        for (const auto& fam : alias->second) {
            file = MatchFamily(fam);
            if (!file.empty()) break;
        }
    }
    if (file.empty()) file = MatchFamily(faceUtf8);
    if (file.empty()) file = MatchFamily("");
    cache[faceUtf8] = file;
    return file;
}

namespace {

// A font file is mapped once and every face opened from it reads its glyphs
// straight from memory (a stream on the file seeks and reads for every
// glyph). The mappings live for the whole run: the game uses a few files.
const MappedFile* FontFileData(const std::string& file) {
    static auto* files = new std::map<std::string, std::unique_ptr<MappedFile>>();  // outlives every face
    auto& slot = (*files)[file];
    if (!slot) slot = std::make_unique<MappedFile>(file);
    return slot->ok() && slot->size() <= static_cast<size_t>(INT32_MAX) ? slot.get() : nullptr;
}

}  // namespace

FontFace::FontFace(const std::string& file, int pixelSize) {
    if (!EnsureTtf() || file.empty() || pixelSize <= 0) return;
    if (const MappedFile* data = FontFileData(file)) {
        SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
        if (rw) font_ = TTF_OpenFontRW(rw, 1, pixelSize);  // the face closes the stream
    } else {
        font_ = TTF_OpenFont(file.c_str(), pixelSize);
    }
    // The game's font is the heaviest weight; faces without a heavy cut are
    // emboldened, except at small sizes where strokes would run together.
    if (font_ && pixelSize >= 24) TTF_SetFontStyle(static_cast<TTF_Font*>(font_), TTF_STYLE_BOLD);
}

FontFace::~FontFace() {
    if (font_) TTF_CloseFont(static_cast<TTF_Font*>(font_));
}

bool FontFace::HasGlyph(uint32_t codepoint) const {
    return font_ && TTF_GlyphIsProvided32(static_cast<TTF_Font*>(font_), codepoint) != 0;
}

int FontFace::Ascent() const { return font_ ? TTF_FontAscent(static_cast<TTF_Font*>(font_)) : 0; }
int FontFace::LineHeight() const { return font_ ? TTF_FontHeight(static_cast<TTF_Font*>(font_)) : 0; }

bool FontFace::Render(uint32_t codepoint, Glyph& out) const {
    if (!font_) return false;
    auto* font = static_cast<TTF_Font*>(font_);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
    SDL_Surface* s = TTF_RenderGlyph32_Shaded(font, codepoint, SDL_Color{255, 255, 255, 255}, SDL_Color{0, 0, 0, 0});
    if (!s) return false;
    out.width = s->w;
    out.height = s->h;
    out.left = 0;
    out.top = 0;
    out.advance = advance;
    out.alpha.assign(static_cast<size_t>(s->w) * s->h, 0);
    SDL_LockSurface(s);
    // A shaded glyph is 8-bit palettised: index 0 background .. 255 ink.
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        std::memcpy(&out.alpha[static_cast<size_t>(y) * s->w], row, static_cast<size_t>(s->w));
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace plat
