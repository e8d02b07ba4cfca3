// The player of the benches and long tests, who only ends months: whatever
// the month end waits on is answered at once, through the map's own keys. A
// city a computer army marches on is given up (nobody picked to defend it,
// and yes to the question), and the first heir offered is named.
#pragma once

#include "campaign/game_map.h"
#include "toolkit/settings.h"

namespace kvtest {

// Answers the month end's questions; false when it still waits (an heir list
// with nobody in it: the player's house has died out).
inline bool AnswerMonthEnd(GameMap& map) {
    const kv::Settings& k = kv::Config();
    for (int tries = 0; map.WarScreenWaits() && tries < 100; ++tries) {
        int32_t key = k.keyReturn;
        if (map.warDisplay == 1 && map.giveUpAsked == 0) key = k.keyEsc;
        if (map.warDisplay == 1 && map.giveUpAsked != 0 && map.giveUpChooser.pos != 0) key = k.keyUp;
        map.GameMap::KeyDown(key);
    }
    return !map.WarScreenWaits();
}

}  // namespace kvtest
