/*
 * Drives the shell's dialogs and menu commands without a screen: a fake platform records what the
 * shell sends it, and a temporary root stands in for the game's folder. A case usually seeds
 * startup.ini or save files, opens a dialog directly or by a menu command, and feeds it answers as
 * lists of words. It then checks what came out: the recorded boxes and views, the notices, the
 * live settings and the files on disk. Dialog state, modes, notices, the write fault and the
 * read-only flag are reached through kv:: functions and outlast a fixture object, so each case
 * depends on SetUp and TearDown to put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "fresh_process.h"
#include "shell/dialogs.h"
#include "shell/menu_commands.h"
#include "shell/screenshot.h"
#include "temp_root.h"
#include "test_platform.h"
#include "toolkit/app_control.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/safe_write.h"
#include "toolkit/settings.h"

namespace {

// Keeps what the shell asks of the machine: message boxes, programs, the
// menu bar and the dialog on show.
class RecordingPlatform final : public kvtest::TestPlatform {
public:
    // Title and text are joined with a bar, so one comparison covers both. Cases that care only
    // about the start of a message use rfind(prefix, 0), which gives 0 only when the string begins
    // with that prefix.
    void MessageBox(const std::string& t, const std::string& text) override { boxes.push_back(t + "|" + text); }
    // Nothing is launched. Returning true makes the shell believe the program started, so only the
    // success path runs here.
    bool StartProgram(const std::vector<std::string>& argv) override {
        started.push_back(argv);
        return true;
    }
    void SetMenuBar(const std::vector<plat::MenuItem>& b) override { bar = b; }
    // Only the latest view is kept, so a check on platform.view sees the state after the last
    // answer. Closing a dialog also arrives here, as a view of kind None.
    void ShowDialog(const plat::DialogView& v) override { view = v; }

    std::vector<std::string> boxes;
    std::vector<std::vector<std::string>> started;
    std::vector<plat::MenuItem> bar;
    plat::DialogView view;
};

class DialogsTest : public ::testing::Test {
protected:
    // The canvas gets the address of this fixture's platform, so it has to be initialised again
    // for each case. The three resets below clear state that a previous case in the same process
    // may have left.
    void SetUp() override {
        kvtest::StartAfresh(root);
        kv::InitCanvas(&platform);
        kv::Modes() = kv::ModeFlags{};
        kv::TheDialogs() = kv::Dialogs{};
        kv::ShellNotices().clear();
    }
    // A case may leave the run read-only or a write failing: the next case,
    // of whatever suite, starts with neither.
    void TearDown() override {
        kv::SetReadOnlyRun(false);
        kv::SetWriteFault({});
        // Runs while platform still exists, since members are destroyed only after TearDown. The
        // canvas was given that object's address and must not keep it beyond the case.
        kv::ResetCanvas();
    }

    // For answers that must be accepted. The ASSERT leaves only this helper, so a refused answer
    // fails the case but the lines after the call still run. Cases that expect a refusal call
    // AnswerDialog themselves.
    void Answer(std::vector<std::string> words) {
        std::string why;
        ASSERT_TRUE(kv::AnswerDialog(words, why)) << why;
    }
    // Reads the file rather than the loaded settings, so it shows what was really written. The
    // fallback is a word no case writes, which keeps an absent key from passing for a stored
    // value.
    std::string Ini(const char* section, const char* key) {
        return kv::ProfileString(kv::StartupIniPath(), section, key, "(missing)");
    }
    // Searches the last recorded bar depth first and returns a pointer into it, which the next
    // SetMenuBar may leave dangling. The result is null when the id is absent or no bar was sent
    // yet, and callers dereference it without a check.
    const plat::MenuItem* Item(int id) {
        // A std::function held by name lets the lambda call itself for submenus, which it reaches
        // through the reference capture.
        std::function<const plat::MenuItem*(const std::vector<plat::MenuItem>&)> find =
            [&](const std::vector<plat::MenuItem>& items) -> const plat::MenuItem* {
            for (const auto& i : items) {
                // Only a leaf counts as a match: an entry that has a submenu is searched through
                // but never returned, even if its id is the same.
                if (i.id == id && i.items.empty()) return &i;
                if (const auto* f = find(i.items)) return f;
            }
            return nullptr;
        };
        return find(platform.bar);
    }

    kvtest::TempRoot root{false};
    RecordingPlatform platform;
};

TEST_F(DialogsTest, WindowSettingsKeepFourToThreeAndWriteWhatWasTyped) {
    root.Write("Res/startup.ini", "[Startup]\nScreen=1\nColor=2\nWidth=1000\nHeight=600\nMenushow=1\n");
    kv::OpenDialog(kv::DialogKind::WindowSettings);
    // A reference to the live form, not a copy, so the checks after each Answer see the new values
    // through f.
    const kv::WindowSettingsForm& f = kv::TheDialogs().window;
    EXPECT_EQ(f.screen, 1) << "the radios start on what the file holds";
    EXPECT_EQ(f.color, 2);
    EXPECT_EQ(f.width, "1000");
    EXPECT_EQ(platform.view.kind, plat::DialogView::Kind::WindowSettings);

    Answer({"width", "1024"});
    EXPECT_EQ(f.height, "768");
    // 1023 / 4 is 255 in whole numbers, and 255 * 3 gives 765; 1024 divides evenly into 256 and
    // gives 768.
    Answer({"width", "1023"});
    EXPECT_EQ(f.height, "765") << "a quarter of the width, truncated, times three";
    // The link runs one way: typing a width recomputes the height, but typing a height leaves the
    // width alone. The pair 1023 and 700 is therefore saved as typed, although it is not four to
    // three.
    Answer({"height", "700"});
    Answer({"ok"});

    EXPECT_EQ(Ini("Startup", "Screen"), "1") << "untouched radios keep the settings";
    EXPECT_EQ(Ini("Startup", "Color"), "2");
    EXPECT_EQ(Ini("Startup", "Width"), "1023");
    EXPECT_EQ(Ini("Startup", "Height"), "700");
    EXPECT_EQ(Ini("Startup", "Menushow"), "1") << "other keys stay";
    EXPECT_EQ(kv::TheDialogs().kind, kv::DialogKind::None);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0], "提示|设置成功：显示风格与战斗难度即刻生效，窗口大小与全屏在重启游戏后生效。");
    EXPECT_EQ(kv::Config().color, 2) << "the style is the one written, at once";
    EXPECT_NE(kv::Config().width, 1023) << "the window keeps its size until the next start";
}

TEST_F(DialogsTest, WindowSettingsDefaultsCancelAndBadAnswers) {
    // No startup.ini exists in this case, so the form opens on the built-in size. The check after
    // cancel relies on that too: a file found there could only have been made by the dialog.
    kv::OpenDialog(kv::DialogKind::WindowSettings);
    EXPECT_EQ(kv::TheDialogs().window.width, "800");
    EXPECT_EQ(kv::TheDialogs().window.height, "600");
    std::string why;
    // Three kinds of refusal: a value out of range, a field the dialog does not have, and a field
    // without its value.
    EXPECT_FALSE(kv::AnswerDialog({"color", "3"}, why));
    EXPECT_FALSE(kv::AnswerDialog({"depth", "1"}, why));
    EXPECT_FALSE(kv::AnswerDialog({"width"}, why));
    Answer({"screen", "1"});
    Answer({"color", "1"});
    Answer({"width", "12345678901"});
    EXPECT_EQ(kv::TheDialogs().window.width, "123456789") << "at most nine characters";
    Answer({"cancel"});
    EXPECT_FALSE(root.Exists("Res/startup.ini"));
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_FALSE(kv::AnswerDialog({"ok"}, why));
    EXPECT_EQ(why, "no dialog is open");
}

TEST_F(DialogsTest, WindowSettingsRefuseASizeNoWindowCanHave) {
    root.Write("Res/startup.ini", "[Startup]\nWidth=800\nHeight=600\n");
    // 8001024 has seven digits and so passes the nine-character limit on typing; it is the size
    // check on ok that must stop it. The other rows try zero, an empty field, and a height too
    // small and too large.
    struct Case {
        const char *width, *height;
    } cases[] = {{"8001024", "600"}, {"0", "600"}, {"", "600"}, {"800", "99"}, {"800", "20000"}};
    for (const Case& c : cases) {
        kv::OpenDialog(kv::DialogKind::WindowSettings);
        // Boxes pile up over the whole case, so they are emptied to let the count of one below
        // speak for this row alone.
        platform.boxes.clear();
        Answer({"width", c.width});
        // The height has to come second, because answering the width overwrites it: with a width
        // of 800 it would be 600 again, not the 99 under trial.
        Answer({"height", c.height});
        std::string why;
        EXPECT_FALSE(kv::AnswerDialog({"ok"}, why)) << c.width << "x" << c.height;
        EXPECT_EQ(kv::TheDialogs().kind, kv::DialogKind::WindowSettings) << "the dialog stays open to put it right";
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].rfind("错误|窗口", 0), 0u) << platform.boxes[0];
        EXPECT_EQ(Ini("Startup", "Width"), "800") << "nothing written";
        EXPECT_EQ(Ini("Startup", "Height"), "600");
        Answer({"cancel"});
    }
}

TEST_F(DialogsTest, WindowSettingsChooseTheBattleOpponent) {
    // A value the dialog cannot show starts on the standard opponent.
    root.Write("Res/startup.ini", "[Startup]\nBattleAI=7\n");
    kv::OpenDialog(kv::DialogKind::WindowSettings);
    EXPECT_EQ(kv::TheDialogs().window.battleAi, 0);
    std::string why;
    // The file's 7 was quietly replaced by 0 on opening, but an answer out of range is refused
    // outright and the reason names the range.
    EXPECT_FALSE(kv::AnswerDialog({"ai", "2"}, why));
    EXPECT_EQ(why, "ai is 0..1");
    Answer({"ai", "1"});
    EXPECT_EQ(platform.view.battleAi, 1);
    EXPECT_EQ(kv::DialogDump()["ai"], 1);
    Answer({"ok"});
    EXPECT_EQ(Ini("Startup", "BattleAI"), "1");
    // Loading from disk again shows that the value survives the trip through the file, not merely
    // that the running settings were changed.
    kv::LoadSettings();
    EXPECT_EQ(kv::Config().battleAi, 1);
    // Reopened, it shows what was chosen.
    kv::OpenDialog(kv::DialogKind::WindowSettings);
    EXPECT_EQ(kv::TheDialogs().window.battleAi, 1);
    Answer({"cancel"});
}

TEST_F(DialogsTest, KeyNameTable) {
    // Codes 97 to 111 name the same letters as the capitals, so 97 is A and 111 is O. From 112 the
    // function keys take over: 112 is F1, not P, and 123 is F12. The rows with an empty name probe
    // gaps between named codes, the first code past each end, and a negative one.
    const std::vector<std::pair<int, std::string>> cases = {
        {8, "BackSpace"},  {13, "Return"},   {20, "CapsLock"}, {27, "Esc"},    {32, "Space"}, {37, "LeftArrow"},
        {40, "DownArrow"}, {42, "*"},        {44, "'"},        {46, "Delete"}, {47, "/"},     {48, "0"},
        {57, "9"},         {59, ";"},        {61, "="},        {65, "A"},      {90, "Z"},     {91, "["},
        {92, "\\"},        {93, "]"},        {96, "~"},        {97, "A"},      {111, "O"},    {112, "F1"},
        {123, "F12"},      {144, "NumLock"}, {145, "SckLock"}, {0, ""},        {10, ""},      {41, ""},
        {58, ""},          {60, ""},         {94, ""},         {124, ""},      {146, ""},     {-1, ""}};
    for (const auto& [code, name] : cases) EXPECT_EQ(kv::KeyName(code), name) << "code " << code;
}

TEST_F(DialogsTest, KeySettingsTakeCodesBelow146AndWriteAllEight) {
    root.Write("Res/startup.ini", "[Startup]\nUseMouse=0\n[Key]\nReturn=74\n");
    kv::OpenDialog(kv::DialogKind::KeySettings);
    const kv::KeySettingsForm& f = kv::TheDialogs().keys;
    EXPECT_FALSE(f.useMouse);
    // The codes stand in the order of the list checked at the end, from Return at 0 to Right at 7.
    // Return comes from the file, where 74 is J (65 is A, nine letters earlier); Right is not in
    // the file and shows its default, 39.
    EXPECT_EQ(f.codes[0], 74);
    EXPECT_EQ(f.codes[7], 39);
    EXPECT_EQ(platform.view.keyNames[0], "J");
    EXPECT_EQ(platform.view.keyLabels[4], "上");
    EXPECT_FALSE(kv::ModalDialogOpen()) << "the key settings leave the game its input";

    // 145 is the highest code taken. The 146 that follows is ignored rather than refused: Answer
    // still succeeds, and Up keeps its 38.
    Answer({"key", "Esc", "145"});
    Answer({"key", "up", "146"});  // not taken
    Answer({"mouse", "1"});
    std::string why;
    EXPECT_FALSE(kv::AnswerDialog({"cancel"}, why)) << "it has no other way to close than ok";
    Answer({"ok"});

    EXPECT_EQ(Ini("Startup", "UseMouse"), "1");
    // The file held only Return, yet ok writes the whole set, with defaults for the keys nobody
    // touched.
    const std::vector<std::pair<const char*, const char*>> want = {{"Return", "74"}, {"Esc", "145"}, {"Space", "32"},
                                                                   {"Home", "36"},   {"Up", "38"},   {"Down", "40"},
                                                                   {"Left", "37"},   {"Right", "39"}};
    for (const auto& [key, code] : want) EXPECT_EQ(Ini("Key", key), code) << key;
    EXPECT_EQ(platform.boxes.back(), "提示|设置成功：按键与鼠标即刻生效。");
    EXPECT_EQ(kv::Config().keyReturn, 74) << "the keys change at once";
}

// Whatever step of the settings write fails, the player is told it failed
// (never that it worked) and the file is the one from before, whole.
TEST_F(DialogsTest, ASettingsWriteThatFailsIsReportedAndKeepsTheFile) {
    // The [Font] section belongs to neither dialog. It is there so that comparing the whole file
    // also catches the loss of settings the dialogs do not own.
    const std::string before = "[Startup]\nWidth=1000\nColor=2\n[Font]\nBFont=kept\n";
    const kv::WriteStep steps[] = {kv::WriteStep::kOpen, kv::WriteStep::kWrite, kv::WriteStep::kSync,
                                   kv::WriteStep::kClose, kv::WriteStep::kRename};
    for (const kv::DialogKind kind : {kv::DialogKind::WindowSettings, kv::DialogKind::KeySettings}) {
        for (const kv::WriteStep failing : steps) {
            SCOPED_TRACE(std::string(kv::WriteStepName(failing)) +
                         (kind == kv::DialogKind::KeySettings ? " keys" : ""));
            root.Write("Res/startup.ini", before);
            // The hook is asked at each step of a write: an error number makes that step fail, and
            // 0 lets it go on. Capturing failing by value ties the hook to this round's step.
            kv::SetWriteFault(
                [failing](kv::WriteStep step, const std::string&) { return step == failing ? ENOSPC : 0; });
            kv::OpenDialog(kind);
            // Only the window dialog has a width; the key settings are confirmed unchanged, which
            // still makes them write.
            if (kind == kv::DialogKind::WindowSettings) Answer({"width", "1024"});
            Answer({"ok"});
            kv::SetWriteFault({});
            ASSERT_FALSE(platform.boxes.empty());
            EXPECT_EQ(platform.boxes.back().rfind("错误|设置未能保存", 0), 0u) << platform.boxes.back();
            EXPECT_EQ(root.Read("Res/startup.ini"), before);
            // A failed write closes the dialog, unlike a refused size, which leaves it open for
            // correction.
            EXPECT_EQ(kv::TheDialogs().kind, kv::DialogKind::None);
            // A write that stops halfway must also clear away its working files, whichever step
            // failed.
            for (const auto& e : std::filesystem::directory_iterator(root.path() + "/Res"))
                EXPECT_FALSE(kv::IsSideFileName(e.path().filename().string())) << "left " << e.path();
        }
    }
    // A read-only run writes no settings and says why.
    kv::SetReadOnlyRun(true);
    kv::OpenDialog(kv::DialogKind::WindowSettings);
    Answer({"color", "1"});
    Answer({"ok"});
    EXPECT_EQ(platform.boxes.back(), "错误|只读运行，设置未保存");
    EXPECT_EQ(root.Read("Res/startup.ini"), before);
}

// A read-only run offers neither the real-time save nor the import.
TEST_F(DialogsTest, AReadOnlyRunOffersNothingThatWrites) {
    kv::SetReadOnlyRun(true);
    // Item looks at the last bar handed to the platform, so the menu has to be sent again once the
    // flag is set.
    kv::RefreshMenuBar();
    EXPECT_FALSE(Item(kv::kMenuRealTimeSave)->enabled);
    EXPECT_FALSE(Item(kv::kMenuImportSaves)->enabled);
    EXPECT_TRUE(Item(kv::kMenuExportSaves)->enabled) << "export writes outside the game's folder";
    // Calls the command directly, past the greyed-out entry, to show that the handler refuses by
    // itself and does not lean on the menu.
    kv::MenuCommand(kv::kMenuRealTimeSave);
    EXPECT_EQ(kv::Modes().realTimeSave, 0);
    EXPECT_EQ(platform.boxes.back(), "提示|只读运行，不能实时存档");
}

TEST_F(DialogsTest, KeySettingsGiveEachControllerButtonAKey) {
    root.Write("Res/startup.ini", "[Pad]\nA=Space\nX=Jump\n");
    kv::OpenDialog(kv::DialogKind::KeySettings);
    ASSERT_EQ(platform.view.padButtons.size(), static_cast<size_t>(plat::pad::kCount));
    EXPECT_EQ(platform.view.padButtons[plat::pad::A], "A");
    EXPECT_EQ(platform.view.padKeys[plat::pad::A], "Space");
    EXPECT_EQ(platform.view.padKeys[plat::pad::X], "Space") << "a word the game cannot read shows the default";
    EXPECT_EQ(platform.view.padChoices.size(), static_cast<size_t>(kv::kPadRoleCount));

    // The button is given in lower case and still matches Start, as the dump below shows.
    Answer({"pad", "start", "Home"});
    Answer({"pad", "Back", "None"});
    std::string why;
    // An unknown button or key word is refused with false, whereas an unknown word already in the
    // file is replaced by the default.
    EXPECT_FALSE(kv::AnswerDialog({"pad", "Z", "Home"}, why));
    EXPECT_FALSE(kv::AnswerDialog({"pad", "A", "Jump"}, why));
    EXPECT_EQ(kv::DialogDump()["pad"]["Start"], "Home");
    Answer({"ok"});
    EXPECT_EQ(Ini("Pad", "Start"), "Home");
    EXPECT_EQ(Ini("Pad", "Back"), "None");
    EXPECT_EQ(Ini("Pad", "A"), "Space");
    // Saving writes what the form showed, so the unreadable Jump becomes Space in the file. RB,
    // which was neither in the file nor answered, is written with its default.
    EXPECT_EQ(Ini("Pad", "X"), "Space");
    EXPECT_EQ(Ini("Pad", "RB"), "PageDown");
    kv::LoadSettings();
    EXPECT_EQ(kv::PadKeyCode(kv::Config(), plat::pad::Start), 36);
}

// Choosing a mode that is already on changes nothing and adds no notice. These commands select a
// mode; they are not switches, so a second call does not turn it off.
TEST_F(DialogsTest, ModeCommandsShowTheirMessagesOnce) {
    kv::MenuCommand(kv::kMenuHighAttack);
    kv::MenuCommand(kv::kMenuHighAttack);
    EXPECT_EQ(kv::Modes().highAttackMode, 1);
    EXPECT_EQ(kv::ShellNotices(), std::vector<std::string>{"开启 高攻击概率模式成功！"});
    EXPECT_TRUE(Item(kv::kMenuHighAttack)->checked);
    EXPECT_FALSE(Item(kv::kMenuNormalMode)->checked);

    kv::MenuCommand(kv::kMenuNormalMode);
    kv::MenuCommand(kv::kMenuNormalMode);
    // The notices were not cleared, so the two are one from the high-attack command and one from
    // the return to normal.
    EXPECT_EQ(kv::ShellNotices().size(), 2u);
    EXPECT_TRUE(Item(kv::kMenuNormalMode)->checked);
    EXPECT_FALSE(Item(kv::kMenuDebug)->enabled);
    EXPECT_TRUE(Item(kv::kMenuAutoUpdate)->checked);
    EXPECT_FALSE(Item(kv::kMenuAutoUpdate)->enabled);
}

// Unlike the mode commands, this one is a switch: the second call turns it off. The notices are
// cleared in between so that each list can be compared whole.
TEST_F(DialogsTest, RealTimeSaveShowsTwoMessagesOnAndOneOff) {
    kv::MenuCommand(kv::kMenuRealTimeSave);
    EXPECT_EQ(kv::ShellNotices(),
              (std::vector<std::string>{"开启 实时存档成功！", "提示: 实时存档默认覆盖第一存档位置"}));
    EXPECT_TRUE(Item(kv::kMenuRealTimeSave)->checked);
    kv::ShellNotices().clear();
    kv::MenuCommand(kv::kMenuRealTimeSave);
    EXPECT_EQ(kv::ShellNotices(), std::vector<std::string>{"关闭 实时存档成功！"});
    EXPECT_FALSE(Item(kv::kMenuRealTimeSave)->checked);
    // Counted over both commands, since the boxes are not cleared along with the notices.
    EXPECT_EQ(platform.boxes.size(), 1u);
}

TEST_F(DialogsTest, HelpAndUpdateLogOpenWithTheDesktopHandler) {
    // The first call finds no startup.ini and falls back to the default address. The second picks
    // up the address written just before it with no LoadSettings in between, so the command reads
    // the file when it runs.
    kv::MenuCommand(kv::kMenuOnlineHelp);
    root.Write("Res/startup.ini", "[Help]\nUrl=https://help.test/k\n");
    kv::MenuCommand(kv::kMenuOnlineHelp);
    kv::MenuCommand(kv::kMenuUpdateLog);
    ASSERT_EQ(platform.started.size(), 3u);
    EXPECT_EQ(platform.started[0], (std::vector<std::string>{"xdg-open", kv::kDefaultHelpUrl}));
    EXPECT_EQ(platform.started[1], (std::vector<std::string>{"xdg-open", "https://help.test/k"}));
    EXPECT_EQ(platform.started[2][1], kv::JoinPath(root.path(), "Kelvarin版本更新记录.txt"));
}

TEST_F(DialogsTest, ExportSaves) {
    namespace fs = std::filesystem;
    // Slot 0 has only a save, slot 2 has a save with both companion files, and slot 1 has
    // companions but no save. The old save0.ssv in the target shows that an export replaces an
    // earlier copy.
    root.Write("Res/Save/save0.ssv", "zero");
    root.Write("Res/Save/save2.ssv", "two");
    root.Write("Res/Save/save2.chr", "two's chronicle");
    root.Write("Res/Save/save1.chr", "an old campaign's chronicle");
    root.Write("Res/Save/save2.rlm", "two's realm");
    root.Write("Res/Save/save1.rlm", "an old campaign's realm");
    root.Write("out/save0.ssv", "old");
    const std::string out = root.path() + "/out";

    kv::MenuCommand(kv::kMenuExportSaves);
    EXPECT_EQ(platform.view.kind, plat::DialogView::Kind::PickFolder);
    Answer({"path", root.path() + "/nowhere"});
    // Any path can be typed; it is judged only on ok. That answer counts as accepted even though
    // the folder is turned down, so the box and the still-open dialog are what show the refusal.
    Answer({"ok"});
    EXPECT_EQ(platform.boxes.back(), "错误|请选择一个文件夹");
    EXPECT_EQ(kv::TheDialogs().kind, kv::DialogKind::ExportSaves) << "the picker stays for another try";
    Answer({"path", root.path()});
    // The picker lists the subfolders of the current path with a trailing slash.
    EXPECT_NE(std::find(platform.view.entries.begin(), platform.view.entries.end(), "out/"),
              platform.view.entries.end());
    Answer({"path", out});
    Answer({"ok"});
    EXPECT_EQ(root.Read("out/save0.ssv"), "zero");
    EXPECT_EQ(root.Read("out/save2.ssv"), "two");
    EXPECT_FALSE(root.Exists("out/save1.ssv")) << "a missing slot is skipped";
    EXPECT_EQ(root.Read("out/save2.chr"), "two's chronicle") << "the chronicle goes with its slot";
    EXPECT_FALSE(root.Exists("out/save0.chr"));
    EXPECT_EQ(root.Read("out/save2.rlm"), "two's realm") << "and so does the realm record";
    EXPECT_EQ(platform.boxes.back(), "提示|导出完成");

    kv::MenuCommand(kv::kMenuExportSaves);
    // Cancelling gives the same message as a folder that does not exist.
    Answer({"cancel"});
    EXPECT_EQ(platform.boxes.back(), "错误|请选择一个文件夹");
}

// A folder that takes no file (as one the player may not write in) gets
// an error naming what failed, never the completion message; what was
// there before stays whole.
TEST_F(DialogsTest, ExportIntoAFolderThatTakesNothingSaysItFailed) {
    root.Write("Res/Save/save0.ssv", "zero");
    root.Write("Res/Save/save1.ssv", "one");
    root.Write("out/save1.ssv", "an older copy");
    // The path test limits the failure to files opened under the export folder, so other writes,
    // such as the log, go through. The comparison and && bind tighter than ?:, so the hook returns
    // EACCES only when both conditions hold.
    kv::SetWriteFault([](kv::WriteStep step, const std::string& path) {
        return step == kv::WriteStep::kOpen && path.find("/out/") != std::string::npos ? EACCES : 0;
    });
    kv::MenuCommand(kv::kMenuExportSaves);
    Answer({"path", root.path() + "/out"});
    Answer({"ok"});
    ASSERT_FALSE(platform.boxes.empty());
    EXPECT_EQ(platform.boxes.back().rfind("错误|导出失败", 0), 0u) << platform.boxes.back();
    EXPECT_NE(platform.boxes.back().find("save0.ssv"), std::string::npos) << platform.boxes.back();
    EXPECT_EQ(root.Read("out/save1.ssv"), "an older copy");
    EXPECT_FALSE(root.Exists("out/save0.ssv"));

    // With the fault gone, the last message can only come from there being no saves to copy.
    kv::SetWriteFault({});
    std::filesystem::remove_all(root.path() + "/Res/Save");
    kv::MenuCommand(kv::kMenuExportSaves);
    Answer({"path", root.path() + "/out"});
    Answer({"ok"});
    EXPECT_EQ(platform.boxes.back(), "提示|没有可导出的存档") << "nothing to copy is not a completed export";
}

// Only a crash or an unclean end leaves a log for the error folder: a
// notice box is no start of a run, and the menu's exit is a clean end.
TEST_F(DialogsTest, NoticesKeepTheDayLogAndExitDeletesIt) {
    namespace fs = std::filesystem;
    // Lists plain files only, so the Err folder inside Res/Log is not counted as a log.
    auto logs = [&](const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root.path() + "/" + folder))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        return names;
    };
    // Made in advance because directory_iterator throws on a folder that does not exist.
    fs::create_directories(root.path() + "/Res/Log/Err");
    // Gives the day log a line that can be recognised later, so the check after the notices shows
    // that the same file was kept and not begun again.
    WriteLog(1, "Before::Notice", kLogBegin, 0);
    kv::TellPlayer("提示", "导出完成");
    kv::TellPlayer("提示", "导入完成");
    EXPECT_TRUE(logs("Res/Log/Err").empty());
    const std::vector<std::string> day = logs("Res/Log");
    ASSERT_EQ(day.size(), 1u);
    EXPECT_NE(root.Read("Res/Log/" + day[0]).find("Before::Notice"), std::string::npos);
    // Quitting is asked first: no keeps the game, yes ends it. (Another
    // test of the binary may have left a quit posted.)
    kv::ClearQuit();
    std::string error;
    kv::MenuCommand(kv::kMenuExit);
    EXPECT_FALSE(kv::QuitPosted());
    ASSERT_EQ(kv::TheDialogs().kind, kv::DialogKind::Question);
    EXPECT_TRUE(kv::AnswerDialog({"no"}, error)) << error;
    EXPECT_FALSE(kv::QuitPosted());
    EXPECT_EQ(kv::TheDialogs().kind, kv::DialogKind::None);
    kv::MenuCommand(kv::kMenuExit);
    EXPECT_TRUE(kv::AnswerDialog({"yes"}, error)) << error;
    EXPECT_TRUE(kv::QuitPosted());
    // The posted quit is state of the whole process and would otherwise reach later tests in the
    // same binary.
    kv::ClearQuit();
    EXPECT_TRUE(logs("Res/Log").empty()) << "a clean exit leaves no day log";
    EXPECT_TRUE(logs("Res/Log/Err").empty());
}

TEST_F(DialogsTest, KeyGuideAndAbout) {
    kv::MenuCommand(kv::kMenuKeyGuide);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].rfind("按键说明|实际按键控制", 0), 0u);
    // The controller's part follows the bindings of the moment.
    EXPECT_NE(platform.boxes[0].find("\nA——确认"), std::string::npos) << platform.boxes[0];
    EXPECT_NE(platform.boxes[0].find("\nStart——返回"), std::string::npos);
    EXPECT_NE(platform.boxes[0].find("\nBack——高攻击概率"), std::string::npos);
    root.Write("Res/startup.ini", "[Pad]\nBack=None\n");
    // The guide is built from the loaded settings, so the new binding has to be read in before it
    // is asked for again.
    kv::LoadSettings();
    kv::MenuCommand(kv::kMenuKeyGuide);
    EXPECT_EQ(platform.boxes.back().find("\nBack——"), std::string::npos) << "an unbound button is not listed";
    kv::MenuCommand(kv::kMenuAbout);
    EXPECT_TRUE(kv::ModalDialogOpen());
    EXPECT_EQ(platform.view.lines.at(0), "Kelvarin ver1.00");
    Answer({"ok"});
    EXPECT_EQ(platform.view.kind, plat::DialogView::Kind::None);
}

TEST_F(DialogsTest, ScreenshotKeyWritesAPictureNamedByTheMomentAndSaysSo) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026, and the name
    // becomes 20261231-090507.
    t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 31, t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 7;
    // The stopped clock puts both shots in the same second, which is what forces the -2 in the
    // second name. The lambda holds its own copy of t.
    kv::SetLogClock([t] { return t; });
    kv::SurfaceOf(kv::SurfaceId::Window).px[0] = 0x123456;
    const std::string first = kv::TakeScreenshot();
    EXPECT_EQ(first, root.path() + "/Res/Shots/20261231-090507.png") << "the folder is made when missing";
    EXPECT_TRUE(root.Exists("Res/Shots/20261231-090507.png"));
    // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison
    // skips the first byte.
    EXPECT_EQ(root.Read("Res/Shots/20261231-090507.png").substr(1, 3), "PNG");
    // A second shot in the same second does not overwrite the first.
    EXPECT_EQ(kv::TakeScreenshot(), root.path() + "/Res/Shots/20261231-090507-2.png");
    ASSERT_FALSE(kv::ShellNotices().empty());
    EXPECT_EQ(kv::ShellNotices().back(), "截图已保存 " + root.path() + "/Res/Shots/20261231-090507-2.png");
    // A folder that cannot be written: nothing claimed.
    std::filesystem::remove_all(root.path() + "/Res/Shots");
    // A plain file under the folder's name keeps the folder from being made. This fails for every
    // user, while permission bits would not stop a run as root.
    root.Write("Res/Shots", "a file where the folder should be");
    EXPECT_EQ(kv::TakeScreenshot(), "");
    EXPECT_EQ(kv::ShellNotices().back().rfind("截图失败", 0), 0u);
    // Drops the stopped clock, which would otherwise hold later tests at this moment.
    kv::SetLogClock(nullptr);
}

}  // namespace
