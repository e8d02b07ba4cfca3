// The military orders: scout a city, conscript, allocate soldiers, plunder
// and send an army. Conscription and allocation act when their amount is
// confirmed; the plunder and the army are queued in the month's task list.
#include <algorithm>

#include "amount_purposes.h"
#include "data/order_codes.h"
#include "data/tasks.h"
#include "game_map.h"
#include "map_choices.h"
#include "order_results.h"
#include "toolkit/log.h"
#include "toolkit/sound.h"
#include "war_states.h"

namespace {
constexpr int32_t kArmyMost = 10;  // the leader and nine companions
constexpr int32_t kScoutStamina = 10, kConscriptStamina = 12, kPlunderStamina = 20, kMarchStamina = 8;
}  // namespace

int32_t GameMap::Order_Scout(int32_t position) {
    LogBegin("GameMap::Order_Scout", position);
    const int32_t actor = DomesticActor(position);
    if (actor < 0) return actor;
    if (CommandCityRecord().gold < 0) return Refuse("NOTE_STR8");
    if (heroList.heroes[actor].stamina < kScoutStamina) return Refuse("NOTE_STR9");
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
    pendingMapChoice = kNoMapChoice;
    heroList.heroes[mapChoiceHero].actionState = 0;
    cityList.Init(column, row, period);
    cityList.Show();
    menuState = 3;
}

int32_t GameMap::Order_Conscription(int32_t position) {
    LogBegin("GameMap::Order_Conscription", position);
    const int32_t actor = DomesticActor(position);
    if (actor < 0) return actor;
    const City& city = CommandCityRecord();
    if (city.gold <= 0) return Refuse("NOTE_STR8");
    if (heroList.heroes[actor].stamina < kConscriptStamina) return Refuse("NOTE_STR9");
    // The people's support and the gold (ten for a soldier) bound the levy;
    // so do the people themselves, who cannot be counted below none.
    const int64_t most = std::min({int64_t{20} * city.morale, int64_t{10} * city.gold, int64_t{city.population}});
    rememberedHero = actor;
    OpenAmount(1, static_cast<int32_t>(std::max<int64_t>(most, 0)), kAmountConscription);
    orderReportFlag = 1;
    return kOpenAmount;
}

int32_t GameMap::ConscriptionAmount(int32_t amount) {
    LogBegin("GameMap::ConscriptionAmount", amount);
    if (!OverflowCheck("orders_military", __LINE__, kHeroCount, rememberedHero)) return kDone;
    HeroRecord& h = heroList.heroes[rememberedHero];
    City& city = CommandCityRecord();
    const int32_t n = std::clamp(amount, 0, std::max(city.population, 0));
    h.stamina -= kConscriptStamina;
    city.gold -= n / 10;
    city.garrison += n;
    city.population -= n;
    h.actionState = 0;
    return kDone;
}

int32_t GameMap::Order_Allocation(int32_t position) {
    LogBegin("GameMap::Order_Allocation", position);
    const int32_t actor = DomesticActor(position);
    if (actor < 0) return actor;
    const City& city = CommandCityRecord();
    if (city.gold < 0) return Refuse("NOTE_STR8");
    const HeroRecord& h = heroList.heroes[actor];
    if (h.stamina < 0) return Refuse("NOTE_STR9");
    // What he can lead grows with his level, force and wits; he cannot take
    // more than he and the garrison have.
    const int32_t lead = (h.level * 10 + h.force + h.intellect) * 10;
    const int32_t limit = std::min(lead, h.soldiers + city.garrison);
    if (limit <= 0) return Refuse("NOTE_STR6");
    rememberedHero = actor;
    OpenAmount(1, limit, kAmountAllocation);
    orderReportFlag = 1;
    return kOpenAmount;
}

int32_t GameMap::AllocationAmount(int32_t amount) {
    LogBegin("GameMap::AllocationAmount", amount);
    if (!OverflowCheck("orders_military", __LINE__, kHeroCount, rememberedHero)) return kDone;
    HeroRecord& h = heroList.heroes[rememberedHero];
    City& city = CommandCityRecord();
    // Whatever he does not keep goes back to the garrison. Free of cost,
    // and he may still act this month.
    const int32_t n = std::clamp(amount, 0, std::max(h.soldiers + city.garrison, 0));
    city.garrison += h.soldiers - n;
    h.soldiers = n;
    ShowReport(kOrderAllocation, h.soldiers, city.garrison, rememberedHero);
    listNeedsRedraw = 1;
    return kDone;
}

int32_t GameMap::Order_Plunder(int32_t position) {
    LogBegin("GameMap::Order_Plunder", position);
    const int32_t actor = DomesticActor(position);
    if (actor < 0) return actor;
    City& city = CommandCityRecord();
    const int32_t c = static_cast<int32_t>(&city - cityList.cities);
    // A city is stripped once a month; a second band would halve it again.
    if (PlunderQueued(c)) return Refuse("STR_PLUNDERED");
    if (city.gold < 0) return Refuse("NOTE_STR8");
    HeroRecord& h = heroList.heroes[actor];
    if (h.stamina < kPlunderStamina) return Refuse("NOTE_STR9");
    TaskRecord* task = AppendTask(kTaskPlunder);
    if (!task) return Refuse("STR_TASKFULL");
    task->word[kTaskWordCity] = c;
    task->word[kTaskWordGeneral] = actor;
    h.stamina -= kPlunderStamina;
    h.actionState = 0;
    ShowIt(0, 0, actor);
    orderReportFlag = 1;
    return kDone;
}

