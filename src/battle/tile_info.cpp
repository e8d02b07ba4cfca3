// Reading the battlefield tile tables.
#include "tile_info.h"

#include <cstdio>

#include "fight_tables.h"
#include "toolkit/log.h"
#include "toolkit/text_tables.h"

// The one instance is built, all zeros, on the first call; every caller gets a reference to it, so
// what InitTileInfo writes is seen everywhere.
TileInfo& TileTables() {
    static TileInfo tables;
    return tables;
}

void InitTileInfo() {
    LogBegin("InitTileInfo");
    TileInfo& t = TileTables();
    // Cities a missing or short file does not give therefore fight on map 0.
    for (int32_t& m : t.cityMap) m = 0;
    if (BattleTableUsable("Res\\Fight\\fightmapid.sdt")) {
        kv::IntReader in("Res\\Fight\\fightmapid.sdt");
        int32_t v = 0;
        for (int32_t city = 0; city < kFightCities && in.Next(v); ++city) t.cityMap[city] = v;
    }
    if (BattleTableUsable("Res\\Fight\\fightmapstyle.sdt")) {
        // Pairs of a tile number and its kind; the kinds are taken in order.
        kv::IntReader in("Res\\Fight\\fightmapstyle.sdt");
        int32_t pair[2];
        // The tile number in pair[0] is read but not used: the third pair sets kinds[2], the kind
        // of tile 3, whatever number it carries.
        for (int32_t k = 0; k < kTileNumbers && in.NextRecord(pair, 2); ++k) t.kinds[k] = pair[1];
    }
    for (int32_t m = 0; m < kFightMaps; ++m) {
        char path[40];
        std::snprintf(path, sizeof path, "Res\\Fight\\fightmap%02d.sdt", static_cast<int>(m));
        // Each map stands alone; an unusable file skips only its own.
        if (!BattleTableUsable(path)) continue;
        kv::IntReader in(path);
        int32_t v = 0;
        // Cells come row by row: cell 70 is row 2, column 6.
        for (int32_t cell = 0; cell < kGridSize * kGridSize && in.Next(v); ++cell)
            t.maps[m][cell / kGridSize][cell % kGridSize] = v;
    }
}

int32_t BattleMapOf(int32_t battlefield) {
    // Cities past the table (the "no city" battles) fight on map 0.
    if (battlefield >= kFightCities) return 0;
    // Large indices have already returned, so this catches negative ones.
    if (!OverflowCheck("tile_info", __LINE__, kFightCities, battlefield)) return 0;
    const int32_t n = TileTables().cityMap[battlefield];
    // The entry comes from a file and serves as an index into the maps, so it is checked before it
    // is handed out.
    if (!OverflowCheck("tile_info", __LINE__, kFightMaps, n)) return 0;
    return n;
}

void ReadStartTables(int32_t defStartRow[kFightMaps], int32_t defStartCol[kFightMaps], int32_t approachRow[kApproaches],
                     int32_t approachCol[kApproaches]) {
    if (!BattleTableUsable("Res\\Fight\\fightstartpos.sdt")) return;
    kv::IntReader in("Res\\Fight\\fightstartpos.sdt");
    int32_t count = 0;
    int32_t p[2];
    if (!in.Next(count)) return;
    for (int32_t i = 0; i < count; ++i) {
        if (!in.NextRecord(p, 2)) return;
        // Surplus pairs must still be consumed, or the reader would not stand at the second count
        // afterwards.
        if (!OverflowCheck("tile_info", __LINE__, kFightMaps, i)) continue;
        defStartRow[i] = p[0];
        defStartCol[i] = p[1];
    }
    if (!in.Next(count)) return;
    for (int32_t i = 0; i < count; ++i) {
        if (!in.NextRecord(p, 2)) return;
        if (!OverflowCheck("tile_info", __LINE__, kApproaches, i)) continue;
        // This section stores the column first, the reverse of the defenders' pairs above.
        approachCol[i] = p[0];
        approachRow[i] = p[1];
    }
}

int32_t ApproachOf(int32_t battlefield, int32_t fromCity) {
    int32_t from[kFightCities][kApproaches] = {};
    if (!BattleTableUsable("Res\\Fight\\fightcitypos.sdt")) return 0;
    kv::IntReader in("Res\\Fight\\fightcitypos.sdt");
    // The table is filled as one flat run, eight entries to a city: city 2 starts at entry 16.
    // Entries the file does not reach stay 0.
    int32_t* cell = &from[0][0];
    int32_t read = 0;
    while (read < kFightCities * kApproaches && in.Next(cell[read])) ++read;
    if (battlefield >= kFightCities) return 0;  // a battle away from any city
    if (!OverflowCheck("tile_info", __LINE__, kFightCities, battlefield)) return 0;
    // The lowest matching approach wins, and adding one keeps 0 free to mean none.
    for (int32_t k = 0; k < kApproaches; ++k)
        if (from[battlefield][k] == fromCity) return k + 1;
    return 0;
}
