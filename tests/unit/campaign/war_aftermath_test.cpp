// After a battle with the player: who flees where and who is taken, a
// general who falls, a ruler lost and followed by an heir (the player's own
// chosen by him), and the campaign won or lost.
#include "war_fixture.h"

#include <string>

#include "data/chronicle.h"
#include "toolkit/gbk.h"
#include "toolkit/name_tables.h"

namespace {

constexpr int32_t kHome = 3, kOther = 8, kEnemy = 7, kEnemy2 = 9;
constexpr int32_t kFoe = 61;

TEST_F(WarTest, WhoFleesWhoIsTakenAndWhoFalls) {
    struct Case {
        const char* name;
        bool playersSide;  // BeCapatured, else GetCaptive
        bool retreat;
        bool escape;  // the general's side has another city
        bool isRuler;
        int32_t intellect;
        int32_t draw;      // the first draw modulo 100
        const char* fate;  // "taken", "fled", "stays", "dead"
        int32_t rulerFell;
    };
    const Case cases[] = {
        {"nowhere to go: taken, whatever his wits", false, false, false, false, 99, 50, "taken", 2},
        {"nowhere to fall back to: he stays", false, true, false, false, 0, 50, "stays", 0},
        {"a ruler outwitted is taken", false, false, true, true, 10, 50, "taken", 1},
        {"wits at least the draw: he flees", false, false, true, false, 50, 50, "fled", 0},
        {"the player's general outwitted", true, false, true, false, 10, 50, "taken", 0},
        {"the player's ruler outwitted", true, false, true, true, 10, 50, "taken", 1},
        {"a draw of 0 kills the player's general", true, false, true, false, 50, 0, "dead", 0},
        {"but never his ruler", true, false, true, true, 50, 0, "fled", 0},
        {"the player has no city left", true, false, false, false, 0, 50, "stays", 3},
    };
    for (const Case& c : cases) {
        SetUp();
        const int32_t lord = c.playersSide ? player : kFoe;
        const int32_t g = c.isRuler ? lord - 1 : 120;
        Own(kEnemy, kFoe);
        Own(kHome, player);
        if (c.escape) Own(c.playersSide ? kOther : kEnemy2, lord);
        if (c.playersSide && !c.escape) CityAt(kHome).owner = 0;
        // The player's general stands with his army, away from his cities.
        HeroRecord& h = Serve(g, lord, c.playersSide ? 30 : kEnemy, c.intellect);
        h.goods2 = 12;
        const int32_t before = h.city;
        SeedGameRand(SeedDrawing(c.draw));
        map->retreatMode = c.retreat ? 1 : 0;
        map->rulerFell = 0;
        if (c.playersSide)
            map->BeCapatured(g, kEnemy);
        else
            map->GetCaptive(g, kHome);
        map->retreatMode = 0;
        const std::string fate = h.captive == 1 ? "taken" : h.city == 0 ? "dead" : h.city == before ? "stays" : "fled";
        EXPECT_EQ(fate, c.fate) << c.name;
        EXPECT_EQ(map->rulerFell, c.rulerFell) << c.name;
        if (fate == "taken") {
            EXPECT_EQ(h.ruler, lord + 300) << c.name;
            EXPECT_EQ(h.city, (c.playersSide ? kEnemy : kHome) + 1) << c.name;
            EXPECT_EQ(h.goods2, 0) << c.name << ": his treasure stays in the city";
            EXPECT_EQ(map->goodList.goods[11].city, h.city) << c.name;
        }
        if (fate == "dead") {
            EXPECT_EQ(h.ruler, 0) << c.name;
            EXPECT_EQ(map->deathCount, 1) << c.name;
        }
    }
}

TEST_F(WarTest, TheRulerLostInAnAttackAndHisHeirChosen) {
    Own(kHome, player, player - 1);
    Own(kOther, player);
    Own(kEnemy, kFoe, 150);
    Serve(player - 1, player, kHome, 0);
    Serve(101, player, kOther, 70);
    Serve(102, player, kOther, 90);
    Serve(150, kFoe, kEnemy, 50);
    SeedGameRand(SeedDrawing(60));
    March(kHome, kEnemy, 400, {player - 1});
    map->WarRun();
    SeedGameRand(SeedDrawing(60));
    kv::ChronicleClear();
    EndBattle(kSideALost);
    EXPECT_EQ(Hero(player - 1).captive, 1);
    // The news says what happened to him: taken, not fallen.
    bool told = false;
    for (const auto& e : kv::TheChronicle().entries) {
        EXPECT_EQ(e.text.find(LookupString("STR_DEAD")), std::string::npos) << kv::GbkToUtf8(e.text);
        if (e.text == std::string(LookupString("STR_KING")) + HeroName(player - 1) + LookupString("STR_CAV_NOTE1"))
            told = true;
    }
    EXPECT_TRUE(told);
    // The month end waits for the player's choice of an heir.
    EXPECT_EQ(map->successorFlag, 1);
    EXPECT_EQ(map->successorFromWar, 1);
    EXPECT_EQ(map->heroList.listStyle, 6);
    EXPECT_EQ(map->heroList.ShownRows(), 2);
    EXPECT_EQ(map->taskCount, 3) << "the month is not over";
    // Back does not put it off.
    map->KeyDown(k.keyEsc);
    EXPECT_EQ(map->successorFlag, 1);
    map->KeyDown(k.keyDown);
    map->KeyDown(k.keyReturn);
    EXPECT_EQ(map->playerRuler, 103);
    EXPECT_EQ(map->successorFlag, 0);
    EXPECT_EQ(Hero(101).ruler, 103);
    EXPECT_EQ(Hero(102).ruler, 103);
    EXPECT_EQ(CityAt(kHome).owner, 103);
    EXPECT_EQ(CityAt(kOther).owner, 103);
    EXPECT_EQ(Hero(player - 1).ruler, player + 300) << "the captive keeps his old house";
    EXPECT_EQ(map->battleCounter, 0) << "the month end ran to its close";
    EXPECT_EQ(map->taskCount, 0);
    EXPECT_FALSE(kv::QuitPosted());
}

TEST_F(WarTest, LosingTheLastCityLosesTheCampaign) {
    Own(kHome, player, player - 1);
    Own(kEnemy, kFoe, kFoe - 1);
    Serve(player - 1, player, kHome, 60);
    Serve(kFoe - 1, kFoe, kEnemy, 60);
    map->CityUpdate();
    Attack(kEnemy, kHome, kFoe, {kFoe - 1});
    map->WarRun();
    ASSERT_EQ(map->warDisplay, 1);
    map->KeyDown(k.keyEsc);  // nobody picked: give the city up?
    EXPECT_EQ(map->gameLost, 0) << "not before the player says yes";
    map->KeyDown(k.keyUp);
    map->KeyDown(k.keyReturn);
    EXPECT_EQ(CityAt(kHome).owner, kFoe);
    EXPECT_EQ(map->playerCityCount, 0);
    EXPECT_EQ(map->gameLost, 1);
    EXPECT_TRUE(kv::QuitPosted());
}

TEST_F(WarTest, AnUndefendedLastCityLostLosesTheCampaign) {
    Own(kHome, player);
    Own(kEnemy, kFoe, kFoe - 1);
    Serve(player - 1, player, 40, 60);  // away from any city of his
    Serve(kFoe - 1, kFoe, kEnemy, 60);
    map->CityUpdate();
    Attack(kEnemy, kHome, kFoe, {kFoe - 1});
    map->WarRun();
    EXPECT_EQ(CityAt(kHome).owner, kFoe);
    EXPECT_EQ(map->gameLost, 1);
    EXPECT_TRUE(kv::QuitPosted());
}

TEST_F(WarTest, TakingTheLastEnemyCityWinsTheCampaign) {
    Own(kHome, player, player - 1);
    Own(kEnemy, kFoe, kFoe - 1);
    Serve(player - 1, player, kHome, 60);
    Serve(kFoe - 1, kFoe, kEnemy, 99);  // a ruler with nowhere to flee is taken
    March(kHome, kEnemy, 400, {player - 1});
    map->WarRun();
    EndBattle(kSideAWon);
    EXPECT_EQ(Hero(kFoe - 1).captive, 1);
    EXPECT_EQ(CityAt(kEnemy).owner, player);
    EXPECT_EQ(map->gameLost, 0);
    EXPECT_TRUE(kv::QuitPosted()) << "every city is his or nobody's";
}

TEST_F(WarTest, ABeatenRulersHeirTakesHisWholeHouse) {
    // The computer ruler attacks in person and is taken; his wisest general
    // rules his cities and generals from then on.
    Own(kHome, player, player - 1);
    Own(kOther, player);
    Own(kEnemy, kFoe, kFoe - 1);
    Own(kEnemy2, kFoe);
    Serve(player - 1, player, kHome, 60);
    Serve(kFoe - 1, kFoe, kEnemy, 0);
    Serve(150, kFoe, kEnemy2, 80);
    Serve(151, kFoe, kEnemy2, 90);
    map->CityUpdate();
    Attack(kEnemy, kHome, kFoe, {kFoe - 1});
    map->WarRun();
    map->KeyDown(k.keyReturn);  // the only defender
    ASSERT_EQ(map->battleRunning, 1);
    SeedGameRand(SeedDrawing(60));
    EndBattle(kSideAWon);
    EXPECT_EQ(Hero(kFoe - 1).captive, 1);
    EXPECT_EQ(Hero(kFoe - 1).city, kHome + 1);
    EXPECT_EQ(Hero(150).ruler, 152);
    EXPECT_EQ(Hero(151).ruler, 152);
    EXPECT_EQ(CityAt(kEnemy).owner, 152);
    EXPECT_EQ(CityAt(kEnemy2).owner, 152);
    EXPECT_FALSE(kv::QuitPosted());
}

}  // namespace

