// The month's wars with the player: each war in the task list is settled in
// list order. A city nobody defends is simply taken; a defended one becomes
// a battle, which suspends the month end until its screen closes. When a
// computer ruler attacks, the player first chooses his defenders.
#include <algorithm>

#include "data/tasks.h"
#include "game_map.h"
#include "toolkit/log.h"
#include "toolkit/saturate.h"
#include "toolkit/sound.h"
#include "war_states.h"

namespace {
bool Live(const TaskRecord& t) { return t.word[kTaskWordFree] == 0; }
bool ValidCity(int32_t c) { return OverflowCheck("war_run", __LINE__, kCityCount, c); }
bool InTable(int32_t h) { return h >= 0 && h < kHeroCount; }
}  // namespace

bool GameMap::WarScreenWaits() const {
    return battleRunning != 0 || warDisplay == kChoosingDefenders || successorFlag == kSuccessorChoosing;
}

GameMap::WarOutcome* GameMap::NoteWar(int32_t entry, const char* how) {
    if (warOutcomeCount >= kWarOutcomes) return nullptr;
    WarOutcome& o = warOutcomes[warOutcomeCount++];
    const int32_t* w = tasks[entry].word;
    const int32_t attacker = entry + 2 < kTaskCount ? tasks[entry + 2].word[kWarWordAttacker] : kPlayerAttacks;
    o = WarOutcome{entry, RefIndex(w[kWarWordHome]), RefIndex(w[kWarWordTarget]), w[kWarWordRuler], attacker, how, 0};
    return &o;
}

// Only those still serving the army's ruler in its home city march; the
// rest of the army closes up behind the commander.
bool GameMap::ArmyCanMarch(TaskRecord* w) {
    // The ruler word is an index; widened, a damaged one names nobody.
    const int32_t home = w[0].word[kWarWordHome];
    const int64_t lord = int64_t{w[0].word[kWarWordRuler]} + 1;
    int32_t kept = 0;
    for (int32_t n = 0; n < kSideSlots; ++n) {
        const int32_t g = WarArmyGeneral(w, n);
        const bool marches = InTable(g) && heroList.heroes[g].ruler == lord && heroList.heroes[g].city == home;
        WarArmyGeneral(w, n) = -1;
        if (marches) WarArmyGeneral(w, kept++) = g;
    }
    w[0].word[kWarWordArmySize] = kept;
    return kept > 0;
}

void GameMap::ReturnFood(TaskRecord* war, const char* why) {
    int32_t& food = war[0].word[kWarWordFood];
    const int32_t home = RefIndex(war[0].word[kWarWordHome]);
    if (food <= 0) return;
    WriteLog(1, "GameMap::ReturnFood", why, food);
    if (ValidCity(home)) cityList.cities[home].food = kv::SatAdd(cityList.cities[home].food, food);
    food = 0;
}

void GameMap::WarRun() {
    LogBegin("GameMap::WarRun", battleCounter);
    if (warDisplay != kDefendersChosen) {
        if (battleCounter == 0) battleCounter = kBattlesOver;
        if (battleCounter == kBattlesOver) {
            for (int32_t i = 1; i + 2 < kTaskCount; ++i) {
                TaskRecord& t = tasks[i];
                if (!Live(t) || t.word[kTaskWordType] != kTaskWar) continue;
                const int32_t target = RefIndex(t.word[kWarWordTarget]);
                if (target < 0 || target >= kCityCount || GetClever(target) == 0) continue;
                // An empty city the player marched on may have been taken
                // meanwhile: then it has to be fought for like any other.
                const int32_t owner = cityList.cities[target].owner;
                int32_t& stage = t.word[kWarWordStage];
                if (stage == kMarchIn && tasks[i + 2].word[kWarWordAttacker] == kPlayerAttacks && owner != 0 &&
                    owner != playerRuler)
                    stage = kToFight;
                if (stage != kToFight) continue;
                battleCounter = (battleCounter == kBattlesOver ? 0 : battleCounter) + 1;
            }
        }
    }
    for (int32_t i = 1; i < kTaskCount; ++i) {
        TaskRecord& t = tasks[i];
        if (!Live(t)) continue;
        int32_t& type = t.word[kTaskWordType];
        if (type == kTaskWar) {
            SettleWar(i);
            if (WarScreenWaits()) return;
            i += kWarEntries - 1;
        } else if (type == kTaskAwaitingDefenders) {
            warDisplay = kNoDefenceChoice;
            type = kTaskWarSettled;
            if (defenceCancelled == 1) {
                // Given up: the war was settled when the player backed out.
                defenceCancelled = 0;
                continue;
            }
            if (pendingDefence != i || defenceLeader < 0) {
                // A choice that is no longer there (a game loaded since):
                // the war is run again from its start.
                type = kTaskWar;
                SettleWar(i);
            } else {
                StartDefenceBattle(i);
            }
            if (WarScreenWaits()) return;
            i += kWarEntries - 1;
        }
    }
    // Nothing waits: whatever the count said, no battle is left this month.
    if (battleCounter >= 0) battleCounter = kBattlesOver;
}

