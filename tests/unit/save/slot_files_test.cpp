// A slot's save and its chronicle, written, imported and loaded as a pair.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "data/chronicle.h"
#include "fresh_process.h"
#include "kill_points.h"
#include "shell/dialogs.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/safe_write.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"
#include "widgets/save.h"

namespace {

namespace fs = std::filesystem;

std::string Fixture() {
    std::ifstream in(kvtest::SourceDir() + "/tests/unit/save/fixtures/today.ssv", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The chronicle's lines as one text, for comparing.
std::string ChronicleLines() {
    std::string out;
    for (const kv::ChronicleEntry& e : kv::TheChronicle().entries) out += e.text + "|";
    return out;
}

class SlotFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = kvtest::StartAfreshOnScreen(root);
        LoadConstStrings();
        kv::TheDialogs() = kv::Dialogs{};
        kv::ShellNotices().clear();
        saveA = Fixture();
        ASSERT_FALSE(saveA.empty());
        // Save B: the same campaign a year on.
        root.Write("Res/Save/save1.ssv", saveA);
        ASSERT_EQ(game.Read(1), 0);
        game.record->year += 1;
        saveB = FormatSave(*game.record, kv::Config().version);
    }
    void TearDown() override {
        kv::SetWriteFault({});
        kv::ChronicleClear();
        kv::ResetCanvas();
    }

    // Slot 1 holds save A and A's own chronicle.
    void SlotHoldsA() {
        kv::ChronicleClear();
        kv::ChronicleAdd(208, 1, "A");
        root.Write("Res/Save/save1.ssv", saveA);
        root.Write("Res/Save/save1.chr", kv::ChronicleText(SaveTextStamp(saveA)));
    }
    // The game in memory: save B with its chronicle.
    void PlayingB() {
        kv::ChronicleClear();
        kv::ChronicleAdd(209, 1, "B");
    }
    // What a load of slot 1 gives: the save's year and its chronicle.
    std::string Loaded() {
        const std::string text = root.Read("Res/Save/save1.ssv");
        const std::string which = text == saveA ? "A" : text == saveB ? "B" : "broken";
        LoadSlotChronicle(1, 0, 1);
        return which + ":" + ChronicleLines();
    }
    std::string LastNotice() const { return kv::ShellNotices().empty() ? "" : kv::ShellNotices().back(); }
    void Answer(std::vector<std::string> words) {
        std::string why;
        ASSERT_TRUE(kv::AnswerDialog(words, why)) << why;
    }

    kvtest::TempRoot root{true};
    std::unique_ptr<plat::Platform> platform;
    Save game;
    std::string saveA, saveB;
    const std::string otherNote = kv::G("此存档旁的战役纪事不属于这个存档，未载入。") + std::string("|");
};

// Killed at any step of a save, the slot holds A with A's chronicle, or A
// with a chronicle that is told apart as not its own, or B with B's:
// never a save beside another save's chronicle, read as its own.
TEST_F(SlotFilesTest, AKillAtAnyStepNeverPairsASaveWithAnotherChronicle) {
    std::set<std::string> seen;
    const int points = kvtest::ForEachKillPoint(
        [&] {
            SlotHoldsA();
            PlayingB();
        },
        [&] { game.Write(1); },
        [&](int point, bool finished) {
            const std::string got = Loaded();
            seen.insert(got);
            EXPECT_TRUE(got == "A:A|" || got == "A:" + otherNote || got == "B:B|")
                << "kill point " << point << ": " << got;
            if (finished) {
                EXPECT_EQ(got, "B:B|");
            }
        });
    EXPECT_EQ(points, 18) << "the pair's two files of six steps each, then the realm record's six";
    EXPECT_EQ(seen.size(), 3u) << "the old pair, the chronicle renamed alone, the new pair";
}

// A save that fails at any step is reported failed, and the slot still loads
// as it was (or, when only the save's own rename failed, with the new
// chronicle told apart).
TEST_F(SlotFilesTest, AFailedSaveIsReportedAndTheSlotStaysSound) {
    struct Case {
        const char* what;
        kv::WriteStep step;
        const char* file;  // the part of the path the failure hits
        const char* after;
    } const cases[] = {
        {"no room for the chronicle", kv::WriteStep::kWrite, "save1.chr", "A:A|"},
        {"no room for the save", kv::WriteStep::kWrite, "save1.ssv", "A:A|"},
        {"the save never reaches the disk", kv::WriteStep::kSync, "save1.ssv", "A:A|"},
        {"the chronicle cannot be renamed", kv::WriteStep::kRename, "save1.chr", "A:A|"},
        {"the save cannot be renamed", kv::WriteStep::kRename, "save1.ssv", "A:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotHoldsA();
        PlayingB();
        kv::SetWriteFault([&c](kv::WriteStep step, const std::string& path) {
            return step == c.step && path.find(c.file) != std::string::npos ? ENOSPC : 0;
        });
        EXPECT_FALSE(game.Write(1));
        kv::SetWriteFault({});
        const std::string want = std::string(c.after) == "A:" ? "A:" + otherNote : c.after;
        EXPECT_EQ(Loaded(), want);
        for (const auto& e : fs::directory_iterator(root.path() + "/Res/Save"))
            EXPECT_FALSE(kv::IsSideFileName(e.path().filename().string())) << e.path();
    }
    // A folder where the chronicle should be: the save is not written.
    SlotHoldsA();
    fs::remove(root.path() + "/Res/Save/save1.chr");
    fs::create_directories(root.path() + "/Res/Save/save1.chr/x");
    PlayingB();
    EXPECT_FALSE(game.Write(1));
    EXPECT_EQ(root.Read("Res/Save/save1.ssv"), saveA);
    // And a read-only run writes nothing at all.
    fs::remove_all(root.path() + "/Res/Save/save1.chr");
    kv::SetReadOnlyRun(true);
    EXPECT_FALSE(game.Write(1));
    EXPECT_FALSE(game.Write(kEmergencySlot));
    EXPECT_EQ(root.Read("Res/Save/save1.ssv"), saveA);
    EXPECT_FALSE(root.Exists("Res/Save/save9.ssv"));
}

TEST_F(SlotFilesTest, ChroniclesOfOtherSavesOrOfOlderGamesLoadAsTheyShould) {
    SlotHoldsA();
    EXPECT_EQ(Loaded(), "A:A|");
    root.Write("Res/Save/save1.chr", kv::ChronicleText(SaveTextStamp(saveB)));
    EXPECT_EQ(Loaded(), "A:" + otherNote);
    root.Write("Res/Save/save1.chr", "kelvarin chronicle 1\n208 3 older\n");
    EXPECT_EQ(Loaded(), "A:older|") << "a chronicle from before the stamps is read as it is";
    root.Write("Res/Save/save1.chr", "something else\n");
    EXPECT_EQ(Loaded(), "A:" + otherNote);
    fs::remove(root.path() + "/Res/Save/save1.chr");
    EXPECT_EQ(Loaded(), "A:") << "no chronicle: a fresh one, no note";
}

// Import: a damaged file is refused and changes nothing; a sound slot is
// replaced only after a yes; the import's own chronicle comes with it, and
// without one the slot's chronicle stays on disk (not read with the new
// save, read again once the old save is back).
TEST_F(SlotFilesTest, ImportChecksAsksAndKeepsTheChronicle) {
    SlotHoldsA();
    const std::string chronicleA = root.Read("Res/Save/save1.chr");
    const std::string in = root.path() + "/in/save1.ssv";

    struct Bad {
        const char* what;
        std::string text;
        const char* told;
    } const bad[] = {
        {"cut short", saveB.substr(0, saveB.size() / 2), "错误: 存档已损坏，未导入：save1.ssv"},
        {"not numbers", "hello\n", "错误: 存档已损坏，未导入：save1.ssv"},
        {"an empty slot", "0 190 0\r\n", "错误: 这是一个空存档，未导入：save1.ssv"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        root.Write("in/save1.ssv", b.text);
        kv::ImportSave(in);
        EXPECT_EQ(LastNotice(), b.told);
        EXPECT_EQ(kv::TheDialogs().kind, kv::DialogKind::None);
        EXPECT_EQ(root.Read("Res/Save/save1.ssv"), saveA);
        EXPECT_EQ(root.Read("Res/Save/save1.chr"), chronicleA);
    }
    kv::Config().version -= 1;
    root.Write("in/save1.ssv", saveB);
    kv::ImportSave(in);
    EXPECT_EQ(LastNotice(), "错误: 存档版本错误，未导入：save1.ssv");
    kv::Config().version += 1;

    // A sound slot: asked first; no keeps it.
    kv::ImportSave(in);
    ASSERT_EQ(kv::TheDialogs().kind, kv::DialogKind::Question);
    EXPECT_NE(kv::TheDialogs().question.lines[0].find("208"), std::string::npos) << "the slot's year is named";
    Answer({"no"});
    EXPECT_EQ(root.Read("Res/Save/save1.ssv"), saveA);
    // A failing write: told, and the slot stays.
    kv::SetWriteFault([](kv::WriteStep step, const std::string&) { return step == kv::WriteStep::kSync ? EIO : 0; });
    kv::ImportSave(in);
    Answer({"yes"});
    kv::SetWriteFault({});
    EXPECT_EQ(LastNotice().rfind("错误: 导入失败：fsync", 0), 0u) << LastNotice();
    EXPECT_EQ(Loaded(), "A:A|");
    // Yes, without a chronicle: B in the slot, A's chronicle kept on disk.
    kv::ImportSave(in);
    Answer({"yes"});
    EXPECT_EQ(LastNotice(), "提示: 导入完成");
    EXPECT_EQ(root.Read("Res/Save/save1.chr"), chronicleA);
    EXPECT_EQ(Loaded(), "B:" + otherNote);
    // A back again (as exported before): its chronicle is its own again.
    root.Write("in/save1.ssv", saveA);
    kv::ImportSave(in);
    Answer({"yes"});
    EXPECT_EQ(Loaded(), "A:A|");
    // With a chronicle beside it: both come.
    PlayingB();
    root.Write("in/save1.ssv", saveB);
    root.Write("in/save1.chr", kv::ChronicleText(SaveTextStamp(saveB)));
    kv::ImportSave(in);
    Answer({"yes"});
    EXPECT_EQ(Loaded(), "B:B|");
    // A chronicle that cannot be read stays behind, and the player hears so.
    root.Write("in/save1.ssv", saveA);
    fs::remove(root.path() + "/in/save1.chr");
    fs::create_directory(root.path() + "/in/save1.chr");
    kv::ImportSave(in);
    Answer({"yes"});
    EXPECT_EQ(LastNotice(), "提示: 导入完成（存档旁的战役纪事无法读取，未导入）");
    EXPECT_EQ(root.Read("Res/Save/save1.ssv"), saveA);
    // A slot with nothing loadable in it is filled without a question.
    root.Write("Res/Save/save2.ssv", "damaged");
    root.Write("in/save2.ssv", saveA);
    kv::ImportSave(root.path() + "/in/save2.ssv");
    EXPECT_EQ(LastNotice(), "提示: 导入完成");
    EXPECT_EQ(root.Read("Res/Save/save2.ssv"), saveA);
    // A read-only run imports nothing.
    kv::SetReadOnlyRun(true);
    root.Write("in/save0.ssv", saveA);
    kv::ImportSave(root.path() + "/in/save0.ssv");
    EXPECT_EQ(LastNotice(), "错误: 只读运行，不能导入存档");
    EXPECT_FALSE(root.Exists("Res/Save/save0.ssv"));
}

}  // namespace
