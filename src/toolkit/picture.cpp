#include "picture.h"

#include <algorithm>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <list>
#include <unordered_map>

#include "paths.h"
#include "platform/platform.h"

namespace kv {

namespace {
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t LittleEndianWord(uint32_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return __builtin_bswap32(v);
#else
    return v;
#endif
}

// Blue, green, red in file order are the low three bytes of a little-endian
// word: one load a pixel. The last pixel is read byte by byte so that no
// load runs past the end of the file.
#if defined(__x86_64__) && defined(__GNUC__)
// Four pixels a step with one byte shuffle: twelve bytes of blue, green, red
// spread over four words, the top byte zero. Stops while sixteen bytes can
// still be loaded inside the row's pixels; the plain loop does the rest.
__attribute__((target("ssse3"))) int DecodeRow24Wide(const uint8_t* p, int count, uint32_t* out) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int i = 0;
    for (; i + 6 <= count; i += 4, p += 12) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_shuffle_epi8(in, spread));
    }
    return i;
}

bool HasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

void DecodeRow24(const uint8_t* p, int count, uint32_t* out) {
    if (count <= 0) return;
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasSsse3()) {
        const int done = DecodeRow24Wide(p, count, out);
        p += static_cast<size_t>(done) * 3;
        out += done;
        count -= done;
    }
#endif
    for (int i = 0; i < count - 1; ++i, p += 3) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        out[i] = LittleEndianWord(v) & 0x00FFFFFFu;
    }
    out[count - 1] = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}
}  // namespace

namespace {

// What the header of a picture file says: its size, its rows' layout and
// its palette.
struct BmpLayout {
    int width = 0, height = 0, depth = 0;
    bool topDown = false;
    size_t offset = 0, stride = 0;
    std::shared_ptr<std::vector<uint32_t>> palette;
};

// d holds the first `have` bytes of a file of `size` bytes; false for a
// file we do not read or whose rows do not fit in it.
bool ReadLayout(const uint8_t* d, size_t have, size_t size, BmpLayout& out) {
    if (have < 54 || d[0] != 'B' || d[1] != 'M') return false;
    const uint32_t offset = U32(d + 10);
    const uint32_t headerSize = U32(d + 14);
    if (headerSize < 40 || 14 + static_cast<size_t>(headerSize) > size) return false;
    const int32_t w = static_cast<int32_t>(U32(d + 18));
    const int32_t h = static_cast<int32_t>(U32(d + 22));
    const uint16_t planes = U16(d + 26);
    const uint16_t bits = U16(d + 28);
    const uint32_t compression = U32(d + 30);
    if (planes != 1 || compression != 0 || (bits != 24 && bits != 8)) return false;
    if (w <= 0 || w > 32768 || h == 0 || h < -32768 || h > 32768) return false;
    out.topDown = h < 0;
    out.height = out.topDown ? -h : h;
    out.stride = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
    if (offset > size || out.stride * static_cast<size_t>(out.height) > size - offset) return false;
    out.palette = std::make_shared<std::vector<uint32_t>>(256, 0u);
    if (bits == 8) {
        uint32_t colours = U32(d + 46);
        if (colours == 0 || colours > 256) colours = 256;
        const size_t pal = 14 + static_cast<size_t>(headerSize);
        if (pal + colours * 4 > offset) colours = static_cast<uint32_t>((offset > pal ? offset - pal : 0) / 4);
        if (pal + colours * 4 > have) return false;
        for (uint32_t i = 0; i < colours; ++i) {
            const uint8_t* e = d + pal + i * 4;
            (*out.palette)[i] = (uint32_t(e[2]) << 16) | (uint32_t(e[1]) << 8) | e[0];
        }
    }
    out.width = w;
    out.depth = bits;
    out.offset = offset;
    return true;
}

}  // namespace

Picture::Picture(const std::string& path) {
    auto file = std::make_shared<const plat::MappedFile>(path);
    if (!file->ok()) return;
    BmpLayout l;
    if (!ReadLayout(file->data(), file->size(), file->size(), l)) return;
    width_ = l.width;
    height_ = l.height;
    depth_ = l.depth;
    topDown_ = l.topDown;
    stride_ = l.stride;
    bits_ = file->data() + l.offset;
    palette_ = std::move(l.palette);
    file_ = std::move(file);
}

