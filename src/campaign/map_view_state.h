// Where the player looks on the campaign map: the cursor cell, the arrow,
// the scroll of the map picture, the Home view and the portrait shown.
#pragma once

#include <cstdint>

#include "toolkit/canvas.h"

struct MapViewState {
    // Cursor cell on the 12 x 9 grid, the arrow on screen and the scroll of
    // the 1120 x 750 map picture.
    int32_t column = 0, row = 0;
    int32_t arrowX = 12, arrowY = 35;
    int32_t scrollX = 0, scrollY = 0;
    int32_t atLeftEdge = 0, atRightEdge = 0, atTopEdge = 0, atBottomEdge = 0;
    int32_t overviewShown = 0;  // the Home view is on screen
    Head head;
};
