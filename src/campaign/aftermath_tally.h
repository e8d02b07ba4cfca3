// What an aftermath of war has found so far, whichever side settles it: the
// player's wars and the computer's battles write the same two values.
#pragma once

#include <cstdint>

struct AftermathTally {
    // 1 a ruler was captured, 2 a ruler had nowhere to go, 3 the player has
    // no city left.
    int32_t rulerFell = 0;
    int32_t capturedCount = 0;  // generals captured in this aftermath
};
