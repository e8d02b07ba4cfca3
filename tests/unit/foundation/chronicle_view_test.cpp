#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/chronicle.h"
#include "fresh_process.h"
#include "shell/chronicle_view.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"

namespace {

class ChronicleViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = kvtest::StartAfreshOnScreen(root);
        kv::ChronicleClear();
        for (int i = 0; i < 40; ++i) kv::ChronicleAdd(190 + i / 12, i % 12 + 1, "report " + std::to_string(i));
    }
    void TearDown() override {
        kv::CloseChronicleView();
        kv::ChronicleClear();
        kv::ResetCanvas();
    }
    bool Send(plat::Event::Type type, int key = 0, int x = 0, int y = 0, int wheel = 0) {
        plat::Event e;
        e.type = type;
        e.key = key;
        e.x = x;
        e.y = y;
        e.wheel = wheel;
        return kv::ChronicleViewEvent(e);
    }
    bool Click(int x, int y) {
        Send(plat::Event::Type::LeftDown, 0, x, y);
        return Send(plat::Event::Type::LeftUp, 0, x, y);
    }
    int Top() const { return kv::ChronicleViewLayout().top; }
    kvtest::TempRoot root{false};
    std::unique_ptr<plat::Platform> platform;
};

TEST_F(ChronicleViewTest, OpensOnTheNewestAndScrollsByKeysWheelAndMouse) {
    using T = plat::Event::Type;
    EXPECT_FALSE(Send(T::KeyDown, 38)) << "closed, it takes nothing";
    kv::SurfaceOf(kv::SurfaceId::Back).px[300 * kv::kW + 300] = 0x123456;
    kv::OpenChronicleView();
    const kv::ChronicleLayout l = kv::ChronicleViewLayout();
    ASSERT_EQ(l.rows, 40);
    EXPECT_EQ(l.top, 40 - l.visible) << "the newest reports in view";
    EXPECT_TRUE(Send(T::KeyDown, 38));  // Up
    EXPECT_EQ(Top(), 40 - l.visible - 1);
    Send(T::KeyDown, 37);  // Left: a page back
    EXPECT_EQ(Top(), 40 - 2 * l.visible - 1);
    Send(T::Wheel, 0, 0, 0, 120);  // away from the player: up three
    EXPECT_EQ(Top(), 40 - 2 * l.visible - 4);
    Send(T::Wheel, 0, 0, 0, 65536 - 120);
    EXPECT_EQ(Top(), 40 - 2 * l.visible - 1);
    Send(T::KeyDown, 36);  // Home: the first report
    EXPECT_EQ(Top(), 0);
    Send(T::KeyDown, 38);
    EXPECT_EQ(Top(), 0) << "not above the first";
    EXPECT_TRUE(Click(720, 520));  // the scroll bar's lower arrow
    EXPECT_EQ(Top(), 1);
    Click(720, 500);  // low on the track: the end comes into view
    EXPECT_EQ(Top(), 40 - l.visible);
    Send(T::KeyDown, 40);
    EXPECT_EQ(Top(), 40 - l.visible) << "not below the last";
    EXPECT_TRUE(Send(T::Timer)) << "the game waits while the chronicle is read";
    // Esc closes it and the screen under it comes back.
    Send(T::KeyDown, 27);
    EXPECT_FALSE(kv::ChronicleViewOpen());
    EXPECT_EQ(kv::SurfaceOf(kv::SurfaceId::Back).px[300 * kv::kW + 300], 0x123456u);
}

TEST_F(ChronicleViewTest, AClickOutsideOrOnTheCrossCloses) {
    kv::OpenChronicleView();
    Click(400, 300);  // on the panel: stays
    EXPECT_TRUE(kv::ChronicleViewOpen());
    Click(770, 70);  // the close box
    EXPECT_FALSE(kv::ChronicleViewOpen());
    kv::OpenChronicleView();
    Click(10, 590);
    EXPECT_FALSE(kv::ChronicleViewOpen());
    // A long report is wrapped into several rows; an empty chronicle opens too.
    kv::ChronicleClear();
    kv::ChronicleAdd(190, 1, std::string(120, 'x'));
    kv::OpenChronicleView();
    EXPECT_GT(kv::ChronicleViewLayout().rows, 1);
    kv::CloseChronicleView();
    kv::ChronicleClear();
    kv::OpenChronicleView();
    EXPECT_EQ(kv::ChronicleViewLayout().rows, 0);
}

}  // namespace

namespace {

// A row never starts with a closing mark: the mark takes the character
// before it down to the next row. Nor with a blank; and no character is cut.
TEST(ChronicleWrap, ClosingMarksAndBlanksNeverStartARow) {
    using kv::G;
    struct Case {
        const char* text;
        int units;
        std::vector<const char*> rows;
    } const cases[] = {
        {"一二三四！", 8, {"一二三", "四！"}},
        {"一二三四，五", 8, {"一二三", "四，五"}},
        {"一二三四五", 8, {"一二三四", "五"}},
        {"ab cd", 2, {"ab", "cd"}},
        {"！！！", 2, {"！", "！", "！"}},  // nothing to carry: each mark on its own
        {"a一", 2, {"a", "一"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> want;
        for (const char* r : c.rows) want.push_back(G(r));
        EXPECT_EQ(kv::WrapChronicleRow(G(c.text), c.units), want) << c.text;
    }
}

}  // namespace
