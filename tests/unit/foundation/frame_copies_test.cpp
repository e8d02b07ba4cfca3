// The window's two copies of the picture: taking the waiting frame reports
// the smallest box holding every changed pixel, and brings the shown copy
// up to it, whether the frame came whole or in parts.
#include <gtest/gtest.h>

#include <vector>

#include "platform/frame_copies.h"

namespace {

constexpr int kW = plat::kScreenW, kH = plat::kScreenH;

bool SameBox(const plat::Box& a, const plat::Box& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(FrameCopiesTest, TakeFindsTheBoxOfWhatChanged) {
    std::vector<uint32_t> frame(static_cast<size_t>(kW) * kH, 0);
    plat::FrameCopies copies;
    copies.Give(frame.data());
    EXPECT_TRUE(copies.Take().empty()) << "black on black changes nothing";
    EXPECT_FALSE(copies.waiting());

    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> pixels;  // changed (x, y)
        plat::Box part;                           // given in part; empty: whole
        plat::Box expected;
    };
    const Case cases[] = {
        {"one pixel, whole frame", {{5, 7}}, {}, {5, 7, 1, 1}},
        {"two corners", {{0, 0}, {kW - 1, kH - 1}}, {}, {0, 0, kW, kH}},
        {"a pixel in a column past eight", {{403, 300}, {390, 310}}, {}, {390, 300, 14, 11}},
        {"inside the part", {{100, 100}}, {96, 96, 8, 8}, {100, 100, 1, 1}},
        {"a change outside the part is not read", {{100, 100}, {500, 500}}, {96, 96, 8, 8}, {100, 100, 1, 1}},
        {"a part half off the screen", {{kW - 1, 0}}, {kW - 4, -4, 10, 10}, {kW - 1, 0, 1, 1}},
    };
    uint32_t colour = 1;
    for (const Case& c : cases) {
        for (auto [x, y] : c.pixels) frame[static_cast<size_t>(y) * kW + x] = colour;
        if (c.part.empty())
            copies.Give(frame.data());
        else
            copies.GivePart(frame.data(), c.part);
        EXPECT_TRUE(SameBox(copies.Take(), c.expected)) << c.what;
        for (auto [x, y] : c.pixels) {
            const bool read = c.part.empty() ||
                              (x >= c.part.x && x < c.part.x + c.part.w && y >= c.part.y && y < c.part.y + c.part.h);
            EXPECT_EQ(copies.shown()[static_cast<size_t>(y) * kW + x], read ? colour : 0u) << c.what;
        }
        // Back to black for the next case, shown whole.
        for (auto [x, y] : c.pixels) frame[static_cast<size_t>(y) * kW + x] = 0;
        copies.Give(frame.data());
        copies.Take();
        ++colour;
    }
    // Two parts before one take: the box holds both; a part wholly off the
    // screen hands nothing over.
    frame[10 * kW + 10] = 9, frame[200 * kW + 300] = 9;
    copies.GivePart(frame.data(), plat::Box{10, 10, 1, 1});
    copies.GivePart(frame.data(), plat::Box{300, 200, 1, 1});
    EXPECT_TRUE(SameBox(copies.Take(), plat::Box{10, 10, 291, 191}));
    copies.GivePart(frame.data(), plat::Box{kW, kH, 5, 5});
    EXPECT_FALSE(copies.waiting());
}

}  // namespace
