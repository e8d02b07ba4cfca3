/*
 * Checks three things about where the game keeps its files: which folders are chosen, how a game
 * path maps onto them, and who holds the lock. The first test feeds the chooser made-up facts
 * through callbacks, so its folders need not exist on disk. The second sets the base and write
 * folders that GamePath consults, state that outlives a single call. The last works on a temporary
 * folder with system file locks and follows the lock from another holder to this process and back
 * to being free.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "fresh_process.h"
#include "temp_root.h"

#include "shell/game_folders.h"
#include "toolkit/paths.h"

namespace {

// The sets are captured by value because the callbacks outlive this function's parameters. A
// lookup compares exact strings, so a path has to be spelled here just as the chooser asks for it.
kv::FolderFacts Facts(std::set<std::string> withRes, std::set<std::string> writable) {
    kv::FolderFacts f;
    f.programFolder = "/opt/k/libexec/kelvarin";
    f.installDataDir = "/usr/share/kelvarin";
    f.home = "/home/p";
    f.hasRes = [withRes](const std::string& d) { return withRes.count(d) > 0; };
    f.writable = [writable](const std::string& d) { return writable.count(d) > 0; };
    return f;
}

TEST(GameFolders, ResBesideTheProgramThenUnderThePrefixAndWritesWhereThePlayerMay) {
    struct Case {
        const char* what;
        std::set<std::string> withRes, writable;
        const char* xdg;
        const char* base;
        const char* write;
    };
    // The prefix folder is asked about with its .. parts still in it, but comes back resolved:
    // /opt/k/libexec/kelvarin/../../share/kelvarin becomes /opt/k/share/kelvarin. The check for
    // writing then uses the resolved spelling, which is why the two sets in one case differ.
    const Case cases[] = {
        {"a build: Res beside the program, writable",
         {"/opt/k/libexec/kelvarin"},
         {"/opt/k/libexec/kelvarin/Res"},
         "",
         "/opt/k/libexec/kelvarin",
         ""},
        {"installed, prefix not the player's",
         {"/opt/k/libexec/kelvarin/../../share/kelvarin"},
         {},
         "/x/data",
         "/opt/k/share/kelvarin",
         "/x/data/kelvarin"},
        {"installed in the player's own prefix",
         {"/opt/k/libexec/kelvarin/../../share/kelvarin"},
         {"/opt/k/share/kelvarin/Res"},
         "",
         "/opt/k/share/kelvarin",
         ""},
        {"a relative XDG_DATA_HOME does not count",
         {"/usr/share/kelvarin"},
         {},
         "rel/data",
         "/usr/share/kelvarin",
         "/home/p/.local/share/kelvarin"},
    };
    for (const Case& c : cases) {
        kv::FolderFacts f = Facts(c.withRes, c.writable);
        f.xdgDataHome = c.xdg;
        const kv::GameFolders g = kv::ChooseGameFolders(f);
        EXPECT_EQ(g.base, c.base) << c.what;
        // An empty write folder means that the player's files stay in the base folder.
        EXPECT_EQ(g.write, c.write) << c.what;
    }
    // --root is taken as it is, writes and all.
    kv::FolderFacts f = Facts({}, {});
    // No folder here has Res or is writable, yet the root is still chosen.
    f.root = "/games/k";
    EXPECT_EQ(kv::ChooseGameFolders(f).base, "/games/k");
    EXPECT_EQ(kv::ChooseGameFolders(f).write, "");
}

TEST(GameFolders, ThePlayersFilesGoToTheWriteFolderTheDataStay) {
    kv::SetBaseFolder("/usr/share/kelvarin");
    // The slash at the end must not be doubled in the paths below.
    kv::SetWriteFolder("/home/p/.local/share/kelvarin/");
    EXPECT_EQ(kv::GamePath("Res\\startup.ini"), "/home/p/.local/share/kelvarin/Res/startup.ini");
    EXPECT_EQ(kv::GamePath("Res\\Save\\save1.ssv"), "/home/p/.local/share/kelvarin/Res/Save/save1.ssv");
    EXPECT_EQ(kv::GamePath("Res//Log//20261231.log"), "/home/p/.local/share/kelvarin/Res/Log/20261231.log");
    EXPECT_EQ(kv::GamePath("Res\\Shots"), "/home/p/.local/share/kelvarin/Res/Shots");
    EXPECT_EQ(kv::GamePath("Res\\version.ini"), "/usr/share/kelvarin/Res/version.ini");
    // A bare prefix match on Res/Save would send this file to the write folder as well.
    EXPECT_EQ(kv::GamePath("Res\\SaveGame.sbp"), "/usr/share/kelvarin/Res/SaveGame.sbp") << "only the folder itself";
    EXPECT_EQ(kv::GamePath("Res\\City\\flag1.sbp"), "/usr/share/kelvarin/Res/City/flag1.sbp");
    // Besides checking the fallback to the base folder, this clears the write folder so that it
    // does not leak into later tests.
    kv::SetWriteFolder("");
    EXPECT_EQ(kv::GamePath("Res\\Save\\save1.ssv"), "/usr/share/kelvarin/Res/Save/save1.ssv");
}

// The folder's lock: held by one game; a second (here the test's own open
// of the file, which the system treats as another holder) finds it in use
// and learns who holds it. The game that holds it clears the side files a
// killed write left.
TEST(GameFolders, OneGameHoldsTheFolder) {
    kvtest::TempRoot root{false};
    kvtest::StartAfresh(root);
    // Lets go of a lock taken earlier in this process, which would make the flock below fail.
    kv::UnlockGameFolder();
    root.Write("Res/Save/save0.ssv.4242.1.tmp", "half a save");
    root.Write("Res/startup.ini.4242.2.tmp", "half the settings");
    root.Write("Res/Save/save0.ssv", "kept");
    const std::string lockPath = root.path() + "/Res/Save/game.lock";

    // O_CREAT because the lock file need not exist before the first holder comes. The lock belongs
    // to this open of the file, so it conflicts with the game's own even inside one process.
    const int other = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::pwrite(other, "4242\n", 5, 0), 5);
    const kv::FolderLock busy = kv::LockGameFolder();
    EXPECT_EQ(busy.state, kv::FolderLockState::kInUse);
    EXPECT_EQ(busy.holder, 4242);
    EXPECT_TRUE(root.Exists("Res/Save/save0.ssv.4242.1.tmp")) << "another game's write may still be going on";
    ::close(other);

    // Closing the other descriptor released its lock but left its text in the file. The new number
    // must replace all of it: writing 17 over 4242 without cutting the file would leave a stray 2
    // on a second line.
    const kv::FolderLock mine = kv::LockGameFolder();
    EXPECT_EQ(mine.state, kv::FolderLockState::kHeld);
    EXPECT_EQ(root.Read("Res/Save/game.lock"), std::to_string(getpid()) + "\n");
    EXPECT_FALSE(root.Exists("Res/Save/save0.ssv.4242.1.tmp"));
    EXPECT_FALSE(root.Exists("Res/startup.ini.4242.2.tmp"));
    EXPECT_EQ(root.Read("Res/Save/save0.ssv"), "kept");
    const int again = ::open(lockPath.c_str(), O_RDWR);
    // LOCK_NB makes a refused lock return at once; without it the test would wait for a lock that
    // its own process holds.
    EXPECT_NE(::flock(again, LOCK_EX | LOCK_NB), 0) << "held while the game runs";
    kv::UnlockGameFolder();
    EXPECT_EQ(::flock(again, LOCK_EX | LOCK_NB), 0) << "and free once it ends";
    ::close(again);

    // Done last, since it takes the lock file's folder away. The result must differ from kInUse:
    // nobody else holds the folder, there is just nowhere to put the lock.
    std::filesystem::remove_all(root.path() + "/Res/Save");
    EXPECT_EQ(kv::LockGameFolder().state, kv::FolderLockState::kUnavailable) << "no folder to lock";
}

}  // namespace
