// Battle units: set-up, start anchors and formations, sprites on land and
// water, and the stratagem list and menu, on small tables of the test's own.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "battle/fight_hero.h"
#include "battle/fightmap.h"
#include "bmp_fixture.h"
#include "fresh_process.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/name_tables.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"
#include "toolkit/text_tables.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// The mask sheet's cell (column, row) has its own colour; the sprite sheet
// is white, so a drawn cell shows the mask colour over a black back buffer.
uint32_t CellColour(int column, int row) {
    return 0x100000u * static_cast<uint32_t>(row + 1) + 0x10u * static_cast<uint32_t>(column + 1);
}

// Offsets that differ from approach to approach and slot to slot.
int32_t RowOffset(int a, int s) { return a * 2 + s - 10; }
int32_t ColOffset(int a, int s) { return 5 - a - 2 * s; }

std::string Zeros(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "0\n";
    return out;
}

class FightHeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::StartAfresh(root);
        TileTables() = TileInfo{};
        // City 0 fights on map 0: all grass, a stream at (5, 5), the town
        // tile 41 at (5, 6).
        std::string map;
        for (int r = 0; r < kGridSize; ++r)
            for (int c = 0; c < kGridSize; ++c)
                map += std::to_string(r == 5 && c == 5 ? 16 : r == 5 && c == 6 ? 41 : 1) + (c == 31 ? "\n" : " ");
        Write("Res/Fight/fightmap00.sdt", map);
        Write("Res/Fight/fightmapid.sdt", Zeros(kFightCities));
        // Defenders of map 0 at (10, 11); approaches 1 and 2, column first.
        Write("Res/Fight/fightstartpos.sdt", "1\n10 11\n2\n5 1\n6 20\n");
        Write("Res/Fight/fightcitypos.sdt", "4 9 0 0 0 0 0 0\n" + Zeros((kFightCities - 1) * kApproaches));
        std::string pos;
        for (int a = 0; a < 8; ++a)
            for (int s = 0; s < 10; ++s) pos += std::to_string(RowOffset(a, s)) + "\n";
        for (int a = 0; a < 8; ++a)
            for (int s = 0; s < 10; ++s) pos += std::to_string(ColOffset(a, s)) + "\n";
        Write("Res/Fight/fightheropos.sdt", pos);
        Write("Res/Fight/fightheroskillid.sdt", "2 3 4\n0\n1 7\n0\n0\n0\n");
        std::string sum = "1 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2\n";
        for (int t = 1; t < 6; ++t) sum += "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
        Write("Res/Fight/fightheroskillsum.sdt", sum);
        // General 12 and 5 are special; the row without a stratagem ends the
        // table before general 40.
        Write("Res/specialhero1.sdt", "12 30\n5 31\n0 0\n40 33\n");
        std::string names;
        for (int i = 0; i < kSkillNameSlots; ++i) {
            char n[8];
            std::snprintf(n, sizeof n, "N%03d\n", i);
            names += n;
        }
        Write("Res/skill.sss", names);
        InitSSS(0);
        InitTileInfo();
    }
    void Write(const std::string& rel, const std::string& text) { root.Write(rel, text); }
    FightHero Unit(int32_t fromCity, int32_t warType = 0) {
        FightHero h;
        h.fromCity = fromCity;
        h.warType = warType;
        h.Init(0, 0);
        return h;
    }
    static uint32_t Back(int x, int y) { return kv::TheCanvas().back.px[y * kv::kW + x]; }
    static uint32_t Window(int x, int y) { return kv::TheCanvas().window.px[y * kv::kW + x]; }

    kvtest::TempRoot root{false};
};

