// The string table, the name tables and the numeric table readers.
#include <cstring>
#include <ctime>
#include <string>

#include "data_fixture.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/string_table.h"
#include "toolkit/text_tables.h"

namespace {

using ReaderTest = DataTest;

TEST_F(ReaderTest, ConstStringsSplitAtTheFirstEqualsAndDropCarriageReturns) {
    CopyFixture("const.sss", "Res/const.sss");
    LoadConstStrings();
    EXPECT_STREQ(LookupString("ATRR_STR17"), "GENERAL");
    EXPECT_STREQ(LookupString("EQ_KEY"), "a=b=c");
    EXPECT_STREQ(LookupString("LEAD"), "after") << "leading '=' are skipped";
    EXPECT_STREQ(LookupString("atrr_str17"), "") << "keys are case-sensitive";
    EXPECT_STREQ(LookupString("NOT_THERE"), "");
    EXPECT_STREQ(LookupString("no equals here"), "");
    EXPECT_STREQ(LookupString(""), "");
    EXPECT_STREQ(LookupString("AFTER_LONG"), "x");
    EXPECT_EQ(std::strlen(LookupString("LONG_VALUE")), 79u) << "a value is cut to its 79-byte slot";
    EXPECT_STREQ(LookupString("never"), "");
    EXPECT_STREQ(LookupString("LAST"), "ok");
    EXPECT_STREQ(LookupString("HIDDEN"), "past the too long line") << "an overlong line is skipped, not the rest";
}

// Lines of up to 99 bytes are read; a longer one is left out with a line in
// the trace, and the lines after it are read all the same.
TEST_F(ReaderTest, ConstStringLinesUpTo99BytesAndPastAnOverlongOne) {
    kv::SetLogClock([] {
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mon = 0;
        t.tm_mday = 2;
        return t;
    });
    struct Case {
        size_t bytes;
        bool read;
    };
    for (const Case c : {Case{98, true}, Case{99, true}, Case{100, false}, Case{180, false}}) {
        // "K=" and a value that makes the line c.bytes long, between two short lines.
        const std::string line = "K=" + std::string(c.bytes - 2, 'v');
        Write("Res/const.sss", "BEFORE=1\r\n" + line + "\r\nAFTER=2\r\n");
        const size_t logged = root.Read("Res/Log/20260102.log").size();
        LoadConstStrings();
        EXPECT_STREQ(LookupString("BEFORE"), "1") << c.bytes;
        EXPECT_STREQ(LookupString("AFTER"), "2") << c.bytes;
        EXPECT_EQ(LookupString("K")[0] != '\0', c.read) << c.bytes;
        EXPECT_EQ(kv::ConstStringsLoaded(), c.read ? 3 : 2) << c.bytes;
        // What this reading added to the day's trace: the second line named.
        const std::string log = kv::GbkToUtf8(root.Read("Res/Log/20260102.log").substr(logged));
        EXPECT_EQ(log.find(":错误:LoadConstStringsline too long, skipped:2\n") != std::string::npos, !c.read)
            << c.bytes << ": " << log;
    }
    kv::SetLogClock(nullptr);
}

TEST_F(ReaderTest, ConstStringFieldsAreFixedWidthCuts) {
    CopyFixture("const.sss", "Res/const.sss");
    LoadConstStrings();
    // Width counts double-byte characters: width 4 is 8 bytes.
    EXPECT_STREQ(LookupStringField("P_SAY_STR1", 0, 4), "AAAABBBB");
    EXPECT_STREQ(LookupStringField("P_SAY_STR1", 1, 2), "BBBB");
    EXPECT_STREQ(LookupStringField("P_SAY_STR1", 1, 4), "CCCCDDDD");
    EXPECT_STREQ(LookupStringField("P_SAY_STR1", 2, 4), "") << "bytes 16 to 23 lie past this value's end";
    EXPECT_STREQ(LookupStringField("P_SAY_STR1", 3, 2), "DDDD");
    EXPECT_STREQ(LookupStringField("MENU_TSTR", 1, 2), "\xc2\xf4\xc1\xb8");
    EXPECT_STREQ(LookupStringField("NOT_THERE", 0, 2), "");
    EXPECT_STREQ(LookupStringField("P_SAY_STR1", 0, 24), "") << "wider than any field";
    EXPECT_STREQ(LookupStringField("P_SAY_STR1", -1, 2), "");
}

TEST_F(ReaderTest, ConstStringsOfAMissingFileAreEmpty) {
    CopyFixture("const.sss", "Res/const.sss");
    LoadConstStrings();
    std::remove((root.path() + "/Res/const.sss").c_str());
    LoadConstStrings();
    EXPECT_STREQ(LookupString("ATRR_STR17"), "");
    EXPECT_EQ(kv::ConstStringsLoaded(), 0);
}

TEST_F(ReaderTest, NameTablesKeepSlotsPastTheirFileAndStopAtAnOverlongName) {
    Write("Res/Hero/heroname1.sss", "A\nB\nC\n");
    Write("Res/goods.sss", "SWORD\r\nHORSE\r\n");
    InitSSS(0);
    EXPECT_STREQ(HeroName(2), "C");
    EXPECT_STREQ(GoodsName(1), "HORSE");
    // The fourth period has its own name file; a name that needs all ten
    // bytes leaves no room for its end and stops the reading there.
    Write("Res/Hero/heroname4.sss", "X\n\xd6\xee\xb8\xf0\xc1\xc1\xbf\xd7\xc3\xf7\nY\n");
    InitSSS(3);
    EXPECT_STREQ(HeroName(0), "X");
    EXPECT_STREQ(HeroName(1), "B") << "the slot keeps the earlier period's name";
    EXPECT_STREQ(HeroName(2), "C");
    EXPECT_STREQ(GoodsName(0), "SWORD");
    // A four-character name is the longest that fits.
    Write("Res/Hero/heroname4.sss", "\xd6\xee\xb8\xf0\xc1\xc1\xbf\xd7\n");
    InitSSS(3);
    EXPECT_STREQ(HeroName(0), "\xd6\xee\xb8\xf0\xc1\xc1\xbf\xd7");
    EXPECT_STREQ(HeroName(300), "") << "outside the table";
    EXPECT_STREQ(HeroName(-1), "");
}

TEST_F(ReaderTest, ListBufferIsRefilledFromTheTop) {
    Write("Res/long.sss", "one\ntwo\nthree\n");
    Write("Res/short.sss", "uno\n");
    EXPECT_EQ(ReadNameList("Res\\long.sss"), 3);
    EXPECT_EQ(ReadNameList("Res\\short.sss"), 1);
    EXPECT_STREQ(NameListItem(0), "uno");
    EXPECT_STREQ(NameListItem(1), "two") << "records past the new count keep their text";
    EXPECT_EQ(ReadNameList("Res\\missing.sss"), 0);
    Write("Res/wide.sss", "ok\n" + std::string(20, 'w') + "\nhidden\n");
    EXPECT_EQ(ReadNameList("Res\\wide.sss"), 1) << "a record of 20 bytes does not fit";
    EXPECT_STREQ(NameListItem(255), "");
    // An empty list (a period without rulers) read again from what was kept.
    Write("Res/empty.sss", "");
    EXPECT_EQ(ReadNameList("Res\\empty.sss"), 0);
    EXPECT_EQ(ReadNameList("Res\\empty.sss"), 0);
    EXPECT_STREQ(NameListItem(0), "ok");
}

TEST_F(ReaderTest, GetLineStopsAtTheAskedRowOrKeepsTheLastOne) {
    Write("Res/t.sdt", "2 10 11\n1 20\n3 30 31\n32\n");  // rows need not be lines
    int32_t count = -1, v[8] = {};
    EXPECT_TRUE(GetLine("Res\\t.sdt", 1, count, v, 8));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(v[0], 20);
    EXPECT_FALSE(GetLine("Res\\t.sdt", 5, count, v, 8)) << "line 5 of a 3-line file";
    EXPECT_EQ(count, 3);
    EXPECT_EQ(v[2], 32);
    count = -1;
    EXPECT_FALSE(GetLine("Res\\none.sdt", 0, count, v, 8));
    EXPECT_EQ(count, -1) << "a missing file changes nothing";

    // A long row (a ruler's generals), and the file changed between reads.
    std::string wide = "70";
    for (int i = 1; i <= 70; ++i) wide += " " + std::to_string(i);
    Write("Res/t.sdt", "1 5\n" + wide + "\n");
    int32_t w[80] = {};
    EXPECT_TRUE(GetLine("Res\\t.sdt", 1, count, w, 80));
    EXPECT_EQ(count, 70);
    EXPECT_EQ(w[69], 70);
    EXPECT_FALSE(GetLine("Res\\t.sdt", 1, count, w, 60)) << "a row longer than the caller's room";
}

TEST_F(ReaderTest, DamagedNumbersEndTheReadingAndKeepEarlierValues) {
    struct Case {
        const char* text;
        int32_t count;  // of the row left in place
        int32_t first;
    };
    const Case cases[] = {
        {"1 5\n2 6 x\n", 1, 5},             // text where a number belongs
        {"1 5\n1 99999999999\n", 1, 5},     // too large for 32 bits
        {"1 5\n3 6 7", 1, 5},               // truncated row
        {"1 5\n-1\n1 9\n", 1, 5},           // a negative count
        {"1 5\n100000000 1\n", 1, 5},       // a count far beyond the row buffer
        {"1 -2147483648\n", 1, INT32_MIN},  // the smallest value still fits
    };
    for (const Case& c : cases) {
        Write("Res/t.sdt", c.text);
        int32_t count = 0, v[8] = {};
        GetLine("Res\\t.sdt", 3, count, v, 8);
        EXPECT_EQ(count, c.count) << c.text;
        EXPECT_EQ(v[0], c.first) << c.text;
    }
}

TEST_F(ReaderTest, GetStoreReadsAtMost255Values) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += std::to_string(i) + " ";
    Write("Res/who.sdt", text);
    int32_t v[kStoreSize + 1] = {};
    v[kStoreSize] = -7;
    EXPECT_EQ(GetStore("Res//who.sdt", v), 255);
    EXPECT_EQ(v[254], 254);
    EXPECT_EQ(v[kStoreSize], -7) << "nothing is written past the 255 values";
    Write("Res/who.sdt", "1 2 three 4");
    EXPECT_EQ(GetStore("Res//who.sdt", v), 2);
    EXPECT_EQ(v[2], 2) << "the value after the damage keeps its old content";
}

}  // namespace
