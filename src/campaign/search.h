// A general searching the city he stands in: he may come upon a man without
// a lord, who may join his ruler, or a treasure lying there, or bring in
// some gold or food. The player's generals search at the month end and the
// computer's in their turn; both come here, so one seed finds the same for
// either, and each caller tells the outcome in its own way.
#pragma once

#include <cstdint>

#include "data/records.h"

struct SearchOutcome {
    // What the search turned to: nothing at all, a man, a treasure, gold
    // or food.
    enum Turn : int32_t { kNothing = 0, kPerson = 1, kTreasure = 2, kGold = 3, kFood = 4 };
    Turn turn = kNothing;
    // The man or the treasure come upon (-1 when there was none in the
    // city), or the gold or food brought in.
    int32_t target = -1;
    // The man joined, the treasure was taken up, the gold or food came in.
    bool gained = false;
    // The man keeps himself for another general who is to recruit him.
    bool promised = false;
};

// General h's search of city c (both valid indices): draws the outcome and
// writes it into the records (the man's new lord and loyalty, the treasure
// laid out in the city, the city's gold or food).
SearchOutcome SearchCity(HeroRecord* heroes, City* cities, GoodsRecord* goods, int32_t h, int32_t c);
