// Shared drawing helpers of the picture generator: a cairo canvas, the BMP
// writer, and the twin rule (every picture exists as a plain grey file and a
// colour `_c` file).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

enum class Twin { Plain, Colour };

// An ARGB32 cairo image surface with its context; released on destruction.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixel access after cairo_surface_flush: 0xAARRGGBB.
    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t argb);

    // Turns the picture into greys (luminance), keeping contrast readable on
    // the black-and-white and grey display styles.
    void ToGrey();

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Encodes the canvas as a 24-bit bottom-up Windows BMP.
std::vector<uint8_t> EncodeBmp24(const Canvas& canvas);

// Writes bytes to path, creating parent folders; leaves an identical file
// untouched so a rebuild does not churn timestamps. Returns false on failure.
bool WriteFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes);

using DrawFn = std::function<void(cairo_t*, Twin)>;

// Draws the picture once per twin and writes `<res>/<rel>` (plain) and the
// `_c` twin (first ".sbp" replaced by "_c.sbp"). The plain twin is drawn with
// Twin::Plain and then converted to greys, so a drawer may use colour freely
// and only adjust contrast for the plain twin.
bool WriteTwins(const std::string& resDir, const std::string& relPath, int width, int height, const DrawFn& draw);

// Writes a masked pair as the game's masked copy expects: `whiteRel` holds the
// figure on pure white, `blackRel` the same figure on pure black. `figure`
// draws the figure onto a transparent canvas; its alpha decides the shape
// (alpha >= 128 is figure). Both twins of both files are written.
bool WriteMaskedPair(const std::string& resDir, const std::string& whiteRel, const std::string& blackRel, int width,
                     int height, const DrawFn& figure);

// Colour twin path: the first ".sbp" becomes "_c.sbp".
std::string ColourTwinPath(const std::string& relPath);

// Deterministic small random generator for textures (never the game's).
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    uint32_t Next();
    double Unit();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    uint32_t state_;
};

}  // namespace art
