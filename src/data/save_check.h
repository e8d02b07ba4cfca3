// Whether a save record read from a file may replace the running campaign:
// every count and word within its field's range, every id where it belongs,
// the period and the player's ruler existing. The corrections made on load
// (levels, force, stores, bonuses, the cursor) are left to the load: values
// they mend are not refused here.
#pragma once

#include <cstdint>
#include <string>

#include "save_record.h"

// What the scenario on disk allows.
struct SaveLimits {
    int32_t periods = 4;     // periods a campaign may be in
    int32_t rulerSlots = 0;  // positions in a period's ruler list
};

// The limits of the installed scenario (Res/period.sdt).
SaveLimits ScenarioSaveLimits();

// True when the record may be loaded; otherwise `problem` says what is
// wrong, in words for the log ("general 12: character 9").
bool CheckSaveRecord(const SaveRecord& record, const SaveLimits& limits, std::string& problem);
