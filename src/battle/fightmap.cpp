// The battlefield: grid set-up, cursor and view keys, drawing, start views.
#include "fightmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "battle_pictures.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/settings.h"
#include "toolkit/text_tables.h"

// Cursor positions count cells of the view, not of the grid: the grid cell under the cursor is
// viewTop + cursorRow, viewLeft + cursorCol. With the view at the origin, the cursor starts on
// grid row 2, column 4.
void FightMap::Init(int32_t /*period*/, int32_t city) {
    LogBegin("FightMap::Init", city);
    battlefield = city;
    viewTop = viewLeft = 0;
    cursorCol = 4;
    cursorRow = 2;
    const TileInfo& info = TileTables();
    const int32_t n = BattleMapOf(battlefield);
    for (int32_t r = 0; r < kGridSize; ++r) {
        for (int32_t c = 0; c < kGridSize; ++c) {
            const int32_t t = info.maps[n][r][c];
            // The raw number is kept even when it is out of range, and DrawCell then leaves that
            // cell undrawn.
            tiles[r][c] = t;
            // A tile number outside 1..50 is a damaged map: plain kind 0.
            kinds[r][c] = OverflowCheck("fightmap", __LINE__, kTileNumbers, t - 1) ? info.kinds[t - 1] : 0;
        }
    }
}

// The cursor moves inside the view first; only when it already stands on the edge does the view
// slide by one cell, stopping at the grid's border. With cursorRow 0 and viewTop 3, the up key
// gives viewTop 2 and leaves the cursor where it is. The result is 0 for every key.
int32_t FightMap::KeyDown(int32_t key) {
    LogBegin("FightMap::KeyDown", key);
    const auto& k = kv::Config();
    if (key == k.keyUp) {
        if (cursorRow > 0)
            --cursorRow;
        else
            viewTop = std::max(viewTop - 1, 0);
    } else if (key == k.keyDown) {
        if (cursorRow < kViewRows - 1)
            ++cursorRow;
        else
            viewTop = std::min(viewTop + 1, kViewTopMax);
    } else if (key == k.keyLeft) {
        if (cursorCol > 0)
            --cursorCol;
        else
            viewLeft = std::max(viewLeft - 1, 0);
    } else if (key == k.keyRight) {
        if (cursorCol < kViewCols - 1)
            ++cursorCol;
        else
            viewLeft = std::min(viewLeft + 1, kViewLeftMax);
    } else {
        // Any other key leaves before the redraw below.
        return 0;
    }
    Show();
    return 0;
}

void FightMap::Show() {
    LogBegin("FightMap::Show");
    LoadFromBMP();
    // Tiles are copied opaquely, so the arrow has to be drawn after them.
    ShowArrow();
}

// Here -2 and -1 stand for the sides GetStartPosition knows as -1 and 0; any other value shows the
// view where it already is.
void FightMap::ShowStart(int32_t who, int32_t warType) {
    LogBegin("FightMap::ShowStart", who);
    if (who == -2)
        GetStartPosition(-1, warType);
    else if (who == -1)
        GetStartPosition(0, warType);
    LoadFromBMPStart();
}

void FightMap::DrawView(int32_t top, int32_t left) {
    // An origin in range keeps every cell of the view inside the grid.
    if (!OverflowCheck("fightmap", __LINE__, kViewTopMax + 1, top)) return;
    if (!OverflowCheck("fightmap", __LINE__, kViewLeftMax + 1, left)) return;
    const kv::Picture* sheet = BattlePicture("Res\\Fight\\tiles.sbp");
    if (!sheet) {
        WriteLog(2, "FightMap::DrawView", "Res\\Fight\\tiles.sbp missing", 0);
        return;
    }
    for (int32_t i = 0; i < kViewRows; ++i)
        for (int32_t j = 0; j < kViewCols; ++j) DrawCell(*sheet, top, left, i, j);
}

// i and j are cells of the view, top and left its origin in the grid. The sheet is one column
// indexed by the tile number itself, so tile 3 is copied from three tile heights down. The view
// begins 50 pixels below the screen's top.
void FightMap::DrawCell(const kv::Picture& sheet, int32_t top, int32_t left, int32_t i, int32_t j) {
    const int32_t t = tiles[top + i][left + j];
    if (t < 1 || t > kTileNumbers) return;  // no picture for it
    BlitRect(kv::SurfaceId::Back, kTilePixels * j, kTilePixels * i + 50, kTilePixels, kTilePixels, &sheet, 0,
             kTilePixels * t, kv::BlitMode::Copy);
}

// The flags are indexed by view cell, not grid cell. Only the back surface changes; presenting it
// is left to the caller.
void FightMap::RedrawCells(int32_t top, int32_t left, const bool cells[kViewRows][kViewCols]) {
    if (!OverflowCheck("fightmap", __LINE__, kViewTopMax + 1, top)) return;
    if (!OverflowCheck("fightmap", __LINE__, kViewLeftMax + 1, left)) return;
    const kv::Picture* sheet = BattlePicture("Res\\Fight\\tiles.sbp");
    if (!sheet) return;
    for (int32_t i = 0; i < kViewRows; ++i)
        for (int32_t j = 0; j < kViewCols; ++j)
            if (cells[i][j]) DrawCell(*sheet, top, left, i, j);
}

