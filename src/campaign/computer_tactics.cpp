// The computer rulers' work at home and under arms: developing the land,
// searching for men, treasures, gold and food, the river works and moving
// generals between the ruler's cities, and drilling, plundering and war.
#include <algorithm>

#include "computer_rulers.h"
#include "play_modes.h"
#include "search.h"
#include "toolkit/log.h"
#include "toolkit/random.h"
#include "toolkit/saturate.h"

namespace {
constexpr int32_t kStep = 200;  // farmland or commerce gained by one general's work
constexpr int32_t kMoraleStep = 4, kFloodStep = 4, kMax = 100;
constexpr int32_t kTopLevel = 20;
// A ruler leads an army from a city only with at least this many generals.
constexpr int32_t kWarGenerals = 4;

void Develop(int32_t& field, int32_t ceiling) { field = std::min(kv::SatAdd(field, kStep), ceiling); }
}  // namespace

void ComputerRulers::ComputerTacticInterior(int32_t c) {
    LogBegin("ComputerRulers::ComputerTacticInterior", c);
    if (!OverflowCheck("computer_tactics", __LINE__, kCityCount, c)) return;
    City& city = cities_[c];
    for (int32_t h = 0; h < kHeroCount; ++h) {
        if (!StandsIn(h, c)) continue;
        switch (GameRand() % 5) {
            case 0:
                Develop(city.farmland, city.farmlandMax);
                Deed(c, h, "farmland");
                break;
            case 1:
                Develop(city.commerce, city.commerceMax);
                Deed(c, h, "commerce");
                break;
            case 2: Search(h, c, Deed(c, h, "search")); break;
            case 3:
                city.morale = std::min(kv::SatAdd(city.morale, kMoraleStep), kMax);
                Deed(c, h, "morale");
                break;
            default: Deed(c, h, "rest"); break;
        }
    }
}

void ComputerRulers::Search(int32_t h, int32_t c, ComputerDeed& deed) {
    // The deed's names by what the search turned to.
    static const char* const kDeedOf[] = {"search", "searchPerson", "searchTreasure", "searchGold", "searchFood"};
    const SearchOutcome found = SearchCity(heroes_, cities_, m_.goodList.goods, h, c);
    deed.what = kDeedOf[found.turn];
    deed.target = found.target;
    deed.success = found.gained ? 1 : 0;
}

void ComputerRulers::ComputerTacticHarmonize(int32_t c) {
    LogBegin("ComputerRulers::ComputerTacticHarmonize", c);
    if (!OverflowCheck("computer_tactics", __LINE__, kCityCount, c)) return;
    City& city = cities_[c];
    for (int32_t h = 0; h < kHeroCount; ++h) {
        if (!StandsIn(h, c)) continue;
        const int32_t r = GameRand() % 7;
        if (r == 0) {
            city.floodControl = std::min(kv::SatAdd(city.floodControl, kFloodStep), kMax);
            Deed(c, h, "flood");
            continue;
        }
        if (r != 5) {
            Deed(c, h, "rest");
            continue;
        }
        ComputerDeed& deed = Deed(c, h, "move");
        int32_t here = 0;
        for (int32_t i = 0; i < kHeroCount; ++i)
            if (StandsIn(i, c)) ++here;
        // Only a ruler's own cities take his generals; a city of nobody
        // sends nobody anywhere.
        if (here <= 2 || city.owner < 1 || city.owner >= kHeroCount) continue;
        // Each coin that comes up sends him further down the list.
        for (int32_t d = 0; d < kCityCount; ++d) {
            if (d == c || cities_[d].owner != city.owner) continue;
            if (GameRand() % 2 == 1) heroes_[h].city = d + 1, deed.target = d, deed.success = 1;
        }
    }
}

// The ruler declares war from a city of his own; where he is away, his
// prefect there may lead its army for him, so that a house whose ruler sits
// deep inside its land still fights on its borders.
bool ComputerRulers::LeadsWar(int32_t k, int32_t c) const {
    const HeroRecord& g = heroes_[k];
    const City& city = cities_[c];
    if (g.ruler != city.owner) return false;
    if (g.ruler == k + 1) return true;
    const int32_t ruler = g.ruler - 1;
    return city.prefect == k + 1 && ruler >= 0 && ruler < kHeroCount && heroes_[ruler].city != c + 1;
}

void ComputerRulers::ComputerTacticArmament(int32_t c) {
    LogBegin("ComputerRulers::ComputerTacticArmament", c);
    if (!OverflowCheck("computer_tactics", __LINE__, kCityCount, c)) return;
    City& city = cities_[c];
    int32_t here[kHeroCount];
    int32_t n = 0;
    for (int32_t h = 0; h < kHeroCount; ++h)
        if (StandsIn(h, c)) here[n++] = h;
    if (m_.date.month % 3 != 0 && n > 0) {
        const int32_t lucky = here[GameRand() % n];
        heroes_[lucky].level = std::min(heroes_[lucky].level + 1, kTopLevel);
        Deed(c, lucky, "levelUp");
    }
    for (int32_t k = 0; k < kHeroCount; ++k) {
        if (!StandsIn(k, c)) continue;
        HeroRecord& g = heroes_[k];
        int32_t d = GameRand() % 13;
        if (HighAttackMode() == 1 && d != 6) d = 7;
        if (d >= 1 && d <= 5) {
            g.soldiers = 10 * (g.force + g.intellect + 10 * g.level);
            Deed(c, k, "train").target = g.soldiers;
        } else if (d == 6) {
            city.morale /= 2;
            city.farmland /= 2;
            city.commerce /= 2;
            // Stores already at the limit stay there.
            city.food = kv::SatAdd(city.food, 5 * (g.force + g.intellect));
            city.gold = kv::SatAdd(city.gold, 2 * (g.force + g.intellect));
            Deed(c, k, "plunder");
        } else if (d == 7 && n >= kWarGenerals && LeadsWar(k, c)) {
            ComputerDeed& deed = Deed(c, k, "war");
            // Only the ruler himself leaves for the front; a prefect keeps
            // the city he governs.
            if (g.ruler != k + 1 || !Muster(c, k, deed)) War(c, k, deed);
        } else {
            Deed(c, k, "rest");
        }
    }
}
