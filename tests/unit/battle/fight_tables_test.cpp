// The battle's tables are looked over before they are read: the generated
// ones pass, a damaged one is refused with its file and line, and the
// readers then keep what they had.
#include "battle/fight_tables.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "battle/fight.h"
#include "fresh_process.h"
#include "temp_root.h"

namespace {

namespace fs = std::filesystem;

// Takes a path below the generated Res folder and returns the file's raw bytes. A file that can't
// be opened gives an empty string, not an error.
std::string Generated(const std::string& rel) {
    std::ifstream in(kvtest::GeneratedRes() + "/" + rel, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game path "Res\\Fight\\x.sdt" as a file under the root.
std::string Rel(const std::string& gamePath) {
    std::string s = gamePath;
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

// The text with line `line` (1-based) replaced.
std::string WithLine(const std::string& text, int line, const std::string& replacement) {
    std::istringstream in(text);
    std::string out, l;
    // getline drops the newline and one is put back on each line, so the other lines keep their
    // numbers. A `line` past the end changes nothing.
    for (int n = 1; std::getline(in, l); ++n) out += (n == line ? replacement : l) + "\n";
    return out;
}

class FightTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::StartAfresh(root);
        for (const std::string& f : BattleTableFiles()) {
            fs::remove_all(root.path() + "/" + Rel(f));  // a case may leave a folder there
            // substr(4) cuts off the leading "Res/": "Res/Fight/skill.sdt" becomes
            // "Fight/skill.sdt", the form Generated expects.
            root.Write(Rel(f), Generated(Rel(f).substr(4)));
        }
    }
    kvtest::TempRoot root{false};
};

TEST_F(FightTablesTest, TheGeneratedTablesAreSound) {
    ASSERT_EQ(BattleTableFiles().size(), 16u);
    TableProblem problem;
    EXPECT_TRUE(CheckBattleTables(problem)) << problem.file << ":" << problem.line << " " << problem.what;
    EXPECT_TRUE(BattleTablesReady());
}

TEST_F(FightTablesTest, EachDamageNamesItsFileAndLine) {
    const std::string affact = Generated("Fight/affact.sdt"), start = Generated("Fight/fightstartpos.sdt");
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* file;
        int32_t line;
    };
    // The lambdas hold `affact` and `start` by reference and write nothing until the loop below
    // calls them.
    const std::vector<Case> cases = {
        {"deleted", [&] { fs::remove(root.Res("Fight/skill.sdt")); }, "Res/Fight/skill.sdt", 0},
        {"a folder", [&] {
             fs::remove(root.Res("Fight/fightmap03.sdt"));
             fs::create_directory(root.Res("Fight/fightmap03.sdt"));
         }, "Res/Fight/fightmap03.sdt", 0},
        {"cut short", [&] { root.Write("Res/Fight/fightmapid.sdt", "1\n2\n3\n"); }, "Res/Fight/fightmapid.sdt", 4},
        {"a map number past the maps", [&] {
             // The second 7 is the map number. The maps are numbered from 0 to 6, so 7 is the
             // first one past them.
             root.Write("Res/Fight/fightmapid.sdt", WithLine(Generated("Fight/fightmapid.sdt"), 7, "7"));
         }, "Res/Fight/fightmapid.sdt", 7},
        {"tile numbers out of order", [&] {
             root.Write("Res/Fight/fightmapstyle.sdt", WithLine(Generated("Fight/fightmapstyle.sdt"), 3, "4 5"));
         }, "Res/Fight/fightmapstyle.sdt", 3},
        {"a tile that is none", [&] {
             root.Write("Res/Fight/fightmap00.sdt", WithLine(Generated("Fight/fightmap00.sdt"), 9, "0"));
         }, "Res/Fight/fightmap00.sdt", 9},
        {"more defender starts than maps", [&] {
             root.Write("Res/Fight/fightstartpos.sdt", WithLine(start, 1, "8"));
         }, "Res/Fight/fightstartpos.sdt", 1},
        {"a start off the map", [&] {
             // The largest int32_t still parses as a number, so it has to be refused by its range.
             root.Write("Res/Fight/fightstartpos.sdt", WithLine(start, 11, "11 2147483647"));
         }, "Res/Fight/fightstartpos.sdt", 11},
        {"a formation offset past the map", [&] {
             // Even from the last row, 31, an offset of -32 ends at -1, so no anchor on the 32 x
             // 32 grid could use it.
             root.Write("Res/Fight/fightheropos.sdt", WithLine(Generated("Fight/fightheropos.sdt"), 2, "-32"));
         }, "Res/Fight/fightheropos.sdt", 2},
        {"a stratagem list past its slots", [&] {
             root.Write("Res/Fight/fightheroskillid.sdt", "1 8\n30 1 2 3\n");
         }, "Res/Fight/fightheroskillid.sdt", 2},
        {"a stratagem with no row", [&] {
             root.Write("Res/Fight/fightheroskillid.sdt", "1 50\n0\n0\n0\n0\n0\n");
         }, "Res/Fight/fightheroskillid.sdt", 1},
        {"a stratagem value that overflows its sums", [&] {
             root.Write("Res/Fight/skill.sdt", WithLine(Generated("Fight/skill.sdt"), 2, "1 0 2147483647"));
         }, "Res/Fight/skill.sdt", 2},
        {"a word among the factors", [&] { root.Write("Res/Fight/affact.sdt", WithLine(affact, 5, "0.7 abc")); },
         "Res/Fight/affact.sdt", 5},
        {"a factor with an exponent", [&] { root.Write("Res/Fight/affact.sdt", WithLine(affact, 3, "1e308")); },
         "Res/Fight/affact.sdt", 3},
        {"a move cost of nothing", [&] {
             root.Write("Res/Fight/affact.sdt", WithLine(affact, 17, "0 1 1 1 1 1"));
         }, "Res/Fight/affact.sdt", 17},
        {"a real where a move cost stands", [&] {
             // 1.5 would do as a factor in the rows above, but move costs are whole numbers, so
             // the check must know which rows hold them.
             root.Write("Res/Fight/affact.sdt", WithLine(affact, 18, "1.5 1 1 1 1 1"));
         }, "Res/Fight/affact.sdt", 18},
        {"a digit string past any value", [&] {
             root.Write("Res/Fight/fightcitypos.sdt", "99999999999999999999999\n");
         }, "Res/Fight/fightcitypos.sdt", 1},
    };
    for (const Case& c : cases) {
        // Run again by hand, since gtest calls it once per test and not once per case. Without it
        // the damage of earlier cases would stay and could be reported first.
        SetUp();
        c.damage();
        TableProblem problem;
        EXPECT_FALSE(CheckBattleTables(problem)) << c.name;
        EXPECT_EQ(problem.file, c.file) << c.name;
        EXPECT_EQ(problem.line, c.line) << c.name << ": " << problem.what;
        EXPECT_FALSE(problem.what.empty()) << c.name;
        EXPECT_FALSE(BattleTablesReady()) << c.name;
    }
}

// Opening a FIFO to read waits for a writer, and /dev/zero never ends, so a reader that opened
// either could hang the test instead of failing it.
TEST_F(FightTablesTest, NoFifoOrDeviceIsOpened) {
    fs::remove(root.Res("Fight/affact.sdt"));
    // mkfifo fails if the path exists, so the table is removed first; the symlink below needs the
    // same.
    ASSERT_EQ(mkfifo(root.Res("Fight/affact.sdt").c_str(), 0600), 0);
    fs::remove(root.Res("Fight/skill.sdt"));
    fs::create_symlink("/dev/zero", root.Res("Fight/skill.sdt"));
    for (const char* f : {"Res\\Fight\\affact.sdt", "Res\\Fight\\skill.sdt"}) {
        TableProblem problem;
        EXPECT_FALSE(CheckBattleTable(f, problem)) << f;
        EXPECT_EQ(problem.line, 0) << f;
        // The reader has to refuse such a file itself, even when nobody called the check before
        // it.
        EXPECT_TRUE(BattleTableNumbers(f, 1).empty()) << f;
    }
}

TEST_F(FightTablesTest, TheFactorsAreReadAndADamagedFileKeepsThem) {
    auto f = std::make_unique<Fight>();
    f->InitData(0, 0, 0, 1000);
    // The first factor, the first move cost (kind 0) and the last factor.
    EXPECT_DOUBLE_EQ(f->terrainFactorA[0][0], 0.75);
    EXPECT_EQ(f->moveCost[0][0], 1);
    EXPECT_EQ(f->moveCost[kMoveKinds - 1][0], 9);
    // Kept for the comparison after the second InitData, so the test needs no fixed value for it.
    const double lastArms = f->armsFactor[kTroopTypes - 1][kTroopTypes - 1];
    EXPECT_GT(lastArms, 0.0);
    EXPECT_EQ(f->skillTable[0][2], 260);

    // Only the first number is bad. A reader that stored values as it went could still take the
    // sound rows after it.
    root.Write("Res/Fight/affact.sdt", WithLine(Generated("Fight/affact.sdt"), 1, "-0.75"));
    root.Write("Res/Fight/skill.sdt", "1 2 3\n");
    // A mark that is neither the old 0.75 nor the damaged -0.75, so finding it afterwards shows
    // that InitData left the field alone.
    f->terrainFactorA[0][0] = 2.5;
    f->InitData(0, 0, 0, 1000);
    EXPECT_DOUBLE_EQ(f->terrainFactorA[0][0], 2.5) << "nothing of the damaged file is taken";
    EXPECT_EQ(f->skillTable[0][2], 260);
    EXPECT_DOUBLE_EQ(f->armsFactor[kTroopTypes - 1][kTroopTypes - 1], lastArms);
}

}  // namespace
