#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bmp_fixture.h"
#include "temp_root.h"
#include "test_platform.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"
#include "toolkit/style.h"

namespace {

// A platform whose input queue the test fills: what a Wait must swallow.
class QueuePlatform final : public kvtest::TestPlatform {
public:
    void Present(const uint32_t*) override { ++presents; }
    bool NextEvent(plat::Event& e, int) override {
        if (queue.empty()) return false;
        e = queue.front();
        queue.pop_front();
        return true;
    }
    std::deque<plat::Event> queue;
    int presents = 0;
};

using kvtest::Bmp24;

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::SetBaseFolder(root.path());
        kv::Config() = kv::Settings{};
        kv::ProfileForgetReads();
        root.Write("Res/01a.sbp", Bmp24(800, 600, [](int, int) { return 0x102030u; }));
        kv::ResetCanvas();
        kv::InitCanvas(&platform);
    }
    uint32_t Back(int x, int y) { return kv::TheCanvas().back.px[y * kv::kW + x]; }
    uint32_t Win(int x, int y) { return kv::TheCanvas().window.px[y * kv::kW + x]; }

    kvtest::TempRoot root{false};
    QueuePlatform platform;
};

TEST_F(CanvasTest, ColourStyleLoadsTheTwin) {
    root.Write("Res/gmstart.sbp", Bmp24(4, 4, [](int, int) { return 0x111111u; }));
    root.Write("Res/gmstart_c.sbp", Bmp24(4, 4, [](int, int) { return 0xAA0000u; }));
    for (int style : {0, 1, 2}) {
        kv::Config().color = style;
        auto pic = LoadPicture("Res\\gmstart.sbp");
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->Pixel(0, 0), style == 1 ? 0xAA0000u : 0x111111u) << style;
    }
}

TEST_F(CanvasTest, PicturesGoFiftyLowerAndAreCutTo800x480) {
    root.Write("Res/big.sbp", Bmp24(900, 600, [](int x, int y) { return static_cast<uint32_t>(x + 1000 * y); }));
    DrawPicture("Res\\big.sbp", 0, -50);
    EXPECT_EQ(Back(5, 0), 5u);
    EXPECT_EQ(Back(799, 479), 799u + 1000u * 479u);
    EXPECT_EQ(Back(10, 480), 0x102030u) << "below the 480 rows the back buffer keeps its picture";
    DrawPicture("Res\\big.sbp", 100, 0);
    EXPECT_EQ(Back(100, 50), 0u);
    EXPECT_EQ(Back(100, 49), 100u + 1000u * 49u);
    // Nothing shows until something asks for a repaint.
    EXPECT_EQ(Back(101, 60), 1u + 1000u * 10u);
    EXPECT_EQ(Win(101, 60), 0u);
    EXPECT_FALSE(kv::TheCanvas().repaintPending);
}

TEST_F(CanvasTest, MissingPictureCopiesTheRestingPicture) {
    FillRect(kv::SurfaceId::Back, 0, 0, 800, 600, 0xFFFFFF);
    DrawPicture("Res\\nothere.sbp", 0, 0);
    EXPECT_EQ(Back(0, 50), 0x102030u);
    EXPECT_EQ(Back(0, 49), 0xFFFFFFu);
}

TEST_F(CanvasTest, FramesAreTheOutlineFilledThenItsInside) {
    struct Rect {
        int l, t, r, b;
    };
    const Rect rects[] = {{10, 20, 60, 50}, {-4, -3, 30, 12}, {780, 590, 900, 700}, {100, 100, 102, 101}, {5, 5, 5, 9}};
    int n = 0;
    for (int width : {1, 2, 5, 8}) {
        // Each settings file a different length, so it reads as a new version.
        root.Write("Res/startup.ini", "[ShowStyle]\nBLineSize=" + std::to_string(width) + "\nBLineR=" +
                                          std::to_string(10 + width) + "\nPad=" + std::string(n++, 'x') + "\n");
        for (const Rect& q : rects) {
            FillRect(kv::SurfaceId::Back, 0, 0, 800, 600, 0x445566);
            DrawFrameRect(kv::SurfaceId::Back, q.l, q.t, q.r, q.b);
            // The outline: a rectangle of line colour, the inside filled over it.
            std::vector<uint32_t> want(kv::kW * kv::kH, 0x445566);
            const auto fill = [&](int l, int t, int r, int b, uint32_t rgb) {
                for (int y = std::max(0, t); y < std::min(kv::kH, b); ++y)
                    for (int x = std::max(0, l); x < std::min(kv::kW, r); ++x) want[y * kv::kW + x] = rgb;
            };
            const int in = width / 2;
            fill(q.l - in, q.t - in, q.r + (width - in), q.b + (width - in),
                 kv::ColourFromComponents(10 + width, 0, 0));
            fill(q.l + (width - in), q.t + (width - in), q.r - in, q.b - in, 0xFFFFFF);
            const std::vector<uint32_t> got(kv::TheCanvas().back.px.data(),
                                            kv::TheCanvas().back.px.data() + kv::kW * kv::kH);
            ASSERT_EQ(got, want) << "line " << width << ", frame at " << q.l << "," << q.t;
        }
    }
}

