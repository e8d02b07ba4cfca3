// The faction view used at set-up: how many cities and generals a ruler of
// the period's list starts with.
#pragma once

#include <cstdint>

#include "records.h"

class Country {
public:
    void Init();
    // Count of line k of Res/citytowho<period+1>.sdt (the ruler's cities).
    int32_t GetCityNum(int32_t k, int32_t period);
    // Count of line k of Res/Hero/herotowho<period+1>.sdt (his generals).
    int32_t GetHeroNum(int32_t k, int32_t period);

    int32_t cities[kCityCount] = {};
    int32_t heroes[kCityCount] = {};
};

// The line tables of a period's rulers, in ruler-list order.
const char* CityOwnerTablePath(int32_t period);
const char* HeroOwnerTablePath(int32_t period);
