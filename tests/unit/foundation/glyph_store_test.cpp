// The glyph store: a warm store answers exactly as the font would, without
// opening it; stale or damaged stores are never used.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/glyph_store.h"

namespace {

// Only equality with the values kept in the store matters, so a test makes a store stale by adding
// one to either.
constexpr uint64_t kLibs = 0x1111, kConfig = 0x2222;
// The first character is the one the tests rely on by position and render again on its own; 将 is
// left out on purpose, to serve later as a glyph the store has not seen.
const char32_t kSample[] = {U'国', U'城', U'A', U'7', U'。'};

// Resolved once per process, so stores and faces are given the same path. It is empty when no font
// is found, which each test rules out first.
std::string GameFontFile() {
    static const std::string file = plat::ResolveFontFile("黑体");
    return file;
}

// What a face says about the sample, in vectors that run parallel to kSample.
struct Answers {
    bool ok = false;
    int ascent = 0, line = 0;
    std::vector<bool> provided, rendered;
    std::vector<plat::Glyph> glyphs;
};

// Asks for metrics, coverage and pictures alike, so a store behind the face gets to learn each
// kind of answer. A glyph is pushed even when rendering fails, which keeps the indexes aligned.
Answers Ask(const plat::FontFace& face) {
    Answers a;
    a.ok = face.ok();
    a.ascent = face.Ascent();
    a.line = face.LineHeight();
    for (char32_t cp : kSample) {
        a.provided.push_back(face.HasGlyph(static_cast<uint32_t>(cp)));
        plat::Glyph g;
        a.rendered.push_back(face.Render(static_cast<uint32_t>(cp), g));
        a.glyphs.push_back(g);
    }
    return a;
}

// Compares every field, down to the alpha bytes. The ASSERT leaves this helper before the loop if
// the two sides rendered different characters; as Ask adds one glyph per rendered entry, equal
// lengths there also make the indexing below valid.
void ExpectSame(const Answers& want, const Answers& got) {
    EXPECT_EQ(want.ok, got.ok);
    EXPECT_EQ(want.ascent, got.ascent);
    EXPECT_EQ(want.line, got.line);
    EXPECT_EQ(want.provided, got.provided);
    ASSERT_EQ(want.rendered, got.rendered);
    for (size_t i = 0; i < want.glyphs.size(); ++i) {
        EXPECT_EQ(want.glyphs[i].width, got.glyphs[i].width) << i;
        EXPECT_EQ(want.glyphs[i].height, got.glyphs[i].height) << i;
        EXPECT_EQ(want.glyphs[i].advance, got.glyphs[i].advance) << i;
        EXPECT_EQ(want.glyphs[i].alpha, got.glyphs[i].alpha) << i;
    }
}

// A store that has rendered the sample at two sizes, serialised.
std::vector<uint8_t> FilledStore(Answers* small = nullptr) {
    // Declared outside the loop because each face keeps a pointer to it.
    plat::GlyphStore store(kLibs, kConfig);
    store.SetFace("黑体", GameFontFile());
    for (int px : {18, 36}) {
        plat::FontFace face(GameFontFile(), px, &store);
        const Answers a = Ask(face);
        // Only the answers at 18 pixels are handed back, so a comparison has to open its face at
        // 18 too.
        if (px == 18 && small) *small = a;
    }
    EXPECT_TRUE(store.dirty());
    return store.Serialise();
}

// Recomputes the checksum in the last 8 bytes, lowest byte first: a sum of 0x0102 is stored as 02
// 01 and then six zeros. Without this, deliberate damage would be caught by the checksum and never
// reach the check that a case is aimed at.
void Reseal(std::vector<uint8_t>& bytes) {
    const uint64_t sum = plat::GlyphStoreChecksum(bytes.data(), bytes.size() - 8);
    for (int i = 0; i < 8; ++i) bytes[bytes.size() - 8 + i] = static_cast<uint8_t>(sum >> (8 * i));
}

TEST(GlyphStore, AWarmStoreAnswersLikeTheFontWithoutOpeningIt) {
    ASSERT_FALSE(GameFontFile().empty()) << "no Chinese font installed";
    Answers cold;
    const std::vector<uint8_t> bytes = FilledStore(&cold);
    ASSERT_TRUE(cold.ok);
    // Without at least one real glyph, two sides that both failed to draw would compare as equal.
    ASSERT_TRUE(cold.rendered[0]);

    plat::GlyphStore warm(kLibs, kConfig);
    ASSERT_TRUE(warm.Parse(bytes.data(), bytes.size()));
    ASSERT_NE(warm.Face("黑体"), nullptr);
    EXPECT_EQ(*warm.Face("黑体"), GameFontFile());
    plat::FontFace face(GameFontFile(), 18, &warm);
    ExpectSame(cold, Ask(face));
    // Both must hold after the whole sample: the font file stayed closed, and answering from the
    // store did not mark it as needing to be written.
    EXPECT_FALSE(face.opened());
    EXPECT_FALSE(warm.dirty());

    // Something new opens the font, is learned, and the store is written
    // again with it.
    plat::Glyph g;
    EXPECT_TRUE(face.Render(U'将', g));
    EXPECT_TRUE(face.opened());
    EXPECT_TRUE(warm.dirty());
    // A full round trip: the newly learned glyph has to survive being serialised and parsed, not
    // just sit in memory.
    plat::GlyphStore again(kLibs, kConfig);
    const std::vector<uint8_t> more = warm.Serialise();
    ASSERT_TRUE(again.Parse(more.data(), more.size()));
    plat::FontFace later(GameFontFile(), 18, &again);
    plat::Glyph h;
    EXPECT_TRUE(later.Render(U'将', h));
    EXPECT_EQ(g.alpha, h.alpha);
    EXPECT_FALSE(later.opened());
}

TEST(GlyphStore, StaleStoresAreNotUsed) {
    ASSERT_FALSE(GameFontFile().empty());
    const std::vector<uint8_t> bytes = FilledStore();

    // Other rasterising libraries: nothing of it is taken.
    plat::GlyphStore otherLibs(kLibs + 1, kConfig);
    // Stale is not damaged: Parse succeeds because the bytes are sound, and the mismatch shows
    // only in what the store then offers.
    ASSERT_TRUE(otherLibs.Parse(bytes.data(), bytes.size()));
    EXPECT_EQ(otherLibs.Face("黑体"), nullptr);
    plat::FontFace face(GameFontFile(), 18, &otherLibs);
    EXPECT_TRUE(face.ok());
    EXPECT_TRUE(face.opened());

    // Another font configuration: the glyphs stand, the face matches go.
    plat::GlyphStore otherConfig(kLibs, kConfig + 1);
    ASSERT_TRUE(otherConfig.Parse(bytes.data(), bytes.size()));
    EXPECT_EQ(otherConfig.Face("黑体"), nullptr);
    // The face match is gone, so the file path is passed directly; glyphs depend on the libraries
    // and the file, not on the configuration.
    plat::FontFace kept(GameFontFile(), 18, &otherConfig);
    plat::Glyph g;
    EXPECT_TRUE(kept.Render(U'国', g));
    EXPECT_FALSE(kept.opened());

    // A record is for one version of one file at one size.
    plat::GlyphStore warm(kLibs, kConfig);
    ASSERT_TRUE(warm.Parse(bytes.data(), bytes.size()));
    // FilledStore rendered at 18 and 36, so 24 has no record and the font must be opened.
    plat::FontFace otherSize(GameFontFile(), 24, &warm);
    EXPECT_TRUE(otherSize.Render(U'国', g));
    EXPECT_TRUE(otherSize.opened());
    plat::FileIdentity changed = plat::IdentityOf(GameFontFile());
    // A single nanosecond is enough to make it another version of the file, and the lookup then
    // yields a record with opens at -1 instead of the stored one.
    changed.mtimeNs += 1;
    EXPECT_EQ(warm.Font(GameFontFile(), changed, 18).opens, -1);
}

TEST(GlyphStore, DamagedStoresAreRefusedWhole) {
    ASSERT_FALSE(GameFontFile().empty());
    const std::vector<uint8_t> good = FilledStore();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back(
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))});
    auto flipped = good;
    // Not resealed, so this one is left for the checksum to catch.
    flipped[flipped.size() / 2] ^= 0x40;
    cases.push_back({"a byte changed", flipped});
    auto magic = good;
    magic[0] = 'X';
    Reseal(magic);
    cases.push_back({"not a store", magic});
    // The face count (right after the header) claims more than the file holds.
    auto faces = good;
    // The header fields before the count take 4 + 4 + 8 + 8 = 24 bytes, so the count is at offset
    // 24. Four 0xFF bytes make it 4294967295, which a reader must reject before allocating or
    // looping by it.
    const size_t faceCount = 4 + 4 + 8 + 8;
    std::memset(&faces[faceCount], 0xFF, 4);
    Reseal(faces);
    cases.push_back({"absurd face count", faces});
    auto longer = good;
    // Inserted ahead of the 8 checksum bytes so that the seal stays at the end, where Reseal
    // rewrites it.
    longer.insert(longer.end() - 8, {1, 2, 3});
    Reseal(longer);
    cases.push_back({"bytes left over", longer});
    // The stored atlases' count (the last field of a store without any).
    auto atlases = good;
    // Counted from the end: 8 bytes of checksum, then the 4 bytes of the count in front of them.
    std::memset(&atlases[atlases.size() - 8 - 4], 0xFF, 4);
    Reseal(atlases);
    cases.push_back({"absurd atlas count", atlases});

    for (const Case& c : cases) {
        plat::GlyphStore store(kLibs, kConfig);
        EXPECT_FALSE(store.Parse(c.bytes.data(), c.bytes.size())) << c.what;
        EXPECT_EQ(store.Face("黑体"), nullptr) << c.what;
        // A refused store must still be usable as an empty one: the face falls back to the font
        // and draws.
        plat::FontFace face(GameFontFile(), 18, &store);
        plat::Glyph g;
        EXPECT_TRUE(face.Render(U'国', g)) << c.what;  // drawn from the font instead
        EXPECT_TRUE(face.opened()) << c.what;
    }
}

}  // namespace
