// The text rasteriser and the font configuration are loaded only when a
// glyph or a face match is missing from the glyph store: a warm start then
// never maps, relocates or initialises them (a dozen shared libraries with
// what they pull in).
#pragma once

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct TtfApi {
    decltype(&TTF_Init) Init;
    decltype(&TTF_OpenFont) OpenFont;
    decltype(&TTF_OpenFontRW) OpenFontRW;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontStyle) SetFontStyle;
    decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32;
    decltype(&TTF_FontAscent) FontAscent;
    decltype(&TTF_FontHeight) FontHeight;
    decltype(&TTF_GlyphMetrics32) GlyphMetrics32;
    decltype(&TTF_RenderGlyph32_Shaded) RenderGlyph32_Shaded;
};

struct FcApi {
    decltype(&FcPatternCreate) PatternCreate;
    decltype(&FcPatternDestroy) PatternDestroy;
    decltype(&FcPatternAddString) PatternAddString;
    decltype(&FcPatternAddInteger) PatternAddInteger;
    decltype(&FcPatternAddLangSet) PatternAddLangSet;
    decltype(&FcPatternGetString) PatternGetString;
    decltype(&FcPatternGetCharSet) PatternGetCharSet;
    decltype(&FcLangSetCreate) LangSetCreate;
    decltype(&FcLangSetAdd) LangSetAdd;
    decltype(&FcLangSetDestroy) LangSetDestroy;
    decltype(&FcCharSetHasChar) CharSetHasChar;
    decltype(&FcConfigSubstitute) ConfigSubstitute;
    decltype(&FcDefaultSubstitute) DefaultSubstitute;
    decltype(&FcFontMatch) FontMatch;
};

// Loaded (and, for the rasteriser, initialised) on the first call; null
// when the library or one of its functions is missing, which is said once
// on the standard error.
const TtfApi* Ttf();
const FcApi* Fc();

// The files of the rasterising libraries that the loader would map, named
// without loading them (for the glyph store's fingerprint).
std::vector<std::string> RasteriserFiles();

}  // namespace plat
