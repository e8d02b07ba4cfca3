// The city menus' orders by code. The order chain runs the order of its
// code, the general list picks its rows by it and the order report its
// lines. Each menu's orders are numbered on from its first in menu order;
// the last two codes open a general list that no menu order opens.
#pragma once

#include <cstdint>

enum OrderCode : int32_t {
    // The domestic and personnel menu.
    kOrderReclaim = 1,
    kOrderInvestment,
    kOrderSearch,
    kOrderGovern,
    kOrderTour,
    kOrderSurrender,  // persuade a captive
    kOrderBehead,
    kOrderExile,
    kOrderAward,
    kOrderConfiscate,
    kOrderTrade,
    kOrderBanquet,
    kOrderTransport,
    kOrderMove,
    // The diplomacy menu.
    kOrderAlienate = 15,
    kOrderSolicit,
    kOrderInstigation,
    kOrderAnti,  // counter-espionage: listed in the menu, not offered yet
    kOrderCapitulate,
    // The military menu.
    kOrderScout = 20,
    kOrderConscription,
    kOrderAllocation,
    kOrderPlunder,
    kOrderExpedition,
    kHeirList,     // the player's generals who may follow his ruler
    kDefenceList,  // the player's generals who may defend a city
};
static_assert(kOrderMove == 14 && kOrderCapitulate == 19 && kDefenceList == 26);
