// The screen on show, set when a screen opens and read by Game::Game_Main.
#pragma once

#include <cstdint>

namespace kv {
enum ScreenState : int32_t {
    kScreenIntro = 0,
    kScreenStart = 1,
    kScreenPeriod = 2,
    kScreenRuler = 3,
    kScreenMap = 4,
    kScreenMenu1 = 5,
    kScreenMenu2 = 6,
};
int32_t& ScreenStateValue();

// Puts the resting screen's top and bottom bars back into the back buffer:
// the campaign map paints over them, and the screens outside the campaign
// draw only the play area between them.
void ShowRestingBars();
}  // namespace kv
