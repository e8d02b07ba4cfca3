// Between the turns: the weather, the day count and its limit, the day's
// recovery, statuses and provisions; and how a battle ends.
#include <cstdio>
#include <cstring>

#include "battle_pictures.h"
#include "fight.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/random.h"
#include "toolkit/sound.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"

namespace {
// Entry i belongs to weather i + 1, and ShowWeatherBar builds its file names from the same 1 to 5,
// so the order must not change.
const char* const kWeatherPictures[5] = {"Res\\Fight\\01fight_qin.sbp", "Res\\Fight\\02fight_yin.sbp",
                                         "Res\\Fight\\03fight_feng.sbp", "Res\\Fight\\04fight_yu.sbp",
                                         "Res\\Fight\\05fight_bin.sbp"};
}  // namespace

// Rolls the weather afresh: a roll of 12 gives 12 % 5 + 1 = 3 and so shows entry 2 of the table.
void Fight::ShowWeather() {
    weather = GameRand() % 5 + 1;
    LogBegin("Fight::ShowWeather", weather);
    ShowPicture(kWeatherPictures[weather - 1], 80, 90, 500);
}

void Fight::ShowWeatherBar() {
    LogBegin("Fight::ShowWeatherBar", weather);
    // Icons are numbered 1 to 5; any other value draws nothing rather than asking for a picture by
    // a wrong name.
    if (weather < 1 || weather > 5) return;
    char icon[48], mask[48];
    std::snprintf(icon, sizeof icon, "Res\\Fight\\fight_weather%d.sbp", static_cast<int>(weather));
    std::snprintf(mask, sizeof mask, "Res\\Fight\\fight_weather%dmask.sbp", static_cast<int>(weather));
    DrawBattleMasked(icon, mask, 225, 410);
}

// The limit is tested before the day is shown, so 30 is the last day played. When the count
// reaches 31, side A wins if warType is 1 and loses otherwise.
int32_t Fight::ShowDay() {
    LogBegin("Fight::ShowDay", day);
    WriteLog(1, "Fight::ShowDay", kv::G("当前战争类型："), warType);
    if (day >= kDayLimit) {
        // The attacker has run out of time; the defender has held out.
        const bool won = warType == 1;
        GameEnd(won ? 1 : 0);
        return won ? kSideAWon : kSideALost;
    }
    ShowPicture("Res\\Fight\\fight_days.sbp", 310, 180, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(day));
    // Centres the number on x = 408, counting 25 pixels a digit: "7" starts at 396 and "12" at
    // 383.
    DrawScreenText(text, 408 - static_cast<int>(std::strlen(text)) * 25 / 2, 253, 50);
    Wait(1000);
    // Raised once shown, so during play the field already holds the next day's number. That is why
    // the test below first passes with 27, when day 26 is on the screen.
    ++day;
    if (day > kDayLimit - 5) kv::PlayMusic(kv::MusicCue::BattleUrgent);  // the last five days
    return kBattleGoesOn;
}

// Statuses are settled before provisions, so what a side eats follows its soldiers after the day's
// losses. Side A's units also earn stratagem points here, and two of the statuses can keep them
// from acting.
int32_t Fight::DayEvent() {
    LogBegin("Fight::DayEvent", day);
    for (int32_t s = 0; s < kSideSlots; ++s) {
        if (!Living(s)) continue;
        FightHero& u = units[s];
        // Must come before canAct is renewed: it still tells whether the unit acted, since
        // FightEvent sets it to 0. A unit that acted or was held earns no point.
        if (u.canAct == 1 && u.skillPoints < MaxSkillPoints(u)) ++u.skillPoints;
        if (u.status > 0) ChangeStatue(s);
        // Read after ChangeStatue, so a unit that has just recovered from status 1 or 6 can act
        // this very day.
        u.canAct = u.status == 1 || u.status == 6 ? 0 : 1;
    }
    for (int32_t s = kSideB; s < kUnitSlots; ++s) {
        if (!Living(s)) continue;
        units[s].canAct = 1;
        if (units[s].status > 0) ChangeStatue(s);
    }
    // isqrt is strict: 900 soldiers give 29 and eat 29 / 3 = 9, while 901 give 30 and eat 10.
    provisionsA -= isqrt(soldiersA) / 3;
    provisionsB -= isqrt(soldiersB) / 3;
    // Provisions of exactly 0 still last the day. Side A is tested first, so it loses when both
    // sides run out together.
    if (provisionsA < 0) {
        ShowMessage(LookupString("dFgtNoProv0"), "", 50, 280, 12, 1, 1000);
        GameEnd(0);
        return kSideALost;
    }
    if (provisionsB < 0) {
        ShowMessage(LookupString("dFgtNoProv1"), "", 50, 280, 12, 1, 1000);
        GameEnd(1);
        return kSideAWon;
    }
    return kBattleGoesOn;
}