Picture Picture::Part(const std::string& path, int x, int y, int w, int h) {
    Picture out;
    // The header and a palette lie within the first few kilobytes.
    std::vector<uint8_t> head, rows;
    size_t size = 0;
    BmpLayout l;
    if (!plat::ReadFilePart(path, 0, 4096, head, size) || !ReadLayout(head.data(), head.size(), size, l)) return out;
    x = std::max(x, 0), y = std::max(y, 0);
    w = std::min(w, l.width - x), h = std::min(h, l.height - y);
    out.width_ = std::max(w, 0);
    out.height_ = std::max(h, 0);
    out.pixels_ = std::shared_ptr<uint32_t[]>(new uint32_t[std::max<size_t>(1, static_cast<size_t>(out.width_) * out.height_)]);
    out.held_ = static_cast<size_t>(out.width_) * out.height_ * 4;
    if (w <= 0 || h <= 0) return out;
    // The stored rows of the part lie together in the file: one read.
    const size_t first = l.topDown ? static_cast<size_t>(y) : static_cast<size_t>(l.height - y - h);
    size_t again = 0;
    if (!plat::ReadFilePart(path, l.offset + first * l.stride, static_cast<size_t>(h) * l.stride, rows, again) ||
        again != size || rows.size() != static_cast<size_t>(h) * l.stride) {
        out = Picture();
        return out;
    }
    uint32_t* px = const_cast<uint32_t*>(out.pixels_.get());
    for (int j = 0; j < h; ++j) {
        const size_t stored = l.topDown ? static_cast<size_t>(j) : static_cast<size_t>(h - 1 - j);
        const uint8_t* row = rows.data() + stored * l.stride;
        uint32_t* dst = px + static_cast<size_t>(j) * w;
        if (l.depth == 24) {
            DecodeRow24(row + static_cast<size_t>(x) * 3, w, dst);
        } else {
            for (int i = 0; i < w; ++i) dst[i] = (*l.palette)[row[x + i]];
        }
    }
    return out;
}

Picture Picture::Decoded() const {
    if (!ok() || decoded() || static_cast<size_t>(width_) * height_ * 4 > kDecodeBytes) return *this;
    Picture out;
    out.width_ = width_;
    out.height_ = height_;
    // Not cleared first: every pixel is written below. A screen-sized
    // picture goes into large pages (see AllocateLarge).
    const size_t count = static_cast<size_t>(width_) * height_;
    std::shared_ptr<uint32_t[]> px;
    out.held_ = count * 4;
    if (count * 4 >= kLargeBytes) {
        if (void* mem = plat::AllocateLarge(count * 4)) {
            px = std::shared_ptr<uint32_t[]>(static_cast<uint32_t*>(mem),
                                             [count](uint32_t* p) { plat::FreeLarge(p, count * 4); });
            out.held_ = plat::LargeSize(count * 4);
        }
    }
    if (!px) px.reset(new uint32_t[count]);
    for (int y = 0; y < height_; ++y) ReadRow(0, y, width_, px.get() + static_cast<size_t>(y) * width_);
    out.pixels_ = std::move(px);
    return out;
}

void Picture::ReadRow(int x, int y, int count, uint32_t* out) const {
    if (count <= 0) return;
    if (pixels_) {
        std::memcpy(out, Row(y) + x, static_cast<size_t>(count) * 4);
        return;
    }
    const uint8_t* row = bits_ + static_cast<size_t>(topDown_ ? y : height_ - 1 - y) * stride_;
    if (depth_ == 24) {
        DecodeRow24(row + static_cast<size_t>(x) * 3, count, out);
    } else {
        const uint32_t* pal = palette_->data();
        for (int i = 0; i < count; ++i) out[i] = pal[row[x + i]];
    }
}

namespace {

// Enough for every picture of a screen and of the map at once; a battle's
// many sprites push the oldest ones out.
constexpr size_t kCacheBytes = 16u << 20;
// And at most this many pictures.
constexpr size_t kCacheEntries = 256;

struct Entry {
    std::shared_ptr<const Picture> picture;
    std::list<std::string>::iterator use;  // place in the use order
    uint64_t turn = 0;                     // of the last use
};

struct Cache {
    std::unordered_map<std::string, Entry> entries;
    std::list<std::string> order;                     // most recently used first
    std::unordered_map<std::string, FileStamp> seen;  // read once so far
    size_t bytes = 0;
    int tag = 0;
    uint64_t turn = 0;  // turns of the game's input (BeginPictureTurn)

