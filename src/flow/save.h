// The save slots: the slot screen (three lines, a highlight, keys) and the
// reader and writer of the save files. Slots 0..2 are the player's; slot 9
// is the emergency save written when the game crashes.
#pragma once

#include <cstdint>
#include <memory>

#include "save_record.h"

constexpr int32_t kSaveSlots = 3;
constexpr int32_t kEmergencySlot = 9;
constexpr int32_t kSlotNameSize = 20;

class Save {
public:
    Save();

    void Init(int32_t ruler, int32_t year);
    // -1 lists the slots (returns 0); 0..2 reads that slot into the record:
    // 0, -1 for an empty or missing slot, -2 for a file of a newer version.
    int32_t Read(int32_t slot);
    // Writes the record to slot 0..2 or 9; false when it could not be written.
    bool Write(int32_t slot);
    void Show();
    int32_t KeyDown(int32_t key);  // -1 backed out, 3 handled, else the chosen slot

    int32_t slotRuler[kSaveSlots] = {};
    int32_t slotYear[kSaveSlots] = {};
    int32_t cursor = 0;
    std::unique_ptr<SaveRecord> record;  // large: kept off the stack
    char slotName[kSaveSlots][kSlotNameSize] = {};
};
