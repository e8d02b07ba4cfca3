// Damaged scenario tables and hostile files: a clear refusal naming the file
// and the line, never a campaign of zeros and never a hang.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

#include "data/scenario_check.h"
#include "data_fixture.h"
#include "toolkit/name_tables.h"
#include "toolkit/profile.h"
#include "toolkit/text_tables.h"

namespace {

// Puts sound generated tables for period 0 into a private game root, damages one of them, and
// expects the check to name that file and line. Each damage is a small edit of the generated text,
// so one fault at a time is under test. Values that the readers mend must pass, and files that
// would block or never end must be refused by the readers themselves. The root on disk is the
// shared state: a damage has to be written after SetUp and before the check runs.
class DamagedTablesTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        for (const char* t : {"Hero/hero1.sdt", "City/city1.sdt", "Good/goods1.sdt"})
            Write(std::string("Res/") + t, Generated(t));
    }
    // A file that does not open gives an empty string, not an error.
    static std::string Generated(const std::string& rel) {
        std::ifstream in(kvtest::GeneratedRes() + "/" + rel, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The text with line `line` (1-based) replaced.
    static std::string WithLine(const std::string& text, int line, const std::string& replacement) {
        // A line number past the end replaces nothing and returns the text as it was, so a case
        // must name a line the table has.
        std::istringstream in(text);
        std::string out, l;
        for (int n = 1; std::getline(in, l); ++n) out += (n == line ? replacement : l) + "\n";
        return out;
    }
};

TEST_F(DamagedTablesTest, TheGeneratedPeriodsAreSound) {
    kvtest::TempRoot full{true};
    // The check takes only a period number and finds its files through the base folder. The
    // fixture's own root holds tables for period 0 alone, too few for this loop.
    kv::SetBaseFolder(full.path());
    for (int32_t p = 0; p < 4; ++p) {
        TableProblem problem;
        EXPECT_TRUE(CheckScenarioTables(p, problem)) << problem.file << ":" << problem.line << " " << problem.what;
    }
}

TEST_F(DamagedTablesTest, EachDamageNamesItsFileAndLine) {
    const std::string hero = Generated("Hero/hero1.sdt"), city = Generated("City/city1.sdt");
    // Cut in the middle of line 26: reading ends there.
    size_t cut = 0;
    for (int n = 0; n < 25; ++n) cut = city.find('\n', cut) + 1;
    cut += 10;
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* file;
        int32_t line;
    };
    const std::vector<Case> cases = {
        {"deleted city table", [&] { std::filesystem::remove(root.Res("City/city1.sdt")); }, "Res/City/city1.sdt", 0},
        {"city table cut short", [&] { Write("Res/City/city1.sdt", city.substr(0, cut)); }, "Res/City/city1.sdt", 26},
        {"a word in a general's line", [&] { Write("Res/Hero/hero1.sdt", WithLine(hero, 3, "2 1 x")); },
         "Res/Hero/hero1.sdt", 3},
        {"character 9",
         [&] { Write("Res/Hero/hero1.sdt", WithLine(hero, 5, "4 1 5 50 50 50 9 0 100 1 0 0 0 30 1 0")); },
         "Res/Hero/hero1.sdt", 5},
        {"generals out of order",
         [&] { Write("Res/Hero/hero1.sdt", WithLine(hero, 2, "7 1 5 50 50 50 1 0 100 1 0 0 0 30 1 0")); },
         "Res/Hero/hero1.sdt", 2},
        // What no campaign could hold, and so no save of it could load.
        {"a garrison past the most a city may hold",
         [&] { Write("Res/City/city1.sdt", WithLine(city, 4, "4 1 1 100 50 100 50 60 50 900 800 10 10 1000000001 0 0 0 0")); },
         "Res/City/city1.sdt", 4},
        {"more people than the city has room for",
         [&] { Write("Res/City/city1.sdt", WithLine(city, 2, "2 1 1 100 50 100 50 60 50 900 901 10 10 100 0 0 0 0")); },
         "Res/City/city1.sdt", 2},
        {"an empty slot standing in a city",
         [&] { Write("Res/Hero/hero1.sdt", WithLine(hero, 290, "-1 0 0 0 0 0 0 0 0 0 0 0 0 0 3 0")); },
         "Res/Hero/hero1.sdt", 290},
        {"an empty slot serving a ruler",
         [&] { Write("Res/Hero/hero1.sdt", WithLine(hero, 290, "-1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0")); },
         "Res/Hero/hero1.sdt", 290},
        {"a folder in place of the treasures",
         [&] {
             // The file has to go first, as a folder cannot be made under a name that a file
             // holds.
             std::filesystem::remove(root.Res("Good/goods1.sdt"));
             std::filesystem::create_directory(root.Res("Good/goods1.sdt"));
         },
         "Res/Good/goods1.sdt", 0},
    };
    for (const Case& c : cases) {
        // Writes the sound tables again, so the damage of the case before does not answer for this
        // one.
        SetUp();
        c.damage();
        TableProblem problem;
        EXPECT_FALSE(CheckScenarioTables(0, problem)) << c.name;
        EXPECT_EQ(problem.file, c.file) << c.name;
        EXPECT_EQ(problem.line, c.line) << c.name << ": " << problem.what;
        EXPECT_FALSE(problem.what.empty()) << c.name;
    }
}

TEST_F(DamagedTablesTest, ValuesTheReadersMendPass) {
    // Level 25 and force 250 are mended when read; gold 99999 too.
    Write("Res/Hero/hero1.sdt", WithLine(Generated("Hero/hero1.sdt"), 1, "0 1 25 250 50 130 1 0 7 1 0 0 0 30 1 0"));
    TableProblem problem;
    EXPECT_TRUE(CheckScenarioTables(0, problem)) << problem.file << ":" << problem.line << " " << problem.what;
}

// Opening a FIFO without a writer blocks and /dev/zero never ends, so a reader that fails here may
// hang instead of reporting.
TEST_F(DamagedTablesTest, ReadersRefuseFifosDevicesAndHugeFiles) {
    ASSERT_EQ(mkfifo(root.Res("fifo.sss").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", root.Res("zero.sdt"));
    Write("Res/huge.sdt", std::string(3u << 20, ' '));
    for (const char* name : {"Res/fifo.sss", "Res/zero.sdt", "Res/huge.sdt"}) {
        kv::IntReader ints(name);
        // The refusal must stand before the first Next, which then gives no value.
        EXPECT_TRUE(ints.refused()) << name;
        int32_t v = 0;
        EXPECT_FALSE(ints.Next(v)) << name;
        kv::LineReader lines(name);
        EXPECT_TRUE(lines.refused()) << name;
    }
    // A settings file that is a FIFO or a device gives the defaults.
    EXPECT_EQ(kv::ProfileInt(root.Res("fifo.sss"), "Startup", "Width", 800), 800);
    EXPECT_EQ(kv::ProfileInt(root.Res("zero.sdt"), "Startup", "Width", 800), 800);
    // Writing must be refused too: opening a FIFO to write waits for a reader.
    EXPECT_FALSE(kv::WriteProfileString(root.Res("fifo.sss"), "Startup", "Width", "1024"));
    EXPECT_EQ(ReadNameList("Res/fifo.sss"), 0);
}

}  // namespace