TEST_F(FightHeroTest, InitResetsTheUnitAndReadsItsTables) {
    FightHero h;
    h.canAct = 0, h.atk = h.def = h.status = h.skillPoints = 5, h.isRuler = 1, h.skillCount = 3;
    h.fromCity = 9;
    h.Init(0, 0);
    EXPECT_EQ(h.canAct, 1);
    EXPECT_EQ(h.atk + h.def + h.status + h.skillPoints + h.isRuler + h.skillCount, 0);
    for (int32_t s : h.skillList) EXPECT_EQ(s, -1);
    EXPECT_EQ(h.tiles[5][5], 16);
    EXPECT_EQ(h.tiles[0][0], 1);
    EXPECT_EQ(h.troopSkillCount[0], 2);
    EXPECT_EQ(h.troopSkills[0][1], 4);
    EXPECT_EQ(h.troopSkillCount[2], 1);
    EXPECT_EQ(h.formationRow[7][9], RowOffset(7, 9));
    EXPECT_EQ(h.formationCol[3][4], ColOffset(3, 4));
    EXPECT_EQ(h.defenderRow, 12);
    EXPECT_EQ(h.defenderCol, 15);
    EXPECT_EQ(h.approach, 2);
    EXPECT_EQ(h.attackerRow, 22);
    EXPECT_EQ(h.attackerCol, 10);

    FightHero stray = Unit(33);  // from no approach: the first one
    EXPECT_EQ(stray.approach, 0);
    EXPECT_EQ(stray.attackerRow, 3);
    EXPECT_EQ(stray.attackerCol, 9);
}

TEST_F(FightHeroTest, EachSideStandsInItsFormationAroundItsAnchor) {
    struct Case {
        int32_t fromCity, warType, slot;
        bool atAttacker;
        int32_t approachIndex, s, facing;
    };
    const Case cases[] = {
        {4, 0, 0, true, 0, 0, 0},   {4, 0, 10, false, 0, 0, 1}, {9, 0, 0, true, 1, 0, 0},
        {9, 0, 10, false, 1, 0, 1}, {9, 0, 17, false, 1, 7, 1}, {9, 1, 3, false, 1, 3, 0},
        {9, 1, 13, true, 1, 3, 1},  {33, 0, 5, true, 0, 5, 0},  // no approach: the first one's offsets
    };
    for (const Case& c : cases) {
        FightHero h = Unit(c.fromCity, c.warType);
        h.SetPosition(c.slot);
        const int32_t anchorRow = c.atAttacker ? h.attackerRow : h.defenderRow;
        const int32_t anchorCol = c.atAttacker ? h.attackerCol : h.defenderCol;
        EXPECT_EQ(h.row, anchorRow + RowOffset(c.approachIndex, c.s)) << "from " << c.fromCity << " slot " << c.slot;
        EXPECT_EQ(h.col, anchorCol + ColOffset(c.approachIndex, c.s)) << "from " << c.fromCity << " slot " << c.slot;
        EXPECT_EQ(h.facing, c.facing) << "slot " << c.slot;
    }
    FightHero h = Unit(4);
    h.row = 7, h.col = 8;
    h.SetPosition(20);  // no such slot
    EXPECT_EQ(h.row, 7);
    EXPECT_EQ(h.col, 8);
}

