/*
 * Keeps the campaign's year and month: one call sets the opening date, another moves it on, and
 * the rest draw the current figures without changing them.
 */
#include "date.h"

#include <cstdio>

#include "period_info.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"

namespace {
// The calendar figures in the side panel: the game font at 0.9.
constexpr int kCalendarSize = 45;

void ShowNumber(int32_t n, int x, int y) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(n));
    DrawBufferText(text, x, y, kCalendarSize);
}
}  // namespace

void Date::Init(int32_t period) {
    LogBegin("Date::Init", period);
    static const int32_t kStartYears[4] = {190, 198, 208, 225};
    month = 1;
    if (period >= 0 && period < 4) {
        year = kStartYears[period];
        return;
    }
    // Runs before Periods() is read for a later period's year. A period that fails the bound
    // leaves the year as it was, with the month already 1.
    GetPeriodInfo();
    if (OverflowCheck("date", __LINE__, kPeriodSlots, period)) year = Periods().pairs[period][0];
}

void Date::Caculate() {
    LogBegin("Date::Caculate");
    if (++month > 12) {
        month = 1;
        // The year stays at INT32_MAX rather than overflow.
        if (year < INT32_MAX) ++year;
    }
    WriteLog(1, "Date::Caculate", kv::G("当前年："), year);
    WriteLog(1, "Date::Caculate", kv::G("月："), month);
}

void Date::ShowYear(int x, int y) { ShowNumber(year, x, y); }
void Date::ShowMonth(int x, int y) { ShowNumber(month, x, y); }
