#include "newgame.h"

#include "canvas.h"
#include "log.h"
#include "screen_state.h"
#include "settings.h"

void NewGame::Int() {
    LogBegin("NewGame::Int");
    period = 0;
    inWho = 0;
}

void NewGame::History() {
    LogBegin("NewGame::History");
    static const char* const kPictures[4] = {"Res\\1dznq.sbp", "Res\\2ccjq.sbp", "Res\\3cbzz.sbp", "Res\\4sgdl.sbp"};
    static const int kX[4] = {8, 8, 410, 410};
    static const int kY[4] = {120, 305, 120, 305};
    DrawPicture("Res\\history.sbp", 0, 0);
    if (period >= 0 && period < 4) DrawPicture(kPictures[period], kX[period], kY[period]);
    PresentNow();
}

int32_t NewGame::KeyDown(int32_t key) {
    LogBegin("NewGame::KeyDown", key);
    const auto& cfg = kv::Config();
    if (key == cfg.keyDown) {
        period = period + 1 >= periodCount ? 0 : period + 1;
        History();
    } else if (key == cfg.keyUp) {
        period = period - 1 < 0 ? periodCount - 1 : period - 1;
        History();
    } else if (key == cfg.keyEsc) {
        inWho = 0;
        return -1;
    }
    return 0;
}
