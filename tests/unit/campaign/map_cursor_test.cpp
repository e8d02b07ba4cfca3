// The arrow and the map's scrolling under the arrow keys.
#include "campaign_fixture.h"

namespace {

using CursorTest = CampaignTest;

// One key pressed from one side of the map to the other. Arrow and scroll together give the cell:
// column 11 is (642 - 12 + 360) / 90, and row 8 is (435 - 35 + 240) / 80.
struct Sweep {
    const char* what;
    int32_t column, row, arrowX, arrowY, scrollX, scrollY;  // the start
    int32_t key;                                            // pressed 12 times
    int32_t arrowSteps;                                     // presses until the arrow reaches the edge
    int32_t edgeArrow;                                      // its value there
    int32_t lastScroll;                                     // the scroll it ends on
    int32_t lastCell;                                       // the column or row it stops on
};

TEST_F(CursorTest, ArrowReachesTheEdgeThenTheMapScrolls) {
    // Going right takes 7 steps of the arrow and 360 / 90 = 4 of the scroll, so the twelfth press
    // must change nothing. Going down takes 5 and 240 / 80 = 3, which leaves four presses without
    // effect.
    const Sweep sweeps[] = {
        {"right", 0, 0, 12, 35, 0, 0, k.keyRight, 7, 642, 360, 11},
        {"left", 11, 0, 642, 35, 360, 0, k.keyLeft, 7, 12, 0, 0},
        {"down", 0, 0, 12, 35, 0, 0, k.keyDown, 5, 435, 240, 8},
        {"up", 0, 8, 12, 435, 0, 240, k.keyUp, 5, 35, 0, 0},
    };
    for (const Sweep& s : sweeps) {
        map->column = s.column, map->row = s.row;
        map->arrowX = s.arrowX, map->arrowY = s.arrowY;
        map->scrollX = s.scrollX, map->scrollY = s.scrollY;
        // Cleared so that an edge reached in one sweep is not carried into the next.
        map->atLeftEdge = map->atRightEdge = map->atTopEdge = map->atBottomEdge = 0;
        const bool across = s.key == k.keyRight || s.key == k.keyLeft;
        const int32_t step = across ? 90 : 80;
        const int32_t sign = s.key == k.keyRight || s.key == k.keyDown ? 1 : -1;
        const int32_t startArrow = across ? s.arrowX : s.arrowY;
        const int32_t startScroll = across ? s.scrollX : s.scrollY;
        for (int32_t press = 1; press <= 12; ++press) {
            EXPECT_EQ(Map().KeyDown(s.key), 0);
            const int32_t arrow = across ? map->arrowX : map->arrowY;
            const int32_t scroll = across ? map->scrollX : map->scrollY;
            // The two phases never mix: the scroll stands still until the arrow is at the edge,
            // and from then on only the scroll moves.
            if (press <= s.arrowSteps) {
                EXPECT_EQ(arrow, startArrow + sign * step * press) << s.what << " press " << press;
                EXPECT_EQ(scroll, startScroll) << s.what << " press " << press;
            } else {
                EXPECT_EQ(arrow, s.edgeArrow) << s.what << " press " << press;
                const int32_t scrolled = startScroll + sign * step * (press - s.arrowSteps);
                // Going right, press 9 gives 90 * 2 = 180, while press 12 would give 450 and is
                // held at 360. Going left, press 12 would give -90 and is held at 0.
                EXPECT_EQ(scroll, sign > 0 ? std::min(scrolled, s.lastScroll) : std::max(scrolled, s.lastScroll))
                    << s.what << " press " << press;
            }
        }
        EXPECT_EQ(across ? map->column : map->row, s.lastCell) << s.what;
    }
}

TEST_F(CursorTest, ArrowStaysOnScreenWhenTheStartViewClearedTheEdgeFlags) {
    // A start view in the corner: the flags are clear, the cursor cannot move.
    map->column = 11, map->arrowX = 642, map->scrollX = 360;
    map->row = 0, map->arrowY = 35, map->scrollY = 0;
    // One more step would put the arrow at 732, and the next key at -45. The edge has to be found
    // from the position, and the flags are set as a result.
    Map().KeyDown(k.keyRight);
    Map().KeyDown(k.keyUp);
    EXPECT_EQ(map->arrowX, 642);
    EXPECT_EQ(map->arrowY, 35);
    EXPECT_EQ(map->atRightEdge, 1);
    EXPECT_EQ(map->atTopEdge, 1);
}

TEST_F(CursorTest, StartViewIsTheRulersRecordOfTheArrowFile) {
    // A line holds arrowX, arrowY, scrollX, scrollY, column and row, one line for each ruler
    // position counted from 0.
    Write("Res/arrowset3.sdt", "102 115 0 0 1 1\n282 195 270 160 6 4\n552 195 360 80 10 3\n");
    // Periods count from 0 and the files from 1, so period 2 reads arrowset3.sdt.
    map->period = 2;
    map->rulerPosition = 1;
    // Set beforehand to show that ArrowSet clears it, even for a view that starts at an edge.
    map->atRightEdge = 1;
    map->ArrowSet();
    EXPECT_EQ(map->arrowX, 282);
    EXPECT_EQ(map->scrollY, 160);
    EXPECT_EQ(map->row, 4);
    EXPECT_EQ(map->atRightEdge, 0);
    map->rulerPosition = 7;  // beyond the file: its last record
    map->ArrowSet();
    EXPECT_EQ(map->column, 10);
    // Values too large fall to the upper limit and negative ones rise to the lower: 9999 becomes
    // 642, and row -2 becomes 0.
    Write("Res/arrowset3.sdt", "9999 -5 7000 80 44 -2\n");
    map->rulerPosition = 0;
    map->ArrowSet();
    EXPECT_EQ(map->arrowX, 642) << "a damaged start view is kept on the screen";
    EXPECT_EQ(map->arrowY, 35);
    EXPECT_EQ(map->scrollX, 360);
    EXPECT_EQ(map->column, 11);
    EXPECT_EQ(map->row, 0);
}

TEST_F(CursorTest, HomeShowsTheOverviewAndTabTogglesHighAttack) {
    // The mode may start either way, so it is read first; the second Tab puts it back as it was.
    const int32_t before = HighAttackMode();
    Map().KeyDown(k.keyHome);
    EXPECT_EQ(map->overviewShown, 1);
    Map().KeyDown(k.keyDown);
    EXPECT_EQ(map->overviewShown, 0) << "a move brings the map back";
    Map().KeyDown(9);
    EXPECT_EQ(HighAttackMode(), before ? 0 : 1);
    Map().KeyDown(9);
    EXPECT_EQ(HighAttackMode(), before);
}

TEST_F(CursorTest, OpenOrderScreenTakesTheKeys) {
    map->menuState = 1;
    map->column = 3;
    EXPECT_EQ(Map().KeyDown(k.keyRight), 0);
    EXPECT_EQ(map->column, 3) << "the arrows belong to the open menu";
}

TEST_F(CursorTest, TimerSavesOnEveryFortyFirstTick) {
    // The setting is reached by reference and changed in place, so the test switches it off again
    // at its end. While it is off, ticks are not counted.
    RealTimeSave() = 0;
    for (int i = 0; i < 50; ++i) map->TimerTick();
    EXPECT_EQ(map->saveTicks, 0);
    RealTimeSave() = 1;
    for (int i = 0; i < 40; ++i) map->TimerTick();
    EXPECT_EQ(map->saveTicks, 40);
    map->TimerTick();
    EXPECT_EQ(map->saveTicks, 0);
    // Saving is still switched on here, so it is the battle alone that keeps the count at 0.
    map->battleRunning = 1;
    map->TimerTick();
    EXPECT_EQ(map->saveTicks, 0) << "a battle's ticks are the battle's";
    RealTimeSave() = 0;
}

}  // namespace
