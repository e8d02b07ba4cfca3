// Compiled with the data folder's include roots only: the campaign sits
// above the data, so this include must not be found.
#include "campaign/game_map.h"
