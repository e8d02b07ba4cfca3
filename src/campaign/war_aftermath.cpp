// What a battle with the player leaves behind: the food that was fought
// over stays in the city, each unit brings its soldiers and experience home,
// the winners move in and the losers flee or are taken. A ruler who falls is
// followed by an heir — the player chooses his own — and a player left with
// no city has lost the campaign.
#include <algorithm>
#include <string>

#include "computer_rulers.h"
#include "data/chronicle.h"
#include "data/order_codes.h"
#include "game_map.h"
#include "toolkit/app_control.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/saturate.h"
#include "toolkit/sound.h"
#include "toolkit/string_table.h"
#include "war_states.h"

namespace {

bool ValidHero(int32_t g) { return OverflowCheck("war_aftermath", __LINE__, kHeroCount, g); }
bool ValidCity(int32_t c) { return OverflowCheck("war_aftermath", __LINE__, kCityCount, c); }
bool Serving(const HeroRecord& h) { return h.id >= 0 && h.ruler >= 1 && h.ruler <= kHeroCount - 1; }

// A line of news over the map, kept in the campaign's chronicle as well.
void News(const GameMap& m, const char* first, const char* second) {
    ShowMessage(first, second, 50, 280, 12, 1, 1000);
    kv::ChronicleAdd(m.date.year, m.date.month, std::string(first) + second);
}

}  // namespace

// "The ruler ..." and what became of him: taken captive, or left with no
// city of his to go to; fallen only when nothing else is known.
const char* FallenRulerWords(int32_t fate) {
    switch (fate) {
        case kRulerCaptured: return LookupString("STR_CAV_NOTE1");
        case kNowhereToGo:
        case kNoCityLeft: return LookupString("STR_NOWHERE");
        default: return LookupString("STR_DEAD");
    }
}

namespace {

void FallenNews(const GameMap& m, int32_t ruler, int32_t fate) {
    const char* words = FallenRulerWords(fate);
    ShowMessage3(LookupString("STR_KING"), HeroName(ruler), words, 50, 280, 12, 1, 1000);
    kv::ChronicleAdd(m.date.year, m.date.month, std::string(LookupString("STR_KING")) + HeroName(ruler) + words);
}

// The generals of one side's placed units, in slot order.
int32_t SideGenerals(const Fight& f, bool sideA, int32_t* out) {
    const int32_t first = sideA ? 0 : kSideB;
    const int32_t count = std::clamp(sideA ? f.unitCountA : f.unitCountB, 0, kSideSlots);
    int32_t n = 0;
    for (int32_t s = first; s < first + count; ++s)
        if (f.units[s].general >= 0 && f.units[s].general < kHeroCount) out[n++] = f.units[s].general;
    return n;
}
}  // namespace

namespace {
void Capture(GameMap& m, int32_t g, int32_t c) {
    HeroRecord& h = m.heroList.heroes[g];
    h.city = c + 1;
    h.ruler += kCaptiveOffset;
    h.captive = 1;
    h.soldiers = 0;
    DropGoods(m, g, c);
}
}  // namespace

void GameMap::GetCaptive(int32_t g, int32_t c) {
    LogBegin("GameMap::GetCaptive", g);
    if (!ValidHero(g) || !ValidCity(c)) return;
    HeroRecord& h = heroList.heroes[g];
    int32_t escape[2 * kCityCount];
    int32_t count = 0;
    for (int32_t d = 0; d < kCityCount; ++d)
        if (d + 1 != h.city && cityList.cities[d].owner == h.ruler) escape[count++] = d;
    if (count == 0) {
        // A beaten army that cannot go home stays where it is.
        if (retreatMode != 0) return;
        rulerFell = kNowhereToGo;
        Capture(*this, g, c);
        return;
    }
    if (h.intellect < GameRand() % 100) {
        if (h.ruler == g + 1) rulerFell = kRulerCaptured;
        ++capturedCount;
        lastCaptured = g;
        Capture(*this, g, c);
        return;
    }
    // Falling back, home is as good a place as any other city of his lord.
    if (retreatMode != 0)
        for (int32_t d = 0; d < kCityCount; ++d)
            if (cityList.cities[d].owner == h.ruler) escape[count++] = d;
    h.city = escape[GameRand() % count] + 1;
}