TEST_F(CanvasTest, RowsOfEveryWidthAndOffsetReadAsInTheFile) {
    const auto colour = [](int x, int y) { return static_cast<uint32_t>((x * 0x010203 + y * 0x302010) & 0xFFFFFF); };
    for (int w = 1; w <= 21; ++w) {
        kv::DropPictureCache();
        const std::string name = "Res/w" + std::to_string(w) + ".sbp";
        root.Write(name, Bmp24(w, 3, colour));
        auto pic = LoadPicture("Res\\w" + std::to_string(w) + ".sbp");
        ASSERT_TRUE(pic);
        for (int sx = 0; sx < w; ++sx) {
            FillRect(kv::SurfaceId::Back, 0, 0, 40, 3, 0x777777);
            BlitRect(kv::SurfaceId::Back, 0, 0, 40, 3, pic.get(), sx, 0, kv::BlitMode::Copy);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(Back(x, y), x < w - sx ? colour(sx + x, y) : 0x777777u)
                        << "width " << w << " from " << sx << " at " << x << "," << y;
        }
    }
}

TEST_F(CanvasTest, MaskedPairLetsTheBackgroundThrough) {
    // A 2 x 1 figure: left pixel is figure (red), right pixel background.
    root.Write("Res/f.sbp", Bmp24(2, 1, [](int x, int) { return x == 0 ? 0xCC0000u : 0xFFFFFFu; }));
    root.Write("Res/f1.sbp", Bmp24(2, 1, [](int x, int) { return x == 0 ? 0xCC0000u : 0x000000u; }));
    FillRect(kv::SurfaceId::Back, 0, 0, 800, 600, 0x3355AA);
    DrawMaskedPicture("Res\\f.sbp", "Res\\f1.sbp", 10, 0);
    EXPECT_EQ(Back(10, 50), 0xCC0000u);
    EXPECT_EQ(Back(11, 50), 0x3355AAu);
}

TEST_F(CanvasTest, BlitModesAndInvert) {
    root.Write("Res/p.sbp", Bmp24(1, 1, [](int, int) { return 0x0F0F0Fu; }));
    auto pic = LoadPicture("Res\\p.sbp");
    FillRect(kv::SurfaceId::Back, 0, 0, 4, 1, 0xF0F0F0);
    BlitRect(kv::SurfaceId::Back, 0, 0, 1, 1, pic.get(), 0, 0, kv::BlitMode::Or);
    BlitRect(kv::SurfaceId::Back, 1, 0, 1, 1, pic.get(), 0, 0, kv::BlitMode::And);
    BlitRect(kv::SurfaceId::Back, 2, 0, 1, 1, pic.get(), 0, 0, kv::BlitMode::Copy);
    BlitRect(kv::SurfaceId::Back, 3, 0, 1, 1, nullptr, 0, 0, kv::BlitMode::Invert);
    EXPECT_EQ(Back(0, 0), 0xFFFFFFu);
    EXPECT_EQ(Back(1, 0), 0x000000u);
    EXPECT_EQ(Back(2, 0), 0x0F0F0Fu);
    EXPECT_EQ(Back(3, 0), 0x0F0F0Fu);
    // Copies that reach outside the picture or the screen are clipped, not read.
    BlitRect(kv::SurfaceId::Back, 795, 595, 100, 100, pic.get(), -3, 0, kv::BlitMode::Copy);
    EXPECT_EQ(Back(798, 595), 0x0F0F0Fu);
}

