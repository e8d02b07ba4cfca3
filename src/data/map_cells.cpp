#include "map_cells.h"

#include "name_tables.h"
#include "text_tables.h"

CityCells ReadCityCells() {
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

int32_t CityAtCell(const CityCells& cells, int32_t column, int32_t row, int32_t previous) {
    for (int32_t i = 0; i < cells.count; ++i)
        if (cells.column[i] == column && cells.row[i] == row) return i;
    return previous;
}

int32_t CityAtCell(int32_t column, int32_t row, int32_t previous) {
    return CityAtCell(ReadCityCells(), column, row, previous);
}

int32_t ReadCellNames() { return ReadNameList("Res\\cityname.sss"); }
