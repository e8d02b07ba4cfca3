// The order chain behind the map: Return on a city opens its menu, Esc the
// escape menu, and each open menu, list or panel takes the keys until it
// closes. The menus themselves arrive with the command menus; until then
// the map answers Return and Esc with nothing.
#include "game_map.h"

bool GameMap::OrderChainKey(int32_t, int32_t&) {
    const bool open = menuState != 0 || groupState != 0 || orderCode != 0 || targetListOpen != 0 ||
                      goodsListOpen != 0 || amountOpen != 0 || listNeedsRedraw != 0 || battleRunning != 0 ||
                      saveScreenOpen != 0 || warDisplay == 1 || successorFlag == 1;
    return open;
}

int32_t GameMap::MapConfirm() { return 0; }

int32_t GameMap::MapBack() { return 0; }