TEST_F(FightHeroTest, TroopSpriteOnLandBoatOnWater) {
    Write("Res/Fight/fight_bingmask.sbp",
          kvtest::Bmp24(80 * 14, 160, [](int x, int y) { return CellColour(x / 80, y / 80); }));
    Write("Res/Fight/fight_bing.sbp", kvtest::SolidBmp(80 * 14, 160, kWhite));
    struct Case {
        int32_t row, col, canAct, phase, facing;
        int32_t wantColumn;
    };
    const Case cases[] = {
        {5, 6, 1, 1, 0, 2 * 3 + 1},                       // tile 41 is land: troop type 3, blinking
        {5, 6, 0, 1, 1, 2 * 3},                           // acted: no blink
        {5, 5, 1, 0, 0, 12},                              // tile 16: the boat
        {5, 5, 1, 1, 1, 13},        {40, 5, 1, 0, 0, 6},  // off the grid: on land
    };
    for (const Case& c : cases) {
        kv::ResetCanvas();
        FightHero h = Unit(4);
        h.troopType = 3;
        h.row = c.row, h.col = c.col, h.canAct = c.canAct, h.facing = c.facing;
        h.Show(2, 1, c.phase);
        EXPECT_EQ(Back(160, 130), CellColour(c.wantColumn, c.facing)) << c.row << "," << c.col;
        EXPECT_EQ(Back(239, 209), CellColour(c.wantColumn, c.facing)) << c.row << "," << c.col;
        EXPECT_EQ(Back(159, 130), 0u);
        EXPECT_TRUE(kv::TheCanvas().repaintPending);
    }
    kv::ResetCanvas();
    FightHero h = Unit(4);
    h.troopType = 2, h.row = 5, h.col = 6;
    h.ShowDirct(0, 0);
    EXPECT_EQ(Window(0, 50), CellColour(4, 0));
    EXPECT_EQ(Back(0, 50), 0u);
    EXPECT_FALSE(kv::TheCanvas().repaintPending);
    h.troopType = 9;  // damaged: nothing drawn
    kv::ResetCanvas();
    h.Show(0, 0, 0);
    EXPECT_EQ(Back(0, 50), 0u);
}

TEST_F(FightHeroTest, SpecialGeneralsOfThePeriod) {
    struct Case {
        int32_t general, want;
    };
    for (Case c : {Case{12, 1}, Case{5, 2}, Case{40, 0}, Case{7, 0}, Case{0, 0}}) {
        FightHero h = Unit(4);
        h.general = c.general;
        h.FindSpecialHero();
        EXPECT_EQ(h.specialIndex, c.want) << "general " << c.general;
    }
}

TEST_F(FightHeroTest, StratagemMenuOffersSpecialRulerAndTroopStratagemsByLevel) {
    struct Case {
        int32_t general, isRuler, troopType, level;
        std::string items;  // Res/tmp.stp
        int32_t count;
    };
    const Case cases[] = {
        {12, 1, 1, 1, "N030\nN024\n", 2},       // a special ruler without troop stratagems
        {5, 0, 0, 1, "N031\nN003\nN004\n", 2},  // level 1 allows one troop stratagem
        {3, 0, 0, 2, "N003\nN004\n", 2},       {3, 0, 0, 25, "N003\nN004\n", 1},  // a damaged level counts as 1
        {3, 1, 2, 9, "N024\nN007\n", 1},       {3, 0, 4, 1, "", 0},
    };
    for (const Case& c : cases) {
        FightHero h = Unit(4);
        h.general = c.general, h.isRuler = c.isRuler, h.troopType = c.troopType, h.level = c.level;
        h.FindSpecialHero();
        h.SetSkillList();
        h.WriteSkilltoFile();
        h.GetMenuSkill();
        EXPECT_EQ(root.Read("Res/tmp.stp"), c.items) << "general " << c.general;
        EXPECT_EQ(SkillMenuItems(), c.count) << "general " << c.general;
        EXPECT_EQ(h.skillMenu.last, c.count - 1);
        EXPECT_EQ(h.skillMenu.lines, c.count > 1 ? 2 : 1);
        EXPECT_EQ(h.skillMenu.width, 2);
        EXPECT_EQ(h.skillMenu.left, 420);
        EXPECT_EQ(h.skillMenu.top, 220);
        EXPECT_EQ(std::string(h.skillMenu.path), "Res\\tmp.stp");
        EXPECT_NE(h.skillMenu.wrap, 0);
        EXPECT_GE(h.level, 1);
        EXPECT_LE(h.level, 20);
    }
    // The menu of the last unit opens where its set-up put it.
    kv::ResetCanvas();
    FightHero shown = Unit(4);
    shown.troopType = 0, shown.level = 2;
    shown.SetSkillList();
    shown.WriteSkilltoFile();
    shown.GetMenuSkill();
    shown.ShowMenuSkill();
    int drawn = 0;
    for (int y = 0; y < kv::kH; ++y)
        for (int x = 0; x < kv::kW; ++x) drawn += Back(x, y) != 0 && x >= 420 && y >= 220;
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(Back(419, 300), 0u);

    // Ids with no name give empty lines.
    FightHero h = Unit(4);
    h.skillCount = 3;
    h.skillList[0] = 60, h.skillList[1] = 300, h.skillList[2] = 49;
    h.WriteSkilltoFile();
    EXPECT_EQ(root.Read("Res/tmp.stp"), "\n\nN049\n");
}