    void Remove(std::unordered_map<std::string, Entry>::iterator it) {
        bytes -= it->second.picture->bytes();
        order.erase(it->second.use);
        entries.erase(it);
    }
    void Clear() {
        entries.clear();
        seen.clear();
        order.clear();
        bytes = 0;
    }
};

Cache& TheCache() {
    static Cache* cache = new Cache();  // lives for the whole run
    return *cache;
}

// The parts kept, most recently drawn first: some 56 KiB each for a portrait.
constexpr size_t kPartsKept = 32;

struct KeptPart {
    std::string path;
    int x, y, w, h;
    std::shared_ptr<const Picture> picture;
    uint64_t turn;  // of the last use
};

std::vector<KeptPart>& TheParts() {
    static auto* parts = new std::vector<KeptPart>();  // lives for the whole run
    return *parts;
}

}  // namespace

std::shared_ptr<const Picture> CachedPicture(const std::string& fullPath, int tag) {
    Cache& c = TheCache();
    if (tag != c.tag) {
        c.Clear();
        c.tag = tag;
    }
    // A kept picture is handed out without asking the file system: the
    // game's pictures do not change while it runs (and a map redraw draws
    // some fifty of them).
    auto it = c.entries.find(fullPath);
    if (it != c.entries.end()) {
        c.order.splice(c.order.begin(), c.order, it->second.use);
        it->second.turn = c.turn;
        return it->second.picture;
    }
    const FileStamp stamp = StampOf(fullPath);
    if (!stamp.exists) return nullptr;
    auto mapped = std::make_shared<const Picture>(fullPath);
    if (!mapped->ok()) return nullptr;
    // A picture drawn once (most of the intro) is read straight from its
    // file; one drawn a second time is decoded once and kept.
    auto seen = c.seen.find(fullPath);
    if (seen == c.seen.end() || !(seen->second == stamp)) {
        if (c.seen.size() >= kCacheEntries * 4) c.seen.clear();
        c.seen[fullPath] = stamp;
        return mapped;
    }
    // Too big to keep whole: kept mapped, its rows read as they are drawn.
    auto picture = std::make_shared<const Picture>(mapped->Decoded());
    while ((c.bytes + picture->bytes() > kCacheBytes || c.entries.size() >= kCacheEntries) && !c.order.empty())
        c.Remove(c.entries.find(c.order.back()));
    c.order.push_front(fullPath);
    c.entries.emplace(fullPath, Entry{picture, c.order.begin(), c.turn});
    c.bytes += picture->bytes();
    return picture;
}

std::shared_ptr<const Picture> CachedPicturePart(const std::string& fullPath, int tag, int x, int y, int w, int h) {
    Cache& c = TheCache();
    if (tag != c.tag) {
        c.Clear();
        TheParts().clear();
        c.tag = tag;
    }
    std::vector<KeptPart>& parts = TheParts();
    for (size_t i = 0; i < parts.size(); ++i) {
        const KeptPart& p = parts[i];
        if (p.x != x || p.y != y || p.w != w || p.h != h || p.path != fullPath) continue;
        std::rotate(parts.begin(), parts.begin() + static_cast<long>(i), parts.begin() + static_cast<long>(i) + 1);
        parts.front().turn = c.turn;
        return parts.front().picture;
    }
    auto picture = std::make_shared<const Picture>(Picture::Part(fullPath, x, y, w, h));
    if (!picture->ok()) return nullptr;
    if (parts.size() >= kPartsKept) parts.pop_back();
    parts.insert(parts.begin(), KeptPart{fullPath, x, y, w, h, picture, c.turn});
    return picture;
}

void BeginPictureTurn() { ++TheCache().turn; }

void LetGoOfEarlierScreens() {
    Cache& c = TheCache();
    for (auto it = c.entries.begin(); it != c.entries.end();) {
        auto next = std::next(it);
        if (it->second.turn != c.turn) c.Remove(it);
        it = next;
    }
    std::vector<KeptPart>& parts = TheParts();
    parts.erase(std::remove_if(parts.begin(), parts.end(), [&](const KeptPart& p) { return p.turn != c.turn; }),
                parts.end());
}

void DropPictureCache() {
    TheCache().Clear();
    TheParts().clear();
}

size_t PictureCacheBytes() {
    size_t bytes = TheCache().bytes;
    for (const KeptPart& p : TheParts()) bytes += p.picture->bytes();
    return bytes;
}

}  // namespace kv
