/*
 * Checks how the [Font] settings of Res/startup.ini become text colours, fonts and finally pixels.
 * The fixture gives each test a folder and a fresh configuration; a test then picks a style
 * number, writes the ini file if it needs one, and asks for the font or colour. The tests that
 * draw set up the canvas first, fill the surface with one known colour and judge the text by which
 * pixels changed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"
#include "toolkit/style.h"

namespace {

class StyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::SetBaseFolder(root.path());
        // The configuration is reached through a global call, so a style number set by one test
        // would otherwise carry over into the next.
        kv::Config() = kv::Settings{};
        kv::ProfileForgetReads();
    }
    kvtest::TempRoot root{false};
};

TEST_F(StyleTest, DefaultsWithoutFontSection) {
    for (int style : {0, 1, 2}) {
        kv::Config().color = style;
        SetTextColourPair(0, kv::SurfaceId::Back);
        EXPECT_EQ(kv::SurfaceOf(kv::SurfaceId::Back).textColour, 0x323232u) << style;
        // The argument scales the full size: 20 at 0.4 means a default size of 50.
        EXPECT_EQ(MakeGameFont(0.4).height, 20);
        EXPECT_EQ(MakeGameFont(1).faceGbk, kv::G(style == 1 ? "隶书" : "黑体"));
    }
    // The comma operator sets the style before MakeFrameStyle runs, which lets the result be
    // const.
    const kv::FrameStyle c = (kv::Config().color = 1, MakeFrameStyle());
    EXPECT_EQ(c.line, 0xB46A29u);
    EXPECT_EQ(c.fill, 0xC69751u);
    EXPECT_EQ(c.lineWidth, 5);
}

TEST_F(StyleTest, ReadsTheStyleKeysOnEveryCall) {
    root.Write("Res/startup.ini", "[Font]\nCFontR0=300\nCFontG0=1\nCFontB0=2\nBFont=ABCDEFGHIJKL\nBFontSize=40\n");
    kv::Config().color = 1;
    SetTextColourPair(0, kv::SurfaceId::Window);
    // Red lands in the top byte: 0x2C is 44, followed by green 1 and blue 2.
    EXPECT_EQ(kv::SurfaceOf(kv::SurfaceId::Window).textColour, 0x2C0102u) << "300 wraps to 44";
    kv::Config().color = 2;  // grey uses the B keys
    // The twelve letters given for BFont are cut to nine.
    EXPECT_EQ(MakeGameFont(1).faceGbk, "ABCDEFGHI");
    EXPECT_EQ(MakeGameFont(0.5).height, 20);
    root.Write("Res/startup.ini", "[Font]\nBFontSize=56\n");
    EXPECT_EQ(MakeGameFont(0.5).height, 28) << "an edited file takes effect at the next drawing";
}

}  // namespace

namespace {

TEST_F(StyleTest, FontSizesOfTheSettingsAreKeptToASaneRange) {
    auto platform = plat::MakeHeadlessPlatform();
    kv::ResetCanvas();
    kv::InitCanvas(platform.get());
    // Sizes at the ends of 32 bits once made glyphs cover the map and the
    // label widths worked out from them overflow.
    struct Case {
        const char* size;
        int height;  // of MakeGameFont(1)
    };
    const Case cases[] = {{"2147483647", kMaxFontSize}, {"100000", kMaxFontSize},
                          {"-2147483648", kMinFontSize}, {"-50", kMinFontSize},
                          {"0", kMinFontSize},           {"text", kMinFontSize},
                          {"40", 40}};
    const kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
    for (bool colour : {false, true}) {
        kv::Config().color = colour ? 1 : 0;
        for (const Case& c : cases) {
            // Style 1 takes its size from the C key and style 0 from the B key, so both ways of
            // reading a size meet the same limits.
            root.Write("Res/startup.ini", std::string("[Font]\n") + (colour ? "CFontSize=" : "BFontSize=") + c.size + "\n");
            const kv::GameFont font = MakeGameFont(1);
            EXPECT_EQ(font.height, c.height) << c.size;
            EXPECT_EQ(MakeGameFont(0.3).height, static_cast<int>(c.height * 0.3)) << c.size;
            // Two wide characters and a byte, all inside their cells.
            FillRect(kv::SurfaceId::Back, 0, 0, kv::kW, kv::kH, 0x123456);
            // A wide character takes a full height and a byte half of one: at size 40 that is 40 +
            // 40 + 20 = 100, or 40 * 5 / 2.
            EXPECT_EQ(kv::DrawText(kv::SurfaceId::Back, kv::G("天下A"), 10, 10, font), c.height * 5 / 2) << c.size;
            // Counting the background pixels left over bounds the ink: at size 40 at most 100 * 40
            // = 4000 may have changed.
            const auto untouched = std::count(back.px.data(), back.px.data() + kv::kW * kv::kH, 0x123456u);
            EXPECT_GE(untouched, kv::kW * kv::kH - c.height * 5 / 2 * c.height) << c.size;
        }
    }
}

}  // namespace

namespace {

// A heavy Latin letter is wider than its half cell. Each letter must come
// out whole and inside its own cell in every style: alone it leaves the
// screen outside its cell untouched, and a run of three is, letter for
// letter, the letter drawn alone.
TEST_F(StyleTest, WideLatinLettersAreWholeInTheirCells) {
    auto platform = plat::MakeHeadlessPlatform();
    kv::ResetCanvas();
    kv::InitCanvas(platform.get());
    kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
    for (int style : {0, 1, 2}) {
        kv::Config().color = style;
        const kv::GameFont font = MakeGameFont(1);
        const int cell = font.height / 2;
        for (const char* letter : {"m", "M", "W", "w"}) {
            const auto draw = [&](const std::string& text) {
                // Clearing the whole surface before each drawing keeps the ink of the previous
                // letter out of the copy that is returned.
                FillRect(kv::SurfaceId::Back, 0, 0, kv::kW, kv::kH, 0x123456);
                back.transparentText = style == 1;
                back.textColour = 0x000000;
                kv::DrawText(kv::SurfaceId::Back, text.c_str(), 100, 100, font);
                return std::vector<uint32_t>(back.px.data(), back.px.data() + kv::kW * kv::kH);
            };
            const std::vector<uint32_t> alone = draw(letter);
            const std::vector<uint32_t> three = draw(std::string(3, *letter));
            for (int y = 0; y < kv::kH; ++y) {
                for (int x = 0; x < kv::kW; ++x) {
                    const uint32_t mine = alone[y * kv::kW + x];
                    if (y < 100 || y >= 100 + font.height || x < 100 || x >= 100 + cell) {
                        ASSERT_EQ(mine, 0x123456u) << letter << " style " << style << " at " << x << "," << y;
                        continue;
                    }
                    // At the default size of 50 a cell is 25 wide, so the pixel at x = 100 of the
                    // lone letter must reappear at 100, 125 and 150. A letter spilling into its
                    // neighbour's cell would break this.
                    for (int k = 0; k < 3; ++k) {
                        ASSERT_EQ(three[y * kv::kW + x + k * cell], mine)
                            << letter << " style " << style << ", letter " << k << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

}  // namespace
