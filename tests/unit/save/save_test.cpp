#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "canvas.h"
#include "flow/game.h"
#include "flow/save.h"
#include "gbk.h"
#include "paths.h"
#include "settings.h"
#include "string_table.h"
#include "temp_root.h"

namespace {

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::SetBaseFolder(root.path());
        kv::Config() = kv::Settings{};
        kv::ResetCanvas();
        platform = plat::MakeHeadlessPlatform();
        kv::InitCanvas(platform.get());
        LoadConstStrings();
    }
    // A record with recognisable values everywhere.
    static void Fill(SaveRecord& r) {
        for (int i = 0; i < kHeroCount; ++i) {
            r.heroes[i] = HeroRecord{};
            r.heroes[i].id = i;
            r.heroes[i].level = 1 + i % 20;
            r.heroes[i].force = i % 150;
            r.heroes[i].age = 20 + i % 50;
            r.heroes[i].destinedRecruiter = i % 7;
            r.heroes[i].reserved15 = 77;  // never stored
        }
        for (int i = 0; i < kCityCount; ++i) {
            r.cities[i] = City{};
            r.cities[i].id = i + 1;
            r.cities[i].gold = 100 * i;
            r.cities[i].state = i % 5;
        }
        for (int i = 0; i < kGoodsCount; ++i) {
            r.goods[i] = GoodsRecord{};
            r.goods[i].id = i + 1;
            r.goods[i].present = 1;
            r.goods[i].destinedFinder = i;
        }
        for (int i = 0; i < kTaskCount; ++i)
            for (int w = 0; w < kTaskWords; ++w) r.tasks[i].word[w] = i * 10 + w;
        for (int i = 0; i < kCampaignWords; ++i) r.campaign[i] = i + 1;
        r.month = 7;
        r.year = 200;
        r.playerRuler = 5;
        r.taskCount = 3;
        r.period = 1;
    }

    kvtest::TempRoot root{true};
    std::unique_ptr<plat::Platform> platform;
};

TEST_F(SaveTest, WriteThenReadGivesTheRecordBack) {
    Save out;
    Fill(*out.record);
    ASSERT_TRUE(out.Write(1));
    const std::string text = root.Read("Res/Save/save1.ssv");
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "5 200 1\r\n") << "the header: ruler, year, period";
    // 1 header + 300 + 1 + 50 + 1 + 50 + 1 + 255 + 1 + 4 + 3 lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 667);

    Save in;
    ASSERT_EQ(in.Read(1), 0);
    const SaveRecord& a = *out.record;
    const SaveRecord& b = *in.record;
    for (int i = 0; i < kHeroCount; ++i) {
        EXPECT_EQ(b.heroes[i].level, a.heroes[i].level);
        EXPECT_EQ(b.heroes[i].age, a.heroes[i].age);
        EXPECT_EQ(b.heroes[i].destinedRecruiter, a.heroes[i].destinedRecruiter);
        EXPECT_EQ(b.heroes[i].reserved15, 0) << "the spare word is not stored";
    }
    EXPECT_EQ(b.cities[49].gold, 4900);
    EXPECT_EQ(b.cities[3].state, 3);
    EXPECT_EQ(b.goods[9].destinedFinder, 9);
    EXPECT_EQ(b.tasks[254].word[9], 2549);
    EXPECT_EQ(b.campaign[8], 9);
    EXPECT_EQ(b.month, 7);
    EXPECT_EQ(b.taskCount, 3);
    EXPECT_FALSE(root.Exists("Res/Save/save1.ssv.new"));
}

TEST_F(SaveTest, EmptyMissingAndNewerSlots) {
    Save s;
    EXPECT_EQ(s.Read(0), -1) << "missing file";
    root.Write("Res/Save/save0.ssv", "0 190 0\r\n");
    EXPECT_EQ(s.Read(0), -1) << "ruler 0 is an empty slot";
    Fill(*s.record);
    kv::Config().version = 130818101;
    ASSERT_TRUE(s.Write(2));
    kv::Config().version = 130818100;
    EXPECT_EQ(s.Read(2), -2) << "a newer version is refused";
    kv::Config().version = 130818102;
    EXPECT_EQ(s.Read(2), 0) << "older versions load";
}

TEST_F(SaveTest, AShortFileKeepsTheRestOfTheRecord) {
    Save s;
    Fill(*s.record);
    root.Write("Res/Save/save0.ssv", "9 210 2\r\n3 4");
    ASSERT_EQ(s.Read(0), 0);
    EXPECT_EQ(s.record->playerRuler, 9);
    EXPECT_EQ(s.record->year, 210);
    EXPECT_EQ(s.record->heroes[0].id, 3);
    EXPECT_EQ(s.record->heroes[0].ruler, 4);
    EXPECT_EQ(s.record->heroes[0].level, 1) << "not in the file: kept";
    EXPECT_EQ(s.record->month, 7);
}

TEST_F(SaveTest, SlotListNamesRulersByTheirPeriodAndEmptySlots) {
    Save s;
    Fill(*s.record);
    s.record->playerRuler = 1;
    s.record->period = 2;
    ASSERT_TRUE(s.Write(1));
    s.record->period = 0;
    s.Init(-1, -1);
    ASSERT_EQ(s.Read(-1), 0);
    EXPECT_EQ(s.slotRuler[1], 1);
    EXPECT_EQ(s.slotYear[1], 200);
    EXPECT_EQ(std::string(s.slotName[1]), kv::Utf8ToGbk("曹操")) << "ruler 1 of the year 208";
    EXPECT_EQ(s.slotRuler[0], 0);
    EXPECT_EQ(std::string(s.slotName[0]), LookupString("ATRR_STR70"));
    EXPECT_EQ(s.record->period, 0) << "the running campaign's period is kept";
}

TEST_F(SaveTest, AFailedWriteSaysSoAndLeavesTheOldFile) {
    Save s;
    Fill(*s.record);
    ASSERT_TRUE(s.Write(0));
    const std::string before = root.Read("Res/Save/save0.ssv");
    std::filesystem::permissions(root.path() + "/Res/Save",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    s.record->year = 999;
    const bool wrote = s.Write(0);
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
    EXPECT_EQ(h.force, 1);
    EXPECT_EQ(h.intellect, 1);
    EXPECT_EQ(h.loyalty, 100);
    EXPECT_EQ(map.heroList.heroes[2].captive, 1);
    EXPECT_EQ(map.heroList.heroes[2].city, 0);
    EXPECT_EQ(map.cityList.cities[0].gold, 99999);
    EXPECT_EQ(map.goodList.goods[0].horseBonus, 10);
    EXPECT_EQ(map.column, 11);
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
    int32_t ruler = 0, year = 0, period = -1;
    ASSERT_TRUE(ReadSaveHeader(SaveSlotPath(2), ruler, year, period));
    EXPECT_EQ(ruler, map.playerRuler);
    EXPECT_EQ(year, 190);
    EXPECT_EQ(period, 0);
    std::filesystem::remove_all(root.path() + "/Res/Save");
    EXPECT_FALSE(map.WriteSaveSlot(2));
}

}  // namespace
