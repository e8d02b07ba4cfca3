// The harder opponent. It draws nothing from the generator: every choice is
// a score. Its leader stays out of the enemy's reach until the way is clear,
// each tile is judged as the ground the unit would stand on (a river is bad
// ground for all but the navy), blows go where they finish a unit or the
// enemy's leader, and stratagems that bind a unit are used for that.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "fight.h"
#include "toolkit/log.h"

namespace {
constexpr int32_t kWaterKind = 7;
constexpr int32_t kNavy = 3;
constexpr int32_t kKillBonus = 400;       // a unit taken off the field
constexpr int32_t kLeaderBonus = 600;     // the blow that can end the battle
constexpr int32_t kWaterPenalty = 2000;   // a land unit standing in a river
constexpr int32_t kThreatPenalty = 1000;  // the leader within the enemy's reach

bool OnMap(int32_t r, int32_t c) { return r >= 0 && r < kGridSize && c >= 0 && c < kGridSize; }

// How far an enemy unit could strike from where it stands: its move and
// then its longest reach. A rough bound, cheap enough for every tile.
int32_t StrikeRadius(const FightHero& e) {
    const int32_t move = e.troopType == 4 || e.troopType == 5 ? 8 : e.troopType == 1 || e.troopType == 2 ? 4 : 5;
    return move + (e.troopType == 2 ? 2 : 1);
}

// The stratagems whose worth is the turn they take from their target.
int32_t StatusOf(int32_t s) {
    switch (s) {
        case 12: return 2;
        case 13: return 3;
        case 14: return 1;
        case 18: return 4;
        case 21: return 1;
        case 23: return 6;
        default: return 0;
    }
}

bool Damaging(int32_t s) { return (s >= 0 && s <= 5) || (s >= 7 && s <= 11) || s == 16 || s == 17; }
}  // namespace

int32_t Fight::AIBlowValue(int32_t target, int32_t expected) const {
    const FightHero& t = units[target];
    const int32_t left = t.soldiers > 0 ? t.soldiers : 0;
    int32_t v = expected < left ? expected : left;
    if (expected >= left) v += kKillBonus + (target == 0 ? kLeaderBonus : 0);
    // Among equal blows, the weaker target: the side's blows land together.
    return v * 4 - left / 8;
}

int32_t Fight::AIThreatAt(int32_t r, int32_t c) const {
    int32_t n = 0;
    for (int32_t s = 0; s < unitCountA && s < kSideSlots; ++s) {
        if (!Living(s) || units[s].status == 3) continue;
        const FightHero& e = units[s];
        if (std::abs(e.row - r) + std::abs(e.col - c) <= StrikeRadius(e)) ++n;
    }
    return n;
}

void Fight::AIMoveHard() {
    LogBegin("Fight::AIMoveHard", otherUnit);
    FightHero& u = units[otherUnit];
    const int32_t r0 = u.row, c0 = u.col;
    SetArrive(r0, c0, otherUnit);
    if (otherUnit == kSideB && warType == 0) return;
    const bool leader = otherUnit == kSideB;
    int32_t targets[kSideSlots];
    int32_t targetCount = 0;
    for (int32_t s = 0; s < unitCountA && s < kSideSlots; ++s)
        if (Living(s)) targets[targetCount++] = s;
    // The leader closes in on the enemy's leader; the others on the nearest
    // unit, or the enemy's leader when the side attacks the city.
    int32_t goalRow = units[0].row, goalCol = units[0].col;
    int32_t bestScore = INT32_MIN, destRow = r0, destCol = c0;
    for (int32_t r = 0; r < kGridSize; ++r) {
        for (int32_t c = 0; c < kGridSize; ++c) {
            if (reachGrid[r][c] != 1) continue;
            const int32_t kind = map.kinds[r][c];
            if (kind == kCityTileKind && warType == 1) {
                destRow = r, destCol = c;
                r = kGridSize;
                break;
            }
            u.row = r, u.col = c;
            ComputeAtDf(otherUnit);
            int32_t blow = 0;
            for (int32_t i = 0; i < targetCount; ++i) {
                const FightHero& t = units[targets[i]];
                if (!AttackReaches(u.troopType, t.row - r, t.col - c)) continue;
                const int32_t v = AIBlowValue(targets[i], AIExpectedBlow(targets[i]));
                if (v > blow) blow = v;
            }
            int32_t nearest = kGridSize * 2;
            for (int32_t i = 0; i < targetCount; ++i) {
                const FightHero& t = units[targets[i]];
                const int32_t d = std::abs(t.row - r) + std::abs(t.col - c);
                if (d < nearest) nearest = d;
            }
            const int32_t toGoal = std::abs(r - goalRow) + std::abs(c - goalCol);
            int32_t score = blow + u.def / 20 - (leader ? toGoal : nearest + toGoal / 4) * 10;
            if (kind == kWaterKind && u.troopType != kNavy) score -= kWaterPenalty;
            if (leader) score -= AIThreatAt(r, c) * kThreatPenalty;
            if (score > bestScore) {
                bestScore = score;
                destRow = r, destCol = c;
            }
        }
    }
    u.row = r0, u.col = c0;
    ComputeAtDf(otherUnit);
    if (MenuMove() == 1)
        ShowAIMove(otherUnit, destRow, destCol);
    else
        u.row = destRow, u.col = destCol;
}

