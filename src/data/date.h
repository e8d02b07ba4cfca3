// The campaign calendar.
#pragma once

#include <cstdint>

class Date {
public:
    // The period's start: 190, 198, 208, 225 for the built-in periods, the
    // year of Res/period.sdt for later ones; month 1.
    void Init(int32_t period);
    // One month on; after month 12 comes month 1 of the next year.
    void Caculate();
    void ShowYear(int x, int y);
    void ShowMonth(int x, int y);

    int32_t year = 190;
    int32_t month = 1;
};
