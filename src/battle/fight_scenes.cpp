// The short scenes of the battle: the attack and stratagem scenes that the
// option shows, the damage and experience they cost and earn, a status's
// daily loss, and a unit rising a level or falling.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle_pictures.h"
#include "data/period_info.h"
#include "fight.h"
#include "platform/frame_copies.h"
#include "toolkit/banner_flag.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/sound.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"

namespace {
// Whether the window shows all that was drawn on it: then what is drawn
// next may go to it alone.
bool WindowShown() { return !kv::TheCanvas().windowDirty; }

// The message frame and its texts, up to the screen's right edge.
constexpr plat::Box kMessageBox{105, 185, 800 - 105, 110};

// The message frame straight onto the window, with one text and number on
// its middle line, or two of them on two lines.
void MessageFrame(const char* label1, int32_t value1, const char* label2, int32_t value2) {
    const bool shown = WindowShown();
    const kv::Picture* frame = BattlePicture("Res\\Fight\\fight_messagekuang.sbp");
    if (frame) BlitRect(kv::SurfaceId::Window, 105, 185, 590, 110, frame, 0, 0, kv::BlitMode::Copy);
    const int y1 = label2 ? 190 : 215;
    // Labels from x 200 and numbers from x 500; a label led by a name may
    // need more room, taken first from the left and then from the number.
    constexpr int kHalfCell = 25;
    const int longest = std::max(label1 ? static_cast<int>(std::strlen(label1)) : 0,
                                 label2 ? static_cast<int>(std::strlen(label2)) : 0) *
                        kHalfCell;
    const int labelX = std::clamp(490 - longest, 130, 200);
    const int valueX = std::max(500, labelX + longest + 10);
    char text[16];
    DrawScreenTextLit(label1, labelX, y1, 50);
    if (value1 >= 0) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value1));
        DrawScreenTextLit(text, valueX, y1, 50);
    }
    if (label2) {
        DrawScreenTextLit(label2, labelX, y1 + 50, 50);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value2));
        DrawScreenTextLit(text, valueX, y1 + 50, 50);
    }
    if (shown) ShowWindowPart(kMessageBox);
    Wait(1000);
}

// A label led by the name of the unit it is about, for the message frame.
const char* Named(int32_t general, const char* key) {
    static char text[64];
    std::snprintf(text, sizeof text, "%s%s", HeroName(general), LookupString(key));
    return text;
}

// Text straight onto the window, dark inside a light rim, so that it reads
// on grass, water and the figures alike.
void OutlinedScreenText(const char* text, int x, int y) {
    kv::Surface& window = kv::SurfaceOf(kv::SurfaceId::Window);
    const bool transparent = window.transparentText;
    const uint32_t colour = window.textColour;
    window.transparentText = true;
    const kv::GameFont font = MakeGameFont(1.0);
    window.textColour = 0xFFFFFF;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (dx != 0 || dy != 0) kv::DrawText(kv::SurfaceId::Window, text, x + dx, y + dy, font);
    window.textColour = 0xB00000;
    kv::DrawText(kv::SurfaceId::Window, text, x, y, font);
    window.textColour = colour;
    window.transparentText = transparent;
    kv::TheCanvas().windowDirty = true;
    RequestRepaint();
}
}  // namespace

namespace {
constexpr int kLeftW = 215, kLeftH = 205, kRightW = 190, kRightH = 215;
constexpr int kEffectW = 330, kEffectH = 320;
// Where the attack scene and a stratagem's effect are drawn; their flags and
// bands stay inside.
constexpr plat::Box kScenePanel{75, 130, 650, 320};
constexpr plat::Box kEffectPanel{200, 130, kEffectW, kEffectH};

// How an attacker's troops play their scene.
struct AttackFrames {
    int frames, row, step, defenderEvery;
    bool arrows;
};

AttackFrames FramesOf(int32_t troop, bool naval) {
    if (naval) return {4, 6 * kLeftH, 0, 3, true};
    switch (troop) {
        case 1: return {4, kLeftH, 70, 3, false};
        case 2: return {4, 2 * kLeftH, 0, 3, true};
        case 3:
        case 5: return {6, troop * kLeftH, 42, 5, false};
        default: return {7, (troop == 4 ? 4 : 0) * kLeftH, 35, 6, false};
    }
}

// The effect sheet's row of a stratagem; -1 plays the attack's frames, -2
// nothing.
int EffectRow(int32_t s) {
    switch (s) {
        case 0:
        case 6:
        case 16: return 0;
        case 1:
        case 2: return 1;
        case 10:
        case 17: return 2;
        case 11: return 3;
        case 12:
        case 13: return 4;
        case 14: return 5;
        case 15:
        case 19: return 6;
        case 23: return 7;
        case 3:
        case 4:
        case 5:
        case 7:
        case 8:
        case 9:
        case 21: return -1;
        default: return -2;
    }
}
}  // namespace

