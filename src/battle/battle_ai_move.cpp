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

void Fight::ShowViewAt(int32_t top, int32_t left, int32_t slot) {
    // Called on a view just shown (and a bar drawn since): what changes is
    // the tiles of the units and the bar with the unit's name, and only
    // those go to the window.
    bool shown[kViewRows][kViewCols] = {};
    for (int32_t s = 0; s < kUnitSlots; ++s) {
        if (!Living(s)) continue;
        const int32_t x = units[s].col - left, y = units[s].row - top;
        if (x >= 0 && x < kViewCols && y >= 0 && y < kViewRows) {
            ShowUnit(s, x, y, 0);
            shown[y][x] = true;
        }
    }
    DrawBufferText(HeroName(units[slot].general), 390, 460, 60);
    for (int32_t y = 0; y < kViewRows; ++y)
        for (int32_t x = 0; x < kViewCols; ++x)
            if (shown[y][x]) PresentPartNow(plat::Box{x * kTilePixels, y * kTilePixels + 50, kTilePixels, kTilePixels});
    PresentPartNow(kBarBox);
    Wait(MenuSpeed() * 800 + 200);
}

void Fight::ShowAIMove(int32_t slot, int32_t toRow, int32_t toCol) {
    LogBegin("Fight::ShowAIMove", slot);
    kv::PlayEffect(kv::SoundCue::March);
    FightHero& u = units[slot];
    int32_t top = Clamp(u.row - 2, kViewTopMax), left = Clamp(u.col - 4, kViewLeftMax);
    map.ShowMove(top, left);
    plat::Box marked[kViewRows * kViewCols];
    int32_t markCount = 0;
    for (int32_t i = 0; i < kViewRows; ++i)
        for (int32_t j = 0; j < kViewCols; ++j)
            if (reachGrid[top + i][left + j] == 1) {
                // Only the tile marked since the last frame goes to the window.
                marked[markCount] = DrawBattleMasked("Res\\Fight\\stepcross.sbp", "Res\\Fight\\stepcrossmask.sbp",
                                                     j * kTilePixels, i * kTilePixels);
                PresentPartNow(marked[markCount++]);
            }
    ShowBarFrame();
    ShowViewAt(top, left, slot);
    const int32_t fromX = u.col - left, fromY = u.row - top;
    u.row = toRow;
    u.col = toCol;
    const int32_t newTop = Clamp(toRow - 2, kViewTopMax), newLeft = Clamp(toCol - 4, kViewLeftMax);
    // Everything drawn since the first view has been shown. A new view
    // replaces only the field; in the same view the bare field comes back
    // where the markers and the unit stood, and the units' tiles follow.
    if (newTop == top && newLeft == left) {
        map.ShowMove(top, left, FightMap::Shown::ByCaller);
        for (int32_t m = 0; m < markCount; ++m) PresentPartNow(marked[m]);
        if (fromX >= 0 && fromX < kViewCols && fromY >= 0 && fromY < kViewRows)
            PresentPartNow(plat::Box{fromX * kTilePixels, fromY * kTilePixels + 50, kTilePixels, kTilePixels});
    } else {
        map.ShowMove(newTop, newLeft, FightMap::Shown::OnlyView);
    }
    ShowViewAt(newTop, newLeft, slot);
}
