// The 1500 ms timer: a battle's animation step, or the real-time save.
#include "game_map.h"
#include "log.h"

namespace {
// The real-time save writes slot 0 on every 41st tick.
constexpr int32_t kTicksPerSave = 40;
}  // namespace

void GameMap::TimerTick() {
    if (battleRunning) {
        fight.TimerStep();
        return;
    }
    if (!RealTimeSave()) return;
    if (++saveTicks > kTicksPerSave) {
        saveTicks = 0;
        WriteLog(1, "GameMap::TimerTick", "save", 0);
        ChangeDataToSave();
        save.Write(0);
    }
}