void Fight::ChangeStatue(int32_t slot) {
    if (!OverflowCheck("battle_days", __LINE__, kUnitSlots, slot)) return;
    FightHero& u = units[slot];
    LogBegin("Fight::ChangeStatue", u.status);
    // With intellect 80 the rolls 0 to 39 out of 60 succeed; from 120 upwards the roll cannot
    // fail.
    const bool recover = GameRand() % 60 < (u.intellect >> 1);
    switch (u.status) {
        case 1:
        case 2:
        case 3:
            if (recover) u.status = 0;
            break;
        // The roll works the other way round here: these two end when it fails, so a high
        // intellect keeps them longer.
        case 4:
        case 7:
            if (!recover) u.status = 0;
            break;
        case 6: {
            // An eighth is lost even on the day of recovery. 100 soldiers lose 12; fewer than 8
            // lose none, so this status alone never empties a unit.
            const int32_t loss = u.soldiers >> 3;
            u.soldiers -= loss;
            // The side's total follows its units.
            LowerSideTotal(slot, loss);
            if (recover) u.status = 0;
            if (loss != 0) ShowHurt2(slot, loss);
            break;
        }
        default: break;
    }
}

// The first condition met decides, and side A's own defeat is tested before its victory on the
// field. FightEvent asks this after each completed action and turns the answer into its own codes.
int32_t Fight::TestWinLose() {
    LogBegin("Fight::TestWinLose", actingUnit);
    if (provisionsA < 0) {
        ShowMessage(LookupString("dFgtNoProv0"), "", 50, 280, 12, 1, 1000);
        GameEnd(0);
        return kSideALost;
    }
    if (provisionsB < 0) {
        ShowMessage(LookupString("dFgtNoProv1"), "", 50, 280, 12, 1, 1000);
        GameEnd(1);
        return kSideAWon;
    }
    if (units[0].soldiers <= 0) {
        GameEnd(0);
        return kSideALost;
    }
    // The fall of side B's first unit decides the battle only when warType is 1; when it is 0,
    // side A has to reach the city tile.
    if (units[kSideB].soldiers <= 0 && warType == 1) {
        GameEnd(1);
        return kSideAWon;
    }
    const FightHero& acting = units[actingUnit];
    if (KindAt(acting.row, acting.col) == kCityTileKind && warType == 0) {
        GameEnd(1);
        return kSideAWon;
    }
    // Only a unit of the attacking side B takes the city from its defenders;
    // the other unit of the player's own action may be one of his own, the
    // target of a heal.
    if (otherUnit < kSideB || otherUnit >= kUnitSlots) return kBattleGoesOn;
    const FightHero& other = units[otherUnit];
    // A beaten unit keeps its row and column, so Living is asked first, lest one that fell on the
    // city tile count as having taken it.
    if (Living(otherUnit) && KindAt(other.row, other.col) == kCityTileKind && warType == 1) {
        GameEnd(0);
        return kSideALost;
    }
    return kBattleGoesOn;
}

void Fight::CheckForceBefore() {
    LogBegin("Fight::CheckForceBefore");
    for (int32_t s = 0; s < kUnitSlots; ++s) {
        if (units[s].soldiers > 0) continue;
        // An empty slot is simply off the field; a general without soldiers
        // is shown falling.
        if (Living(s)) ShowDeath(s);
        // Set only after Living was asked above; the other way round, no general would be shown
        // falling.
        units[s].status = kDefeated;
    }
}

// Only shows the outcome, with nonzero meaning that side A won. The callers return the matching
// result code themselves.
void Fight::GameEnd(int32_t won) {
    LogBegin("Fight::GameEnd", won);
    kv::PlayEffect(won ? kv::SoundCue::Victory : kv::SoundCue::Defeat);
    kv::PlayMusic(won ? kv::MusicCue::BattleWon : kv::MusicCue::BattleLost);
    const kv::GameFont font = MakeGameFont(1.0);
    SetTextColourPair(1, kv::SurfaceId::Back);
    if (kv::ColourStyle()) {
        DrawPicture("Res\\Fight\\fight_msgback.sbp", 80, 20);
    } else {
        // A white panel inside a black one, 5 pixels smaller on each edge, makes the frame. Its
        // top of 70 matches the picture's 20 plus the 50 that picture operations add.
        FillRect(kv::SurfaceId::Back, 80, 70, 720, 510, 0x000000);
        FillRect(kv::SurfaceId::Back, 85, 75, 715, 505, 0xFFFFFF);
    }
    DrawPicture(won ? "Res\\Fight\\fight_win.sbp" : "Res\\Fight\\fight_lose.sbp", 220, 50);
    kv::DrawText(kv::SurfaceId::Back, LookupString("STR_OURS"), 230, 430, font);
    kv::DrawText(kv::SurfaceId::Back, LookupString(won ? "STR_WON" : "STR_LOST"), 380, 430, font);
    kv::SurfaceOf(kv::SurfaceId::Back).textColour = 0;
    PresentNow();
    Wait(1000);
    ForgetBattlePictures();  // the battle is over: its pictures are not wanted
}
