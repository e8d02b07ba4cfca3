#include "picture.h"

#include <cstring>

namespace kv {

namespace {
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint32_t LittleEndianWord(uint32_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return __builtin_bswap32(v);
#else
    return v;
#endif
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

Picture::Picture(const std::string& path) : file_(std::make_unique<plat::MappedFile>(path)) {
    if (!file_->ok() || file_->size() < 54) return;
    const uint8_t* d = file_->data();
    const size_t size = file_->size();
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
    width_ = w;
    topDown_ = h < 0;
    height_ = topDown_ ? -h : h;
    bits_ = bits;
    stride_ = ((static_cast<size_t>(width_) * bits_ + 31) / 32) * 4;
    if (offset > size || stride_ * static_cast<size_t>(height_) > size - offset) return;
    if (bits_ == 8) {
        uint32_t colours = U32(d + 46);
        if (colours == 0 || colours > 256) colours = 256;
        const size_t pal = 14 + static_cast<size_t>(headerSize);
        if (pal + colours * 4 > offset) colours = static_cast<uint32_t>((offset > pal ? offset - pal : 0) / 4);
        for (uint32_t i = 0; i < colours; ++i) {
            const uint8_t* e = d + pal + i * 4;
            palette_[i] = (uint32_t(e[2]) << 16) | (uint32_t(e[1]) << 8) | e[0];
        }
    }
    pixels_ = d + offset;
    ok_ = true;
}

void Picture::ReadRow(int x, int y, int count, uint32_t* out) const {
    const uint8_t* row = Row(y);
    if (bits_ == 24) {
        if (count <= 0) return;
        const uint8_t* p = row + x * 3;
        // Blue, green, red in file order are the low three bytes of a
        // little-endian word: one load a pixel. The last pixel is read byte
        // by byte so that no load runs past the end of the file.
        for (int i = 0; i < count - 1; ++i, p += 3) {
            uint32_t v;
            std::memcpy(&v, p, 4);
            out[i] = LittleEndianWord(v) & 0x00FFFFFFu;
        }
        out[count - 1] = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    } else {
        const uint8_t* p = row + x;
        for (int i = 0; i < count; ++i) out[i] = palette_[p[i]];
    }
}

}  // namespace kv
