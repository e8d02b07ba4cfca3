// The menu bar's font atlas kept in the glyph store: a stored atlas draws
// exactly as a fresh bake, and one that is damaged, stale or of another
// request is never used but baked again and replaced.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/glyph_store.h"
#include "platform/platform.h"
#include "platform/sdl/menu_font.h"

namespace {

using plat::MenuFontFrom;

plat::MenuFontRequest Request() {
    plat::MenuFontRequest s;
    s.file = plat::ResolveFontFile("宋体");
    s.pixelSize = 16.0f;
    // ASCII, CJK punctuation and a block of common characters.
    s.ranges = {0x20, 0x7E, 0x3000, 0x303F, 0x4E00, 0x4F80, 0};
    return s;
}

struct Loaded {
    MenuFontFrom from;
    std::vector<uint8_t> snapshot;
};

Loaded Load(const plat::MenuFontRequest& request, plat::GlyphStore* store) {
    plat::MenuFontContext context;
    Loaded l;
    l.from = plat::LoadMenuFont(request, store);
    l.snapshot = plat::MenuFontSnapshot();
    return l;
}

constexpr uint64_t kLibs = 7, kConfig = 9;

TEST(MenuFont, AStoredAtlasIsTheFreshBakeAndSurvivesTheStoreFile) {
    const plat::MenuFontRequest request = Request();
    ASSERT_FALSE(request.file.empty()) << "no Chinese font installed";
    plat::GlyphStore first(kLibs, kConfig);
    const Loaded baked = Load(request, &first);
    ASSERT_EQ(baked.from, MenuFontFrom::Bake);
    EXPECT_TRUE(first.dirty());
    ASSERT_NE(first.Atlas(plat::MenuFontKey(request)), nullptr);

    // The next start reads the store's file and draws from it.
    const std::vector<uint8_t> file = first.Serialise();
    plat::GlyphStore next(kLibs, kConfig);
    ASSERT_TRUE(next.Parse(file.data(), file.size()));
    const Loaded stored = Load(request, &next);
    EXPECT_EQ(stored.from, MenuFontFrom::Store);
    EXPECT_FALSE(next.dirty());
    ASSERT_EQ(stored.snapshot.size(), baked.snapshot.size());
    EXPECT_TRUE(stored.snapshot == baked.snapshot);

    // Other rasterising libraries: the store holds nothing, the atlas is baked.
    plat::GlyphStore otherLibs(kLibs + 1, kConfig);
    ASSERT_TRUE(otherLibs.Parse(file.data(), file.size()));
    EXPECT_EQ(Load(request, &otherLibs).from, MenuFontFrom::Bake);
}

TEST(MenuFont, AnotherRequestOrFontStampIsBakedBesideTheStoredOne) {
    const plat::MenuFontRequest request = Request();
    ASSERT_FALSE(request.file.empty());
    plat::GlyphStore store(kLibs, kConfig);
    Load(request, &store);
    plat::MenuFontRequest wider = request;
    wider.ranges.insert(wider.ranges.end() - 1, {0x5000, 0x5010});
    plat::MenuFontRequest larger = request;
    larger.pixelSize = 18.0f;
    for (const plat::MenuFontRequest& other : {wider, larger}) {
        const Loaded l = Load(other, &store);
        EXPECT_EQ(l.from, MenuFontFrom::Bake);
        EXPECT_TRUE(l.snapshot == Load(other, nullptr).snapshot);
        EXPECT_EQ(Load(other, &store).from, MenuFontFrom::Store);
    }
    // Only the newest few are kept, the first of them among them.
    EXPECT_EQ(Load(request, &store).from, MenuFontFrom::Store);

    // Bytes stored under one request never stand for another's atlas, even
    // when the keys were to meet.
    const std::vector<uint8_t> own = *store.Atlas(plat::MenuFontKey(request));
    store.SetAtlas(plat::MenuFontKey(wider), own);
    EXPECT_EQ(Load(wider, &store).from, MenuFontFrom::Bake);

    // No font at all: the toolkit's own, nothing stored.
    plat::MenuFontRequest none = request;
    none.file = "/nonexistent/font.ttf";
    plat::GlyphStore empty(kLibs, kConfig);
    EXPECT_EQ(Load(none, &empty).from, MenuFontFrom::Default);
    EXPECT_FALSE(empty.dirty());
}

// Where the fields after the stored header lie.
struct Layout {
    size_t header, width, height, lines, metrics, count, glyphs;
};
Layout LayoutOf(const plat::MenuFontRequest& request) {
    Layout l;
    l.header = 4 + 4 + 4 + 4 + 4 + 2 * request.ranges.size();
    l.width = l.header;
    l.height = l.header + 4;
    l.lines = l.header + 8 + 8;
    l.metrics = l.lines + 64 * 16;
    l.count = l.metrics + 3 * 4 + 4 + 3 * 2;
    l.glyphs = l.count + 4;
    return l;
}

void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); }
void PutF32(std::vector<uint8_t>& b, size_t at, float v) { std::memcpy(&b[at], &v, 4); }

