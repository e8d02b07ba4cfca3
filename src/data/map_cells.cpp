/*
 * Loads the cell of each city and answers which city lies at a given cell. Lookups without a table
 * go through a cached copy held in function statics, which is refilled when the path or the file's
 * stamp differs. The search then walks the cities in index order, so the lowest index wins a
 * shared cell.
 */
#include "map_cells.h"

#include <string>

#include "toolkit/name_tables.h"
#include "toolkit/paths.h"
#include "toolkit/text_tables.h"

namespace {
CityCells ReadCityCellsFile() {
    CityCells cells;
    kv::IntReader in("Res\\City\\postion.sdt");
    int32_t pair[2];
    while (cells.count < kCityCount && in.NextRecord(pair, 2)) {
        cells.column[cells.count] = pair[0];
        cells.row[cells.count] = pair[1];
        ++cells.count;
    }
    return cells;
}
}  // namespace

CityCells ReadCityCells() {
    // The map draws the cities every frame: the file is read again only when
    // it changes (another game folder, or new data).
    static std::string path;
    static kv::FileStamp stamp;
    static CityCells cells;
    const std::string now = kv::GamePath("Res\\City\\postion.sdt");
    const kv::FileStamp nowStamp = kv::StampOf(now);
    // A missing file is tried again on every call, since its stamp alone can't show that the
    // cached cells are good.
    if (now != path || !(nowStamp == stamp) || !nowStamp.exists) {
        cells = ReadCityCellsFile();
        path = now;
        stamp = nowStamp;
    }
    return cells;
}

int32_t CityAtCell(const CityCells& cells, int32_t column, int32_t row, int32_t previous) {
    for (int32_t i = 0; i < cells.count; ++i)
        if (cells.column[i] == column && cells.row[i] == row) return i;
    return previous;
}

int32_t CityAtCell(int32_t column, int32_t row, int32_t previous) {
    return CityAtCell(ReadCityCells(), column, row, previous);
}

int32_t ReadCellNames() { return ReadNameList("Res\\cityname.sss"); }
