// Who governs each city. The prefect is chosen by one rule, and only when
// the campaign reaches a point that can change who stands in a city: never
// by looking at the map, so that where the player leaves the cursor changes
// nothing in the campaign.
#include "campaign_records.h"
#include "game_map.h"
#include "toolkit/log.h"

namespace {
// A general may govern the city he stands in while he serves a ruler,
// unless he only arrived there this month.
bool MayGovern(const HeroRecord& h, int32_t city) {
    return h.city == city + 1 && h.ruler >= 1 && h.ruler <= kHeroCount - 1 && h.actionState != 3;
}

void Mix(uint64_t& hash, int32_t v) {
    hash ^= static_cast<uint32_t>(v);
    hash *= 1099511628211ull;
}

// What the choice for a city is made from: its owner and, in id order, the
// generals who may govern it with their intellect. Never 0, which stands
// for "not known".
uint64_t Basis(const CampaignRecords& r, int32_t city) {
    uint64_t hash = 14695981039346656037ull;
    Mix(hash, r.cityList.cities[city].owner);
    for (int32_t id = 0; id < kHeroCount; ++id) {
        const HeroRecord& h = r.heroList.heroes[id];
        if (!MayGovern(h, city)) continue;
        Mix(hash, id);
        Mix(hash, h.intellect);
    }
    return hash == 0 ? 1 : hash;
}

}  // namespace

void CampaignRecords::ChoosePrefect(int32_t city) {
    if (!OverflowCheck("prefects", __LINE__, kCityCount, city)) return;
    City& c = cityList.cities[city];
    const HeroRecord* heroes = heroList.heroes;
    int32_t chosen = -1;
    bool byIntellect = false;
    for (int32_t id = 0; id < kHeroCount; ++id) {
        const HeroRecord& h = heroes[id];
        if (!MayGovern(h, city)) continue;
        if (chosen < 0) {
            chosen = id;
            // The ruler himself governs where he stands first in line;
            // otherwise the wisest of them does.
            byIntellect = c.owner != id + 1;
        } else if (byIntellect && h.intellect > heroes[chosen].intellect) {
            chosen = id;
        }
    }
    c.prefect = chosen + 1;
    prefectBasis[city] = Basis(*this, city);
}

void CampaignRecords::SettlePrefects() {
    LogBegin("CampaignRecords::SettlePrefects");
    // The bases of all cities in one pass over the generals (each city's in
    // id order, as Basis forms it): choosing a prefect changes no general.
    uint64_t basis[kCityCount];
    int32_t governors[kCityCount] = {};
    for (int32_t j = 0; j < kCityCount; ++j) {
        basis[j] = 14695981039346656037ull;
        Mix(basis[j], cityList.cities[j].owner);
    }
    for (int32_t id = 0; id < kHeroCount; ++id) {
        const HeroRecord& h = heroList.heroes[id];
        const int32_t j = h.city - 1;
        if (j < 0 || j >= kCityCount || !MayGovern(h, j)) continue;
        Mix(basis[j], id);
        Mix(basis[j], h.intellect);
        ++governors[j];
    }
    for (int32_t j = 0; j < kCityCount; ++j) {
        const uint64_t now = basis[j] == 0 ? 1 : basis[j];
        const bool known = prefectBasis[j] != 0;
        // The prefect stands in his city and may govern it; a city with
        // nobody there who may is rightly governed by nobody.
        const int32_t p = cityList.cities[j].prefect;
        const bool stands = p >= 1 && p <= kHeroCount ? MayGovern(heroList.heroes[p - 1], j)
                                                      : p == 0 && governors[j] == 0;
        if (!stands || (known && prefectBasis[j] != now))
            ChoosePrefect(j);
        else
            prefectBasis[j] = now;
    }
}

void CampaignRecords::KeepPrefect(int32_t city) {
    if (!OverflowCheck("prefects", __LINE__, kCityCount, city)) return;
    prefectBasis[city] = Basis(*this, city);
}

void CampaignRecords::TakeOverPrefects() {
    LogBegin("CampaignRecords::TakeOverPrefects");
    for (uint64_t& b : prefectBasis) b = 0;
    SettlePrefects();
}

void GameMap::GetCityPrefect() {
    LogBegin("GameMap::GetCityPrefect");
    for (int32_t j = 0; j < kCityCount; ++j) ChoosePrefect(j);
}
