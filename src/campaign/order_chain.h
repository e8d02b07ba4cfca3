// The order chain's screens while the player gives an order: the command
// menus, the general, target and goods lists, the amount panel, and what the
// open chain remembers between its steps (the transport and the expedition
// being gathered among them).
#pragma once

#include <cstdint>

#include "widgets/menu.h"
#include "widgets/operate.h"

struct OrderChain {
    // The order chain's screen states (the command menus and what they open).
    int32_t menuState = 0;   // 0 map, 1 escape menu, 2 city menu, 3 city panel
    int32_t groupState = 0;  // 0 none, 1 domestic and personnel, 2 diplomacy, 3 military
    int32_t orderCode = 0;   // the order whose general list is open
    int32_t targetListOpen = 0, goodsListOpen = 0, amountOpen = 0;
    int32_t commandCity = 0;  // city index + 1 whose menu was opened
    int32_t listNeedsRedraw = 0;
    int32_t pendingMapChoice = 0;  // kNoMapChoice or the order waiting for its city (map_choices.h)
    int32_t amountPurpose = 0;
    int32_t orderReportFlag = 0;
    // What the open chain remembers between its steps.
    int32_t goodsPurpose = 0;         // 1 award, 2 confiscate
    int32_t rememberedPosition = -1;  // the first step's list position
    int32_t rememberedHero = -1;      // the general chosen by the first step
    int32_t mapChoiceHero = -1;       // the general whose map choice is pending
    int32_t lastOrderPosition = -1;   // the position handed to the last order
    int32_t lastOrderResult = 0;
    int32_t lastAmount = -1;  // the last amount confirmed in the panel
    int32_t transportGold = 0, transportFood = 0, transportSoldiers = 0;
    // The expedition being gathered: leader and companions are general ids.
    static constexpr int32_t kCompanionSlots = 9;
    int32_t expeditionLeader = -1;
    int32_t expeditionSlots[kCompanionSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t expeditionCompanions = 0;
    int32_t expeditionPicks = 0;
    int32_t expeditionChosen = 0;
    int32_t expeditionFood = 0;
    int32_t foodBeforeExpedition = 0;

    Menu escapeMenu, cityMenu, domesticMenu, diplomacyMenu, militaryMenu;
    Operate operate;
    // Leaving the campaign from the escape menu is asked first; the chooser
    // starts on no.
    int32_t quitAsked = 0;
    Operate quitChooser;

    const char* lastRefusal = nullptr;  // the note key of the last refusal
    const char* lastNote = nullptr;     // the key of the last note shown
};
