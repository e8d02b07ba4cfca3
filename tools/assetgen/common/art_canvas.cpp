/*
 * Turns cairo drawings into 24-bit BMP files, in a grey and a colour version. WriteTwins and
 * WriteMaskedPair run a drawing callback on a fresh Canvas for each twin, grey the plain one,
 * encode the pixels and hand the bytes to WriteFileIfChanged. Pixels are read and written directly
 * in the surface's memory, so cairo must be flushed before reading and told about changes before
 * it uses the surface again.
 */
#include "art_canvas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace art {

// The initialisers run in declaration order, so surface_ exists by the time cairo_create needs it;
// moving cr_ ahead of surface_ in the class would break this.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

uint32_t Canvas::Pixel(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The stride counts bytes, so the offset is added to a byte pointer before the cast. x and y
    // must lie inside the canvas.
    return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

void Canvas::SetPixel(int x, int y, uint32_t argb) {
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = argb;
}

void Canvas::ToGrey() {
    cairo_surface_flush(surface_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const uint32_t p = Pixel(x, y);
            const uint32_t a = p >> 24;
            const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // The colours are premultiplied and the weights add up to 1, so the grey never exceeds
            // alpha and the pixel stays valid: half-transparent white, 128 in each channel at
            // alpha 128, gives 128.
            const auto l = static_cast<uint32_t>(std::lround(0.299 * r + 0.587 * g + 0.114 * b));
            SetPixel(x, y, (a << 24) | (l << 16) | (l << 8) | l);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// Low half first, so the bytes come out little-endian as BMP requires: 54 becomes 36 00 00 00 in
// hex.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const Canvas& canvas) {
    cairo_surface_flush(canvas.surface());
    const int w = canvas.width();
    const int h = canvas.height();
    // BMP rows are padded to a multiple of four bytes: a width of 45 needs 135 bytes and takes
    // 136.
    const uint32_t rowBytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(h);
    std::vector<uint8_t> out;
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, 54 + imageBytes);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(w));
    Put32(out, static_cast<uint32_t>(h));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, imageBytes);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // A positive height in the header means the bottom row is stored first.
    for (int y = h - 1; y >= 0; --y) {
        uint32_t written = 0;
        for (int x = 0; x < w; ++x) {
            // Premultiplied ARGB over black: the stored colour is the visible one.
            const uint32_t p = canvas.Pixel(x, y);
            out.push_back(static_cast<uint8_t>(p & 0xFF));
            out.push_back(static_cast<uint8_t>((p >> 8) & 0xFF));
            out.push_back(static_cast<uint8_t>((p >> 16) & 0xFF));
            written += 3;
        }
        for (; written < rowBytes; ++written) out.push_back(0);
    }
    return out;
}

bool WriteFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code is not examined; if the folder could not be made, opening the file below
    // fails and returns false.
    fs::create_directories(fs::path(path).parent_path(), ec);
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The inner scope closes the reader before the same path is opened for truncation.
            if (old == bytes) return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string ColourTwinPath(const std::string& relPath) {
    std::string p = relPath;
    const auto at = p.find(".sbp");
    if (at != std::string::npos) p.replace(at, 4, "_c.sbp");
    return p;
}

bool WriteTwins(const std::string& resDir, const std::string& relPath, int width, int height, const DrawFn& draw) {
    bool ok = true;
    {
        Canvas plain(width, height);
        draw(plain.cr(), Twin::Plain);
        plain.ToGrey();
        // The write stands left of &&, so it runs even after an earlier failure and one bad file
        // does not stop the others.
        ok = WriteFileIfChanged(resDir + "/" + relPath, EncodeBmp24(plain)) && ok;
    }
    {
        Canvas colour(width, height);
        draw(colour.cr(), Twin::Colour);
        ok = WriteFileIfChanged(resDir + "/" + ColourTwinPath(relPath), EncodeBmp24(colour)) && ok;
    }
    return ok;
}

bool WriteMaskedPair(const std::string& resDir, const std::string& whiteRel, const std::string& blackRel, int width,
                     int height, const DrawFn& figure) {
    bool ok = true;
    for (Twin twin : {Twin::Plain, Twin::Colour}) {
        Canvas fig(width, height);
        figure(fig.cr(), twin);
        if (twin == Twin::Plain) fig.ToGrey();
        // ToGrey flushes only the plain twin; the colour twin needs this before its pixels are
        // read.
        cairo_surface_flush(fig.surface());
        Canvas onWhite(width, height);
        Canvas onBlack(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t p = fig.Pixel(x, y);
                const uint32_t a = p >> 24;
                // The cut is all or nothing, and it also keeps the division by alpha away from
                // zero. A channel of 100 at alpha 200 becomes 100 * 255 / 200 = 127.
                if (a >= 128) {
                    // Un-premultiply so the figure keeps its full colour at the edge.
                    auto un = [a](uint32_t c) { return std::min<uint32_t>(255, c * 255 / a); };
                    const uint32_t rgb = (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
                    onWhite.SetPixel(x, y, 0xFF000000u | rgb);
                    onBlack.SetPixel(x, y, 0xFF000000u | rgb);
                } else {
                    onWhite.SetPixel(x, y, 0xFFFFFFFFu);
                    onBlack.SetPixel(x, y, 0xFF000000u);
                }
            }
        }
        cairo_surface_mark_dirty(onWhite.surface());
        cairo_surface_mark_dirty(onBlack.surface());
        const std::string w = twin == Twin::Plain ? whiteRel : ColourTwinPath(whiteRel);
        const std::string b = twin == Twin::Plain ? blackRel : ColourTwinPath(blackRel);
        ok = WriteFileIfChanged(resDir + "/" + w, EncodeBmp24(onWhite)) && ok;
        ok = WriteFileIfChanged(resDir + "/" + b, EncodeBmp24(onBlack)) && ok;
    }
    return ok;
}

// A state of zero would stay zero for good, which is why the constructor swaps a zero seed for 1.
uint32_t Noise::Next() {
    // xorshift32: fast, deterministic, good enough for textures.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Keeps the top 24 bits and divides by 2^24, so the largest result is 16777215/16777216, just
// below 1.
double Noise::Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }

}  // namespace art