TEST(MenuFont, DamagedStoredAtlasesAreRefusedAndBakedAgain) {
    const plat::MenuFontRequest request = Request();
    ASSERT_FALSE(request.file.empty());
    const std::string key = plat::MenuFontKey(request);
    plat::GlyphStore source(kLibs, kConfig);
    const Loaded fresh = Load(request, &source);
    const std::vector<uint8_t> good = *source.Atlas(key);
    const Layout at = LayoutOf(request);
    ASSERT_GT(good.size(), at.glyphs + 40);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"the header only", std::vector<uint8_t>(good.begin(), good.begin() + long(at.header))});
    cases.push_back({"one pixel short", std::vector<uint8_t>(good.begin(), good.end() - 1)});
    auto longer = good;
    longer.push_back(0);
    cases.push_back({"a byte too many", longer});
    auto layout = good;
    layout[4] ^= 1;
    cases.push_back({"another layout", layout});
    auto toolkit = good;
    toolkit[8] ^= 1;
    cases.push_back({"another toolkit version", toolkit});
    auto wide = good;
    PutU32(wide, at.width, 0x7FFFFFFF);
    cases.push_back({"absurd width", wide});
    auto flat = good;
    PutU32(flat, at.height, 0);
    cases.push_back({"no height", flat});
    auto count = good;
    PutU32(count, at.count, 0xFFFFFFFF);
    cases.push_back({"absurd glyph count", count});
    auto none = good;
    PutU32(none, at.count, 0);
    cases.push_back({"no glyphs", none});
    auto uv = good;
    PutF32(uv, at.glyphs + 4 + 5 * 4, 2.0f);  // the first glyph's U0
    cases.push_back({"texture coordinate outside the texture", uv});
    auto nan = good;
    PutF32(nan, at.metrics, std::numeric_limits<float>::quiet_NaN());
    cases.push_back({"not a number", nan});
    auto size = good;
    PutF32(size, at.metrics, 0.0f);
    cases.push_back({"a font size of nothing", size});
    auto line = good;
    PutF32(line, at.lines, -1.0f);
    cases.push_back({"a line's coordinate outside", line});
    auto codepoint = good;
    PutU32(codepoint, at.glyphs, 0xFFFFFFFF);
    cases.push_back({"code point beyond the toolkit's", codepoint});

    for (const Case& c : cases) {
        plat::GlyphStore store(kLibs, kConfig);
        store.SetAtlas(key, c.bytes);
        store.MarkClean();
        const Loaded l = Load(request, &store);
        EXPECT_EQ(l.from, MenuFontFrom::Bake) << c.what;
        EXPECT_TRUE(l.snapshot == fresh.snapshot) << c.what;
        // Replaced by the good atlas, to be written at the end of the run.
        EXPECT_TRUE(store.dirty()) << c.what;
        ASSERT_NE(store.Atlas(key), nullptr) << c.what;
        EXPECT_TRUE(*store.Atlas(key) == good) << c.what;
    }
}

}  // namespace
