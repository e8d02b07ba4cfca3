// Where the cities lie on the 12 x 9 campaign map: Res/City/postion.sdt gives
// each city's cell (column, row) in city order; Res/cityname.sss names each
// cell (20-byte entries, cell = row x 12 + column, "0" for no city).
#pragma once

#include <cstdint>

#include "records.h"
#include "toolkit/screen_layout.h"

constexpr int32_t kMapColumns = kv::layout::kMapCells.w;
constexpr int32_t kMapRows = kv::layout::kMapCells.h;

struct CityCells {
    int32_t count = 0;  // cities with a cell in the file
    int32_t column[kCityCount] = {};
    int32_t row[kCityCount] = {};
};

// Reads Res/City/postion.sdt (at most 50 pairs).
CityCells ReadCityCells();

// The index of the first city at (column, row), or `previous` when none is.
int32_t CityAtCell(const CityCells& cells, int32_t column, int32_t row, int32_t previous);
int32_t CityAtCell(int32_t column, int32_t row, int32_t previous);

// The map-cell name table; NameListItem(cell) then gives the entry.
int32_t ReadCellNames();