void Fight::ShowAttackScene(int32_t attacker, int32_t defender) {
    const FightHero& a = units[attacker];
    const FightHero& d = units[defender];
    const bool naval = KindAt(d.row, d.col) == 7;
    const AttackFrames f = FramesOf(a.troopType, naval);
    const kv::Picture* back = BattlePicture("Res\\Fight\\SpeBack.sbp");
    const kv::Picture* left = BattlePicture("Res\\Fight\\fight_left.sbp");
    const kv::Picture* right = BattlePicture("Res\\Fight\\fight_right.sbp");
    const int defenderRow = d.troopType >= 0 && d.troopType < kTroopTypes ? d.troopType * kRightH : 0;
    constexpr plat::Box kDefender{500, 200, kRightW, kRightH};
    plat::Box lastFigure, lastArrow;
    for (int i = 0; i < f.frames; ++i) {
        BlitRect(kv::SurfaceId::Back, kScenePanel.x, kScenePanel.y, kScenePanel.w, kScenePanel.h, back, 0, 0,
                 kv::BlitMode::Copy);
        const plat::Box figure{120 + f.step * i, 200, kLeftW, kLeftH};
        BlitRect(kv::SurfaceId::Back, figure.x, figure.y, figure.w, figure.h, left, kLeftW * i, f.row,
                 kv::BlitMode::Copy);
        const int defenderColumn = std::min(i / f.defenderEvery, 2);
        BlitRect(kv::SurfaceId::Back, kDefender.x, kDefender.y, kDefender.w, kDefender.h, right,
                 kRightW * defenderColumn, defenderRow, kv::BlitMode::Copy);
        plat::Box arrow;  // where the troops shoot
        if (f.arrows && (i == 1 || i == 2))
            arrow = DrawBattlePicture(kv::SurfaceId::Back, i == 1 ? "Res\\Fight\\arrow1.sbp" : "Res\\Fight\\arrow2.sbp",
                                      270 + 70 * i, 230);
        ShowSceneFlags(attacker, defender, kScenePanel.x, kScenePanel.w);
        if (i == 0 && !arrowJustShown) {
            PresentNow();
        } else if (i == 0) {
            // Right after the computer's arrow: the panel and the arrow's tile.
            PresentPartNow(plat::Union(plat::Union(kScenePanel, arrow), arrowTile));
        } else {
            // The background and the flags come out the same in every frame:
            // only where the figures and the arrows were and are changes.
            PresentPartNow(
                plat::Union(plat::Union(plat::Union(lastFigure, figure), kDefender), plat::Union(lastArrow, arrow)));
        }
        lastFigure = figure;
        lastArrow = arrow;
        arrowJustShown = false;
        Wait(50);
    }
}

void Fight::ShowSceneFlags(int32_t left, int32_t right, int sceneX, int sceneW) {
    // Each side's flag in the top corner of the scene on its figure's side,
    // and a band of its colour along the ground under that half, so the
    // scene says whose troops strike whose.
    constexpr int kTop = 130 + 30, kBandY = 424, kBandH = 8, kEdge = 10;
    const int mid = sceneX + sceneW / 2, end = sceneX + sceneW;
    auto band = [](int32_t banner, bool sideB, int x0, int x1) {
        FillRect(kv::SurfaceId::Back, x0, kBandY, x1, kBandY + kBandH, 0x000000);
        FillRect(kv::SurfaceId::Back, x0 + 1, kBandY + 1, x1 - 1, kBandY + kBandH - 1, SideFill(banner, sideB));
    };
    const bool leftB = left >= kSideB, rightB = right >= kSideB;
    band(SideBanner(leftB), leftB, sceneX + kEdge, mid - 4);
    band(SideBanner(rightB), rightB, mid + 4, end - kEdge);
    kv::DrawBannerFlag(SideBanner(leftB), sceneX + 15, kTop);
    kv::DrawBannerFlag(SideBanner(rightB), end - 26, kTop);
}

void Fight::ShowHurt(int32_t damage, int32_t exp) {
    LogBegin("Fight::ShowHurt", damage);
    ShowHurtOf(actingUnit, otherUnit, damage, exp, map.cursorRow, map.cursorCol);
}

void Fight::ShowHurtOf(int32_t attacker, int32_t defender, int32_t damage, int32_t exp, int32_t textRow,
                       int32_t textCol) {
    char text[16];
    if (MenuShow() == 1) {
        ShowAttackScene(attacker, defender);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(damage));
        for (int i = 0; text[i] != 0; ++i) {
            const char digit[2] = {text[i], 0};
            const bool shown = WindowShown();
            DrawScreenTextLit(digit, 300 + 50 * i, 200, 100);
            // A digit's cell, with room to spare.
            if (shown) ShowWindowPart(plat::Box{300 + 50 * i - 20, 180, 140, 140});
            if (text[i + 1] != 0) Wait(100);
        }
    } else {
        std::snprintf(text, sizeof text, "-%d", static_cast<int>(damage));
        OutlinedScreenText(text, textCol * kTilePixels, textRow * kTilePixels + 50);
    }
    Wait(1000);
    // Either side may have struck: the frame says whose experience it is.
    MessageFrame(Named(units[attacker].general, "dFgtGetExp"), exp, nullptr, 0);
    arrowJustShown = false;
}

