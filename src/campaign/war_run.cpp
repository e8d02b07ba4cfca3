// The month's wars with the player: each war in the task list is settled in
// list order. A city nobody defends is simply taken; a defended one becomes
// a battle, which suspends the month end until its screen closes. When a
// computer ruler attacks, the player first chooses his defenders.
#include <algorithm>

#include "game_map.h"
#include "toolkit/log.h"

namespace {
constexpr int32_t kWarTask = 8, kAwaitingDefenders = 18, kSettled = -8;
// Word 8 of a war's first entry: a war to be fought, a march into a city
// that was empty (or is the player's own), and the loss of an undefended
// city of the player's in the report.
constexpr int32_t kToFight = -1, kMarchIn = -2, kLostUndefended = -3;
constexpr int32_t kNoBattle = -2, kBattlesOver = -1;
constexpr int32_t kChoosing = 1, kOnlyWarRun = 2;
constexpr int32_t kComputerAttack = 1;
constexpr int32_t kNoDefender = -10;
constexpr int32_t kPlayersArmy = 1, kComputersArmy = 2;

bool Live(const TaskRecord& t) { return t.word[9] == 0; }
bool ValidCity(int32_t c) { return OverflowCheck("war_run", __LINE__, kCityCount, c); }
bool InTable(int32_t h) { return h >= 0 && h < kHeroCount; }

// The generals of a war's army, by their place in its three entries.
int32_t* ArmySlot(TaskRecord* war, int32_t n) {
    if (n == 0) return &war[0].word[7];
    if (n <= 5) return &war[1].word[3 + n];
    return &war[2].word[n - 2];
}
}  // namespace

bool GameMap::WarScreenWaits() const { return battleRunning != 0 || warDisplay == kChoosing || successorFlag == 1; }

GameMap::WarOutcome* GameMap::NoteWar(int32_t entry, const char* how) {
    if (warOutcomeCount >= kWarOutcomes) return nullptr;
    WarOutcome& o = warOutcomes[warOutcomeCount++];
    const int32_t* w = tasks[entry].word;
    o = WarOutcome{
        entry, RefIndex(w[1]), RefIndex(w[4]), w[2], entry + 2 < kTaskCount ? tasks[entry + 2].word[8] : 0, how, 0};
    return &o;
}

// Only those still serving the army's ruler in its home city march; the
// rest of the army closes up behind the commander.
bool GameMap::ArmyCanMarch(TaskRecord* w) {
    const int32_t home = w[0].word[1], lord = w[0].word[2] + 1;
    int32_t kept = 0;
    for (int32_t n = 0; n < kSideSlots; ++n) {
        const int32_t g = *ArmySlot(w, n);
        const bool marches = InTable(g) && heroList.heroes[g].ruler == lord && heroList.heroes[g].city == home;
        *ArmySlot(w, n) = -1;
        if (marches) *ArmySlot(w, kept++) = g;
    }
    w[0].word[6] = kept;
    return kept > 0;
}

void GameMap::ReturnFood(TaskRecord* war, const char* why) {
    const int32_t home = RefIndex(war[0].word[1]);
    if (war[0].word[5] <= 0) return;
    WriteLog(1, "GameMap::ReturnFood", why, war[0].word[5]);
    if (ValidCity(home)) cityList.cities[home].food += war[0].word[5];
    war[0].word[5] = 0;
}

void GameMap::WarRun() {
    LogBegin("GameMap::WarRun", battleCounter);
    if (warDisplay != kOnlyWarRun) {
        if (battleCounter == 0) battleCounter = kBattlesOver;
        if (battleCounter == kBattlesOver) {
            for (int32_t i = 1; i + 2 < kTaskCount; ++i) {
                TaskRecord& t = tasks[i];
                if (!Live(t) || t.word[3] != kWarTask) continue;
                const int32_t target = RefIndex(t.word[4]);
                if (target < 0 || target >= kCityCount || GetClever(target) == 0) continue;
                // An empty city the player marched on may have been taken
                // meanwhile: then it has to be fought for like any other.
                const int32_t owner = cityList.cities[target].owner;
                if (t.word[8] == kMarchIn && tasks[i + 2].word[8] == 0 && owner != 0 && owner != playerRuler)
                    t.word[8] = kToFight;
                if (t.word[8] != kToFight) continue;
                battleCounter = (battleCounter == kBattlesOver ? 0 : battleCounter) + 1;
            }
        }
    }
    for (int32_t i = 1; i < kTaskCount; ++i) {
        TaskRecord& t = tasks[i];
        if (!Live(t)) continue;
        if (t.word[3] == kWarTask) {
            SettleWar(i);
            if (WarScreenWaits()) return;
            i += 2;
        } else if (t.word[3] == kAwaitingDefenders) {
            warDisplay = 0;
            t.word[3] = kSettled;
            if (defenceCancelled == 1) {
                // Given up: the war was settled when the player backed out.
                defenceCancelled = 0;
                continue;
            }
            if (pendingDefence != i || defenceLeader < 0) {
                // A choice that is no longer there (a game loaded since):
                // the war is run again from its start.
                t.word[3] = kWarTask;
                SettleWar(i);
            } else {
                StartDefenceBattle(i);
            }
            if (WarScreenWaits()) return;
            i += 2;
        }
    }
    // Nothing waits: whatever the count said, no battle is left this month.
    if (battleCounter >= 0) battleCounter = kBattlesOver;
}

