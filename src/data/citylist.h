// The city table and the city information panel.
#pragma once

#include <cstdint>

#include "records.h"

// Numbers on each city's line of a period's table (Res/City/city<N>.sdt):
// the second is its owner at the opening, the fourteenth its garrison.
constexpr int32_t kCityFileFields = 18;

class CityList {
public:
    // Loads Res/City/city<period+1>.sdt with the clamps of the table.
    void PubInit(int32_t period);

    // Cursor cell, the city there, then its name, owner and prefect texts.
    void Init(int32_t column, int32_t row, int32_t period);
    void GetCityNum();
    void GetCityName();
    void GetCityOwner();
    void GetCityOwnto();
    const char* GetCityStatue() const;

    void Show();
    int32_t KeyDown(int32_t key);  // -1 close, 0 handled

    City cities[kCityCount];

    int32_t column = 0, row = 0, period = 0;
    int32_t currentCity = 0;  // city index
    int32_t page = 0;         // 0..2
    char nameText[11] = {};   // a 10-byte name
    const char* ownerText = "";
    const char* prefectText = "";
};