void GameMap::SettleWar(int32_t i) {
    LogBegin("GameMap::SettleWar", i);
    TaskRecord* war = &tasks[i];
    war[0].word[kTaskWordType] = kTaskWarSettled;
    if (i + 2 >= kTaskCount) {
        WriteLog(2, "GameMap::SettleWar", "a war without its entries", i);
        return;
    }
    const int32_t target = RefIndex(war[0].word[kWarWordTarget]);
    const bool computers = war[2].word[kWarWordAttacker] == kComputerAttack;
    if (!ValidCity(target) || !ArmyCanMarch(war) || (computers && cityList.cities[target].owner != playerRuler)) {
        // Nobody left to march, nowhere to go, or the city is no longer the
        // player's to defend: the war does not take place.
        ReturnFood(war, "the march cannot take place");
        NoteWar(i, "cannotMarch");
        return;
    }
    City& city = cityList.cities[target];
    const int32_t owner = city.owner;
    const int32_t u = GetClever(target);
    const int32_t attacker = war[0].word[kWarWordRuler];
    warSource = RefIndex(war[0].word[kWarWordHome]);
    warTarget = target;
    int32_t b = war[0].word[kWarWordStage];
    if (!computers && b == kMarchIn && u != 0 && owner != 0 && owner != playerRuler) b = kToFight;
    if (owner == 0 || (u == 0 && !computers)) {
        ShowItAfterWar(kMarchIn, attacker, kNoDefender, target);
    } else if (owner == playerRuler && u != 0 && !computers) {
        b = kMarchIn;
        ShowItAfterWar(kMarchIn, attacker, kNoDefender, target);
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
        war[0].word[kWarWordFood] = std::max(war[0].word[kWarWordFood], 0);
        HandOverAttack(war);
        war[0].word[kWarWordFood] = 0;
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
        const int32_t g = WarArmyGeneral(war, n);
        if (g == -1) break;
        if (!InTable(g)) continue;
        heroList.heroes[g].city = c + 1;
        if (prefect < 0 || heroList.heroes[g].intellect > heroList.heroes[prefect].intellect) prefect = g;
    }
    if (prefect >= 0 && !ownAlready) city.prefect = prefect + 1;
    if (mode == kPlayersArmy) {
        city.owner = playerRuler;
        if (!ownAlready) kv::PlayMusic(kv::MusicCue::CityTaken);
    } else if (prefect >= 0) {
        city.owner = heroList.heroes[prefect].ruler;
    }
    // The victors' choice governs a city they took; an army come into its
    // own city joins those there, as generals moved in would.
    if (!ownAlready) KeepPrefect(c);
    SettlePrefects();
    city.food = kv::SatAdd(city.food, std::max(war[0].word[kWarWordFood], 0));
    war[0].word[kWarWordFood] = 0;
    CityUpdate();
    if (WarOutcome* o = NoteWar(k, ownAlready ? "own" : "taken")) o->result = 1;
    if (mode == kComputersArmy && playerCityCount == 0) {
        PlayerLoses(true);
        return;
    }
    if (mode == kPlayersArmy && !ownAlready) IsWinOrLose();
}