void GameMap::BeCapatured(int32_t g, int32_t c) {
    LogBegin("GameMap::BeCapatured", g);
    if (!ValidHero(g) || !ValidCity(c)) return;
    HeroRecord& h = heroList.heroes[g];
    int32_t escape[kCityCount];
    int32_t count = 0;
    for (int32_t d = 0; d < kCityCount; ++d)
        if (cityList.cities[d].owner == playerRuler) escape[count++] = d;
    if (count == 0) {
        rulerFell = kNoCityLeft;
        return;
    }
    const int32_t d = GameRand() % 100;
    const bool isRuler = g + 1 == playerRuler;
    if (h.intellect < d) {
        if (isRuler) rulerFell = kRulerCaptured;
        ++capturedCount;
        lastCaptured = g;
        Capture(*this, g, c);
    } else if (d == 0 && !isRuler) {
        ++deathCount;
        lastDead = g;
        h.city = h.ruler = h.captive = h.soldiers = 0;
        DropGoods(*this, g, c);
    } else {
        h.city = escape[GameRand() % count] + 1;
    }
}

void GameMap::FallBack(int32_t g, int32_t home, int32_t c) {
    LogBegin("GameMap::FallBack", g);
    if (!ValidHero(g) || !ValidCity(c)) return;
    HeroRecord& h = heroList.heroes[g];
    if (home >= 0 && home < kCityCount && home != c && cityList.cities[home].owner == playerRuler) {
        h.city = home + 1;
        return;
    }
    int32_t escape[kCityCount];
    int32_t count = 0;
    for (int32_t d = 0; d < kCityCount; ++d)
        if (d != c && cityList.cities[d].owner == playerRuler) escape[count++] = d;
    if (count == 0) {
        // With no city left to fall back to, the retreat ends as any defeat.
        rulerFell = kNoCityLeft;
        return;
    }
    h.city = escape[GameRand() % count] + 1;
}

void GameMap::AfterWar(int32_t result, int32_t b, int32_t c) {
    LogBegin("GameMap::AfterWar", result);
    if (result != kSideALost && result != kSideAWon) return;
    if (!ValidCity(b) || !ValidCity(c)) return;
    rulerFell = capturedCount = deathCount = 0;
    lastCaptured = lastDead = -1;
    defenceChosen = defencePicks = expeditionPicks = 0;
    City& city = cityList.cities[c];
    const bool defending = fight.warType == kComputerAttack;
    // The defenders lived on the city's own stores, which the battle had
    // for its provisions: what is left of both sides' food lies there now.
    const int32_t stores = defending ? fight.provisionsA : fight.provisionsB;
    const int32_t carried = defending ? fight.provisionsB : fight.provisionsA;
    city.food = kv::SatAdd(std::max(stores, 0), std::max(carried, 0));
    for (int32_t s = 0; s < kUnitSlots; ++s) {
        const bool placed = s < kSideB ? s < fight.unitCountA : s < kSideB + fight.unitCountB;
        const FightHero& u = fight.units[s];
        if (!placed || u.general < 0 || u.general >= kHeroCount) continue;
        HeroRecord& h = heroList.heroes[u.general];
        // Soldiers rallied by a stratagem fight for that battle alone: a
        // general may win back those he lost, but goes home with no more
        // than he brought (his record still holds that count).
        h.soldiers = std::min(u.soldiers, h.soldiers);
        h.level = u.level;
        h.experience = u.experience;
    }
    int32_t sideA[kSideSlots], sideB[kSideSlots];
    const int32_t countA = SideGenerals(fight, true, sideA), countB = SideGenerals(fight, false, sideB);
    // The winners take the city, the wisest of them (the first of equals)
    // as its prefect.
    auto moveIn = [&](const int32_t* army, int32_t n) {
        int32_t best = -1;
        for (int32_t i = 0; i < n; ++i) {
            heroList.heroes[army[i]].city = c + 1;
            if (best < 0 || heroList.heroes[army[i]].intellect > heroList.heroes[best].intellect) best = army[i];
        }
        if (best >= 0) city.prefect = best + 1;
        return best;
    };
    if (defending && result == kSideAWon) {
        const int32_t defeated = cityList.cities[b].owner;
        retreatMode = 1;
        for (int32_t i = 0; i < countB; ++i) GetCaptive(sideB[i], c);
        retreatMode = 0;
        CaptiveNews();
        RulerFallsInWar(defeated);
    } else if (defending) {
        city.owner = -1;  // nobody flees into the city being lost
        // Given up by a retreat, the city is left in order: its generals
        // fall back unharmed. Lost in the field, they flee or are taken.
        for (int32_t g = 0; g < kHeroCount; ++g) {
            if (!Serving(heroList.heroes[g]) || heroList.heroes[g].city != c + 1) continue;
            if (fight.retreated != 0)
                FallBack(g, -1, c);
            else
                BeCapatured(g, c);
        }
        const int32_t prefect = moveIn(sideB, countB);
        city.owner = prefect >= 0 ? heroList.heroes[prefect].ruler : 0;
        KeepPrefect(c);
        CaptiveNews();
    } else if (result == kSideAWon) {
        const int32_t defeated = city.owner;
        for (int32_t g = 0; g < kHeroCount; ++g) {
            const HeroRecord& h = heroList.heroes[g];
            if (Serving(h) && h.city == c + 1 && h.ruler != playerRuler) GetCaptive(g, c);
        }
        moveIn(sideA, countA);
        city.owner = playerRuler;
        kv::PlayMusic(kv::MusicCue::CityTaken);
        KeepPrefect(c);
        CaptiveNews();
        RulerFallsInWar(defeated);
    } else {
        for (int32_t i = 0; i < countA; ++i) {
            if (fight.retreated != 0)
                FallBack(sideA[i], b, c);
            else
                BeCapatured(sideA[i], c);
        }
        CaptiveNews();
    }
    for (int32_t i = warOutcomeCount - 1; i >= 0; --i) {
        WarOutcome& o = warOutcomes[i];
        if (o.target == c && o.result == 0 && std::string(o.how) == "battle") {
            o.result = result;
            break;
        }
    }
    capturedCount = 0;
    // The victors' choice stands in the city they took; the cities the
    // beaten fled to, or were taken from, choose again.
    SettlePrefects();
    CityUpdate();
    if (result == kSideAWon) IsWinOrLose();
    if (rulerFell == kNoCityLeft || playerCityCount == 0) {
        PlayerLoses(true);
    } else if (rulerFell == kRulerCaptured && result == kSideALost) {
        PlayerRulerFalls();
    }
    rulerFell = 0;
}

