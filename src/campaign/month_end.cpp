// The month end: income, the calendar, the queued orders and the wars of the
// month, then every general and city is brought up to date (stamina, age and
// death, food upkeep, famine and calamities) and the victory test is made.
// A battle pauses the sequence; DoEndEvent is called again when it closes.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "coming_of_age.h"
#include "banners.h"
#include "computer_rulers.h"
#include "data/chronicle.h"
#include "data/realm_record.h"
#include "data/order_codes.h"
#include "data/tasks.h"
#include "game_map.h"
#include "toolkit/app_control.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/saturate.h"
#include "toolkit/sound.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"
#include "war_states.h"

namespace {
constexpr int32_t kIncomeCities = 40;  // the last ten cities bring no income
constexpr int32_t kIncomeCap = 30000;
constexpr int32_t kFamine = 1, kUnrest = 4;

// What a lasting calamity takes from its city each month: a field loses
// 1/divisor of itself, or is halved (kHalved).
struct CityLoss {
    int32_t City::*field;
    int32_t divisor;
};
constexpr int32_t kHalved = 0;
constexpr CityLoss kNoLoss{nullptr, 1};
using Losses = std::array<CityLoss, 6>;
// Famine (1), flood (2), plague (3), unrest (4).
const std::array<Losses, 4> kCalamityLosses = {{
    {{{&City::morale, 20},
      {&City::commerce, 20},
      {&City::garrison, kHalved},
      {&City::population, 4},
      {&City::farmland, 20},
      kNoLoss}},
    {{{&City::food, 20}, {&City::garrison, 4}, {&City::population, 4}, {&City::farmland, 20}, kNoLoss, kNoLoss}},
    {{{&City::food, 20},
      {&City::commerce, 10},
      {&City::gold, 10},
      {&City::garrison, 4},
      {&City::population, 4},
      {&City::farmland, 20}}},
    {{{&City::food, 20},
      {&City::commerce, 20},
      {&City::gold, 20},
      {&City::morale, 10},
      {&City::garrison, kHalved},
      {&City::farmland, 20}}},
}};

void TakeLoss(City& c, const CityLoss& loss) {
    if (!loss.field) return;
    int32_t& v = c.*(loss.field);
    v = loss.divisor == kHalved ? v / 2 : v - v / loss.divisor;
}

// A famine ends once the city has food again; a flood or a plague when the
// month's roll falls under the river works; unrest under the people's support.
bool CalamityEnds(const City& c, int32_t roll) {
    switch (c.state) {
        case kFamine: return c.food != 0;
        case kUnrest: return roll < c.morale;
        default: return roll < c.floodControl;
    }
}

bool IsRuler(const HeroRecord& h) { return h.id >= 0 && h.ruler == kv::SatAdd(h.id, 1); }

// Income raises a store up to the cap; a store already above it stays.
void AddIncome(int32_t& store, int32_t gain) {
    const int32_t total = kv::SatAdd(store, gain);
    store = total > kIncomeCap ? std::max(store, kIncomeCap) : total;
}

void ReportText(const std::string& text, int x, int y) {
    kv::ChroniclePiece(text, x, y);
    const kv::GameFont font = MakeGameFont(0.8);
    SetTextColourPair(1, kv::SurfaceId::Back);
    kv::DrawText(kv::SurfaceId::Back, text.c_str(), x, y, font);
    kv::SurfaceOf(kv::SurfaceId::Back).textColour = 0;
}

}  // namespace

void GameMap::ShowEnd() {
    LogBegin("GameMap::ShowEnd", date.month);
    for (int32_t i = 0; i < kHeroCount; ++i) {
        const HeroRecord& h = heroList.heroes[i];
        if (IsRuler(h) && h.ruler != playerRuler)
            ShowMessage(HeroName(i), LookupString("TACTIC_STR"), 100, 450, 10, 1, 100);
    }
}

