#include "timer_tick.h"

#include "flow/game.h"
#include "toolkit/log.h"

namespace kv {

void CampaignTimerTick() {
    // Only a running campaign has anything to animate or save.
    Who& map = TheGame().newGame.who;
    if (map.started == 1) map.TimerTick();
}

}  // namespace kv
