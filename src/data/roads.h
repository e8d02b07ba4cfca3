// The roads between the cities (Res/arrive.sdt, pairs of city numbers from
// 1): for each city, in the table's order, the cities its roads lead to. A
// road from or to a city outside the 50 leads nowhere and is left out.
#pragma once

#include <cstdint>

#include "records.h"

struct Roads {
    int32_t to[kCityCount][kCityCount] = {};  // city indexes, from 0
    int32_t count[kCityCount] = {};
    // Whether a road leads from city index `from` to city index `target`.
    bool Joins(int32_t from, int32_t target) const;
};

// Read afresh from the table; none at all when it is missing.
Roads ReadRoads();
