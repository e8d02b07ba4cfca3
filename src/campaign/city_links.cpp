// The cities by map cell, who owns the city under the cursor and the roads
// between cities.
#include <cstring>

#include "data/map_cells.h"
#include "data/roads.h"
#include "game_map.h"
#include "map_choices.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"

namespace {
// The last cell whose name the side panel shows.
constexpr int32_t kLastNamedCell = 96;
constexpr int kNameSize = 45;  // the 0.9 font
constexpr int kNameX = 695, kNameY = 400;
constexpr int kPanelRight = 795;
}  // namespace

void GameMap::GetCityName() {
    LogBegin("GameMap::GetCityName");
    const int32_t cell = row * kMapColumns + column;
    if (cell < 0 || cell > kLastNamedCell) return;
    ReadCellNames();
    const char* entry = NameListItem(cell);
    if (entry[0] == '0' || entry[0] == '\0') return;
    char name[11] = {};
    for (int i = 0; i < 10 && entry[i]; ++i) name[i] = entry[i];
    // Two characters fill the side panel in the 0.9 font; a longer name (the
    // passes and forts) is drawn smaller so that it stays inside.
    const int bytes = static_cast<int>(std::strlen(name));
    int size = kNameSize;
    if (bytes * size / 2 > kPanelRight - kNameX) size = 2 * (kPanelRight - kNameX) / bytes;
    DrawBufferText(name, kNameX, kNameY + (kNameSize - size) / 2, size);
}

int32_t GameMap::GetCityNum() { return CityAtCell(column, row, -1); }

int32_t GameMap::IsCity() { return GetCityNum() >= 0 ? 1 : 0; }

int32_t GameMap::GetCityPostion(int32_t c, int32_t r) {
    LogBegin("GameMap::GetCityPostion");
    const int32_t city = CityAtCell(c, r, -1);
    if (!OverflowCheck("city_links", __LINE__, kCityCount, city)) return kNoCity;
    const int32_t owner = cityList.cities[city].owner;
    if (owner < 1 || owner > kHeroCount - 1) return kEmptyCity;
    return owner == playerRuler ? kOwnCity : kEnemyCity;
}

int32_t GameMap::ArriveEnable() {
    LogBegin("GameMap::ArriveEnable", commandCity);
    const int32_t target = GetCityNum();
    if (target < 0) return 0;
    return ReadRoads().Joins(commandCity - 1, target) ? 1 : 0;
}
