// The battlefield map: tile tables, cursor and view keys, start views and
// drawing, on small tables of a test's own and on the generated world.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/fightmap.h"
#include "bmp_fixture.h"
#include "flow/who.h"
#include "fresh_process.h"
#include "platform/platform.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"
#include "toolkit/text_tables.h"

namespace {

// A 32 x 32 map file whose cell (r, c) holds tile(r, c).
template <typename F>
std::string MapFile(F tile) {
    std::string s;
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) s += std::to_string(tile(r, c)) + (c + 1 < kGridSize ? " " : "\n");
    }
    return s;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The terrain kind the small world gives tile t: the tiles it draws (1 to
// 7) each have a kind of their own.
int32_t Kind(int t) { return t % kMoveKinds; }

// Tile sheet whose cell t is one colour, different for every tile number.
uint32_t TileColour(int t) { return 0x010203u * static_cast<uint32_t>(t + 1); }

class FightMapTest : public ::testing::Test {
protected:
    explicit FightMapTest(bool withData = false) : root(withData) {}
    void SetUp() override {
        kvtest::StartAfresh(root);
        TileTables() = TileInfo{};
    }
    void Write(const std::string& rel, const std::string& text) { root.Write(rel, text); }
    // Map 0 all 1s, map 1 with tile 2 + (r + c) % 3, map 2 with tile 7.
    void WriteSmallWorld() {
        // Cities 0..2 on maps 1, 2 and 0; the others on map 0.
        Write("Res/Fight/fightmapid.sdt", "1\n2\n0\n" + Repeat("0\n", kFightCities - 3));
        std::string style;
        for (int t = 1; t <= kTileNumbers; ++t) style += std::to_string(t) + " " + std::to_string(Kind(t)) + "\n";
        Write("Res/Fight/fightmapstyle.sdt", style);
        Write("Res/Fight/fightmap00.sdt", MapFile([](int, int) { return 1; }));
        Write("Res/Fight/fightmap01.sdt", MapFile([](int r, int c) { return 2 + (r + c) % 3; }));
        Write("Res/Fight/fightmap02.sdt", MapFile([](int, int) { return 7; }));
        // Defender starts of maps 0..2 (row, column); approaches 1..3 (column, row).
        Write("Res/Fight/fightstartpos.sdt", "3\n10 11\n12 13\n14 15\n3\n5 1\n6 20\n22 26\n");
        // City 1 is reached from cities 4, 9 and 12 (approaches 1..3).
        Write("Res/Fight/fightcitypos.sdt",
              "0 0 0 0 0 0 0 0\n4 9 12 0 0 0 0 0\n" + Repeat("0 0 0 0 0 0 0 0\n", kFightCities - 2));
    }
    void WriteSheets() {
        Write("Res/Fight/tiles.sbp", kvtest::Bmp24(80, 80 * 51, [](int, int y) { return TileColour(y / 80); }));
        Write("Res/Fight/arrow.sbp", kvtest::SolidBmp(80, 80, 0xFFFFFF));
        Write("Res/Fight/arrowmask.sbp", kvtest::SolidBmp(80, 80, 0x800000));
    }
    static uint32_t Back(int x, int y) { return kv::TheCanvas().back.px[y * kv::kW + x]; }
    static uint32_t Window(int x, int y) { return kv::TheCanvas().window.px[y * kv::kW + x]; }

    kvtest::TempRoot root;
    const kv::Settings& k = kv::Config();
};

TEST_F(FightMapTest, InitCopiesTheCitysMapAndTheKindsOfItsTiles) {
    WriteSmallWorld();
    InitTileInfo();
    struct Case {
        int32_t city;
        int32_t firstTile;  // tile at (0, 0)
    };
    // City 1 fights on map 2, city 0 on map 1; city 7 is not listed, city 60
    // is past the table and city -3 is damaged: all three on map 0.
    for (Case c : {Case{0, 2}, Case{1, 7}, Case{2, 1}, Case{7, 1}, Case{60, 1}, Case{-3, 1}}) {
        FightMap m;
        m.viewTop = m.viewLeft = 9;
        m.Init(2, c.city);
        EXPECT_EQ(m.battlefield, c.city);
        EXPECT_EQ(m.tiles[0][0], c.firstTile) << "city " << c.city;
        EXPECT_EQ(m.kinds[0][0], Kind(c.firstTile)) << "city " << c.city;
        EXPECT_EQ(m.viewTop, 0);
        EXPECT_EQ(m.viewLeft, 0);
        EXPECT_EQ(m.cursorCol, 4);
        EXPECT_EQ(m.cursorRow, 2);
    }
    FightMap m;
    m.Init(0, 0);
    EXPECT_EQ(m.tiles[31][30], 2 + 61 % 3);
    EXPECT_EQ(m.kinds[31][30], Kind(2 + 61 % 3));
}

TEST_F(FightMapTest, KeysMoveTheCursorAndPushTheViewAtItsEdges) {
    FightMap m;
    m.Init(0, 0);
    // From a fresh map the cursor goes down to row 4, then the view moves.
    std::vector<std::pair<int32_t, int32_t>> rowAndTop;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.KeyDown(k.keyDown), 0);
        rowAndTop.emplace_back(m.cursorRow, m.viewTop);
    }
    EXPECT_EQ(rowAndTop, (std::vector<std::pair<int32_t, int32_t>>{{3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}}));
    FightMap zero;  // cursor at the top-left corner
    for (int i = 0; i < 5; ++i) zero.KeyDown(k.keyDown);
    EXPECT_EQ(zero.cursorRow, 4);
    EXPECT_EQ(zero.viewTop, 1);

    struct Case {
        int32_t top, left, row, col;
        int32_t key;
        int32_t wantTop, wantLeft, wantRow, wantCol;
    };
    const Case cases[] = {
        {0, 22, 2, 9, k.keyRight, 0, 22, 2, 9},                                     // right edge of the grid
        {0, 21, 2, 9, k.keyRight, 0, 22, 2, 9},                                     // pushes the view
        {0, 21, 2, 8, k.keyRight, 0, 21, 2, 9},                                     // cursor moves inside the view
        {0, 0, 2, 0, k.keyLeft, 0, 0, 2, 0},                                        // left edge
        {0, 5, 2, 0, k.keyLeft, 0, 4, 2, 0},    {0, 5, 0, 3, k.keyUp, 0, 5, 0, 3},  // top edge
        {7, 5, 0, 3, k.keyUp, 6, 5, 0, 3},      {7, 5, 3, 3, k.keyUp, 7, 5, 2, 3},
        {26, 5, 4, 3, k.keyDown, 26, 5, 4, 3},  // row 31 is never shown
        {3, 5, 2, 3, k.keyReturn, 3, 5, 2, 3},  // not a direction
    };
    for (const Case& c : cases) {
        m.viewTop = c.top, m.viewLeft = c.left, m.cursorRow = c.row, m.cursorCol = c.col;
        EXPECT_EQ(m.KeyDown(c.key), 0);
        EXPECT_EQ(m.viewTop, c.wantTop) << c.top << "," << c.left << " key " << c.key;
        EXPECT_EQ(m.viewLeft, c.wantLeft) << c.top << "," << c.left << " key " << c.key;
        EXPECT_EQ(m.cursorRow, c.wantRow) << c.top << "," << c.left << " key " << c.key;
        EXPECT_EQ(m.cursorCol, c.wantCol) << c.top << "," << c.left << " key " << c.key;
    }
}

