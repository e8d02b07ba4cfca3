// Side B's turn: every able unit of the computer's side moves, then attacks,
// or else perhaps uses a stratagem, or else rests; the battle may end after
// any of them. Draws come from the game's one generator, so a seed replays a
// battle exactly.
#include "fight.h"
#include "toolkit/log.h"
#include "toolkit/random.h"
#include "toolkit/sound.h"

int32_t Fight::AIRun() {
    // The turn's trace lines go out together: at each pause of a shown
    // scene, at the turn's end, or from the crash handler.
    kv::LogBatch logBatch;
    LogBegin("Fight::AIRun", unitCountB);
    const bool hard = HarderAI();
    for (int32_t i = 0; i < unitCountB && i < kSideSlots; ++i) {
        // The harder side's leader acts last, once the others have gone ahead.
        const int32_t slot = kSideB + (hard ? (i + 1) % unitCountB : i);
        // A unit under any stratagem's effect, or off the field, loses its turn.
        if (units[slot].status != 0 || !Living(slot)) continue;
        otherUnit = slot;
        if (hard) {
            AIMoveHard();
            if (AIAimHard())
                AICountAtHurt();
            else if (!AISkillHard())
                AISleepyHero();
        } else {
            AIMoveHero();
            if (!AIAtEnable() && !AISkillEnable()) AISleepyHero();
        }
        if (TestWinLose() == kSideALost) return kSideALost;
    }
    return kBattleGoesOn;
}

void Fight::AISleepyHero() { LogBegin("Fight::AISleepyHero", otherUnit); }

int32_t Fight::AIAtEnable() {
    LogBegin("Fight::AIAtEnable", otherUnit);
    if (!AIGetRange(false, 0)) return 0;
    AICountAtHurt();
    return 1;
}

int32_t Fight::AILandOK(int32_t s) const {
    if (s != 1 && s != 2) return 1;
    // The computer's fire needs ground where the player's may not be lit.
    const FightHero& u = units[otherUnit];
    const int32_t t = TileAt(u.row, u.col);
    return t >= 6 && t <= 15 ? 0 : 1;
}

int32_t Fight::AISkillOK(int32_t s) const { return units[otherUnit].skillPoints >= SkillCost(s) ? 1 : 0; }

int32_t Fight::AICanUseSkill(int32_t s) {
    LogBegin("Fight::AICanUseSkill", s);
    return WeatherOK(s) && AILandOK(s) && AISkillOK(s) ? 1 : 0;
}

int32_t Fight::AISkillEnable() {
    LogBegin("Fight::AISkillEnable", otherUnit);
    FightHero& u = units[otherUnit];
    // The list from the unit itself, not from whatever drew it last.
    u.SetSkillList();
    u.GetMenuSkill();
    if (u.intellect < GameRand() % 150) return 0;
    // A strong army would rather fight.
    const int64_t x = (static_cast<int64_t>(u.force) + u.intellect) * 10 + static_cast<int64_t>(u.level) * 100;
    const int64_t span = x + x / 2;
    const int64_t roll = span > 0 ? GameRand() % span : 0;
    if (roll < u.soldiers) return 0;
    int32_t count = SkillMenuItems();
    if (count > u.skillCount) count = u.skillCount;
    if (count <= 0) return 0;
    const int32_t s = u.skillList[GameRand() % count];
    if (!AICanUseSkill(s) || !AIGetRange(true, s) || s == 15 || s == 19) return 0;
    AICountSkillHurt(s);
    return 1;
}

void Fight::AICountAtHurt() {
    LogBegin("Fight::AICountAtHurt", aiTarget);
    if (!OverflowCheck("battle_ai", __LINE__, kSideSlots, aiTarget)) return;
    // The computer's blow is shown where its target stands, under an arrow.
    Strike(otherUnit, aiTarget, [this](int32_t damage, int32_t exp) {
        AIShowArrowAt(aiTarget);
        int32_t top = 0, left = 0;
        SceneView(aiTarget, top, left);
        const FightHero& d = units[aiTarget];
        ShowHurtOf(otherUnit, aiTarget, damage, exp, d.row - top, d.col - left);
    });
}

void Fight::AICountSkillHurt(int32_t s) {
    LogBegin("Fight::AICountSkillHurt", s);
    kv::PlayEffect(kv::SoundCue::Chime);
    if (!OverflowCheck("battle_ai", __LINE__, kSideSlots, aiTarget)) return;
    FightHero& u = units[otherUnit];
    FightHero& t = units[aiTarget];
    // No roll, no cost and no lasting effect: only the expected damage.
    int32_t damage = aiBestDamage;
    if (damage > t.soldiers) damage = t.soldiers > 0 ? t.soldiers : 0;
    if (damage < 0) damage = 0;
    const int32_t exp = GetExpOf(damage, u, t);
    t.soldiers -= damage;
    LowerSideTotal(aiTarget, damage);
    u.experience += exp;
    AIShowArrowAt(aiTarget);
    ShowSkillHurtOf(otherUnit, aiTarget, s, damage, exp);
    if (t.soldiers < 1) Defeat(aiTarget);
    CheckLevelUp(otherUnit);
}
