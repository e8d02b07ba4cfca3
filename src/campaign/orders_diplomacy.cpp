// The diplomacy orders: sow discord, recruit, incite, the placeholder and the
// call to submit. Each but the placeholder picks an envoy, then a target from
// a second list. Discord acts at once and the envoy reports how it went;
// recruiting, inciting and submission are decided when the envoy goes and
// take effect, and are told, at the month end through the task list.
#include "data/order_codes.h"
#include "data/tasks.h"
#include "game_map.h"
#include "order_results.h"
#include "toolkit/log.h"
#include "toolkit/random.h"

namespace {
constexpr int32_t kEnvoyGold = 50;
constexpr int32_t kCharacters = 5;

// What an envoy's order asks of him: the stamina he needs to set out and
// what the journey costs him.
struct Errand {
    int32_t minimum, cost;
    bool leavesTask;
};
constexpr Errand kAlienate{20, 20, false}, kSolicit{15, 15, true}, kInstigation{20, 15, true},
    kCapitulate{10, 10, true};

// A roll modulo 100 that the chance must reach.
bool Passes(int32_t chance) { return chance >= GameRand() % 100; }

// A value by the target's character; -1 for a character outside the table
// (logged), which makes the attempt fail.
int32_t ByCharacter(const int32_t (&table)[kCharacters], int32_t character) {
    if (!OverflowCheck("orders_diplomacy", __LINE__, kCharacters, character)) return -1;
    return table[character];
}

// The envoy's step: the chain lists the targets next.
int32_t ChooseEnvoy(GameMap& map, int32_t position, int32_t& step, const Errand& errand) {
    map.rememberedPosition = position;
    const int32_t envoy = map.DomesticActor(position);
    if (envoy < 0) return envoy;
    if (map.CommandCityRecord().gold < kEnvoyGold) return map.Refuse("NOTE_STR8");
    if (map.heroList.heroes[envoy].stamina < errand.minimum) return map.Refuse("NOTE_STR9");
    if (errand.leavesTask && !map.TaskRoom(1)) return map.Refuse("STR_TASKFULL");
    map.rememberedHero = envoy;
    step = 1;
    map.Show(0);
    map.orderReportFlag = 1;
    return kOpenTargets;
}

// The target's step: the envoy sets out. False when there is nobody to send
// or nobody to go to; nothing is spent then.
bool SendEnvoy(GameMap& map, int32_t position, int32_t& step, const Errand& errand, int32_t& envoy, int32_t& target) {
    step = 0;
    map.Show(0);
    envoy = map.rememberedHero;
    target = map.ListedHero(position);
    if (!OverflowCheck("orders_diplomacy", __LINE__, kHeroCount, envoy) || target < 0) return false;
    if (errand.leavesTask && !map.TaskRoom(1)) {
        map.Note("STR_TASKFULL");
        return false;
    }
    HeroRecord& e = map.heroList.heroes[envoy];
    e.actionState = 0;
    e.stamina -= errand.cost;
    return true;
}

// The two rolls that win a general over: the envoy's wits against his, then
// the envoy's own loyalty, which a devoted envoy cannot talk past.
bool TurnsHisHead(const HeroRecord& envoy, const HeroRecord& target) {
    return Passes(envoy.intellect - target.intellect + 50) && GameRand() % 100 >= envoy.loyalty;
}

TaskRecord* QueueErrand(GameMap& map, int32_t type, int32_t city, int32_t target) {
    TaskRecord* task = map.AppendTask(type);
    if (task) {
        task->word[kTaskWordCity] = city;
        task->word[kTaskWordGeneral] = target;
    }
    return task;
}
}  // namespace

int32_t GameMap::Order_Alienate(int32_t position) {
    LogBegin("GameMap::Order_Alienate", position);
    if (heroList.generalTargetStep == 0) return ChooseEnvoy(*this, position, heroList.generalTargetStep, kAlienate);
    int32_t envoy = -1, target = -1;
    if (!SendEnvoy(*this, position, heroList.generalTargetStep, kAlienate, envoy, target)) return kClose;
    static const int32_t kResolve[kCharacters] = {50, 30, 40, 30, 5};
    HeroRecord& t = heroList.heroes[target];
    bool swayed = false;
    if (TurnsHisHead(heroList.heroes[envoy], t)) {
        const int32_t resolve = ByCharacter(kResolve, t.character);
        swayed = resolve >= 0 && GameRand() % 100 >= resolve;
        if (swayed) t.loyalty = t.loyalty > 4 ? t.loyalty - 4 : 0;
    }
    // Discord leaves nothing for the month end: the envoy tells at once
    // whether it took.
    ShowReport(kOrderAlienate, target, swayed ? t.loyalty : -1, envoy);
    return kClose;
}