TEST_F(CanvasTest, ReadsPalettedAndTopDownPictures) {
    root.Write("Res/td.sbp", Bmp24(
                                 3, 2, [](int x, int y) { return static_cast<uint32_t>(10 * y + x); }, true));
    auto td = LoadPicture("Res\\td.sbp");
    ASSERT_TRUE(td);
    EXPECT_EQ(td->Pixel(2, 1), 12u);
    // 8-bit, 2 x 2, palette of two colours, rows padded to 4 bytes.
    std::string b(54 + 8 + 8, '\0');
    const unsigned char header[] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0,
                                    0,   1,   0,  8, 0, 0, 0, 0, 0, 8, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    std::copy(std::begin(header), std::end(header), b.begin());
    const unsigned char palette[] = {0x00, 0x00, 0xFF, 0, 0xFF, 0x00, 0x00, 0};  // red, blue
    std::copy(std::begin(palette), std::end(palette), b.begin() + 54);
    b[62] = 1;  // bottom row: blue, red
    b[66] = 0;  // top row: red, blue
    b[67] = 1;
    root.Write("Res/p8.sbp", b);
    auto p8 = LoadPicture("Res\\p8.sbp");
    ASSERT_TRUE(p8);
    EXPECT_EQ(p8->Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(p8->Pixel(1, 0), 0x0000FFu);
    EXPECT_EQ(p8->Pixel(0, 1), 0x0000FFu);
    // A damaged file is no picture at all.
    root.Write("Res/bad.sbp", b.substr(0, 40));
    EXPECT_FALSE(LoadPicture("Res\\bad.sbp"));
}

TEST_F(CanvasTest, KeptPicturesDrawExactlyAsTheirFilesRead) {
    // Row paddings of every kind, both row orders.
    struct Case {
        int w, h;
        bool topDown;
    };
    const Case cases[] = {{1, 3, false}, {2, 2, false}, {3, 4, true}, {5, 3, false}, {7, 2, true}};
    const auto colour = [](int x, int y) { return static_cast<uint32_t>((x * 0x3A1F + y * 0x1C07 + 0x5A) & 0xFFFFFF); };
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h) + (c.topDown ? " top-down" : "");
        root.Write("Res/k.sbp", Bmp24(c.w, c.h, colour, c.topDown));
        const kv::Picture read(kv::GamePath("Res\\k.sbp"));
        const kv::Picture whole = read.Decoded();
        ASSERT_TRUE(whole.decoded()) << at;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                ASSERT_EQ(read.Pixel(x, y), colour(x, y)) << at;
                ASSERT_EQ(whole.Pixel(x, y), colour(x, y)) << at;
            }
        // Drawn from the file, then decoded, then kept: the same pixels.
        kv::DropPictureCache();
        std::vector<uint32_t> first;
        for (int n = 0; n < 3; ++n) {
            FillRect(kv::SurfaceId::Back, 0, 0, 800, 600, 0x445566);
            DrawPicture("Res\\k.sbp", 3, -48);
            DrawMaskedPicture("Res\\k.sbp", "Res\\k.sbp", 20, -40);
            std::vector<uint32_t> now(kv::TheCanvas().back.px.data(), kv::TheCanvas().back.px.data() + 30 * kv::kW);
            if (n == 0)
                first = now;
            else
                ASSERT_EQ(now, first) << at << ", drawing " << n + 1;
        }
    }
    EXPECT_GT(kv::PictureCacheBytes(), 0u) << "a picture drawn again is kept";
}

TEST_F(CanvasTest, KeptPicturesAndWhatEmptiesTheCache) {
    root.Write("Res/c.sbp", kvtest::SolidBmp(2, 2, 0xAA0000));
    for (int n = 0; n < 3; ++n) EXPECT_EQ(LoadPicture("Res\\c.sbp")->Pixel(1, 1), 0xAA0000u);
    // Kept: the file is not read again until the cache starts afresh.
    root.Write("Res/c.sbp", kvtest::SolidBmp(3, 3, 0x0000BB));
    EXPECT_EQ(LoadPicture("Res\\c.sbp")->width(), 2);
    kv::DropPictureCache();
    auto changed = LoadPicture("Res\\c.sbp");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->width(), 3);
    EXPECT_EQ(changed->Pixel(2, 2), 0x0000BBu);
    std::filesystem::remove(root.path() + "/Res/c.sbp");
    kv::DropPictureCache();
    EXPECT_FALSE(LoadPicture("Res\\c.sbp")) << "a picture whose file is gone is gone";
    root.Write("Res/d.sbp", kvtest::SolidBmp(2, 2, 0x00CC00));
    LoadPicture("Res\\d.sbp");
    LoadPicture("Res\\d.sbp");
    ASSERT_GT(kv::PictureCacheBytes(), 0u);
    kv::Config().color = 2;
    EXPECT_TRUE(LoadPicture("Res\\d.sbp"));
    EXPECT_EQ(kv::PictureCacheBytes(), 0u) << "another style keeps none of the pictures of the last";
}