TEST_F(FightHeroTest, DamagedAndMissingTablesKeepWhatWasRead) {
    FightHero h = Unit(9);
    h.general = 12;
    h.FindSpecialHero();
    // A count past the list, a short start table, a missing formation
    // file and text in the approaches: each table is refused whole and the
    // unit keeps what it read before.
    Write("Res/Fight/fightheroskillid.sdt", "1 8\n30 1 2 3\n");
    Write("Res/Fight/fightstartpos.sdt", "1\n99999999999\n");
    std::filesystem::remove(root.path() + "/Res/Fight/fightheropos.sdt");
    Write("Res/Fight/fightcitypos.sdt", "x");
    Write("Res/specialhero1.sdt", "12");
    h.Init(0, 0);
    EXPECT_EQ(h.troopSkills[0][0], 3);
    EXPECT_EQ(h.troopSkillCount[0], 2);
    EXPECT_EQ(h.troopSkillCount[2], 1);
    EXPECT_EQ(h.defenderRow, 12);
    EXPECT_EQ(h.formationRow[1][3], RowOffset(1, 3));
    EXPECT_EQ(h.approach, 0);
    h.FindSpecialHero();
    EXPECT_EQ(h.specialIndex, 1) << "the table read before stays";
    h.Init(0, -5);  // a damaged battlefield fights on map 0
    EXPECT_EQ(h.tiles[5][5], 16);
    h.troopType = -1, h.isRuler = 1, h.specialIndex = 0;
    h.SetSkillList();
    EXPECT_EQ(h.skillCount, 1);
    h.GetMenuSkill();
    EXPECT_EQ(h.skillMenu.last, 0);
}

}  // namespace

namespace {

class GeneratedFightHeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::SetBaseFolder(root.path());
        kv::Config() = kv::Settings{};
        kv::ProfileForgetReads();
        InitTileInfo();
    }
    kvtest::TempRoot root{true};
};

// On the generated world every army of every approach to every city starts
// on the grid, and the opening view shows its leading unit.
TEST_F(GeneratedFightHeroTest, EveryFormationStandsOnTheGrid) {
    kv::IntReader in("Res\\Fight\\fightcitypos.sdt");
    for (int32_t city = 0; city < kFightCities; ++city) {
        int32_t from[kApproaches];
        ASSERT_TRUE(in.NextRecord(from, kApproaches)) << city;
        for (int32_t k = 0; k < kApproaches; ++k) {
            if (from[k] == 0) continue;
            for (int32_t warType : {0, 1}) {
                FightMap view;
                view.Init(0, city);
                view.fromCity = from[k];
                view.GetStartPosition(0, warType);  // side A's start
                for (int32_t slot = 0; slot < kUnitSlots; ++slot) {
                    FightHero h;
                    h.fromCity = from[k];
                    h.warType = warType;
                    h.Init(0, city);
                    h.SetPosition(slot);
                    const std::string at = "city " + std::to_string(city) + " from " + std::to_string(from[k]) +
                                           " slot " + std::to_string(slot);
                    ASSERT_TRUE(h.row >= 0 && h.row < kGridSize && h.col >= 0 && h.col < kGridSize) << at;
                    if (slot == 0) {
                        EXPECT_EQ(h.row - view.viewTop, view.cursorRow) << at;
                        EXPECT_EQ(h.col - view.viewLeft, view.cursorCol) << at;
                    }
                }
            }
        }
    }
}

}  // namespace
