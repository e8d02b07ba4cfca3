// A battle on a plain field of the test's own: every tile grass (tile 1,
// kind 0), every factor 1, movement cost 1 except the heavy kind 3 (4), the
// enemy kind 7 (5) and kind 8 (9). Units are placed by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "battle/fight.h"
#include "battle/tile_info.h"
#include "fresh_process.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/random.h"
#include "toolkit/settings.h"

class FightTest : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::StartAfresh(root);
        TileTables() = TileInfo{};  // the tile tables another test may have read
        SeedGameRand(1);
        f = std::make_unique<Fight>();
        f->InitData(0, 0, 0, 1000);
        Field();
    }

    void Field() {
        for (int r = 0; r < kGridSize; ++r)
            for (int c = 0; c < kGridSize; ++c) {
                f->map.tiles[r][c] = 1;
                f->map.kinds[r][c] = 0;
                f->terrainKind[r][c] = 0;
            }
        for (int kind = 0; kind < kMoveKinds; ++kind)
            for (int t = 0; t < kTroopTypes; ++t)
                f->moveCost[kind][t] = kind == 3 ? 4 : kind == 7 ? 5 : kind == 8 ? 9 : 1;
        for (int c = 0; c < kTerrainClasses; ++c)
            for (int t = 0; t < kTroopTypes; ++t) f->terrainFactorA[c][t] = f->terrainFactorB[c][t] = 1.0;
        for (int a = 0; a < kTroopTypes; ++a)
            for (int d = 0; d < kTroopTypes; ++d) f->armsFactor[a][d] = 1.0;
        for (auto& row : f->skillTable)
            for (int32_t& v : row) v = 100;
        f->unitCountA = f->unitCountB = 0;
        f->weather = 1;
    }

    // A unit of 50 force and intellect at level 1 with full stamina.
    FightHero& Place(int32_t slot, int32_t row, int32_t col, int32_t soldiers = 100, int32_t troop = 0) {
        FightHero& u = f->units[slot];
        u.general = slot + 1;
        u.row = row;
        u.col = col;
        u.soldiers = soldiers;
        u.troopType = troop;
        u.status = 0;
        u.canAct = 1;
        u.level = 1;
        u.force = u.intellect = 50;
        u.stamina = 100;
        u.horseBonus = 0;
        u.experience = 0;
        int32_t& count = slot < kSideB ? f->unitCountA : f->unitCountB;
        const int32_t index = slot < kSideB ? slot : slot - kSideB;
        if (count < index + 1) count = index + 1;
        return u;
    }

    // Cursor onto a grid tile with the view's origin at (top, left).
    void CursorOn(int32_t row, int32_t col, int32_t top = -1, int32_t left = -1) {
        f->map.viewTop = top >= 0 ? top : std::min(std::max(row - 2, 0), kViewTopMax);
        f->map.viewLeft = left >= 0 ? left : std::min(std::max(col - 4, 0), kViewLeftMax);
        f->map.cursorRow = row - f->map.viewTop;
        f->map.cursorCol = col - f->map.viewLeft;
    }

    int32_t Count(const int32_t grid[kGridSize][kGridSize]) const {
        int32_t n = 0;
        for (int r = 0; r < kGridSize; ++r)
            for (int c = 0; c < kGridSize; ++c) n += grid[r][c];
        return n;
    }

    kvtest::TempRoot root{true};
    std::unique_ptr<Fight> f;
    const kv::Settings& k = kv::Config();
};
