// The short scenes of the battle: the attack and stratagem scenes that the
// option shows, the damage and experience they cost and earn, a status's
// daily loss, and a unit rising a level or falling.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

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

constexpr uint32_t kRim = 0xFFFFFF, kInk = 0xB00000;

// A share a of 255 of colour over px, as text is laid on the screen.
uint32_t BlendOver(uint32_t px, uint32_t colour, uint32_t a) {
    const uint32_t ia = 255 - a;
    const uint32_t r = (((colour >> 16) & 0xFF) * a + ((px >> 16) & 0xFF) * ia) / 255;
    const uint32_t g = (((colour >> 8) & 0xFF) * a + ((px >> 8) & 0xFF) * ia) / 255;
    const uint32_t b = ((colour & 0xFF) * a + (px & 0xFF) * ia) / 255;
    return (r << 16) | (g << 8) | b;
}
constexpr int kRimWidth = 2;

// Text straight onto the window, dark inside a light rim, so that it reads
// on grass, water and the figures alike: the rim is the text drawn light at
// every offset up to two pixels around, the dark text last on top.
void OutlinedByPasses(const char* text, int x, int y, const kv::GameFont& font) {
    kv::Surface& window = kv::SurfaceOf(kv::SurfaceId::Window);
    window.textColour = kRim;
    for (int dy = -kRimWidth; dy <= kRimWidth; ++dy)
        for (int dx = -kRimWidth; dx <= kRimWidth; ++dx)
            if (dx != 0 || dy != 0) kv::DrawText(kv::SurfaceId::Window, text, x + dx, y + dy, font);
    window.textColour = kInk;
    kv::DrawText(kv::SurfaceId::Window, text, x, y, font);
}

// The same pixels from a single drawing of the text. Its coverage is read
// from a drawing of it light on black in a corner of the scratch surface,
// which is then put back as it was. A pixel that some light copy covers
// fully is light from then on (light over light stays light), so only the
// dark text's edge is laid over it; a pixel on the rim's soft outer edge
// gets each copy's share in turn, as the copies would give it. False, with
// nothing drawn, when the text does not fit the corner.
bool OutlinedFromCoverage(const char* text, int x, int y, const kv::GameFont& font) {
    const int h = std::min(font.height, kv::kH);
    const int margin = h;
    const int w = static_cast<int>(std::strlen(text)) * (h / 2 + 1) + 2 * margin, rows = h + 2 * margin;
    if (h < kRimWidth || w > kv::kW || rows > kv::kH) return false;
    kv::Surface& scratch = kv::SurfaceOf(kv::SurfaceId::Scratch);
    std::vector<uint32_t> kept(static_cast<size_t>(w) * rows);
    for (int j = 0; j < rows; ++j) {
        uint32_t* row = &scratch.px[j * kv::kW];
        std::memcpy(&kept[static_cast<size_t>(j) * w], row, static_cast<size_t>(w) * 4);
        std::memset(row, 0, static_cast<size_t>(w) * 4);
    }
    const int keptTop = scratch.drawnTop, keptBottom = scratch.drawnBottom;
    const bool transparent = scratch.transparentText;
    const uint32_t colour = scratch.textColour;
    scratch.transparentText = true;
    scratch.textColour = kRim;
    kv::DrawText(kv::SurfaceId::Scratch, text, margin, margin, font);
    std::vector<uint8_t> cover(static_cast<size_t>(w) * rows);
    for (int j = 0; j < rows; ++j) {
        uint32_t* row = &scratch.px[j * kv::kW];
        for (int i = 0; i < w; ++i) cover[static_cast<size_t>(j) * w + i] = static_cast<uint8_t>(row[i] & 0xFF);
        std::memcpy(row, &kept[static_cast<size_t>(j) * w], static_cast<size_t>(w) * 4);
    }
    scratch.transparentText = transparent;
    scratch.textColour = colour;
    scratch.drawnTop = keptTop, scratch.drawnBottom = keptBottom;
    // The inked box, which must keep clear of the corner's edges.
    int x0 = w, x1 = 0, y0 = rows, y1 = 0;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < w; ++i)
            if (cover[static_cast<size_t>(j) * w + i]) {
                x0 = std::min(x0, i), x1 = std::max(x1, i + 1);
                y0 = std::min(y0, j), y1 = std::max(y1, j + 1);
            }
    if (x1 == 0) return true;  // nothing to draw
    if (x0 < 2 * kRimWidth || y0 < 2 * kRimWidth || x1 > w - 2 * kRimWidth || y1 > rows - 2 * kRimWidth) return false;
    const auto at = [&](int i, int j) { return cover[static_cast<size_t>(j) * w + i]; };
    // Whether a light copy covers a cell fully: spread over the rim's reach
    // along the rows, then down the columns.
    std::vector<uint8_t> across(cover.size(), 0), full(cover.size(), 0);
    for (int j = y0; j < y1; ++j)
        for (int i = x0 - kRimWidth; i < x1 + kRimWidth; ++i) {
            uint8_t any = 0;
            for (int d = -kRimWidth; d <= kRimWidth; ++d) any |= at(i - d, j) == 255;
            across[static_cast<size_t>(j) * w + i] = any;
        }
    for (int j = y0 - kRimWidth; j < y1 + kRimWidth; ++j)
        for (int i = x0 - kRimWidth; i < x1 + kRimWidth; ++i) {
            uint8_t any = 0;
            for (int d = -kRimWidth; d <= kRimWidth; ++d) {
                const int k = j - d;
                if (k >= y0 && k < y1) any |= across[static_cast<size_t>(k) * w + i];
            }
            full[static_cast<size_t>(j) * w + i] = any;
        }
    kv::Surface& window = kv::SurfaceOf(kv::SurfaceId::Window);
    const int left = x - margin, top = y - margin;  // the corner's origin on the window
    window.NoteDrawnRows(top + y0 - kRimWidth, top + y1 + kRimWidth);
    for (int j = y0 - kRimWidth; j < y1 + kRimWidth; ++j) {
        const int sy = top + j;
        if (sy < 0 || sy >= kv::kH) continue;
        for (int i = x0 - kRimWidth; i < x1 + kRimWidth; ++i) {
            const int sx = left + i;
            if (sx < 0 || sx >= kv::kW) continue;
            uint32_t& px = window.px[sy * kv::kW + sx];
            const uint8_t ink = at(i, j);
            if (ink == 255) {
                px = kInk;
                continue;
            }
            uint32_t c = px;
            if (full[static_cast<size_t>(j) * w + i]) {
                c = kRim;
            } else {
                // The copies in the order they would be drawn: the one
                // drawn dy, dx away covers this pixel by its own (-dx, -dy).
                for (int dy = -kRimWidth; dy <= kRimWidth; ++dy)
                    for (int dx = -kRimWidth; dx <= kRimWidth; ++dx) {
                        if (dx == 0 && dy == 0) continue;
                        const uint8_t a = at(i - dx, j - dy);
                        if (a) c = a == 255 ? kRim : BlendOver(c, kRim, a);
                    }
            }
            if (ink) c = BlendOver(c, kInk, ink);
            px = c;
        }
    }
    return true;
}

