// A picture (.sbp: a Windows BMP, 24-bit or 8-bit palettised, bottom-up or
// top-down), decoded once into the screen's own pixel format (0x00RRGGBB,
// top row first). Copies of a Picture share the decoded pixels, so a picture
// kept by the cache costs a reference count to hand out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {

class Picture {
public:
    // Reads and decodes the file; ok() is false when it is missing or not a
    // BMP we read.
    explicit Picture(const std::string& path);

    bool ok() const { return pixels_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    size_t bytes() const { return static_cast<size_t>(width_) * height_ * 4; }

    // Pixel as 0x00RRGGBB; the caller keeps (x, y) inside the picture.
    uint32_t Pixel(int x, int y) const { return Row(y)[x]; }

    // Row y, top row first; the caller keeps y inside the picture.
    const uint32_t* Row(int y) const { return pixels_->data() + static_cast<size_t>(y) * width_; }

    // Copies count pixels of row y from column x into out.
    void ReadRow(int x, int y, int count, uint32_t* out) const;

private:
    std::shared_ptr<const std::vector<uint32_t>> pixels_;
    int width_ = 0;
    int height_ = 0;
};

// The picture at a full path, decoded once and kept: later calls hand out
// the same pixels while the file's size and time stay the same. Null when
// the file can't be read. The cache holds a bounded number of bytes (the
// least recently used pictures go first) and is emptied when tag changes
// (the display style: pictures of the other style are not wanted again).
std::shared_ptr<const Picture> CachedPicture(const std::string& fullPath, int tag);

// Empties the cache (tests, and a change of display style).
void DropPictureCache();

// Bytes the cache holds now.
size_t PictureCacheBytes();

}  // namespace kv
