// The save reader: any bytes as a slot file. A file is either refused and
// changes nothing, or is sound, loads into a campaign and writes back to the
// very same record.
#include <cstring>
#include <memory>

#include "data/save_check.h"
#include "flow/game.h"
#include "fuzz_root.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"
#include "widgets/save.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::Root().Put("Res/Save/save0.ssv", data, size);
    static bool ready = false;
    static std::unique_ptr<Save> slots;
    if (!ready) {
        LoadConstStrings();
        slots = std::make_unique<Save>();
        ready = true;
    }
    static SaveRecord before;
    std::memcpy(&before, slots->record.get(), sizeof before);
    const int32_t r = slots->Read(0);
    if (r != 0) {
        // A refused file must not have changed the record.
        if (std::memcmp(&before, slots->record.get(), sizeof before) != 0) __builtin_trap();
        return 0;
    }
    std::string problem;
    if (!CheckSaveRecord(*slots->record, ScenarioSaveLimits(), problem)) __builtin_trap();
    // Lossless: what was read writes back as text that reads the same.
    const std::string text = FormatSave(*slots->record, kv::Config().version);
    kvfuzz::Root().Put("Res/Save/save1.ssv", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    Save again;
    if (again.Read(1) != 0 || FormatSave(*again.record, kv::Config().version) != text) __builtin_trap();
    return 0;
}
