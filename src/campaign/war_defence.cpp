// A computer ruler marches on one of the player's cities: the player picks
// the commander and up to nine more defenders from the generals standing
// there, or backs out and, once he has said yes, gives the city up without a
// battle.
#include <algorithm>
#include <string>

#include "data/chronicle.h"
#include "data/list_paging.h"
#include "data/order_codes.h"
#include "data/tasks.h"
#include "game_map.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/screen_layout.h"
#include "toolkit/sound.h"
#include "toolkit/string_table.h"
#include "war_states.h"

namespace {
namespace lay = kv::layout;
constexpr int32_t kLeastStamina = 8;
// The caption's two lines: who comes and where, then what he brings.
constexpr int kCaptionTextSize = 20;
constexpr int kStrengthTextSize = 16;
constexpr int32_t kYes = 10;          // the chooser's first line
}  // namespace

std::string GameMap::DefenceCaption() const {
    if (warDisplay != kChoosingDefenders || pendingDefence < 1 || pendingDefence >= kTaskCount) return "";
    const int32_t* w = tasks[pendingDefence].word;
    const int32_t ruler = w[kWarWordRuler], city = RefIndex(w[kWarWordTarget]);
    std::string text = ruler >= 0 && ruler < kHeroCount ? HeroName(ruler) : "";
    text += " ";
    text += LookupString("STR_ATTACKC");
    text += " ";
    text += city >= 0 && city < kCityCount ? CityListName(city) : "";
    text += LookupString("STR_DEFENDERS");
    return text;
}

std::string GameMap::DefenceStrength() const {
    if (warDisplay != kChoosingDefenders || pendingDefence < 1 || pendingDefence + kWarEntries > kTaskCount) return "";
    const TaskRecord* war = &tasks[pendingDefence];
    const int32_t army = std::clamp(war[0].word[kWarWordArmySize], 0, kCompanionSlots + 1);
    int32_t generals = 0;
    int64_t soldiers = 0;
    for (int32_t n = 0; n < army; ++n) {
        const int32_t g = WarArmyGeneral(war, n);
        if (g < 0 || g >= kHeroCount) continue;
        ++generals;
        soldiers += std::max(heroList.heroes[g].soldiers, 0);
    }
    // The city's garrison stays on its walls: only the generals chosen here
    // and their men meet the enemy.
    return kv::G("来犯武将 ") + std::to_string(generals) + kv::G(" 名，士兵 ") + std::to_string(soldiers) +
           kv::G("。城中守军不参战，只有选出的武将及其部下迎敌。");
}

std::string GameMap::GiveUpQuestion() const {
    if (warDisplay != kChoosingDefenders || pendingDefence < 1 || pendingDefence >= kTaskCount) return "";
    const int32_t city = RefIndex(tasks[pendingDefence].word[kWarWordTarget]);
    std::string text = LookupString("STR_GIVEUP1");
    text += " ";
    text += city >= 0 && city < kCityCount ? CityListName(city) : "";
    text += LookupString("STR_GIVEUP2");
    return text;
}

// The map, the list and under it the line that says who has come and where,
// so that this list is never taken for another.
void GameMap::ShowDefenderChoice() {
    // The list goes over the map as a redraw shows it, put back from the
    // copy kept for the month's panels; the map's music goes on as after a
    // redraw.
    kv::PlayMusic(kv::MapMusic(period));
    ShowMapAgain();
    heroList.Show(0);
    const int top = ListFrameBottom(heroList.ShownRows()) + lay::kDefenceCaptionGap;
    const int left = lay::kListRows.x;
    DrawFrameRect(kv::SurfaceId::Back, left, top, lay::kDefenceCaptionRight, top + lay::kDefenceCaptionH);
    DrawBufferText(DefenceCaption().c_str(), left + 10, top + 1, kCaptionTextSize);
    DrawBufferText(DefenceStrength().c_str(), left + 10, top + 2 + kCaptionTextSize, kStrengthTextSize);
    RequestRepaint();
}

void GameMap::OpenDefenderChoice(int32_t i) {
    LogBegin("GameMap::OpenDefenderChoice", i);
    const int32_t target = RefIndex(tasks[i].word[kWarWordTarget]);
    defenceColumn = GetUnx(target);
    defenceRow = GetUny(target);
    defenceLeader = -1;
    std::fill(std::begin(defenceRoster), std::end(defenceRoster), -1);
    defencePicks = defenceChosen = 0;
    giveUpAsked = 0;
    heroList.Init(defenceColumn, defenceRow, period, kDefenceList, playerRuler);
    warDisplay = kChoosingDefenders;
    tasks[i].word[kTaskWordType] = kTaskAwaitingDefenders;
    pendingDefence = i;
    kv::PlayEffect(kv::SoundCue::WarDeclared);
    ShowDefenderChoice();
}

void GameMap::DefenceKey(int32_t key) {
    LogBegin("GameMap::DefenceKey", key);
    if (heroList.ShownRows() == 0) {
        // Nobody of the player's is left there to pick: the city is lost.
        GiveUpDefence();
        return;
    }
    ShowDefenderChoice();
    const int32_t r = heroList.KeyDown(key);
    if (r == -1) {
        if (defencePicks == 0)
            AskGiveUp();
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
        ShowDefenderChoice();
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
    ShowDefenderChoice();
    ++defencePicks;
    // The commander and nine more at most, and only while anyone is left.
    if (defencePicks < kSideSlots && heroList.ShownRows() > 0) return;
    EndDefenderChoice();
}

// Giving a city up cannot be taken back: the player is asked first, over the
// list, and the chooser starts on no.
void GameMap::AskGiveUp() {
    LogBegin("GameMap::AskGiveUp", pendingDefence);
    giveUpAsked = 1;
    giveUpChooser.Init(Operate::kChooser, 1, Operate::kYesNoLines);
    const lay::Rect& q = lay::kGiveUpQuestion;
    DrawMessageBox(GiveUpQuestion().c_str(), q.x, q.y, q.w / lay::kMenuCell, q.h / lay::kMenuCell);
    giveUpChooser.Show();
}

void GameMap::GiveUpKey(int32_t key) {
    LogBegin("GameMap::GiveUpKey", key);
    const int32_t r = giveUpChooser.KeyDown(key);
    if (r == 0) return;
    giveUpAsked = 0;
    if (r == kYes) {
        GiveUpDefence();
        return;
    }
    // No, or Esc: the list as it was, cursor and page kept.
    ShowDefenderChoice();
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
    // The attackers' food is the battle's now; the aftermath leaves what is
    // left of it in the city.
    war[0].word[kWarWordFood] = 0;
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
    war[0].word[kWarWordFood] = 0;  // it goes into the city with the army
    pendingDefence = 0;
    if (WarOutcome* o = NoteWar(k, "givenUp")) o->result = kSideALost;
    AfterWar(kSideALost, warSource, warTarget);
    // A ruler lost with the city is followed first; the choice of his heir
    // takes the month end on.
    if (successorFlag == kSuccessorChoosing) return;
    DoEndEvent();
    MapAfterMonthEnd();
}
