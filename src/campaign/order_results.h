// What an order answers the order chain (GameMap::GetOrder and the amount
// panel's AmountChosen): the chain closes, stays or opens its next screen
// by it.
#pragma once

#include <cstdint>

enum OrderResult : int32_t {
    kDone = 0,         // carried out: its report stays until the next key
    kRefused = -1,     // refused: its note stays until the next key
    kClose = -2,       // the whole chain closes, the report still shown
    kOpenTargets = 1,  // the second general list, of the targets
    kOpenGoods = 2,    // the goods list
    kOpenAmount = 3,   // the amount panel (another one, from the panel)
    kPickAnother = 4,  // the expedition takes another general
    kPicksDone = 5,    // the expedition's generals are picked
};
