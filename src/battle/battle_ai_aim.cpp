// What the computer's unit expects each blow to do, and whom it aims at.
// Side A's leading unit is always the first choice when it is in reach.
#include <climits>
#include <cmath>

#include "fight.h"
#include "toolkit/log.h"

namespace {
// Side A's units on the marked tiles of a range, in slot order.
int32_t InRange(const Fight& f, const int32_t grid[kGridSize][kGridSize], int32_t list[kSideSlots]) {
    int32_t n = 0;
    for (int32_t s = 0; s < f.unitCountA && s < kSideSlots; ++s) {
        if (!f.Living(s)) continue;
        const FightHero& u = f.units[s];
        if (u.row < 0 || u.row >= kGridSize || u.col < 0 || u.col >= kGridSize) continue;
        if (grid[u.row][u.col] == 1) list[n++] = s;
    }
    return n;
}
}  // namespace

int32_t Fight::AICountAtHurtBefore(int32_t target) {
    if (!OverflowCheck("battle_ai_aim", __LINE__, kUnitSlots, target)) return 0;
    ComputeAtDf(otherUnit);
    ComputeAtDf(target);
    const FightHero& u = units[otherUnit];
    const FightHero& t = units[target];
    double arms = 0;
    if (OverflowCheck("battle_ai_aim", __LINE__, kTroopTypes, u.troopType) &&
        OverflowCheck("battle_ai_aim", __LINE__, kTroopTypes, t.troopType))
        arms = armsFactor[u.troopType][t.troopType];
    // Whole numbers here, unlike the blow itself; a defence below 1 counts
    // as 1, as it does there.
    const int64_t ratio = static_cast<int64_t>(u.atk) / (t.def < 1 ? 1 : t.def);
    const double v = static_cast<double>(ratio) * static_cast<double>(u.soldiers >> 3) * arms;
    if (!(v < static_cast<double>(INT32_MAX - 10))) return INT32_MAX;
    return static_cast<int32_t>(v > INT32_MIN ? v : 0) + 10;
}

int32_t Fight::AICountSkillHurtBefore(int32_t target, int32_t s) {
    // Only the stratagems that deal damage are worth a guess.
    if (s == 6 || (s >= 12 && s != 16 && s != 17)) return -1;
    const int32_t power = SkillPower(otherUnit, target, s);
    return power > 0 ? power : -1;
}

int32_t Fight::AIGetRange(bool stratagem, int32_t s) {
    LogBegin("Fight::AIGetRange", s);
    if (!OverflowCheck("battle_ai_aim", __LINE__, kUnitSlots, otherUnit)) return 0;
    const FightHero& u = units[otherUnit];
    if (stratagem)
        SetAtSkill(u.row, u.col, otherUnit, s);
    else
        SetAt(u.row, u.col, otherUnit);
    int32_t list[kSideSlots];
    const int32_t n = InRange(*this, stratagem ? skillGrid : attackGrid, list);
    if (n == 0) return 0;
    if (n == 1) {
        aiTarget = list[0];
        if (stratagem) {
            const int32_t d = AICountSkillHurtBefore(aiTarget, s);
            aiBestDamage = d == -1 ? 0 : d;
        }
        return 1;
    }
    aiTarget = list[0];
    bool leader = false;
    for (int32_t i = 0; i < n; ++i) leader = leader || list[i] == 0;
    if (stratagem) {
        aiBestDamage = 0;
        if (leader) {
            aiTarget = 0;
            return 1;
        }
        for (int32_t i = 0; i < n; ++i) {
            const int32_t d = AICountSkillHurtBefore(list[i], s);
            if (d > aiBestDamage) {
                aiBestDamage = d;
                aiTarget = list[i];
            }
        }
        return 1;
    }
    if (leader) {
        aiTarget = 0;
        return 1;
    }
    int32_t best = AICountAtHurtBefore(list[0]);
    for (int32_t i = 1; i < n; ++i) {
        const int32_t d = AICountAtHurtBefore(list[i]);
        if (d > best) {
            best = d;
            aiTarget = list[i];
        }
    }
    return 1;
}
