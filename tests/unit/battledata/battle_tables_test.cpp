// The battle tables: built from the real sources, they pass every check;
// each kind of damage the checks exist for is caught; bad sources are
// reported with their file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include "battle_data.h"
#include "tile_set.h"

namespace {

namespace fs = std::filesystem;
using namespace battle;

const std::string kSources = KELVARIN_BATTLE_SOURCES;
const std::string kPeriodsDir = KELVARIN_BATTLE_SOURCES "/../periods";
const std::string kFixtureLinks = KELVARIN_BATTLE_FIXTURES "/arrive.sdt";

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// The links stay beside the tables because CheckTables needs both.
struct Built {
    Diagnostics diag;
    Links links;
    Tables tables;
};

// Reads the sources, then the links, then the generals, and builds from all three. Messages from
// reading and building gather in the one diag, and building goes ahead even if reading reported
// errors, so a caller must look at diag before relying on the tables. CheckTables is not run here.
// The default links are the fixture's, which keeps the expected approaches independent of the
// build's Res/.
Built Build(const std::string& sources, const std::string& linksPath = kFixtureLinks) {
    Built b;
    const Sources s = ReadSources(sources, b.diag);
    BuildInputs in;
    in.links = ReadLinks(linksPath, b.diag);
    b.links = in.links;
    for (int p = 0; p < kPeriods; ++p)
        in.generals[p] = ReadGenerals(kPeriodsDir + "/" + std::to_string(p + 1) + "/generals.txt");
    b.tables = BuildTables(s, in, b.diag);
    return b;
}

bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Built at the first call and then shared by the tests of this process. It is handed out const, so
// a test that wants to damage the tables has to copy them.
const Built& RealTables() {
    static const Built built = Build(kSources);
    return built;
}

TEST(BattleTables, RealSourcesPassEveryCheck) {
    const Built& b = RealTables();
    ASSERT_FALSE(b.diag.HasErrors()) << Joined(b.diag.Errors());
    // A fresh Diagnostics keeps what the checks find apart from messages left by the build.
    Diagnostics checks;
    CheckTables(b.tables, b.links, checks);
    EXPECT_FALSE(checks.HasErrors()) << Joined(checks.Errors());
}

TEST(BattleTables, TileKindsFollowTheTerrainClasses) {
    const Tables& t = RealTables().tables;
    const std::vector<std::pair<int, int>> cases = {{1, 0},  {2, 0},  {3, 5},  {4, 4},  {5, 3},  {6, 2},  {15, 2},
                                                    {16, 7}, {40, 7}, {41, 6}, {42, 7}, {45, 7}, {46, 0}, {50, 0}};
    // Tiles are numbered from 1 but the table starts at 0, so tile 41 is read at index 40. The
    // cases sit on the edges where the kind changes: 15 is kind 2, 16 is 7, 41 alone is 6, 42 is 7
    // again and 46 is 0.
    for (const auto& [tile, kind] : cases) EXPECT_EQ(t.kindOfTile[tile - 1], kind) << "tile " << tile;
    // on the tiles maps use, water (drawn with a boat: 16 and above except
    // the bridge) is exactly the water kind; 46..50 would be boats on open
    // ground, which is why no map uses them
    for (int tile = 1; tile <= 45; ++tile)
        EXPECT_EQ(IsWaterTile(tile), t.kindOfTile[tile - 1] == kKindWater) << "tile " << tile;
}

TEST(BattleTables, ArmiesArriveFromTheirDirection) {
    const Tables& t = RealTables().tables;
    // Luoyang (index 15): Wan lies due south, Chang'an due west.
    EXPECT_EQ(t.cityApproaches[15][4], 17);
    // The second index is the direction, with 4 for south and 6 for west. The values are city
    // numbers counted from 1, so 18 means the city at index 17.
    EXPECT_EQ(t.cityApproaches[15][6], 18);
    // every linked neighbour of the fixture has an approach
    for (int c = 0; c < kCityCount; ++c)
        for (int n : LinkedNeighbours(RealTables().links, c)) {
            const auto& row = t.cityApproaches[c];
            // LinkedNeighbours gives indexes from 0 while the row holds numbers from 1, hence n +
            // 1. Only presence is asked for here, not the direction.
            EXPECT_NE(std::find(row.begin(), row.end(), n + 1), row.end()) << "city " << c << " from " << n;
        }
}

TEST(BattleTables, CitiesFightOnTheirGround) {
    const Tables& t = RealTables().tables;
    // The sample reaches each of the maps 0 to 6, with map 5 shared by cities 40 and 44.
    const std::vector<std::pair<int, int>> cases = {{15, 6}, {40, 5}, {44, 5}, {2, 0},
                                                    {24, 4}, {22, 3}, {8, 1},  {5, 2}};
    for (const auto& [city, map] : cases) EXPECT_EQ(t.mapOfCity[city], map) << "city " << city;
}

TEST(BattleTables, TroopMenusOpenUpWithLevel) {
    const Tables& t = RealTables().tables;
    for (int troop = 0; troop < kTroopTypes; ++troop) {
        // Index 0 is level 1, and the entry is how many stratagems are offered at that level.
        EXPECT_GE(t.stratagemsByLevel[troop][0], 1) << "a level-1 general has a stratagem";
        // At the top level the menu must be the whole list, so no stratagem of a troop stays out
        // of reach for good.
        EXPECT_EQ(t.stratagemsByLevel[troop][kLevels - 1], static_cast<int>(t.troopStratagems[troop].size()));
    }
    // the stratagem troop knows the most
    for (int troop = 0; troop < 5; ++troop) EXPECT_GT(t.troopStratagems[5].size(), t.troopStratagems[troop].size());
}

// Each case damages good tables in one way; the checks must notice.
TEST(BattleTables, ChecksCatchDamagedTables) {
    // The damage function gets the links as well as the tables because a fault can lie in how the
    // two fit together. The expect text is a piece of the message, not the whole of it.
    struct Case {
        const char* what;
        std::function<void(Tables&, Links&)> damage;
        const char* expect;
    };
    const std::vector<Case> cases = {
        {"a lake under a camp",
         [](Tables& t, Links&) {
             // The anchor is asked for rather than written as numbers, so the case still hits the
             // camp if the start positions change. Tile 16 is of the water kind.
             const Cell a = AttackerAnchor(t, 2);
             t.maps[3][a.row][a.col + 1] = 16;
         },
         "foot cannot cross"},
        {"a second town", [](Tables& t, Links&) { t.maps[0][0][0] = kTileCity; }, "one town tile"},
        {"a linked city with no approach",
         [](Tables& t, Links& l) {
             // Both steps are needed. The new pair links cities 1 and 50, and any slot in city
             // 50's row (index 49) that names city 1 is turned to 2; otherwise the army might
             // still find its approach.
             l.pairs.emplace_back(1, 50);
             for (auto& n : t.cityApproaches[49])
                 if (n == 1) n = 2;
         },
         "arrive at no approach"},
        {"a formation leaving the map",
         [](Tables& t, Links&) {
             t.formation[0][9] = {-9, 0};
         },
         "off the map"},
        {"two units on one tile", [](Tables& t, Links&) { t.formation[4][3] = t.formation[4][2]; }, "shares its tile"},
        {"a defence that can be 0", [](Tables& t, Links&) { t.defence[7][2] = 0.05; }, "defence can come out 0"},
        {"an offered stratagem without a name", [](Tables& t, Links&) { t.skillNames[t.troopStratagems[0][0]] = ""; },
         "two characters"},
        {"an offered stratagem that can never work", [](Tables& t, Links&) { t.skill[t.troopStratagems[1][0]][2] = 0; },
         "can never work"},
        {"the refused stratagem offered", [](Tables& t, Links&) { t.troopStratagems[2].push_back(20); },
         "always refuses"},
        {"a menu longer than its list", [](Tables& t, Links&) { t.stratagemsByLevel[3][19] = 30; }, "offers 30"},
        {"a town cut off by water",
         [](Tables& t, Links&) {
             // Lays a closed ring of water around the town: the cells whose larger distance in
             // rows or columns is exactly 3. That is 7 x 7 less the inner 5 x 5, 24 cells, with no
             // gap at the corners. The cells are written without a bounds check, so the town must
             // stand at least 3 tiles from every edge.
             const Cell town = DefenderAnchor(t, 6);
             for (int r = town.row - 3; r <= town.row + 3; ++r)
                 for (int c = town.col - 3; c <= town.col + 3; ++c)
                     if (std::max(std::abs(r - town.row), std::abs(c - town.col)) == 3) t.maps[6][r][c] = 16;
         },
         "no way over land"},
    };
    for (const Case& c : cases) {
        // Each case works on its own copies, so one damage cannot hide or cause the message of the
        // next and the shared tables stay whole.
        Tables t = RealTables().tables;
        Links l = RealTables().links;
        c.damage(t, l);
        Diagnostics d;
        CheckTables(t, l, d);
        // Other errors may come along with the expected one, since a single damage can break
        // several rules.
        EXPECT_TRUE(Mentions(d.Errors(), c.expect)) << c.what << ":\n" << Joined(d.Errors());
    }
}

// A copy of the sources with one file's line replaced.
class BattleSourceErrors : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together give each test a folder of its own, even
        // when tests run side by side.
        dir_ = fs::temp_directory_path() / ("battledata_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers must go first, because copy_file fails when the target already exists.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const std::string& name : SourceFileNames()) fs::copy_file(kSources + "/" + name, dir_ / name);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces the first line containing `find` (or with `after`, the line
    // after it) and returns its number.
    int Replace(const std::string& file, const std::string& find, const std::string& with, bool after = false) {
        std::ifstream in(dir_ / file);
        std::vector<std::string> lines;
        std::string line;
        // Stays 0 when nothing matches. As line numbers start at 1, callers can tell a missed
        // replacement from a real one.
        int found = 0;
        while (std::getline(in, line)) {
            if (!found && line.find(find) != std::string::npos) {
                found = static_cast<int>(lines.size()) + 1;
                if (after) {
                    lines.push_back(line);
                    // When the match is the last line there is nothing after it to replace, so the
                    // file is written back with its lines as they were.
                    if (!std::getline(in, line)) break;
                    ++found;
                }
                line = with;
            }
            lines.push_back(line);
        }
        // The same file is opened for writing next, so the reader is closed first.
        in.close();
        std::ofstream(dir_ / file, std::ios::trunc) << Joined(lines);
        return found;
    }
    // Replaces the rows of map `number`; returns the line of its first row.
    int ReplaceMap(int number, const std::vector<std::string>& rows) {
        std::ifstream in(dir_ / "maps.txt");
        std::vector<std::string> lines;
        std::string line;
        int first = 0;
        while (std::getline(in, line)) {
            lines.push_back(line);
            // The blank after the number keeps map 1 from matching map 10, and rfind from position
            // 0 matches only at the start of a line.
            if (line.rfind("map " + std::to_string(number) + " ", 0) == 0) {
                first = static_cast<int>(lines.size()) + 1;
                for (const std::string& row : rows) {
                    // One old row is read and dropped for each new one. The caller must pass as
                    // many rows as the map has, or old rows remain behind the new ones.
                    std::getline(in, line);
                    lines.push_back(row);
                }
            }
        }
        in.close();
        std::ofstream(dir_ / "maps.txt", std::ios::trunc) << Joined(lines);
        return first;
    }
    fs::path dir_;
};

TEST_F(BattleSourceErrors, ErrorsNameFileAndLine) {
    // The row is found through the header above it, because the text of a row need not be unique
    // in the file. Nine tiles stand where 32 are wanted.
    const int mapLine = Replace("maps.txt", "map 0 ", "....:....", true);
    const int learnLine = Replace("troops.txt", "  6   冲车", "  6   冲锋");
    const int placeLine = Replace("places.txt", "官渡       114.1", "官渡       114.1  34.7   meadow");
    // The product is 0 if any of the three texts was not found, so a reworded source file fails
    // here and not in the messages below.
    ASSERT_GT(mapLine * learnLine * placeLine, 0);
    // One build has to report all three faults, so an error in one file must not stop the reading
    // of the others.
    const Built b = Build(dir_.string());
    const auto& e = b.diag.Errors();
    EXPECT_TRUE(Mentions(e, "maps.txt:" + std::to_string(mapLine) + ": a map row has 32 tiles")) << Joined(e);
    EXPECT_TRUE(Mentions(e, "troops.txt:" + std::to_string(learnLine) + ": 冲锋 is not a stratagem")) << Joined(e);
    EXPECT_TRUE(Mentions(e, "places.txt:" + std::to_string(placeLine) + ": \"meadow\" is not a map")) << Joined(e);
}

TEST_F(BattleSourceErrors, UnknownGeneralIsAWarningThatNamesHim) {
    const int line = Replace("specials.txt", "吕布     乱箭     # the shot", "无名氏   乱箭");
    const Built b = Build(dir_.string());
    EXPECT_FALSE(b.diag.HasErrors()) << Joined(b.diag.Errors());
    EXPECT_TRUE(Mentions(b.diag.Warnings(), "specials.txt:" + std::to_string(line) +
                                                ": warning: 无名氏 is not among the "
                                                "generals of period 1"))
        << Joined(b.diag.Warnings());
    // his row is left out, the others stay
    EXPECT_EQ(b.tables.specials[0].size(), RealTables().tables.specials[0].size() - 1);
}

TEST_F(BattleSourceErrors, WaterNoTileCanDrawIsReported) {
    // map 0 redrawn: a pond at rows 5..7 with a stream running into it from
    // the south; the pond's cell above the stream has land at both lower
    // corners
    std::vector<std::string> rows(kMapSize, std::string(kMapSize, '.'));
    // The pond covers columns 5 to 9. The stream below it is one tile wide in column 7, so cell
    // (7, 7) has water under it at (8, 7) but land at (8, 6) and (8, 8).
    for (int r = 5; r <= 7; ++r) rows[r].replace(5, 5, "~~~~~");
    for (int r = 8; r <= 12; ++r) rows[r][7] = '~';
    rows[16][16] = 'C';
    // ReplaceMap returns the line of row 0, so the faulty row 7 is expected at first + 7.
    const int first = ReplaceMap(0, rows);
    const Built b = Build(dir_.string());
    EXPECT_TRUE(Mentions(b.diag.Warnings(), "maps.txt:" + std::to_string(first + 7) +
                                                ": warning: map plain: the water "
                                                "at column 7 meets land"))
        << Joined(b.diag.Warnings());
}

TEST_F(BattleSourceErrors, TooManyNeighboursForEightApproaches) {
    std::ofstream links(dir_ / "arrive.sdt");
    // Links city 1 with cities 2 to 11, ten neighbours, two more than there are directions.
    for (int n = 2; n <= 11; ++n) links << 1 << " " << n << "\n";
    // Closing flushes the links to disk before Build reads them back.
    links.close();
    const Built b = Build(dir_.string(), (dir_ / "arrive.sdt").string());
    EXPECT_TRUE(Mentions(b.diag.Errors(), "襄平 has 10 linked neighbours")) << Joined(b.diag.Errors());
}

}  // namespace
