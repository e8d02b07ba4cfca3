// What each ruler of a period holds when it opens, for the ruler choice: a
// newcomer picks more easily when he sees the size of each house.
#pragma once

#include <cstdint>

struct RulerStrength {
    int32_t cities = 0;
    int32_t generals = 0;  // the ruler among them
    int64_t soldiers = 0;  // the generals' men and the garrisons of his cities
};

// The ruler at `position` of period `period`'s list; all zero when the
// tables do not name him.
RulerStrength StrengthAtOpening(int32_t period, int32_t position);