// Shifts the pixels already drawn for the old origin instead of drawing every tile again. On false
// nothing has been touched. On true the strip that came into view still holds old pixels and must
// be redrawn, and viewTop and viewLeft are unchanged.
bool FightMap::ScrollView(int32_t top, int32_t left, int32_t newTop, int32_t newLeft) {
    const auto inRange = [](int32_t t, int32_t l) { return t >= 0 && t <= kViewTopMax && l >= 0 && l <= kViewLeftMax; };
    if (!inRange(top, left) || !inRange(newTop, newLeft)) return false;
    const int32_t dr = newTop - top, dc = newLeft - left;
    // A shift of a whole view or more leaves no cell common to both views.
    if (std::abs(dr) >= kViewRows || std::abs(dc) >= kViewCols) return false;
    // A cell without a picture keeps whatever was under it: it would not
    // move with the view.
    const auto pictured = [this](int32_t t, int32_t l) {
        for (int32_t i = 0; i < kViewRows; ++i)
            for (int32_t j = 0; j < kViewCols; ++j)
                if (tiles[t + i][l + j] < 1 || tiles[t + i][l + j] > kTileNumbers) return false;
        return true;
    };
    if (!pictured(top, left) || !pictured(newTop, newLeft)) return false;
    kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
    constexpr int kTop = 50, kRows = kViewRows * kTilePixels, kWidth = kViewCols * kTilePixels;
    back.NoteDrawnRows(kTop, kTop + kRows);
    const int dy = dr * kTilePixels, dx = dc * kTilePixels;
    const int width = kWidth - std::abs(dx);
    // When the view goes one tile right, dx is one tile: pixels are taken from one tile in and put
    // at column 0. Going left swaps the two offsets.
    const int to = std::max(0, -dx), from = std::max(0, dx);
    // Rows are taken before they are written over: upward when the picture
    // moves up, downward when it moves down.
    const auto move = [&](int y) {
        const int source = y + dy;
        // Rows whose source lies outside the view are the newly exposed ones and stay as they
        // were.
        if (source < 0 || source >= kRows) return;
        // In a purely sideways scroll source and target overlap within one row, which memmove
        // allows and memcpy does not.
        std::memmove(&back.px[(kTop + y) * kv::kW + to], &back.px[(kTop + source) * kv::kW + from],
                     static_cast<size_t>(width) * sizeof(uint32_t));
    };
    if (dy >= 0)
        for (int y = 0; y < kRows; ++y) move(y);
    else
        for (int y = kRows - 1; y >= 0; --y) move(y);
    return true;
}

void FightMap::LoadFromBMP() {
    LogBegin("FightMap::LoadFromBMP");
    DrawView(viewTop, viewLeft);
    RequestRepaint();
}

void FightMap::LoadFromBMPStart() {
    LogBegin("FightMap::LoadFromBMPStart");
    DrawView(viewTop, viewLeft);
    PresentNow();
}

// Draws from the given origin without storing it, so the map's own view stays put. A value of
// shown other than the two tested only fills the back surface.
void FightMap::ShowMove(int32_t top, int32_t left, Shown shown) {
    LogBegin("FightMap::ShowMove", top);
    DrawView(top, left);
    if (shown == Shown::OnlyView)
        PresentPartNow(plat::Box{0, 50, kViewCols * kTilePixels, kViewRows * kTilePixels});
    else if (shown == Shown::Whole)
        PresentNow();
}

void FightMap::ShowArrow() {
    LogBegin("FightMap::ShowArrow");
    DrawBattleMasked("Res\\Fight\\arrow.sbp", "Res\\Fight\\arrowmask.sbp", kTilePixels * cursorCol,
                     kTilePixels * cursorRow);
}

namespace {
// A start from a damaged table is brought into the view's range.
int32_t ViewOrigin(int line, int32_t value, int32_t max) {
    // The check passes 0 to max inclusive, hence max + 1, and gets the caller's line rather than
    // this one.
    if (OverflowCheck("fightmap", line, max + 1, value)) return value;
    return std::clamp(value, 0, max);
}
}  // namespace

// Side 0 attacks when warType is 0, otherwise side -1 does. So a = -1 with warType 0 takes the
// defender's start, and with any other warType the attacker's. Any other a leaves the view alone.
void FightMap::GetStartPosition(int32_t a, int32_t warType) {
    LogBegin("FightMap::GetStartPosition", a);
    ReadStartTables(defStartRow, defStartCol, approachRow, approachCol);
    const bool attackerIsA = warType == 0;
    const bool defender = (a == -1 && attackerIsA) || (a == 0 && !attackerIsA);
    const bool attacker = (a == 0 && attackerIsA) || (a == -1 && !attackerIsA);
    if (defender) {
        // The defender's start depends on the battle map, the attacker's on the approach.
        const int32_t n = BattleMapOf(battlefield);
        viewTop = ViewOrigin(__LINE__, defStartRow[n], kViewTopMax);
        viewLeft = ViewOrigin(__LINE__, defStartCol[n], kViewLeftMax);
    } else if (attacker) {
        // Attackers from a city that is none of the approaches come by the
        // first one, where their formation stands too.
        const int32_t k = std::max(GetMyPosition(), 1);
        // Approaches count from 1 and the tables from 0: a position of 0 becomes k = 1 and reads
        // entry 0.
        viewTop = ViewOrigin(__LINE__, approachRow[k - 1], kViewTopMax);
        viewLeft = ViewOrigin(__LINE__, approachCol[k - 1], kViewLeftMax);
    }
}

// Relies on battlefield, set by Init, and on fromCity; both must be in place before an attacker's
// start is looked up.
int32_t FightMap::GetMyPosition() {
    LogBegin("FightMap::GetMyPosition", battlefield);
    return ApproachOf(battlefield, fromCity);
}
