// Generals who enter a campaign after it has begun: in their month, in a
// free slot of the general table, in the right city and house; known again
// by name after a save and a load, and never twice.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "campaign/coming_of_age.h"
#include "campaign_fixture.h"
#include "data/chronicle.h"
#include "flow/game.h"
#include "month_end_player.h"
#include "toolkit/gbk.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"

namespace {

// A hand-made world in an empty root: every slot but a few holds a living
// general, house 3 (general 2) holds cities 3 and 4, house 8 (general 7)
// city 6.
class ComingOfAgeTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        GameMap& m = Map();
        m.period = 0;
        InitSSS(0);
        m.date.year = 190, m.date.month = 2;
        m.playerRuler = 1;
        for (int32_t i = 0; i < kHeroCount; ++i) {
            HeroRecord& h = m.heroList.heroes[i];
            h = HeroRecord{};
            h.id = i, h.city = 10, h.age = 30, h.force = 50, h.intellect = 50;
        }
        for (City& c : m.cityList.cities) c = City{};
        Hero(0).ruler = 1, Hero(0).city = 1, City_(0).owner = 1;
        Hero(2).ruler = 3, Hero(2).city = 3, City_(2).owner = 3, City_(3).owner = 3;
        Hero(7).ruler = 8, Hero(7).city = 6, City_(5).owner = 8;
        // Slots 40 and 41 are the dead; 50 is one never used.
        for (int32_t s : {40, 41}) Hero(s).city = 0, Hero(s).ruler = 0, Hero(s).age = 125;
        Hero(50).id = -1;
        kv::ChronicleClear();
    }
    HeroRecord& Hero(int32_t i) { return Map().heroList.heroes[i]; }
    City& City_(int32_t i) { return Map().cityList.cities[i]; }
    // One line of the table: year month born city house, then numbers.
    void Table(const std::string& rows, const std::string& names) {
        Write("Res/Hero/heroadd1.sdt", rows);
        Write("Res/Hero/heroaddname1.sss", kv::Utf8ToGbk(names));
        RecallLaterGenerals(Map());
    }
    void MonthEndAt(int32_t year, int32_t month) {
        Map().date.year = year, Map().date.month = month;
        ComingOfAge(Map());
    }
};

TEST_F(ComingOfAgeTest, EachEntersInHisMonthInAFreeSlotWithHisHouse) {
    Table(
        // serves house 3 in its own city 4
        "190 3 172 4 3 3 70 60 90 2 1 2000\n"
        // house 8 does not hold city 2: he goes where his lord stands
        "190 3 173 2 8 2 65 55 0 1 0 1500\n"
        // the city's holder (house 3 in city 3)
        "190 3 174 3 -1 1 40 45 80 3 2 1200\n"
        // house 5 has fallen: a free man in his city
        "190 4 175 7 5 1 60 80 90 4 5 1000\n",
        "甲一\n乙二\n丙三\n丁四\n");
    MonthEndAt(190, 2);
    EXPECT_EQ(Hero(40).city, 0) << "nobody before his month";
    MonthEndAt(190, 3);
    // The first free slots in order: 40, 41, 50.
    const HeroRecord& a = Hero(40);
    EXPECT_EQ(a.id, 40);
    EXPECT_EQ(a.ruler, 3);
    EXPECT_EQ(a.city, 4);
    EXPECT_EQ(a.age, 18);
    EXPECT_EQ(a.level, 3);
    EXPECT_EQ(a.force, 70);
    EXPECT_EQ(a.intellect, 60);
    EXPECT_EQ(a.loyalty, 90);
    EXPECT_EQ(a.soldiers, 2000);
    EXPECT_EQ(a.stamina, 100);
    EXPECT_EQ(a.actionState, 1);
    EXPECT_EQ(std::string(HeroName(40)), kv::G("甲一"));
    EXPECT_EQ(Hero(41).ruler, 8);
    EXPECT_EQ(Hero(41).city, 6) << "where his lord stands";
    EXPECT_EQ(Hero(41).loyalty, 75) << "a table without loyalty gives the usual";
    EXPECT_EQ(Hero(50).id, 50);
    EXPECT_EQ(Hero(50).ruler, 3);
    EXPECT_EQ(Hero(50).city, 3);
    EXPECT_EQ(kv::TheChronicle().entries.size(), 3u);
    EXPECT_NE(kv::TheChronicle().entries[0].text.find(kv::G("甲一")), std::string::npos);

    Hero(4).city = 0;   // general 4, house 5, has died
    Hero(60).city = 0;  // a slot for the fourth (4's is kept while the table names it)
    MonthEndAt(190, 4);
    EXPECT_EQ(Hero(60).ruler, 0);
    EXPECT_EQ(Hero(60).city, 7);
    EXPECT_EQ(Hero(60).loyalty, 0);
    EXPECT_EQ(Hero(60).soldiers, 0);
}

TEST_F(ComingOfAgeTest, ASlotStillNamedByTheRecordsIsNotTaken) {
    // Dead general 40 was a ruler whose fallen house still marks a city;
    // 41 is a captive's old lord; 50 is named as a house by the table.
    City_(20).owner = 41;
    Hero(99).ruler = 42 + kHeroCount, Hero(99).captive = 1;
    Hero(50).id = 50, Hero(50).city = 0;
    Hero(70).city = 0;  // dead, named nowhere
    GoodsRecord& sword = Map().goodList.goods[4];
    sword.holder = 71, sword.present = 1;  // the dead man's treasure
    Hero(30).destinedRecruiter = 71;       // a search kept for him
    Table("190 3 172 4 51 3 70 60 90 2 1 2000\n", "甲一\n");
    MonthEndAt(190, 3);
    EXPECT_EQ(Hero(40).city, 0);
    EXPECT_EQ(Hero(41).city, 0);
    EXPECT_EQ(Hero(50).city, 0);
    EXPECT_EQ(Hero(70).city, 4) << "the first slot named nowhere";
    EXPECT_EQ(Hero(70).ruler, 0) << "his house (general 50) is dead: a free man";
    EXPECT_EQ(sword.holder, 0);
    EXPECT_EQ(sword.city, 4) << "the old treasure lies where the newcomer appears";
    EXPECT_EQ(Hero(30).destinedRecruiter, 0);
}

