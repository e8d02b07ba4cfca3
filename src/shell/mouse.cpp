#include "mouse.h"

#include "flow/game.h"
#include "settings.h"

namespace kv {

MouseState& Mouse() {
    static MouseState state;
    return state;
}

void ToLogical(int x, int y, int& lx, int& ly) {
    const Settings& cfg = Config();
    // Width / Height at most 4/3: the width decides the scale, else the height.
    const bool byWidth = static_cast<int64_t>(cfg.width) * 3 <= static_cast<int64_t>(cfg.height) * 4;
    const double scale = byWidth ? cfg.width / 800.0 : cfg.height / 600.0;
    lx = static_cast<int>(x / scale);
    ly = static_cast<int>(y / scale);
}

namespace {

bool In(int x, int y, int x0, int x1, int y0, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

bool InCloseBox(int x, int y) { return In(x, y, 745, 790, 50, 95); }

void Press(int key, int times = 1) {
    for (int i = 0; i < times; ++i) TheGame().KeyDown(key);
}

// Up or Down presses that bring a wrapping highlight from `from` to `to`.
void StepTo(int from, int to, int count) {
    if (count <= 0) return;
    const int down = ((to - from) % count + count) % count;
    const int up = count - down;
    if (down == 0) return;
    if (down <= up) Press(Config().keyDown, down);
    else Press(Config().keyUp, up);
}

void StartScreenClick(int x, int y) {
    struct Box { int x0, x1, y0, y1; };
    static const Box kBoxes[4] = {{25, 380, 220, 375}, {410, 765, 220, 375}, {25, 380, 350, 505}, {410, 765, 350, 505}};
    Game& game = TheGame();
    for (int i = 0; i < 4; ++i) {
        if (!In(x, y, kBoxes[i].x0, kBoxes[i].x1, kBoxes[i].y0, kBoxes[i].y1)) continue;
        if (game.choice >= 0) StepTo(game.choice, i, 4);
        Press(Config().keyReturn);
        return;
    }
}

void SlotClick(int x, int y, int current) {
    if (InCloseBox(x, y)) {
        Press(Config().keyEsc);
        return;
    }
    for (int slot = 0; slot < 3; ++slot) {
        if (In(x, y, 155, 635, 220 + 70 * slot, 290 + 70 * slot)) {
            StepTo(current, slot, 3);
            Press(Config().keyReturn);
            return;
        }
    }
}

void PeriodClick(int x, int y) {
    if (InCloseBox(x, y)) {
        Press(Config().keyEsc);
        return;
    }
    Game& game = TheGame();
    for (int p = 0; p < 4; ++p) {
        const int x0 = p < 2 ? 8 : 410, x1 = p < 2 ? 398 : 800;
        const int y0 = p % 2 == 0 ? 120 : 305, y1 = p % 2 == 0 ? 285 : 470;
        if (In(x, y, x0, x1, y0, y1)) {
            StepTo(game.newGame.period, p, game.newGame.periodCount);
            Press(Config().keyReturn);
            return;
        }
    }
}

void LeftClick(int x, int y) {
    Game& game = TheGame();
    switch (game.mode) {
        case Game::kStart: StartScreenClick(x, y); break;
        case Game::kLoadScreen: SlotClick(x, y, game.loadScreen.cursor); break;
        case Game::kAbout: Press(Config().keyReturn); break;
        case Game::kNewGame:
        case Game::kLoaded:
            if (game.newGame.inWho == 0) PeriodClick(x, y);
            break;
        default: break;
    }
}

}  // namespace

void MouseMessage(const plat::Event& e) {
    if (Config().useMouse == 0) return;
    MouseState& m = Mouse();
    using T = plat::Event::Type;
    int lx = 0, ly = 0;
    ToLogical(e.x, e.y, lx, ly);
    switch (e.type) {
        case T::LeftDown:
        case T::RightDown:
            m.pressX = lx;
            m.pressY = ly;
            break;
        case T::LeftUp:
            m.releaseX = lx;
            m.releaseY = ly;
            LeftClick(lx, ly);
            break;
        case T::RightUp:
            m.releaseX = lx;
            m.releaseY = ly;
            break;
        case T::Wheel: m.wheel = e.wheel; break;
        default: break;
    }
}

}  // namespace kv
