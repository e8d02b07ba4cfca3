// The menu bar's font atlas: baked from the font file once, then kept in
// the glyph store and taken back from it at the next start, so that a start
// does not rasterise some three thousand characters again. Nothing of the
// toolkit that draws the bar shows through this header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class GlyphStore;

struct MenuFontRequest {
    std::string file;  // the font file; empty when no Chinese font is installed
    float pixelSize = 16.0f;
    std::vector<unsigned short> ranges;  // pairs of first and last code point, closed by a 0
};

enum class MenuFontFrom { Store, Bake, Default };

// Fills the current toolkit context's font atlas. A stored atlas is taken
// only when it was baked from the same file (same stamp), size and ranges
// by this build of the toolkit, and holds together; anything else is baked
// afresh and stored in its place. store may be null (nothing kept).
MenuFontFrom LoadMenuFont(const MenuFontRequest& request, GlyphStore* store);

// Everything of the current atlas that drawn text depends on (the pixels,
// the glyph table and the tables built from it), as bytes: two atlases with
// equal snapshots draw the same.
std::vector<uint8_t> MenuFontSnapshot();

// The key a request's atlas is stored under.
std::string MenuFontKey(const MenuFontRequest& request);

// A toolkit context of its own for as long as it lives, for loading a font
// outside a window (tests).
class MenuFontContext {
public:
    MenuFontContext();
    ~MenuFontContext();
    MenuFontContext(const MenuFontContext&) = delete;
    MenuFontContext& operator=(const MenuFontContext&) = delete;

private:
    void* context_;
    void* before_;
};

}  // namespace plat
