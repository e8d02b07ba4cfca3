// The battlefield tile tables shared by every battle: which of the seven
// battle maps each city fights on, the terrain kind of each tile number and
// the seven 32 x 32 maps. Loaded once when a campaign is set up.
#pragma once

#include <cstdint>

constexpr int32_t kFightCities = 50;  // per-city map table
constexpr int32_t kFightMaps = 7;     // battle maps 0..6
constexpr int32_t kGridSize = 32;     // rows and columns of a battle map
constexpr int32_t kTileNumbers = 50;  // tile numbers 1..50
constexpr int32_t kTilePixels = 80;   // a tile on screen and in tiles.sbp
constexpr int32_t kCityTileKind = 5;  // the terrain kind of the city a battle is fought for

struct TileInfo {
    int32_t cityMap[kFightCities] = {};
    int32_t kinds[kTileNumbers] = {};  // tile number t uses kinds[t - 1]
    int32_t maps[kFightMaps][kGridSize][kGridSize] = {};
};

TileInfo& TileTables();

// Clears the per-city map table, then reads fightmapid.sdt,
// fightmapstyle.sdt and fightmap00..06.sdt. A missing or short file leaves
// what it does not give as it was.
void InitTileInfo();

// The battle map a city fights on: 0 for an index outside the table and for
// a damaged table entry.
int32_t BattleMapOf(int32_t battlefield);

constexpr int32_t kApproaches = 8;  // ways an attack arrives at a city

// The start tables of fightstartpos.sdt: a count and that many defender
// starts (row, column) by map number, then a count and that many attacker
// starts (column first) by approach. Entries past the tables are read over
// and dropped; a missing or short file leaves the rest as it was.
void ReadStartTables(int32_t defRow[kFightMaps], int32_t defCol[kFightMaps], int32_t approachRow[kApproaches],
                     int32_t approachCol[kApproaches]);

// 1..8: the first approach of the city (fightcitypos.sdt) that comes from
// city number fromCity; 0 when none does or the city is not in the table.
int32_t ApproachOf(int32_t battlefield, int32_t fromCity);

// Water: tile numbers of 16 and above, except 41.
inline bool IsWaterTile(int32_t tile) { return tile >= 16 && tile != 41; }
