// A computer ruler marches on one of the player's cities: the player picks
// the commander and up to nine more defenders from the generals standing
// there, or backs out and gives the city up without a battle.
#include <algorithm>
#include <string>

#include "data/chronicle.h"
#include "data/order_codes.h"
#include "data/tasks.h"
#include "game_map.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/string_table.h"
#include "war_states.h"

namespace {
constexpr int32_t kLeastStamina = 8;
}  // namespace

void GameMap::OpenDefenderChoice(int32_t i) {
    LogBegin("GameMap::OpenDefenderChoice", i);
    const int32_t target = RefIndex(tasks[i].word[kWarWordTarget]);
    defenceColumn = GetUnx(target);
    defenceRow = GetUny(target);
    defenceLeader = -1;
    std::fill(std::begin(defenceRoster), std::end(defenceRoster), -1);
    defencePicks = defenceChosen = 0;
    heroList.Init(defenceColumn, defenceRow, period, kDefenceList, playerRuler);
    heroList.Show(0);
    warDisplay = kChoosingDefenders;
    tasks[i].word[kTaskWordType] = kTaskAwaitingDefenders;
    pendingDefence = i;
}

void GameMap::DefenceKey(int32_t key) {
    LogBegin("GameMap::DefenceKey", key);
    if (heroList.ShownRows() == 0) {
        // Nobody of the player's is left there to pick: the city is lost.
        GiveUpDefence();
        return;
    }
    Show(0);
    heroList.Show(0);
    const int32_t r = heroList.KeyDown(key);
    if (r == -1) {
        if (defencePicks == 0)
            GiveUpDefence();
        else
            EndDefenderChoice();
        return;
    }
    if (r != 1) return;
    const int32_t g = heroList.ShownHero(heroList.Position());
    if (g < 0 || g >= kHeroCount || heroList.heroes[g].ruler != playerRuler) return;
    HeroRecord& h = heroList.heroes[g];
    if (h.stamina < kLeastStamina) {
        DrawMessageBox(kv::G("该将体力不足"), 0, 300, 15, 1);
        Show(0);
        heroList.Show(0);
        return;
    }
    if (defencePicks == 0) {
        defenceLeader = g;
        std::fill(std::begin(defenceRoster), std::end(defenceRoster), -1);
    } else if (defencePicks <= kCompanionSlots) {
        defenceRoster[defencePicks - 1] = g;
    }
    h.actionState = kPickedToMarch;
    heroList.Init(defenceColumn, defenceRow, period, kDefenceList, playerRuler);
    Show(0);
    heroList.Show(0);
    ++defencePicks;
    // The commander and nine more at most, and only while anyone is left.
    if (defencePicks < kSideSlots && heroList.ShownRows() > 0) return;
    EndDefenderChoice();
}

void GameMap::EndDefenderChoice() {
    LogBegin("GameMap::EndDefenderChoice", defencePicks);
    warDisplay = kDefendersChosen;
    Show(0);
    defenceChosen = defencePicks;
    defencePicks = 0;
    DoEndEvent();
}

bool GameMap::StartDefenceBattle(int32_t i) {
    LogBegin("GameMap::StartDefenceBattle", i);
    TaskRecord* war = &tasks[i];
    warSource = RefIndex(war[0].word[kWarWordHome]);
    warTarget = RefIndex(war[0].word[kWarWordTarget]);
    pendingDefence = 0;
    const int32_t roster = std::clamp(defenceChosen - 1, 0, kCompanionSlots);
    HandOverDefence(war, defenceLeader, defenceRoster, roster);
    defenceLeader = -1;
    defenceChosen = 0;
    if (battleRunning == 0) return false;
    if (battleCounter <= 0) battleCounter = 1;
    NoteWar(i, "battle");
    return true;
}

void GameMap::GiveUpDefence() {
    LogBegin("GameMap::GiveUpDefence", pendingDefence);
    const int32_t k = pendingDefence;
    if (!OverflowCheck("war_defence", __LINE__, kTaskCount - 2, k) || k == 0) {
        warDisplay = kNoDefenceChoice;
        return;
    }
    TaskRecord* war = &tasks[k];
    defenceCancelled = 1;
    if (battleCounter > 0) battleCounter = battleCounter == 1 ? kBattlesOver : battleCounter - 1;
    warDisplay = kNoDefenceChoice;
    fight.GameEnd(0);
    kv::ChronicleAdd(date.year, date.month, std::string(LookupString("STR_OURS")) + LookupString("STR_LOST"));
    // The battle that was not fought still names both sides, so that the
    // aftermath reads them as after any other.
    const int32_t target = RefIndex(war[0].word[kWarWordTarget]);
    City& city = cityList.cities[std::clamp(target, 0, kCityCount - 1)];
    fight.fromCity = war[0].word[kWarWordHome];
    fight.InitData(1, -1, target, city.food);
    fight.unitCountB = std::clamp(war[0].word[kWarWordArmySize], 0, kSideSlots);
    fight.leaderNameA = city.owner - 1;
    fight.leaderNameB = war[0].word[kWarWordRuler];
    fight.provisionsB = war[0].word[kWarWordFood];
    fight.soldiersA = fight.soldiersB = 0;
    SetFightHeroData2(k);
    pendingDefence = 0;
    if (WarOutcome* o = NoteWar(k, "givenUp")) o->result = kSideALost;
    AfterWar(kSideALost, warSource, warTarget);
    // A ruler lost with the city is followed first; the choice of his heir
    // takes the month end on.
    if (successorFlag == kSuccessorChoosing) return;
    DoEndEvent();
    MapAfterMonthEnd();
}
