// The domestic orders: reclaim land, invest in trade, search the city, govern
// against calamities and tour the city. For now each takes its general and
// reports; what it does to the city comes with the orders' own rules.
#include "game_map.h"
#include "log.h"

namespace {
constexpr int32_t kDone = 0;
}  // namespace

int32_t GameMap::Order_Reclaim(int32_t position) {
    LogBegin("GameMap::Order_Reclaim", position);
    const int32_t actor = ListedHero(position);
    if (actor < 0) return NobodyHere("STR_NOPERSON");
    ShowIt(0, CommandCityRecord().farmland, actor);
    orderReportFlag = 1;
    return kDone;
}

int32_t GameMap::Order_Investment(int32_t position) {
    LogBegin("GameMap::Order_Investment", position);
    const int32_t actor = ListedHero(position);
    if (actor < 0) return NobodyHere("STR_NOPERSON");
    ShowIt(0, CommandCityRecord().commerce, actor);
    orderReportFlag = 1;
    return kDone;
}

int32_t GameMap::Order_Search(int32_t position) {
    LogBegin("GameMap::Order_Search", position);
    const int32_t actor = ListedHero(position);
    if (actor < 0) return NobodyHere("STR_NOPERSON");
    ShowIt(0, 0, actor);
    orderReportFlag = 1;
    return kDone;
}

int32_t GameMap::Order_Govern(int32_t position) {
    LogBegin("GameMap::Order_Govern", position);
    const int32_t actor = ListedHero(position);
    if (actor < 0) return NobodyHere("STR_NOPERSON");
    ShowIt(0, CommandCityRecord().floodControl, actor);
    orderReportFlag = 1;
    return kDone;
}

int32_t GameMap::Order_Tour(int32_t position) {
    LogBegin("GameMap::Order_Tour", position);
    const int32_t actor = ListedHero(position);
    if (actor < 0) return NobodyHere("STR_NOPERSON");
    ShowIt(0, CommandCityRecord().morale, actor);
    orderReportFlag = 1;
    return kDone;
}
