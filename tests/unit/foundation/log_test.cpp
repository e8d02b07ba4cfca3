/*
 * Runs the log and the crash handling against a temporary folder and a clock set by hand, then
 * compares the files left on disk. Lines go from WriteLog into a file named after the day, either
 * at once or gathered while a LogBatch is open; a start of run moves that file aside and CloseLog
 * deletes it. The crash tests continue from there: save first, then log, then leave a record. The
 * base folder, the clock and the emergency save are set for the whole process, so tests that
 * change them put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_root.h"
#include "toolkit/crash.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"

namespace {

// Takes the date as people write it; tm counts years from 1900 and months from 0, so 2026 and 12
// become 126 and 11. The weekday and the day of the year stay zero.
std::tm At(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    return tm;
}

// Gives each test its own folder and a clock that reads the member now, so a test moves time by
// assigning to it.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::SetBaseFolder(root.path());
        kv::SetLogClock([this] { return now; });
    }
    // The clock's lambda holds this fixture's address and must not be called after the fixture is
    // gone.
    void TearDown() override { kv::SetLogClock(nullptr); }
    // The file is in GBK and is converted so that it can be compared with UTF-8 literals. The name
    // is fixed, so this still reads the log of 31 December after a test has moved the clock on.
    std::string DayLog() { return kv::GbkToUtf8(root.Read("Res/Log/20261231.log")); }

    kvtest::TempRoot root{false};
    std::tm now = At(2026, 12, 31, 9, 5, 7);
};

TEST_F(LogTest, LineFormatLevelsAndValue) {
    // A value of 0 is left out together with its colon, as this line and the next one show; -1 is
    // printed.
    WriteLog(1, "City::ChangeData", kLogBegin, 0);
    WriteLog(1, "NewGame::KeyDown", kLogBegin, 13);
    WriteLog(2, "Save::Read", "x", -1);
    // Level 4 leaves nothing in the file, so three lines are expected from four calls.
    WriteLog(4, "Nobody", "never", 0);
    EXPECT_EQ(DayLog(),
              "2026-12-31 09:05:07::常规:City::ChangeData开始\n"
              "2026-12-31 09:05:07::常规:NewGame::KeyDown开始:13\n"
              "2026-12-31 09:05:07::错误:Save::Readx:-1\n");
}

TEST_F(LogTest, ExtremeValuesAndANewDayOrFolderGoToTheirOwnFile) {
    now = At(2026, 12, 31, 23, 59, 59);
    // INT32_MIN has no positive counterpart in 32 bits, so code that negates the value to print
    // its digits would go wrong here.
    WriteLog(1, "A::Min", kLogBegin, INT32_MIN);
    // A null text or a null place counts as empty and must not be dereferenced.
    WriteLog(1, "A::Max", nullptr, INT32_MAX);
    WriteLog(1, nullptr, "t", 7);
    EXPECT_EQ(DayLog(),
              "2026-12-31 23:59:59::常规:A::Min开始:-2147483648\n"
              "2026-12-31 23:59:59::常规:A::Max:2147483647\n"
              "2026-12-31 23:59:59::常规:t:7\n");
    now = At(2027, 1, 1, 0, 0, 0);
    WriteLog(1, "A::Next", kLogBegin, 0);
    EXPECT_EQ(kv::GbkToUtf8(root.Read("Res/Log/20270101.log")), "2027-01-01 00:00:00::常规:A::Next开始\n");
    kvtest::TempRoot other{false};
    // The date stays the same and only the folder changes, so a log kept open by its day alone
    // would go on writing into the old folder.
    kv::SetBaseFolder(other.path());
    WriteLog(1, "A::Elsewhere", kLogBegin, 0);
    EXPECT_EQ(kv::GbkToUtf8(other.Read("Res/Log/20270101.log")), "2027-01-01 00:00:00::常规:A::Elsewhere开始\n");
    EXPECT_EQ(kv::GbkToUtf8(root.Read("Res/Log/20270101.log")), "2027-01-01 00:00:00::常规:A::Next开始\n");
    // Closes the log in the second folder before the base goes back, while that folder still
    // exists.
    CloseLog();
    kv::SetBaseFolder(root.path());
}

// The third argument is the limit and the fourth the index: 49 of 50 passes, 50 of 50 does not,
// and a limit of 0 rejects even index 0. A failure writes three lines, for the place, the limit
// and the index; the usual rule for zero values leaves the last two lines bare in the second
// failure.
TEST_F(LogTest, OverflowCheckReportsOnlyOutOfRange) {
    EXPECT_TRUE(OverflowCheck("gamemap", 120, 50, 49));
    EXPECT_EQ(DayLog(), "");
    EXPECT_FALSE(OverflowCheck("gamemap", 120, 50, 50));
    EXPECT_FALSE(OverflowCheck("fight", 7, 0, 0));
    EXPECT_EQ(DayLog(),
              "2026-12-31 09:05:07::测试:OverflowCheck gamemap:120\n"
              "2026-12-31 09:05:07::测试:OverflowCheck :50\n"
              "2026-12-31 09:05:07::测试:OverflowCheck :50\n"
              "2026-12-31 09:05:07::测试:OverflowCheck fight:7\n"
              "2026-12-31 09:05:07::测试:OverflowCheck \n"
              "2026-12-31 09:05:07::测试:OverflowCheck \n");
}

TEST_F(LogTest, StartOfRunArchivesAndCloseDeletes) {
    WriteLog(1, "First::Run", kLogBegin, 0);
    // The archive is named after the moment of the new start, not after the lines in it, so the
    // clock has to move before the next call.
    now = At(2026, 12, 31, 10, 0, 1);
    // Level 5 marks the start of a run: the existing day log moves to Err, and this line opens a
    // fresh one, labelled like level 1.
    WriteLog(5, "WinMain", kLogBegin, 0);
    EXPECT_TRUE(root.Exists("Res/Log/Err/20261231100001.log"));
    EXPECT_EQ(DayLog(), "2026-12-31 10:00:01::常规:WinMain开始\n");
    CloseLog();
    EXPECT_FALSE(root.Exists("Res/Log/20261231.log"));
}

// A day log of more than a megabyte is closed on a thread of its own; its
// name must still be gone when CloseLog returns, and a later line must not
// land in the file being let go.
TEST_F(LogTest, ACloseAfterALongDayLeavesNoLogAndTheNextLineStartsAFreshFile) {
    for (size_t lines : {3u, 20000u}) {
        // Starting from 1 keeps the value from being 0, so each line ends in a number.
        for (size_t i = 0; i < lines; ++i) WriteLog(1, "Long::Day", kLogBegin, static_cast<int32_t>(i + 1));
        // The shortest line here is 46 bytes in UTF-8, so more than 40 bytes a line shows that the
        // lines were really written before the close.
        ASSERT_GT(DayLog().size(), lines * 40) << lines;
        CloseLog();
        EXPECT_FALSE(root.Exists("Res/Log/20261231.log")) << lines;
        WriteLog(1, "After::Close", kLogBegin, 0);
        // Compares the whole file: one line left over from before the close would fail it.
        EXPECT_EQ(DayLog(), "2026-12-31 09:05:07::常规:After::Close开始\n") << lines;
        CloseLog();
    }
}

TEST_F(LogTest, TwoStartsInOneSecondKeepBothLeftoverLogs) {
    namespace fs = std::filesystem;
    WriteLog(1, "First::Run", kLogBegin, 0);
    now = At(2026, 12, 31, 10, 0, 1);
    WriteLog(5, "WinMain", kLogBegin, 0);
    WriteLog(1, "Second::Run", kLogBegin, 0);
    // Same second as the start before, so the plain archive name is taken and this log needs
    // another one; overwriting would lose First::Run.
    WriteLog(5, "WinMain", kLogBegin, 0);
    WriteLog(1, "Third::Run", kLogBegin, 0);
    WriteLog(5, "WinMain", kLogBegin, 0);
    std::vector<std::string> kept;
    for (const auto& e : fs::directory_iterator(root.path() + "/Res/Log/Err"))
        kept.push_back(kv::GbkToUtf8(root.Read("Res/Log/Err/" + e.path().filename().string())));
    // Directory order is unspecified, so the contents are sorted. The first run's log begins with
    // 09:05:07; the other two begin with the same WinMain line and are told apart by Second and
    // Third on the next.
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_NE(kept[0].find("First::Run"), std::string::npos);
    EXPECT_NE(kept[1].find("Second::Run"), std::string::npos);
    EXPECT_NE(kept[2].find("Third::Run"), std::string::npos);
    EXPECT_TRUE(root.Exists("Res/Log/Err/20261231100001.log")) << "the first keeps the plain name";
}

TEST_F(LogTest, MissingFoldersAreSkippedSilently) {
    std::filesystem::remove_all(root.path() + "/Res/Log/Err");
    WriteLog(1, "A::B", kLogBegin, 0);
    WriteLog(5, "WinMain", kLogBegin, 0);  // cannot archive: the old log stays and grows
    EXPECT_NE(DayLog().find("A::B"), std::string::npos);
    std::filesystem::remove_all(root.path() + "/Res/Log");
    WriteLog(1, "A::B", kLogBegin, 0);  // no folder at all: nothing, no crash
    SUCCEED();
}

TEST_F(LogTest, ABatchKeepsEveryLineInOrderAndWritesThemWhenTheLastBatchEnds) {
    const std::string before = "2026-12-31 09:05:07::常规:Before::Batch开始\n";
    WriteLog(1, "Before::Batch", kLogBegin, 0);
    {
        kv::LogBatch outer;
        WriteLog(1, "In::Outer", kLogBegin, 1);
        {
            kv::LogBatch inner;
            // One failed check writes three lines, which must stay together between the outer
            // batch's own lines.
            EXPECT_FALSE(OverflowCheck("month_end", 9, 300, 300));
        }
        EXPECT_EQ(DayLog(), before) << "an inner batch's end writes nothing yet";
        WriteLog(1, "In::Outer", kLogBegin, 2);
    }
    // The file gets the outer and inner lines in the order of the calls, not grouped by batch.
    EXPECT_EQ(DayLog(), before +
                            "2026-12-31 09:05:07::常规:In::Outer开始:1\n"
                            "2026-12-31 09:05:07::测试:OverflowCheck month_end:9\n"
                            "2026-12-31 09:05:07::测试:OverflowCheck :300\n"
                            "2026-12-31 09:05:07::测试:OverflowCheck :300\n"
                            "2026-12-31 09:05:07::常规:In::Outer开始:2\n");
    WriteLog(1, "After::Batch", kLogBegin, 0);
    EXPECT_NE(DayLog().find("After::Batch"), std::string::npos) << "no batch open: written at once";
}

TEST_F(LogTest, ALongBatchGoesOutAsItGrowsAndKeepsEveryLine) {
    constexpr int kLines = 20000;  // some 1.3 MB of lines
    {
        kv::LogBatch batch;
        for (int i = 1; i <= kLines; ++i) WriteLog(1, "GameMap::HeroCheck", kLogBegin, i);
        // Read while the batch is still open, so these bytes can only come from a write made along
        // the way.
        EXPECT_FALSE(root.Read("Res/Log/20261231.log").empty()) << "written before the batch ends";
    }
    const std::string log = DayLog();
    // Writing in pieces must neither drop nor repeat a line at the joins.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), kLines);
    EXPECT_NE(log.find("HeroCheck开始:1\n"), std::string::npos);
    // In UTF-8, 开始 takes 6 bytes and the colon, five digits and newline take 7, hence 13.
    EXPECT_EQ(log.substr(log.size() - 13), "开始:20000\n");
}

TEST_F(LogTest, ABatchAcrossMidnightPutsEachLineInItsOwnDaysLog) {
    now = At(2026, 12, 31, 23, 59, 59);
    {
        kv::LogBatch batch;
        WriteLog(1, "Old::Day", kLogBegin, 0);
        // The day changes with a line still gathered. Lines are filed by the day they were written
        // on, so the next one has to send the old day's lines out first.
        now = At(2027, 1, 1, 0, 0, 0);
        WriteLog(1, "New::Day", kLogBegin, 0);
        EXPECT_EQ(DayLog(), "2026-12-31 23:59:59::常规:Old::Day开始\n") << "the old day's lines went out first";
        // Writes what has gathered without ending the batch.
        kv::FlushLog();
        EXPECT_EQ(kv::GbkToUtf8(root.Read("Res/Log/20270101.log")), "2027-01-01 00:00:00::常规:New::Day开始\n");
    }
    CloseLog();
}

TEST_F(LogTest, ACrashInTheMidstOfABatchLeavesEveryLineBeforeItsOwn) {
    kv::LogBatch batch;
    WriteLog(1, "Month::End", kLogBegin, 0);
    // The batch is still open here, as it would be in a real crash where its destructor may never
    // run, so the handler itself has to write the gathered lines.
    kv::HandleCrash("signal 11 (Segmentation fault)");
    const std::string log = DayLog();
    const size_t month = log.find("Month::End"), crash = log.find("TopLevelExceptionFilter");
    // find returns npos, the largest size_t, when there is no match, so both are checked before
    // their order is compared.
    ASSERT_NE(month, std::string::npos);
    ASSERT_NE(crash, std::string::npos);
    EXPECT_LT(month, crash);
    WriteLog(1, "Still::Open", kLogBegin, 0);
    EXPECT_NE(DayLog().find("Still::Open"), std::string::npos) << "after a crash every line goes out at once";
}

TEST_F(LogTest, ANewRunAndACleanExitTakeTheGatheredLinesWithThem) {
    {
        kv::LogBatch batch;
        WriteLog(1, "Left::Over", kLogBegin, 0);
        now = At(2026, 12, 31, 10, 0, 1);
        WriteLog(5, "WinMain", kLogBegin, 0);
        // The gathered line belongs to the run that wrote it and must reach its log before that
        // log is archived.
        EXPECT_NE(root.Read("Res/Log/Err/20261231100001.log").find("Left::Over"), std::string::npos);
        WriteLog(1, "Gathered::Then", kLogBegin, 0);
        CloseLog();
        EXPECT_FALSE(root.Exists("Res/Log/20261231.log")) << "a clean exit leaves no log behind";
    }
    // Checked again after the batch has ended: its destructor must not write Gathered::Then and so
    // bring the deleted log back.
    EXPECT_FALSE(root.Exists("Res/Log/20261231.log"));
}

TEST_F(LogTest, CrashSavesFirstThenLogsAndWritesRecord) {
    std::vector<std::string> order;
    kv::SetEmergencySave([&] {
        // Notes whether the day log was already there when the save ran. The folder starts without
        // one, so plain "save" shows that nothing had been logged yet.
        order.push_back(root.Exists("Res/Log/20261231.log") ? "save-after-log" : "save");
        return true;
    });
    const std::string record = kv::HandleCrash("signal 11 (Segmentation fault)");
    // The callback refers to the local vector above and must be dropped before that goes away.
    kv::SetEmergencySave(nullptr);
    ASSERT_EQ(order, std::vector<std::string>{"save"});
    // The record's name is the clock's full date and time, 2026-12-31 09:05:07 run together.
    EXPECT_EQ(record, root.path() + "/Res/Log/20261231090507.dmp");
    const std::string text = root.Read("Res/Log/20261231090507.dmp");
    EXPECT_NE(text.find("signal 11"), std::string::npos);
    EXPECT_NE(text.find("backtrace"), std::string::npos);
    EXPECT_NE(DayLog().find("TopLevelExceptionFilterEnter TopLevelExceptionFilter Function"), std::string::npos);
    EXPECT_NE(text.find("emergency save: written"), std::string::npos);
}

TEST_F(LogTest, CrashReportMentionsOnlyASaveThatWasWritten) {
    // No campaign running (or a failed write): the record and the report say nothing was saved.
    kv::SetEmergencySave([] { return false; });
    const std::string record = kv::HandleCrash("signal 11 (Segmentation fault)");
    kv::SetEmergencySave(nullptr);
    EXPECT_NE(root.Read("Res/Log/20261231090507.dmp").find("emergency save: none"), std::string::npos);
    using Argv = std::vector<std::string>;
    // Without a save the command is exactly these four arguments; with one, "save" is added at the
    // end.
    EXPECT_EQ(kv::CrashReportCommand("cp", record, false), (Argv{"cp", "Kelvarin", record, "Kelvarin错误报告"}));
    EXPECT_EQ(kv::CrashReportCommand("cp", record, true).back(), "save");
}

TEST_F(LogTest, FatalSignalSavesLogsRecordsAndEndsWithCodeOne) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child must see this root
    // The save runs in the child process, whose memory the parent cannot see, so a file on disk
    // serves as the proof.
    const std::string marker = root.path() + "/Res/Save/save9.ssv";
    // ExitedWithCode also fails if the signal itself kills the child, so the handler has to end
    // the process by exiting. It is installed inside the statement and thus only in the child,
    // leaving the test program's own signal handling alone.
    EXPECT_EXIT(
        {
            kv::SetEmergencySave([&] { return std::fclose(std::fopen(marker.c_str(), "w")) == 0; });
            kv::InstallCrashHandler("");
            std::raise(SIGSEGV);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_TRUE(root.Exists("Res/Save/save9.ssv"));
    EXPECT_TRUE(root.Exists("Res/Log/20261231090507.dmp"));
}

TEST_F(LogTest, AnEndRequestSavesAndEndsWithoutACrashRecord) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string marker = root.path() + "/Res/Save/save9.ssv";
    for (int sig : {SIGTERM, SIGHUP}) {
        // Otherwise the marker from the SIGTERM round would let the SIGHUP round pass without a
        // save.
        std::filesystem::remove(marker);
        // The exit code is 128 plus the signal number, the shell's convention: 143 for SIGTERM
        // (15) and 129 for SIGHUP (1).
        EXPECT_EXIT(
            {
                kv::SetEmergencySave([&] { return std::fclose(std::fopen(marker.c_str(), "w")) == 0; });
                kv::InstallCrashHandler("");
                std::raise(sig);
            },
            ::testing::ExitedWithCode(128 + sig), "")
            << sig;
        EXPECT_TRUE(root.Exists("Res/Save/save9.ssv")) << sig;
        // Being asked to end is not a crash, so the save is made but no record is left.
        EXPECT_FALSE(root.Exists("Res/Log/20261231090507.dmp")) << sig;
    }
}

}  // namespace