int32_t Fight::AIExpectedBlow(int32_t target) {
    // The stance at the tile being weighed is already in atk and def; the
    // target's is worked out where it stands. The blow's own damage, without
    // the ten every blow adds, and kept below a billion for the scores.
    ComputeAtDf(target);
    const int32_t damage = AttackDamage(units[otherUnit], units[target]);
    return std::clamp(damage - 10, 0, 1000000000);
}

int32_t Fight::AIAimHard() {
    const FightHero& u = units[otherUnit];
    SetAt(u.row, u.col, otherUnit);
    ComputeAtDf(otherUnit);
    int32_t best = INT32_MIN;
    for (int32_t s = 0; s < unitCountA && s < kSideSlots; ++s) {
        if (!Living(s) || !OnMap(units[s].row, units[s].col) || attackGrid[units[s].row][units[s].col] != 1) continue;
        const int32_t v = AIBlowValue(s, AIExpectedBlow(s));
        if (v > best) best = v, aiTarget = s;
    }
    return best == INT32_MIN ? 0 : 1;
}

int32_t Fight::AISkillHard() {
    LogBegin("Fight::AISkillHard", otherUnit);
    FightHero& u = units[otherUnit];
    u.SetSkillList();
    u.GetMenuSkill();
    int32_t count = SkillMenuItems();
    if (count > u.skillCount) count = u.skillCount;
    int32_t bestValue = 0, bestSkill = -1, bestTarget = 0, bestPower = 0;
    for (int32_t i = 0; i < count && i < kSkillListSize; ++i) {
        const int32_t s = u.skillList[i];
        const int32_t status = StatusOf(s);
        if (!Damaging(s) && status == 0) continue;
        if (!AICanUseSkill(s)) continue;
        SetAtSkill(u.row, u.col, otherUnit, s);
        for (int32_t t = 0; t < unitCountA && t < kSideSlots; ++t) {
            const FightHero& e = units[t];
            if (!Living(t) || !OnMap(e.row, e.col) || skillGrid[e.row][e.col] != 1) continue;
            const int32_t power = SkillPower(otherUnit, t, s);
            if (power <= 0) continue;
            int32_t value = 0;
            if (Damaging(s)) {
                value = AIBlowValue(t, power);
            } else if (e.status == 0) {
                // A unit that loses its turn is worth a share of its army.
                value = (e.soldiers > 0 ? e.soldiers : 0) / 3 + (t == 0 ? kLeaderBonus : 0);
                if (s == 21) value += AIBlowValue(t, power);
            }
            if (value > bestValue) bestValue = value, bestSkill = s, bestTarget = t, bestPower = power;
        }
    }
    if (bestSkill < 0) return 0;
    aiTarget = bestTarget;
    FightHero& t = units[aiTarget];
    u.skillPoints -= SkillCost(bestSkill);
    aiBestDamage = Damaging(bestSkill) || bestSkill == 21 ? bestPower : 0;
    const int32_t status = StatusOf(bestSkill);
    AICountSkillHurt(bestSkill);
    if (status != 0 && t.status == 0) t.status = status;
    return 1;
}