void GameMap::SettleWar(int32_t i) {
    LogBegin("GameMap::SettleWar", i);
    TaskRecord* war = &tasks[i];
    war[0].word[3] = kSettled;
    if (i + 2 >= kTaskCount) {
        WriteLog(2, "GameMap::SettleWar", "a war without its entries", i);
        return;
    }
    const int32_t target = RefIndex(war[0].word[4]);
    const int32_t v = war[2].word[8];
    const bool computers = v == kComputerAttack;
    if (!ValidCity(target) || !ArmyCanMarch(war) || (computers && cityList.cities[target].owner != playerRuler)) {
        // Nobody left to march, nowhere to go, or the city is no longer the
        // player's to defend: the war does not take place.
        if (!computers) ReturnFood(war, "the march cannot take place");
        NoteWar(i, "cannotMarch");
        return;
    }
    City& city = cityList.cities[target];
    const int32_t owner = city.owner;
    const int32_t u = GetClever(target);
    const int32_t attacker = war[0].word[2];
    warSource = RefIndex(war[0].word[1]);
    warTarget = target;
    int32_t b = war[0].word[8];
    if (!computers && b == kMarchIn && u != 0 && owner != 0 && owner != playerRuler) b = kToFight;
    if (owner == 0 || (u == 0 && !computers)) {
        ShowItAfterWar(-2, attacker, kNoDefender, target);
    } else if (owner == playerRuler && u != 0 && !computers) {
        b = kMarchIn;
        ShowItAfterWar(-2, attacker, kNoDefender, target);
    } else {
        if (u == 0 && computers) b = kLostUndefended;
        ShowItAfterWar(b, attacker, owner - 1, target);
    }
    if (b == kToFight && u != 0) {
        // Each battle is counted while it runs, whatever the count foresaw.
        if (battleCounter <= 0) battleCounter = 1;
        if (computers) {
            OpenDefenderChoice(i);
            return;
        }
        // The food the army carries feeds it in the battle; the aftermath
        // leaves what is left of it in the city.
        war[0].word[5] = std::max(war[0].word[5], 0);
        HandOverAttack(war);
        war[0].word[5] = 0;
        if (WarOutcome* o = NoteWar(i, "battle")) o->result = 0;
        return;
    }
    if (u == 0 && !computers) {
        AfterWar_SpaceCity(kPlayersArmy, warSource, target, i);
    } else if (b == kMarchIn) {
        if (battleCounter > 0) battleCounter = battleCounter == 1 ? kNoBattle : battleCounter - 1;
        AfterWar_SpaceCity(kPlayersArmy, warSource, target, i);
    } else if (u == 0 && computers) {
        AfterWar_SpaceCity(kComputersArmy, warSource, target, i);
    }
}

void GameMap::AfterWar_SpaceCity(int32_t mode, int32_t source, int32_t c, int32_t k) {
    LogBegin("GameMap::AfterWar_SpaceCity", mode);
    (void)source;  // the army marches from the city its entries name
    defenceChosen = defencePicks = 0;
    expeditionPicks = 0;
    if (!ValidCity(c) || !OverflowCheck("war_run", __LINE__, kTaskCount - 2, k)) return;
    TaskRecord* war = &tasks[k];
    City& city = cityList.cities[c];
    const bool ownAlready = mode == kPlayersArmy && city.owner == playerRuler;
    int32_t prefect = -1;
    for (int32_t n = 0; n < kSideSlots; ++n) {
        const int32_t g = *ArmySlot(war, n);
        if (g == -1) break;
        if (!InTable(g)) continue;
        heroList.heroes[g].city = c + 1;
        if (prefect < 0 || heroList.heroes[g].intellect > heroList.heroes[prefect].intellect) prefect = g;
    }
    if (prefect >= 0 && !ownAlready) city.prefect = prefect + 1;
    if (mode == kPlayersArmy) {
        city.owner = playerRuler;
    } else if (prefect >= 0) {
        city.owner = heroList.heroes[prefect].ruler;
    }
    city.food += std::max(war[0].word[5], 0);
    war[0].word[5] = 0;
    CityUpdate();
    if (WarOutcome* o = NoteWar(k, ownAlready ? "own" : "taken")) o->result = 1;
    if (mode == kComputersArmy && playerCityCount == 0) {
        PlayerLoses();
        return;
    }
    if (mode == kPlayersArmy && !ownAlready) IsWinOrLose();
}
