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

    // Who governs each city (prefects.cpp). A prefect is chosen only at the
    // campaign's settling points: a new campaign, a loaded game, an order
    // that moves generals (the player's, or a computer city's turn), a war's
    // aftermath and the month end.
    //
    // The choice for one city: the ruler when he comes first among the
    // generals who may govern there, otherwise the wisest of them.
    void ChoosePrefect(int32_t city);
    // Every city whose prefect no longer stands there, or whose owner,
    // eligible generals or their intellect have changed since its prefect
    // was chosen, chooses again; every other city keeps its prefect.
    void SettlePrefects();
    // The city's prefect as it stands now was chosen just now (a war's
    // victors name the wisest of their army) and lasts until the city changes.
    void KeepPrefect(int32_t city);
    // A game just loaded: each prefect who still stands in his city stays.
    void TakeOverPrefects();

    // What each city's prefect was chosen from, for SettlePrefects; 0 while
    // not known. Rebuilt on loading, so a saved game does not keep it.
    uint64_t prefectBasis[kCityCount] = {};
};