TEST_F(CanvasTest, WaitsAndWhatTheyDrop) {
    root.Write("Res/p.sbp", Bmp24(1, 1, [](int, int) { return 0u; }));
    platform.now = 0;
    ShowPicture("Res\\p.sbp", 0, 0, -1);
    EXPECT_EQ(platform.now, 2000u);
    FlashPicture("Res\\p.sbp", 0, 0, 0);
    EXPECT_EQ(platform.now, 2000u);
    plat::Event key;
    key.type = plat::Event::Type::KeyDown;
    key.key = 13;
    plat::Event quit;
    quit.type = plat::Event::Type::Quit;
    platform.queue = {key, quit, key};
    Wait(10);
    EXPECT_TRUE(platform.queue.empty()) << "input during a wait is lost";
    EXPECT_TRUE(kv::TheCanvas().quitPending) << "a close request is kept";
}

TEST_F(CanvasTest, FramedMessagePanelInBlackAndWhite) {
    kv::Config().color = 0;
    ShowMessage("a", kv::G("好"), 100, 450, 10, 1, 1000);
    EXPECT_EQ(platform.now, 1000u);
    // Ten cells by one from (100, 450): black edges all round, the fill within.
    EXPECT_EQ(Win(100, 480), 0x000000u);
    EXPECT_EQ(Win(700, 480), 0x000000u);
    EXPECT_EQ(Win(400, 450), 0x000000u);
    EXPECT_EQ(Win(400, 505), 0xFFFFFFu);
    // The second text starts at 100 + 25 + 40: nothing is drawn just before it.
    bool inkBefore = false, inkAfter = false;
    for (int y = 455; y < 505; ++y) {
        for (int x = 131; x < 165; ++x) inkBefore |= Win(x, y) != 0xFFFFFFu;
        for (int x = 165; x < 215; ++x) inkAfter |= Win(x, y) != 0xFFFFFFu;
    }
    EXPECT_FALSE(inkBefore);
    EXPECT_TRUE(inkAfter);
    // The repaint that follows wipes it.
    kv::ServiceRepaint();
    EXPECT_EQ(Win(100, 480), Back(100, 480));

    // A menu closed just before (the window still shows it, the back buffer
    // no longer does): the frame comes over the back buffer's picture.
    kv::TheCanvas().window.px[10 * kv::kW + 10] = 0x123456u;
    kv::TheCanvas().back.px[10 * kv::kW + 10] = 0x654321u;
    RequestRepaint();
    ShowMessage("a", "", 100, 450, 10, 1, 0);
    EXPECT_EQ(Win(10, 10), 0x654321u);
    EXPECT_EQ(Win(100, 480), 0x000000u);
}

// A plank laid into the back buffer goes when its message has had its time:
// no empty plank is left on the screen for the next repaint to show.
TEST_F(CanvasTest, PlankMessagesLeaveNothingBehind) {
    root.Write("Res/messageback.sbp", Bmp24(760, 60, [](int, int) { return 0x804020u; }));
    root.Write("Res/messageback_c.sbp", Bmp24(760, 60, [](int, int) { return 0x804020u; }));
    for (const int style : {1, 2}) {
        kv::Config().color = style;
        kv::ResetCanvas();
        kv::InitCanvas(&platform);
        uint32_t* back = kv::TheCanvas().back.px;
        for (int i = 0; i < kv::kW * kv::kH; ++i) back[i] = static_cast<uint32_t>(i * 7919u) & 0xFFFFFFu;
        const std::vector<uint32_t> before(back, back + kv::kW * kv::kH);
        const int shown = platform.presents;
        ShowMessage(kv::G("存"), kv::G("档"), 50, 280, 12, 1, 1000);
        EXPECT_GT(platform.presents, shown) << "the plank was seen, style " << style;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), back)) << "style " << style;
        kv::ServiceRepaint();
        EXPECT_EQ(Win(60, 300), before[300 * kv::kW + 60]) << style;
    }
}

