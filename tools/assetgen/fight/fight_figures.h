// Soldiers of the six troop types, drawn at any size and facing, for the map
// sprites and the attack scene.
#pragma once

#include <cairo.h>

#include "art_canvas.h"

namespace fightart {

enum class Troop { Infantry = 0, Spearmen = 1, Archers = 2, Navy = 3, Cavalry = 4, Strategist = 5 };

struct Pose {
    double stride = 0;  // -1..1: which leg is forward and how far
    double lift = 0;    // 0..1: the weapon raised or thrust
    double lean = 0;    // radians, positive leans back from the facing
    double draw = 0;    // archers: 0 relaxed .. 1 string fully drawn
};

// A soldier standing with his feet at (x, feetY), about 60 x `scale` pixels
// tall, facing right when `facing` is 1 and left when -1.
void Soldier(cairo_t* cr, Troop troop, double x, double feetY, double scale, int facing, const Pose& pose,
             art::Twin twin);

// A boat with its crew, the hull's waterline at (x, waterY).
void Boat(cairo_t* cr, double x, double waterY, double scale, int facing, double rock, art::Twin twin);

// The unit's banner: a pole from (x, bottom) up `height` pixels and a
// vermilion flag bearing `sign`, waving by `wave` (0..1).
void Banner(cairo_t* cr, double x, double bottom, double height, int facing, const char* sign, double wave,
            art::Twin twin);

// The banner sign of each troop type and of the boat.
const char* TroopSign(int troop);

}  // namespace fightart
