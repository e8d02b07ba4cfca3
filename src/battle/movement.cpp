// Where a unit may move this turn. Not a path search: four straight walks
// out from the unit, each with its own budget, then the quadrants between
// them filled row by row from the neighbours already reached.
#include "fight.h"
#include "toolkit/log.h"

namespace {
constexpr int32_t kEnemyKind = 7;
constexpr int32_t kBlocked = 99;  // the cost of a damaged terrain kind
constexpr int32_t kMaxPoints = 8;

bool OnMap(int32_t r, int32_t c) { return r >= 0 && r < kGridSize && c >= 0 && c < kGridSize; }

struct ReachWork {
    const Fight& fight;
    int32_t troop;
    int32_t kind[kGridSize][kGridSize];
    int32_t remain[kGridSize][kGridSize];
    int32_t (&reach)[kGridSize][kGridSize];

    int32_t Cost(int32_t r, int32_t c) const {
        const int32_t k = kind[r][c];
        if (!OverflowCheck("movement", __LINE__, kMoveKinds, k)) return kBlocked;
        return fight.moveCost[k][troop];
    }

    // One straight walk from (r, c) by (dr, dc); returns its extent.
    int32_t Walk(int32_t r, int32_t c, int32_t dr, int32_t dc, int32_t budget) {
        int32_t i = 1;
        while (budget > 1 && OnMap(r + dr * i, c + dc * i)) {
            const int32_t tr = r + dr * i, tc = c + dc * i;
            budget -= Cost(tr, tc);
            reach[tr][tc] = 1;
            remain[tr][tc] = budget;
            const int32_t nr = tr + dr, nc = tc + dc;
            if (!OnMap(nr, nc) || budget < Cost(nr, nc)) break;
            ++i;
        }
        return i;
    }

    // A quadrant tile from one source: entered only with points to spare.
    void From(int32_t r, int32_t c, int32_t sr, int32_t sc) {
        if (!OnMap(sr, sc)) return;
        const int32_t left = remain[sr][sc] - Cost(r, c);
        if (left > 0) {
            reach[r][c] = 1;
            remain[r][c] = left;
        }
    }

    // Rows r + dr .. r + dr * eRows, columns c + dc .. c + dc * eCols; the
    // first source lies back along the rows, the second back along the row.
    void Quadrant(int32_t r, int32_t c, int32_t dr, int32_t dc, int32_t eRows, int32_t eCols) {
        for (int32_t i = 1; i <= eRows && OnMap(r + dr * i, c); ++i) {
            const int32_t tr = r + dr * i;
            for (int32_t j = 1; j <= eCols && OnMap(tr, c + dc * j); ++j) {
                const int32_t tc = c + dc * j;
                From(tr, tc, tr - dr, tc);
                From(tr, tc, tr, tc - dc);
            }
        }
    }
};
}  // namespace

int32_t Fight::MovePoints(FightHero& u) {
    LogBegin("Fight::MovePoints", u.troopType);
    int32_t p = 4;
    switch (u.troopType) {
        case 0:
        case 3: p = 5; break;
        case 1:
        case 2: p = 4; break;
        case 4:
        case 5: p = 8; break;
        default:
            WriteLog(2, "Fight::MovePoints", "troop type out of range", u.troopType);
            u.troopType = 1;
            break;
    }
    p += u.horseBonus;
    if (p > kMaxPoints) p = kMaxPoints;
    if (u.status == 3) p = 0;
    return p;
}

void Fight::SetArrive(int32_t r, int32_t c, int32_t slot) {
    LogBegin("Fight::SetArrive", slot);
    if (!OverflowCheck("movement", __LINE__, kUnitSlots, slot)) return;
    for (auto& line : reachGrid)
        for (int32_t& v : line) v = 0;
    if (!OnMap(r, c)) return;
    FightHero& u = units[slot];
    // A damaged troop type moves, and pays, as troop type 1.
    const int32_t points = MovePoints(u);
    ReachWork w{*this, u.troopType, {}, {}, reachGrid};
    for (int32_t i = 0; i < kGridSize; ++i)
        for (int32_t j = 0; j < kGridSize; ++j) w.kind[i][j] = terrainKind[i][j];
    const bool sideA = slot < kSideB;
    const int32_t first = sideA ? kSideB : 0;
    const int32_t count = sideA ? unitCountB : unitCountA;
    for (int32_t s = first; s < first + count && s < first + kSideSlots; ++s)
        if (units[s].status != kDefeated && OnMap(units[s].row, units[s].col))
            w.kind[units[s].row][units[s].col] = kEnemyKind;

    int32_t budgetL = points, budgetR = points, budgetU = points, budgetD = points;
    reachGrid[r][c] = 1;
    auto neighbour = [&](int32_t nr, int32_t nc, int32_t& budget) {
        if (OnMap(nr, nc))
            reachGrid[nr][nc] = 1;
        else
            budget = 0;
    };
    neighbour(r, c - 1, budgetL);
    neighbour(r, c + 1, budgetR);
    neighbour(r - 1, c, budgetU);
    neighbour(r + 1, c, budgetD);
    const int32_t eL = w.Walk(r, c, 0, -1, budgetL);
    const int32_t eR = w.Walk(r, c, 0, 1, budgetR);
    const int32_t eU = w.Walk(r, c, -1, 0, budgetU);
    const int32_t eD = w.Walk(r, c, 1, 0, budgetD);
    w.Quadrant(r, c, 1, 1, eD, eR);
    w.Quadrant(r, c, -1, 1, eU, eR);
    w.Quadrant(r, c, -1, -1, eU, eL);
    w.Quadrant(r, c, 1, -1, eD, eL);

    // Nobody ends a move on another unit's tile.
    for (int32_t s = 0; s < kUnitSlots; ++s)
        if (s != slot && Living(s) && OnMap(units[s].row, units[s].col)) reachGrid[units[s].row][units[s].col] = 0;
}

int32_t Fight::CanArrive() {
    LogBegin("Fight::CanArrive");
    const int32_t r = CursorRow(), c = CursorCol();
    if (!OnMap(r, c)) return 0;
    return reachGrid[r][c] == 1 ? 1 : 0;
}
