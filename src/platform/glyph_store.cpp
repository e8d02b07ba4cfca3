// The glyph store's file: a header with the fingerprints, the face matches,
// then each font record with its glyphs, the stored atlases, and a checksum
// over all of it.
// Integers are little-endian; every count and size is checked before use.
#include "glyph_store.h"

#include "font_library.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

constexpr char kMagic[4] = {'K', 'V', 'G', 'S'};
// Also hashed into LibraryPrint. Raise it when the layout changes, so that Parse puts older files
// aside.
constexpr uint32_t kFormat = 2;
// The longest string, in bytes, that Reader::Str accepts. SetFace and SetAtlas ignore longer ones,
// since one of them in the file would make the next Parse refuse all of it.
constexpr uint32_t kMaxString = 4096;
constexpr int32_t kMaxGlyphSide = 1024;

// Bits of the flag byte written for each glyph; all four set give 1 + 2 + 4 + 8 = 15. Only
// kRendered decides whether metrics and pixels follow the byte.
enum : uint8_t { kProvidedKnown = 1, kProvided = 2, kRenderKnown = 4, kRendered = 8 };

// FNV-1a in 64 bits: the byte goes in before the multiplication. Passing an earlier result as h
// continues that hash over a further piece, which is how the two fingerprints are built up.
uint64_t Fnv(const uint8_t* p, size_t n, uint64_t h = 14695981039346656037ull) {
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t FnvOf(uint64_t h, const void* p, size_t n) { return Fnv(static_cast<const uint8_t*>(p), n, h); }

class Writer {
public:
    void U8(uint8_t v) { out.push_back(v); }
    void U32(uint32_t v) {
        // Lowest byte first, whatever the machine: 0x01020304 is written as 04 03 02 01.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void I64(int64_t v) { U64(static_cast<uint64_t>(v)); }
    void Str(const std::string& s) {
        U32(static_cast<uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    std::vector<uint8_t> out;
};

// A cursor over bytes it does not own. The first read that does not fit clears ok_ for good; later
// reads then give zero or an empty string and do not move. Parse can so read several fields in a
// row and ask ok() afterwards.
class Reader {
public:
    Reader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    bool ok() const { return ok_; }
    bool Need(size_t k) {
        // at_ never passes n_, so the subtraction cannot wrap, whereas at_ + k could for a very
        // large k.
        if (!ok_ || n_ - at_ < k) ok_ = false;
        return ok_;
    }
    uint8_t U8() { return Need(1) ? p_[at_++] : 0; }
    uint32_t U32() {
        if (!Need(4)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p_[at_++]) << (8 * i);
        return v;
    }
    uint64_t U64() {
        if (!Need(8)) return 0;
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(p_[at_++]) << (8 * i);
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    int64_t I64() { return static_cast<int64_t>(U64()); }
    std::string Str() {
        const uint32_t len = U32();
        if (len > kMaxString || !Need(len)) {
            ok_ = false;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(p_ + at_), len);
        at_ += len;
        return s;
    }
    void Bytes(std::vector<uint8_t>& into, size_t len) {
        // When the bytes are not there the target keeps its old content; the caller learns of it
        // through ok().
        if (!Need(len)) return;
        into.assign(p_ + at_, p_ + at_ + len);
        at_ += len;
    }
    size_t left() const { return n_ - at_; }

private:
    const uint8_t* p_;
    size_t n_;
    size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace

// Eight bytes a step: the store is read at every start, and with the menu
// bar's atlas in it is over a megabyte.
uint64_t GlyphStoreChecksum(const uint8_t* data, size_t size) {
    // The size is part of the start value, so inputs of different length begin from different
    // states.
    uint64_t h = 14695981039346656037ull ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, data + i, 8);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        // A multiplication carries changes only towards the higher bits; this folds the upper half
        // back into the lower.
        h ^= h >> 32;
    }
    // The 0 to 7 bytes left over go in singly: of 19 bytes, two words take 16 and Fnv the last 3.
    return Fnv(data + i, size - i, h);
}

FileIdentity IdentityOf(const std::string& path) {
    struct stat st {};
    // A path that stat cannot reach gives the default identity instead of an error. The
    // fingerprints hash that too, so a file that appears later changes them.
    if (::stat(path.c_str(), &st) != 0) return {};
    return {static_cast<int64_t>(st.st_size),
            static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
            static_cast<int64_t>(st.st_ino)};
}

// False means damaged; true means loaded, or sound but of no use here, in which case the store
// stays as it was. All is read into locals and moved into the members at the very end, so a
// refused file leaves nothing half-loaded.
bool GlyphStore::Parse(const uint8_t* data, size_t size) {
    // The least a file can hold is 4 bytes of magic, 4 of format, 16 for two fingerprints and 8 of
    // checksum, 32 in all.
    if (!data || size < sizeof kMagic + 4 + 16 + 8 || size > kMaxFileBytes) return false;
    // The reader ends before the checksum, so that left() reaches 0 exactly at the end of the
    // content.
    Reader r(data, size - 8);
    for (char c : kMagic) {
        if (r.U8() != static_cast<uint8_t>(c)) return false;
    }
    // Asked before the checksum, as another format may compute its sum differently and would then
    // be reported as damaged.
    if (r.U32() != kFormat) return true;  // another format: start afresh
    uint64_t sum = 0;
    for (int i = 0; i < 8; ++i) sum |= static_cast<uint64_t>(data[size - 8 + i]) << (8 * i);
    if (GlyphStoreChecksum(data, size - 8) != sum) return false;
    const uint64_t libraryPrint = r.U64();
    const uint64_t configPrint = r.U64();
    if (libraryPrint != libraryPrint_) return true;  // other libraries draw differently

    std::map<std::string, std::string> faces;
    const uint32_t faceCount = r.U32();
    // A face takes at least 8 bytes, its two string lengths. With 80 bytes left, a count above 10
    // cannot be true.
    if (faceCount > r.left() / 8) return false;
    for (uint32_t i = 0; i < faceCount && r.ok(); ++i) {
        std::string name = r.Str();
        std::string file = r.Str();
        faces[name] = file;
    }
    std::map<FontKey, std::unique_ptr<FontRecord>> fonts;
    size_t bytes = 0;
    const uint32_t fontCount = r.U32();
    // The smallest font record takes 45 bytes; 40 is a slightly looser bound that still turns away
    // absurd counts before the loop.
    if (fontCount > r.left() / 40) return false;
    for (uint32_t i = 0; i < fontCount && r.ok(); ++i) {
        FontKey key;
        key.file = r.Str();
        key.id.size = r.I64();
        key.id.mtimeNs = r.I64();
        key.id.inode = r.I64();
        key.pixelSize = r.I32();
        auto rec = std::make_unique<FontRecord>();
        // Serialise writes -1 as the byte 255, and the cast brings it back to -1.
        rec->opens = static_cast<int8_t>(r.U8());
        rec->ascent = r.I32();
        rec->lineHeight = r.I32();
        if (rec->opens < -1 || rec->opens > 1) return false;
        const uint32_t glyphCount = r.U32();
        // Five bytes are the least for a glyph: its code point and the flag byte.
        if (glyphCount > r.left() / 5) return false;
        for (uint32_t g = 0; g < glyphCount && r.ok(); ++g) {
            const uint32_t cp = r.U32();
            const uint8_t flags = r.U8();
            GlyphFacts facts;
            facts.providedKnown = flags & kProvidedKnown;
            facts.provided = flags & kProvided;
            facts.renderKnown = flags & kRenderKnown;
            facts.rendered = flags & kRendered;
            if (facts.rendered) {
                Glyph& gl = facts.glyph;
                gl.width = r.I32();
                gl.height = r.I32();
                gl.left = r.I32();
                gl.top = r.I32();
                gl.advance = r.I32();
                // Negative sides must go before the casts below turn them into huge sizes. The
                // upper limit keeps one glyph to 1024 x 1024 = 1048576 bytes, one for each pixel.
                if (gl.width < 0 || gl.height < 0 || gl.width > kMaxGlyphSide || gl.height > kMaxGlyphSide)
                    return false;
                r.Bytes(gl.alpha, static_cast<size_t>(gl.width) * static_cast<size_t>(gl.height));
                bytes += gl.alpha.size();
            }
            rec->glyphs[cp] = std::move(facts);
        }
        fonts[std::move(key)] = std::move(rec);
    }
    std::vector<StoredAtlas> atlases;
    size_t atlasBytes = 0;
    const uint32_t atlasCount = r.U32();
    if (atlasCount > kMaxAtlases) return false;
    for (uint32_t i = 0; i < atlasCount && r.ok(); ++i) {
        StoredAtlas a;
        a.key = r.Str();
        const uint32_t len = r.U32();
        atlasBytes += len;
        // Tested on the running sum and before Bytes allocates anything.
        if (atlasBytes > kMaxAtlasBytes) return false;
        r.Bytes(a.bytes, len);
        atlases.push_back(std::move(a));
    }
    // Catches any short read from the loops above, and also bytes left over after the last atlas.
    if (!r.ok() || r.left() != 0) return false;
    fonts_ = std::move(fonts);
    atlases_ = std::move(atlases);
    glyphBytes_ = bytes;
    // A changed font configuration may match other files for the same names.
    if (configPrint == configPrint_) faces_ = std::move(faces);
    dirty_ = false;
    return true;
}

// Writes the fields in exactly the order Parse reads them; a change to one needs the same change
// in the other, and a new kFormat.
std::vector<uint8_t> GlyphStore::Serialise() const {
    Writer w;
    for (char c : kMagic) w.U8(static_cast<uint8_t>(c));
    w.U32(kFormat);
    w.U64(libraryPrint_);
    w.U64(configPrint_);
    w.U32(static_cast<uint32_t>(faces_.size()));
    for (const auto& [name, file] : faces_) {
        w.Str(name);
        w.Str(file);
    }
    uint32_t kept = 0;
    // The count stands before the records, so they are counted first. This test must stay the
    // opposite of the one that skips records below, or Parse would lose its place in the file.
    for (const auto& [key, rec] : fonts_) kept += (rec->opens >= 0 || !rec->glyphs.empty()) ? 1 : 0;
    w.U32(kept);
    for (const auto& [key, rec] : fonts_) {
        if (rec->opens < 0 && rec->glyphs.empty()) continue;
        w.Str(key.file);
        w.I64(key.id.size);
        w.I64(key.id.mtimeNs);
        w.I64(key.id.inode);
        w.I32(key.pixelSize);
        w.U8(static_cast<uint8_t>(rec->opens));
        w.I32(rec->ascent);
        w.I32(rec->lineHeight);
        w.U32(static_cast<uint32_t>(rec->glyphs.size()));
        // In code point order: the same store always writes the same file.
        std::vector<uint32_t> order;
        order.reserve(rec->glyphs.size());
        for (const auto& entry : rec->glyphs) order.push_back(entry.first);
        std::sort(order.begin(), order.end());
        for (uint32_t cp : order) {
            const GlyphFacts& f = rec->glyphs.at(cp);
            w.U32(cp);
            w.U8(static_cast<uint8_t>((f.providedKnown ? kProvidedKnown : 0) | (f.provided ? kProvided : 0) |
                                      (f.renderKnown ? kRenderKnown : 0) | (f.rendered ? kRendered : 0)));
            // Parse expects metrics and pixels only behind kRendered, so nothing more may be
            // written here.
            if (!f.rendered) continue;
            w.I32(f.glyph.width);
            w.I32(f.glyph.height);
            w.I32(f.glyph.left);
            w.I32(f.glyph.top);
            w.I32(f.glyph.advance);
            w.out.insert(w.out.end(), f.glyph.alpha.begin(), f.glyph.alpha.end());
        }
    }
    w.U32(static_cast<uint32_t>(atlases_.size()));
    for (const StoredAtlas& a : atlases_) {
        w.Str(a.key);
        w.U32(static_cast<uint32_t>(a.bytes.size()));
        w.out.insert(w.out.end(), a.bytes.begin(), a.bytes.end());
    }
    // The sum is computed before U64 appends it, so it covers everything but itself and ends up as
    // the last 8 bytes.
    w.U64(GlyphStoreChecksum(w.out.data(), w.out.size()));
    // A member of a local is not moved on return by itself; without the move the whole buffer
    // would be copied.
    return std::move(w.out);
}

// Finds the record or adds a new one. The file's identity is part of the key, so a font file
// replaced under the same path gets a fresh record. The record sits behind a pointer, and adding
// others does not move it. Asking for a font does not set dirty_.
FontRecord& GlyphStore::Font(const std::string& file, const FileIdentity& id, int pixelSize) {
    auto& slot = fonts_[FontKey{file, id, pixelSize}];
    if (!slot) slot = std::make_unique<FontRecord>();
    return *slot;
}

// Null means that no match is stored for the name. The pointer leads into the map, so a later
// SetFace for the same name changes the string behind it.
const std::string* GlyphStore::Face(const std::string& name) const {
    auto it = faces_.find(name);
    return it == faces_.end() ? nullptr : &it->second;
}

void GlyphStore::SetFace(const std::string& name, const std::string& file) {
    if (name.size() > kMaxString || file.size() > kMaxString) return;
    faces_[name] = file;
    dirty_ = true;
}

// The pointer leads into atlases_ and must not be kept across SetAtlas or DropAtlas, which shift
// or remove entries. A lookup does not change the order, so age counts from the last SetAtlas, not
// from the last use.
const std::vector<uint8_t>* GlyphStore::Atlas(const std::string& key) const {
    for (const StoredAtlas& a : atlases_)
        if (a.key == key) return &a.bytes;
    return nullptr;
}

void GlyphStore::SetAtlas(const std::string& key, std::vector<uint8_t> bytes) {
    if (key.size() > kMaxString || bytes.size() > kMaxAtlasBytes) return;
    // Removing the old entry first keeps each key single; the new one then goes to the front, so
    // the list runs from newest to oldest.
    DropAtlas(key);
    atlases_.insert(atlases_.begin(), StoredAtlas{key, std::move(bytes)});
    // The oldest give way, by count and by bytes.
    size_t total = 0, keep = 0;
    // Stops at the first atlas that does not fit and drops all behind it. If the limit were 10 and
    // the sizes 4, 5, 3 and 1, the total would go 4, 9 and stop: the last goes too, although it
    // would fit.
    while (keep < atlases_.size() && keep < kMaxAtlases && total + atlases_[keep].bytes.size() <= kMaxAtlasBytes)
        total += atlases_[keep++].bytes.size();
    atlases_.resize(keep);
    dirty_ = true;
}

// An unknown key changes nothing and does not cause a save.
void GlyphStore::DropAtlas(const std::string& key) {
    const auto it = std::find_if(atlases_.begin(), atlases_.end(), [&](const StoredAtlas& a) { return a.key == key; });
    if (it == atlases_.end()) return;
    atlases_.erase(it);
    dirty_ = true;
}

// Tells whether stored glyphs may still be used: Parse discards the file's content when this value
// differs from the one written in it.
uint64_t LibraryPrint() {
    uint64_t h = FnvOf(14695981039346656037ull, &kFormat, sizeof kFormat);
    // A library path set for this run may put other builds in their place.
    const char* extra = std::getenv("LD_LIBRARY_PATH");
    if (extra) h = FnvOf(h, extra, std::strlen(extra));
    for (const std::string& file : RasteriserFiles()) {
        const FileIdentity id = IdentityOf(file);
        h = FnvOf(h, file.data(), file.size());
        // Hashed as raw bytes, so FileIdentity must stay free of padding, whose content would make
        // the print vary between runs.
        h = FnvOf(h, &id, sizeof id);
    }
    return h;
}

// Guards the face matches alone: when it differs, Parse still takes the fonts and atlases.
uint64_t ConfigPrint() {
    uint64_t h = 14695981039346656037ull;
    // An unset variable and an empty one read alike, both in the hash and in the fallbacks below.
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME", "XDG_CONFIG_HOME",
                             "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
        const std::string v = env(name);
        h = FnvOf(h, name, std::strlen(name));
        h = FnvOf(h, v.data(), v.size());
        // Marks where a value ends before the next name goes in.
        h = FnvOf(h, "\n", 1);
    }
    const std::string home = env("HOME");
    // With HOME=/home/u and XDG_CONFIG_HOME unset, this gives /home/u/.config, and
    // /home/u/.config/fontconfig is then watched.
    const std::string config = env("XDG_CONFIG_HOME").empty() ? home + "/.config" : env("XDG_CONFIG_HOME");
    const std::string cache = env("XDG_CACHE_HOME").empty() ? home + "/.cache" : env("XDG_CACHE_HOME");
    const std::string data = env("XDG_DATA_HOME").empty() ? home + "/.local/share" : env("XDG_DATA_HOME");
    // Installing a font changes its folder, and the font cache that
    // fc-cache rewrites; editing the configuration changes these files.
    const std::vector<std::string> watched = {"/etc/fonts/fonts.conf",
                                              "/etc/fonts/conf.d",
                                              "/etc/fonts/local.conf",
                                              "/var/cache/fontconfig",
                                              "/usr/share/fonts",
                                              "/usr/local/share/fonts",
                                              config + "/fontconfig",
                                              config + "/fontconfig/fonts.conf",
                                              config + "/fontconfig/conf.d",
                                              cache + "/fontconfig",
                                              data + "/fonts",
                                              home + "/.fonts",
                                              home + "/.fonts.conf",
                                              home + "/.fonts.conf.d"};
    // Only the path itself is looked at. A folder's time moves when an entry directly in it is
    // added, removed or renamed, not when something changes deeper down.
    for (const auto& path : watched) {
        const FileIdentity id = IdentityOf(path);
        h = FnvOf(h, path.data(), path.size());
        h = FnvOf(h, &id, sizeof id);
    }
    return h;
}

namespace {

struct StoreFile {
    std::string path;
    std::unique_ptr<GlyphStore> store;
};

// A function static is made on first use, so it does not depend on the order in which other
// globals are set up.
StoreFile& Current() {
    static StoreFile current;
    return current;
}

}  // namespace

// Null until a path is set. The first call after that computes both fingerprints and reads the
// file; later calls return the same store.
GlyphStore* TheGlyphStore() {
    StoreFile& cur = Current();
    if (cur.path.empty()) return nullptr;
    if (!cur.store) {
        cur.store = std::make_unique<GlyphStore>(LibraryPrint(), ConfigPrint());
        // A damaged store is only a slower start: it is rebuilt as text is
        // drawn. (A missing one, or one that is no regular file, is none.)
        const MappedFile file(cur.path);
        if (file.ok() && !cur.store->Parse(file.data(), file.size()))
            std::fprintf(stderr, "kelvarin: the glyph store %s is damaged; it is built again\n", cur.path.c_str());
    }
    return cur.store.get();
}

// Must come before the first TheGlyphStore call to have its file read. Once the store exists, a
// new path only changes where SaveGlyphStore writes.
void UseGlyphStore(const std::string& path) { Current().path = path; }

// True also when there is nothing to write: no store made, no change since the last save, or no
// path.
bool SaveGlyphStore() {
    StoreFile& cur = Current();
    if (!cur.store || !cur.store->dirty() || cur.path.empty()) return true;
    const std::vector<uint8_t> bytes = cur.store->Serialise();
    // Parse refuses anything larger, so writing it would replace a usable file with one that
    // cannot be read.
    if (bytes.size() > GlyphStore::kMaxFileBytes) return false;
    const size_t slash = cur.path.find_last_of('/');
    // Makes only the last folder of the path. The result is not looked at: the folder usually
    // exists, and if it is really missing, fopen fails below.
    if (slash != std::string::npos && slash > 0) ::mkdir(cur.path.substr(0, slash).c_str(), 0755);
    // Written aside and renamed over: two games closing at once, or one
    // stopped half-way, never leave a half-written store.
    const std::string temp = cur.path + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes the buffer, so a full disk may show only here. It is a statement of its own
    // so that the file is closed after a failed write too.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(temp.c_str(), cur.path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    // Reached only after the rename, so a failed save stays dirty and the next call tries again.
    cur.store->MarkClean();
    return true;
}

}  // namespace plat
