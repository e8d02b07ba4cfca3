// The map as a chooser: after some orders the map's Return picks their
// target city (GameMap::pendingMapChoice), and the kind of city on the
// cursor's cell decides what Return may do there.
#pragma once

#include <cstdint>

// The order whose target city the map waits for (0 none, then 1..4).
enum MapChoice : int32_t { kNoMapChoice, kChoiceMove, kChoiceScout, kChoiceTransport, kChoiceExpedition };

// The city on a cell (GameMap::GetCityPostion): none, the player's, another
// ruler's or nobody's.
enum CityKind : int32_t { kNoCity = 0, kOwnCity = 1, kEnemyCity = 2, kEmptyCity = 3 };