// The two texts of a message in each style: white on the colour panel,
// where text has no background of its own; the normal text colour in the
// other two, whose text sits on opaque white cells.
TEST_F(CanvasTest, TwoTextMessagesAreReadableInEveryStyle) {
    struct Case {
        int style;
        uint32_t ink;
    };
    for (const Case c : {Case{0, 0x323232u}, Case{1, 0xFFFFFFu}, Case{2, 0x323232u}}) {
        kv::Config().color = c.style;
        kv::ResetCanvas();
        kv::InitCanvas(&platform);
        ShowMessage(kv::G("存"), kv::G("档"), 100, 450, 10, 1, 0);
        // text1 at 100 + 5, text2 at 100 + 25 x 2 + 40, each a 50 x 50 cell.
        for (const int left : {105, 190}) {
            int ink = 0;
            for (int y = 455; y < 505; ++y)
                for (int x = left; x < left + 50; ++x) ink += Win(x, y) == c.ink;
            EXPECT_GT(ink, 50) << "style " << c.style << ", text at " << left;
            if (c.style != 1) {
                EXPECT_NE(Win(left + 1, 456), c.ink) << "the cell's background is not the ink";
            }
        }
    }
}

TEST_F(CanvasTest, PortraitCellOfTheSheet) {
    root.Write("Res/Head/s.sbp", Bmp24(1200, 360, [](int x, int y) { return static_cast<uint32_t>((y << 12) | x); }));
    Head head;
    ASSERT_TRUE(head.Init("Res\\Head\\s.sbp", 23));
    head.Show(10, 20);
    EXPECT_EQ(Back(10, 20), (240u << 12) | 360u);
    EXPECT_EQ(Back(129, 139), (359u << 12) | 479u);
    EXPECT_TRUE(kv::TheCanvas().repaintPending);
    EXPECT_FALSE(head.Init(std::string(50, 'x'), 1));
}

// Every drawing operation notes the rows it writes: no row changes outside
// the noted band (the map kept between report panels puts back only that
// band), and the band is the drawing's own, not the whole screen.
TEST_F(CanvasTest, DrawingNotesEveryRowItChanges) {
    root.Write("Res/small.sbp", Bmp24(30, 20, [](int x, int y) { return static_cast<uint32_t>(x * 7 + y * 300); }));
    root.Write("Res/black.sbp", Bmp24(30, 20, [](int, int) { return 0x0000FFu; }));
    root.Write("Res/Head/s.sbp", Bmp24(1200, 240, [](int x, int y) { return static_cast<uint32_t>(x ^ y); }));
    for (const char* name : {"small", "black", "Head/s"})  // the colour style's twins
        root.Write(std::string("Res/") + name + "_c.sbp", root.Read(std::string("Res/") + name + ".sbp"));
    const struct {
        const char* what;
        int tallest;  // rows the drawing may note at most
        std::function<void()> draw;
    } cases[] = {
        {"a picture", 20, [] { DrawPicture("Res\\small.sbp", 100, 100); }},
        {"a picture half off the top", 20, [] { DrawPicture("Res\\small.sbp", 100, -60); }},
        {"a masked pair", 20, [] { DrawMaskedPicture("Res\\small.sbp", "Res\\black.sbp", 300, 200); }},
        {"a fill", 31, [] { FillRect(kv::SurfaceId::Back, 10, 300, 700, 331, 0xABCDEF); }},
        {"a frame", 80, [] { DrawFrameRect(kv::SurfaceId::Back, 20, 250, 780, 320); }},
        {"text", 60, [] { DrawBufferText(kv::G("城中缺粮m"), 300, 330, 40); }},
        {"text at the bottom edge", 60, [] { DrawBufferText(kv::G("粮"), 300, 580, 40); }},
        {"a portrait", 120,
         [] {
             Head head;
             head.Init("Res\\Head\\s.sbp", 12);
             head.Show(100, 290);
         }},
        {"an inverted band", 10, [] { BlitRect(kv::SurfaceId::Back, 0, 400, 800, 10, nullptr, 0, 0, kv::BlitMode::Invert); }},
    };
    for (int style : {0, 1}) {  // text on opaque cells, and transparent text
        kv::Config().color = style;
        kv::ResetCanvas();
        kv::InitCanvas(&platform);
        for (const auto& c : cases) {
            kv::Surface& back = kv::TheCanvas().back;
            back.ForgetDrawnRows();
            const kv::PixelPlane before = back.px;
            c.draw();
            int changedTop = kv::kH, changedBottom = 0;
            for (int y = 0; y < kv::kH; ++y)
                if (!std::equal(before.data() + y * kv::kW, before.data() + (y + 1) * kv::kW, back.px.data() + y * kv::kW))
                    changedTop = std::min(changedTop, y), changedBottom = y + 1;
            ASSERT_LT(changedTop, changedBottom) << c.what << " drew nothing, style " << style;
            EXPECT_LE(back.drawnTop, changedTop) << c.what << ", style " << style;
            EXPECT_GE(back.drawnBottom, changedBottom) << c.what << ", style " << style;
            EXPECT_LE(back.drawnBottom - back.drawnTop, c.tallest) << c.what << ", style " << style;
        }
    }
}

