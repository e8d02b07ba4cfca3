#include "country.h"

#include <cstdio>
#include <cstring>

#include "toolkit/log.h"
#include "toolkit/saturate.h"
#include "toolkit/text_tables.h"

const char* CityOwnerTablePath(int32_t period) {
    static char path[64];
    std::snprintf(path, sizeof path, period >= 0 && period < 4 ? "Res//citytowho%d.sdt" : "Res\\citytowho%d.sdt",
                  static_cast<int>(kv::SatAdd(period, 1)));
    return path;
}

const char* HeroOwnerTablePath(int32_t period) {
    static char path[64];
    std::snprintf(path, sizeof path, "Res\\Hero\\herotowho%d.sdt", static_cast<int>(kv::SatAdd(period, 1)));
    return path;
}

namespace {
// A ruler may hold more generals than the view keeps; the count is what
// matters, so the row is read whole and only its head is kept.
int32_t ReadOwnerLine(const char* path, int32_t k, int32_t* keep) {
    int32_t count = 0;
    int32_t row[kHeroCount];
    GetLine(path, k, count, row, kHeroCount);
    std::memcpy(keep, row, sizeof(int32_t) * static_cast<size_t>(count < kCityCount ? count : kCityCount));
    return count;
}
}  // namespace

void Country::Init() {
    LogBegin("Country::Init");
    std::memset(cities, 0, sizeof cities);
    std::memset(heroes, 0, sizeof heroes);
}

int32_t Country::GetCityNum(int32_t k, int32_t period) {
    LogBegin("Country::GetCityNum", k);
    return ReadOwnerLine(CityOwnerTablePath(period), k, cities);
}

int32_t Country::GetHeroNum(int32_t k, int32_t period) {
    LogBegin("Country::GetHeroNum", k);
    return ReadOwnerLine(HeroOwnerTablePath(period), k, heroes);
}
