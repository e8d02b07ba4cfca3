// The period screen of a new campaign. It hands the keys on to the ruler
// choice once a period is confirmed.
#pragma once

#include <cstdint>

#include "who.h"

class NewGame {
public:
    void Int();
    void History();
    int32_t KeyDown(int32_t key);  // 0 handled, -1 leave the new-game screen
    // Sets up a campaign of the period to receive a saved one, past the
    // period and ruler screens. False, with nothing started, when the
    // period's tables can't be used (the player is told which).
    bool StartForLoad(int32_t period, int32_t rulerPosition);

    int32_t period = 0;
    int32_t inWho = 0;
    int32_t periodCount = 4;  // offered by Res/period.sdt
    Who who;
};
