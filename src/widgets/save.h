// Saving and loading a campaign: the screen where the player picks one of
// his three slots, and the files behind them. The crash handler has a slot
// of its own (9) that the player's screen never offers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/save_record.h"

constexpr int32_t kSaveSlots = 3;
constexpr int32_t kEmergencySlot = 9;
constexpr int32_t kSlotNameSize = 20;
constexpr int32_t kSaveDamaged = -3;

// What the player is told of a damaged slot, and the slot's own words for the
// message ("第2栏 save1.ssv").
const char* DamagedSaveText();
std::string SlotWords(int32_t slot);
// What the player is told beside a save of a later version: its version as
// the window's title gives the game's ("存档 ver2.07"), to compare them.
std::string NewerSaveWords(int32_t saveVersion);

// Writes a save file and, when `chronicleText` is given, the chronicle
// beside it: the save in place afterwards is the old one or the new one,
// whole, and is reported written only when both files are.
bool WriteSlotFiles(const std::string& savePath, const std::string& saveText, const std::string* chronicleText,
                    std::string& error);

// Reads a save file the way loading a slot does, without keeping it.
SaveRead CheckSaveFile(const std::string& path, std::string& problem);

// After a slot is loaded: its chronicle, when the file beside it is the
// one written with this very save. Otherwise the chronicle starts afresh
// with a line that says so (dated `year`, `month`) and this gives false.
bool LoadSlotChronicle(int32_t slot, int32_t year, int32_t month);

class Save {
public:
    Save();

    void Init(int32_t ruler, int32_t year);
    // With -1, fills in what the slot screen shows of each slot (gives 0).
    // With a slot number, loads that slot into the record: 0 when it worked,
    // -1 when there is nothing there, -2 when a later version wrote it, -3
    // when the file is damaged (the record is then left as it was).
    int32_t Read(int32_t slot);
    // Writes the record and the running chronicle to slot 0..2 or 9 as one
    // (WriteSlotFiles); false when either could not be written, and always
    // in a read-only run.
    bool Write(int32_t slot);
    void Show();
    int32_t KeyDown(int32_t key);  // -1 backed out, 3 handled, else the chosen slot

    int32_t slotRuler[kSaveSlots] = {};
    int32_t slotDamaged[kSaveSlots] = {};  // 1: the file is there but can't be loaded
    int32_t slotYear[kSaveSlots] = {};
    int32_t slotMonth[kSaveSlots] = {};
    // When each slot's file was last written, "MM-DD HH:MM" in local time
    // (empty for no file).
    char slotSaved[kSaveSlots][16] = {};
    // The slot the real-time save writes, marked on the screen; -1 with the
    // real-time save off.
    int32_t realTimeSlot = -1;
    int32_t cursor = 0;
    int32_t newerVersion = 0;  // the version of the last file refused as newer
    std::unique_ptr<SaveRecord> record;  // large: kept off the stack
    char slotName[kSaveSlots][kSlotNameSize] = {};
};
