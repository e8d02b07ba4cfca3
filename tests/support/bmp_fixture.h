// Small pictures for tests: a 24-bit BMP whose pixel (x, y) is colour(x, y).
#pragma once

#include <cstdint>
#include <string>

namespace kvtest {

template <typename F>
std::string Bmp24(int w, int h, F colour, bool topDown = false) {
    // BMP rows are padded to a multiple of four bytes: w = 3 needs 9 bytes of pixels and takes a
    // row of 12.
    const int row = (w * 3 + 3) & ~3;
    std::string b(54 + static_cast<size_t>(row) * h, '\0');
    auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B', b[1] = 'M';
    put(2, static_cast<uint32_t>(b.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(w), 4);
    // A negative height marks the top row as stored first; the cast keeps its bits, so -2 goes out
    // as FE FF FF FF.
    put(22, static_cast<uint32_t>(topDown ? -h : h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < h; ++y) {
        const int fileRow = topDown ? y : h - 1 - y;
        // put writes the low byte first, so a 0xRRGGBB colour lands as blue, green, red, the order
        // BMP stores.
        for (int x = 0; x < w; ++x) put(54 + static_cast<size_t>(fileRow) * row + x * 3, colour(x, y), 3);
    }
    return b;
}

inline std::string SolidBmp(int w, int h, uint32_t rgb) {
    return Bmp24(w, h, [rgb](int, int) { return rgb; });
}

}  // namespace kvtest
