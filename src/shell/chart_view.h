// The realm chart as a screen: a panel over whatever is showing, opened from
// the menu bar or the escape menu, with the chart of the realm record and a
// choice of measure. While it is open it takes the keys, the mouse and the
// timer (the game waits); closing it puts the screen back as it was.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/platform.h"
#include "widgets/realm_chart.h"

namespace kv {

void OpenChartView();
void CloseChartView();
bool ChartViewOpen();

// Offers an event to the chart; true when it took it (always, for keys,
// mouse and timer events while it is open).
bool ChartViewEvent(const plat::Event& event);

// What the chart shows now (measure, months, cursor) and how many months
// it keeps in view (0: the whole record).
ChartChoice ChartViewChoice();
int ChartViewSpan();

// The panel with its chart drawn on the back buffer as the view has it;
// the closing screen draws the same chart in a place of its own.
void DrawChartPanel(const ChartChoice& choice, const char* title);

nlohmann::json ChartDump();

}  // namespace kv
