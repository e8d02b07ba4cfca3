// The military orders: scout a city, conscript, allocate soldiers, plunder
// and send an army. For now each walks its steps through the amount panel
// and the map and reports; what it does to the records comes with the
// orders' own rules.
#include <algorithm>

#include "game_map.h"
#include "log.h"

namespace {
constexpr int32_t kDone = 0, kClose = -2, kOpenAmount = 3, kPickAnother = 4, kPicksDone = 5;
constexpr int32_t kConscription = 1, kAllocation = 9;
constexpr int32_t kChoiceScout = 2, kChoiceExpedition = 4;
constexpr int32_t kOwnCity = 1;
constexpr int32_t kOrderScout = 20, kOrderExpedition = 24;
constexpr int32_t kArmyMost = 10;  // the leader and nine companions
}  // namespace

int32_t GameMap::Order_Scout(int32_t position) {
    LogBegin("GameMap::Order_Scout", position);
    const int32_t actor = ListedHero(position);
    if (actor < 0) return NobodyHere("STR_NOPERSON");
    mapChoiceHero = actor;
    pendingMapChoice = kChoiceScout;
    ShowIt(0, 0, actor);
    orderReportFlag = 1;
    return kClose;
}

void GameMap::ScoutTargetChosen(int32_t where) {
    LogBegin("GameMap::ScoutTargetChosen", where);
    if (!OverflowCheck("orders_military", __LINE__, kHeroCount, mapChoiceHero)) return;
    if (where == kOwnCity) {
        ShowReport(kOrderScout, 0, 0, mapChoiceHero);
        listNeedsRedraw = 1;
        return;
    }
    pendingMapChoice = 0;
    heroList.heroes[mapChoiceHero].actionState = 0;
    cityList.Init(column, row, period);
    cityList.Show();
    menuState = 3;
}

int32_t GameMap::Order_Conscription(int32_t position) {
    LogBegin("GameMap::Order_Conscription", position);
    if (ListedHero(position) < 0) return NobodyHere("STR_NOPERSON");
    const City& city = CommandCityRecord();
    OpenAmount(1, std::min(20 * city.morale, 10 * city.gold), kConscription);
    orderReportFlag = 1;
    return kOpenAmount;
}

int32_t GameMap::ConscriptionAmount(int32_t amount) {
    LogBegin("GameMap::ConscriptionAmount", amount);
    return kDone;
}

int32_t GameMap::Order_Allocation(int32_t position) {
    LogBegin("GameMap::Order_Allocation", position);
    const int32_t actor = ListedHero(position);
    if (actor < 0) return NobodyHere("STR_NOPERSON");
    const HeroRecord& h = heroList.heroes[actor];
    const int32_t lead = (h.level * 10 + h.force + h.intellect) * 10;
    OpenAmount(1, std::min(lead, h.soldiers + CommandCityRecord().garrison), kAllocation);
    orderReportFlag = 1;
    return kOpenAmount;
}

int32_t GameMap::AllocationAmount(int32_t amount) {
    LogBegin("GameMap::AllocationAmount", amount);
    return kDone;
}

int32_t GameMap::Order_Plunder(int32_t position) {
    LogBegin("GameMap::Order_Plunder", position);
    const int32_t actor = ListedHero(position);
    if (actor < 0) return NobodyHere("STR_NOPERSON");
    ShowIt(0, 0, actor);
    orderReportFlag = 1;
    return kDone;
}

int32_t GameMap::Order_Expedition(int32_t position) {
    LogBegin("GameMap::Order_Expedition", position);
    const int32_t actor = ListedHero(position);
    if (actor < 0) return NobodyHere("STR_NOFIGHTER");
    orderReportFlag = 1;
    if (expeditionPicks == 0) {
        expeditionLeader = actor;
        std::fill(std::begin(expeditionSlots), std::end(expeditionSlots), -1);
        expeditionCompanions = 0;
        heroList.heroes[actor].actionState = 2;
    }
    ++expeditionPicks;
    if (expeditionPicks != kArmyMost && heroList.ShownRows() > 1) return kPickAnother;
    expeditionChosen = expeditionPicks;
    expeditionPicks = 0;
    return kPicksDone;
}

int32_t GameMap::ExpeditionFoodAmount(int32_t amount) {
    LogBegin("GameMap::ExpeditionFoodAmount", amount);
    expeditionFood = amount;
    CommandCityRecord().food -= amount;
    pendingMapChoice = kChoiceExpedition;
    mapChoiceHero = expeditionLeader;
    if (expeditionLeader >= 0) ShowReport(kOrderExpedition, 0, 0, expeditionLeader);
    return kClose;
}

void GameMap::ExpeditionTargetChosen(int32_t where) {
    LogBegin("GameMap::ExpeditionTargetChosen", where);
    if (where == kOwnCity) {
        if (expeditionLeader >= 0) ShowReport(kOrderExpedition, 0, 0, expeditionLeader);
        listNeedsRedraw = 1;
        return;
    }
    if (ArriveEnable() == 0) {
        Note("NOTE_STR4");
        return;
    }
    pendingMapChoice = 0;
    Note("STR_ARMOUT");
    // The army is on its way: its generals have acted for the month.
    if (expeditionLeader >= 0) heroList.heroes[expeditionLeader].actionState = 0;
    for (int32_t i = 0; i < expeditionCompanions; ++i)
        if (expeditionSlots[i] >= 0) heroList.heroes[expeditionSlots[i]].actionState = 0;
    expeditionLeader = -1;
    std::fill(std::begin(expeditionSlots), std::end(expeditionSlots), -1);
    expeditionCompanions = 0;
    listNeedsRedraw = 1;
}

void GameMap::DropExpedition() {
    LogBegin("GameMap::DropExpedition", expeditionLeader);
    for (HeroRecord& h : heroList.heroes)
        if (h.actionState == 2) h.actionState = 1;
    expeditionLeader = -1;
    std::fill(std::begin(expeditionSlots), std::end(expeditionSlots), -1);
    expeditionCompanions = expeditionPicks = expeditionChosen = 0;
    expeditionFood = 0;
}
