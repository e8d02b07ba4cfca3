// The 1500 ms timer: a battle's animation step, or the real-time save.
#include "game_map.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "war_states.h"

namespace {
// The real-time save writes slot 0 on every 41st tick.
constexpr int32_t kTicksPerSave = 40;
}  // namespace

void GameMap::TimerTick() {
    if (battleRunning) {
        fight.TimerStep();
        return;
    }
    // A month end waiting for the player (his defenders, his heir) is not
    // saved half done: the save comes with the next quiet tick.
    if (!RealTimeSave() || battleCounter != 0 || warDisplay != kNoDefenceChoice || successorFlag != 0) return;
    if (++saveTicks > kTicksPerSave) {
        WriteLog(1, "GameMap::TimerTick", "save", 0);
        ChangeDataToSave();
        if (save.Write(0)) {
            saveTicks = 0;
            saveFailureTold = 0;
            return;
        }
        // The count stays past its mark, so the next tick tries again; the
        // player hears of it once until a save succeeds.
        saveTicks = kTicksPerSave;
        if (!saveFailureTold) ShowMessage(kv::G("实时存档失败！"), "", 50, 280, 12, 1, 1000);
        saveFailureTold = 1;
    }
}
