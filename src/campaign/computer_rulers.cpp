// The computer turn itself: the care every computer city gets before its
// tactic (calamities end, river works, food and gold floors), the tactic
// drawn from the ruler's temper, and the settling of houses whose ruler has
// gone.
#include "computer_rulers.h"

#include <algorithm>
#include <string>

#include "data/chronicle.h"
#include "game_map.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"

namespace {
constexpr int32_t kFoodFloor = 100, kFoodRefill = 500;
constexpr int32_t kGoldCeiling = 10000, kGoldLeft = 5000;
constexpr int32_t kFloodMax = 100;

// By the ruler's temper (0 calm .. 4 warlike): below the first bound the city
// works at home, below the second it schemes, above it arms.
struct TacticOdds {
    int32_t home, scheme;
};
constexpr TacticOdds kOdds[5] = {{70, 80}, {60, 70}, {50, 70}, {30, 40}, {15, 20}};

bool ServingNumber(int32_t ruler) { return ruler >= 1 && ruler < kHeroCount; }

// What the choice of prefects depends on: who stands where, whom he serves,
// whether he may act and his intellect, and each city's owner and prefect.
// A city's turn that leaves it alone changes no prefect.
uint64_t PrefectGround(const HeroRecord* heroes, const City* cities) {
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](int32_t v) {
        hash ^= static_cast<uint32_t>(v);
        hash *= 1099511628211ull;
    };
    for (int32_t h = 0; h < kHeroCount; ++h) {
        const HeroRecord& g = heroes[h];
        mix(g.id), mix(g.city), mix(g.ruler), mix(g.actionState), mix(g.intellect);
    }
    for (int32_t c = 0; c < kCityCount; ++c) mix(cities[c].owner), mix(cities[c].prefect);
    return hash;
}
}  // namespace

ComputerRulers::ComputerRulers(CampaignRecords& records, ComputerReports& reports, AftermathTally& tally)
    : rulerFell(tally.rulerFell),
      capturedCount(tally.capturedCount),
      m_(records),
      reports_(reports),
      heroes_(records.heroList.heroes),
      cities_(records.cityList.cities) {}

void GameMap::ComputerStatic() { ComputerRulers(*this, *this, *this).ComputerStatic(); }

bool ComputerRulers::ComputerServant(int32_t h) const {
    if (h < 0 || h >= kHeroCount) return false;
    const HeroRecord& g = heroes_[h];
    return g.id >= 0 && ServingNumber(g.ruler) && g.ruler != m_.playerRuler;
}

bool ComputerRulers::StandsIn(int32_t h, int32_t c) const { return ComputerServant(h) && heroes_[h].city == c + 1; }

bool ComputerRulers::LivingRuler(int32_t number) const {
    return ServingNumber(number) && heroes_[number - 1].id >= 0 && heroes_[number - 1].ruler == number;
}

ComputerDeed& ComputerRulers::Deed(int32_t c, int32_t h, const char* what) {
    ComputerMonth& record = m_.computerMonth;
    ComputerDeed& deed = record.deedCount < ComputerMonth::kDeedSlots ? record.deeds[record.deedCount++] : spare_;
    deed = ComputerDeed{c, h, what, -1, 0};
    return deed;
}