TEST_F(FightMapTest, ADirectionKeyRedrawsTheMapAndAnyOtherKeyDrawsNothing) {
    WriteSmallWorld();
    WriteSheets();
    InitTileInfo();
    FightMap m;
    m.Init(0, 2);  // all tile 1
    m.KeyDown(k.keyReturn);
    EXPECT_EQ(Back(0, 50), 0u);
    EXPECT_FALSE(kv::TheCanvas().repaintPending);
    m.KeyDown(k.keyLeft);
    EXPECT_EQ(Back(0, 50), TileColour(1));
    EXPECT_TRUE(kv::TheCanvas().repaintPending);
}

TEST_F(FightMapTest, StartViewsOfDefendersAndAttackers) {
    WriteSmallWorld();
    WriteSheets();
    InitTileInfo();
    struct Case {
        int32_t who, warType, fromCity;
        int32_t wantTop, wantLeft;
    };
    // City 1 is on map 2: defenders start at (14, 15). Attackers from city 9
    // come by approach 2: (20, 6).
    const Case cases[] = {
        {-2, 0, 9, 14, 15},                      // side B defends
        {-1, 0, 9, 20, 6},                       // side A attacks
        {-2, 1, 9, 20, 6},                       // side B attacks
        {-1, 1, 9, 14, 15},                      // side A defends
        {-1, 0, 12, 26, 22}, {-1, 0, 33, 1, 5},  // from no approach: the first one
        {5, 0, 9, 3, 4},                         // any other value keeps the view
    };
    for (const Case& c : cases) {
        FightMap m;
        m.Init(0, 1);
        m.fromCity = c.fromCity;
        m.viewTop = 3, m.viewLeft = 4;
        kv::TheCanvas().window.px[0] = 0;
        m.ShowStart(c.who, c.warType);
        EXPECT_EQ(m.viewTop, c.wantTop) << "who " << c.who << " war " << c.warType << " from " << c.fromCity;
        EXPECT_EQ(m.viewLeft, c.wantLeft) << "who " << c.who << " war " << c.warType << " from " << c.fromCity;
        EXPECT_EQ(Window(0, 50), TileColour(7)) << "shown at once";
    }
}

