// The generic menu and the Operate panel.
#include <gtest/gtest.h>

#include <string>

#include "fresh_process.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"
#include "widgets/menu.h"
#include "widgets/operate.h"

namespace {

// Starts each test from a fresh process state. Items must write the list before Open reads it, and
// Open may be called again on the same menu to see that nothing of the earlier list stays behind.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override { kvtest::StartAfresh(root); }
    // A list file of n items "i0" .. "i<n-1>".
    void Items(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += "i" + std::to_string(i) + "\n";
        root.Write("Res/list.sss", text);
    }
    void Open(int lines, int wrap) {
        menu.InitMenu(3, lines, 80, 120, 20, "Res\\list.sss", wrap, 1);
        menu.Show(0);
    }
    void Press(int key, int times = 1) {
        for (int i = 0; i < times; ++i) menu.KeyDown(key);
    }
    // The canvas is stored row by row, so a pixel's index is y * width + x.
    uint32_t Back(int x, int y) const { return kv::TheCanvas().back.px[y * kv::kW + x]; }

    kvtest::TempRoot root{false};
    const kv::Settings& k = kv::Config();
    Menu menu;
};

TEST_F(WidgetTest, MenuOfFewerItemsThanLinesShrinks) {
    Items(3);
    Open(5, 0);
    EXPECT_EQ(menu.lines, 3);
    // last is the index of the last item, not the count: three items give 2.
    EXPECT_EQ(menu.last, 2);
    Items(7);
    Open(5, 0);
    EXPECT_EQ(menu.lines, 5) << "a longer list keeps its window";
}

TEST_F(WidgetTest, MenuWithoutWrapStopsAtBothEnds) {
    Items(10);
    Open(6, 0);
    Press(k.keyUp);
    EXPECT_EQ(menu.cursor, 0);
    EXPECT_EQ(menu.offset, 0);
    Press(k.keyDown, 7);
    EXPECT_EQ(menu.cursor, 7);
    EXPECT_EQ(menu.offset, 2);
    EXPECT_EQ(menu.line, 5);
    Press(k.keyDown, 5);
    EXPECT_EQ(menu.cursor, 9) << "the last item keeps the highlight";
    EXPECT_EQ(menu.offset, 4);
    EXPECT_EQ(menu.line, 5);
    Press(k.keyUp, 6);
    EXPECT_EQ(menu.cursor, 3);
    EXPECT_EQ(menu.offset, 3);
    EXPECT_EQ(menu.line, 0);
}

TEST_F(WidgetTest, MenuWithWrapGoesRoundBothWays) {
    Items(10);
    Open(6, 1);
    Press(k.keyUp);
    EXPECT_EQ(menu.cursor, 9);
    EXPECT_EQ(menu.offset, 4);
    EXPECT_EQ(menu.line, 5);
    Press(k.keyDown);
    EXPECT_EQ(menu.cursor, 0) << "past the last item comes the first";
    EXPECT_EQ(menu.offset, 0) << "and the window is back at the top";
    EXPECT_EQ(menu.line, 0);
    Items(3);
    Open(6, 1);
    // Three items in six lines shrink the window to three, so the steps go 1, 2 and back to 0.
    Press(k.keyDown, 3);
    EXPECT_EQ(menu.cursor, 0);
    EXPECT_EQ(menu.line, 0);
}

TEST_F(WidgetTest, FixedWrapKeepsTheSetUpSize) {
    Items(3);
    Open(5, Menu::kWrapFixed);
    EXPECT_EQ(menu.lines, 5);
    // Three items would give 2, but here last keeps the 20 that Open passes to InitMenu.
    EXPECT_EQ(menu.last, 20);
}

