// What the fonts told us, kept in a file between runs: which font file each
// face name matched, each face's metrics, every glyph it rendered, and the
// menu bar's baked font atlas. A
// start with a warm store draws its text without reading the font
// configuration or opening a font. Everything is keyed by what could change
// it (the font file's stamp, the rasterising libraries, the font
// configuration), so a stale entry is never used.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform.h"

namespace plat {

// Size, modification time and inode of a file; all zero when it is missing.
struct FileIdentity {
    int64_t size = 0;
    int64_t mtimeNs = 0;
    int64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
    auto operator<=>(const FileIdentity&) const = default;
};
FileIdentity IdentityOf(const std::string& path);

// What is known of one code point in one face.
struct GlyphFacts {
    bool providedKnown = false, provided = false;
    bool renderKnown = false, rendered = false;
    Glyph glyph;  // when rendered
};

// One font file at one pixel size.
struct FontRecord {
    int8_t opens = -1;  // 1 the file opened, 0 it would not, -1 unknown
    int32_t ascent = 0, lineHeight = 0;
    std::unordered_map<uint32_t, GlyphFacts> glyphs;
};

class GlyphStore {
public:
    // The fingerprints a stored file must match: the libraries that draw
    // (for everything) and the font configuration (for the face matches).
    GlyphStore(uint64_t libraryPrint, uint64_t configPrint) : libraryPrint_(libraryPrint), configPrint_(configPrint) {}

    // Takes in a stored file. False when it is damaged (nothing is taken);
    // true otherwise, even when its fingerprints no longer match and
    // nothing of it could be used.
    bool Parse(const uint8_t* data, size_t size);
    std::vector<uint8_t> Serialise() const;

    // The record of a font file at a size; created empty when unknown.
    FontRecord& Font(const std::string& file, const FileIdentity& id, int pixelSize);
    // The font file matched for a face name, or null when not known.
    const std::string* Face(const std::string& name) const;
    void SetFace(const std::string& name, const std::string& file);

    // Baked atlases of the menu bar's font, kept as the bytes their owner
    // made of them (the store checks only that they fit). The key names
    // everything the atlas was baked from; the newest few are kept.
    const std::vector<uint8_t>* Atlas(const std::string& key) const;
    void SetAtlas(const std::string& key, std::vector<uint8_t> bytes);
    void DropAtlas(const std::string& key);

    // Something was learned since the last Serialise().
    bool dirty() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }
    void MarkClean() { dirty_ = false; }
    // Glyph bytes held; past the limit no further glyph is kept.
    bool Full() const { return glyphBytes_ >= kMaxGlyphBytes; }
    void CountGlyph(const Glyph& g) { glyphBytes_ += g.alpha.size(); }

    static constexpr size_t kMaxFileBytes = 24u << 20;
    static constexpr size_t kMaxGlyphBytes = 8u << 20;
    static constexpr size_t kMaxAtlases = 3;
    static constexpr size_t kMaxAtlasBytes = 6u << 20;  // all of them together

private:
    struct FontKey {
        std::string file;
        FileIdentity id;
        int32_t pixelSize = 0;
        auto operator<=>(const FontKey&) const = default;
    };
    uint64_t libraryPrint_, configPrint_;
    std::map<FontKey, std::unique_ptr<FontRecord>> fonts_;  // records never move
    std::map<std::string, std::string> faces_;
    struct StoredAtlas {
        std::string key;
        std::vector<uint8_t> bytes;
    };
    std::vector<StoredAtlas> atlases_;  // the newest first
    size_t glyphBytes_ = 0;
    bool dirty_ = false;
};

// The checksum that closes a stored file (over the bytes before it).
uint64_t GlyphStoreChecksum(const uint8_t* data, size_t size);

// Fingerprints of this machine's rasterising libraries and of its font
// configuration (the files and folders fontconfig reads, and the variables
// that move them).
uint64_t LibraryPrint();
uint64_t ConfigPrint();

// The process's store: null until UseGlyphStore names its file.
GlyphStore* TheGlyphStore();

}  // namespace plat