TEST_F(FightMapTest, ApproachOfTheAttackersCity) {
    WriteSmallWorld();
    struct Case {
        int32_t battlefield, fromCity, want;
    };
    for (Case c : {Case{1, 4, 1}, Case{1, 12, 3}, Case{1, 5, 0}, Case{5, 4, 0}, Case{55, 4, 0}, Case{-1, 4, 0}}) {
        FightMap m;
        m.battlefield = c.battlefield;
        m.fromCity = c.fromCity;
        EXPECT_EQ(m.GetMyPosition(), c.want) << "city " << c.battlefield << " from " << c.fromCity;
    }
}

TEST_F(FightMapTest, EveryViewCellLandsBelowTheStatusBar) {
    WriteSmallWorld();
    WriteSheets();
    InitTileInfo();
    FightMap m;
    m.Init(0, 0);  // map 1: tile 2 + (r + c) % 3
    m.viewTop = 3, m.viewLeft = 7;
    m.LoadFromBMP();
    for (int i = 0; i < kViewRows; ++i) {
        for (int j = 0; j < kViewCols; ++j) {
            const uint32_t want = TileColour(2 + (3 + i + 7 + j) % 3);
            ASSERT_EQ(Back(80 * j, 80 * i + 50), want) << i << "," << j;
            ASSERT_EQ(Back(80 * j + 79, 80 * i + 129), want) << i << "," << j;
        }
    }
    EXPECT_EQ(Back(0, 49), 0u);
    EXPECT_EQ(Back(0, 450), 0u);
    EXPECT_TRUE(kv::TheCanvas().repaintPending);
    EXPECT_EQ(Window(0, 50), 0u) << "drawn for the next repaint only";

    // The cursor over the cell it points at.
    m.cursorCol = 3, m.cursorRow = 1;
    m.ShowArrow();
    EXPECT_EQ(Back(240, 130), TileColour(2 + (4 + 10) % 3) | 0x800000);
    EXPECT_EQ(Back(239, 130), TileColour(2 + (4 + 9) % 3));

    // A move shows another origin at once and leaves the map's own.
    m.ShowMove(0, 0);
    EXPECT_EQ(Window(0, 50), TileColour(2));
    EXPECT_EQ(Window(80, 50), TileColour(3));
    EXPECT_EQ(m.viewTop, 3);
    EXPECT_EQ(m.viewLeft, 7);
}

TEST_F(FightMapTest, MissingFilesKeepTheTables) {
    WriteSmallWorld();
    InitTileInfo();
    const TileInfo before = TileTables();
    std::filesystem::remove_all(root.path() + "/Res/Fight");
    Write("Res/Fight/fightmapid.sdt", "");
    InitTileInfo();
    const TileInfo& after = TileTables();
    EXPECT_EQ(after.cityMap[0], 0) << "the per-city table is cleared first";
    EXPECT_EQ(std::memcmp(after.kinds, before.kinds, sizeof before.kinds), 0);
    EXPECT_EQ(std::memcmp(after.maps, before.maps, sizeof before.maps), 0);

    // No start tables and no pictures: the view keeps its origin and
    // nothing is drawn.
    FightMap m;
    m.Init(0, 1);
    m.fromCity = 9;
    m.ShowStart(-2, 0);
    EXPECT_EQ(m.viewTop, 0);
    m.Show();
    EXPECT_EQ(Back(0, 50), 0u);
}

