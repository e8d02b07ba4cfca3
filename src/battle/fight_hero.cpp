// A battle unit: set-up, start anchors, formation placement and drawing.
#include "fight_hero.h"

#include "battle_pictures.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "battle_pictures.h"
#include "fight_tables.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/text_tables.h"

void FightHero::Reset(int32_t p, int32_t city) {
    period = p;
    battlefield = city;
    canAct = 1;
    skillPoints = atk = def = status = skillCount = isRuler = 0;
    std::fill(std::begin(skillList), std::end(skillList), -1);
}

void FightHero::Init(int32_t p, int32_t city) {
    LogBegin("FightHero::Init", city);
    Reset(p, city);
    const int32_t n = BattleMapOf(battlefield);
    for (int32_t r = 0; r < kGridSize; ++r)
        for (int32_t c = 0; c < kGridSize; ++c) tiles[r][c] = TileTables().maps[n][r][c];
    ReadTroopSkills();
    GetStartPosition();
    ReadFormations();
}

void FightHero::InitLike(const FightHero& first) {
    Reset(first.period, first.battlefield);
    // What Init read from the tables, and the start places it worked out.
    std::memcpy(tiles, first.tiles, sizeof tiles);
    std::memcpy(troopSkillCount, first.troopSkillCount, sizeof troopSkillCount);
    std::memcpy(troopSkills, first.troopSkills, sizeof troopSkills);
    std::memcpy(defStartRow, first.defStartRow, sizeof defStartRow);
    std::memcpy(defStartCol, first.defStartCol, sizeof defStartCol);
    std::memcpy(approachRow, first.approachRow, sizeof approachRow);
    std::memcpy(approachCol, first.approachCol, sizeof approachCol);
    std::memcpy(formationRow, first.formationRow, sizeof formationRow);
    std::memcpy(formationCol, first.formationCol, sizeof formationCol);
    defenderRow = first.defenderRow, defenderCol = first.defenderCol;
    attackerRow = first.attackerRow, attackerCol = first.attackerCol;
    approach = first.approach;
}

int32_t FightHero::KeyDown(int32_t /*key*/) { return 0; }

void FightHero::ReadTroopSkills() {
    // For each troop type a count, then that many stratagem ids; a count
    // outside the list is damaged and ends the reading.
    if (!BattleTableUsable("Res\\Fight\\fightheroskillid.sdt")) return;
    kv::IntReader in("Res\\Fight\\fightheroskillid.sdt");
    for (int32_t t = 0; t < kTroopTypes; ++t) {
        int32_t n = 0;
        if (!in.Next(n)) return;
        if (!OverflowCheck("fight_hero", __LINE__, kSkillListSize + 1, n)) return;
        for (int32_t i = 0; i < n; ++i) {
            if (!in.Next(troopSkills[t][i])) {
                troopSkillCount[t] = i;
                return;
            }
        }
        troopSkillCount[t] = n;
    }
}

void FightHero::ReadFormations() {
    // 80 row offsets (approach by approach, slots 0..9), then 80 columns.
    if (!BattleTableUsable("Res\\Fight\\fightheropos.sdt")) return;
    kv::IntReader in("Res\\Fight\\fightheropos.sdt");
    for (int32_t a = 0; a < kApproaches; ++a)
        for (int32_t s = 0; s < kSideSlots; ++s)
            if (!in.Next(formationRow[a][s])) return;
    for (int32_t a = 0; a < kApproaches; ++a)
        for (int32_t s = 0; s < kSideSlots; ++s)
            if (!in.Next(formationCol[a][s])) return;
}

void FightHero::GetStartPosition() {
    LogBegin("FightHero::GetStartPosition", battlefield);
    const int32_t n = BattleMapOf(battlefield);
    ReadStartTables(defStartRow, defStartCol, approachRow, approachCol);
    defenderRow = defStartRow[n] + 2;
    defenderCol = defStartCol[n] + 4;
    approach = GetMyPosition();
    // Attackers from a city that is none of the approaches come by the first
    // one, as their formation does.
    const int32_t a = std::max(approach, 1) - 1;
    attackerRow = approachRow[a] + 2;
    attackerCol = approachCol[a] + 4;
}