TEST_F(WidgetTest, MenuKeysAndTheHighlightBand) {
    Items(4);
    Open(6, 0);
    // A key that only moves, or does nothing, answers 0; Esc answers -1, so a caller can tell
    // leaving from choosing.
    EXPECT_EQ(menu.KeyDown(k.keyDown), 0);
    EXPECT_EQ(menu.KeyDown(k.keyReturn), 1);
    EXPECT_EQ(menu.cursor, 1);
    EXPECT_EQ(menu.KeyDown(k.keyEsc), -1);
    EXPECT_EQ(menu.KeyDown(k.keyLeft), 0);
    // The highlighted line 1 is inverted from (85, 185), 170 x 50; line 0 not.
    EXPECT_EQ(Back(250, 190), 0x000000u);
    EXPECT_EQ(Back(250, 130), 0xFFFFFFu);
    // The band ends at x = 85 + 170 = 255, so 256 is just outside it while 250 is inside.
    EXPECT_EQ(Back(256, 190), 0xFFFFFFu);
}

TEST_F(WidgetTest, MenuOfAMissingFileIsEmpty) {
    menu.InitMenu(2, 4, 300, 100, 3, "Res\\none.sss", 0, 1);
    menu.Show(0);
    EXPECT_EQ(menu.last, -1);
    EXPECT_EQ(menu.lines, 0);
    // With last at -1 neither direction may move the cursor, or it would point at an item that
    // isn't there.
    Press(k.keyDown, 2);
    Press(k.keyUp, 3);
    EXPECT_EQ(menu.cursor, 0);
}

TEST_F(WidgetTest, AmountStepsDigitByDigitUpToTheMaximum) {
    Operate op;
    op.Init(1, 2500);
    EXPECT_EQ(op.value, 0);
    EXPECT_EQ(op.pos, 0);
    // digits is the position of the ones digit, counted from 0 at the left: 3 for 2500. At pos 0 a
    // step is therefore 1000, at pos 3 it is 1.
    EXPECT_EQ(op.digits, 3);
    EXPECT_EQ(op.KeyDown(k.keyUp), 0);
    EXPECT_EQ(op.value, 1000);
    op.KeyDown(k.keyUp);
    EXPECT_EQ(op.value, 2000);
    op.KeyDown(k.keyUp);
    EXPECT_EQ(op.value, 2000) << "3000 would pass the maximum";
    op.KeyDown(k.keyRight);
    op.KeyDown(k.keyUp);
    EXPECT_EQ(op.value, 2100);
    for (int i = 0; i < 5; ++i) op.KeyDown(k.keyRight);
    EXPECT_EQ(op.pos, 3);
    op.KeyDown(k.keyDown);
    // A step changes the whole amount and borrows from the higher digits: 2100 - 1 = 2099.
    EXPECT_EQ(op.value, 2099);
    for (int i = 0; i < 5; ++i) op.KeyDown(k.keyLeft);
    // Back at the thousands, the steps give 1099 and then 99; the third would go below 0 and is
    // refused, not cut to 0.
    op.KeyDown(k.keyDown);
    op.KeyDown(k.keyDown);
    op.KeyDown(k.keyDown);
    EXPECT_EQ(op.value, 99) << "no step below 0";
    // The 10 added to the amount keeps an answer of 0 or more apart from the 0 of a plain key and
    // the -1 of Esc.
    EXPECT_EQ(op.KeyDown(k.keyReturn), 10 + 99);
    EXPECT_EQ(op.KeyDown(k.keyEsc), -1);
    EXPECT_EQ(op.KeyDown('A'), 0);
}

