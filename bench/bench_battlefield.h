// The battle the battle benches play: ten side B units on a real
// battlefield against ten of side A, each after turnsBefore of the
// computer's turns (0: still apart; 1: in contact, so most units strike).
#pragma once

#include <memory>

#include "battle/fight.h"
#include "battle/tile_info.h"
#include "toolkit/name_tables.h"
#include "toolkit/string_table.h"

inline std::unique_ptr<Fight> BenchBattlefield(int32_t turnsBefore, int32_t level) {
    InitTileInfo();
    LoadConstStrings();
    InitSSS(0);
    auto f = std::make_unique<Fight>();
    f->PubInit(0);
    f->fromCity = 16;
    f->InitData(kSideSlots, 0, 15, 5000);
    f->unitCountB = kSideSlots;
    f->provisionsB = 5000;
    f->warType = 0;
    for (int32_t s = 0; s < kUnitSlots; ++s) {
        FightHero& u = f->units[s];
        u.general = s + 1;
        u.troopType = s % kTroopTypes;
        u.level = 3 + s % 5;
        u.force = 55 + (s * 7) % 40;
        u.intellect = 50 + (s * 11) % 45;
        u.stamina = 100;
        u.soldiers = 1500 + 100 * (s % 4);
        (s < kSideB ? f->soldiersA : f->soldiersB) += u.soldiers;
    }
    f->Show(Fight::kOpening);
    f->aiLevel = level;
    for (int32_t t = 0; t < turnsBefore; ++t) f->AIRun();
    return f;
}