int32_t FightHero::GetMyPosition() {
    LogBegin("FightHero::GetMyPosition", fromCity);
    return ApproachOf(battlefield, fromCity);
}

void FightHero::SetPosition(int32_t slot) {
    LogBegin("FightHero::SetPosition", slot);
    if (!OverflowCheck("fight_hero", __LINE__, kUnitSlots, slot)) return;
    const int32_t a = std::clamp(approach - 1, 0, kApproaches - 1);
    const bool sideA = slot < kSideSlots;
    const int32_t s = sideA ? slot : slot - kSideSlots;
    // Side A attacks in war type 0 and defends otherwise; side B the reverse.
    const bool attacking = sideA == (warType == 0);
    row = (attacking ? attackerRow : defenderRow) + formationRow[a][s];
    col = (attacking ? attackerCol : defenderCol) + formationCol[a][s];
    facing = sideA ? 0 : 1;
}

int32_t FightHero::CheckIfRiver() {
    if (!OverflowCheck("fight_hero", __LINE__, kGridSize, row)) return 0;
    if (!OverflowCheck("fight_hero", __LINE__, kGridSize, col)) return 0;
    return IsWaterTile(tiles[row][col]) ? 1 : 0;
}

int32_t FightHero::SpritePair() {
    if (CheckIfRiver()) return kBoatColumns;
    return OverflowCheck("fight_hero", __LINE__, kTroopTypes, troopType) ? troopType : -1;
}

void FightHero::Draw(bool toWindow, int32_t x, int32_t y, int32_t column) {
    // Sprite cells: column pair by troop type (boats last), row by facing.
    if (!OverflowCheck("fight_hero", __LINE__, 2 * (kBoatColumns + 1), column)) return;
    if (!OverflowCheck("fight_hero", __LINE__, 2, facing)) return;
    if (x < 0 || x >= kViewCols || y < 0 || y >= kViewRows) return;  // off the view
    const auto target = toWindow ? kv::SurfaceId::Window : kv::SurfaceId::Back;
    const kv::Picture* mask = BattlePicture("Res\\Fight\\fight_bingmask.sbp");
    const kv::Picture* sprite = BattlePicture("Res\\Fight\\fight_bing.sbp");
    if (!mask || !sprite) {
        WriteLog(2, "FightHero::Draw", "Res\\Fight\\fight_bing.sbp missing", column);
        return;
    }
    const int32_t px = kTilePixels * x, py = kTilePixels * y + 50;
    const int32_t sx = kTilePixels * column, sy = kTilePixels * facing;
    const auto holds = [sx, sy](const kv::Picture* p) {
        return p->decoded() && sx + kTilePixels <= p->width() && sy + kTilePixels <= p->height();
    };
    if (!holds(mask) || !holds(sprite)) {
        BlitRect(target, px, py, kTilePixels, kTilePixels, mask, sx, sy, kv::BlitMode::Or);
        BlitRect(target, px, py, kTilePixels, kTilePixels, sprite, sx, sy, kv::BlitMode::And);
        return;
    }
    // The mask's black and the figure in one pass over the cell, as the two
    // copies above would leave it.
    kv::Surface& out = kv::SurfaceOf(target);
    if (toWindow) kv::TheCanvas().windowDirty = true;
    out.NoteDrawnRows(py, py + kTilePixels);
    for (int j = 0; j < kTilePixels; ++j)
        MaskedRow(&out.px[(py + j) * kv::kW + px], mask->Row(sy + j) + sx, sprite->Row(sy + j) + sx, kTilePixels);
}

void FightHero::Show(int32_t x, int32_t y, int32_t phase) {
    // Not traced: every figure of every frame passes here, and the trace
    // writes each line through to the disk.
    const int32_t pair = SpritePair();
    if (pair >= 0) Draw(false, x, y, 2 * pair + (canAct == 1 ? (phase & 1) : 0));
    RequestRepaint();
    SetSkillList();
}

void FightHero::ShowDirct(int32_t x, int32_t y) {
    LogBegin("FightHero::ShowDirct", general);
    const int32_t pair = SpritePair();
    if (pair >= 0) Draw(true, x, y, 2 * pair);
    SetSkillList();
}
