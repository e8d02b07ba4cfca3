// What the amount panel's number is for (GameMap::amountPurpose): the
// order it answers and, by it, where the panel's Esc goes back to.
#pragma once

#include <cstdint>

enum AmountPurpose : int32_t {
    kAmountConscription = 1,
    kAmountTradeChoice = 2,  // buy or sell food: the chooser, no number
    kAmountTransportGold = 3,
    kAmountTransportFood = 4,
    kAmountTransportSoldiers = 5,
    kAmountBuyFood = 6,
    kAmountExpeditionFood = 7,
    kAmountSellFood = 8,
    kAmountAllocation = 9,
};
