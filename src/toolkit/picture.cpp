#include "picture.h"

#include <cstring>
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

// Blue, green, red in file order become 0x00RRGGBB.
void DecodeRow24(const uint8_t* p, int count, uint32_t* out) {
    for (int i = 0; i < count; ++i, p += 3) out[i] = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}
}  // namespace

Picture::Picture(const std::string& path) {
    auto file = std::make_shared<const plat::MappedFile>(path);
    if (!file->ok() || file->size() < 54) return;
    const uint8_t* d = file->data();
    const size_t size = file->size();
    if (d[0] != 'B' || d[1] != 'M') return;
    const uint32_t offset = U32(d + 10);
    const uint32_t headerSize = U32(d + 14);
    if (headerSize < 40 || 14 + static_cast<size_t>(headerSize) > size) return;
    const int32_t w = static_cast<int32_t>(U32(d + 18));
    const int32_t h = static_cast<int32_t>(U32(d + 22));
    const uint16_t planes = U16(d + 26);
    const uint16_t bits = U16(d + 28);
    const uint32_t compression = U32(d + 30);
    if (planes != 1 || compression != 0 || (bits != 24 && bits != 8)) return;
    if (w <= 0 || w > 32768 || h == 0 || h < -32768 || h > 32768) return;
    topDown_ = h < 0;
    const int height = topDown_ ? -h : h;
    stride_ = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
    if (offset > size || stride_ * static_cast<size_t>(height) > size - offset) return;
    auto palette = std::make_shared<std::vector<uint32_t>>(256, 0u);
    if (bits == 8) {
        uint32_t colours = U32(d + 46);
        if (colours == 0 || colours > 256) colours = 256;
        const size_t pal = 14 + static_cast<size_t>(headerSize);
        if (pal + colours * 4 > offset) colours = static_cast<uint32_t>((offset > pal ? offset - pal : 0) / 4);
        for (uint32_t i = 0; i < colours; ++i) {
            const uint8_t* e = d + pal + i * 4;
            (*palette)[i] = (uint32_t(e[2]) << 16) | (uint32_t(e[1]) << 8) | e[0];
        }
    }
    width_ = w;
    height_ = height;
    depth_ = bits;
    bits_ = d + offset;
    palette_ = std::move(palette);
    file_ = std::move(file);
    if (static_cast<size_t>(w) * height * 4 > kDecodeBytes) return;  // stays mapped
    auto px = std::make_shared<std::vector<uint32_t>>(static_cast<size_t>(w) * height);
    for (int y = 0; y < height; ++y) ReadRow(0, y, w, px->data() + static_cast<size_t>(y) * w);
    pixels_ = std::move(px);
    file_.reset();
    palette_.reset();
    bits_ = nullptr;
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
// And at most this many pictures (big ones stay mapped and hold no memory
// of their own, only an open file).
constexpr size_t kCacheEntries = 256;

struct Entry {
    FileStamp stamp;
    std::shared_ptr<const Picture> picture;
    std::list<std::string>::iterator use;  // place in the use order
};

struct Cache {
    std::unordered_map<std::string, Entry> entries;
    std::list<std::string> order;  // most recently used first
    size_t bytes = 0;
    int tag = 0;

    void Remove(std::unordered_map<std::string, Entry>::iterator it) {
        bytes -= it->second.picture->bytes();
        order.erase(it->second.use);
        entries.erase(it);
    }
    void Clear() {
        entries.clear();
        order.clear();
        bytes = 0;
    }
};

Cache& TheCache() {
    static Cache* cache = new Cache();  // lives for the whole run
    return *cache;
}

}  // namespace

std::shared_ptr<const Picture> CachedPicture(const std::string& fullPath, int tag) {
    Cache& c = TheCache();
    if (tag != c.tag) {
        c.Clear();
        c.tag = tag;
    }
    auto it = c.entries.find(fullPath);
    const FileStamp stamp = StampOf(fullPath);
    if (!stamp.exists) {
        if (it != c.entries.end()) c.Remove(it);
        return nullptr;
    }
    if (it != c.entries.end()) {
        if (it->second.stamp == stamp) {
            c.order.splice(c.order.begin(), c.order, it->second.use);
            return it->second.picture;
        }
        c.Remove(it);  // the file changed: read it again
    }
    auto picture = std::make_shared<const Picture>(fullPath);
    if (!picture->ok()) return nullptr;
    while ((c.bytes + picture->bytes() > kCacheBytes || c.entries.size() >= kCacheEntries) && !c.order.empty())
        c.Remove(c.entries.find(c.order.back()));
    c.order.push_front(fullPath);
    c.entries.emplace(fullPath, Entry{stamp, picture, c.order.begin()});
    c.bytes += picture->bytes();
    return picture;
}

void DropPictureCache() { TheCache().Clear(); }

size_t PictureCacheBytes() { return TheCache().bytes; }

}  // namespace kv
