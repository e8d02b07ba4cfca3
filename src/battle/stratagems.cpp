// Stratagems: their ranges, what weather, ground and points allow, their
// power and effects, the stratagem menu, and the results of scouting and of
// changing the weather.
#include <cstdlib>

#include "fight.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/sound.h"

namespace {
constexpr int32_t kScouting = 24;
constexpr int32_t kWeatherChange = 22;
constexpr int32_t kRefusedTarget = -3, kRefusedGround = -5;

bool OnMap(int32_t r, int32_t c) { return r >= 0 && r < kGridSize && c >= 0 && c < kGridSize; }

// Stratagems that deal their power as damage.
bool DealsDamage(int32_t s) { return (s >= 0 && s <= 5) || (s >= 7 && s <= 11) || s == 16 || s == 17; }

// Which Manhattan distances a stratagem reaches; the eight neighbours for 7.
bool InSkillRange(int32_t s, int32_t dr, int32_t dc) {
    // The distance counts rows plus columns, so an offset of 2 rows and -1 column is 3 and falls
    // outside the two-step stratagems.
    const int32_t d = std::abs(dr) + std::abs(dc);
    switch (s) {
        case 1:
        case 2: return d >= 1 && d <= 2;
        case 3:
        case 10:
        case 11: return d == 1;
        case 4:
        case 5:
        case 6:
        case 9:
        case 21: return d == 3;
        case 7: return d >= 1 && std::abs(dr) <= 1 && std::abs(dc) <= 1;
        case 8: return d == 2;
        // With no lower bound, distance 0 passes too, so the user's own tile is marked. These are
        // the two that add soldiers in GetSkill.
        case 15:
        case 19: return d <= 3;
        // The weather change takes no target; UseSkill settles it before a range grid is ever
        // built.
        case 22: return false;
        default: return s >= 0 && s < 24 && d >= 1 && d <= 3;
    }
}
}  // namespace

// Rebuilds skillGrid from nothing for one stratagem used from (r, c), so marks from an earlier
// choice never linger.
void Fight::SetAtSkill(int32_t r, int32_t c, int32_t slot, int32_t skill) {
    LogBegin("Fight::SetAtSkill", skill);
    for (auto& line : skillGrid)
        for (int32_t& v : line) v = 0;
    (void)slot;
    // The scan covers a 7 x 7 square because no stratagem reaches past distance 3; a longer range
    // in InSkillRange needs wider loops here. OnMap comes first, since near an edge part of the
    // square lies off the grid.
    for (int32_t dr = -3; dr <= 3; ++dr)
        for (int32_t dc = -3; dc <= 3; ++dc)
            if (OnMap(r + dr, c + dc) && InSkillRange(skill, dr, dc)) skillGrid[r + dr][c + dc] = 1;
}

// Weather runs from 1 to 5. The tests go from particular to general: whatever the earlier lines do
// not name is barred by weather 5 alone. An empty selection (-1) also reaches that last line.
int32_t Fight::WeatherOK(int32_t s) const {
    LogBegin("Fight::WeatherOK", s);
    if (s == 0 || s == 6) return weather == 4 || weather == 5 ? 0 : 1;
    if (s == 8 || s == 9 || s == 21 || s == 22) return 1;
    if (s == 16) return weather == 1 || weather == 2 ? 1 : 0;
    if (s > 23) return 1;
    return weather == 5 ? 0 : 1;
}

// With atTarget 0 the acting unit's own tile is judged, which matters only to stratagems 1 and 2;
// otherwise the tile under the cursor is, which matters only to 3.
int32_t Fight::LandOK(int32_t s, int32_t atTarget) {
    LogBegin("Fight::LandOK", s);
    if (atTarget == 0) {
        if (s != 1 && s != 2) return 1;
        const FightHero& u = units[actingUnit];
        const int32_t t = TileAt(u.row, u.col);
        return t >= 6 && t <= 15 ? 1 : 0;
    }
    if (s != 3) return 1;
    return TileAt(CursorRow(), CursorCol()) == 3 ? 1 : 0;
}

