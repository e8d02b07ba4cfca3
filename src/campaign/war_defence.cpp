// A computer ruler marches on one of the player's cities: the player picks
// the commander and up to nine more defenders from the generals standing
// there, or backs out and gives the city up without a battle.
#include <algorithm>
#include <string>

#include "data/chronicle.h"
#include "game_map.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/string_table.h"

namespace {
constexpr int32_t kAwaitingDefenders = 18;
constexpr int32_t kDefenceList = 26;  // the list style of the defender choice
constexpr int32_t kLeastStamina = 8;
constexpr int32_t kPicked = 2;
constexpr int32_t kChoosing = 1, kOnlyWarRun = 2;
}  // namespace

void GameMap::OpenDefenderChoice(int32_t i) {
    LogBegin("GameMap::OpenDefenderChoice", i);
    const int32_t target = RefIndex(tasks[i].word[4]);
    defenceColumn = GetUnx(target);
    defenceRow = GetUny(target);
    defenceLeader = -1;
    std::fill(std::begin(defenceRoster), std::end(defenceRoster), -1);
    defencePicks = defenceChosen = 0;
    heroList.Init(defenceColumn, defenceRow, period, kDefenceList, playerRuler);
    heroList.Show(0);
    warDisplay = kChoosing;
    tasks[i].word[3] = kAwaitingDefenders;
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
    h.actionState = kPicked;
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
    warDisplay = kOnlyWarRun;
    Show(0);
    defenceChosen = defencePicks;
    defencePicks = 0;
    DoEndEvent();
}

bool GameMap::StartDefenceBattle(int32_t i) {
    LogBegin("GameMap::StartDefenceBattle", i);
    TaskRecord* war = &tasks[i];
    warSource = RefIndex(war[0].word[1]);
    warTarget = RefIndex(war[0].word[4]);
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
        warDisplay = 0;
        return;
    }
    TaskRecord* war = &tasks[k];
    defenceCancelled = 1;
    if (battleCounter > 0) battleCounter = battleCounter == 1 ? -1 : battleCounter - 1;
    warDisplay = 0;
    fight.GameEnd(0);
    kv::ChronicleAdd(date.year, date.month, std::string(LookupString("STR_OURS")) + LookupString("STR_LOST"));
    // The battle that was not fought still names both sides, so that the
    // aftermath reads them as after any other.
    const int32_t target = RefIndex(war[0].word[4]);
    City& city = cityList.cities[std::clamp(target, 0, kCityCount - 1)];
    fight.fromCity = war[0].word[1];
    fight.InitData(1, -1, target, city.food);
    fight.unitCountB = std::clamp(war[0].word[6], 0, kSideSlots);
    fight.leaderNameA = city.owner - 1;
    fight.leaderNameB = war[0].word[2];
    fight.provisionsB = war[0].word[5];
    fight.soldiersA = fight.soldiersB = 0;
    SetFightHeroData2(k);
    pendingDefence = 0;
    if (WarOutcome* o = NoteWar(k, "givenUp")) o->result = -1;
    AfterWar(-1, warSource, warTarget);
    // A ruler lost with the city is followed first; the choice of his heir
    // takes the month end on.
    if (successorFlag == 1) return;
    DoEndEvent();
    MapAfterMonthEnd();
}
