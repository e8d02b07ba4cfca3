/*
 * Walks one small record through the steps of the realm chart. A choice of measure and months is
 * clamped to the record, the clamped choice becomes one line of pixel heights for each ruler, and
 * the drawn canvas is then probed at single pixels. In the results, months are indexes from 0, and
 * -1 means none: no month under a column, or no height in a month where the ruler has no house.
 */
#include "widgets/realm_chart.h"

#include <gtest/gtest.h>

#include "fresh_process.h"
#include "temp_root.h"
#include "toolkit/banner_flag.h"
#include "toolkit/canvas.h"

namespace {

kv::RealmHouse House(int32_t ruler, int32_t banner, int32_t cities, int32_t soldiers) {
    kv::RealmHouse h;
    h.ruler = ruler;
    h.banner = banner;
    h.value[kv::kMeasureCities] = cities;
    h.value[kv::kMeasureSoldiers] = soldiers;
    return h;
}

// Two houses over five months: the second falls in the fourth month, and
// the player's heir (ruler 9) takes over from ruler 4 in the last.
kv::RealmRecord Five() {
    kv::RealmRecord r;
    // A month gives its year, month and player's ruler, two zeros that no check here looks at, and
    // its houses. House 7 is left out from the fourth month on, not kept with 0 cities, and that
    // makes the gap tested below.
    r.months = {{190, 11, 4, 0, 0, {House(4, 0, 2, 100), House(7, 1, 5, 900)}},
                {190, 12, 4, 0, 0, {House(4, 0, 3, 300), House(7, 1, 4, 700)}},
                {191, 1, 4, 0, 0, {House(4, 0, 5, 500), House(7, 1, 2, 300)}},
                {191, 2, 4, 0, 0, {House(4, 0, 7, 900)}},
                {191, 3, 9, 0, 0, {House(9, 0, 7, 1000)}}};
    return r;
}

TEST(RealmChart, ChoicesStayInsideTheRecord) {
    const kv::RealmRecord r = Five();
    struct Case {
        kv::ChartChoice in;
        int32_t first, last, cursor;
    };
    const Case cases[] = {
        {{kv::kMeasureCities, 0, -1, -1}, 0, 4, 4},  // the whole record, the newest month
        {{kv::kMeasureCities, 1, 3, 2}, 1, 3, 2},
        {{kv::kMeasureCities, 3, 1, 9}, 0, 1, 1},    // reversed: from the start
        {{kv::kMeasureCities, -5, 99, 0}, 0, 4, 0},
    };
    for (const Case& c : cases) {
        const kv::ChartChoice got = kv::ClampChoice(r, c.in);
        EXPECT_EQ(got.first, c.first);
        EXPECT_EQ(got.last, c.last);
        EXPECT_EQ(got.cursor, c.cursor);
    }
    EXPECT_EQ(kv::ClampChoice(kv::RealmRecord{}, {}).last, -1) << "an empty record shows no months";
    // Measure 99 lands on the last one, so a bad choice can't index past a house's values.
    EXPECT_EQ(kv::ClampChoice(r, {99, 0, -1, -1}).measure, kv::kMeasureCount - 1);
}

TEST(RealmChart, LinesFollowTheMeasureAndMonthsMapToColumns) {
    const kv::RealmRecord r = Five();
    const kv::ChartLayout l;
    const kv::ChartChoice all = kv::ClampChoice(r, {kv::kMeasureCities, 0, -1, -1});
    int32_t top = 0;
    const std::vector<kv::ChartSeries> lines = kv::ChartLines(r, all, l, &top);
    EXPECT_EQ(top, 10) << "7 cities at most: the scale runs to 10";
    // A line belongs to a ruler, not to a banner: 4, 7 and 9 make three, though 4 and 9 share
    // banner 0.
    ASSERT_EQ(lines.size(), 3u);
    const int h = l.plot.bottom - l.plot.top;
    EXPECT_EQ(lines[0].ruler, 4);
    EXPECT_TRUE(lines[0].player);
    // On a scale of 10, 2 cities stand 2 * h / 10 above the bottom. The product comes before the
    // division so that whole pixels round as in the chart. Ruler 4 has no house in the fifth
    // month, hence the -1.
    EXPECT_EQ(lines[0].y, (std::vector<int>{l.plot.bottom - 2 * h / 10, l.plot.bottom - 3 * h / 10,
                                            l.plot.bottom - 5 * h / 10, l.plot.bottom - 7 * h / 10, -1}));
    EXPECT_FALSE(lines[1].player);
    EXPECT_EQ(lines[1].banner, 1);
    EXPECT_EQ(lines[1].y[3], -1) << "a fallen house leaves a gap";
    EXPECT_TRUE(lines[2].player) << "the heir's house is the player's too";
    // Soldiers: 1000 at most, scale 1000.
    kv::ChartChoice men = all;
    men.measure = kv::kMeasureSoldiers;
    kv::ChartLines(r, men, l, &top);
    EXPECT_EQ(top, 1000);
    // A run of months: only its houses; a column gives back its month.
    const kv::ChartChoice late = kv::ClampChoice(r, {kv::kMeasureCities, 3, 4, 3});
    // Month 3 holds only ruler 4 and month 4 only ruler 9, so house 7 gets no line. The scale's
    // top may be passed as null when it isn't wanted.
    EXPECT_EQ(kv::ChartLines(r, late, l, nullptr).size(), 2u);
    EXPECT_EQ(kv::ChartMonthAt(all, l, l.plot.left), 0);
    EXPECT_EQ(kv::ChartMonthAt(all, l, l.plot.right), 4);
    EXPECT_EQ(kv::ChartMonthAt(all, l, (l.plot.left + l.plot.right) / 2), 2);
    // The answer is an index into the whole record: the first column of the run 3 to 4 is month 3,
    // not 0.
    EXPECT_EQ(kv::ChartMonthAt(late, l, l.plot.left + 10), 3);
    EXPECT_EQ(kv::ChartMonthAt(all, l, l.plot.right + 50), -1);
}

TEST(RealmChart, StylesGiveEachBannerALineTheyCanShow) {
    for (int b = 0; b < kv::kBannerCount; ++b) {
        EXPECT_EQ(kv::ChartLineColour(b, 1), kv::kBannerColours[b]);
        EXPECT_EQ(kv::ChartLineColour(b, 0), 0u) << "black on white";
        const uint32_t g = kv::ChartLineColour(b, 2);
        EXPECT_EQ(g & 0xFF, (g >> 8) & 0xFF);
        EXPECT_LE(g & 0xFF, 0x90u) << "dark enough on white";
    }
}

TEST(RealmChart, DrawsInsideItsPlaceInEveryStyle) {
    kvtest::TempRoot root{false};
    kvtest::StartAfresh(root);
    const kv::RealmRecord r = Five();
    const kv::ChartLayout l;
    for (int style = 0; style < 3; ++style) {
        kv::ResetCanvas();
        auto& px = kv::TheCanvas().back.px;
        // A colour that no check expects from the chart, so a pixel still holding it was left
        // alone.
        std::fill(px.begin(), px.end(), 0x123456u);
        kv::DrawRealmChart(r, kv::ChartChoice{kv::kMeasureCities, 0, -1, 2}, l, style);
        // The paper of the plot, the axis and the lines; nothing above the
        // legend's date or left of the scale's figures.
        EXPECT_EQ(px[(l.plot.top + 2) * kv::kW + l.plot.left + 200], 0xFFFFFFu) << style;
        EXPECT_EQ(px[l.plot.bottom * kv::kW + l.plot.left + 100], 0u) << style;
        const std::vector<kv::ChartSeries> lines = kv::ChartLines(r, kv::ClampChoice(r, {}), l, nullptr);
        // Month 0 lies on the plot's left edge, so one pixel in, at the first height, must already
        // be on the line.
        EXPECT_NE(px[lines[0].y[0] * kv::kW + l.plot.left + 1], 0xFFFFFFu) << style << ": the first line is drawn";
        EXPECT_EQ(px[100 * kv::kW + 400], 0x123456u) << style;
        EXPECT_EQ(px[300 * kv::kW + 10], 0x123456u) << style;
    }
}

}  // namespace
