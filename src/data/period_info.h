// The periods a new campaign offers, from Res/period.sdt: a count N, then N
// pairs (start year, second value). At most eight pairs are kept.
#pragma once

#include <cstdint>

constexpr int32_t kPeriodSlots = 8;
// A period names at most 20 rulers (Res/emperorid.sdt).
constexpr int32_t kRulerSlots = 20;
// The four built-in periods, offered when period.sdt gives no usable count.
constexpr int32_t kBuiltInPeriods = 4;

struct PeriodTable {
    int32_t count = 0;  // N as read (-1 when the file had none)
    int32_t pairs[kPeriodSlots][2] = {};
};

PeriodTable& Periods();

// Clears the eight pairs and reads the file.
void GetPeriodInfo();

// How many periods the period screen offers: N, kept within 1..8; the
// built-in four when the file is missing or its count is unusable.
int32_t OfferedPeriods();

// The period's folder stem of pictures, ruler lists and portrait sheets:
// "1dznq" .. "4sgdl" for the built-in periods, "period<p+1>" after them.
const char* PeriodStem(int32_t period);