void ComputerRulers::ComputerStatic() {
    LogBegin("ComputerRulers::ComputerStatic", m_.date.month);
    m_.computerMonth.Clear();
    m_.computerMonth.year = m_.date.year;
    m_.computerMonth.month = m_.date.month;
    // Houses left without a ruler since the last turn (old age, the
    // player's intrigue) are settled before anyone acts for them.
    SettleHouses();
    m_.SettlePrefects();
    uint64_t ground = PrefectGround(heroes_, cities_);
    for (int32_t c = 0; c < kCityCount; ++c) {
        City& city = cities_[c];
        if (city.owner == m_.playerRuler) continue;
        // A city without a ruler (or with a temper outside the table) takes
        // the calmest odds; its generals normally serve nobody, so no tactic
        // acts there anyway.
        TacticOdds odds = kOdds[0];
        if (LivingRuler(city.owner)) {
            const int32_t temper = heroes_[city.owner - 1].character;
            if (temper >= 0 && temper < 5) odds = kOdds[temper];
        }
        city.state = 0;
        city.floodControl = std::min(city.floodControl + 1, kFloodMax);
        if (city.food < kFoodFloor) city.food = kFoodRefill;
        if (city.gold > kGoldCeiling) city.gold = kGoldLeft;
        const int32_t e = GameRand() % 100;
        int32_t& tactic = m_.computerMonth.tactic[c];
        if (e < odds.home) {
            tactic = kTacticInterior;
            ComputerTacticInterior(c);
            ComputerTacticHarmonize(c);
        } else if (e < odds.scheme) {
            tactic = kTacticDiplomacy;
            ComputerTacticDiplomatism(c);
        } else {
            tactic = kTacticArmament;
            ComputerTacticArmament(c);
        }
        // Like the player's orders, a city's turn may have moved, won or
        // lost generals: the cities it changed choose their prefects before
        // the next one acts.
        const uint64_t now = PrefectGround(heroes_, cities_);
        if (now != ground) m_.SettlePrefects(), ground = PrefectGround(heroes_, cities_);
    }
}

void ComputerRulers::SettleHouses() {
    LogBegin("ComputerRulers::SettleHouses", m_.playerRuler);
    bool inUse[kHeroCount] = {};
    for (int32_t c = 0; c < kCityCount; ++c)
        if (ServingNumber(cities_[c].owner)) inUse[cities_[c].owner] = true;
    for (int32_t h = 0; h < kHeroCount; ++h)
        if (heroes_[h].id >= 0 && ServingNumber(heroes_[h].ruler)) inUse[heroes_[h].ruler] = true;
    for (int32_t number = 1; number < kHeroCount; ++number)
        if (inUse[number] && number != m_.playerRuler && !LivingRuler(number)) Succeed(number, true);
}

void ComputerRulers::Succeed(int32_t number, bool announce) {
    LogBegin("ComputerRulers::Succeed", number);
    if (number == m_.playerRuler || !ServingNumber(number)) return;
    const int32_t heir = Heir(number);
    if (heir < 0) {
        EndHouse(number);
        return;
    }
    const int32_t next = heir + 1;
    for (int32_t c = 0; c < kCityCount; ++c)
        if (cities_[c].owner == number) cities_[c].owner = next;
    for (int32_t h = 0; h < kHeroCount; ++h)
        if (heroes_[h].id >= 0 && heroes_[h].ruler == number) heroes_[h].ruler = next;
    if (announce) {
        ShowMessage(HeroName(heir), LookupString("STR_BEKING"), 50, 280, 12, 1, 1000);
        kv::ChronicleAdd(m_.date.year, m_.date.month, std::string(HeroName(heir)) + " " + LookupString("STR_BEKING"));
    }
}

int32_t ComputerRulers::Heir(int32_t number) const {
    int32_t heir = -1;
    // The last slot's general cannot rule: his number would be 300, past
    // the numbers a ruler may carry.
    for (int32_t h = 0; h < kHeroCount - 1; ++h) {
        const HeroRecord& g = heroes_[h];
        if (g.id < 0 || g.ruler != number) continue;
        if (heir < 0 || g.intellect > heroes_[heir].intellect) heir = h;
    }
    return heir;
}

void ComputerRulers::EndHouse(int32_t number) {
    LogBegin("ComputerRulers::EndHouse", number);
    if (number == m_.playerRuler || !ServingNumber(number)) return;
    // Whoever still served it serves nobody. Its cities stay marked with the
    // old ruler's number, ungoverned: a rival's war takes them as it would
    // any other, and they never join the land that began the campaign empty.
    for (int32_t c = 0; c < kCityCount; ++c)
        if (cities_[c].owner == number) cities_[c].prefect = 0;
    for (int32_t h = 0; h < kHeroCount; ++h)
        if (heroes_[h].id >= 0 && heroes_[h].ruler == number) heroes_[h].ruler = 0;
}
