#include "data/chronicle.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "temp_root.h"
#include "toolkit/gbk.h"
#include "toolkit/paths.h"

namespace {

using kv::G;

class ChronicleTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::SetBaseFolder(root.path());
        kv::ChronicleClear();
    }
    void TearDown() override { kv::ChronicleClear(); }
    const std::deque<kv::ChronicleEntry>& Entries() { return kv::TheChronicle().entries; }
    kvtest::TempRoot root{false};
};

TEST_F(ChronicleTest, ReportPanelsBecomeOneLineNameFirst) {
    // As the event report draws them: the text column top to bottom, then
    // the name under the portrait; the name leads the line.
    kv::ChroniclePiece(G("第二行"), 300, 370);
    kv::ChroniclePiece("97", 550, 300);
    kv::ChroniclePiece(G("得到金钱："), 300, 300);
    kv::ChroniclePiece(G("董卓"), 120, 430);
    kv::ChronicleReport(190, 2);
    kv::ChronicleAdd(190, 3, std::string(G("一行\n两行")) + "  ");
    kv::ChronicleAdd(190, 3, "   ");  // nothing to keep
    kv::ChronicleAdd(190, 3, std::string(G("\u3000一无所获。\u3000\u3000")));
    EXPECT_EQ(kv::GbkToUtf8(Entries().back().text), "一无所获。") << "full-width blanks trimmed too";
    kv::TheChronicle().entries.pop_back();
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(kv::GbkToUtf8(Entries()[0].text), "董卓：得到金钱： 97 第二行");
    EXPECT_EQ(Entries()[0].month, 2);
    EXPECT_EQ(kv::GbkToUtf8(Entries()[1].text), "一行 两行");
    EXPECT_EQ(kv::GbkToUtf8(kv::ChronicleDate(Entries()[1])), "190年3月");
    // The pieces went with their report.
    kv::ChronicleReport(190, 4);
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(ChronicleTest, KeepsTheNewestEntriesOnly) {
    for (size_t i = 0; i < kv::Chronicle::kMaxEntries + 5; ++i) kv::ChronicleAdd(190, 1, std::to_string(i));
    ASSERT_EQ(Entries().size(), kv::Chronicle::kMaxEntries);
    EXPECT_EQ(Entries().front().text, "5");
}

TEST_F(ChronicleTest, FileBesideTheSlotRoundTripsAndSkipsDamage) {
    EXPECT_EQ(kv::ChroniclePathBeside("/g/Res/Save/save1.ssv"), "/g/Res/Save/save1.chr");
    EXPECT_EQ(kv::ChroniclePathBeside("/g.d/save"), "/g.d/save.chr");
    const std::string path = root.path() + "/Res/Save/save1.chr";
    root.Write("Res/Save/keep", "");
    kv::ChronicleAdd(208, 12, G("赤壁大火"));
    kv::ChronicleAdd(209, 1, "x y");
    ASSERT_TRUE(kv::WriteChronicle(path));
    kv::ChronicleClear();
    ASSERT_TRUE(kv::ReadChronicle(path));
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Entries()[0].year, 208);
    EXPECT_EQ(kv::GbkToUtf8(Entries()[0].text), "赤壁大火");
    EXPECT_EQ(Entries()[1].text, "x y");

    // Damaged lines are skipped, the rest kept; another file is ignored whole.
    root.Write("Res/Save/save1.chr",
               "kelvarin chronicle 1\n190 2 good\nbroken\n190 13 bad month\n191 1 \n192 5 last\n");
    ASSERT_TRUE(kv::ReadChronicle(path));
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Entries()[1].text, "last");
    root.Write("Res/Save/save1.chr", "190 2 no header\n");
    EXPECT_TRUE(kv::ReadChronicle(path));
    EXPECT_TRUE(Entries().empty());
    // A slot without a chronicle (an older save) starts an empty one.
    kv::ChronicleAdd(190, 1, "old");
    EXPECT_FALSE(kv::ReadChronicle(root.path() + "/Res/Save/save2.chr"));
    EXPECT_TRUE(Entries().empty());
    // A folder that cannot take the file: false, nothing else touched.
    EXPECT_FALSE(kv::WriteChronicle(root.path() + "/missing/save0.chr"));
}

TEST_F(ChronicleTest, ReaderOpensOnlyAFileOfSaneSize) {
    // A FIFO would block the open, a device would never end, a huge file
    // would fill the memory: each reads as an empty chronicle at once.
    const std::string dir = root.path() + "/Res/Save/";
    root.Write("Res/Save/keep", "");
    ASSERT_EQ(mkfifo((dir + "fifo.chr").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir + "zero.chr");
    {
        std::ofstream big(dir + "big.chr", std::ios::binary);
        big << "kelvarin chronicle 1\n190 1 x\n";
    }
    std::filesystem::resize_file(dir + "big.chr", kv::Chronicle::kMaxFileBytes + 1);
    for (const char* name : {"fifo.chr", "zero.chr", "big.chr"}) {
        kv::ChronicleAdd(190, 1, "old");
        EXPECT_TRUE(kv::ReadChronicle(dir + name)) << name;
        EXPECT_TRUE(Entries().empty()) << name;
    }
}

TEST_F(ChronicleTest, ReaderSkipsDatesThatOverflowAndLinesPastTheCap) {
    const std::string longText(kv::Chronicle::kMaxLineBytes + 1, 'a');
    root.Write("Res/Save/save1.chr", "kelvarin chronicle 1\n99999999999 1 overflow\n190 99999999999 overflow\n"
                                     "-2147483649 1 overflow\n190 1 " + longText + "\n1190 12 kept\n");
    ASSERT_TRUE(kv::ReadChronicle(root.path() + "/Res/Save/save1.chr"));
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].year, 1190);
    EXPECT_EQ(Entries()[0].text, "kept");
    // A line written longer than the reader takes is cut when it is added,
    // at a character's start, so what is written always reads back.
    kv::ChronicleClear();
    std::string wide;
    while (wide.size() < kv::Chronicle::kMaxLineBytes + 10) wide += "a" + std::string(G("赤"));
    kv::ChronicleAdd(190, 1, wide);
    // "a" and a two-byte character in turn: byte 2048 would split one.
    const std::string& cut = Entries().back().text;
    EXPECT_EQ(cut.size(), kv::Chronicle::kMaxLineBytes - 1);
    EXPECT_EQ(wide.compare(0, cut.size(), cut), 0);
}

}  // namespace
