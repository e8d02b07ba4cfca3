/*
 * Drives the save slots from the file on disk to the running campaign and back. Text in Res/Save
 * is read by Save::Read into a SaveRecord, which the game copies into its live tables with
 * ChangeSaveToData; ChangeDataToSave and FormatSave lead the other way, and Write puts the text on
 * disk. Most checks compare the FormatSave text of a record before and after a step, since that
 * shows a change in any saved number. The tests cover sound, damaged, unreadable and extreme
 * input, failed writes, and long play.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "data/save_check.h"
#include "flow/game.h"
#include "fresh_process.h"
#include "month_end_player.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"
#include "widgets/save.h"

namespace {

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = kvtest::StartAfreshOnScreen(root);
        LoadConstStrings();
    }
    // Declared before platform, so it is destroyed after it: members go in reverse order.
    kvtest::TempRoot root{true};
    std::unique_ptr<plat::Platform> platform;
};

// A save written by today's game (period 2, a few moves on the map).
std::string TodaysSave() {
    // Binary mode keeps the \r\n line ends, which the byte comparisons rely on. A fixture that
    // cannot be opened gives an empty string.
    std::ifstream in(kvtest::SourceDir() + "/tests/unit/save/fixtures/today.ssv", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Where a value lies among the numbers of a save.
constexpr int kCampaignAt = 3 + kHeroCount * kSaveHeroFields + kCityCount * kSaveCityFields +
                            kGoodsCount * kSaveGoodsFields + kTaskCount * kTaskWords + kHeroViewWords + kCityViewWords +
                            kGoodsViewWords;

// Where field k of general i, or of city i, lies among the numbers.
constexpr size_t HeroAt(int i, int k) { return size_t(3 + i * kSaveHeroFields + k); }
// The 3 skips the header of ruler, year and period, so HeroAt(0, 6) is number 9. Cities follow the
// whole block of generals, hence the extra term here.
constexpr size_t CityAt(int i, int k) { return size_t(3 + kHeroCount * kSaveHeroFields + i * kSaveCityFields + k); }

// The numbers of a save as text tokens, and back (one line: readers treat
// every white space alike).
std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> t;
    for (std::string w; in >> w;) t.push_back(w);
    return t;
}
// Tokens are joined as they stand, so a word or an over-long number put in by a test reaches the
// reader unaltered.
std::string Join(const std::vector<std::string>& t) {
    std::string out;
    for (const auto& w : t) out += w + " ";
    return out;
}

// The fixture was written before saves kept a checksum: it still loads,
// the log says it has none, and it is written back as it was with the
// checksum line after it.
TEST_F(SaveTest, TodaysSaveLoadsAndWritesBackUnchanged) {
    // A fixed date fixes the name of the log file looked for below: month 0 is January, which
    // gives 20260103.log.
    kv::SetLogClock([] {
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mday = 3;
        return t;
    });
    const std::string today = TodaysSave();
    ASSERT_FALSE(today.empty());
    root.Write("Res/Save/save0.ssv", today);
    Save s;
    ASSERT_EQ(s.Read(0), 0);
    kv::SetLogClock(nullptr);
    EXPECT_NE(root.Read("Res/Log/20260103.log").find("a save without a checksum"), std::string::npos);
    EXPECT_EQ(s.record->playerRuler, 76);
    EXPECT_EQ(s.record->year, 208);
    EXPECT_EQ(s.record->period, 2);
    const std::string written = FormatSave(*s.record, kv::Config().version);
    // Only the leading part is compared, because the checksum line now follows the old text.
    EXPECT_EQ(written.substr(0, today.size()), today) << "a round trip loses nothing";
    const auto tokens = Tokens(written.substr(today.size()));
    ASSERT_EQ(tokens.size(), 1u) << "one number more: the checksum";
    // The checksum is at least 16777216; the test of checked saves uses that very number as a
    // well-formed but wrong one.
    EXPECT_GE(std::stol(tokens[0]), 1L << 24);
    EXPECT_EQ(written.back(), '\n');
}

TEST_F(SaveTest, WriteThenReadGivesTheRecordBack) {
    root.Write("Res/Save/save0.ssv", TodaysSave());
    Save out;
    ASSERT_EQ(out.Read(0), 0);
    SaveRecord& a = *out.record;
    // City 49 and task 254 are the last rows of their tables, so a loop that stops one short in
    // writing or reading would lose these values.
    a.heroes[3].age = 61;
    a.cities[49].gold = 4900;
    a.goods[9].destinedFinder = 9;
    a.tasks[254].word[4] = 2549;
    a.month = 7;
    a.taskCount = 3;
    ASSERT_TRUE(out.Write(1));
    const std::string text = root.Read("Res/Save/save1.ssv");
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "76 208 2\r\n") << "the header: ruler, year, period";
    // 1 header + 300 + 1 + 50 + 1 + 50 + 1 + 255 + 1 + 4 + 3 lines, and the checksum.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 668);

    Save in;
    ASSERT_EQ(in.Read(1), 0);
    const SaveRecord& b = *in.record;
    EXPECT_EQ(b.heroes[3].age, 61);
    EXPECT_EQ(b.cities[49].gold, 4900);
    EXPECT_EQ(b.goods[9].destinedFinder, 9);
    EXPECT_EQ(b.tasks[254].word[4], 2549);
    EXPECT_EQ(b.month, 7);
    EXPECT_EQ(b.taskCount, 3);
    // The same version number is passed for both, so a difference can only come from the records.
    EXPECT_EQ(FormatSave(b, 1), FormatSave(a, 1));
    // No save1.ssv.new may stay behind beside the finished file.
    EXPECT_FALSE(root.Exists("Res/Save/save1.ssv.new"));
}

TEST_F(SaveTest, EmptyMissingAndNewerSlots) {
    Save s;
    EXPECT_EQ(s.Read(0), -1) << "missing file";
    root.Write("Res/Save/save0.ssv", "0 190 0\r\n");
    EXPECT_EQ(s.Read(0), -1) << "ruler 0 is an empty slot";
    root.Write("Res/Save/save0.ssv", " \r\n");
    EXPECT_EQ(s.Read(0), -1) << "nothing but blanks";
    root.Write("Res/Save/save2.ssv", TodaysSave());
    // One below 130818100, the version the fixture carries, so the file counts as newer by the
    // smallest step.
    kv::Config().version = 130818099;
    EXPECT_EQ(s.Read(2), -2) << "a newer version is refused";
    EXPECT_EQ(s.newerVersion, 130818100) << "and its version is kept for the message";
    EXPECT_EQ(NewerSaveWords(s.newerVersion), kv::Utf8ToGbk("存档 ver1.00"));
    kv::Config().version = 130818102;
    EXPECT_EQ(s.Read(2), 0) << "older versions load";
}

// Damaged copies of a good save, each with what it breaks.
struct Damage {
    std::string name;
    std::function<std::string(const std::string&)> make;
};

std::vector<Damage> DamagedSaves(const std::string& good) {
    std::vector<Damage> d;
    // Returns a function that replaces one number of a save. Both at and v are captured by value,
    // as that function runs after this call has ended.
    auto setValue = [](size_t at, const std::string& v) {
        return [at, v](const std::string& text) {
            auto t = Tokens(text);
            t[at] = v;
            return Join(t);
        };
    };
    // The cuts fall at 1/21 to 20/21 of the length, so neither an empty text nor the whole file is
    // among them. For 2100 bytes they would be 100, 200 and so on up to 2000.
    for (int i = 1; i <= 20; ++i) {
        const size_t cut = good.size() * static_cast<size_t>(i) / 21;
        d.push_back({"cut at " + std::to_string(cut), [cut](const std::string& t) { return t.substr(0, cut); }});
    }
    d.push_back({"header alone", [](const std::string& t) { return t.substr(0, t.find('\n') + 1); }});
    // The extra number stands where a checksum would, and 5 is not accepted as one.
    d.push_back({"one number more", [](const std::string& t) { return t + "5\r\n"; }});
    d.push_back({"NUL bytes", [](const std::string& t) { return t.substr(0, 100) + std::string(64, '\0'); }});
    // A fixed start value gives the same bytes in every run, so a failure can be repeated. The
    // unsigned product wraps at 32 bits, and the shift keeps the top eight.
    d.push_back({"random bytes", [](const std::string&) {
                     std::string r;
                     uint32_t x = 12345;
                     for (int i = 0; i < 4000; ++i) r += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
                     return r;
                 }});
    d.push_back({"a word", setValue(100, "abc")});
    // Thirty digits do not fit even a 64-bit integer, so the conversion itself has to notice.
    d.push_back({"an over-long number", setValue(100, "123456789012345678901234567890")});
    d.push_back({"year -1", setValue(1, "-1")});
    d.push_back({"period 4", setValue(2, "4")});
    // The period is stored in the header and twice among the campaign words. All three get 301, so
    // the copies agree and a check for disagreement alone would let it through.
    d.push_back({"period 301 everywhere", [&](const std::string& t) {
                     return setValue(kCampaignAt + kWordPeriodAgain,
                                     "301")(setValue(kCampaignAt + kWordPeriod, "301")(setValue(2, "301")(t)));
                 }});
    d.push_back({"playerRuler -1", setValue(0, "-1")});
    // The ruler is also stored twice, so both places are changed together here, unlike the -1
    // above, which alters the header alone.
    d.push_back({"playerRuler 301", [&](const std::string& t) {
                     return setValue(kCampaignAt + kWordPlayerRuler, "301")(setValue(0, "301")(t));
                 }});
    d.push_back({"playerCityCount -1", setValue(kCampaignAt + kWordCityCount, "-1")});
    d.push_back({"playerCityCount 301", setValue(kCampaignAt + kWordCityCount, "301")});
    d.push_back({"rulerPosition 301", setValue(kCampaignAt + kWordRulerPosition, "301")});
    // The month is the first number after the campaign words, and taskCount is the last number of
    // the save.
    d.push_back({"month 13", setValue(kCampaignAt + kCampaignWords, "13")});
    d.push_back({"taskCount 256", setValue(kSaveValueCount - 1, "256")});
    // Both ids are legal by themselves but stand in the wrong rows: a general's id has to match
    // his position.
    d.push_back({"hero ids swapped",
                 [&](const std::string& t) { return setValue(3, "1")(setValue(3 + kSaveHeroFields, "0")(t)); }});
    d.push_back({"a general's character 9", setValue(HeroAt(0, 6), "9")});
    d.push_back({"a city's state 7", setValue(CityAt(0, 18), "7")});
    // Values play never reaches: the stores, fields and people of a city
    // are never taken below none, growth stops at the city's room.
    struct Field {
        const char* name;
        int k;
    };
    for (const Field f : {Field{"farmlandMax", 3}, {"farmland", 4}, {"commerceMax", 5}, {"commerce", 6},
                          {"populationMax", 9}, {"population", 10}, {"gold", 11}, {"food", 12}, {"garrison", 13}})
        d.push_back({std::string("a city's ") + f.name + " -1", setValue(CityAt(7, f.k), "-1")});
    // The value fits the type, yet it is refused. The fullest garrison that ValuesPlayReachesLoad
    // expects to load is 1000000000.
    d.push_back({"garrison at the 32-bit limit", setValue(CityAt(7, 13), "2147483647")});
    // Field 9 is the maximum and field 10 the population. Equal values load, as the city full of
    // people shows further down, so this is the smallest excess.
    d.push_back({"population one above its maximum", [](const std::string& text) {
                     auto t = Tokens(text);
                     t[CityAt(7, 10)] = std::to_string(std::stol(t[CityAt(7, 9)]) + 1);
                     return Join(t);
                 }});
    // An id of -1 marks an empty slot, which cannot be stationed in a city. The first general
    // whose city, field 14, is not 0 gets it.
    d.push_back({"a general in a city with id -1", [](const std::string& text) {
                     auto t = Tokens(text);
                     for (int i = 0; i < kHeroCount; ++i)
                         if (t[HeroAt(i, 14)] != "0") {
                             t[HeroAt(i, 0)] = "-1";
                             break;
                         }
                     return Join(t);
                 }});
    return d;
}

TEST_F(SaveTest, DamagedSavesAreRefusedAndChangeNothing) {
    const std::string good = TodaysSave();
    Save s;
    root.Write("Res/Save/save1.ssv", good);
    ASSERT_EQ(s.Read(1), 0);
    s.record->month = 5;  // the record as the running game holds it
    const std::string before = FormatSave(*s.record, 1);
    // Each damaged text replaces the same slot and is held against the same earlier record, so a
    // load that fills part of the record before it fails is caught at the copy that caused it.
    for (const Damage& d : DamagedSaves(good)) {
        root.Write("Res/Save/save1.ssv", d.make(good));
        EXPECT_EQ(s.Read(1), kSaveDamaged) << d.name;
        EXPECT_EQ(FormatSave(*s.record, 1), before) << d.name << ": the record is untouched";
    }
}

// What a long campaign, or a table at its limits, leads to must load: ages
// past 1000 (the dead keep ageing, a table may give 999), a late year, the
// fullest garrison, a city full of people, empty stores, an empty slot that
// the month end has rested and aged.
TEST_F(SaveTest, ValuesPlayReachesLoad) {
    const std::string good = TodaysSave();
    const auto t = Tokens(good);
    // The cases need a general who is in a city and a slot with id -1. The first of each is taken
    // from the fixture, and the two assertions stop the test before -1 could be used as an index.
    int live = -1, empty = -1;
    for (int i = 0; i < kHeroCount; ++i) {
        if (live < 0 && t[HeroAt(i, 14)] != "0") live = i;
        if (empty < 0 && t[HeroAt(i, 0)] == "-1") empty = i;
    }
    ASSERT_GE(live, 0);
    ASSERT_GE(empty, 0);
    struct Case {
        const char* name;
        std::vector<std::pair<size_t, std::string>> values;
    };
    // The fixture has no checksum, so changed numbers are judged by their ranges and by how they
    // fit together, not by a sum.
    const std::vector<Case> cases = {
        {"a living general of 1000", {{HeroAt(live, 13), "1000"}}},
        {"a general dead for ages", {{HeroAt(live, 14), "0"}, {HeroAt(live, 1), "0"}, {HeroAt(live, 13), "2500"}}},
        {"an empty slot rested and aged",
         {{HeroAt(empty, 13), "1000"}, {HeroAt(empty, 8), "100"}, {HeroAt(empty, 15), "1"}}},
        {"the year 100000", {{1, "100000"}}},
        {"the fullest garrison", {{CityAt(3, 13), "1000000000"}}},
        {"a city full of people", {{CityAt(3, 10), t[CityAt(3, 9)]}}},
        {"empty stores", {{CityAt(3, 11), "0"}, {CityAt(3, 12), "0"}}},
    };
    Save s;
    for (const Case& c : cases) {
        // Each case starts from the unchanged numbers, so the cases do not add up.
        auto changed = t;
        for (const auto& [at, v] : c.values) changed[at] = v;
        root.Write("Res/Save/save0.ssv", Join(changed));
        EXPECT_EQ(s.Read(0), 0) << c.name;
    }
}

TEST_F(SaveTest, FlippedBytesAreRefusedOrLoadSoundValues) {
    const std::string good = TodaysSave();
    Save s;
    int refused = 0, loaded = 0;
    // The step of 61 is odd, so at % 8 runs through all eight bits: byte 0 has bit 0 flipped, byte
    // 61 bit 5, byte 122 bit 2.
    for (size_t at = 0; at < good.size(); at += 61) {
        std::string bad = good;
        bad[at] = static_cast<char>(bad[at] ^ (1 << (at % 8)));
        root.Write("Res/Save/save0.ssv", bad);
        const int32_t r = s.Read(0);
        ASSERT_TRUE(r == 0 || r == kSaveDamaged || r == -1) << "byte " << at << " gave " << r;
        if (r == kSaveDamaged) ++refused;
        // After a refusal the record still holds the last good load, so checking it would say
        // nothing about this byte.
        if (r != 0) continue;
        ++loaded;
        std::string problem;
        EXPECT_TRUE(CheckSaveRecord(*s.record, ScenarioSaveLimits(), problem)) << "byte " << at << ": " << problem;
    }
    // These two counts keep the loop from passing when all flips end the same way.
    EXPECT_GT(refused, 100) << "most flips break a number or a range";
    EXPECT_GT(loaded, 0) << "a digit turned into another digit may still be a sound save";
}

// A save that keeps its checksum: any byte of it turned into a digit (a
// number changed, two numbers run together or one split) is refused, and
// so is a checksum that is not the file's.
TEST_F(SaveTest, EverySingleByteChangeOfACheckedSaveIsRefused) {
    root.Write("Res/Save/save0.ssv", TodaysSave());
    Save s;
    ASSERT_EQ(s.Read(0), 0);
    s.record->year = 192;
    // Formatting the loaded record adds the checksum that the fixture lacks, and the read of slot
    // 1 below shows that the unchanged text is accepted.
    const std::string good = FormatSave(*s.record, kv::Config().version);
    root.Write("Res/Save/save1.ssv", good);
    ASSERT_EQ(s.Read(1), 0);
    int changes = 0;
    for (size_t at = 0; at < good.size(); at += 7) {
        std::string bad = good;
        const char c = good[at];
        const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
        // The digit moves on by 1 to 9 places, modulo 10, so it can never stay the same. At byte
        // 14 the step is 1 + 14 % 9 = 6: a '5' becomes '1', and a space, counted as 0, becomes
        // '6'.
        bad[at] = static_cast<char>('0' + (digit + 1 + static_cast<int>(at % 9)) % 10);
        root.Write("Res/Save/save1.ssv", bad);
        EXPECT_EQ(s.Read(1), kSaveDamaged) << "byte " << at << " '" << c << "' -> '" << bad[at] << "'";
        ++changes;
    }
    EXPECT_GT(changes, 3000);
    std::string year992 = good;
    // The first match is the year in the header, and the + 1 steps over the space to its leading
    // digit. The year 992 is within range, so the checksum has to refuse it.
    year992[year992.find(" 192 ") + 1] = '9';
    root.Write("Res/Save/save1.ssv", year992);
    EXPECT_EQ(s.Read(1), kSaveDamaged) << "the year 192 made 992";
    // Searching from size - 3 passes over the final \r\n and finds the one before it. The text is
    // kept up to there and only the checksum line is replaced.
    std::string otherSum = good.substr(0, good.rfind("\r\n", good.size() - 3) + 2) + "16777216 \r\n";
    root.Write("Res/Save/save1.ssv", otherSum);
    EXPECT_EQ(s.Read(1), kSaveDamaged) << "another checksum";
}

TEST_F(SaveTest, OnlyRegularFilesOfASaneSizeAreOpened) {
    const std::string dir = root.path() + "/Res/Save/";
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so a plain
    // open and read would hang on slot 0 or run on without end on slot 2.
    ASSERT_EQ(mkfifo((dir + "save0.ssv").c_str(), 0600), 0);
    std::filesystem::create_directory(dir + "save1.ssv");
    std::filesystem::create_symlink("/dev/zero", dir + "save2.ssv");
    Save s;
    for (int32_t slot = 0; slot < kSaveSlots; ++slot) EXPECT_EQ(s.Read(slot), kSaveDamaged) << slot;
    std::filesystem::remove(dir + "save2.ssv");
    // Blanks alone make an empty slot in a small file, so it is the size of 3145728 bytes that
    // turns this one into a damaged slot.
    root.Write("Res/Save/save2.ssv", std::string(3u << 20, ' '));
    EXPECT_EQ(s.Read(2), kSaveDamaged) << "far larger than any save";
    // Read(-1) goes through all the slots for the list instead of loading one, and leaves its
    // findings in the slot arrays.
    s.Init(-1, -1);
    ASSERT_EQ(s.Read(-1), 0) << "listing never blocks on the FIFO";
    for (int32_t slot = 0; slot < kSaveSlots; ++slot) EXPECT_EQ(s.slotDamaged[slot], 1);
}

TEST_F(SaveTest, ASlotThatIsThereButCannotBeReadIsDamagedNotEmpty) {
    const std::string dir = root.path() + "/Res/Save/";
    // Slot 0 is a link to a file that does not exist. Slot 1 and loop.ssv point at each other, so
    // following them never reaches a file.
    std::filesystem::create_symlink(dir + "nowhere.ssv", dir + "save0.ssv");
    std::filesystem::create_symlink(dir + "save1.ssv", dir + "loop.ssv");
    std::filesystem::create_symlink(dir + "loop.ssv", dir + "save1.ssv");
    root.Write("Res/Save/save2.ssv", TodaysSave());
    std::filesystem::permissions(dir + "save2.ssv", std::filesystem::perms::none);
    // Whoever may read any file (the superuser) reads that one.
    std::FILE* probe = std::fopen((dir + "save2.ssv").c_str(), "rb");
    const bool readable = probe != nullptr;
    if (probe) std::fclose(probe);
    Save s;
    EXPECT_EQ(s.Read(0), kSaveDamaged);
    EXPECT_EQ(s.Read(1), kSaveDamaged);
    if (!readable) {
        EXPECT_EQ(s.Read(2), kSaveDamaged);
    }
    s.Init(-1, -1);
    ASSERT_EQ(s.Read(-1), 0);
    EXPECT_EQ(std::string(s.slotName[0]), DamagedSaveText());
    EXPECT_EQ(std::string(s.slotName[1]), DamagedSaveText());
    // An empty file and no file at all are empty slots.
    std::filesystem::remove(dir + "save0.ssv");
    // The link has to go first: writing through it would follow the loop instead of making an
    // empty file.
    std::filesystem::remove(dir + "save1.ssv");
    root.Write("Res/Save/save1.ssv", "");
    EXPECT_EQ(s.Read(0), -1);
    EXPECT_EQ(s.Read(1), -1);
}

TEST_F(SaveTest, SlotListNamesRulersByTheirPeriodAndShowsDamage) {
    Save s;
    root.Write("Res/Save/save1.ssv", TodaysSave());
    // The first 500 bytes still hold a complete header, so a list that trusted the header alone
    // would show a ruler and a year here.
    root.Write("Res/Save/save2.ssv", TodaysSave().substr(0, 500));
    // The file belongs to period 2. Setting 0 in memory shows that the name is looked up by the
    // file's period and that the record's own value survives the listing.
    s.record->period = 0;
    s.Init(-1, -1);
    ASSERT_EQ(s.Read(-1), 0);
    EXPECT_EQ(s.slotRuler[1], 76);
    EXPECT_EQ(s.slotYear[1], 208);
    EXPECT_EQ(std::string(s.slotName[1]), kv::Utf8ToGbk("刘备")) << "ruler 76 of the year 208";
    EXPECT_EQ(s.slotRuler[0], 0);
    EXPECT_EQ(std::string(s.slotName[0]), LookupString("ATRR_STR70"));
    EXPECT_EQ(s.slotDamaged[2], 1);
    EXPECT_EQ(s.slotRuler[2], 0) << "no year is shown for a damaged slot";
    EXPECT_EQ(std::string(s.slotName[2]), DamagedSaveText());
    EXPECT_EQ(s.record->period, 0) << "the running campaign's period is kept";
}

TEST_F(SaveTest, TheStartScreenRefusesADamagedSlotAndKeepsItsState) {
    Game& game = TheGame();
    game.newGame.Int();
    game.newGame.KeyDown(kv::Config().keyReturn);
    game.newGame.KeyDown(kv::Config().keyReturn);  // a campaign in memory that must not change
    Who& map = game.newGame.who;
    // Copies the live tables into the record. Without this call, here and again after the refused
    // load, the comparison would see an old record and miss a change in the campaign itself.
    map.ChangeDataToSave();
    const std::string before = FormatSave(*map.save.record, 1);
    root.Write("Res/Save/save1.ssv", TodaysSave().substr(0, 9000));
    game.mode = Game::kLoadScreen;
    game.Load();
    // Down moves from slot 0 to slot 1, which holds the cut file, and Return tries to load it.
    game.KeyDown(kv::Config().keyDown);
    game.KeyDown(kv::Config().keyReturn);
    EXPECT_EQ(game.mode, Game::kLoadScreen) << "back on the slot screen";
    map.ChangeDataToSave();
    EXPECT_EQ(FormatSave(*map.save.record, 1), before);
    // Slots are shown counting from 1 while the files count from 0, so index 1 reads as slot 2
    // with save1.ssv.
    EXPECT_EQ(SlotWords(1), kv::Utf8ToGbk("第2栏 save1.ssv"));
}

TEST_F(SaveTest, AFailedWriteSaysSoAndLeavesTheOldFile) {
    Save s;
    root.Write("Res/Save/save0.ssv", TodaysSave());
    ASSERT_EQ(s.Read(0), 0);
    // Writing once first makes the old file one of this code's own, complete with its checksum.
    ASSERT_TRUE(s.Write(0));
    const std::string before = root.Read("Res/Save/save0.ssv");
    // Without write permission on the folder no file can be created or renamed in it, although the
    // existing save can still be read.
    std::filesystem::permissions(root.path() + "/Res/Save",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    s.record->year = 999;
    const bool wrote = s.Write(0);
    // Full permissions come back before the assertions, so the folder is usable again whatever
    // they find.
    std::filesystem::permissions(root.path() + "/Res/Save", std::filesystem::perms::owner_all);
    if (geteuid() != 0) {
        EXPECT_FALSE(wrote);  // root may write anyway
    }
    if (!wrote) {
        EXPECT_EQ(root.Read("Res/Save/save0.ssv"), before);
    }
    EXPECT_FALSE(s.Write(5)) << "no such slot";
    std::filesystem::remove_all(root.path() + "/Res/Save");
    EXPECT_FALSE(s.Write(1)) << "no save folder";
}

TEST_F(SaveTest, LoadingMendsDamagedValues) {
    Game& game = TheGame();
    game.newGame.Int();
    game.newGame.KeyDown(kv::Config().keyReturn);
    game.newGame.KeyDown(kv::Config().keyReturn);  // a fresh campaign to receive the record
    Who& map = game.newGame.who;
    map.ChangeDataToSave();
    // The record is filled directly instead of through Read, which would refuse such values, so
    // the mending in ChangeSaveToData is tested by itself.
    SaveRecord& r = *game.loadScreen.record;
    r = *map.save.record;
    r.heroes[1].level = 25;
    r.heroes[1].force = 250;
    r.heroes[1].intellect = -3;
    r.heroes[1].loyalty = 130;
    r.heroes[2].ruler = 301;
    r.heroes[2].city = -4;
    r.cities[0].gold = 150000;
    r.goods[0].horseBonus = 40;
    r.campaign[kWordColumn] = 99;
    r.year = 195;
    r.month = 4;
    game.ChangeSaveToData();
    const HeroRecord& h = map.heroList.heroes[1];
    EXPECT_EQ(h.level, 20);
    // Values out of range do not all go to the nearest limit. A force of 250 falls to 1, as an
    // intellect of -3 does, whereas level 25 is held at 20 and loyalty 130 at 100.
    EXPECT_EQ(h.force, 1);
    EXPECT_EQ(h.intellect, 1);
    EXPECT_EQ(h.loyalty, 100);
    // The ruler 301 does not exist, so the general becomes a captive, and his city of -4 becomes
    // 0, meaning none.
    EXPECT_EQ(map.heroList.heroes[2].captive, 1);
    EXPECT_EQ(map.heroList.heroes[2].city, 0);
    EXPECT_EQ(map.cityList.cities[0].gold, 99999);
    EXPECT_EQ(map.goodList.goods[0].horseBonus, 10);
    EXPECT_EQ(map.column, 11);
    // Year and month were in range and pass through unchanged.
    EXPECT_EQ(map.date.year, 195);
    EXPECT_EQ(map.date.month, 4);
}

TEST_F(SaveTest, SavingDuringPlayReportsAFailedWrite) {
    Game& game = TheGame();
    game.newGame.Int();
    game.newGame.KeyDown(kv::Config().keyReturn);
    game.newGame.KeyDown(kv::Config().keyReturn);
    Who& map = game.newGame.who;
    ASSERT_TRUE(map.WriteSaveSlot(2));
    // The period starts at -1 because the expected answer is 0: a header read that left it alone
    // would be noticed.
    int32_t ruler = 0, year = 0, period = -1;
    ASSERT_TRUE(ReadSaveHeader(SaveSlotPath(2), ruler, year, period));
    EXPECT_EQ(ruler, map.playerRuler);
    EXPECT_EQ(year, 190);
    EXPECT_EQ(period, 0);
    std::filesystem::remove_all(root.path() + "/Res/Save");
    EXPECT_FALSE(map.WriteSaveSlot(2));
}

}  // namespace

namespace {

TEST_F(SaveTest, AFailingRealTimeSaveIsToldOnceAndTriedAgainAtTheNextTick) {
    Game& game = TheGame();
    game.newGame.Int();
    game.newGame.KeyDown(kv::Config().keyReturn);
    game.newGame.KeyDown(kv::Config().keyReturn);
    Who& map = game.newGame.who;
    RealTimeSave() = 1;
    std::filesystem::remove_all(root.path() + "/Res/Save");
    // Enough ticks to bring the save due and let it fail. The flag then records that the player
    // has been told.
    for (int i = 0; i < 41; ++i) map.TimerTick();
    EXPECT_EQ(map.saveFailureTold, 1);
    std::filesystem::create_directories(root.path() + "/Res/Save");
    // The tick count is not started again after a failure, so one more tick is enough once the
    // folder is back.
    map.TimerTick();
    EXPECT_TRUE(root.Exists("Res/Save/save0.ssv")) << "the very next tick saves";
    EXPECT_EQ(map.saveFailureTold, 0) << "a later failure is told again";
    EXPECT_EQ(map.saveTicks, 0);
    // The switch is reached through a global call and would otherwise stay on for later tests.
    RealTimeSave() = 0;
}

}  // namespace

namespace {

// A short soak (the long one is bench/soak): months ended by the player,
// every record in range at every month end, and a save loaded back into the
// running campaign changes nothing.
TEST_F(SaveTest, MonthAfterMonthTheRecordsStayInRangeAndSavesLoseNothing) {
    Game& game = TheGame();
    game.newGame.Int();
    game.newGame.KeyDown(kv::Config().keyReturn);
    game.newGame.KeyDown(kv::Config().keyReturn);
    Who& map = game.newGame.who;
    const SaveLimits limits = ScenarioSaveLimits();
    for (int32_t month = 1; month <= 120; ++month) {
        // The order matters: ShowEnd and DoEndEvent bring up the month end, and AnswerMonthEnd
        // then plays the player's part so that the next month can begin.
        map.ShowEnd();
        map.DoEndEvent();
        ASSERT_TRUE(kvtest::AnswerMonthEnd(map)) << "month " << month;
        map.ChangeDataToSave();
        std::string problem;
        ASSERT_TRUE(CheckSaveRecord(*map.save.record, limits, problem)) << "month " << month << ": " << problem;
        // The round trip through a file runs twice, after months 60 and 120; the range check above
        // runs every month.
        if (month % 60 != 0) continue;
        const std::string before = FormatSave(*map.save.record, 1);
        // The captive marks are compared by themselves because loading can set them, as it does
        // for a general whose ruler does not exist.
        int32_t captives[kHeroCount];
        for (int32_t i = 0; i < kHeroCount; ++i) captives[i] = map.heroList.heroes[i].captive;
        ASSERT_TRUE(map.save.Write(1));
        ASSERT_EQ(game.loadScreen.Read(1), 0);
        game.ChangeSaveToData();
        map.ChangeDataToSave();
        EXPECT_EQ(FormatSave(*map.save.record, 1), before) << "month " << month;
        for (int32_t i = 0; i < kHeroCount; ++i) EXPECT_EQ(map.heroList.heroes[i].captive, captives[i]) << i;
    }
    // The campaign starts in 190, and 120 months make ten years.
    EXPECT_EQ(map.date.year, 200);
}

}  // namespace

namespace {

// Values at the 32-bit limits, as a damaged table may give them: the month
// end's sums stop at the limit instead of overflowing (the sanitizer build
// would stop on an overflow), and no look-up runs off its table.
TEST_F(SaveTest, SumsOfExtremeValuesSaturate) {
    Game& game = TheGame();
    game.newGame.Int();
    game.newGame.KeyDown(kv::Config().keyReturn);
    game.newGame.KeyDown(kv::Config().keyReturn);
    Who& map = game.newGame.who;
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    City& c = map.cityList.cities[0];
    // The values go straight into the live tables, past the checks and the mending that a loaded
    // save would meet.
    c.garrison = kMax;
    // Ten below the limit, so growth by more than ten people would overflow in a plain sum. The
    // expected result is exactly the limit.
    c.population = kMax - 10;
    c.populationMax = kMax;
    c.food = kMax;
    c.farmland = kMax;
    for (int32_t i = 0; i < 2; ++i) {
        // Cities are numbered from 1 here, with 0 for none, so this puts both generals in
        // cities[0]. Their soldiers together would come to 4294967294, about twice what 32 signed
        // bits can hold.
        map.heroList.heroes[i].city = 1;
        map.heroList.heroes[i].soldiers = kMax;
        map.heroList.heroes[i].stamina = kMax;
    }
    // An id this large would index far outside a table if it were used unchecked; the HeroName
    // call below asks for the same number and expects an empty name.
    map.heroList.heroes[299].id = kMax;
    map.date.month = 6;  // a month of harvest: food is added
    map.DoEndEvent();
    EXPECT_EQ(c.population, kMax);
    EXPECT_LE(map.heroList.heroes[0].stamina, 100);
    EXPECT_LT(c.food, kMax) << "the upkeep of the saturated garrison is paid";
    EXPECT_STREQ(HeroName(kMax), "");
    Head head;
    head.Init("Res\\Head\\1dznq.sbp", kMax);
    head.Show(0, 0);  // a cell far beyond the sheet: nothing is copied
    InitSSS(kMax);    // no name file of such a period: the names stay
}

}  // namespace
