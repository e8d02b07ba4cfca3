// The diplomacy orders: sow discord, recruit, incite, the placeholder and the
// call to submit. Each but the placeholder picks an envoy, then a target from
// a second list; what the attempt decides comes with the orders' own rules.
#include "game_map.h"
#include "log.h"

namespace {
constexpr int32_t kClose = -2, kOpenTargets = 1;

// The envoy's step: the second list shows the targets.
int32_t ChooseEnvoy(GameMap& map, int32_t position, int32_t& step) {
    if (map.ListedHero(position) < 0) return map.NobodyHere("STR_NOPERSON");
    map.rememberedPosition = position;
    step = 1;
    map.orderReportFlag = 1;
    return kOpenTargets;
}
}  // namespace

int32_t GameMap::Order_Alienate(int32_t position) {
    LogBegin("GameMap::Order_Alienate", position);
    if (heroList.generalTargetStep == 0) return ChooseEnvoy(*this, position, heroList.generalTargetStep);
    heroList.generalTargetStep = 0;
    Show(0);
    return kClose;
}

int32_t GameMap::Order_Solicit(int32_t position) {
    LogBegin("GameMap::Order_Solicit", position);
    if (heroList.generalTargetStep == 0) return ChooseEnvoy(*this, position, heroList.generalTargetStep);
    heroList.generalTargetStep = 0;
    Show(0);
    return kClose;
}

int32_t GameMap::Order_Instigation(int32_t position) {
    LogBegin("GameMap::Order_Instigation", position);
    if (heroList.generalTargetStep == 0) return ChooseEnvoy(*this, position, heroList.generalTargetStep);
    heroList.generalTargetStep = 0;
    Show(0);
    return kClose;
}

int32_t GameMap::Order_Anti(int32_t position) {
    LogBegin("GameMap::Order_Anti", position);
    Show(0);
    return kClose;
}

int32_t GameMap::Order_Capitulate(int32_t position) {
    LogBegin("GameMap::Order_Capitulate", position);
    if (heroList.rulerTargetStep == 0) return ChooseEnvoy(*this, position, heroList.rulerTargetStep);
    heroList.rulerTargetStep = 0;
    Show(0);
    return kClose;
}
