// The ground a battle is fought on: this battle's own tile grid and what
// each tile is, the part of it on screen (a window of cells under the status
// bar that scrolls over the grid) and the cursor the player moves in it.
#pragma once

#include <cstdint>

#include "tile_info.h"

namespace kv {
class Picture;
}

constexpr int32_t kViewRows = 5;
constexpr int32_t kViewCols = 10;
constexpr int32_t kViewTopMax = 26;  // the view never shows grid row 31
constexpr int32_t kViewLeftMax = kGridSize - kViewCols;

class FightMap {
public:
    // A fresh view at the grid's corner with the cursor in the middle; the
    // grid of the city's battle map. The period does not change the map.
    void Init(int32_t period, int32_t battlefield);

    // Arrows move the cursor and push the view at its edges, then redraw.
    int32_t KeyDown(int32_t key);

    void Show();
    // who -2: side B's start view, -1: side A's; anything else keeps the view.
    void ShowStart(int32_t who, int32_t warType);
    // The view drawn from another origin (a unit's move), and what of it
    // goes to the window here: the whole screen; only the view, when the
    // screen outside it is what the window shows already; or nothing, when
    // the caller sends the parts that changed itself.
    enum class Shown { Whole, OnlyView, ByCaller };
    void ShowMove(int32_t top, int32_t left, Shown shown = Shown::Whole);
    // The bare ground back on the view's cells that are set, the rest of
    // the back buffer as it is (nothing goes to the window).
    void RedrawCells(int32_t top, int32_t left, const bool cells[kViewRows][kViewCols]);
    // Moves the view drawn on the back buffer from origin (top, left) to
    // (newTop, newLeft), the cells both views show keeping their pictures;
    // the others are left for the caller. False, with nothing done, when the
    // views share no cell or a cell of either has no picture of its own.
    bool ScrollView(int32_t top, int32_t left, int32_t newTop, int32_t newLeft);
    void LoadFromBMP();
    void LoadFromBMPStart();
    void ShowArrow();

    // a -1 with warType 0 or a 0 with warType 1: the defenders' start;
    // a 0 with warType 0 or a -1 with warType 1: the attackers'.
    void GetStartPosition(int32_t a, int32_t warType);
    // 1..8: the approach of the battlefield the attackers came by; 0: none.
    int32_t GetMyPosition();

    int32_t viewTop = 0;
    int32_t viewLeft = 0;
    int32_t cursorCol = 0;
    int32_t cursorRow = 0;
    int32_t tiles[kGridSize][kGridSize] = {};
    int32_t kinds[kGridSize][kGridSize] = {};
    int32_t defStartRow[kFightMaps] = {};
    int32_t defStartCol[kFightMaps] = {};
    int32_t approachRow[kApproaches] = {};
    int32_t approachCol[kApproaches] = {};
    int32_t battlefield = 0;
    int32_t fromCity = 0;

private:
    // Paints the visible cells, the window's corner at grid (top, left).
    void DrawView(int32_t top, int32_t left);
    void DrawCell(const kv::Picture& sheet, int32_t top, int32_t left, int32_t i, int32_t j);
};
