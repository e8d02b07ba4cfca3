// Clicks and wheel turns become presses of the configured keys.
#pragma once

#include "platform/platform.h"

namespace kv {

struct MouseState {
    int pressX = 0, pressY = 0;
    int releaseX = 0, releaseY = 0;
    int wheel = 0;
};
MouseState& Mouse();

// Window position to the logical 800 x 600 screen (isotropic scale).
void ToLogical(int x, int y, int& lx, int& ly);

void MouseMessage(const plat::Event& event);

}  // namespace kv
