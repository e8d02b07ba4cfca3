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
        EXPECT_EQ(MakeGameFont(0.4).height, 20);
        EXPECT_EQ(MakeGameFont(1).faceGbk, kv::G(style == 1 ? "隶书" : "黑体"));
    }
    const kv::FrameStyle c = (kv::Config().color = 1, MakeFrameStyle());
    EXPECT_EQ(c.line, 0xB46A29u);
    EXPECT_EQ(c.fill, 0xC69751u);
    EXPECT_EQ(c.lineWidth, 5);
}

TEST_F(StyleTest, ReadsTheStyleKeysOnEveryCall) {
    root.Write("Res/startup.ini", "[Font]\nCFontR0=300\nCFontG0=1\nCFontB0=2\nBFont=ABCDEFGHIJKL\nBFontSize=40\n");
    kv::Config().color = 1;
    SetTextColourPair(0, kv::SurfaceId::Window);
    EXPECT_EQ(kv::SurfaceOf(kv::SurfaceId::Window).textColour, 0x2C0102u) << "300 wraps to 44";
    kv::Config().color = 2;  // grey uses the B keys
    EXPECT_EQ(MakeGameFont(1).faceGbk, "ABCDEFGHI");
    EXPECT_EQ(MakeGameFont(0.5).height, 20);
    root.Write("Res/startup.ini", "[Font]\nBFontSize=60\n");
    EXPECT_EQ(MakeGameFont(0.5).height, 30) << "an edited file takes effect at the next drawing";
}

}  // namespace

namespace {

TEST_F(StyleTest, AbsurdFontSizesDrawNothingOrAtMostTheScreen) {
    auto platform = plat::MakeHeadlessPlatform();
    kv::ResetCanvas();
    kv::InitCanvas(platform.get());
    // A size of nothing draws nothing; one beyond the screen draws each
    // character one screen tall (a wide one as wide as that, a byte half).
    struct Case {
        const char* size;
        int width;  // of the two wide characters and the byte
    };
    const Case cases[] = {{"100000", kv::kH * 5 / 2},
                          {"601", kv::kH * 5 / 2},
                          {"600", kv::kH * 5 / 2},
                          {"-50", 0},
                          {"0", 0},
                          {"text", 0}};
    const kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
    for (const Case& c : cases) {
        root.Write("Res/startup.ini", std::string("[Font]\nBFontSize=") + c.size + "\n");
        FillRect(kv::SurfaceId::Back, 0, 0, kv::kW, kv::kH, 0x123456);
        EXPECT_EQ(kv::DrawText(kv::SurfaceId::Back, kv::G("天下A"), 10, 10, MakeGameFont(1)), c.width) << c.size;
        FillRect(kv::SurfaceId::Back, 0, 0, kv::kW, kv::kH, 0x123456);
        DrawBufferText(kv::G("天下"), 10, 10, 50);
        const auto untouched = std::count(back.px.data(), back.px.data() + kv::kW * kv::kH, 0x123456u);
        if (c.width == 0) {
            EXPECT_EQ(untouched, kv::kW * kv::kH) << c.size << ": nothing drawn";
        } else {
            // The text's cells start at (10, 10) and are cut at the screen's edges.
            EXPECT_EQ(untouched, kv::kW * kv::kH - (kv::kW - 10) * (kv::kH - 10)) << c.size;
        }
    }
}

}  // namespace