void Fight::ShowSkillHurt(int32_t damage, int32_t exp) {
    LogBegin("Fight::ShowSkillHurt", damage);
    ShowSkillHurtOf(actingUnit, otherUnit, SelectedSkill(), damage, exp);
}

void Fight::ShowSkillHurtOf(int32_t user, int32_t target, int32_t s, int32_t damage, int32_t exp) {
    kv::PlayEffect(kv::StratagemSound(s));
    const int row = EffectRow(s);
    const bool damaging = (s >= 0 && s <= 5) || (s >= 7 && s <= 11) || s == 16 || s == 17;
    if (MenuShow() == 1 && !(damaging && damage == 0)) {
        if (row == -1) {
            ShowAttackScene(user, target);
        } else if (row >= 0) {
            const kv::Picture* effect = BattlePicture("Res\\Fight\\fight_skill.sbp");
            for (int i = 0; i < 6 && effect; ++i) {
                BlitRect(kv::SurfaceId::Back, kEffectPanel.x, kEffectPanel.y, kEffectW, kEffectH, effect,
                         kEffectW * (i % 2), kEffectH * row, kv::BlitMode::Copy);
                ShowSceneFlags(user, target, kEffectPanel.x, kEffectW);
                if (i == 0 && !arrowJustShown)
                    PresentNow();
                else
                    PresentPartNow(i == 0 ? plat::Union(kEffectPanel, arrowTile) : kEffectPanel);
                arrowJustShown = false;
                Wait(200);
            }
        }
    }
    arrowJustShown = false;
    MessageFrame(Named(units[user].general, "dFgtArmsH"), damage, LookupString("dFgtGetExp"), exp);
}

void Fight::ShowHurt2(int32_t slot, int32_t loss) {
    LogBegin("Fight::ShowHurt2", loss);
    MessageFrame(HeroName(units[slot].general), -1, LookupString("dFgtArmsH"), loss);
}

void Fight::SceneView(int32_t slot, int32_t& top, int32_t& left) const {
    const FightHero& u = units[slot];
    left = u.col > 4 && u.col < 27 ? u.col - 4 : u.col > 26 ? kViewLeftMax : 0;
    top = u.row > 2 && u.row < 29 ? u.row - 2 : u.row > 28 ? kViewTopMax : 0;
}

plat::Box Fight::ShowCellScene(int32_t slot, const char* picture, const char* mask, int frameMs) {
    if (!OverflowCheck("fight_scenes", __LINE__, kUnitSlots, slot)) return plat::Box{};
    const FightHero& u = units[slot];
    // The scene's own view around the unit; the player's view stays.
    int32_t top = 0, left = 0;
    SceneView(slot, top, left);
    const int32_t keepTop = map.viewTop, keepLeft = map.viewLeft;
    map.viewTop = top;
    map.viewLeft = left;
    map.LoadFromBMP();
    // The bar names the unit of the scene, not whatever the player's cursor
    // would point at in this borrowed view.
    ShowBarFrame();
    DrawBufferText(HeroName(u.general), 390, 460, 60);
    ShowUnits(0);
    map.viewTop = keepTop;
    map.viewLeft = keepLeft;
    PresentNow();
    const kv::Picture* m = BattlePicture(mask);
    const kv::Picture* p = BattlePicture(picture);
    const int x = (u.col - left) * kTilePixels, y = (u.row - top) * kTilePixels + 50;
    if (!m || !p) return plat::Box{};
    for (int i = 0; i < 5; ++i) {
        BlitRect(kv::SurfaceId::Window, x, y, kTilePixels, kTilePixels, m, i * kTilePixels, 0, kv::BlitMode::Or);
        BlitRect(kv::SurfaceId::Window, x, y, kTilePixels, kTilePixels, p, i * kTilePixels, 0, kv::BlitMode::And);
        // Only the unit's tile changed on the window since it was last shown.
        ShowWindowPart(plat::Box{x, y, kTilePixels, kTilePixels});
        Wait(frameMs);
    }
    return plat::Box{x, y, kTilePixels, kTilePixels};
}

void Fight::AIShowArrowAt(int32_t target) {
    LogBegin("Fight::AIShowArrowAt", target);
    if (!OverflowCheck("fight_scenes", __LINE__, kUnitSlots, target)) return;
    arrowTile = ShowCellScene(target, "Res\\Fight\\atshow.sbp", "Res\\Fight\\atshowmask.sbp", 120);
    arrowJustShown = true;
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
