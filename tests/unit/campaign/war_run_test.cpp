// The month's wars with the player: the wars settled without a battle, the
// battles they start one at a time with the month end waiting for each, the
// player's choice of defenders and what backing out of it costs, and the
// food of an army that never marches.
#include <string>
#include <vector>

#include "flow/game.h"
#include "toolkit/name_tables.h"
#include "war_fixture.h"

namespace {

constexpr int32_t kHome = 3, kOther = 8, kEnemy = 7, kEnemy2 = 9, kEmpty = 20;
constexpr int32_t kFoe = 61;  // a computer ruler's number

TEST_F(WarTest, WarsSettledWithoutABattle) {
    struct Case {
        const char* name;
        int32_t targetOwner;  // 0 nobody, 1 the player, 2 the computer ruler
        bool defended;        // a serving general stands in the target
        int32_t warType;      // 0 the player marches, 1 the computer does
        int32_t owner;        // the target's owner afterwards (1 the player, 2 the foe)
        int32_t food;         // the target's food afterwards
        int32_t playerCities;
        const char* how;
    };
    const Case cases[] = {
        {"an empty city", 0, false, 0, 1, 3000 + 900, 3, "taken"},
        {"an enemy city nobody defends", 2, false, 0, 1, 3000 + 900, 3, "taken"},
        {"a city of his own", 1, true, 0, 1, 3000 + 900, 3, "own"},
        {"a city of his nobody defends", 1, false, 1, 2, 3000 + 900, 2, "taken"},
    };
    for (const Case& c : cases) {
        SetUp();
        Own(kHome, player, player - 1);
        Own(kOther, player);
        Own(kEnemy2, kFoe);
        Serve(player - 1, player, kHome, 60);
        Serve(101, player, kHome, 80);
        Serve(kFoe - 1, kFoe, kEnemy2, 70);
        Serve(150, kFoe, kEnemy2, 90);
        CityAt(kEmpty).owner = c.targetOwner == 1 ? player : c.targetOwner == 2 ? kFoe : 0;
        if (c.defended) Serve(120, c.targetOwner == 1 ? player : kFoe, kEmpty, 99);
        map->CityUpdate();
        const int32_t war = c.warType == 0 ? March(kHome, kEmpty, 900, {player - 1, 101}, -2)
                                           : Attack(kEnemy2, kEmpty, kFoe, {kFoe - 1, 150});
        if (c.warType == 1) Task(war).word[5] = 900;
        map->WarRun();
        EXPECT_EQ(map->battleRunning, 0) << c.name;
        EXPECT_EQ(map->warDisplay, 0) << c.name;
        EXPECT_EQ(Task(war).word[3], -8) << c.name;
        EXPECT_EQ(CityAt(kEmpty).owner, c.owner == 1 ? player : kFoe) << c.name;
        EXPECT_EQ(CityAt(kEmpty).food, c.food) << c.name << ": the army's food is brought in";
        EXPECT_EQ(map->playerCityCount, c.playerCities) << c.name;
        const int32_t lead = c.warType == 0 ? player - 1 : kFoe - 1, second = c.warType == 0 ? 101 : 150;
        EXPECT_EQ(Hero(lead).city, kEmpty + 1) << c.name;
        EXPECT_EQ(Hero(second).city, kEmpty + 1) << c.name;
        // The wisest of the army governs a city it took; in his own city
        // the army joins those there and the choice is made again: the
        // ruler comes first.
        const int32_t prefect = c.targetOwner == 1 && c.warType == 0 ? player : second + 1;
        EXPECT_EQ(CityAt(kEmpty).prefect, prefect) << c.name;
        EXPECT_EQ(map->warOutcomeCount, 1) << c.name;
        EXPECT_STREQ(Outcome(0).how, c.how) << c.name;
        EXPECT_EQ(map->battleCounter, -1) << c.name;
    }
}

TEST_F(WarTest, AnArmyThatCannotMarchBringsItsFoodHome) {
    Own(kHome, player, player - 1);
    Own(kEnemy, kFoe, kFoe - 1);
    Serve(player - 1, player, kHome, 60);
    Serve(kFoe - 1, kFoe, kEnemy, 70);
    CityAt(kHome).food = 1000;
    // Its commander stands elsewhere now: nobody left to march.
    const int32_t away = March(kHome, kEnemy, 700, {102});
    Serve(102, player, kOther, 50);
    // A war whose target is outside the table.
    const int32_t bad = March(kHome, kEnemy, 300, {player - 1});
    Task(bad).word[4] = 77;
    // A computer war on a city that is not the player's any more.
    const int32_t stale = Attack(kEnemy, kOther, kFoe, {kFoe - 1});
    // A ruler word at the end of 32 bits names nobody.
    const int32_t nobody = March(kHome, kEnemy, 0, {player - 1});
    Task(nobody).word[2] = 2147483647;
    map->WarRun();
    EXPECT_EQ(map->battleRunning, 0);
    EXPECT_EQ(CityAt(kHome).food, 2000);
    EXPECT_EQ(Task(away).word[5], 0);
    EXPECT_EQ(Task(stale).word[3], -8);
    EXPECT_EQ(CityAt(kEnemy).food, 3000) << "the computer's army brings its food home too";
    EXPECT_EQ(Task(stale).word[5], 0);
    EXPECT_EQ(CityAt(kOther).owner, 0) << "nothing happened there";
    ASSERT_EQ(map->warOutcomeCount, 4);
    for (int32_t i = 0; i < 4; ++i) EXPECT_STREQ(Outcome(i).how, "cannotMarch");
}

// However a computer ruler's war on the player ends, the food its army took
// from its city is somewhere: in a city, or eaten in the battle. Nobody here
// eats at the month end (under fifty men a city) and no calamity strikes.
TEST_F(WarTest, AComputerArmysFoodIsNeitherMadeNorLostTwice) {
    enum Ending { kUndefended, kGivenUp, kHeld, kFallen, kNotHisAnyMore };
    const struct {
        const char* name;
        Ending ending;
    } cases[] = {
        {"nobody defends", kUndefended},
        {"given up", kGivenUp},
        {"the defence holds", kHeld},
        {"the defence falls", kFallen},
        {"no longer the player's", kNotHisAnyMore},
    };
    auto total = [this] {
        int32_t food = 0;
        for (const City& c : map->cityList.cities) food += c.food;
        for (int32_t i = 1; i < kTaskCount; ++i)
            if (Task(i).word[9] == 0 && (Task(i).word[3] == 8 || Task(i).word[3] == 18 || Task(i).word[3] == -8))
                food += Task(i).word[5];
        return food;
    };
    for (const auto& c : cases) {
        SetUp();
        map->date.month = 3;
        Own(kHome, player, player - 1);
        Own(kOther, player, player - 1);
        Own(kEnemy, kFoe, kFoe - 1);
        Serve(player - 1, player, kOther, 60, 10);
        if (c.ending != kUndefended) Serve(101, player, kHome, 70, 10);
        Serve(kFoe - 1, kFoe, kEnemy, 99, 10);
        Serve(150, kFoe, kEnemy, 99, 10);
        map->CityUpdate();
        Attack(kEnemy, kHome, kFoe, {kFoe - 1, 150});
        EXPECT_EQ(CityAt(kEnemy).food, 0) << c.name;
        if (c.ending == kNotHisAnyMore) CityAt(kHome).owner = kFoe;
        const int32_t before = total();
        map->WarRun();
        if (c.ending == kGivenUp) {
            map->KeyDown(k.keyEsc);
            map->KeyDown(k.keyUp);
            map->KeyDown(k.keyReturn);
        } else if (c.ending == kHeld || c.ending == kFallen) {
            map->KeyDown(k.keyReturn);  // 101 alone defends
            ASSERT_EQ(map->battleRunning, 1) << c.name;
            EXPECT_EQ(map->fight.provisionsA, 3000) << c.name << ": the city's stores";
            EXPECT_EQ(map->fight.provisionsB, 3000) << c.name << ": what the army carries";
            // Nothing is eaten in this battle.
            EndBattle(c.ending == kHeld ? kSideAWon : kSideALost, 3000, 3000);
        }
        if (c.ending == kUndefended || c.ending == kNotHisAnyMore) map->DoEndEvent();
        EXPECT_EQ(map->battleRunning, 0) << c.name;
        EXPECT_EQ(map->taskCount, 0) << c.name << ": the month has ended";
        EXPECT_EQ(total(), before) << c.name;
        const int32_t home = c.ending == kNotHisAnyMore ? 3000 : 0;
        EXPECT_EQ(CityAt(kEnemy).food, home) << c.name;
        EXPECT_EQ(CityAt(kHome).food, 6000 - home) << c.name;
    }
}

TEST_F(WarTest, TheBattleForADefendedCityAndItsAftermath) {
    Own(kHome, player, player - 1);
    Own(kOther, player);
    Own(kEnemy, kFoe, 150);
    Own(kEnemy2, kFoe, kFoe - 1);
    Serve(player - 1, player, kHome, 60, 300);
    Serve(101, player, kHome, 95, 400);
    Serve(kFoe - 1, kFoe, kEnemy2, 70);
    Serve(150, kFoe, kEnemy, 99);  // always escapes
    Serve(151, kFoe, kEnemy, 0);   // taken unless the draw is 0
    Hero(151).goods1 = 31;
    GoodsRecord& item = map->goodList.goods[30];
    item.holder = 152, item.forceBonus = 5;
    Hero(151).force = 45;
    CityAt(kHome).food = 1000;
    CityAt(kEnemy).food = 5000;
    March(kHome, kEnemy, 800, {player - 1, 101});
    map->WarRun();
    EXPECT_EQ(map->battleRunning, 1);
    EXPECT_EQ(map->battleCounter, 1);
    EXPECT_EQ(map->taskCount, 3);
    const Fight& f = map->fight;
    EXPECT_EQ(f.warType, 0);
    EXPECT_EQ(f.units[0].general, player - 1);
    EXPECT_EQ(f.units[1].general, 101);
    EXPECT_EQ(f.provisionsA, 800);
    EXPECT_EQ(f.provisionsB, 5000);
    EXPECT_EQ(Task(1).word[5], 0) << "the food is in the battle now";
    map->fight.units[1].soldiers = 123;
    map->fight.units[1].experience = 44;
    EndBattle(kSideAWon, 300, 4200);
    EXPECT_EQ(map->battleCounter, 0) << "the month end ran to its close";
    EXPECT_EQ(map->taskCount, 0);
    EXPECT_EQ(CityAt(kEnemy).owner, player);
    // The wisest of the army took the city over and still governs it after
    // the month's close, though the ruler stands first there.
    EXPECT_EQ(CityAt(kEnemy).prefect, 102);
    EXPECT_EQ(Hero(player - 1).city, kEnemy + 1);
    EXPECT_EQ(Hero(101).city, kEnemy + 1);
    EXPECT_EQ(Hero(101).experience, 44);
    // Both sides' food that is left, once: the city's own stores fed its
    // defenders (less the month's upkeep of its new garrison).
    EXPECT_EQ(CityAt(kEnemy).food, 4500 - (300 + 123) / 50);
    EXPECT_EQ(Hero(150).city, kEnemy2 + 1) << "fled to his ruler's other city";
    EXPECT_EQ(Hero(150).ruler, kFoe);
    EXPECT_EQ(Hero(151).captive, 1);
    EXPECT_EQ(Hero(151).ruler, kFoe + 300);
    EXPECT_EQ(Hero(151).city, kEnemy + 1);
    EXPECT_EQ(Hero(151).soldiers, 0);
    EXPECT_EQ(Hero(151).goods1, 0);
    EXPECT_EQ(Hero(151).force, 40) << "the treasure's bonus goes with it";
    EXPECT_EQ(item.city, kEnemy + 1);
    EXPECT_EQ(item.holder, 0);
    EXPECT_EQ(map->playerCityCount, 3);
    ASSERT_EQ(map->warOutcomeCount, 1);
    EXPECT_EQ(Outcome(0).result, kSideAWon);
    EXPECT_FALSE(kv::QuitPosted());
    EXPECT_TRUE(MapOnScreen()) << "the battle's last panel is gone once the month has ended";
}

TEST_F(WarTest, TwoBattlesInOneMonthOneAfterTheOther) {
    Own(kHome, player, player - 1);
    Own(kOther, player);
    Own(kEnemy, kFoe);
    Own(kEnemy2, kFoe);
    Own(kEmpty, kFoe, kFoe - 1);
    Serve(player - 1, player, kHome, 99);
    Serve(101, player, kHome, 0);
    Serve(102, player, kOther, 99);
    Serve(150, kFoe, kEnemy, 99);
    Serve(151, kFoe, kEnemy2, 99);
    Serve(kFoe - 1, kFoe, kEmpty, 50);
    March(kHome, kEnemy, 500, {101});
    March(kOther, kEnemy2, 600, {102});
    map->WarRun();
    ASSERT_EQ(map->battleRunning, 1);
    EXPECT_EQ(map->battleCounter, 2);
    EXPECT_EQ(map->fight.units[0].general, 101);
    EXPECT_EQ(map->fight.battlefield, kEnemy);
    // The first is lost: its general is taken (or falls) and the second
    // battle opens at once.
    EndBattle(kSideALost);
    ASSERT_EQ(map->battleRunning, 1);
    EXPECT_EQ(map->battleCounter, 1);
    EXPECT_EQ(map->fight.units[0].general, 102);
    EXPECT_EQ(map->fight.battlefield, kEnemy2);
    EXPECT_NE(Hero(101).city, kHome + 1);
    EXPECT_EQ(CityAt(kEnemy).owner, kFoe);
    EXPECT_EQ(CityAt(kEnemy).food, 300) << "what both armies left";
    EXPECT_EQ(map->taskCount, 6) << "the month is not over";
    EndBattle(kSideAWon);
    EXPECT_EQ(map->battleRunning, 0);
    EXPECT_EQ(map->battleCounter, 0);
    EXPECT_EQ(map->taskCount, 0);
    EXPECT_EQ(CityAt(kEnemy2).owner, player);
    EXPECT_EQ(Hero(102).city, kEnemy2 + 1);
    ASSERT_EQ(map->warOutcomeCount, 2);
    EXPECT_EQ(Outcome(0).result, kSideALost);
    EXPECT_EQ(Outcome(1).result, kSideAWon);
}

TEST_F(WarTest, AGameSavedDuringABattleLoadsOnTheMap) {
    Own(kHome, player, player - 1);
    Own(kEnemy, kFoe, 150);
    Own(kEnemy2, kFoe);
    Serve(player - 1, player, kHome, 60);
    Serve(101, player, kHome, 60);
    Serve(150, kFoe, kEnemy, 60);
    Serve(151, kFoe, kEnemy2, 60);
    March(kHome, kEnemy, 500, {player - 1});
    const int32_t second = March(kHome, kEnemy2, 600, {101});
    map->WarRun();
    ASSERT_EQ(map->battleRunning, 1);
    // The record knows nothing of the battle: only the month's entries,
    // the first settled and the second still to march.
    map->ChangeDataToSave();
    Game& game = TheGame();
    *game.loadScreen.record = *map->save.record;
    game.newGame.Int();
    game.newGame.KeyDown(k.keyReturn);
    game.newGame.KeyDown(k.keyReturn);
    game.ChangeSaveToData();
    Who& loaded = game.newGame.who;
    EXPECT_EQ(loaded.battleRunning, 0);
    EXPECT_EQ(loaded.battleCounter, 0);
    EXPECT_EQ(loaded.tasks[1].word[3], -8);
    EXPECT_EQ(loaded.tasks[second].word[3], 8);
    // The next war run fights the war still to march, not the settled one.
    loaded.WarRun();
    ASSERT_EQ(loaded.battleRunning, 1);
    EXPECT_EQ(loaded.fight.battlefield, kEnemy2);
    EXPECT_EQ(loaded.fight.units[0].general, 101);
    EXPECT_EQ(loaded.fight.provisionsA, 600);
}

TEST_F(WarTest, AWarCountedForABattleThatNeedsNoneLetsTheMonthEnd) {
    // Both wars are counted as battles; the first takes every defender of
    // the second's target away, so the second is settled without one.
    Own(kHome, player, player - 1);
    Own(kOther, player);
    Own(kEnemy, kFoe, kFoe - 1);
    Serve(player - 1, player, kOther, 60);
    Serve(101, player, kHome, 0);
    Serve(kFoe - 1, kFoe, kEnemy, 60);
    map->CityUpdate();
    March(kHome, kEnemy, 500, {101});
    Attack(kEnemy, kHome, kFoe, {kFoe - 1});
    map->WarRun();
    ASSERT_EQ(map->battleRunning, 1);
    EXPECT_EQ(map->battleCounter, 2);
    SeedGameRand(SeedDrawing(60));
    EndBattle(kSideALost);
    EXPECT_EQ(Hero(101).captive, 1);
    EXPECT_EQ(map->battleRunning, 0);
    EXPECT_EQ(map->warDisplay, 0);
    EXPECT_EQ(CityAt(kHome).owner, kFoe) << "taken undefended";
    EXPECT_EQ(map->battleCounter, 0) << "the month end ran to its close";
    EXPECT_EQ(map->taskCount, 0);
}

class DefenceTest : public WarTest {
protected:
    void SetUp() override {
        WarTest::SetUp();
        Own(kHome, player, player - 1);
        Own(kOther, player);
        Own(kEnemy, kFoe, kFoe - 1);
        Own(kEnemy2, kFoe);
        Serve(player - 1, player, kOther, 60);
        Serve(101, player, kHome, 99);
        Serve(102, player, kHome, 99);
        Serve(103, player, kHome, 80);
        Hero(103).stamina = 5;
        Serve(kFoe - 1, kFoe, kEnemy, 99);
        Serve(150, kFoe, kEnemy, 0);
        CityAt(kHome).food = 2000;
        map->CityUpdate();
        Attack(kEnemy, kHome, kFoe, {kFoe - 1, 150});
        Task(1).word[5] = 700;
        // The month end's war run (the computer rulers' turn is not wanted).
        map->WarRun();
    }
    // The row of a general in the defender list, moved onto with Down.
    void Pick(int32_t id) {
        for (int32_t i = 0; i < 12; ++i) map->KeyDown(k.keyUp);
        for (int32_t i = 0; i < 12 && map->ListedHero(map->heroList.Position()) != id; ++i) map->KeyDown(k.keyDown);
        ASSERT_EQ(map->ListedHero(map->heroList.Position()), id);
        map->KeyDown(k.keyReturn);
    }
};

TEST_F(DefenceTest, ThePlayerChoosesHisDefenders) {
    EXPECT_EQ(map->warDisplay, 1);
    EXPECT_EQ(Task(1).word[3], 18);
    EXPECT_EQ(map->pendingDefence, 1);
    EXPECT_EQ(map->battleRunning, 0);
    EXPECT_EQ(map->heroList.ShownRows(), 3) << "the generals standing in the city";
    EXPECT_EQ(map->heroList.currentCity, kHome);
    EXPECT_STREQ(map->TrialFight(kEnemy, kHome), "the month end is waiting");
    // A tired general cannot defend.
    Pick(103);
    EXPECT_EQ(map->defencePicks, 0);
    Pick(102);
    EXPECT_EQ(map->defenceLeader, 102);
    EXPECT_EQ(Hero(102).actionState, 2);
    EXPECT_EQ(map->heroList.ShownRows(), 2) << "a pick leaves the list";
    Pick(101);
    EXPECT_EQ(map->defenceRoster[0], 101);
    // Back ends the choice: the battle opens with the two.
    map->KeyDown(k.keyEsc);
    ASSERT_EQ(map->battleRunning, 1);
    EXPECT_EQ(map->warDisplay, 0);
    EXPECT_EQ(Task(1).word[3], -8);
    const Fight& f = map->fight;
    EXPECT_EQ(f.warType, 1);
    EXPECT_EQ(f.unitCountA, 2);
    EXPECT_EQ(f.units[0].general, 102);
    EXPECT_EQ(f.units[1].general, 101);
    EXPECT_EQ(f.units[2].general, -1);
    EXPECT_EQ(f.units[kSideB].general, kFoe - 1);
    EXPECT_EQ(f.units[kSideB + 1].general, 150);
    EXPECT_EQ(f.provisionsA, 2000);
    EXPECT_EQ(f.provisionsB, 700);
    // The defence holds: the attackers fall back (the wise one home, the
    // other taken), and the city keeps what is left of both stores.
    EndBattle(kSideAWon, 1500, 100);
    EXPECT_EQ(map->battleCounter, 0);
    EXPECT_EQ(CityAt(kHome).owner, player);
    EXPECT_EQ(Hero(kFoe - 1).ruler, kFoe);
    EXPECT_TRUE(Hero(kFoe - 1).city == kEnemy + 1 || Hero(kFoe - 1).city == kEnemy2 + 1) << "home or the other";
    EXPECT_EQ(Hero(150).captive, 1);
    EXPECT_EQ(Hero(150).city, kHome + 1);
    EXPECT_EQ(CityAt(kHome).food, 1600 - 1500 / 50);
    EXPECT_EQ(map->playerCityCount, 2);
    EXPECT_TRUE(MapOnScreen()) << "after the defence";
}

TEST_F(DefenceTest, BackingOutAsksBeforeTheCityIsGivenUp) {
    ASSERT_EQ(map->warDisplay, 1);
    const std::string city = CityListName(kHome);
    EXPECT_EQ(map->DefenceCaption(), std::string(HeroName(kFoe - 1)) + " " + LookupString("STR_ATTACKC") + " " + city +
                                         LookupString("STR_DEFENDERS"))
        << "the list names who marches on which city";
    map->KeyDown(k.keyDown);
    const ListPager before = map->heroList.pager;
    // Each answer but yes leaves the list as it was.
    struct Answer {
        const char* name;
        std::vector<int32_t> keys;
    };
    const Answer answers[] = {
        {"Esc", {k.keyEsc}},
        {"no, where the chooser starts", {k.keyReturn}},
        {"yes and back to no", {k.keyUp, k.keyDown, k.keyReturn}},
    };
    for (const Answer& a : answers) {
        map->KeyDown(k.keyEsc);
        ASSERT_EQ(map->TopScreen(), GameMap::Screen::kGiveUp) << a.name;
        EXPECT_EQ(map->giveUpAsked, 1) << a.name;
        EXPECT_EQ(map->GiveUpQuestion(), LookupString("STR_GIVEUP1") + (" " + city) + LookupString("STR_GIVEUP2"))
            << a.name;
        EXPECT_EQ(map->giveUpChooser.pos, 1) << a.name << ": the chooser starts on no";
        for (int32_t key : a.keys) map->KeyDown(key);
        EXPECT_EQ(map->giveUpAsked, 0) << a.name;
        EXPECT_EQ(map->TopScreen(), GameMap::Screen::kDefenders) << a.name;
        EXPECT_EQ(map->warDisplay, 1) << a.name;
        EXPECT_EQ(CityAt(kHome).owner, player) << a.name;
        EXPECT_EQ(map->heroList.ShownRows(), 3) << a.name;
        EXPECT_EQ(map->heroList.pager.Position(), before.Position()) << a.name;
        EXPECT_EQ(map->defencePicks, 0) << a.name;
    }
    // The choice goes on as if nothing had been asked.
    Pick(101);
    EXPECT_EQ(map->defenceLeader, 101);
    // With someone picked, backing out starts the battle and asks nothing.
    map->KeyDown(k.keyEsc);
    EXPECT_EQ(map->giveUpAsked, 0);
    EXPECT_EQ(map->battleRunning, 1);
}

TEST_F(DefenceTest, BackingOutGivesTheCityUpOnce) {
    ASSERT_EQ(map->warDisplay, 1);
    map->KeyDown(k.keyEsc);
    EXPECT_EQ(CityAt(kHome).owner, player) << "not before the player says yes";
    map->KeyDown(k.keyUp);
    map->KeyDown(k.keyReturn);
    EXPECT_EQ(map->giveUpAsked, 0);
    EXPECT_EQ(map->battleRunning, 0);
    EXPECT_EQ(map->warDisplay, 0);
    EXPECT_EQ(map->battleCounter, 0) << "the month end went on to its close";
    EXPECT_EQ(map->taskCount, 0);
    EXPECT_EQ(CityAt(kHome).owner, kFoe);
    EXPECT_EQ(CityAt(kHome).prefect, kFoe) << "the wisest of the army";
    EXPECT_EQ(Hero(kFoe - 1).city, kHome + 1);
    EXPECT_EQ(Hero(150).city, kHome + 1);
    // His generals there fled to his other city.
    for (int32_t id : {101, 102}) {
        EXPECT_EQ(Hero(id).city, kOther + 1) << id;
        EXPECT_EQ(Hero(id).ruler, player) << id;
    }
    EXPECT_EQ(map->playerCityCount, 1) << "lost once, not twice";
    ASSERT_EQ(map->warOutcomeCount, 1);
    EXPECT_STREQ(Outcome(0).how, "givenUp");
    EXPECT_EQ(map->defenceCancelled, 0);
    EXPECT_FALSE(kv::QuitPosted());
    EXPECT_TRUE(MapOnScreen()) << "the defeat's panel is gone once the month has ended";
}

TEST_F(DefenceTest, AChoiceLostWithALoadedGameIsAskedAgain) {
    ASSERT_EQ(map->warDisplay, 1);
    // What a game saved now and loaded again has: the entry waiting for
    // defenders, but no choice on screen.
    map->warDisplay = 0;
    map->pendingDefence = 0;
    map->battleCounter = 0;
    map->WarRun();
    EXPECT_EQ(map->warDisplay, 1);
    EXPECT_EQ(map->pendingDefence, 1);
    EXPECT_EQ(Task(1).word[3], 18);
}

TEST_F(DefenceTest, NoRealTimeSaveWhileTheMonthEndWaits) {
    RealTimeSave() = 1;
    map->saveTicks = 0;
    for (int32_t i = 0; i < 50; ++i) map->TimerTick();
    EXPECT_FALSE(root.Exists("Res/Save/save0.ssv")) << "during the choice";
    Pick(101);
    map->KeyDown(k.keyEsc);
    ASSERT_EQ(map->battleRunning, 1);
    for (int32_t i = 0; i < 50; ++i) map->TimerTick();
    EXPECT_FALSE(root.Exists("Res/Save/save0.ssv")) << "during the battle";
    EndBattle(kSideAWon);
    for (int32_t i = 0; i < 50; ++i) map->TimerTick();
    EXPECT_TRUE(root.Exists("Res/Save/save0.ssv")) << "once the month is over";
    RealTimeSave() = 0;
}

}  // namespace

