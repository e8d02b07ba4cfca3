// The campaign's own records, what a saved game keeps: the period and the
// player's house, the date, the generals, cities and treasures, the month's
// task list and what the computer rulers did last month. The computer
// rulers' turn works on this part alone.
#pragma once

#include <cstdint>

#include "computer_month.h"
#include "data/citylist.h"
#include "data/country.h"
#include "data/date.h"
#include "data/goodlist.h"
#include "data/herolist.h"
#include "data/period_info.h"
#include "data/records.h"

struct CampaignRecords {
    int32_t rulerPosition = 0;
    int32_t period = 0;
    int32_t playerCityCount = 0;
    int32_t playerHeroCount = 0;
    int32_t playerRuler = 0;  // the player's ruler: general id + 1

    Date date;
    CityList cityList;
    HeroList heroList;
    GoodList goodList;
    Country country;
    TaskRecord tasks[kTaskCount];
    int32_t taskCount = 0;

    // The next live entry of the month's task list (words cleared, the type
    // set), or nullptr when the list is full (logged).
    TaskRecord* AppendTask(int32_t type);
    // True when `entries` more entries fit in the month's task list.
    bool TaskRoom(int32_t entries) const;
    // True when this month's list already holds a plunder of the city.
    bool PlunderQueued(int32_t city) const;

    ComputerMonth computerMonth;    // what the computer rulers did last month end
    int32_t playerAttackLatch = 0;  // a war against the player is queued this month

    // Ruler numbers by period and ruler position, from Res/emperorid.sdt.
    int32_t emperorTable[kPeriodSlots][kRulerSlots] = {};
};