void GameMap::DoEndEvent() {
    // Some 500 lines a month, the check of every general among them: they
    // go out together (see LogBatch).
    kv::LogBatch logBatch;
    // Each report panel covers a band of the map: only that band is shown.
    kv::PresentChangesOnly presentChanges;
    LogBegin("GameMap::DoEndEvent", date.month);
    // The player chooses his new ruler first; that choice takes it on.
    if (successorFlag == kSuccessorChoosing) return;
    if (warDisplay == kDefendersChosen) {
        WarRun();
        if (WarScreenWaits()) return;
    } else if (battleCounter == 0) {
        kv::PlayEffect(kv::SoundCue::MonthEnd);
        if (date.month == 6 || date.month == 10) AddFood();
        if (date.month % 3 == 0) AddMoney();
        for (City& c : cityList.cities) c.population = std::min(kv::SatAdd(c.population, 50), c.populationMax);
        date.Caculate();
        heroList.ClearInListFlag();
        warOutcomeCount = 0;
        pendingDefence = defenceCancelled = 0;
        ComputerStatic();
        TaskListRun();
        WarRun();
        if (WarScreenWaits()) return;
    }
    if (battleCounter > 0) {
        // Back from a battle: its outcome first, unless the heir it asked
        // for has just been chosen.
        if (successorFlag == kSuccessorChosen) {
            successorFlag = 0;
        } else {
            AfterBattle();
            if (successorFlag == kSuccessorChoosing) return;
        }
        WarRun();
        if (WarScreenWaits()) return;
    }
    if (battleCounter == kBattlesOver) {
        // The last battle of the month is settled here.
        if (successorFlag == kSuccessorChosen) {
            successorFlag = 0;
        } else {
            AfterBattle();
            if (successorFlag == kSuccessorChoosing) return;
        }
    } else if (battleCounter != kNoBattle) {
        return;
    }
    // The wars no battle settled; one of them may still have to be fought.
    WarRun();
    if (WarScreenWaits()) return;
    // An army that never marched, the player's or a computer ruler's,
    // brings its food home.
    for (int32_t i = 1; i + 2 < kTaskCount; ++i) {
        const int32_t type = tasks[i].word[kTaskWordType];
        const bool war = type == kTaskWar || type == kTaskAwaitingDefenders || type == kTaskWarSettled;
        if (tasks[i].word[kTaskWordFree] == 0 && war) ReturnFood(&tasks[i], "the month ended before the march");
    }
    for (int32_t i = 1; i < kTaskCount; ++i) ClearTask(tasks[i]);
    taskCount = 0;
    HeroUpdate();
    ComingOfAge(*this);
    // A computer ruler who died of age leaves his house to his heir.
    ComputerRulers(*this, *this, *this).SettleHouses();
    // The month has moved, recruited and lost generals: the cities it
    // changed choose their prefects before they report.
    SettlePrefects();
    CityUpdate();
    GetCityState();
    RecordRealm();
    IsWinOrLose();
    // A screen the updates opened (the successor list) is drawn by a key
    // that means nothing.
    KeyDown(0);
    battleCounter = 0;
    heroList.ClearInListFlag();
    playerAttackLatch = 0;
}

void GameMap::AfterBattle() {
    const int32_t result = battleResult;
    battleResult = 0;
    AfterWar(result, warSource, warTarget);
}

void GameMap::AddFood() {
    LogBegin("GameMap::AddFood", date.month);
    kv::PlayEffect(kv::SoundCue::Food);
    for (int32_t i = 0; i < kIncomeCities; ++i) AddIncome(cityList.cities[i].food, cityList.cities[i].farmland / 4);
}

void GameMap::AddMoney() {
    LogBegin("GameMap::AddMoney", date.month);
    kv::PlayEffect(kv::SoundCue::Gold);
    for (int32_t i = 0; i < kIncomeCities; ++i) AddIncome(cityList.cities[i].gold, cityList.cities[i].commerce / 2);
}

