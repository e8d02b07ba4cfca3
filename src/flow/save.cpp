/*
 * Moves a cursor round three lines and answers each key with the chosen line or a code outside
 * 0..2.
 */
#include "save.h"

#include "canvas.h"
#include "log.h"
#include "settings.h"

void Save::Init(int32_t, int32_t) {
    LogBegin("Save::Init", 0);
    cursor = 0;
}

int32_t Save::Read(int32_t slot) {
    LogBegin("Save::Read", slot);
    return -1;
}

void Save::Show() {
    LogBegin("Save::Show", 0);
    DrawPicture("Res\\cross.sbp", 745, -50);
    RequestRepaint();
}

int32_t Save::KeyDown(int32_t key) {
    LogBegin("Save::KeyDown", key);
    const auto& cfg = kv::Config();
    if (key == cfg.keyEsc) return -1;
    if (key == cfg.keyUp) {
        // Adding 2 modulo 3 steps back one without going negative: from 0 it lands on 2.
        cursor = (cursor + 2) % 3;
        return 3;
    }
    if (key == cfg.keyDown) {
        cursor = (cursor + 1) % 3;
        return 3;
    }
    if (key == cfg.keyReturn) return cursor;
    return 3;
}