namespace {

TEST_F(DefenceTest, ARulerTakenDefendingLeavesHisDefendersAmongTheHeirs) {
    ASSERT_EQ(map->warDisplay, 1);
    map->warDisplay = 0;
    // The ruler stands in the city too this time, and is no match.
    Serve(player - 1, player, kHome, 0);
    map->battleCounter = 0;
    Task(1).word[3] = 8;
    map->WarRun();
    ASSERT_EQ(map->warDisplay, 1);
    Pick(player - 1);
    Pick(101);
    map->KeyDown(k.keyEsc);
    ASSERT_EQ(map->battleRunning, 1);
    SeedGameRand(SeedDrawing(60));
    EndBattle(kSideALost);
    EXPECT_EQ(Hero(player - 1).captive, 1);
    ASSERT_EQ(map->successorFlag, 1);
    bool listed = false;
    for (int32_t r = 0; r < map->heroList.ShownRows(); ++r) listed = listed || map->ListedHero(r) == 101;
    EXPECT_TRUE(listed) << "a defender is an heir like any other";
}

TEST_F(DefenceTest, OnlyThePlayersOwnMenDefendHisCity) {
    ASSERT_EQ(map->warDisplay, 1);
    map->warDisplay = 0;
    // Another ruler's general who happens to stand in the city is listed
    // there but cannot be picked.
    Serve(170, kFoe + 1, kHome, 50);
    map->battleCounter = 0;
    Task(1).word[3] = 8;
    map->WarRun();
    ASSERT_EQ(map->warDisplay, 1);
    Pick(170);
    EXPECT_EQ(map->defencePicks, 0);
    EXPECT_EQ(map->defenceLeader, -1);
}

}  // namespace
