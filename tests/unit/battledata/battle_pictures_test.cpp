// The battle pictures in the build's Res/: every one exists in both twins
// with the size its users cut; the two files of a masked pair agree (the
// figure alike in both, the ground pure white in one and pure black in the
// other); and drawing them again gives the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "fight_catalogue.h"

namespace {

namespace fs = std::filesystem;
const std::string kRes = KELVARIN_RES_DIR;

// Puts _c before the extension: a.sbp becomes a_c.sbp. A path without .sbp makes replace throw.
std::string ColourTwin(std::string p) { return p.replace(p.find(".sbp"), 4, "_c.sbp"); }

std::vector<uint8_t> Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Bmp {
    int width = 0, height = 0, bits = 0;
    std::vector<uint8_t> bytes;
    // Rows are padded to a multiple of 4 bytes: at width 5, 15 bytes of colour become (15 + 3) &
    // ~3 = 16. Row y = 0 is stored last. The result has blue in the low byte and red in the high
    // one. Nothing is checked here, so x and y must lie inside a picture that ReadBmp accepted.
    uint32_t Pixel(int x, int y) const {  // 24-bit, bottom-up
        const int stride = (width * 3 + 3) & ~3;
        const size_t at = 54 + static_cast<size_t>(height - 1 - y) * stride + x * 3;
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16;
    }
};

// Checks the signature and the length but not the depth: bits is only stored, and the size test
// assumes three bytes a pixel. Callers that care about the depth must compare it themselves.
bool ReadBmp(const fs::path& path, Bmp& bmp) {
    bmp.bytes = Slurp(path);
    const auto& b = bmp.bytes;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    auto u32 = [&](int at) {
        // The top byte is widened to unsigned first, since shifting a large value into the sign
        // bit of an int is to be avoided.
        return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
    };
    bmp.width = static_cast<int>(u32(18));
    bmp.height = static_cast<int>(u32(22));
    bmp.bits = b[28] | b[29] << 8;
    // This bound is what lets Pixel index without checks: 54 bytes of header plus height padded
    // rows must be there.
    return b.size() >= 54 + static_cast<size_t>((bmp.width * 3 + 3) & ~3) * bmp.height;
}

TEST(BattlePictures, EveryPictureInBothTwinsAtItsSize) {
    for (const auto& picture : fightart::BattlePictures()) {
        std::vector<std::string> files = {picture.path, ColourTwin(picture.path)};
        // A picture with a mask is checked as four files, one without as two.
        if (!picture.maskPath.empty()) files.insert(files.end(), {picture.maskPath, ColourTwin(picture.maskPath)});
        for (const std::string& rel : files) {
            Bmp bmp;
            ASSERT_TRUE(ReadBmp(kRes + "/" + rel, bmp)) << rel << " is missing or not a BMP";
            EXPECT_EQ(bmp.width, picture.width) << rel;
            EXPECT_EQ(bmp.height, picture.height) << rel;
            EXPECT_EQ(bmp.bits, 24) << rel;
        }
    }
}

TEST(BattlePictures, MaskedPairsAgree) {
    for (const auto& picture : fightart::BattlePictures()) {
        if (picture.maskPath.empty()) continue;
        for (bool colour : {false, true}) {
            Bmp white, black;
            ASSERT_TRUE(ReadBmp(kRes + "/" + (colour ? ColourTwin(picture.path) : picture.path), white));
            ASSERT_TRUE(ReadBmp(kRes + "/" + (colour ? ColourTwin(picture.maskPath) : picture.maskPath), black));
            int figure = 0, bad = 0;
            for (int y = 0; y < white.height; ++y)
                for (int x = 0; x < white.width; ++x) {
                    const uint32_t w = white.Pixel(x, y), b = black.Pixel(x, y);
                    // Equal pixels count as figure, whatever their colour. Otherwise the pair must
                    // be exactly ground: FFFFFF with 000000 passes, FFFFFF with 000001 is counted
                    // as bad.
                    if (w == b)
                        ++figure;
                    else if (w != 0xFFFFFF || b != 0)
                        ++bad;
                }
            EXPECT_EQ(bad, 0) << picture.path << (colour ? " (colour)" : "");
            EXPECT_GT(figure, 0) << picture.path << " has no figure";
        }
    }
}

TEST(BattlePictures, PlainTwinIsGrey) {
    for (const auto& picture : fightart::BattlePictures()) {
        Bmp bmp;
        ASSERT_TRUE(ReadBmp(kRes + "/" + picture.path, bmp));
        bool grey = true;
        // Samples every seventh pixel of every seventh row. The grey test in both loop conditions
        // stops at the first coloured pixel, so a later grey one cannot overwrite the finding.
        for (int y = 0; y < bmp.height && grey; y += 7)
            for (int x = 0; x < bmp.width && grey; x += 7) {
                const uint32_t p = bmp.Pixel(x, y);
                grey = (p & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == ((p >> 16) & 0xFF);
            }
        EXPECT_TRUE(grey) << picture.path;
    }
}

TEST(BattlePictures, DrawingAgainGivesTheSameBytes) {
    // The process id keeps test runs at the same time out of each other's folder, and the removal
    // clears what an earlier run with that id may have left.
    const fs::path again = fs::temp_directory_path() / ("kelvarin_fightart_again_" + std::to_string(getpid()));
    fs::remove_all(again);
    // The command goes through the shell, so both paths are quoted in case they hold spaces. A
    // non-zero exit ends the test before any comparison.
    ASSERT_EQ(std::system((std::string("\"") + KELVARIN_FIGHTART + "\" \"" + again.string() + "\"").c_str()), 0);
    for (const auto& picture : fightart::BattlePictures())
        for (const std::string& rel : {picture.path, ColourTwin(picture.path)})
            EXPECT_EQ(Slurp(again / rel), Slurp(fs::path(kRes) / rel)) << rel;
    fs::remove_all(again);
}

}  // namespace
