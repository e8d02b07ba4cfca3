// Drawing the battle: the battlefield with its markers, units, cursor and
// status bar, the open menu, the situation, unit and terrain panels, and
// the timer's blinking of the units.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "battle_pictures.h"
#include "data/period_info.h"
#include "fight.h"
#include "toolkit/banner_flag.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/screen_layout.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"

namespace {
void Number(int32_t value, int x, int y, int size) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    DrawBufferText(text, x, y, size);
}

int CharCount(const char* text) { return static_cast<int>(std::strlen(text)); }

// Where a unit's side flag stands in its tile: its pole this far in from the
// tile's side, its foot this far down from the tile's top.
constexpr int kSideFlagInset = 6;
constexpr int kSideFlagFoot = 26;
// The ring under a unit's feet: its centre in the tile and its radii.
constexpr int kBaseX = 40, kBaseY = 71, kBaseRx = 30, kBaseRy = 8;
}  // namespace

void Fight::Show(int32_t mode) {
    LogBegin("Fight::Show", mode);
    if (mode == kOpening) {
        OpeningSequence();
        return;
    }
    if (panelState == 1 || panelState == 2) {
        ShowSituation();
    } else if (panelState == 3 || panelState == 5) {
        ShowUnitPanel(viewedUnit);
    } else if (panelState == 6) {
        ShowTerrainPanel();
    } else {
        ShowField(blinkPhase, false);
        if (skillMenuOpen) {
            Menu shown = actionMenu;
            SelectMenuItem(shown, 1);
            shown.Show(0);
            units[actingUnit].ShowMenuSkill();
            ShowSkillCosts();
        } else if (actionMenuOpen) {
            actionMenu.Show(0);
        } else if (showFightMenuOpen) {
            ShowOptionMenu(showFightMenu, MenuShow());
        } else if (speedMenuOpen) {
            ShowOptionMenu(speedMenu, MenuSpeed());
        } else if (showMoveMenuOpen) {
            ShowOptionMenu(showMoveMenu, MenuMove());
        } else if (sysMenuOpen) {
            escMenu.Show(0);
        }
        if (panelState == 4) ShowScoutResult();
        if (panelState == 14) ShowWeatherResult();
    }
    RequestRepaint();
}

void Fight::ShowField(int32_t phase, bool toWindow) {
    LogBegin("Fight::ShowField", phase);
    map.LoadFromBMP();
    ShowBar();
    {
        namespace lay = kv::layout;
        const auto at = [](const char* picture, const char* mask, const lay::Rect& r) {
            DrawBattleMasked(picture, mask, r.x, lay::PictureY(r.y));
        };
        DrawBattlePicture(kv::SurfaceId::Back, "Res\\back.sbp", lay::kMenuButton.x, lay::PictureY(lay::kMenuButton.y));
        at("Res\\leftarrow.sbp", "Res\\leftarrowmask.sbp", lay::kBattleLeftArrow);
        at("Res\\rightarrow.sbp", "Res\\rightarrowmask.sbp", lay::kBattleRightArrow);
        at("Res\\uparrow.sbp", "Res\\uparrowmask.sbp", lay::kBattleUpArrow);
        at("Res\\downarrow.sbp", "Res\\downarrowmask.sbp", lay::kBattleDownArrow);
    }
    if (moveMode) ShowSteps(reachGrid, "Res\\Fight\\stepcross.sbp", "Res\\Fight\\stepcrossmask.sbp");
    if (attackMode) ShowSteps(attackGrid, "Res\\Fight\\stepat.sbp", "Res\\Fight\\stepatmask.sbp");
    if (skillTargetMode) ShowSteps(skillGrid, "Res\\Fight\\stepat.sbp", "Res\\Fight\\stepatmask.sbp");
    ShowUnits(phase);
    map.ShowArrow();
    if (toWindow) PresentNow();
}

void Fight::ShowBar() {
    LogBegin("Fight::ShowBar", provisionsA);
    ShowBarFrame();
    ShowGround();
}

void Fight::ShowBarFrame() {
    DrawBattlePicture(kv::SurfaceId::Back, "Res\\Fight\\fight_statue.sbp", 0, 400);
    ShowWeatherBar();
    Number(provisionsA, 60, 460, 60);
}

