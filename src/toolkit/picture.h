// A picture (.sbp: a Windows BMP, 24-bit or 8-bit palettised, bottom-up or
// top-down). The file is mapped, not decoded: a copy reads only the pixels it
// uses, so loading a picture for every draw stays cheap.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace kv {

class Picture {
public:
    // Opens the file; ok() is false when it is missing or not a BMP we read.
    explicit Picture(const std::string& path);

    bool ok() const { return ok_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixel as 0x00RRGGBB; the caller keeps (x, y) inside the picture.
    uint32_t Pixel(int x, int y) const {
        const uint8_t* row = Row(y);
        if (bits_ == 24) {
            const uint8_t* p = row + x * 3;
            return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        }
        return palette_[row[x]];
    }

    // Decodes count pixels of row y from column x into out.
    void ReadRow(int x, int y, int count, uint32_t* out) const;

private:
    const uint8_t* Row(int y) const {
        return pixels_ + static_cast<ptrdiff_t>(topDown_ ? y : height_ - 1 - y) * stride_;
    }

    std::unique_ptr<plat::MappedFile> file_;
    bool ok_ = false;
    int width_ = 0;
    int height_ = 0;
    int bits_ = 0;
    bool topDown_ = false;
    size_t stride_ = 0;
    const uint8_t* pixels_ = nullptr;
    uint32_t palette_[256] = {};
};

}  // namespace kv
