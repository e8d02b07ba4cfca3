// What an aftermath of war has found so far, whichever side settles it: the
// player's wars and the computer's battles write the same two values.
#pragma once

#include <cstdint>

struct AftermathTally {
    // What became of a ruler: kRulerCaptured, kNowhereToGo, kNoCityLeft
    // (war_states.h).
    int32_t rulerFell = 0;
    int32_t capturedCount = 0;  // generals captured in this aftermath
};
