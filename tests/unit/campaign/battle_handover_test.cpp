// From the campaign's records into a battle: the defending commander, who
// stands on which side with what, the cities' map positions, the keys while
// a battle runs and its result.
#include <filesystem>

#include "campaign_fixture.h"
#include "flow/game.h"
#include "toolkit/random.h"

namespace {

class BattleHandoverTest : public CampaignTest {
protected:
    BattleHandoverTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        SeedGameRand(3);
        map->InitMap(0, 0);
        map->started = 1;
        // Nobody anywhere until a test places him.
        for (HeroRecord& h : map->heroList.heroes) h.city = 0;
    }
    HeroRecord& Serve(int32_t id, int32_t ruler, int32_t city, int32_t intellect, int32_t soldiers) {
        HeroRecord& h = map->heroList.heroes[id];
        h.ruler = ruler;
        h.city = city + 1;
        h.intellect = intellect;
        h.soldiers = soldiers;
        h.level = 3;
        h.force = 40;
        h.stamina = 100;
        h.troopType = 1;
        return h;
    }
};

TEST_F(BattleHandoverTest, TheDefendingCommanderIsTheWisestWithSoldiers) {
    EXPECT_EQ(map->GetClever(5), 0);
    Serve(40, 10, 5, 50, 0);
    Serve(41, 10, 5, 90, 0);
    EXPECT_EQ(map->GetClever(5), 41);  // all without soldiers: the first
    Serve(42, 10, 5, 70, 100);
    Serve(43, 10, 5, 70, 100);
    EXPECT_EQ(map->GetClever(5), 43);  // equal intellect: the lower index
    Serve(44, 0, 5, 99, 100);          // not serving
    Serve(45, 10, 6, 99, 100);         // elsewhere
    EXPECT_EQ(map->GetClever(5), 43);
}

TEST_F(BattleHandoverTest, MapPositionsPastTheFileAreZero) {
    // A folder of the test's own in place of the link to the generated one.
    std::filesystem::remove(root.Res("City"));
    Write("Res/City/postion.sdt", "10 20\n30 40\n");
    EXPECT_EQ(map->GetUnx(1), 30);
    EXPECT_EQ(map->GetUny(1), 40);
    EXPECT_EQ(map->GetUnx(2), 0);
    EXPECT_EQ(map->GetUny(-1), 0);
}

TEST_F(BattleHandoverTest, ThePlayersArmyAttacksACityOfElevenDefenders) {
    const int32_t ruler = map->playerRuler;
    City& target = map->cityList.cities[7];
    target.owner = 60;
    target.food = 4321;
    for (int32_t i = 0; i < 11; ++i) Serve(100 + i, 60, 7, i == 4 ? 95 : 30, 500);
    Serve(111, 60, 7, 99, 0);  // no soldiers: neither commander nor on the field
    Serve(ruler - 1, ruler, 3, 60, 100);
    Serve(200, ruler, 3, 50, 200);
    TaskRecord war[3];
    war[0].word[1] = 4;
    war[0].word[2] = ruler - 1;
    war[0].word[4] = 8;
    war[0].word[5] = 900;
    war[0].word[6] = 2;
    war[0].word[7] = ruler - 1;
    war[1].word[4] = 200;
    for (int32_t w = 5; w <= 8; ++w) war[1].word[w] = -1;
    for (int32_t w = 4; w <= 7; ++w) war[2].word[w] = -1;
    war[2].word[8] = 0;
    map->HandOverAttack(war);
    const Fight& f = map->fight;
    EXPECT_EQ(map->battleRunning, 1);
    EXPECT_EQ(f.battlefield, 7);
    EXPECT_EQ(f.fromCity, 4);
    EXPECT_EQ(f.unitCountA, 2);
    EXPECT_EQ(f.provisionsA, 900);
    EXPECT_EQ(f.unitCountB, 10);
    EXPECT_EQ(f.units[kSideB].general, 104);
    const int32_t others[] = {100, 101, 102, 103, 105, 106, 107, 108, 109};
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(f.units[kSideB + 1 + i].general, others[i]);
    EXPECT_EQ(f.units[0].general, ruler - 1);
    EXPECT_EQ(f.units[0].isRuler, 1);
    EXPECT_EQ(f.units[1].general, 200);
    EXPECT_EQ(f.units[1].isRuler, 0);
    EXPECT_EQ(f.units[1].soldiers, 200);
    EXPECT_EQ(f.units[2].general, -1);
    EXPECT_EQ(f.soldiersA, 300);
    EXPECT_EQ(f.soldiersB, 5000);
    EXPECT_EQ(f.leaderNameA, ruler - 1);
    EXPECT_EQ(f.leaderNameB, 59);
    EXPECT_EQ(f.provisionsB, 4321);
    EXPECT_EQ(f.warType, 0);
    EXPECT_EQ(f.day, 2);  // the opening showed day 1
}

