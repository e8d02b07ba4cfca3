// Which screen takes the player's input. The key handling and the mouse both
// ask here, so that a click always goes to the screen a key would go to.
#include "game_map.h"
#include "war_states.h"

GameMap::Screen GameMap::TopScreen() const {
    // The month end's own screens come before anything the player opened.
    if (warDisplay == kChoosingDefenders) return giveUpAsked != 0 ? Screen::kGiveUp : Screen::kDefenders;
    if (successorFlag == kSuccessorChoosing) return Screen::kHeirs;
    if (battleRunning != 0) return Screen::kBattle;
    if (listNeedsRedraw == 1) return Screen::kReport;
    return ChainScreen();
}

GameMap::Screen GameMap::ChainScreen() const {
    // The last screen the chain opened is on top of those it came from.
    if (quitAsked != 0) return Screen::kQuitAsk;
    if (saveScreenOpen != 0) return Screen::kSlotScreen;
    if (amountOpen != 0) return Screen::kAmount;
    if (goodsListOpen != 0) return Screen::kGoodsList;
    if (targetListOpen != 0) return Screen::kTargetList;
    if (orderCode != 0) return Screen::kGeneralList;
    if (groupState >= 1 && groupState <= 3) return Screen::kOrderMenu;
    switch (menuState) {
        case 1: return Screen::kEscapeMenu;
        case 2: return Screen::kCityMenu;
        case 3: return Screen::kCityPanel;
        default: return Screen::kMap;
    }
}