void OutlinedScreenText(const char* text, int x, int y) {
    kv::Surface& window = kv::SurfaceOf(kv::SurfaceId::Window);
    const bool transparent = window.transparentText;
    const uint32_t colour = window.textColour;
    window.transparentText = true;
    const kv::GameFont font = MakeGameFont(1.0);
    if (!OutlinedFromCoverage(text, x, y, font)) OutlinedByPasses(text, x, y, font);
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
    const auto arrowPicture = [](int i) { return i == 1 ? "Res\\Fight\\arrow1.sbp" : "Res\\Fight\\arrow2.sbp"; };
    const auto shoots = [&f](int i) { return f.arrows && (i == 1 || i == 2); };
    plat::Box lastFigure, lastArrow;
    for (int i = 0; i < f.frames; ++i) {
        const plat::Box figure{120 + f.step * i, 200, kLeftW, kLeftH};
        // The first frame lays the whole background; the others only where
        // a figure or an arrow was or will be. The flags and bands are laid
        // again on every frame, over themselves where they stay.
        plat::Box ground = kScenePanel;
        if (i > 0) {
            plat::Box arrowNext;
            if (shoots(i)) {
                const kv::Picture* shot = BattlePicture(arrowPicture(i));
                const int ax = 270 + 70 * i, ay = 230 + 50;
                arrowNext = shot ? plat::Box{ax, ay, std::min(shot->width(), kv::kW), std::min(shot->height(), kv::kH - 120)}
                              : plat::Box{ax, ay, kv::kW, kv::kH - 120};
            }
            const plat::Box changes =
                plat::Union(plat::Union(plat::Union(lastFigure, figure), kDefender), plat::Union(lastArrow, arrowNext));
            const int x0 = std::max(changes.x, kScenePanel.x), y0 = std::max(changes.y, kScenePanel.y);
            const int x1 = std::min(changes.x + changes.w, kScenePanel.x + kScenePanel.w);
            const int y1 = std::min(changes.y + changes.h, kScenePanel.y + kScenePanel.h);
            ground = x1 > x0 && y1 > y0 ? plat::Box{x0, y0, x1 - x0, y1 - y0} : plat::Box{};
        }
        if (!ground.empty())
            BlitRect(kv::SurfaceId::Back, ground.x, ground.y, ground.w, ground.h, back, ground.x - kScenePanel.x,
                     ground.y - kScenePanel.y, kv::BlitMode::Copy);
        BlitRect(kv::SurfaceId::Back, figure.x, figure.y, figure.w, figure.h, left, kLeftW * i, f.row,
                 kv::BlitMode::Copy);
        const int defenderColumn = std::min(i / f.defenderEvery, 2);
        BlitRect(kv::SurfaceId::Back, kDefender.x, kDefender.y, kDefender.w, kDefender.h, right,
                 kRightW * defenderColumn, defenderRow, kv::BlitMode::Copy);
        plat::Box arrow;  // where the troops shoot
        if (shoots(i)) arrow = DrawBattlePicture(kv::SurfaceId::Back, arrowPicture(i), 270 + 70 * i, 230);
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
    DrawBattleFlag(SideBanner(leftB), sceneX + 15, kTop);
    DrawBattleFlag(SideBanner(rightB), end - 26, kTop);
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