int32_t Fight::SkillCost(int32_t s) {
    switch (s) {
        case 22: return 10;
        case 1:
        case 5:
        case 8:
        case 13:
        case 14:
        case 18:
        case 23: return 20;
        case 2:
        case 6:
        case 9:
        case 21: return 25;
        case 3:
        case 11:
        case 16:
        case 17:
        case 19:
        case 20: return 30;
        // Everything not listed up to 24 costs 15, scouting included; numbers above 24 are free.
        default: return s > 24 ? 0 : 15;
    }
}

int32_t Fight::SkillForceOK(int32_t s) {
    LogBegin("Fight::SkillForceOK", s);
    return units[actingUnit].skillPoints >= SkillCost(s) ? 1 : 0;
}

// Takes the points without a floor, so SkillForceOK has to be asked first.
void Fight::SubSkillPower(int32_t s) {
    LogBegin("Fight::SubSkillPower", s);
    units[actingUnit].skillPoints -= SkillCost(s);
}

// The menu cursor is checked against both the unit's count and the list's size. The -1 for no
// stratagem is then refused by the row check in SkillPower.
int32_t Fight::SelectedSkill() {
    const FightHero& u = units[actingUnit];
    const int32_t i = u.skillMenu.cursor;
    if (i < 0 || i >= u.skillCount || i >= kSkillListSize) return -1;
    return u.skillList[i];
}

// Works out the power without changing anything. A positive result is the power; the two negative
// ones say whether target or ground is at fault.
int32_t Fight::SkillPower(int32_t user, int32_t target, int32_t s) const {
    if (!OverflowCheck("stratagems", __LINE__, kSkillRows, s)) return kRefusedTarget;
    if (!OverflowCheck("stratagems", __LINE__, kUnitSlots, user)) return kRefusedTarget;
    if (!OverflowCheck("stratagems", __LINE__, kUnitSlots, target)) return kRefusedTarget;
    const int32_t* row = skillTable[s];
    const FightHero& u = units[user];
    const FightHero& t = units[target];
    const int32_t tu = KindAt(u.row, u.col), tt = KindAt(t.row, t.col);
    // The factor columns hold the eight terrain classes; another kind has
    // none and the stratagem finds no ground.
    if (!OverflowCheck("stratagems", __LINE__, kTerrainClasses, tu)) return kRefusedGround;
    if (!OverflowCheck("stratagems", __LINE__, kTerrainClasses, tt)) return kRefusedGround;
    if (!OverflowCheck("stratagems", __LINE__, 5, weather - 1)) return kRefusedGround;
    // Column 2 is the base power; percent factors follow: weather in 5..9, the user's terrain in
    // 10..17, the target's in 18..25, then the troop type. Each division drops the remainder: base
    // 150 with factors 50 and 30 gives 75, then 22.
    int32_t power = row[2] * row[4 + weather] / 100 * row[10 + tu] / 100;
    // Zero means some factor forbids the stratagem, or the rounding left nothing. A zero from the
    // weather column is reported as refused ground as well.
    if (power == 0) return kRefusedGround;
    power = power * row[18 + tt] / 100;
    if (power == 0) return kRefusedGround;
    if (!OverflowCheck("stratagems", __LINE__, kTroopTypes, t.troopType)) return kRefusedTarget;
    power = power * row[26 + t.troopType] / 100;
    if (power == 0) return kRefusedTarget;
    return power;
}

// Applies the effects that are not plain damage straight to the target and returns what is still
// to come off its soldiers. SkillPower runs first, so a refusal leaves the target untouched.
int32_t Fight::GetSkill() {
    const int32_t s = SelectedSkill();
    LogBegin("Fight::GetSkill", s);
    const int32_t power = SkillPower(actingUnit, otherUnit, s);
    if (power == kRefusedTarget || power == kRefusedGround) return power;
    FightHero& target = units[otherUnit];
    if (DealsDamage(s)) return power;
    switch (s) {
        case 21:
            if (power > 0) target.status = 1;
            return power;
        case 6: provisionsB -= 150; return 0;
        case 12: target.status = 2; return 0;
        // MovePoints gives a unit with status 3 no points at all.
        case 13: target.status = 3; return 0;
        case 14: target.status = 1; return 0;
        case 18: target.status = 4; return 0;
        case 23: target.status = 6; return 0;
        case 15: target.soldiers += 800; return 0;
        case 19: target.soldiers += 1800; return 0;
        case 20: return kRefusedTarget;
        default: return 0;
    }
}

