#include "timer_tick.h"

#include "log.h"

namespace kv {

void CampaignTimerTick() {
    // The campaign map owns the tick; until a campaign exists it has nothing
    // to animate or save.
}

}  // namespace kv
