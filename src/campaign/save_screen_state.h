// The save screen over the map and the real-time save's clock.
#pragma once

#include <cstdint>

#include "widgets/save.h"

struct SaveScreenState {
    int32_t saveScreenOpen = 0;
    int32_t saveTicks = 0;
    int32_t saveFailureTold = 0;  // 1: the player knows the real-time save fails
    Save save;
};