bool CampaignRecords::PlunderQueued(int32_t city) const {
    for (int32_t i = 1; i <= taskCount && i < kTaskCount; ++i) {
        const int32_t* w = tasks[i].word;
        if (w[kTaskWordFree] == 0 && w[kTaskWordType] == kTaskPlunder && w[kTaskWordCity] == city) return true;
    }
    return false;
}

int32_t GameMap::Order_Expedition(int32_t position) {
    LogBegin("GameMap::Order_Expedition", position);
    const int32_t actor = ListedHero(position);
    if (heroList.groupCount[HeroList::kAbleHere] == 0 || actor < 0) return NobodyHere("STR_NOFIGHTER");
    if (heroList.heroes[actor].stamina < kMarchStamina) return Refuse("NOTE_STR9");
    // An army that could not be written down is not gathered at all.
    if (expeditionPicks == 0 && !TaskRoom(kWarEntries)) return Refuse("STR_TASKFULL");
    orderReportFlag = 1;
    if (expeditionPicks == 0) {
        expeditionLeader = actor;
        std::fill(std::begin(expeditionSlots), std::end(expeditionSlots), -1);
        expeditionCompanions = 0;
        heroList.heroes[actor].actionState = kPickedToMarch;
    }
    ++expeditionPicks;
    if (expeditionPicks != kArmyMost && heroList.ShownRows() > 1) return kPickAnother;
    expeditionChosen = expeditionPicks;
    expeditionPicks = 0;
    return kPicksDone;
}

int32_t GameMap::ExpeditionFoodAmount(int32_t amount) {
    LogBegin("GameMap::ExpeditionFoodAmount", amount);
    City& city = CommandCityRecord();
    // An army without food would lose its battle at the first day's end:
    // it is not sent, and its generals are free again.
    if (amount <= 0 || city.food <= 0) {
        DropExpedition();
        Refuse("STR_NOFOOD");
        return kClose;
    }
    // The food is set aside now; the map's Esc puts it back.
    expeditionFood = std::clamp(amount, 0, std::max(city.food, 0));
    city.food -= expeditionFood;
    pendingMapChoice = kChoiceExpedition;
    mapChoiceHero = expeditionLeader;
    if (expeditionLeader >= 0) ShowReport(kOrderExpedition, 0, 0, expeditionLeader);
    return kClose;
}

void GameMap::ExpeditionTargetChosen(int32_t where) {
    LogBegin("GameMap::ExpeditionTargetChosen", where);
    if (!OverflowCheck("orders_military", __LINE__, kHeroCount, expeditionLeader)) return;
    if (where == kOwnCity) {
        ShowReport(kOrderExpedition, 0, 0, expeditionLeader);
        listNeedsRedraw = 1;
        return;
    }
    if (ArriveEnable() == 0) {
        Note("NOTE_STR4");
        return;
    }
    // The choice stays open: Esc takes the player back to the food.
    if (!TaskRoom(kWarEntries)) {
        Note("STR_TASKFULL");
        return;
    }
    pendingMapChoice = kNoMapChoice;
    kv::PlayEffect(kv::SoundCue::WarDeclared);
    Note("STR_ARMOUT");
    const HeroRecord& leader = heroList.heroes[expeditionLeader];
    // The army in three entries: where from and to, the food and the leader,
    // then the companions five and four to an entry.
    TaskRecord* army = AppendTask(kTaskWar);
    army->word[kWarWordHome] = leader.city;
    army->word[kWarWordRuler] = playerRuler - 1;
    army->word[kWarWordTarget] = GetCityNum() + 1;
    army->word[kWarWordFood] = expeditionFood;
    army->word[kWarWordArmySize] = expeditionCompanions + 1;
    army->word[kWarWordStage] = where == kEnemyCity ? kToFight : kMarchIn;
    AppendTask(kTaskNone);
    TaskRecord* third = AppendTask(kTaskNone);
    // The entries follow each other in the list.
    WarArmyGeneral(army, 0) = expeditionLeader;
    for (int32_t i = 0; i < kCompanionSlots; ++i) WarArmyGeneral(army, 1 + i) = expeditionSlots[i];
    third->word[kWarWordAttacker] = kPlayerAttacks;
    // The army waits for the month end to march: its generals have acted.
    heroList.heroes[expeditionLeader].actionState = 0;
    for (int32_t i = 0; i < expeditionCompanions && i < kCompanionSlots; ++i)
        if (expeditionSlots[i] >= 0 && expeditionSlots[i] < kHeroCount)
            heroList.heroes[expeditionSlots[i]].actionState = 0;
    expeditionLeader = -1;
    std::fill(std::begin(expeditionSlots), std::end(expeditionSlots), -1);
    expeditionCompanions = expeditionChosen = 0;
    expeditionFood = 0;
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
