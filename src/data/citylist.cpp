/*
 * Fills the city table from a period's data file and looks up the texts for one map cell. PubInit
 * loads the records; Init stores the cell and period, then finds the city and fetches its name,
 * owner and prefect. GetCityNum has to run before the owner and prefect lookups, because they read
 * currentCity, as GetCityStatue does later.
 */
#include "citylist.h"

#include <cstdio>
#include <cstring>

#include "map_cells.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/saturate.h"
#include "toolkit/string_table.h"
#include "toolkit/text_tables.h"

namespace {
constexpr int32_t kStoreCeiling = 99998;  // more gold or food than this is a damaged entry
}  // namespace

void CityList::PubInit(int32_t p) {
    LogBegin("CityList::PubInit", p);
    char path[64];
    // File numbers are one above the period, so period 0 reads city1.sdt.
    std::snprintf(path, sizeof path, "Res\\City\\city%d.sdt", static_cast<int>(kv::SatAdd(p, 1)));
    kv::IntReader in(path);
    int32_t v[kCityFileFields];
    // Cities beyond the file's last record keep what they held before.
    for (int32_t i = 0; i < kCityCount && in.NextRecord(v, kCityFileFields); ++i) {
        City& c = cities[i];
        c.id = v[0];
        c.owner = v[1];
        c.prefect = v[2];
        c.farmlandMax = v[3];
        c.farmland = v[4];
        c.commerceMax = v[5];
        c.commerce = v[6];
        c.morale = v[7];
        c.floodControl = v[8];
        c.populationMax = v[9];
        c.population = v[10];
        // A store of 99998 is still kept; from 99999 on it is set to 1.
        c.gold = v[11] > kStoreCeiling ? 1 : v[11];
        c.food = v[12] > kStoreCeiling ? 1 : v[12];
        c.garrison = v[13];
        c.spare14 = v[14];
        c.spare15 = v[15];
        c.spare16 = v[16];
        c.spare17 = v[17];
        c.state = 0;
    }
}

void CityList::Init(int32_t c, int32_t r, int32_t p) {
    LogBegin("CityList::Init");
    column = c;
    row = r;
    period = p;
    page = 0;
    GetCityNum();
    GetCityName();
    GetCityOwner();
    GetCityOwnto();
}

void CityList::GetCityNum() { currentCity = CityAtCell(column, row, currentCity); }

void CityList::GetCityName() {
    const int32_t cell = row * kMapColumns + column;
    if (cell < 0 || cell >= kMapColumns * kMapRows) return;
    ReadCellNames();
    const char* entry = NameListItem(cell);
    // An entry starting with the character 0 leaves the previous name standing.
    if (entry[0] == '0') return;
    std::memset(nameText, 0, sizeof nameText);
    std::strncpy(nameText, entry, sizeof nameText - 1);
}

void CityList::GetCityOwner() {
    if (!OverflowCheck("citylist", __LINE__, kCityCount, currentCity)) return;
    const int32_t owner = cities[currentCity].owner;
    // The owner is stored as the ruler's index plus one: 1 names hero 0, while 0 gets the
    // ATRR_STR70 text.
    ownerText = owner >= 1 && owner <= kHeroCount - 1 ? HeroName(owner - 1) : LookupString("ATRR_STR70");
}

void CityList::GetCityOwnto() {
    if (!OverflowCheck("citylist", __LINE__, kCityCount, currentCity)) return;
    const int32_t prefect = cities[currentCity].prefect;
    // Stored one above the hero's index like the owner; 0 or less gives an empty text.
    prefectText = prefect >= 1 ? HeroName(prefect - 1) : "";
}

const char* CityList::GetCityStatue() const {
    static const char* const kKeys[5] = {"CITY_STATE_STR1", "CITY_STATE_STR2", "CITY_STATE_STR3", "CITY_STATE_STR4",
                                         "CITY_STATE_STR5"};
    if (currentCity < 0 || currentCity >= kCityCount) return "";
    const int32_t s = cities[currentCity].state;
    // States 0 to 4 pick a key; other values give an empty text.
    return s >= 0 && s < 5 ? LookupString(kKeys[s]) : "";
}