TEST_F(FightMapTest, DamagedFilesAreRefusedWholeAndTheTablesKept) {
    // Short, text-broken and out-of-range tables are read not at all: what
    // was read before stays (the per-city table is cleared first).
    WriteSmallWorld();
    WriteSheets();
    InitTileInfo();
    const TileInfo before = TileTables();
    Write("Res/Fight/fightmapid.sdt", "9\n-4\n2147483647\n1\nx\n2\n");
    Write("Res/Fight/fightmapstyle.sdt", "1 5\n2 6\n3 99999999999\n4 8\n");
    Write("Res/Fight/fightmap00.sdt", MapFile([](int r, int c) { return r == 0 && c == 1 ? 51 : 2; }));
    Write("Res/Fight/fightmap01.sdt", "1 2 3 oops 4\n");
    Write("Res/Fight/fightstartpos.sdt", "9\n2000000000 -5\n1 1\n1 1\n1 1\n1 1\n1 1\n1 1\n1 1\n1 1\n");
    Write("Res/Fight/fightcitypos.sdt", "1 2 3\n");
    InitTileInfo();
    const TileInfo& t = TileTables();
    for (int32_t city : {0, 1, 2}) EXPECT_EQ(t.cityMap[city], 0) << city;
    EXPECT_EQ(std::memcmp(t.kinds, before.kinds, sizeof before.kinds), 0);
    EXPECT_EQ(std::memcmp(t.maps, before.maps, sizeof before.maps), 0);

    FightMap m;
    m.Init(0, 0);
    EXPECT_EQ(m.tiles[0][1], 1) << "map 0 as the small world gave it";
    m.ShowStart(-2, 0);  // no start table: the view at the map's corner
    EXPECT_EQ(m.viewTop, 0);
    EXPECT_EQ(m.viewLeft, 0);
    m.ShowMove(-1, 40);  // an origin off the grid draws nothing
    m.ShowMove(2000000000, 2000000000);
    m.fromCity = 4;
    EXPECT_EQ(m.GetMyPosition(), 0) << "no approach from a refused table";
}

class GeneratedFightMapTest : public FightMapTest {
protected:
    GeneratedFightMapTest() : FightMapTest(true) {}
};

// Every city's battle on the generated world: both start views lie in the
// grid, and every cell of them has a tile picture.
TEST_F(GeneratedFightMapTest, EveryCitysStartViewsAreFullyDrawn) {
    InitTileInfo();
    kv::IntReader in("Res\\Fight\\fightcitypos.sdt");
    for (int32_t city = 0; city < kFightCities; ++city) {
        int32_t from[kApproaches];
        ASSERT_TRUE(in.NextRecord(from, kApproaches)) << city;
        for (int32_t who : {-2, -1}) {
            FightMap m;
            m.Init(0, city);
            m.fromCity = from[0];
            for (uint32_t& p : kv::TheCanvas().back.px) p = 0x123456;
            m.ShowStart(who, 0);
            ASSERT_GE(m.viewTop, 0);
            ASSERT_LE(m.viewTop, kViewTopMax);
            ASSERT_GE(m.viewLeft, 0);
            ASSERT_LE(m.viewLeft, kViewLeftMax);
            for (int y = 50; y < 450; y += 40)
                for (int x = 0; x < 800; x += 40)
                    ASSERT_NE(Back(x, y), 0x123456u) << "city " << city << " who " << who << " at " << x << "," << y;
        }
    }
}

TEST_F(GeneratedFightMapTest, ANewCampaignLoadsTheTileTables) {
    TileTables().cityMap[0] = 77;
    auto campaign = std::make_unique<Who>();
    campaign->InitMap(0, 0);
    kv::IntReader in("Res\\Fight\\fightmapid.sdt");
    int32_t first = -1;
    ASSERT_TRUE(in.Next(first));
    EXPECT_EQ(TileTables().cityMap[0], first);
    EXPECT_GE(TileTables().maps[0][0][0], 1);
}

// One view of each battle map into the back buffer, saved for a look when
// KELVARIN_TEST_SHOTS names a folder.
TEST_F(GeneratedFightMapTest, ShotsOfTheSevenMaps) {
    const char* shots = std::getenv("KELVARIN_TEST_SHOTS");
    if (!shots || !*shots) GTEST_SKIP() << "KELVARIN_TEST_SHOTS not set";
    std::filesystem::create_directories(shots);
    InitTileInfo();
    for (int32_t n = 0; n < kFightMaps; ++n) {
        TileTables().cityMap[0] = n;
        FightMap m;
        m.Init(0, 0);
        m.GetStartPosition(-1, 0);  // the defenders' start: the town
        m.LoadFromBMP();
        m.ShowArrow();
        const std::string path = std::string(shots) + "/fightmap0" + std::to_string(n) + ".png";
        ASSERT_TRUE(plat::WritePng(path, kv::TheCanvas().back.px, kv::kW, kv::kH)) << path;
    }
}

}  // namespace
