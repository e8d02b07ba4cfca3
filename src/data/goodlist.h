// The treasure table and the goods list used by award and confiscation.
#pragma once

#include <cstdint>

#include "list_paging.h"
#include "records.h"

class GoodList {
public:
    // Loads Res/Good/goods<period+1>.sdt (field 7 is not in the file).
    void PubInit(int32_t period);

    // holder -1: the treasures lying in the city of the cell; otherwise
    // those carried by the general with id holder - 1.
    void Init(int32_t column, int32_t row, int32_t period, int32_t holder, int32_t rulerPosition);
    void GetCityNum();
    void GetGoodNum();
    const char* GetGoodName(int32_t i) const;
    const char* GetGoodUse(int32_t i) const;
    const char* GetGoodChange(int32_t i) const;

    void Show(int32_t key);
    int32_t KeyDown(int32_t key);  // 1 confirm, -1 back, 0 handled

    int32_t ShownRows() const { return showHolder ? heldCount : inCityCount; }
    // The treasure (index) on row `position` of the shown part, or -1.
    int32_t ShownGoods(int32_t position) const;
    int32_t Position() const { return pager.Position(); }

    GoodsRecord goods[kGoodsCount];

    int32_t column = 0, row = 0, period = 0, rulerPosition = 0;
    int32_t currentCity = 0;
    int32_t holder = -1;  // chosen holder (general id + 1), -1 for the city
    bool showHolder = false;
    ListPager pager;
    int32_t listed[kGoodsCount] = {};
    int32_t listedCount = 0;
    int32_t inCityCount = 0, heldCount = 0;

private:
    void Append(int32_t index);
    void DrawRow(int32_t k, int32_t index);
};
