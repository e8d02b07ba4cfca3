/*
 * Resolves the SDL_ttf and fontconfig functions by name into tables of function pointers. Ttf and
 * Fc each run Load inside the initialiser of a function static, so the work happens once and later
 * calls get the same pointer, or the same null. A failed load is therefore kept for the life of
 * the process and not tried again. RasteriserFiles merely builds path names and opens nothing.
 */
#include "font_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>

#ifndef KELVARIN_FONT_LIBDIR
#define KELVARIN_FONT_LIBDIR "/usr/lib"
#endif

namespace plat {

namespace {

constexpr const char* kTtfName = "libSDL2_ttf-2.0.so.0";
constexpr const char* kFcName = "libfontconfig.so.1";

// Opens a library for good (it is never closed) and fills the functions
// named; false when anything is missing.
template <typename Api, size_t N>
bool Load(const char* soname, const char* const (&names)[N], Api& api) {
    // Names and table are matched by position alone: names[i] fills the i-th pointer, so both
    // lists must keep the same order. The assertion catches a differing count, not two swapped
    // names.
    static_assert(sizeof(Api) == N * sizeof(void*), "one name for each function of the table");
    void* lib = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "kelvarin: %s could not be loaded (%s); text is not drawn\n", soname, dlerror());
        return false;
    }
    void* slots[N];
    for (size_t i = 0; i < N; ++i) {
        slots[i] = dlsym(lib, names[i]);
        if (!slots[i]) {
            std::fprintf(stderr, "kelvarin: %s lacks %s; text is not drawn\n", soname, names[i]);
            return false;
        }
    }
    // Copied only once all names are found, so a failed load leaves the table as it was.
    std::memcpy(&api, slots, sizeof api);
    return true;
}

}  // namespace

const TtfApi* Ttf() {
    static const TtfApi* api = []() -> const TtfApi* {
        // Static, so that the pointer handed out stays valid after the lambda returns.
        static TtfApi t;
        static const char* const names[] = {"TTF_Init",           "TTF_OpenFont",
                                            "TTF_OpenFontRW",     "TTF_CloseFont",
                                            "TTF_SetFontStyle",   "TTF_GlyphIsProvided32",
                                            "TTF_FontAscent",     "TTF_FontHeight",
                                            "TTF_GlyphMetrics32", "TTF_RenderGlyph32_Shaded"};
        if (!Load(kTtfName, names, t)) return nullptr;
        // TTF_Init gives 0 on success; the table is withheld until then, so callers need not start
        // the library.
        if (t.Init() != 0) {
            std::fprintf(stderr, "kelvarin: the text rasteriser did not start; text is not drawn\n");
            return nullptr;
        }
        return &t;
    }();
    return api;
}

const FcApi* Fc() {
    static const FcApi* api = []() -> const FcApi* {
        static FcApi f;
        static const char* const names[] = {"FcPatternCreate",     "FcPatternDestroy",    "FcPatternAddString",
                                            "FcPatternAddInteger", "FcPatternAddLangSet", "FcPatternGetString",
                                            "FcPatternGetCharSet", "FcLangSetCreate",     "FcLangSetAdd",
                                            "FcLangSetDestroy",    "FcCharSetHasChar",    "FcConfigSubstitute",
                                            "FcDefaultSubstitute", "FcFontMatch"};
        return Load(kFcName, names, f) ? &f : nullptr;
    }();
    return api;
}

std::vector<std::string> RasteriserFiles() {
    std::vector<std::string> files;
    for (const char* name : {kTtfName, "libfreetype.so.6", "libharfbuzz.so.0"})
        files.push_back(std::string(KELVARIN_FONT_LIBDIR) + "/" + name);
    return files;
}

}  // namespace plat