int32_t GameMap::Order_Solicit(int32_t position) {
    LogBegin("GameMap::Order_Solicit", position);
    if (heroList.generalTargetStep == 0) return ChooseEnvoy(*this, position, heroList.generalTargetStep, kSolicit);
    int32_t envoy = -1, target = -1;
    if (!SendEnvoy(*this, position, heroList.generalTargetStep, kSolicit, envoy, target)) return kClose;
    TaskRecord* task =
        QueueErrand(*this, kTaskSolicit, static_cast<int32_t>(&CommandCityRecord() - cityList.cities), target);
    static const int32_t kResolve[kCharacters] = {15, 40, 30, 20, 5};
    const HeroRecord& t = heroList.heroes[target];
    int32_t verdict = 0;
    if (TurnsHisHead(heroList.heroes[envoy], t)) {
        const int32_t resolve = ByCharacter(kResolve, t.character);
        verdict = resolve >= 0 && GameRand() % 100 >= resolve ? 1 : 0;
    }
    if (task) task->word[kTaskWordVerdict] = verdict;
    ShowReport(kOrderSolicit, target, 0, envoy);
    return kClose;
}

int32_t GameMap::Order_Instigation(int32_t position) {
    LogBegin("GameMap::Order_Instigation", position);
    if (heroList.generalTargetStep == 0) return ChooseEnvoy(*this, position, heroList.generalTargetStep, kInstigation);
    int32_t envoy = -1, target = -1;
    if (!SendEnvoy(*this, position, heroList.generalTargetStep, kInstigation, envoy, target)) return kClose;
    const HeroRecord& t = heroList.heroes[target];
    TaskRecord* task = QueueErrand(*this, kTaskInstigation, t.city, target);
    static const int32_t kResolve[kCharacters] = {30, 10, 20, 60, 5};
    int32_t verdict = 0;
    if (TurnsHisHead(heroList.heroes[envoy], t)) {
        const int32_t resolve = ByCharacter(kResolve, t.character);
        if (resolve >= 0 && GameRand() % 100 >= resolve) {
            // Nobody rebels in a city his ruler governs in person.
            const int32_t c = RefIndex(t.city);
            const bool inCity = c >= 0 && c < kCityCount;
            verdict = inCity && cityList.cities[c].prefect != cityList.cities[c].owner ? 1 : 0;
        }
    }
    if (task) task->word[kTaskWordVerdict] = verdict;
    ShowReport(kOrderInstigation, target, 0, envoy);
    return kClose;
}

int32_t GameMap::Order_Anti(int32_t position) {
    LogBegin("GameMap::Order_Anti", position);
    Show(0);
    return kClose;
}

int32_t GameMap::Order_Capitulate(int32_t position) {
    LogBegin("GameMap::Order_Capitulate", position);
    if (heroList.rulerTargetStep == 0) return ChooseEnvoy(*this, position, heroList.rulerTargetStep, kCapitulate);
    int32_t envoy = -1, target = -1;
    if (!SendEnvoy(*this, position, heroList.rulerTargetStep, kCapitulate, envoy, target)) return kClose;
    TaskRecord* task =
        QueueErrand(*this, kTaskCapitulate, static_cast<int32_t>(&CommandCityRecord() - cityList.cities), target);
    // Here the envoy's own nature decides how far he can press the ruler.
    static const int32_t kPersuasion[kCharacters] = {10, 1, 20, 5, 15};
    const HeroRecord& e = heroList.heroes[envoy];
    int32_t verdict = 0;
    if (Passes(e.intellect - heroList.heroes[target].intellect + 50)) {
        const int32_t reach = ByCharacter(kPersuasion, e.character);
        verdict = reach >= 0 && GameRand() % 100 <= reach ? 1 : 0;
    }
    if (task) task->word[kTaskWordVerdict] = verdict;
    ShowReport(kOrderCapitulate, target, 0, envoy);
    return kClose;
}