// A portrait is read from its sheet alone: the same pixels as the whole
// sheet read in place, for rows stored either way up and for a cell cut by
// the sheet's edge; a cell beyond the sheet draws nothing, and the sheet is
// never kept.
TEST_F(CanvasTest, PortraitsAreReadByTheFaceAsTheWholeSheetShowsThem) {
    const auto colour = [](int x, int y) { return static_cast<uint32_t>((y * 7919 + x * 104729) & 0xFFFFFF); };
    for (const bool topDown : {false, true}) {
        // 1150 wide: the last cell of each row is cut 50 pixels short.
        root.Write("Res/Head/t.sbp", Bmp24(1150, 300, colour, topDown));
        kv::DropPictureCache();
        const kv::Picture whole(root.path() + "/Res/Head/t.sbp");
        ASSERT_TRUE(whole.ok());
        for (const int32_t index : {0, 9, 13, 24, 29, 30, 1000}) {
            FillRect(kv::SurfaceId::Back, 0, 0, 800, 600, 0x102030);
            Head head;
            ASSERT_TRUE(head.Init("Res\\Head\\t.sbp", index));
            head.Show(200, 100);
            const int sx = index % 10 * 120, sy = index / 10 * 120;
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 120; ++x) {
                    const bool inside = sx + x < 1150 && sy + y < 300;
                    const uint32_t want = inside ? whole.Pixel(sx + x, sy + y) : 0x102030u;
                    ASSERT_EQ(Back(200 + x, 100 + y), want)
                        << "cell " << index << " (" << x << ", " << y << ")" << (topDown ? ", top down" : "");
                }
        }
        EXPECT_LT(kv::PictureCacheBytes(), 1150u * 300u * 4u) << "the sheet itself is not kept";
    }
    // No sheet at all: the cell shows what a missing picture shows.
    Head none;
    ASSERT_TRUE(none.Init("Res\\Head\\gone.sbp", 1));
    none.Show(0, 0);
    EXPECT_EQ(Back(5, 5), 0x102030u);
}

// A change of screen keeps only what the new screen drew in the turn that
// opened it; a picture of the old one is read from its file again.
TEST_F(CanvasTest, AChangeOfScreenLetsGoOfThePicturesLeftBehind) {
    root.Write("Res/old.sbp", kvtest::SolidBmp(40, 40, 0xAA0000));
    root.Write("Res/new.sbp", kvtest::SolidBmp(30, 30, 0x00BB00));
    root.Write("Res/Head/h.sbp", kvtest::SolidBmp(1200, 240, 0x0000CC));
    kv::DropPictureCache();
    kv::BeginPictureTurn();
    for (int n = 0; n < 2; ++n) DrawPicture("Res\\old.sbp", 0, 0);
    Head old;
    old.Init("Res\\Head\\h.sbp", 3);
    old.Show(0, 0);
    const size_t oldScreen = kv::PictureCacheBytes();
    ASSERT_GT(oldScreen, 0u);
    kv::BeginPictureTurn();  // the turn that opens the new screen
    for (int n = 0; n < 2; ++n) DrawPicture("Res\\new.sbp", 0, 0);
    kv::LetGoOfEarlierScreens();
    EXPECT_EQ(kv::PictureCacheBytes(), 30u * 30u * 4u) << "only the new screen's picture is kept";
    // The old picture's file changed meanwhile: it is read afresh.
    root.Write("Res/old.sbp", kvtest::SolidBmp(40, 40, 0x111111));
    DrawPicture("Res\\old.sbp", 0, 0);
    EXPECT_EQ(Back(1, 51), 0x111111u);
    root.Write("Res/Head/h.sbp", kvtest::SolidBmp(1200, 240, 0x222222));
    old.Show(0, 0);
    EXPECT_EQ(Back(1, 1), 0x222222u) << "the portrait too";
    // Within one screen nothing is let go.
    kv::BeginPictureTurn();
    DrawPicture("Res\\new.sbp", 0, 0);
    kv::BeginPictureTurn();
    EXPECT_EQ(kv::PictureCacheBytes(), 30u * 30u * 4u + 120u * 120u * 4u) << "the picture and the face";
}

}  // namespace
