// The chart of the realm record: one line for each house over the months,
// in its banner's colour (or, in the black-and-white and grey styles, its
// banner's dash pattern and mark), the player's house drawn bold and
// marked, the years along the bottom and a legend with each house's value
// in the month under the cursor. Drawn on the back buffer; it reads the
// record and never changes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/realm_record.h"

namespace kv {

struct ChartRect {
    int left, top, right, bottom;
};

// What the chart shows: a measure, a run of months (indexes into the
// record, both ends included) and the month under the cursor.
struct ChartChoice {
    int32_t measure = kMeasureCities;
    int32_t first = 0, last = -1;
    int32_t cursor = -1;
};

// The choice brought inside the record: an empty or reversed run becomes
// the whole record, the cursor lies within the run.
ChartChoice ClampChoice(const RealmRecord& r, ChartChoice c);

// The measure's name as the chart shows it (GBK).
const char* MeasureName(int32_t measure);

// The places the chart's parts take on screen.
struct ChartLayout {
    ChartRect plot{90, 165, 590, 495};
    int legendX = 605, legendTop = 165, legendRowH = 19;
    int yearsY = 502;  // the year labels under the plot
};

// The month index under a screen column of the plot; -1 outside it.
int32_t ChartMonthAt(const ChartChoice& c, const ChartLayout& l, int x);

// A house's line on the chart as drawn: its ruler and where each month of
// the run lies (y of -1 where it held no city), for the tests.
struct ChartSeries {
    int32_t ruler = 0, banner = -1;
    bool player = false;
    std::vector<int> y;
};
std::vector<ChartSeries> ChartLines(const RealmRecord& r, const ChartChoice& c, const ChartLayout& l, int32_t* top);

// Draws the plot, the year labels and the legend (not the frame around).
// style: 0 black and white, 1 colour, 2 grey.
void DrawRealmChart(const RealmRecord& r, const ChartChoice& c, const ChartLayout& l, int style);

// The colour a banner's line takes in a style.
uint32_t ChartLineColour(int32_t banner, int style);

}  // namespace kv