const char* Fight::GroundText() const {
    static const char* const kMessages[7] = {"",           "dFgtCtMove", "dFgtNoAim", "dFgtErrAim",
                                             "dFgtWhrErr", "dFgtEthErr", "dFgtMpErr"};
    // A refusal hides everything else until a direction key clears it.
    if (messageCode >= 1 && messageCode <= 6) return LookupString(kMessages[messageCode]);
    int32_t slot = UnitAt(CursorRow(), CursorCol(), true);
    if (slot < 0) slot = UnitAt(CursorRow(), CursorCol(), false);
    if (slot >= 0) return HeroName(units[slot].general);
    const int32_t t = TileAt(CursorRow(), CursorCol());
    if (t < 1 || t > 45) return "";
    const int32_t g = t == 1 ? 1 : t == 2 ? 0 : t == 3 ? 5 : t == 4 ? 4 : t == 5 ? 3 : t <= 15 ? 2 : t == 41 ? 6 : 7;
    return LookupStringField("dFgtTrnInf", g, 2);
}

void Fight::ShowGround() {
    LogBegin("Fight::ShowGround", messageCode);
    const char* text = GroundText();
    if (*text) DrawBufferText(text, 390, 460, 60);
}

void Fight::ShowSteps(const int32_t grid[kGridSize][kGridSize], const char* picture, const char* mask) {
    for (int32_t i = 0; i < kViewRows; ++i)
        for (int32_t j = 0; j < kViewCols; ++j)
            if (grid[map.viewTop + i][map.viewLeft + j] == 1)
                DrawBattleMasked(picture, mask, j * kTilePixels, i * kTilePixels);
}

void Fight::ShowUnits(int32_t phase) {
    // Only the units in the view: the others would fall outside the screen.
    for (int32_t s = 0; s < kUnitSlots; ++s) {
        if (!Living(s)) continue;
        const int32_t x = units[s].col - map.viewLeft, y = units[s].row - map.viewTop;
        if (x >= 0 && x < kViewCols && y >= 0 && y < kViewRows) ShowUnit(s, x, y, phase);
    }
}

int32_t Fight::SideBanner(bool sideB) const {
    auto valid = [](int32_t b) { return b >= 0 && b < kv::kBannerCount; };
    // Without a banner of its own the player's side flies blue and the enemy
    // red; in the plain styles white cloth against black.
    const int32_t a = valid(bannerA) ? bannerA : 1;
    if (!sideB) return a;
    if (valid(bannerB) && bannerB != a) return bannerB;
    return a == 0 ? 1 : 0;
}

void Fight::ShowUnit(int32_t slot, int32_t x, int32_t y, int32_t phase) {
    const bool inView = x >= 0 && x < kViewCols && y >= 0 && y < kViewRows;
    const bool sideB = slot >= kSideB;
    const int tileX = kTilePixels * x, tileY = kTilePixels * y + 50;
    // A unit of the player's side that has had its turn stands on a shaded
    // ring, so that the ones still to act are seen at a glance.
    if (inView) ShowSideBase(SideBanner(sideB), sideB, tileX, tileY, !sideB && units[slot].canAct == 0);
    units[slot].Show(x, y, phase);
    if (!inView) return;
    // The flag stands in the top corner the figure faces: its troop pennant
    // flies in the other one.
    const bool right = units[slot].facing == 0;
    const int px = tileX + (right ? kTilePixels - kSideFlagInset - 14 : kSideFlagInset);
    DrawBattleFlag(SideBanner(sideB), px, tileY + kSideFlagFoot);
}