void GameMap::HeroCheck(int32_t i) {
    LogBegin("GameMap::HeroCheck", i);
    if (!OverflowCheck("month_end", __LINE__, kHeroCount, i)) return;
    HeroRecord& h = heroList.heroes[i];
    // Each top value is itself allowed (a general of level 20 is at the
    // top, not past it), so the checks report only values above it.
    OverflowCheck("month_end", __LINE__, 20 + 1, h.level);
    if (h.level > 20) h.level = 20;
    OverflowCheck("month_end", __LINE__, 99 + 1, h.experience);
    if (h.experience > 99) h.experience = 99;
    OverflowCheck("month_end", __LINE__, 50 + 1, h.goods1);
    if (h.goods1 > 50) h.goods1 = 0;
    OverflowCheck("month_end", __LINE__, 50 + 1, h.goods2);
    if (h.goods2 > 50) h.goods2 = 0;
    OverflowCheck("month_end", __LINE__, kCityCount + 1, h.city);  // 0 none, 1..50 a city
    if (h.city > 50) h.city = 0;
    if (h.ruler < 0) h.ruler = 0;
    OverflowCheck("month_end", __LINE__, 200 + 1, h.force);
    if (h.force > 200) h.force = 200;
    OverflowCheck("month_end", __LINE__, 200 + 1, h.intellect);
    if (h.intellect > 200) h.intellect = 200;
    if (h.actionState != 3) h.actionState = 1;
}

void GameMap::HeroUpdate() {
    LogBegin("GameMap::HeroUpdate", date.month);
    playerHeroCount = 0;
    bool noHeir = false;
    for (int32_t i = 0; i < kHeroCount; ++i) {
        HeroCheck(i);
        HeroRecord& h = heroList.heroes[i];
        h.stamina = kv::SatAdd(h.stamina, 4);
        if (h.age >= 120 && GameRand() % 100 < 20) {
            h.city = 0;
            const bool playersRuler = h.ruler == i + 1 && h.ruler == playerRuler;
            // He serves nobody any more, so he is not among the heirs.
            h.ruler = 0;
            if (playersRuler) {
                ShowMessage(kv::G("君主老死，请另立新君"), "", 50, 280, 12, 1, 1000);
                kv::ChronicleAdd(date.year, date.month, std::string(HeroName(i)) + kv::G("老死，另立新君"));
                heroList.Init(column, row, period, kHeirList, playerRuler);
                if (heroList.ShownRows() == 0) {
                    // Nobody serves him who could take his place.
                    noHeir = true;
                } else {
                    heroList.Show(0);
                    successorFlag = kSuccessorChoosing;
                }
            }
        }
        h.stamina = std::min(h.stamina, 100);
        if (date.month == 1) ++h.age;
        if (h.ruler == playerRuler) ++playerHeroCount;
    }
    if (noHeir) PlayerLoses(false);  // his death of age was told already
}

void GameMap::SuccessorKey(int32_t key) {
    LogBegin("GameMap::SuccessorKey", key);
    const int32_t r = heroList.KeyDown(key);
    if (r == -1) {
        // The choice cannot be put off.
        Show(0);
        heroList.Show(0);
        return;
    }
    if (r != 1) return;
    const int32_t heir = heroList.ShownHero(heroList.Position());
    if (heir < 0) return;
    const int32_t old = playerRuler, next = heir + 1;
    for (City& c : cityList.cities)
        if (c.owner == old) c.owner = next;
    for (HeroRecord& h : heroList.heroes)
        if (h.ruler == old) h.ruler = next;
    ShowMessage(HeroName(heir), LookupString("STR_BEKING"), 50, 280, 12, 1, 1000);
    kv::ChronicleAdd(date.year, date.month, std::string(HeroName(heir)) + " " + LookupString("STR_BEKING"));
    // The heir is the player's ruler before the map is drawn again, so that
    // his cities show as the player's and his portrait stands in the panel.
    playerRuler = next;
    SettlePrefects();
    Show(0);
    // A ruler lost in a war interrupted the month end, which now goes on; a
    // death of old age happened at its close and only needs the flag cleared.
    if (successorFromWar != 0) {
        successorFromWar = 0;
        successorFlag = kSuccessorChosen;
        DoEndEvent();
        MapAfterMonthEnd();
        return;
    }
    successorFlag = 0;
}

void GameMap::CityUpdate() {
    LogBegin("GameMap::CityUpdate", playerRuler);
    playerCityCount = static_cast<int32_t>(std::count_if(std::begin(cityList.cities), std::end(cityList.cities),
                                                         [this](const City& c) { return c.owner == playerRuler; }));
}

