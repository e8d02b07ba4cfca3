// The save-slot screen. Slot files and their format arrive with the save
// feature; until then every slot reads as empty.
#pragma once

#include <cstdint>

class Save {
public:
    void Init(int32_t period, int32_t ruler);
    int32_t Read(int32_t slot);  // -1 empty slot, -2 another version, else the slot
    void Show();
    int32_t KeyDown(int32_t key);  // -1 backed out, 3 cursor moved, else the chosen slot

    int32_t cursor = 0;
};
