// The ruler choice of a new campaign. It is the campaign map object itself:
// once a ruler is confirmed the same object runs the campaign.
#pragma once

#include <cstdint>

#include "campaign/game_map.h"

class Who : public GameMap {
public:
};