void GameMap::GetCityState() {
    LogBegin("GameMap::GetCityState", date.month);
    City* cities = cityList.cities;
    HeroRecord* heroes = heroList.heroes;
    // Food upkeep: a fiftieth of the soldiers, garrison and generals' men.
    for (int32_t j = 0; j < kCityCount; ++j) {
        City& c = cities[j];
        int32_t men = c.garrison;
        for (int32_t i = 0; i < kHeroCount; ++i)
            if (heroes[i].city == j + 1) men = kv::SatAdd(men, heroes[i].soldiers);
        const int32_t need = men / 50;
        if (c.food > need) {
            c.food -= need;
            continue;
        }
        for (int32_t i = 0; i < kHeroCount; ++i)
            if (heroes[i].city == j + 1) heroes[i].soldiers /= 2;
        c.state = kFamine;
        c.morale -= c.morale / 20;
        c.commerce -= c.commerce / 20;
        c.garrison /= 2;
        c.population -= c.population / 4;
        if (c.owner == playerRuler) ReportCityState(j, kFamine, c.prefect != 0 ? c.prefect : c.owner);
        c.food = 0;
    }
    if (date.month % 3 == 0) return;
    // Calamities: the river works wear down; a roll above them may start a
    // flood or a plague, and unrest needs a city at the end of its patience.
    for (int32_t j = 0; j < kCityCount; ++j) {
        City& c = cities[j];
        const int32_t k = GameRand() % 4 + 1;
        if (c.floodControl > k) c.floodControl -= k;
        const int32_t r = GameRand() % 100;
        if (r > c.floodControl && c.state == 0) {
            const int32_t d = GameRand() % 20;
            if (d == 0) c.state = 2;
            if (d == 1) c.state = 3;
            if (d == 2 && c.morale < 2) c.state = 4;
            if (c.state != 0 && c.owner == playerRuler)
                ReportCityState(j, c.state, c.prefect != 0 ? c.prefect : c.owner);
            continue;
        }
        if (c.state < kFamine || c.state > kUnrest) continue;
        if (CalamityEnds(c, r)) {
            c.state = 0;
            continue;
        }
        for (const CityLoss& loss : kCalamityLosses[c.state - kFamine]) TakeLoss(c, loss);
    }
}

void GameMap::ReportCityState(int32_t city, int32_t state, int32_t hero) {
    LogBegin("GameMap::ReportCityState", state);
    kv::PlayEffect(kv::CalamitySound(state));
    ShowMapAgain();
    if (kv::PanelPictureStyle())
        DrawPicture("Res\\Fight\\fight_imformation.sbp", 20, 200);
    else
        DrawFrameRect(kv::SurfaceId::Back, 20, 250, 780, 500);
    ReportText(CityListName(city), 300, 330);
    if (state >= 1 && state <= 4) {
        char key[24];
        std::snprintf(key, sizeof key, "CITY_STATE_STR%d", static_cast<int>(state + 1));
        const std::string line = std::string(LookupString("STR_RP1")) + " " + LookupString(key);
        ReportText(line, 410, 330);
    }
    ReportText(LookupString("STR_RP2"), 300, 370);
    const int32_t who = RefIndex(hero);
    if (who >= 0 && OverflowCheck("month_end", __LINE__, kHeroCount, who)) {
        head.Init(PortraitSheet(period), who);
        head.Show(100, 290);
        ReportText(HeroName(who), 120, 430);
    }
    kv::ChronicleReport(date.year, date.month);
    PresentNow();
    Wait(500);
    ShowMapAgain();
}

void GameMap::RecordRealm() {
    const kv::BannerTable banners = kv::CampaignBanners(*this);
    kv::RealmAddMonth(
        kv::RealmSnapshot(date.year, date.month, playerRuler, heroList.heroes, cityList.cities, banners.data()));
}

void GameMap::IsWinOrLose() {
    LogBegin("GameMap::IsWinOrLose", playerRuler);
    if (!CheckWin()) return;
    kv::PlayMusic(kv::MusicCue::CampaignWon);
    ShowMessage(LookupString("STR_GAMEWON"), "", 50, 280, 12, 1, 1000);
    kv::ChronicleAdd(date.year, date.month, LookupString("STR_GAMEWON"));
    if (kv::EndCampaign(kv::kCampaignWon)) return;
    CloseLog();
    kv::PostQuit(0);
}

bool GameMap::CheckWin() const {
    return std::all_of(std::begin(cityList.cities), std::end(cityList.cities),
                       [this](const City& c) { return c.owner == playerRuler || c.owner == 0; });
}