void Fight::ShowSideBase(int32_t banner, bool sideB, int tileX, int tileY, bool spent) {
    // A ring of ground under the figure's feet: in the colour style its
    // banner's colour in a dark rim, in the plain styles side A's black and
    // side B's white in a black rim, as on the small map.
    const uint32_t inside = SideFill(banner, sideB);
    kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
    back.NoteDrawnRows(tileY + kBaseY - kBaseRy - 1, tileY + kBaseY + kBaseRy + 2);
    // The ring's shape is the same in every tile: worked out once, by the
    // distance from its centre (0 outside, 1 the rim, 2 the inside). Along a
    // row the distance falls and rises again, so each row is a stretch of
    // rim, one of inside and one of rim.
    constexpr int kBoxW = 2 * kBaseRx + 3, kBoxH = 2 * kBaseRy + 3;
    struct RingRow {
        int rimFrom = 0, insideFrom = 0, insideTo = 0, rimTo = 0;  // [rimFrom, rimTo) drawn
    };
    static const auto rows = [] {
        std::array<RingRow, kBoxH> out{};
        for (int j = 0; j < kBoxH; ++j) {
            int shape[kBoxW];
            for (int i = 0; i < kBoxW; ++i) {
                const double dx = static_cast<double>(i - kBaseRx - 1) / kBaseRx;
                const double dy = static_cast<double>(j - kBaseRy - 1) / kBaseRy;
                const double d = dx * dx + dy * dy;
                shape[i] = d > 1.0 ? 0 : d > 0.55 ? 1 : 2;
            }
            RingRow& r = out[j];
            int i = 0;
            while (i < kBoxW && shape[i] == 0) ++i;
            r.rimFrom = i;
            while (i < kBoxW && shape[i] == 1) ++i;
            r.insideFrom = i;
            while (i < kBoxW && shape[i] == 2) ++i;
            r.insideTo = i;
            while (i < kBoxW && shape[i] == 1) ++i;
            r.rimTo = i;
        }
        return out;
    }();
    const int left = tileX + kBaseX - kBaseRx - 1, top = tileY + kBaseY - kBaseRy - 1;
    const uint32_t spentShade = kv::ColourStyle() ? 0x808080 : 0xFFFFFF;
    for (int j = 0; j < kBoxH; ++j) {
        const int py = top + j;
        if (py < 0 || py >= kv::kH) continue;
        const RingRow& r = rows[j];
        uint32_t* row = &back.px[py * kv::kW];
        // [from, to) of the box's row, kept on the screen.
        const auto put = [&](int from, int to, auto colourAt) {
            for (int i = std::max(from, -left); i < std::min(to, kv::kW - left); ++i) row[left + i] = colourAt(i);
        };
        put(r.rimFrom, r.insideFrom, [](int) { return 0x000000u; });
        // Spent: every other pixel of the inside grey (white in the plain
        // styles), a shade neither side's own ring has.
        if (spent)
            put(r.insideFrom, r.insideTo, [&](int i) { return (i + j) % 2 == 0 ? spentShade : inside; });
        else
            put(r.insideFrom, r.insideTo, [&](int) { return inside; });
        put(r.insideTo, r.rimTo, [](int) { return 0x000000u; });
    }
}

uint32_t Fight::SideFill(int32_t banner, bool sideB) {
    if (kv::ColourStyle()) return banner >= 0 && banner < kv::kBannerCount ? kv::kBannerColours[banner] : 0x808080;
    return sideB ? 0xFFFFFF : 0x000000;
}

void Fight::TimerStep() {
    blinkPhase ^= 1;
    if (AnyModeOpen()) return;
    ShowField(blinkPhase, true);
}

void ShowOptionMenu(Menu& menu, int32_t chosen) {
    menu.Show(0);
    const int32_t line = chosen - menu.offset;
    if (line < 0 || line >= menu.lines) return;
    // An inverted square in the line's last cell: it shows on the
    // highlighted line as well as on the others.
    const int cell = kv::layout::kMenuCell;
    const int size = 16;
    BlitRect(kv::SurfaceId::Back, menu.left + cell * (menu.width - 1) + (cell - size) / 2,
             menu.top + cell * line + (cell - size) / 2, size, size, nullptr, 0, 0, kv::BlitMode::Invert);
}

void Fight::ShowSkillCosts() {
    const FightHero& u = units[actingUnit];
    const Menu& m = u.skillMenu;
    const int cell = kv::layout::kMenuCell;
    const int right = m.left + cell * m.width;
    // The unit's points above the menu, each stratagem's cost beside it.
    // Three letters of the label, a gap and three digits fit the top box;
    // two digits of a cost fit the column.
    constexpr int kLetter = 50, kDigit = 25, kColumn = 75;
    DrawFrameRect(kv::SurfaceId::Back, m.left, m.top - cell, m.left + 3 * kLetter + 15 + 3 * kDigit + 10, m.top);
    DrawBufferText(LookupStringField("dFgtHlpGen", 8, 3), m.left + 5, m.top - cell + 5, 50);
    Number(u.skillPoints, m.left + 3 * kLetter + 15, m.top - cell + 5, 50);
    DrawFrameRect(kv::SurfaceId::Back, right, m.top, right + kColumn, m.top + cell * m.lines);
    for (int32_t i = 0; i < m.lines; ++i) {
        const int32_t item = m.offset + i;
        if (item < 0 || item >= u.skillCount || item >= kSkillListSize) continue;
        Number(SkillCost(u.skillList[item]), right + 10, m.top + cell * i + 5, 50);
    }
}

