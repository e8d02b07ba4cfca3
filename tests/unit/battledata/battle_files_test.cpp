// The battle files in the build's Res/: read the way the battle reads them,
// they hold exactly what each reader takes, and they are what the sources
// give (the same bytes again).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "battle_data.h"

namespace {

using namespace battle;

const std::string kRes = KELVARIN_RES_DIR;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reading stops at the first token that is not a number, and a file that cannot be opened reads as
// empty. Both kinds of damage reach the tests as a short count.
std::vector<double> Numbers(const std::string& rel) {
    std::istringstream in(Slurp(kRes + "/" + rel));
    std::vector<double> v;
    double x = 0;
    while (in >> x) v.push_back(x);
    return v;
}

TEST(BattleFiles, EachFileHoldsWhatItsReaderTakes) {
    struct Shape {
        std::string file;
        size_t count;
        double lo, hi;
    };
    std::vector<Shape> shapes = {
        {"Fight/fightmapid.sdt", 50, 0, 6},
        {"Fight/fightmapstyle.sdt", 100, 0, 50},
        {"Fight/fightcitypos.sdt", 400, 1, 50},
        {"Fight/fightheropos.sdt", 160, -2, 2},
        {"Fight/fightheroskillsum.sdt", 120, 0, 20},
        {"Fight/skill.sdt", 1600, 0, 999},
        {"Fight/affact.sdt", 186, 0, 9},
        {"Fight/fightstartpos.sdt", 32, 0, 26},
    };
    // 1024 numbers are 32 rows of 32 tiles. The fixed 0 in the name gives fightmap00, fightmap01
    // and so on, which fits one-digit map numbers.
    for (int m = 0; m < kMapCount; ++m) shapes.push_back({"Fight/fightmap0" + std::to_string(m) + ".sdt", 1024, 1, 45});
    for (const Shape& s : shapes) {
        const auto v = Numbers(s.file);
        EXPECT_EQ(v.size(), s.count) << s.file;
        for (double x : v) EXPECT_TRUE(x >= s.lo && x <= s.hi) << s.file << " holds " << x;
    }
}

TEST(BattleFiles, CountedListsAndNames) {
    // fightstartpos: 7 defender starts, then 8 approaches
    const auto start = Numbers("Fight/fightstartpos.sdt");
    // Stops the test before the fixed indexes below can run past the end. The 7 and its 7 pairs
    // fill indexes 0 to 14, so the second count sits at 15; with its 8 pairs that makes 1 + 14 + 1
    // + 16 = 32.
    ASSERT_EQ(start.size(), 32u);
    EXPECT_EQ(start[0], 7);
    EXPECT_EQ(start[15], 8);
    // fightheroskillid: per troop a count and that many ids
    const auto ids = Numbers("Fight/fightheroskillid.sdt");
    // The records differ in length, so the start of each is known only after walking the one
    // before. Ending exactly at the size of the list shows that no count was wrong and nothing
    // trails.
    size_t at = 0;
    for (int troop = 0; troop < kTroopTypes; ++troop) {
        ASSERT_LT(at, ids.size());
        const int n = static_cast<int>(ids[at++]);
        EXPECT_TRUE(n >= 1 && n <= 20) << "troop " << troop;
        for (int k = 0; k < n; ++k, ++at) {
            ASSERT_LT(at, ids.size());
            EXPECT_TRUE(ids[at] >= 0 && ids[at] < 25);
        }
    }
    EXPECT_EQ(at, ids.size());
    // skill.sss: 50 slots of 5 bytes: two GBK characters for ids 0..24
    std::istringstream names(Slurp(kRes + "/skill.sss"));
    std::string line;
    int count = 0;
    while (std::getline(names, line)) {
        // getline drops the newline, so a named slot leaves 4 bytes, two for each character. Slots
        // 25 to 49 must be bare newlines.
        EXPECT_EQ(line.size(), count < 25 ? 4u : 0u) << "name " << count;
        if (count < 25) {
            // Without the cast a signed char of 0x81 or above would compare as negative and fail.
            EXPECT_TRUE(static_cast<unsigned char>(line[0]) >= 0x81) << "name " << count << " is not GBK";
        }
        ++count;
    }
    EXPECT_EQ(count, 50);
    // specialhero: (general, stratagem) rows; a stratagem 0 row closes a short table
    for (int p = 1; p <= kPeriods; ++p) {
        const auto rows = Numbers("specialhero" + std::to_string(p) + ".sdt");
        ASSERT_EQ(rows.size() % 2, 0u);
        EXPECT_LE(rows.size() / 2, 10u);
        // Fewer than 20 numbers means fewer than 10 rows, and then the last number, the stratagem
        // of the last row, has to be 0. A full table of 10 rows needs no closing row.
        if (rows.size() < 20) {
            EXPECT_EQ(rows.back(), 0) << "period " << p;
        }
    }
}

TEST(BattleFiles, ResMatchesTheSources) {
    Diagnostics diag;
    const Sources sources = ReadSources(KELVARIN_BATTLE_SOURCES, diag);
    BuildInputs in;
    // The links come from the same Res/ as the files compared below, not from the test fixture, so
    // both sides rest on the same roads.
    in.links = ReadLinks(kRes + "/arrive.sdt", diag);
    for (int p = 0; p < kPeriods; ++p)
        in.generals[p] = ReadGenerals(std::string(KELVARIN_BATTLE_SOURCES) + "/../periods/" + std::to_string(p + 1) +
                                      "/generals.txt");
    const Tables tables = BuildTables(sources, in, diag);
    ASSERT_FALSE(diag.HasErrors());
    // A file absent from Res/ reads as empty and so shows up here as a difference.
    for (const auto& [rel, bytes] : RenderFiles(tables)) EXPECT_EQ(Slurp(kRes + "/" + rel), bytes) << rel;
}

}  // namespace
