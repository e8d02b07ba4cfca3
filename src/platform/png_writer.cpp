/*
 * Writes a pixel buffer to disk as an 8-bit RGB PNG, converting and handing libpng one row at a
 * time so that no second full picture is held.
 */
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform.h"

namespace plat {

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports a later error by jumping back to this setjmp, which then returns non-zero and
    // runs the cleanup below. The null tests come first because png_jmpbuf needs a valid png.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[y * width + x];
            // The top byte is dropped: 0x00FF8040 becomes 255, 128, 64.
            row[x * 3 + 0] = static_cast<png_byte>((p >> 16) & 0xFF);
            row[x * 3 + 1] = static_cast<png_byte>((p >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<png_byte>(p & 0xFF);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may show only here.
    return std::fclose(f) == 0;
}

}  // namespace plat