void Fight::ShowSituation() {
    LogBegin("Fight::ShowSituation", panelState);
    // A ground of its own: the shared white page carries another screen's
    // seal and box.
    DrawPicture("Res\\Fight\\fight_situation.sbp", 0, 0);
    DrawBufferText(LookupString("dPowerCmp"), 20, 60, 60);
    DrawBufferText(LookupString("dDaysInf"), 20, 130, 60);
    DrawBufferText(LookupString("dReserve0"), 80, 220, 60);
    char days[16];
    std::snprintf(days, sizeof days, "%d", static_cast<int>(day - 1));
    DrawBufferText(days, 135 - CharCount(days) * 25 / 2, 130, 60);
    DrawFrameRect(kv::SurfaceId::Back, 115, 295, 280, 455);
    ShowSmallMap();
    const bool sideB = panelState == 1;
    DrawFrameRect(kv::SurfaceId::Back, 400, 55, 795, 125);
    DrawBufferText(LookupString("dArmyInf"), 600, 60, 60);
    int32_t leader = sideB ? leaderNameB : leaderNameA;
    if (leader > 300) leader -= 300;
    DrawBufferText(HeroName(leader), 410, 60, 60);
    DrawFrameRect(kv::SurfaceId::Back, 400, 125, 795, 195);
    DrawBufferText(LookupString("dProvInf"), 410, 130, 60);
    if (!sideB)
        Number(provisionsA, 550, 130, 60);
    else if (enemyProvisionsKnown)
        Number(provisionsB, 550, 130, 60);
    else
        DrawBufferText(LookupString("dNoView"), 550, 130, 60);
    DrawFrameRect(kv::SurfaceId::Back, 400, 195, 795, 520);
    int32_t slots[kPageRows];
    const int32_t n = PageSlots(sideB, slots);
    for (int32_t k = 0; k < n; ++k) {
        const FightHero& u = units[slots[k]];
        DrawBufferText(HeroName(u.general), 410, 200 + 60 * k, 60);
        Number(u.soldiers, 600, 200 + 60 * k, 60);
    }
}

void Fight::ShowSmallMap() {
    // One 5 x 5 cell a tile, from (120, 300). The city's cells are a black
    // and white checker, which reads on the panel's ground in every style.
    // A unit fills its cell with its side's colour (in the plain styles side
    // A black, side B white) with a dark line on its right and lower edge to
    // part it from its neighbours (side B's white a whole rim, so it shows on
    // the plain styles' white ground); on the city it shrinks to the cell's
    // middle so the city shows round it.
    constexpr int kX = 120, kY = 300, kCell = 5;
    constexpr uint32_t kInk = 0x000000, kPaper = 0xFFFFFF;
    kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
    back.NoteDrawnRows(0, kv::kH);
    auto dot = [&](int px, int py, uint32_t rgb) {
        if (px >= 0 && px < kv::kW && py >= 0 && py < kv::kH) back.px[py * kv::kW + px] = rgb;
    };
    for (int32_t r = 0; r < kGridSize; ++r)
        for (int32_t c = 0; c < kGridSize; ++c) {
            if (KindAt(r, c) != kCityTileKind) continue;
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x)
                    dot(kX + c * kCell + x, kY + r * kCell + y, (x + y) % 2 == 0 ? kInk : kPaper);
        }
    for (int32_t s = 0; s < kUnitSlots; ++s) {
        if (!Living(s)) continue;
        const FightHero& u = units[s];
        const uint32_t inside = SideFill(SideBanner(s >= kSideB), s >= kSideB);
        const bool onCity = KindAt(u.row, u.col) == kCityTileKind;
        const bool hollow = s >= kSideB && !kv::ColourStyle();
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const int px = kX + u.col * kCell + x, py = kY + u.row * kCell + y;
                if (onCity) {
                    if (x >= 1 && x <= 3 && y >= 1 && y <= 3) dot(px, py, inside);
                } else {
                    // Side B's white on the plain styles' white ground gets a
                    // whole rim.
                    const bool rim = x == kCell - 1 || y == kCell - 1 || (hollow && (x == 0 || y == 0));
                    dot(px, py, rim ? kInk : inside);
                }
            }
    }
}

int32_t Fight::PageSlots(bool sideB, int32_t slots[kPageRows]) const {
    const int32_t first = sideB ? kSideB : 0;
    const int32_t count = sideB ? unitCountB : unitCountA;
    const int32_t page = sideB ? pageB : pageA;
    int32_t n = 0;
    for (int32_t k = 0; k < kPageRows; ++k) {
        const int32_t i = page * kPageRows + k;
        if (i < 0 || i >= count || i >= kSideSlots || units[first + i].general < 0) break;
        slots[n++] = first + i;
    }
    return n;
}