namespace {

// A general goes home with what the battle left him, but never with more
// than he brought: soldiers a stratagem rallied beyond that stay behind.
TEST_F(WarTest, SoldiersRalliedInBattleDoNotOutlastIt) {
    struct Case {
        int32_t left;  // the unit's soldiers when the battle ends
        int32_t home;
    };
    const Case cases[] = {{300, 300}, {800, 800}, {1600, 800}, {0, 0}};
    for (const Case& c : cases) {
        SetUp();
        Own(kHome, player, player - 1);
        Own(kOther, player);
        Own(kEnemy, kFoe, 150);
        Serve(player - 1, player, kHome, 99, 800);
        Serve(101, player, kHome, 99, 800);
        Serve(150, kFoe, kEnemy, 0, 500);
        Own(kEnemy2, kFoe);  // the foe has somewhere to flee to
        March(kHome, kEnemy, 400, {player - 1, 101});
        map->WarRun();
        ASSERT_EQ(map->fight.units[1].general, 101);
        ASSERT_EQ(map->fight.units[1].soldiers, 800);
        map->fight.units[1].soldiers = c.left;
        EndBattle(kSideAWon);
        EXPECT_EQ(Hero(101).soldiers, c.home) << "left " << c.left;
        EXPECT_EQ(Hero(player - 1).soldiers, 800);
    }
}

}  // namespace