TEST_F(ComingOfAgeTest, AFullTableKeepsThemWaitingInOrder) {
    for (int32_t s : {40, 41}) Hero(s).city = 10, Hero(s).age = 30;
    Hero(50).id = 50;
    Table(
        "190 3 172 4 3 3 70 60 90 2 1 2000\n"
        "190 3 173 4 3 3 71 60 90 2 1 2000\n"
        "190 5 120 4 3 3 72 60 90 2 1 2000\n"
        "190 6 174 4 3 3 73 60 90 2 1 2000\n",
        "甲一\n乙二\n丙三\n丁四\n");
    MonthEndAt(190, 3);
    MonthEndAt(190, 4);
    EXPECT_TRUE(kv::TheChronicle().entries.empty()) << "no room";
    Hero(41).city = 0, Hero(41).age = 121;  // one dies
    MonthEndAt(190, 5);
    EXPECT_EQ(Hero(41).force, 70) << "the first in the table first";
    Hero(40).city = 0, Hero(40).age = 121;
    Hero(50).id = -1;
    MonthEndAt(190, 6);
    EXPECT_EQ(Hero(40).force, 71);
    EXPECT_EQ(Hero(50).force, 73) << "the one too old to come is passed over";
    MonthEndAt(190, 7);
    EXPECT_EQ(kv::TheChronicle().entries.size(), 3u) << "nobody twice";
}

TEST_F(ComingOfAgeTest, NewcomersAreKnownAgainAfterASaveAndALoad) {
    Table("190 3 172 4 3 3 70 60 90 2 1 2000\n190 3 173 2 8 2 65 55 0 1 0 1500\n", "甲一\n乙二\n");
    MonthEndAt(190, 3);
    ASSERT_EQ(Hero(41).ruler, 8);
    // A treasure lends him force: he is still known by his own numbers.
    GoodsRecord& sword = Map().goodList.goods[0];
    sword.forceBonus = 5, sword.holder = 42;
    Hero(41).goods1 = 1, Hero(41).force += 5;
    // Years later the name table is read afresh, as a load does.
    Hero(40).age += 3, Hero(41).age += 3;
    Map().date.year = 193;
    InitSSS(0);
    RecallLaterGenerals(Map());
    EXPECT_EQ(std::string(HeroName(40)), kv::G("甲一"));
    EXPECT_EQ(std::string(HeroName(41)), kv::G("乙二"));
    // The month end does not bring them in a second time.
    Hero(50).id = -1;
    MonthEndAt(193, 4);
    EXPECT_EQ(Hero(50).id, -1);
}

// The game's own world: a save of today's format, written before anyone
// came of age, loads and plays on, and the newcomers it brings survive a
// save and a load with their names.
class ComingOfAgeCampaignTest : public CampaignTest {
protected:
    ComingOfAgeCampaignTest() : CampaignTest(true) {}
};

TEST_F(ComingOfAgeCampaignTest, AnOldSaveLoadsPlaysOnAndKeepsItsNewcomers) {
    std::ifstream in(kvtest::SourceDir() + "/tests/unit/save/fixtures/today.ssv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty());
    Write("Res/Save/save0.ssv", text.str());
    LoadConstStrings();
    Game& game = TheGame();
    ASSERT_EQ(game.loadScreen.Read(0), 0);
    // Loaded as the game loads: a fresh campaign of the saved period first,
    // so that nothing another test left on the shared game carries over.
    game.newGame.Int();
    ASSERT_TRUE(game.newGame.StartForLoad(game.loadScreen.record->campaign[kWordPeriod],
                                          game.loadScreen.record->campaign[kWordRulerPosition]));
    game.ChangeSaveToData();
    Who& played = game.newGame.who;
    ASSERT_EQ(played.period, 2);
    const std::vector<LaterGeneral> table = ReadLaterGenerals(2);
    ASSERT_FALSE(table.empty());
    SeedGameRand(7);
    for (int32_t month = 0; month < 24; ++month) {
        played.DoEndEvent();
        ASSERT_TRUE(kvtest::AnswerMonthEnd(played)) << month;
    }
    // Who of the table is in the general table now, by name.
    auto newcomers = [&] {
        std::vector<std::string> names;
        for (int32_t s = 0; s < kHeroCount; ++s)
            for (const LaterGeneral& e : table)
                if (played.heroList.heroes[s].id >= 0 && played.heroList.heroes[s].city != 0 && e.name == HeroName(s))
                    names.push_back(std::to_string(s) + e.name);
        return names;
    };
    const std::vector<std::string> before = newcomers();
    EXPECT_FALSE(before.empty()) << "two years bring newcomers";
    played.ChangeDataToSave();
    ASSERT_TRUE(played.save.Write(1));
    InitSSS(0);  // another period's names in between, as the slot list reads them
    ASSERT_EQ(game.loadScreen.Read(1), 0);
    game.ChangeSaveToData();
    EXPECT_EQ(newcomers(), before);
}

}  // namespace