// Settles the selected stratagem on otherUnit. A refusal sets the message and returns -1 before
// soldiers or experience change; 0 means it was carried out.
int32_t Fight::CountSklHurt() {
    LogBegin("Fight::CountSklHurt", otherUnit);
    const int32_t s = SelectedSkill();
    int32_t p = GetSkill();
    if (p == kRefusedTarget) {
        kv::PlayEffect(kv::SoundCue::Refused);
        messageCode = 3;
        return -1;
    }
    if (p == kRefusedGround) {
        kv::PlayEffect(kv::SoundCue::Refused);
        messageCode = 5;
        return -1;
    }
    FightHero& u = units[actingUnit];
    FightHero& t = units[otherUnit];
    // The loss is capped at the soldiers left: power 500 against 320 men takes 320. The side's
    // total and the experience then count only real losses.
    if (p > t.soldiers) p = t.soldiers > 0 ? t.soldiers : 0;
    t.soldiers -= p;
    soldiersB -= p;
    const int32_t exp = GetExp(p);
    // Stratagems that deal no damage earn a flat 8.
    const int32_t gained = DealsDamage(s) ? exp : 8;
    ShowSkillHurt(p, gained);
    u.experience += gained;
    if (t.soldiers <= 0) Defeat(otherUnit);
    CheckLevelUp(actingUnit);
    return 0;
}

void Fight::UseSkill(int32_t key) {
    LogBegin("Fight::UseSkill", key);
    FightHero& u = units[actingUnit];
    const int32_t r = u.skillMenu.KeyDown(key);
    if (r == -1) {
        skillMenuOpen = 0;
        ReopenActionMenu(1);
        messageCode = 0;
    } else if (r == 1) {
        const int32_t s = SelectedSkill();
        skillMenuOpen = 0;
        // These two need no target, so they are paid for and end the unit's action right here.
        // Scouting is only rolled later, in ShowScoutResult, and its points are gone even if it
        // fails.
        if (s == kScouting || s == kWeatherChange) {
            if (SkillForceOK(s)) {
                kv::PlayEffect(kv::SoundCue::Chime);
                panelState = s == kScouting ? 4 : 14;
                // A fresh draw from 1 to 5, which may repeat the present weather.
                if (s == kWeatherChange) weather = GameRand() % 5 + 1;
                u.canAct = 0;
                SubSkillPower(s);
            } else {
                messageCode = 6;
                ReopenActionMenu(1);
            }
        } else if (WeatherOK(s) && LandOK(s, 0) && SkillForceOK(s)) {
            // Only the target choice opens here; no points are taken yet.
            SetAtSkill(u.row, u.col, actingUnit, s);
            kv::PlayEffect(kv::SoundCue::Chime);
            skillTargetMode = 1;
        } else {
            // Names the first condition that failed, in the order they were tested: weather,
            // ground, points.
            messageCode = !WeatherOK(s) ? 4 : !LandOK(s, 0) ? 5 : 6;
            ReopenActionMenu(1);
        }
    }
    Show(0);
}

void Fight::ShowScoutResult() {
    LogBegin("Fight::ShowScoutResult");
    // Cleared before the roll, so success and failure both leave the panel state behind.
    panelState = 0;
    if (!SuccessRoll()) {
        // Into the back buffer: the failure stays up until the next key.
        ShowPicture("Res\\Fight\\fight_messagekuang.sbp", 100, 200, 0);
        DrawBufferText(kv::G("谍报    计谋失败！"), 150, 280, 50);
        return;
    }
    enemyProvisionsKnown = 1;
    ShowInformation(0, actingUnit);
    units[actingUnit].experience += 8;
    ShowSkillHurt(0, 8);
    CheckLevelUp(actingUnit);
}

// There is no roll: UseSkill has already changed the weather, and only the experience remains to
// be given.
void Fight::ShowWeatherResult() {
    LogBegin("Fight::ShowWeatherResult");
    panelState = 0;
    units[actingUnit].experience += 8;
    ShowSkillHurt(0, 8);
    CheckLevelUp(actingUnit);
}
