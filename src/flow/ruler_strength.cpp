/*
 * Adds up a ruler's opening cities, generals and soldiers from the period's resource tables. His
 * place in the list picks the row of cities he owns, while the ruler number looked up from that
 * place picks out his generals; the garrisons and the generals' men both go into the soldiers.
 */
#include "ruler_strength.h"

#include <algorithm>
#include <cstdio>

#include "data/citylist.h"
#include "data/country.h"
#include "data/herolist.h"
#include "data/period_info.h"
#include "data/records.h"
#include "toolkit/text_tables.h"

namespace {

// The ruler number at a list position, from the table of every period's
// rulers; 0 when none.
int32_t RulerAt(int32_t period, int32_t position) {
    kv::IntReader in("Res\\emperorid.sdt");
    int32_t t[3];
    while (in.NextRecord(t, 3))
        if (t[0] == period && t[1] == position) return t[2];
    return 0;
}

}  // namespace

RulerStrength StrengthAtOpening(int32_t period, int32_t position) {
    RulerStrength s;
    if (period < 0 || period >= kPeriodSlots || position < 0 || position >= kRulerSlots) return s;
    const int32_t ruler = RulerAt(period, position);
    if (ruler < 1 || ruler > kHeroCount) return s;
    int32_t count = 0;
    int32_t owned[kCityCount] = {};
    if (!GetLine(CityOwnerTablePath(period), position, count, owned, kCityCount)) count = 0;
    count = std::clamp(count, 0, kCityCount);
    s.cities = count;

    char path[64];
    // Periods count from 0 but their files from 1, so period 0 reads city1.sdt.
    std::snprintf(path, sizeof path, "Res\\City\\city%d.sdt", static_cast<int>(period) + 1);
    int32_t garrison[kCityCount] = {};
    kv::IntReader cities(path);
    int32_t c[kCityFileFields];
    // City n's garrison lies at index n - 1 by row order; rows the file lacks count 0, and
    // negative numbers are raised to 0.
    for (int32_t i = 0; i < kCityCount && cities.NextRecord(c, kCityFileFields); ++i) garrison[i] = std::max(c[13], 0);
    for (int32_t i = 0; i < count; ++i)
        if (owned[i] >= 1 && owned[i] <= kCityCount) s.soldiers += garrison[owned[i] - 1];

    std::snprintf(path, sizeof path, "Res\\Hero\\hero%d.sdt", static_cast<int>(period) + 1);
    kv::IntReader heroes(path);
    int32_t h[kHeroFileFields];
    for (int32_t i = 0; i < kHeroCount && heroes.NextRecord(h, kHeroFileFields); ++i) {
        if (h[1] != ruler) continue;
        ++s.generals;
        s.soldiers += std::max(h[10], 0);
    }
    return s;
}