namespace {
// One line of the unit panel: each text at its place, or just after the
// text before it when our wider letters would run into it.
class PanelLine {
public:
    explicit PanelLine(const kv::GameFont& font) : font_(font) {}
    void Text(const char* text, int x, int y) {
        if (y != y_) y_ = y, end_ = 0;
        const int at = std::max(x, end_ + kGap);
        end_ = std::max(end_, at + kv::DrawText(kv::SurfaceId::Back, text, at, y, font_));
    }
    void Number(int32_t value, int x, int y) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
        Text(text, x, y);
    }
    // A number that must end by `right`: drawn further left, and then
    // smaller, when it would not (a digit is half a cell wide).
    void NumberEndingBy(int32_t value, int x, int y, int right) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
        const int digits = static_cast<int>(std::strlen(text));
        if (y != y_) y_ = y, end_ = 0;
        const int earliest = end_ + kGap;
        int at = std::min(std::max(x, earliest), right - digits * font_.height / 2);
        kv::GameFont font = font_;
        if (at < earliest) {
            at = earliest;
            font.height = std::max(2 * (right - at) / digits, 10);
        }
        end_ = std::max(end_, at + kv::DrawText(kv::SurfaceId::Back, text, at, y + font_.height - font.height, font));
    }

private:
    static constexpr int kGap = 8;
    const kv::GameFont& font_;
    int y_ = -1, end_ = 0;
};
}  // namespace

void Fight::ShowUnitPanel(int32_t slot) {
    LogBegin("Fight::ShowUnitPanel", slot);
    if (!OverflowCheck("fight_view", __LINE__, kUnitSlots, slot)) return;
    ComputeAtDf(slot);
    FightHero& u = units[slot];
    DrawFrameRect(kv::SurfaceId::Back, 20, 70, 780, 510);
    const kv::GameFont font = MakeGameFont(1.0);
    SetTextColourPair(0, kv::SurfaceId::Back);
    PanelLine line(font);
    auto label = [&](int32_t index, int32_t width, int x, int y) {
        line.Text(LookupStringField("dFgtHlpGen", index, width), x, y);
    };
    // Row by row, left to right, so each text knows where the last ended.
    label(0, 3, 40, 80);
    line.Number(u.level, 180, 80);
    label(1, 3, 250, 80);
    if (u.troopType >= 0 && u.troopType < kTroopTypes)
        line.Text(LookupStringField("dFgtGenTyp", u.troopType, 1), 430, 80);
    label(2, 4, 40, 145);
    line.Number(u.force, 290, 145);
    label(6, 2, 370, 145);
    label(7, 2, 40, 210);
    line.Number(u.intellect, 120, 210);
    label(6, 3, 200, 210);
    line.Number(u.experience, 410, 210);
    label(7, 3, 40, 310);
    line.Number(u.rating, 180, 310);
    label(8, 3, 280, 310);
    line.Number(u.skillPoints, 470, 310);
    label(9, 3, 540, 310);
    // The whole attack on its label's line, inside the panel's frame.
    line.NumberEndingBy(u.atk, 720, 310, 770);
    label(10, 3, 120, 375);
    line.Number(u.def, 310, 375);
    label(11, 3, 400, 375);
    line.Number(u.soldiers, 610, 375);
    label(12, 3, 40, 440);
    if (u.status >= 0 && u.status <= 7) {
        char key[16];
        std::snprintf(key, sizeof key, "dFgtState%d", static_cast<int>(u.status));
        line.Text(LookupString(key), 220, 440);
    }
    kv::SurfaceOf(kv::SurfaceId::Back).textColour = 0;
    DrawFrameRect(kv::SurfaceId::Back, 520, 80, 770, 300);
    char sheet[48];
    std::snprintf(sheet, sizeof sheet, "Res\\Head\\%s.sbp", PeriodStem(period));
    if (portrait.Init(sheet, u.general)) portrait.Show(590, 85);
    const char* name = HeroName(u.general);
    DrawBufferText(name, 640 - CharCount(name) * 25 / 2, 230, 50);
}

void Fight::ShowTerrainPanel() {
    LogBegin("Fight::ShowTerrainPanel");
    DrawFrameRect(kv::SurfaceId::Back, 20, 70, 780, 510);
    const int32_t t = KindAt(CursorRow(), CursorCol());
    if (t < 0 || t > 7) return;
    char key[16];
    std::snprintf(key, sizeof key, "dTerrInf%d", static_cast<int>(t));
    const int lines = t >= 2 && t <= 6 ? 3 : 2;
    for (int i = 0; i < lines; ++i) DrawBufferText(LookupStringField(key, i, 11), 40, 80 + 80 * i, 60);
}