TEST_F(BattleHandoverTest, TheBattleTakesTheKeysAndHandsBackItsResult) {
    const int32_t ruler = map->playerRuler;
    map->cityList.cities[7].owner = ruler;
    map->cityList.cities[3].owner = 60;
    Serve(ruler - 1, ruler, 7, 60, 100);
    Serve(150, 60, 3, 60, 300);
    EXPECT_STREQ(map->TrialFight(3, 3), "the two cities are the same");
    EXPECT_STREQ(map->TrialFight(3, 9), "a city without generals cannot fight");
    EXPECT_STREQ(map->TrialFight(3, 70), "no such city");
    EXPECT_STREQ(map->TrialFight(3, 7), "");
    EXPECT_STREQ(map->TrialFight(3, 7), "a battle is already running");
    // The player's city is attacked: side A defends with its generals.
    Fight& f = map->fight;
    EXPECT_EQ(f.warType, 1);
    EXPECT_EQ(f.units[0].general, ruler - 1);
    EXPECT_EQ(f.units[kSideB].general, 150);
    EXPECT_EQ(f.unitCountA, 1);
    EXPECT_EQ(f.unitCountB, 1);
    // Retreat from the system menu: the campaign learns of the loss.
    ASSERT_EQ(map->battleRunning, 1);
    EXPECT_EQ(map->KeyDown(k.keyEsc), 0);
    EXPECT_EQ(f.sysMenuOpen, 1);
    map->KeyDown(k.keyDown);
    map->KeyDown(k.keyReturn);
    EXPECT_EQ(f.retreatAsked, 1) << "asked first";
    map->KeyDown(k.keyUp);  // yes
    map->KeyDown(k.keyReturn);
    EXPECT_EQ(map->battleRunning, 0);
    EXPECT_EQ(map->battleResult, kSideALost);
    // Keys reach the map again.
    map->KeyDown(k.keyEsc);
    EXPECT_EQ(map->menuState, 1);
}

}  // namespace

namespace {

TEST_F(BattleHandoverTest, ALoadedCampaignTellsTheBattleItsPeriod) {
    Game& game = TheGame();
    game.newGame.Int();
    game.newGame.KeyDown(k.keyReturn);
    game.newGame.KeyDown(k.keyReturn);
    Who& campaign = game.newGame.who;
    EXPECT_EQ(campaign.fight.period, 0);
    campaign.ChangeDataToSave();
    SaveRecord& r = *game.loadScreen.record;
    r = *campaign.save.record;
    r.campaign[kWordPeriod] = 2;
    game.ChangeSaveToData();
    EXPECT_EQ(campaign.fight.period, 2);
    EXPECT_EQ(campaign.battleRunning, 0);
}

}  // namespace

namespace {

TEST_F(BattleHandoverTest, TheWarTasksArmyFillsItsSideUpToTheFirstGap) {
    for (int32_t id : {30, 31, 32, 33}) Serve(id, 10, 2, 40, 100 + id);
    TaskRecord* war = &map->tasks[5];
    war[0].word[7] = 30;
    war[1].word[4] = 31;
    war[1].word[5] = 32;
    war[1].word[6] = -1;
    war[1].word[7] = 33;  // past the gap: not copied
    war[1].word[8] = -1;
    for (int32_t w = 4; w <= 7; ++w) war[2].word[w] = -1;
    war[2].word[8] = 1;
    map->fight.InitData(3, 30, 2, 500);
    map->SetFightHeroData2(5);
    const Fight& f = map->fight;
    EXPECT_EQ(f.warType, 1);
    EXPECT_EQ(f.units[kSideB].general, 30);
    EXPECT_EQ(f.units[kSideB + 2].general, 32);
    EXPECT_EQ(f.units[kSideB + 2].soldiers, 132);
    EXPECT_EQ(f.units[kSideB + 4].soldiers, 0);
    EXPECT_EQ(f.soldiersB, 130 + 131 + 132);
    map->SetFightHeroData(253);  // would reach past the list: nothing
    EXPECT_EQ(f.soldiersB, 130 + 131 + 132);
    // Armies at the end of 32 bits: the side's total stops there.
    for (int32_t id : {30, 31, 32}) map->heroList.heroes[id].soldiers = 2147483647;
    map->fight.InitData(3, 30, 2, 500);
    map->fight.soldiersB = 0;
    map->SetFightHeroData2(5);
    EXPECT_EQ(f.soldiersB, 2147483647);
}

}  // namespace
