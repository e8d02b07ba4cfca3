// War between the computer rulers: the city a ruler marches on, the
// automatic battle that settles a war between two computer rulers at once,
// and the war task queued against the player for the month's war run.
#include "computer_rulers.h"
#include "data/roads.h"
#include "data/tasks.h"
#include "toolkit/log.h"
#include "toolkit/random.h"
#include "toolkit/saturate.h"
#include "war_states.h"

namespace {
constexpr int32_t kRosterSlots = 9;
constexpr int32_t kLeastArmy = 1000;  // fewer soldiers than this stay at home
}  // namespace

int32_t ComputerRulers::GetEnemyCity(int32_t cityNumber) {
    LogBegin("ComputerRulers::GetEnemyCity", cityNumber);
    if (cityNumber < 1 || cityNumber > kCityCount) return 0;
    const Roads roads = ReadRoads();
    // A ruler marches only on what is not his: his own cities are left out
    // before the choice is made.
    const int32_t house = cities_[cityNumber - 1].owner;
    const bool ruled = house >= 1 && house < kHeroCount;
    int32_t first = 0, chosen = 0;
    for (int32_t i = 0; i < roads.count[cityNumber - 1]; ++i) {
        const int32_t n = roads.to[cityNumber - 1][i] + 1;
        if (ruled && cities_[n - 1].owner == house) continue;
        if (first == 0) first = n;
        int32_t men = 0;
        for (int32_t h = 0; h < kHeroCount; ++h)
            if (heroes_[h].city == n) men = kv::SatAdd(men, heroes_[h].soldiers);
        if (men > 0) chosen = n;
    }
    return chosen != 0 ? chosen : first;
}

int32_t ComputerRulers::AutoBattle(int32_t a, int32_t af, int32_t d, int32_t df) {
    LogBegin("ComputerRulers::AutoBattle", a);
    const int32_t e = GameRand() % 101;
    if (a == 0) return 0;
    if (d == 0) return 1;
    int32_t threshold;
    if (a > d)
        threshold = a / 4 > d ? 30 : af > df ? 40 : 60;
    else
        threshold = a < d / 4 ? 2 : af > df ? 30 : 10;
    return e > threshold ? 1 : 0;
}

void ComputerRulers::War(int32_t c, int32_t k, ComputerDeed& deed) {
    LogBegin("ComputerRulers::War", c);
    // A city with no road out has nobody to fight.
    const int32_t t = GetEnemyCity(c + 1) - 1;
    if (t < 0 || t >= kCityCount) return;
    deed.target = t;
    const City& target = cities_[t];
    if (target.owner == m_.playerRuler) {
        GameRand();  // a draw the war against the player takes and never uses
        if (m_.playerAttackLatch == 1) return;
        m_.playerAttackLatch = 1;
        QueuePlayerWar(c, t, k);
        deed.what = "warOnPlayer";
        deed.success = m_.computerMonth.playerWarEntry != 0 ? 1 : 0;
        return;
    }
    if (target.owner < 1 || target.owner >= kHeroCount) return;
    int32_t attack = 0, defence = target.garrison;
    for (int32_t h = 0; h < kHeroCount; ++h) {
        // Sums that stop at the field's limit: a save may hold armies of
        // any size.
        if (StandsIn(h, c)) attack = kv::SatAdd(attack, heroes_[h].soldiers);
        if (StandsIn(h, t)) defence = kv::SatAdd(defence, heroes_[h].soldiers);
    }
    const int32_t attacker = heroes_[k].ruler - 1;
    // The choice of target leaves out his own cities; the deed says so
    // should one ever be chosen.
    if (attacker == target.owner - 1) deed.what = "warOnOwn";
    if (attack < kLeastArmy || attacker == target.owner - 1) return;
    const int32_t result = AutoBattle(attack, cities_[c].food, defence, target.food);
    const int32_t defender = target.owner - 1;
    ComputerMonth& record = m_.computerMonth;
    if (record.warCount < ComputerMonth::kWarSlots)
        record.wars[record.warCount++] = ComputerWar{c, t, attacker, defender, attack, defence, result};
    deed.success = result;
    reports_.ShowItAfterWar(result, attacker, defender, t);
    AfterWar_Auto(result, c, t, attacker, defender);
    rulerFell = 0;
    capturedCount = 0;
}

void ComputerRulers::QueuePlayerWar(int32_t c, int32_t t, int32_t k) {
    LogBegin("ComputerRulers::QueuePlayerWar", c);
    // The war takes three entries; a full list takes no more.
    if (!m_.TaskRoom(kWarEntries)) {
        WriteLog(2, "ComputerRulers::QueuePlayerWar", "task list full", m_.taskCount);
        return;
    }
    City& city = cities_[c];
    // The city's prefect commands when he is there to lead; otherwise the
    // ruler who declared the war leads it himself.
    int32_t commander = city.prefect - 1;
    if (commander < 0 || commander >= kHeroCount || heroes_[commander].city != c + 1 ||
        heroes_[commander].ruler != city.owner)
        commander = k;
    int32_t roster[kRosterSlots];
    int32_t taken = 0;
    for (int32_t& slot : roster) slot = -1;
    for (int32_t h = 0; h < kHeroCount && taken < kRosterSlots; ++h)
        if (h != commander && heroes_[h].id >= 0 && heroes_[h].city == c + 1 && heroes_[h].ruler == city.owner)
            roster[taken++] = h;
    const int32_t first = m_.taskCount + 1;
    TaskRecord* war = m_.AppendTask(kTaskWar);
    int32_t* w = war->word;
    m_.AppendTask(kTaskNone);
    m_.AppendTask(kTaskNone);
    w[kWarWordRuler] = city.owner - 1;
    w[kWarWordHome] = c + 1;
    w[kWarWordTarget] = t + 1;
    // The army takes the city's stores with it: they come home if it does
    // not march, and otherwise go where the war takes them.
    w[kWarWordFood] = city.food;
    city.food = 0;
    w[kWarWordArmySize] = taken + 1;
    w[kWarWordStage] = kToFight;
    // The three entries follow each other in the list.
    WarArmyGeneral(war, 0) = commander;
    for (int32_t i = 0; i < kRosterSlots; ++i) WarArmyGeneral(war, 1 + i) = roster[i];
    war[2].word[kWarWordAttacker] = kComputerAttack;
    ComputerMonth& record = m_.computerMonth;
    record.playerWarEntry = first;
    for (int32_t i = 0; i < kWarEntries; ++i) record.playerWar[i] = m_.tasks[first + i];
}
