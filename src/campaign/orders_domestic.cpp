// The domestic orders: reclaim land, invest in trade, search the city, govern
// against calamities and tour the city. Each takes one general of the city,
// costs him 8 stamina and the city 50 gold (the search costs no gold), and
// acts at once; only the search leaves its outcome to the month's task run.
#include <algorithm>

#include "data/tasks.h"
#include "game_map.h"
#include "order_results.h"
#include "toolkit/log.h"
#include "toolkit/random.h"
#include "toolkit/sound.h"

namespace {
constexpr int32_t kOrderCost = 50;
constexpr int32_t kStaminaCost = 8;

// Land and trade grow with the general's wits: a tenth of his intellect
// times 2..5, plus half of it.
int32_t WitsGain(int32_t intellect) { return (intellect / 10) * (GameRand() % 4 + 2) + intellect / 2; }
}  // namespace

int32_t GameMap::Refuse(const char* key) {
    LogBegin("GameMap::Refuse", orderCode);
    kv::PlayEffect(kv::SoundCue::Refused);
    lastRefusal = key;
    Note(key);
    return kRefused;
}

int32_t GameMap::DomesticActor(int32_t position) {
    LogBegin("GameMap::DomesticActor", position);
    if (heroList.groupCount[HeroList::kAbleHere] == 0) return NobodyHere("STR_NOPERSON");
    const int32_t actor = ListedHero(position);
    // A row past the list: logged, nothing done.
    if (!OverflowCheck("orders_domestic", __LINE__, heroList.ShownRows(), position) || actor < 0) return kClose;
    return actor;
}

int32_t GameMap::DomesticDone(int32_t actor, int32_t gain, int32_t value) {
    LogBegin("GameMap::DomesticDone", actor);
    HeroRecord& h = heroList.heroes[actor];
    h.stamina -= kStaminaCost;
    h.actionState = 0;
    ShowIt(gain, value, actor);
    orderReportFlag = 1;
    return kDone;
}

// Reclaim and investment: one field grows towards its ceiling by the
// general's wits, for gold and stamina; a field at its ceiling is refused.
int32_t GameMap::Develop(int32_t position, int32_t City::*field, int32_t City::*ceiling, const char* fullNote) {
    LogBegin("GameMap::Develop", position);
    const int32_t actor = DomesticActor(position);
    if (actor < 0) return actor;
    City& c = CommandCityRecord();
    if (c.*field >= c.*ceiling) return Refuse(fullNote);
    if (c.gold < kOrderCost) return Refuse("NOTE_STR8");
    if (heroList.heroes[actor].stamina < kStaminaCost) return Refuse("NOTE_STR9");
    const int32_t gain = WitsGain(heroList.heroes[actor].intellect);
    c.*field = std::min(c.*field + gain, c.*ceiling);
    c.gold -= kOrderCost;
    return DomesticDone(actor, gain, c.*field);
}

int32_t GameMap::Order_Reclaim(int32_t position) {
    LogBegin("GameMap::Order_Reclaim", position);
    return Develop(position, &City::farmland, &City::farmlandMax, "NOTE_STR1");
}

int32_t GameMap::Order_Investment(int32_t position) {
    LogBegin("GameMap::Order_Investment", position);
    return Develop(position, &City::commerce, &City::commerceMax, "NOTE_STR2");
}

int32_t GameMap::Order_Search(int32_t position) {
    LogBegin("GameMap::Order_Search", position);
    const int32_t actor = DomesticActor(position);
    if (actor < 0) return actor;
    City& c = CommandCityRecord();
    if (c.gold < 0) return Refuse("NOTE_STR8");
    if (heroList.heroes[actor].stamina < kStaminaCost) return Refuse("NOTE_STR9");
    // What the search finds is rolled at the month end, so a search that
    // could not be written down is not made: the general keeps his month.
    if (!TaskRoom(1)) return Refuse("STR_TASKFULL");
    TaskRecord* t = AppendTask(kTaskSearch);
    t->word[kTaskWordCity] = static_cast<int32_t>(&c - cityList.cities);
    t->word[kTaskWordGeneral] = actor;
    return DomesticDone(actor, 0, 0);
}

bool CampaignRecords::TaskRoom(int32_t entries) const { return taskCount >= 0 && taskCount + entries < kTaskCount; }

TaskRecord* CampaignRecords::AppendTask(int32_t type) {
    LogBegin("CampaignRecords::AppendTask", type);
    // Entry 0 is never used: the count is raised first.
    if (!OverflowCheck("orders_domestic", __LINE__, kTaskCount, taskCount + 1) || taskCount < 0) return nullptr;
    TaskRecord& t = tasks[++taskCount];
    ClearTask(t);
    t.word[kTaskWordType] = type;
    t.word[kTaskWordFree] = 0;
    return &t;
}

int32_t GameMap::Order_Govern(int32_t position) {
    LogBegin("GameMap::Order_Govern", position);
    const int32_t actor = DomesticActor(position);
    if (actor < 0) return actor;
    City& c = CommandCityRecord();
    if (c.floodControl >= 100) return Refuse("NOTE_STR10");
    if (c.gold < kOrderCost) return Refuse("NOTE_STR8");
    if (heroList.heroes[actor].stamina < kStaminaCost) return Refuse("NOTE_STR9");
    const int32_t gain = GameRand() % 4 + 1;
    c.floodControl = std::min(c.floodControl + gain, 100);
    c.state = 0;  // the works end any famine or calamity
    c.gold -= kOrderCost;
    return DomesticDone(actor, gain, c.floodControl);
}

int32_t GameMap::Order_Tour(int32_t position) {
    LogBegin("GameMap::Order_Tour", position);
    const int32_t actor = DomesticActor(position);
    if (actor < 0) return actor;
    City& c = CommandCityRecord();
    if (c.gold < kOrderCost) return Refuse("NOTE_STR8");
    if (heroList.heroes[actor].stamina < kStaminaCost) return Refuse("NOTE_STR9");
    const int32_t gain = GameRand() % 4 + 1;
    c.morale = std::min(c.morale + gain, 100);
    c.gold -= kOrderCost;
    c.population = std::min(c.population + 100, c.populationMax);
    return DomesticDone(actor, gain, c.morale);
}