// Amounts of six digits and more are entered digit by digit like short
// ones, up to the largest a 32-bit field holds (less the 10 the answer adds).
TEST_F(WidgetTest, LongAmountsStepDigitByDigit) {
    struct Case {
        int32_t max;
        int32_t shownMax;  // the maximum the panel works with
        const char* keys;  // U up, D down, R right, L left
        int32_t value;
    };
    // In the first case, one U, then R and two U, and so on, builds 1, 2, 3, 4, 5, 6 digit by
    // digit. In the INT32_MAX case the third U would make 3000000000, more than 32 bits hold, so
    // the limit must be checked without overflowing.
    const Case cases[] = {
        {123456, 123456, "URUURUUURUUUURUUUUURUUUUUU", 123456},
        {123456, 123456, "UU", 100000},  // 200000 would pass the maximum
        {999999, 999999, "RRRRRUDD", 0},
        {5000000, 5000000, "UUUUUURRRRRRU", 5000000},  // 5000001 would pass it
        {INT32_MAX, INT32_MAX - 10, "UUURUURRRRRRRRU", 2100000001},
        {0, 0, "U", 0},
    };
    for (const Case& c : cases) {
        Operate op;
        op.Init(3, c.max);
        EXPECT_EQ(op.max, c.shownMax) << c.max;
        for (const char* p = c.keys; *p; ++p) {
            const int key = *p == 'U' ? k.keyUp : *p == 'D' ? k.keyDown : *p == 'R' ? k.keyRight : k.keyLeft;
            EXPECT_EQ(op.KeyDown(key), 0);
        }
        EXPECT_EQ(op.value, c.value) << c.max << " " << c.keys;
        EXPECT_EQ(op.KeyDown(k.keyReturn), 10 + c.value) << c.max;
    }
}

// The panel grows to hold every digit of a long maximum, and its highlight
// reaches the last of them.
TEST_F(WidgetTest, AmountPanelHoldsEveryDigit) {
    for (const int32_t max : {99999, 123456, INT32_MAX}) {
        kv::ResetCanvas();
        FillRect(kv::SurfaceId::Back, 0, 0, kv::kW, kv::kH, 0x123456);
        Operate op;
        op.Init(2, max);
        // digits presses of Right move from position 0 exactly onto the ones digit.
        for (int i = 0; i < op.digits; ++i) op.KeyDown(k.keyRight);
        op.Show();
        // Cells are 26 wide. For 99999 digits is 4, so the last cell starts at 450 + 104 = 554 and
        // the edge is at 554 + 26 + 20 = 600; for 123456 it moves to 626.
        const int lastCell = 450 + 26 * op.digits;  // the highlighted ones digit
        const int right = lastCell + 26 + 20;       // the frame keeps its margin
        EXPECT_EQ(right, max == 99999 ? 600 : right) << "five digits keep the usual panel";
        EXPECT_EQ(Back(lastCell + 13, 281), 0x000000u) << max << ": the ones digit's cell is lit";
        EXPECT_EQ(Back(right - 10, 300), 0xFFFFFFu) << max << ": inside the panel";
        EXPECT_EQ(Back(right, 300), 0x000000u) << max << ": its edge";
        EXPECT_EQ(Back(right + 10, 300), 0x123456u) << max << ": nothing drawn past it";
    }
}

TEST_F(WidgetTest, ChooserTogglesAndReturnsItsLine) {
    Operate op;
    op.Init(Operate::kChooser, 0);
    EXPECT_EQ(op.pos, 0);
    // The chooser answers 10 plus the chosen line, so its two lines give 10 and 11.
    EXPECT_EQ(op.KeyDown(k.keyReturn), 10);
    EXPECT_EQ(op.KeyDown(k.keyDown), 0);
    EXPECT_EQ(op.KeyDown(k.keyReturn), 11);
    op.KeyDown(k.keyUp);
    EXPECT_EQ(op.KeyDown(k.keyReturn), 10);
    EXPECT_EQ(op.KeyDown(k.keyLeft), 0);
    EXPECT_EQ(op.KeyDown(k.keyEsc), -1);
    op.Init(Operate::kChooser, 1);
    EXPECT_EQ(op.KeyDown(k.keyReturn), 11) << "the maximum names the starting line";
    // The highlighted line's band at (405, 165), 120 x 60.
    op.Show();
    // The band covers x 405 to 524 and y 165 to 224, so this pixel is near its lower right corner
    // and the next one is above it.
    EXPECT_EQ(Back(520, 220), 0x000000u);
    EXPECT_EQ(Back(520, 150), 0xFFFFFFu);
}

}  // namespace
