// The campaign: the map with its cursor, and everything a campaign owns (the
// general, city and goods tables, the calendar, the month's task list, the
// menus and panels that the map hands keys to).
#pragma once

#include <cstdint>

#include "data/citylist.h"
#include "data/country.h"
#include "data/date.h"
#include "data/goodlist.h"
#include "data/herolist.h"
#include "data/records.h"
#include "flow/menu.h"
#include "flow/operate.h"
#include "flow/save.h"

class GameMap {
public:
    HeroList heroList;
    CityList cityList;
    GoodList goodList;
    Date date;
    Country country;
    TaskRecord tasks[kTaskCount];
    int32_t taskCount = 0;
};
