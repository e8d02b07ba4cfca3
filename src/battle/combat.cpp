// Combat: the derived values of a unit, attack and defence by the ground it
// stands on, attack ranges, the target test, the resolution of an action,
// attack damage, experience and level-up.
#include <climits>
#include <cmath>
#include <cstdlib>

#include "fight.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/sound.h"
#include "toolkit/string_table.h"

namespace {
bool OnMap(int32_t r, int32_t c) { return r >= 0 && r < kGridSize && c >= 0 && c < kGridSize; }

// Tiles off the map are ignored, so callers can mark a whole pattern around a unit at the edge.
void Mark(int32_t grid[kGridSize][kGridSize], int32_t r, int32_t c) {
    if (OnMap(r, c)) grid[r][c] = 1;
}

void Clear(int32_t grid[kGridSize][kGridSize]) {
    for (int32_t r = 0; r < kGridSize; ++r)
        for (int32_t c = 0; c < kGridSize; ++c) grid[r][c] = 0;
}

// A real result into a field: truncated, and kept inside 32 bits.
int32_t Truncate(double v) {
    // Written as a negation so that NaN, which fails every ordering comparison, lands here too and
    // becomes 0.
    if (!(v > INT32_MIN)) return v != v ? 0 : INT32_MIN;
    // Converting a double outside the range of int32_t is undefined in C++, so the limit is
    // returned before the cast.
    if (v >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(v);
}
}  // namespace

// Climbs in steps of 10, then in ever smaller ones as a step would reach n. For 150 it goes 0, 10,
// 12; for 144 it stops at 11, because 12 * 12 is not below 144. The squares are taken in 64 bits
// so that a large n can't overflow them.
int32_t isqrt(int32_t n) {
    int64_t r = 0;
    int64_t step = 10;
    while (step > 0) {
        if ((r + step) * (r + step) < n)
            r += step;
        else
            --step;
    }
    return static_cast<int32_t>(r);
}

// A tile number not listed counts as class 0, so the result can always index the terrain factor
// tables. No tile gives class 1.
int32_t TerrainClassOf(int32_t tile) {
    if (tile == 1 || tile == 2) return 0;
    if (tile == 3) return 5;
    if (tile == 4) return 4;
    if (tile == 5) return 3;
    if (tile >= 6 && tile <= 15) return 2;
    if (tile == 41) return 6;
    if ((tile >= 16 && tile <= 40) || (tile >= 42 && tile <= 45)) return 7;
    return 0;
}

// Each product is cut to a whole number before the sum. Force 90, intellect 70, level 5 and
// stamina 50 give 72 + 21 + 5 = 98, then 49.
int32_t Fight::Rating(const FightHero& u) {
    const int32_t v = (u.force * 80 / 100 + u.intellect * 30 / 100 + u.level) * u.stamina / 100;
    return v < 0 ? 0 : v;
}

int32_t Fight::MaxSkillPoints(const FightHero& u) {
    // Intellect 70, force 90, level 5 and full stamina 100 give 56 + 9 / 2 + 5 = 65, the half of 9
    // being cut to 4.
    const int32_t v = (u.intellect * 80 / 100 + isqrt(u.force) / 2 + u.level) * u.stamina / 100;
    return v < 0 ? 0 : v;
}

// The values hold only for the tile the unit stands on now, so they are worked out again before
// each blow. Force 80 at level 5 with a factor of 1.5 gives an attack of 80 * 15 * 1.5 = 1800.
void Fight::ComputeAtDf(int32_t slot) {
    if (!OverflowCheck("combat", __LINE__, kUnitSlots, slot)) return;
    FightHero& u = units[slot];
    if (!OverflowCheck("combat", __LINE__, kTroopTypes, u.troopType)) {
        u.atk = u.def = 0;
        return;
    }
    const int32_t t = TerrainClassOf(TileAt(u.row, u.col));
    u.atk = Truncate(static_cast<double>(u.force) * (u.level + 10) * terrainFactorA[t][u.troopType]);
    u.def = Truncate(static_cast<double>(u.intellect) * (u.level + 10) * terrainFactorB[t][u.troopType]);
}

void Fight::GetLifeSkillAtDf() {
    LogBegin("Fight::GetLifeSkillAtDf", actingUnit);
    ComputeAtDf(actingUnit);
}

// Types 0 and 3 reach the four tiles beside them, and types 1, 4 and 5 all eight around. Type 2
// reaches only tiles exactly two steps away, such as (2, 0) or (1, 1), and so not its neighbours.
bool AttackReaches(int32_t troop, int32_t dr, int32_t dc) {
    const int32_t ar = std::abs(dr), ac = std::abs(dc);
    switch (troop) {
        case 0:
        case 3: return ar + ac == 1;
        case 2: return ar + ac == 2;
        case 1:
        case 4:
        case 5: return ar <= 1 && ac <= 1 && ar + ac > 0;
        default: return false;  // a damaged troop type reaches nobody
    }
}

void Fight::SetAt(int32_t r, int32_t c, int32_t slot) {
    LogBegin("Fight::SetAt", slot);
    // Cleared before the slot is checked, so a bad slot leaves an empty range and not the previous
    // unit's.
    Clear(attackGrid);
    if (!OverflowCheck("combat", __LINE__, kUnitSlots, slot)) return;
    const int32_t troop = units[slot].troopType;
    // Two tiles each way is the longest reach AttackReaches knows; a longer one would need a wider
    // window here.
    for (int32_t dr = -2; dr <= 2; ++dr)
        for (int32_t dc = -2; dc <= 2; ++dc)
            if (AttackReaches(troop, dr, dc)) Mark(attackGrid, r + dr, c + dc);
}

// Returns 1 for a fitting target, 2 for a unit of the wrong side and 0 for none. Kind 2 looks for
// one of side A's own units, the other kinds for an enemy. Only a 1 changes otherUnit, so a
// refused choice leaves the earlier target alone.
int32_t Fight::CanAt(int32_t kind) {
    LogBegin("Fight::CanAt", kind);
    const int32_t r = CursorRow(), c = CursorCol();
    if (!OnMap(r, c)) return 0;
    const auto& grid = kind == 0 ? attackGrid : skillGrid;
    if (grid[r][c] != 1) return 0;
    const int32_t enemy = UnitAt(r, c, false);
    const int32_t own = UnitAt(r, c, true);
    if (kind == 2) {
        if (enemy >= 0) return 2;
        if (own >= 0) {
            otherUnit = own;
            return 1;
        }
        return 0;
    }
    if (enemy >= 0) {
        otherUnit = enemy;
        return 1;
    }
    return own >= 0 ? 2 : 0;
}

int32_t Fight::SuccessRoll() {
    const FightHero& u = units[actingUnit];
    const int32_t range = u.intellect + u.level + 25;
    // A range of 0 or less is replaced by 1, since a remainder by 0 is undefined.
    const int32_t roll = GameRand() % (range > 0 ? range : 1);
    const int32_t threshold = (units[kSideB].intellect + units[kSideB].level + 5) >> 1;
    return roll > threshold ? 0 : 1;
}

// Carries out the chosen attack or stratagem, spends the unit's turn and tests the outcome. A
// stratagem that fails its roll still costs the turn.
int32_t Fight::FightEvent() {
    LogBegin("Fight::FightEvent", actingUnit);
    if (attackMode) {
        CountAtkHurt();
        attackMode = 0;
    } else {
        if (!SuccessRoll()) {
            ShowPicture("Res\\Fight\\fight_messagekuang.sbp", 100, 200, 0);
            DrawScreenTextLit(SkillName(SelectedSkill()), 150, 280, 50);
            DrawScreenTextLit(LookupString("dFgtJNFail"), 400, 280, 50);
            Wait(1000);
        } else if (CountSklHurt() == -1) {
            // Leaves before the target mode is closed and the turn spent, so the unit can still
            // act.
            return -1;
        }
        skillTargetMode = 0;
    }
    units[actingUnit].canAct = 0;
    const int32_t r = TestWinLose();
    // TestWinLose's own -1 can't be passed on, as it already means here that the stratagem was not
    // carried out.
    if (r == kSideALost) return -10;
    if (r == kSideAWon) return -11;
    return 0;
}

// Attack 1200 against defence 800 with 1000 soldiers and an arms factor of 1 gives 1.5 * 125 =
// 187.5, cut to 187, plus 10 = 197. An attacker with fewer than 8 soldiers still deals the 10.
int32_t Fight::AttackDamage(const FightHero& a, const FightHero& d) const {
    // Tables can make a defence of 0 (or less); it then counts as 1, so the
    // attack stays as strong as against the weakest real defence.
    const double def = d.def < 1 ? 1.0 : static_cast<double>(d.def);
    // Stays 0 when either troop type is out of range, which leaves just the 10 added at the end.
    double arms = 0;
    if (OverflowCheck("combat", __LINE__, kTroopTypes, a.troopType) &&
        OverflowCheck("combat", __LINE__, kTroopTypes, d.troopType))
        arms = armsFactor[a.troopType][d.troopType];
    const double v = static_cast<double>(a.atk) / def * static_cast<double>(a.soldiers >> 3) * arms;
    const int32_t damage = Truncate(v);
    // Truncate may return the largest int32_t, to which 10 can't be added without overflow.
    return damage > INT32_MAX - 10 ? INT32_MAX : damage + 10;
}

// The totals are kept apart from the units and set what each side eats in DayEvent, so each loss
// of soldiers has to be passed on here.
void Fight::LowerSideTotal(int32_t target, int32_t amount) {
    int32_t& total = target < kSideB ? soldiersA : soldiersB;
    total -= amount;
}

void Fight::Strike(int32_t attacker, int32_t defender, const std::function<void(int32_t, int32_t)>& show) {
    ComputeAtDf(attacker);
    ComputeAtDf(defender);
    FightHero& a = units[attacker];
    FightHero& d = units[defender];
    int32_t damage = AttackDamage(a, d);
    // Nobody loses more soldiers than he has.
    if (damage > d.soldiers) damage = d.soldiers > 0 ? d.soldiers : 0;
    d.soldiers -= damage;
    LowerSideTotal(defender, damage);
    // Must follow the subtraction: GetExpOf sees from the defender's remaining soldiers whether he
    // was beaten.
    const int32_t exp = GetExpOf(damage, a, d);
    a.experience += exp;
    kv::PlayEffect(kv::BlowSound(a.troopType));
    show(damage, exp);
    if (d.soldiers <= 0) Defeat(defender);
    // Comes last, so the blow is worked out, shown and rewarded at the old level.
    CheckLevelUp(attacker);
}

void Fight::CountAtkHurt() {
    LogBegin("Fight::CountAtkHurt", otherUnit);
    Strike(actingUnit, otherUnit, [this](int32_t damage, int32_t exp) { ShowHurt(damage, exp); });
}

// Slots 0 and kSideB hold the two leaders, whose fall has its own sound and music. The side's
// total is not touched here, so the loss must already have been taken off it, as Strike does.
void Fight::Defeat(int32_t slot) {
    kv::PlayEffect(slot == 0 || slot == kSideB ? kv::SoundCue::LeaderFalls : kv::SoundCue::UnitBeaten);
    if (slot == 0 || slot == kSideB) kv::PlayMusic(kv::MusicCue::BattleUrgent);
    ShowDeath(slot);
    units[slot].status = kDefeated;
    units[slot].soldiers = 0;
}

// Damage 400 gives isqrt 19 and a root of 4. Level 5 against 3 earns 4 - 2 + 2 = 4 if the defender
// stands and 12 if he is beaten; level 3 beating 5 earns 4 + 2 + 18 = 24.
int32_t Fight::GetExpOf(int32_t damage, const FightHero& a, const FightHero& d) const {
    const int32_t root = isqrt(damage) >> 2;
    const int32_t diff = a.level - d.level;
    int32_t f = root - diff;
    if (diff >= 0 && diff >= root) f = 0;
    const int32_t bonus = d.soldiers > 0 ? 2 : diff < 0 ? 18 : 10;
    // The remainder keeps one gain below 100, so a unit that had less than 100 before rises at
    // most one level, which is all CheckLevelUp handles in a call.
    return (f + bonus) % 100;
}

int32_t Fight::GetExp(int32_t damage) {
    LogBegin("Fight::GetExp", damage);
    return GetExpOf(damage, units[actingUnit], units[otherUnit]);
}

void Fight::CheckLevelUp(int32_t slot) {
    if (!OverflowCheck("combat", __LINE__, kUnitSlots, slot)) return;
    FightHero& u = units[slot];
    if (u.experience < 100) return;
    ShowLevelUp(slot);
    // At kMaxLevel the 100 points are still taken and the stratagem points refilled; only the
    // level stays.
    u.experience -= 100;
    if (u.level < kMaxLevel) ++u.level;
    // Worked out after the level has risen, since both formulas add it.
    u.rating = Rating(u);
    u.skillPoints = MaxSkillPoints(u);
}
