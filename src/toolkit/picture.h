// A picture (.sbp: a Windows BMP, 24-bit or 8-bit palettised, bottom-up or
// top-down), decoded once into the screen's own pixel format (0x00RRGGBB,
// top row first). Copies of a Picture share the decoded pixels, so a picture
// kept by the cache costs a reference count to hand out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kv {

class Picture {
public:
    // Maps the file; ok() is false when it is missing or not a BMP we read.
    // Rows are decoded as they are read.
    explicit Picture(const std::string& path);
    Picture() = default;

    // The same picture decoded whole (a picture drawn again and again);
    // one bigger than kDecodeBytes (a portrait sheet, of which a draw uses
    // one cell) stays as it is.
    Picture Decoded() const;
    bool decoded() const { return pixels_ != nullptr; }

    // The part w x h from (x, y) of the picture file, cut to the picture,
    // read and decoded alone (a portrait of a sheet); !ok() when the file
    // cannot be read.
    static Picture Part(const std::string& path, int x, int y, int w, int h);

    static constexpr size_t kDecodeBytes = 4u << 20;
    static constexpr size_t kLargeBytes = 1u << 20;

    bool ok() const { return pixels_ != nullptr || file_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Bytes of memory the picture holds (a mapped one: none of its own).
    size_t bytes() const { return pixels_ ? held_ : 0; }

    // Pixel as 0x00RRGGBB; the caller keeps (x, y) inside the picture.
    uint32_t Pixel(int x, int y) const {
        if (pixels_) return Row(y)[x];
        uint32_t p = 0;
        ReadRow(x, y, 1, &p);
        return p;
    }

    // Row y of a decoded picture, top row first; null for a mapped one. The
    // caller keeps y inside the picture.
    const uint32_t* Row(int y) const { return pixels_ ? pixels_.get() + static_cast<size_t>(y) * width_ : nullptr; }

    // Copies count pixels of row y from column x into out.
    void ReadRow(int x, int y, int count, uint32_t* out) const;

private:
    std::shared_ptr<const uint32_t[]> pixels_;
    std::shared_ptr<const plat::MappedFile> file_;  // a big picture, read in place
    const uint8_t* bits_ = nullptr;                 // its first stored row
    size_t stride_ = 0;
    int depth_ = 0;
    size_t held_ = 0;  // bytes of memory behind pixels_
    bool topDown_ = false;
    std::shared_ptr<const std::vector<uint32_t>> palette_;
    int width_ = 0;
    int height_ = 0;
};

// The picture at a full path; null when the file can't be read. The first
// time it is read from its file; from the second on it is decoded once and
// kept, and later calls hand out the same pixels without reading the file
// again (DropPictureCache starts afresh). The cache holds a bounded number
// of bytes (the least recently used pictures go first) and is emptied when
// tag changes (the display style: pictures of the other style are not
// wanted again).
std::shared_ptr<const Picture> CachedPicture(const std::string& fullPath, int tag);

// A part of a picture file read alone and kept (a portrait of a sheet: the
// sheet itself is never held); a few dozen are kept, the least recently
// drawn go first, and they go with the cache. Null when the file can't be read.
std::shared_ptr<const Picture> CachedPicturePart(const std::string& fullPath, int tag, int x, int y, int w, int h);

// The cache follows the screens: a turn of the game's input begins here, and
// when it has opened another screen, LetGoOfEarlierScreens keeps only the
// pictures drawn during that turn (the new screen's) and lets the rest go.
void BeginPictureTurn();
void LetGoOfEarlierScreens();

// Empties the cache (tests, and a change of display style).
void DropPictureCache();

// Bytes the cache holds now, the kept parts included.
size_t PictureCacheBytes();

}  // namespace kv
