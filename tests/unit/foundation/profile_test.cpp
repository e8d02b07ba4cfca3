/*
 * Checks how single keys are read from and written to ini files, what LoadSettings makes of them,
 * and how GamePath joins paths. The Profile cases put a file into a temporary root and call the kv
 * functions on its full path. The Settings cases write Res/startup.ini or Res/version.ini below
 * the base folder, call LoadSettings and look at Config, so SetBaseFolder has to come before the
 * first load. What was read is remembered across calls within the process; the fixture drops it
 * before a case, and ProfileNewTurn lets an outside edit be seen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "temp_root.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"

namespace {

// Each case starts as the game does: no file read yet, no turn told.
class Profile : public ::testing::Test {
protected:
    // What was read, and whether a turn was told, belongs to the process and not to the fixture.
    // Without this a turn begun in one case would still govern the reads of the next.
    void SetUp() override { kv::ProfileForgetReads(); }
};
// Takes over the reset above and gives the cases that go through LoadSettings a suite name of
// their own.
class Settings : public Profile {};

// Width stands in both sections, so getting 1024 and not 5 shows that a lookup stays inside its
// section. The width line also ends in CR LF and has blanks around the equals sign, and the quotes
// around the title are not part of the value.
TEST_F(Profile, SectionsAndKeysIgnoreCaseAndMissingGivesDefault) {
    kvtest::TempRoot root(false);
    root.Write("a.ini", "[startup]\nwidth = 1024\r\nTITLE=\"Three\"\n[Other]\nWidth=5\n");
    const std::string f = root.path() + "/a.ini";
    EXPECT_EQ(kv::ProfileInt(f, "Startup", "Width", 800), 1024);
    EXPECT_EQ(kv::ProfileInt(f, "STARTUP", "height", 600), 600);
    EXPECT_EQ(kv::ProfileString(f, "Startup", "Title", "x"), "Three");
    // A file that does not exist reads like a missing key: the caller's default, no error.
    EXPECT_EQ(kv::ProfileInt(root.path() + "/missing.ini", "Startup", "Width", 800), 800);
}

TEST_F(Profile, IntegersReadAsThePlatformReadsThem) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Leading blanks are skipped and reading stops at the first character that does not fit, so
    // "12abc" is 12, and a 0x prefix is read as hexadecimal. The default of 99 stands in for empty
    // text; a word such as "abc" gives 0 instead.
    const Case cases[] = {{"42", 42}, {"  7", 7}, {"12abc", 12}, {"abc", 0}, {"-5", -5}, {"0x10", 16}, {"", 99}};
    for (const auto& c : cases) EXPECT_EQ(kv::ParseProfileInt(c.text, 99), c.expected) << c.text;
}

TEST_F(Profile, WriteReplacesInPlaceAndAddsWhatIsMissing) {
    kvtest::TempRoot root(false);
    root.Write("a.ini", "; kept\n[Startup]\nWidth=800\nColor=1\n[Key]\nReturn=13\n");
    const std::string f = root.path() + "/a.ini";
    // The section and key are found whatever their case, and the file's own spelling stays: the
    // line becomes Width=1024, not width=1024.
    ASSERT_TRUE(kv::WriteProfileString(f, "startup", "width", "1024"));
    // A new key goes to the end of its section, ahead of [Key]; a new section goes to the end of
    // the file after a blank line.
    ASSERT_TRUE(kv::WriteProfileString(f, "Startup", "Screen", "1"));
    ASSERT_TRUE(kv::WriteProfileString(f, "Font", "BFont", "x"));
    EXPECT_EQ(root.Read("a.ini"),
              "; kept\n[Startup]\nWidth=1024\nColor=1\nScreen=1\n[Key]\nReturn=13\n\n[Font]\nBFont=x\n");
    EXPECT_EQ(kv::ProfileInt(f, "Startup", "Width", 0), 1024);
}

TEST_F(Profile, AnEditIsSeenFromTheNextTurnAndTheGamesOwnWritesAtOnce) {
    kvtest::TempRoot root(false);
    root.Write("a.ini", "[Startup]\nColor=1\n");
    const std::string f = root.path() + "/a.ini";
    // From here on reads are answered from what was seen this turn, so the edit made below stays
    // hidden until the next call of this function.
    kv::ProfileNewTurn();
    EXPECT_EQ(kv::ProfileInt(f, "Startup", "Color", 0), 1);
    root.Write("a.ini", "[Startup]\nColor=2\nWidth=1024\n");  // edited outside the game
    EXPECT_EQ(kv::ProfileInt(f, "Startup", "Color", 0), 1);
    kv::ProfileNewTurn();
    EXPECT_EQ(kv::ProfileInt(f, "Startup", "Color", 0), 2);
    ASSERT_TRUE(kv::WriteProfileString(f, "Startup", "Color", "0"));
    EXPECT_EQ(kv::ProfileInt(f, "Startup", "Color", 9), 0);
    // Width came with the outside edit, so its presence after the game's write of Color shows that
    // the write started from the edited file and changed one key in it.
    EXPECT_EQ(kv::ProfileInt(f, "Startup", "Width", 0), 1024);
}

TEST_F(Settings, DefaultsTitleAndUnusableWindowSides) {
    kvtest::TempRoot root(false);
    kv::SetBaseFolder(root.path());
    // Neither ini file exists yet, so this load shows the built-in defaults, and the title shows
    // the game's own version.
    kv::LoadSettings();
    EXPECT_EQ(kv::Config().width, 800);
    EXPECT_EQ(kv::Config().height, 600);
    EXPECT_EQ(kv::WindowTitle(kv::Config()), "Kelvarin ver1.00");

    root.Write("Res/version.ini", "[Startup]\nVersion=130818207\n");
    // Nothing, a negative, a word and a side that is too large. Just the bad width is replaced:
    // the height of 768 and the color from the same file are still taken.
    for (const char* bad : {"0", "-20", "wide", "16385"}) {
        root.Write("Res/startup.ini", std::string("[Startup]\nWidth=") + bad + "\nHeight=768\nColor=2\n");
        kv::LoadSettings();
        EXPECT_EQ(kv::Config().width, 800) << bad;
        EXPECT_EQ(kv::Config().height, 768);
        EXPECT_EQ(kv::Config().color, 2);
    }
    // The last three digits of the number make the title's version: 130818207 ends in 207, shown
    // as 2.07.
    EXPECT_EQ(kv::WindowTitle(kv::Config()), "Kelvarin ver2.07");
}

// A damaged release number is logged and the game's own is used: the saves
// it wrote would otherwise all be refused as another version's.
TEST_F(Settings, AReleaseNumberThatIsNotThisGamesGivesWayToItsOwn) {
    kvtest::TempRoot root(true);
    kv::SetBaseFolder(root.path());
    // A fixed clock gives the log file a name the loop below can open. tm_year counts from 1900,
    // and tm_mon stays 0, which is January.
    kv::SetLogClock([] {
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mday = 4;
        return t;
    });
    struct Case {
        const char* value;
        int32_t version;
    };
    const Case cases[] = {
        {"130818100", kv::kGameVersion}, {" 130818207 ", 130818207},   // its own, and a later release
        {"0", kv::kGameVersion},         {"abc", kv::kGameVersion},    // nothing, a word
        {"13081810", kv::kGameVersion},  {"1308181000", kv::kGameVersion},  // a digit lost, one added
        {"130818099", kv::kGameVersion}, {"-130818100", kv::kGameVersion},  // older than the game, signed
        {"", kv::kGameVersion},          {"130818100x", kv::kGameVersion},
        {"930818100", kv::kGameVersion},  // a digit of the game's name changed: it would show as ver1.00 too
    };
    for (const Case& c : cases) {
        root.Write("Res/version.ini", std::string("[Startup]\nVersion=") + c.value + "\n");
        // The log grows from case to case, so its length before the load marks where this case's
        // lines begin. Without it the empty value, which searches for a bare "Version=", would
        // match an entry left by an earlier case.
        const size_t logged = root.Exists("Res/Log/20260104.log") ? root.Read("Res/Log/20260104.log").size() : 0;
        kv::LoadSettings();
        EXPECT_EQ(kv::Config().version, c.version) << c.value;
        const std::string log = root.Exists("Res/Log/20260104.log") ? root.Read("Res/Log/20260104.log") : "";
        const bool told = log.find("Version=" + std::string(c.value), logged) != std::string::npos;
        // A line is expected when the game's number took the place of something else. The value
        // 130818100 gives the same result without a replacement, and the later release is kept, so
        // neither is logged.
        EXPECT_EQ(told, c.version == kv::kGameVersion && std::string(c.value) != "130818100") << c.value;
    }
    root.Write("Res/version.ini", "[Startup]\nTitle=Kelvarin\n");
    kv::LoadSettings();
    EXPECT_EQ(kv::Config().version, kv::kGameVersion) << "no number at all: the game's own";
    // The clock is shared by the process, so the fixed one must not outlast this case.
    kv::SetLogClock(nullptr);
}

// A code has to be usable by itself and differ from the codes of the other keys once the whole
// file is taken in. Return=38 alone would meet Up's default of 38, but with Up=13 beside it the
// two codes differ and both stay.
TEST_F(Settings, UnusableKeysFallBackToTheirDefaults) {
    kvtest::TempRoot root(false);
    kv::SetBaseFolder(root.path());
    struct Case {
        const char* keys;
        int32_t ret, esc, up;
    };
    const Case cases[] = {
        {"Return=74\nEsc=75\n", 74, 75, 38},   // named keys are taken
        {"Return=0\nEsc=-3\n", 13, 27, 38},    // nothing and negative
        {"Return=200\nEsc=14\n", 13, 27, 38},  // beyond the table, and a code without a name
        {"Return=27\n", 13, 27, 38},           // on Esc's default: Return gives way
        {"Return=65\nUp=65\n", 13, 27, 38},    // two moved keys on one code: both go back
        {"Up=13\nReturn=38\n", 38, 27, 13},    // a swap is two different codes: kept
    };
    for (const Case& c : cases) {
        root.Write("Res/startup.ini", std::string("[Key]\n") + c.keys);
        kv::LoadSettings();
        EXPECT_EQ(kv::Config().keyReturn, c.ret) << c.keys;
        EXPECT_EQ(kv::Config().keyEsc, c.esc) << c.keys;
        EXPECT_EQ(kv::Config().keyUp, c.up) << c.keys;
    }
}

// A button is bound to a role, and the role's key gives the code. That is why A, bound to Return,
// sends 74 once the keyboard's Return is moved to 74, with no [Pad] line at all.
TEST_F(Settings, ControllerButtonsSendTheirKeysAndBadBindingsFallBack) {
    kvtest::TempRoot root(false);
    kv::SetBaseFolder(root.path());
    namespace pad = plat::pad;
    struct Case {
        const char* lines;
        int button;
        int32_t code;  // what the button sends after loading
    };
    const Case cases[] = {
        {"", pad::A, 13},
        {"", pad::Start, 27},
        {"", pad::RightShoulder, 34},
        {"", pad::Back, 9},
        {"[Pad]\nBack=pageup\n", pad::Back, 33},       // names ignore case
        {"[Pad]\nA=Esc\nB=Return\n", pad::B, 13},      // swapped
        {"[Pad]\nA=Jump\n", pad::A, 13},               // no such role: the default
        {"[Pad]\nX=\n", pad::X, 32},                   // empty: the default
        {"[Pad]\nA=None\n", pad::A, 0},                // unbound on purpose
        {"[Key]\nReturn=74\n", pad::A, 74},            // the keyboard's binding carries over
        {"[Key]\nUp=87\n[Pad]\nY=Up\n", pad::Y, 87},
    };
    for (const Case& c : cases) {
        root.Write("Res/startup.ini", c.lines);
        kv::LoadSettings();
        EXPECT_EQ(kv::PadKeyCode(kv::Config(), c.button), c.code) << c.lines << " button " << c.button;
    }
    // Button numbers run from 0 to kCount - 1. One past the end and a negative one give 0, the
    // same answer as an unbound button.
    EXPECT_EQ(kv::PadKeyCode(kv::Config(), pad::kCount), 0);
    EXPECT_EQ(kv::PadKeyCode(kv::Config(), -1), 0);
    // Each fallback says which button and what it held.
    std::filesystem::create_directories(root.path() + "/Res/Log");
    root.Write("Res/startup.ini", "[Pad]\nLB=Jump\n");
    kv::LoadSettings();
    std::string logged;
    // The clock is not fixed in this case, so the log's file name is not known here; the text of
    // the files found under the folder is joined and searched as one.
    for (const auto& e : std::filesystem::recursive_directory_iterator(root.path() + "/Res/Log"))
        if (e.is_regular_file()) logged += root.Read(e.path().lexically_relative(root.path()).string());
    EXPECT_NE(logged.find("LB=Jump"), std::string::npos);
    EXPECT_EQ(kv::PadKeyCode(kv::Config(), plat::pad::LeftShoulder), 33);
}

// The value has to be 0 or 1 as a whole. "1x" gives 0 although ParseProfileInt would read a
// leading 1 from it, and 2 is not brought down to 1 but refused.
TEST_F(Settings, BattleOpponentIsZeroOrOneElseTheStandardOne) {
    kvtest::TempRoot root(false);
    kv::SetBaseFolder(root.path());
    struct Case {
        const char* line;
        int32_t level;
    };
    const Case cases[] = {{"", 0},
                          {"BattleAI=1\n", 1},
                          {"BattleAI=0\n", 0},
                          {"BattleAI=2\n", 0},
                          {"BattleAI=-1\n", 0},
                          {"BattleAI=hard\n", 0},
                          {"BattleAI=1x\n", 0},
                          {"BattleAI=\n", 0}};
    for (const Case& c : cases) {
        root.Write("Res/startup.ini", std::string("[Startup]\n") + c.line);
        kv::LoadSettings();
        EXPECT_EQ(kv::Config().battleAi, c.level) << c.line;
    }
}

// The base folder's trailing slash, a backslash and a doubled slash each come out as one forward
// slash, and the letters keep their case. The base folder stays set afterwards, so a later case
// has to set its own.
TEST(Paths, BothSeparatorsAndExactCase) {
    kv::SetBaseFolder("/game/");
    EXPECT_EQ(kv::GamePath("Res\\Hero\\heroName1.sdt"), "/game/Res/Hero/heroName1.sdt");
    EXPECT_EQ(kv::GamePath("Res//citytowho1.sdt"), "/game/Res/citytowho1.sdt");
}

}  // namespace