namespace {

// A retreat loses the battle but is no rout: the army goes back to the city
// it marched from (another of the player's when that one is gone) without
// anyone taken or killed, even with a draw that would take them all.
TEST_F(WarTest, ARetreatFromAnAttackTakesNobody) {
    for (const bool homeLost : {false, true}) {
        SetUp();
        Own(kHome, player, player - 1);
        Own(kOther, player);
        Own(kEnemy, kFoe, 150);
        Own(kEnemy2, kFoe);
        Serve(player - 1, player, kHome, 0);
        Serve(101, player, kHome, 0);
        Serve(150, kFoe, kEnemy, 50);
        March(kHome, kEnemy, 400, {player - 1, 101});
        map->WarRun();
        if (homeLost) CityAt(kHome).owner = kFoe;
        map->fight.retreated = 1;
        SeedGameRand(SeedDrawing(99));
        EndBattle(kSideALost, 100, 200);
        const int32_t back = (homeLost ? kOther : kHome) + 1;
        for (const int32_t g : {player - 1, 101}) {
            EXPECT_EQ(Hero(g).captive, 0) << g;
            EXPECT_EQ(Hero(g).ruler, player) << g;
            EXPECT_EQ(Hero(g).city, back) << g << (homeLost ? " home lost" : "");
        }
        EXPECT_EQ(map->successorFlag, 0);
        EXPECT_EQ(map->gameLost, 0);
        // The same battle lost in the field: the draw takes them.
        SetUp();
        Own(kHome, player, player - 1);
        Own(kOther, player);
        Own(kEnemy, kFoe, 150);
        Serve(player - 1, player, kHome, 0);
        Serve(150, kFoe, kEnemy, 50);
        March(kHome, kEnemy, 400, {player - 1});
        map->WarRun();
        SeedGameRand(SeedDrawing(99));
        EndBattle(kSideALost);
        EXPECT_EQ(Hero(player - 1).captive, 1) << "a rout is not a retreat";
    }
}

// Giving the city up by a retreat: its generals fall back to another city
// of the player's, whatever the draw; with none left the campaign is lost.
TEST_F(WarTest, ARetreatFromADefenceLeavesTheCityInOrder) {
    for (const bool otherCity : {true, false}) {
        SetUp();
        Own(kHome, player, 101);
        if (otherCity) Own(kOther, player, player - 1);
        Own(kEnemy, kFoe, kFoe - 1);
        Own(kEnemy2, kFoe);
        Serve(player - 1, player, otherCity ? kOther : kHome, 0);
        Serve(101, player, kHome, 0);
        Serve(102, player, kHome, 0);
        Serve(kFoe - 1, kFoe, kEnemy, 60);
        map->CityUpdate();
        Attack(kEnemy, kHome, kFoe, {kFoe - 1});
        map->WarRun();
        ASSERT_EQ(map->warDisplay, 1);
        map->KeyDown(k.keyReturn);  // the first general listed defends
        map->KeyDown(k.keyEsc);
        ASSERT_EQ(map->battleRunning, 1);
        map->fight.retreated = 1;
        SeedGameRand(SeedDrawing(99));
        EndBattle(kSideALost);
        EXPECT_EQ(CityAt(kHome).owner, kFoe);
        EXPECT_EQ(Hero(kFoe - 1).city, kHome + 1);
        if (!otherCity) {
            EXPECT_EQ(map->gameLost, 1);
            continue;
        }
        for (const int32_t g : {101, 102}) {
            EXPECT_EQ(Hero(g).captive, 0) << g;
            EXPECT_EQ(Hero(g).city, kOther + 1) << g;
        }
        EXPECT_EQ(map->gameLost, 0);
        EXPECT_EQ(map->capturedCount, 0);
    }
}

}  // namespace
