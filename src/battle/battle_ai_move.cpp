// Where the computer's unit goes: a tile from which it can strike hardest,
// else the tile nearest side A's leading unit; an attacker takes the city
// tile whenever it can reach it. The move can be watched, slowly or fast.
#include <cstdlib>

#include "battle_pictures.h"
#include "fight.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/sound.h"

namespace {
constexpr int32_t kNoDistance = 255;

int32_t Clamp(int32_t v, int32_t hi) { return v < 0 ? 0 : v > hi ? hi : v; }

// The status bar under the field: its picture, the weather, the provisions
// and the name of the unit the bar is about.
constexpr int kBarTop = 50 + kViewRows * kTilePixels;
constexpr plat::Box kBarBox{0, kBarTop, 800, 80};
constexpr plat::Box kViewAndBar{0, 50, 800, kBarTop + 80 - 50};
}  // namespace

void Fight::AIMoveHero() {
    LogBegin("Fight::AIMoveHero", otherUnit);
    if (!OverflowCheck("battle_ai_move", __LINE__, kUnitSlots, otherUnit)) return;
    FightHero& u = units[otherUnit];
    const int32_t r0 = u.row, c0 = u.col;
    SetArrive(r0, c0, otherUnit);
    // The city's defending leader holds its ground.
    if (otherUnit == kSideB && warType == 0) return;
    int32_t destRow = r0, destCol = c0;
    aiBestDamage = 0;
    int32_t bestDistance = kNoDistance;
    const int32_t goalRow = units[0].row, goalCol = units[0].col;
    // Each target's expected damage, worked out once: it depends on where
    // the units stand now, not on the tile being weighed.
    int32_t expected[kSideSlots] = {};
    bool known[kSideSlots] = {};
    int32_t targets[kSideSlots];
    int32_t targetCount = 0;
    for (int32_t s = 0; s < unitCountA && s < kSideSlots; ++s)
        if (Living(s)) targets[targetCount++] = s;
    bool done = false;
    for (int32_t r = 0; r < kGridSize && !done; ++r) {
        for (int32_t c = 0; c < kGridSize; ++c) {
            if (reachGrid[r][c] != 1) continue;
            const int32_t kind = map.kinds[r][c];
            if (kind == kCityTileKind && warType == 1) {
                destRow = r, destCol = c;
                done = true;
                break;
            }
            for (int32_t i = 0; i < targetCount; ++i) {
                const FightHero& t = units[targets[i]];
                if (!AttackReaches(u.troopType, t.row - r, t.col - c)) continue;
                const int32_t s = targets[i];
                if (!known[s]) {
                    expected[s] = AICountAtHurtBefore(s);
                    known[s] = true;
                }
                if (expected[s] > aiBestDamage) {
                    aiBestDamage = expected[s];
                    destRow = r, destCol = c;
                } else if (expected[s] == aiBestDamage && kind >= 2 && kind <= 6) {
                    destRow = r, destCol = c;
                }
            }
            if (aiBestDamage != 0) continue;
            const int32_t distance = std::abs(r - goalRow) + std::abs(c - goalCol);
            if (distance < bestDistance) {
                destRow = r, destCol = c;
                bestDistance = distance;
            } else if (distance == bestDistance && GameRand() % 10 != 0) {
                destRow = r, destCol = c;
            }
        }
    }
    if (MenuMove() == 1)
        ShowAIMove(otherUnit, destRow, destCol);
    else
        u.row = destRow, u.col = destCol;
}

void Fight::ShowViewAt(int32_t top, int32_t left, int32_t slot, const bool cells[kViewRows][kViewCols],
                       ViewShown shown) {
    // The units standing on the cells given (on every cell without them)
    // and the bar naming the unit; then what of it goes to the window, and
    // the pause on the frame.
    for (int32_t s = 0; s < kUnitSlots; ++s) {
        if (!Living(s)) continue;
        const int32_t x = units[s].col - left, y = units[s].row - top;
        if (x >= 0 && x < kViewCols && y >= 0 && y < kViewRows && (!cells || cells[y][x])) ShowUnit(s, x, y, 0);
    }
    DrawBufferText(HeroName(units[slot].general), 390, 460, 60);
    switch (shown) {
        case ViewShown::Whole: PresentNow(); break;
        case ViewShown::ViewAndBar: PresentPartNow(kViewAndBar); break;
        case ViewShown::Cells:
            for (int32_t y = 0; y < kViewRows; ++y)
                for (int32_t x = 0; x < kViewCols; ++x)
                    if (cells && cells[y][x])
                        PresentPartNow(plat::Box{x * kTilePixels, y * kTilePixels + 50, kTilePixels, kTilePixels});
            PresentPartNow(kBarBox);
            break;
    }
    Wait(MenuSpeed() * 800 + 200);
}

void Fight::ShowAIMove(int32_t slot, int32_t toRow, int32_t toCol) {
    LogBegin("Fight::ShowAIMove", slot);
    kv::PlayEffect(kv::SoundCue::March);
    FightHero& u = units[slot];
    int32_t top = Clamp(u.row - 2, kViewTopMax), left = Clamp(u.col - 4, kViewLeftMax);
    // The first frame: the view around the unit with the tiles it may reach
    // marked, its units and the bar, sent whole (the window may show a
    // scene or a message anywhere before it).
    map.ShowMove(top, left, FightMap::Shown::ByCaller);
    // The cells of the grid whose picture the move makes wrong: those
    // marked, the one the unit leaves and the one it takes.
    bool stale[kGridSize][kGridSize] = {};
    for (int32_t i = 0; i < kViewRows; ++i)
        for (int32_t j = 0; j < kViewCols; ++j)
            if (reachGrid[top + i][left + j] == 1) {
                DrawBattleMasked("Res\\Fight\\stepcross.sbp", "Res\\Fight\\stepcrossmask.sbp", j * kTilePixels,
                                 i * kTilePixels);
                stale[top + i][left + j] = true;
            }
    ShowBarFrame();
    ShowViewAt(top, left, slot, nullptr, ViewShown::Whole);
    const int32_t fromRow = u.row, fromCol = u.col;
    u.row = toRow;
    u.col = toCol;
    if (fromRow >= 0 && fromRow < kGridSize && fromCol >= 0 && fromCol < kGridSize) stale[fromRow][fromCol] = true;
    if (toRow >= 0 && toRow < kGridSize && toCol >= 0 && toCol < kGridSize) stale[toRow][toCol] = true;
    const int32_t newTop = Clamp(toRow - 2, kViewTopMax), newLeft = Clamp(toCol - 4, kViewLeftMax);
    // Everything drawn has been shown, and every cell of the view holds its
    // ground and its unit. The cells the new view shares with it move to
    // their new places; the rest get their ground and units again.
    bool redraw[kViewRows][kViewCols];
    if (!map.ScrollView(top, left, newTop, newLeft)) {
        map.ShowMove(newTop, newLeft, FightMap::Shown::ByCaller);
        ShowViewAt(newTop, newLeft, slot, nullptr, ViewShown::ViewAndBar);
        return;
    }
    for (int32_t i = 0; i < kViewRows; ++i)
        for (int32_t j = 0; j < kViewCols; ++j) {
            const int32_t r = newTop + i, c = newLeft + j;
            const bool shared = r >= top && r < top + kViewRows && c >= left && c < left + kViewCols;
            redraw[i][j] = !shared || stale[r][c];
        }
    map.RedrawCells(newTop, newLeft, redraw);
    ShowViewAt(newTop, newLeft, slot, redraw,
               newTop == top && newLeft == left ? ViewShown::Cells : ViewShown::ViewAndBar);
}
