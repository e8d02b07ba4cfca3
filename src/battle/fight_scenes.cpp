// The short scenes of the battle: the damage and experience of an attack or
// a stratagem, a status's daily loss, and a unit rising a level or falling.
// The animated attack and stratagem pictures are drawn over these later.
#include <cstdio>

#include "data/period_info.h"
#include "fight.h"
#include "log.h"
#include "name_tables.h"
#include "random.h"
#include "string_table.h"
#include "style.h"

namespace {
// The message frame straight onto the window, with two texts and numbers.
void MessageFrame(const char* label1, int32_t value1, const char* label2, int32_t value2) {
    auto frame = LoadPicture("Res\\Fight\\fight_messagekuang.sbp");
    if (frame) BlitRect(kv::SurfaceId::Window, 105, 185, 590, 110, frame.get(), 0, 0, kv::BlitMode::Copy);
    char text[16];
    DrawScreenTextLit(label1, 200, 215, 50);
    if (value1 >= 0) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value1));
        DrawScreenTextLit(text, 500, 215, 50);
    }
    if (label2) {
        DrawScreenTextLit(label2, 200, 250, 50);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value2));
        DrawScreenTextLit(text, 500, 250, 50);
    }
    Wait(1000);
}
}  // namespace

void Fight::ShowHurt(int32_t damage, int32_t exp) {
    LogBegin("Fight::ShowHurt", damage);
    char text[16];
    std::snprintf(text, sizeof text, "-%d", static_cast<int>(damage));
    DrawScreenText(text, map.cursorCol * kTilePixels, map.cursorRow * kTilePixels + 50, 50);
    Wait(1000);
    MessageFrame(LookupString("dFgtGetExp"), exp, nullptr, 0);
}

void Fight::ShowSkillHurt(int32_t damage, int32_t exp) {
    LogBegin("Fight::ShowSkillHurt", damage);
    MessageFrame(LookupString("dFgtArmsH"), damage, LookupString("dFgtGetExp"), exp);
}

void Fight::ShowHurt2(int32_t slot, int32_t loss) {
    LogBegin("Fight::ShowHurt2", loss);
    MessageFrame(HeroName(units[slot].general), -1, LookupString("dFgtArmsH"), loss);
}

void Fight::ShowCellScene(int32_t slot, const char* picture, const char* mask) {
    const FightHero& u = units[slot];
    // The scene's own view around the unit; the player's view stays.
    const int32_t left = u.col > 4 && u.col < 27 ? u.col - 4 : u.col > 26 ? kViewLeftMax : 0;
    const int32_t top = u.row > 2 && u.row < 29 ? u.row - 2 : u.row > 28 ? kViewTopMax : 0;
    const int32_t keepTop = map.viewTop, keepLeft = map.viewLeft;
    map.viewTop = top;
    map.viewLeft = left;
    map.LoadFromBMP();
    ShowBar();
    ShowUnits(0);
    map.viewTop = keepTop;
    map.viewLeft = keepLeft;
    PresentNow();
    auto m = LoadPicture(mask);
    auto p = LoadPicture(picture);
    const int x = (u.col - left) * kTilePixels, y = (u.row - top) * kTilePixels + 50;
    for (int i = 0; i < 5 && m && p; ++i) {
        BlitRect(kv::SurfaceId::Window, x, y, kTilePixels, kTilePixels, m.get(), i * kTilePixels, 0, kv::BlitMode::Or);
        BlitRect(kv::SurfaceId::Window, x, y, kTilePixels, kTilePixels, p.get(), i * kTilePixels, 0, kv::BlitMode::And);
        kv::TheCanvas().windowDirty = true;
        Wait(300);
    }
}

void Fight::ShowLevelUp(int32_t slot) {
    LogBegin("Fight::ShowLevelUp", slot);
    ShowCellScene(slot, "Res\\Fight\\sj.sbp", "Res\\Fight\\sjmask.sbp");
    ShowInformation(slot < kSideB ? 1 : 3, slot);
}

void Fight::ShowDeath(int32_t slot) {
    LogBegin("Fight::ShowDeath", slot);
    ShowCellScene(slot, "Res\\Fight\\sw.sbp", "Res\\Fight\\swmask.sbp");
    ShowInformation(4, slot);
}

void Fight::ShowInformation(int32_t kind, int32_t slot) {
    LogBegin("Fight::ShowInformation", kind);
    if (!OverflowCheck("fight_scenes", __LINE__, kUnitSlots, slot)) return;
    char key[16];
    if (kind == 0)
        std::snprintf(key, sizeof key, "dReserve1");
    else
        std::snprintf(key, sizeof key, kind == 1 || kind == 3 ? "dFgtLevUp%d" : "dFgtDead%d", GameRand() % 3);
    const kv::GameFont font = MakeGameFont(1.0);
    SetTextColourPair(1, kv::SurfaceId::Back);
    if (kv::ColourStyle()) {
        DrawPicture("Res\\Fight\\fight_imformation.sbp", 20, 200);
    } else {
        FillRect(kv::SurfaceId::Back, 20, 250, 780, 500, 0x000000);
        FillRect(kv::SurfaceId::Back, 25, 255, 775, 495, 0xFFFFFF);
    }
    for (int i = 0; i < 3; ++i)
        kv::DrawText(kv::SurfaceId::Back, LookupStringField(key, i, 7), 300, 280 + 70 * i, font);
    char sheet[48];
    std::snprintf(sheet, sizeof sheet, "Res\\Head\\%s.sbp", PeriodStem(period));
    if (portrait.Init(sheet, units[slot].general)) portrait.Show(100, 290);
    kv::DrawText(kv::SurfaceId::Back, HeroName(units[slot].general), 100, 430, font);
    kv::SurfaceOf(kv::SurfaceId::Back).textColour = 0;
    PresentNow();
    Wait(2000);
}
