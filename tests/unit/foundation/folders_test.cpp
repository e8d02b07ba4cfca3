#include <gtest/gtest.h>

#include <set>

#include "shell/game_folders.h"
#include "toolkit/paths.h"

namespace {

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
        EXPECT_EQ(g.write, c.write) << c.what;
    }
    // --root is taken as it is, writes and all.
    kv::FolderFacts f = Facts({}, {});
    f.root = "/games/k";
    EXPECT_EQ(kv::ChooseGameFolders(f).base, "/games/k");
    EXPECT_EQ(kv::ChooseGameFolders(f).write, "");
}

TEST(GameFolders, ThePlayersFilesGoToTheWriteFolderTheDataStay) {
    kv::SetBaseFolder("/usr/share/kelvarin");
    kv::SetWriteFolder("/home/p/.local/share/kelvarin/");
    EXPECT_EQ(kv::GamePath("Res\\startup.ini"), "/home/p/.local/share/kelvarin/Res/startup.ini");
    EXPECT_EQ(kv::GamePath("Res\\Save\\save1.ssv"), "/home/p/.local/share/kelvarin/Res/Save/save1.ssv");
    EXPECT_EQ(kv::GamePath("Res//Log//20261231.log"), "/home/p/.local/share/kelvarin/Res/Log/20261231.log");
    EXPECT_EQ(kv::GamePath("Res\\Shots"), "/home/p/.local/share/kelvarin/Res/Shots");
    EXPECT_EQ(kv::GamePath("Res\\version.ini"), "/usr/share/kelvarin/Res/version.ini");
    EXPECT_EQ(kv::GamePath("Res\\SaveGame.sbp"), "/usr/share/kelvarin/Res/SaveGame.sbp") << "only the folder itself";
    EXPECT_EQ(kv::GamePath("Res\\City\\flag1.sbp"), "/usr/share/kelvarin/Res/City/flag1.sbp");
    kv::SetWriteFolder("");
    EXPECT_EQ(kv::GamePath("Res\\Save\\save1.ssv"), "/usr/share/kelvarin/Res/Save/save1.ssv");
}

}  // namespace