void GameMap::CaptiveNews() {
    if (capturedCount >= 1 && ValidHero(lastCaptured))
        News(*this, HeroName(lastCaptured), LookupString(capturedCount == 1 ? "STR_CAV_NOTE1" : "STR_CAV_NOTE2"));
    if (deathCount >= 1 && ValidHero(lastDead)) News(*this, HeroName(lastDead), LookupString("STR_PERSONOVER"));
}

// A computer ruler beaten by the player: captured, his wisest general takes
// his house over; with nobody left, or nowhere to go, the house is finished
// and what it still held submits to the player.
void GameMap::RulerFallsInWar(int32_t number) {
    if (number < 1 || number >= kHeroCount || number == playerRuler) return;
    if (rulerFell != kRulerCaptured && rulerFell != kNowhereToGo) return;
    ComputerRulers rulers(*this, *this, *this);
    FallenNews(*this, number - 1, rulerFell);
    if (rulerFell == kRulerCaptured && rulers.Heir(number) >= 0) {
        rulers.Succeed(number, true);
        rulerFell = 0;
        return;
    }
    if (rulerFell == kRulerCaptured) rulerFell = kNowhereToGo;
    News(*this, HeroName(number - 1), LookupString("STR_OVER"));
    for (City& other : cityList.cities)
        if (other.owner == number) other.owner = playerRuler;
    rulerFell = 0;
}

void GameMap::PlayerRulerFalls() {
    LogBegin("GameMap::PlayerRulerFalls", playerRuler);
    const int32_t ruler = playerRuler - 1;
    if (!ValidHero(ruler)) return;
    FallenNews(*this, ruler, kRulerCaptured);
    // Those picked to defend this month are heirs like any other.
    for (HeroRecord& h : heroList.heroes)
        if (h.ruler == playerRuler && h.actionState == 2) h.actionState = 1;
    heroList.Init(column, row, period, kHeirList, playerRuler);
    if (heroList.ShownRows() == 0) {
        // Nobody is left to take his place; his capture was told already.
        PlayerLoses(false);
        return;
    }
    News(*this, LookupString("STR_MAKENEWKING"), "");
    Show(0);
    heroList.Show(0);
    successorFlag = kSuccessorChoosing;
    successorFromWar = 1;
}

void GameMap::PlayerLoses(bool noCityLeft) {
    LogBegin("GameMap::PlayerLoses", playerRuler);
    kv::PlayMusic(kv::MusicCue::CampaignLost);
    const int32_t ruler = playerRuler - 1;
    if (noCityLeft && ValidHero(ruler)) FallenNews(*this, ruler, kNoCityLeft);
    News(*this, LookupString("STR_GAMELOST"), "");
    gameLost = 1;
    // With nobody left to follow him the house itself has died out.
    const bool heirless = ValidHero(ruler) && heroList.heroes[ruler].ruler == 0;
    if (kv::EndCampaign(heirless ? kv::kHouseDiedOut : kv::kCampaignLost)) return;
    CloseLog();
    kv::PostQuit(0);
}
