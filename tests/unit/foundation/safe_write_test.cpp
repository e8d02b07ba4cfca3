/*
 * Checks that a file is replaced whole or not at all: the new text goes to a side file, which is
 * then renamed over the target. The cases call WriteFileSafely directly or through the profile
 * writers and break it off in two ways. SetWriteFault makes a chosen step report an error, while
 * ForEachKillPoint stops the write before one step after another. Afterwards the target is read
 * back and must hold the complete old or the complete new text.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>

#include "fresh_process.h"
#include "kill_points.h"
#include "temp_root.h"
#include "toolkit/profile.h"
#include "toolkit/safe_write.h"

namespace {

namespace fs = std::filesystem;

class SafeWriteTest : public ::testing::Test {
protected:
    void SetUp() override { kvtest::StartAfresh(root); }
    // The fault hook is shared by the process, so it is taken out here even when a case stops
    // early at a failed assertion.
    void TearDown() override { kv::SetWriteFault({}); }

    // Lists the side files lying directly in a folder below the root, to show whether a failed
    // write left one behind.
    std::vector<std::string> SideFiles(const std::string& rel) const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(root.path() + "/" + rel))
            if (kv::IsSideFileName(e.path().filename().string())) found.push_back(e.path().filename().string());
        return found;
    }

    kvtest::TempRoot root{false};
};

// A game killed before any step of the write leaves the old file or the new
// one, never a part of either.
TEST_F(SafeWriteTest, AKillAtAnyStepLeavesTheOldOrTheNewFileWhole) {
    // The two texts differ in letter and in length, so a shortened, half-written or mixed file
    // equals neither of them.
    const std::string oldText(50000, 'o'), newText(70000, 'n');
    const std::string path = root.path() + "/Res/file.txt";
    bool sawOld = false;
    // The first function puts the old file back, the second does the write that is cut short, and
    // the third looks at what is left; finished tells that the write ran to its end.
    const int points = kvtest::ForEachKillPoint([&] { root.Write("Res/file.txt", oldText); },
                                                [&] {
                                                    std::string error;
                                                    kv::WriteFileSafely(path, newText, error);
                                                },
                                                [&](int point, bool finished) {
                                                    const std::string now = root.Read("Res/file.txt");
                                                    EXPECT_TRUE(now == oldText || now == newText)
                                                        << "kill point " << point << ": " << now.size() << " bytes";
                                                    if (finished) {
                                                        EXPECT_EQ(now, newText);
                                                    }
                                                    // At least one kill has to leave the old text. If
                                                    // the new text were there at each point, the kills
                                                    // would not have come before the rename.
                                                    sawOld = sawOld || now == oldText;
                                                });
    EXPECT_EQ(points, 6) << "open, write, fsync, close, rename, fsync of the folder";
    EXPECT_TRUE(sawOld);
}

// A step that fails leaves the old file, takes its side file away and says
// which step failed.
TEST_F(SafeWriteTest, AFailingStepKeepsTheOldFileAndSaysWhichStep) {
    const std::string path = root.path() + "/Res/file.txt";
    // The sixth step, the folder's fsync, is not listed: it follows the rename, when the old file
    // has already been replaced and could not be kept.
    const std::pair<kv::WriteStep, const char*> cases[] = {
        {kv::WriteStep::kOpen, "open"},   {kv::WriteStep::kWrite, "write"},   {kv::WriteStep::kSync, "fsync"},
        {kv::WriteStep::kClose, "close"}, {kv::WriteStep::kRename, "rename"},
    };
    for (const auto& [failing, name] : cases) {
        root.Write("Res/file.txt", "old");
        // The hook is asked at each step and returns an errno value, or 0 to let the step go on.
        // The capture names failing anew because C++17 lambdas cannot capture a structured binding
        // directly.
        kv::SetWriteFault(
            [failing = failing](kv::WriteStep s, const std::string&) { return s == failing ? ENOSPC : 0; });
        std::string error;
        EXPECT_FALSE(kv::WriteFileSafely(path, "new", error)) << name;
        EXPECT_EQ(error.rfind(name, 0), 0u) << error;
        // The system's text for ENOSPC begins this way, so the message carries the cause as well
        // as the step.
        EXPECT_NE(error.find("No space"), std::string::npos) << error;
        EXPECT_EQ(root.Read("Res/file.txt"), "old") << name;
        EXPECT_TRUE(SideFiles("Res").empty()) << name;
    }
    // Without the hook the next two writes meet real conditions: a missing folder is an error and
    // is not created, and the write that failed before now goes through.
    kv::SetWriteFault({});
    std::string error;
    EXPECT_FALSE(kv::WriteFileSafely(root.path() + "/none/file.txt", "x", error)) << "no such folder";
    EXPECT_TRUE(kv::WriteFileSafely(path, "new", error)) << error;
    EXPECT_EQ(root.Read("Res/file.txt"), "new");
}

TEST_F(SafeWriteTest, SideFilesAreThisProcesssOwnAndTold) {
    // Two names for one target differ, so two writes never share a side file. The process number
    // in the name keeps other running games apart too.
    const std::string a = kv::SideFileName("/g/Res/Save/save0.ssv"), b = kv::SideFileName("/g/Res/Save/save0.ssv");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.rfind("/g/Res/Save/save0.ssv." + std::to_string(getpid()) + ".", 0), 0u) << a;
    // A side file's name is a target name, two numbers and .tmp, joined by dots.
    // "save0.ssv..4.tmp" lacks the first number, "save0.ssv.12.x.tmp" has a letter for the second,
    // and ".1.2.tmp" has no target name in front.
    const std::pair<const char*, bool> names[] = {
        {"save0.ssv.123.4.tmp", true}, {"startup.ini.9.1.tmp", true}, {"save0.ssv.tmp", false},
        {"save0.ssv.new", false},      {"save0.ssv.12.x.tmp", false}, {"save0.ssv..4.tmp", false},
        {".1.2.tmp", false},           {"save0.ssv", false},
    };
    for (const auto& [name, side] : names) EXPECT_EQ(kv::IsSideFileName(name), side) << name;
}

// Settings behind a link are written where the link points; the link stays,
// and the file keeps its permissions.
TEST_F(SafeWriteTest, ALinkStaysALinkAndPermissionsStay) {
    root.Write("real/startup.ini", "[Startup]\nColor=1\n");
    // Owner-only access is narrower than what a new file usually gets, so a side file renamed into
    // place without copying the permissions would show.
    fs::permissions(root.path() + "/real/startup.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(root.path() + "/Res");
    fs::create_symlink(root.path() + "/real/startup.ini", root.path() + "/Res/startup.ini");
    // A rename onto the link's own path would put a plain file in its place, so the write has to
    // follow the link first and rename beside the real file.
    ASSERT_TRUE(kv::WriteProfileString(root.path() + "/Res/startup.ini", "Startup", "Width", "1024"));
    EXPECT_TRUE(fs::is_symlink(root.path() + "/Res/startup.ini"));
    EXPECT_EQ(root.Read("real/startup.ini"), "[Startup]\nColor=1\nWidth=1024\n");
    EXPECT_EQ(fs::status(root.path() + "/real/startup.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// Settings are read again at every write and only the keys written change,
// so two games writing their own keys keep each other's; a kill anywhere in
// the write leaves all the settings there.
TEST_F(SafeWriteTest, SettingsWritesKeepWhatOthersWroteAndSurviveKills) {
    const std::string ini = root.path() + "/Res/startup.ini";
    root.Write("Res/startup.ini", "[Startup]\nColor=1\n");
    ASSERT_TRUE(kv::WriteProfileString(ini, "Startup", "Width", "1024"));
    // Another game adds its own section in between.
    root.Write("Res/startup.ini", root.Read("Res/startup.ini") + "[Key]\nReturn=74\n");
    // This write must pick up the [Key] section added since the last one. A write from remembered
    // settings would drop it.
    ASSERT_TRUE(kv::WriteProfileString(ini, "Startup", "Color", "2"));
    const std::string both = "[Startup]\nColor=2\nWidth=1024\n[Key]\nReturn=74\n";
    EXPECT_EQ(root.Read("Res/startup.ini"), both);

    const int points = kvtest::ForEachKillPoint(
        [&] { root.Write("Res/startup.ini", both); },
        [&] {
            std::string error;
            // Two values in two sections go out in one call. A file holding Height but not Esc
            // matches neither accepted text, so the pair has to arrive together.
            kv::WriteProfileValues(ini, {{"Startup", "Height", "768"}, {"Key", "Esc", "8"}}, error);
        },
        [&](int point, bool) {
            const std::string now = root.Read("Res/startup.ini");
            EXPECT_TRUE(now == both || now ==
                                           "[Startup]\nColor=2\nWidth=1024\nHeight=768\n[Key]\n"
                                           "Return=74\nEsc=8\n")
                << "kill point " << point << ":\n"
                << now;
        });
    // Six points, as for a plain file, also mean one write for both values; a write for each of
    // them would pass through twice as many.
    EXPECT_EQ(points, 6) << "the settings go through every step of a whole write";
}

}  // namespace
