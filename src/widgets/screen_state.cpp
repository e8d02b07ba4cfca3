/*
 * Holds the screen state in one function-local static shared by reference, and blits the strips
 * above row 50 and from row 530 down.
 */
#include "screen_state.h"

#include "toolkit/canvas.h"

namespace kv {
int32_t& ScreenStateValue() {
    static int32_t state = kScreenIntro;
    return state;
}

void ShowRestingBars() {
    constexpr int kPlayTop = 50, kPlayBottom = 530;
    BlitRect(SurfaceId::Back, 0, 0, kW, kPlayTop, nullptr, 0, 0, BlitMode::Copy);
    BlitRect(SurfaceId::Back, 0, kPlayBottom, kW, kH - kPlayBottom, nullptr, 0, kPlayBottom, BlitMode::Copy);
}
}  // namespace kv
