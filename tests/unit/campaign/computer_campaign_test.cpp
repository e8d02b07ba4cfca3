// Whole campaigns in which the player only ends months: over two years the
// computer rulers take cities from each other, move their generals and
// recruit, and the same seed plays the same two years to the byte.
#include <cstring>
#include <string>

#include "campaign_fixture.h"
#include "toolkit/app_control.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"

namespace {

// Plays the real campaign data through many month ends with no orders from the player, and gathers
// what the computer rulers did. Play answers the prompts that hold up a month, compares the tables
// before and after it, and returns counts, a log of deeds and the final tables as an Outcome. One
// test plays each period twice and compares the two; the other resumes a month end that stopped
// for an heir.
struct Outcome {
    HeroRecord heroes[kHeroCount];
    City cities[kCityCount];
    GoodsRecord goods[kGoodsCount];
    std::string deeds;  // every computer deed of every month
    int32_t ownerChanges = 0, moves = 0, recruits = 0, wars = 0;
};

class ComputerCampaignTest : public CampaignTest {
protected:
    ComputerCampaignTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        LoadConstStrings();
    }
    void TearDown() override { kv::ClearQuit(); }

    // The seed is set before InitMap, so draws made while the campaign is set up repeat as well.
    Outcome Play(int32_t period, uint32_t seed, int32_t months) {
        map = std::make_unique<Who>();
        SeedGameRand(seed);
        map->InitMap(0, period);
        Outcome o;
        for (int32_t month = 0; month < months; ++month) {
            const HeroList before = map->heroList;
            City owners[kCityCount];
            std::memcpy(owners, map->cityList.cities, sizeof owners);
            map->DoEndEvent();
            // The player gives up the cities the computer rulers march on,
            // and says yes when asked.
            for (int32_t guard = 0; guard < 8 && (map->warDisplay == 1 || map->successorFlag == 1); ++guard) {
                // Esc raises the question whether to give the city up, and Up then Return answer
                // it in the same pass. The guard of eight passes keeps a prompt that never closes
                // from hanging the test.
                if (map->warDisplay == 1) map->GameMap::KeyDown(k.keyEsc);
                if (map->giveUpAsked == 1) map->GameMap::KeyDown(k.keyUp), map->GameMap::KeyDown(k.keyReturn);
                if (map->successorFlag == 1) map->SuccessorKey(13);
            }
            for (int32_t c = 0; c < kCityCount; ++c) o.ownerChanges += owners[c].owner != map->cityList.cities[c].owner;
            for (int32_t h = 0; h < kHeroCount; ++h) {
                const HeroRecord &was = before.heroes[h], &is = map->heroList.heroes[h];
                // A captive carries his old ruler's number plus 300, so this range leaves out
                // captives as well as free men and the player's own.
                const bool serves = is.ruler >= 1 && is.ruler < kHeroCount && is.ruler != map->playerRuler;
                if (!serves) continue;
                if (was.ruler == is.ruler && was.city != 0 && was.city != is.city) ++o.moves;
                if (was.ruler == 0 || was.captive == 1) ++o.recruits;
            }
            const ComputerMonth& record = map->computerMonth;
            o.wars += record.warCount + (record.playerWarEntry != 0 ? 1 : 0);
            // The record covers one month, so its deeds are added to the log before the next month
            // end.
            for (int32_t i = 0; i < record.deedCount; ++i) {
                const ComputerDeed& d = record.deeds[i];
                o.deeds += std::to_string(d.city) + ":" + std::to_string(d.hero) + d.what + std::to_string(d.target) +
                           std::to_string(d.success) + " ";
            }
        }
        // The tables are later compared as raw bytes, so a field left uninitialised could make two
        // equal campaigns differ.
        std::memcpy(o.heroes, map->heroList.heroes, sizeof o.heroes);
        std::memcpy(o.cities, map->cityList.cities, sizeof o.cities);
        std::memcpy(o.goods, map->goodList.goods, sizeof o.goods);
        return o;
    }
};

TEST_F(ComputerCampaignTest, TwoYearsOfRivalsInEveryPeriod) {
    for (int32_t period = 0; period < 4; ++period) {
        const Outcome a = Play(period, 11, 24);
        // Without these counts, two campaigns in which nothing happened would also compare equal
        // and pass.
        EXPECT_GT(a.wars, 0) << period;
        EXPECT_GT(a.ownerChanges, 0) << period;
        EXPECT_GT(a.moves, 0) << period;
        EXPECT_GT(a.recruits, 0) << period;
        const Outcome b = Play(period, 11, 24);
        EXPECT_EQ(std::memcmp(a.heroes, b.heroes, sizeof a.heroes), 0) << period;
        EXPECT_EQ(std::memcmp(a.cities, b.cities, sizeof a.cities), 0) << period;
        EXPECT_EQ(std::memcmp(a.goods, b.goods, sizeof a.goods), 0) << period;
        EXPECT_EQ(a.deeds, b.deeds) << period;
    }
}

TEST_F(ComputerCampaignTest, AnHeirChosenAfterAWarFinishesTheMonth) {
    map->InitMap(0, 0);
    map->Show(0);
    // The month end stopped at a war whose aftermath asked for an heir.
    map->heroList.Init(map->column, map->row, map->period, 25, map->playerRuler);
    // These three values stand in for a month end halted at a war: SuccessorKey must see that the
    // heir was asked for by a war and run the rest of the month, which brings battleCounter from
    // -1 back to 0.
    map->successorFlag = 1;
    map->successorFromWar = 1;
    map->battleCounter = -1;
    const int32_t month = map->date.month;
    ASSERT_GT(map->heroList.ShownRows(), 0);
    map->SuccessorKey(k.keyReturn);
    EXPECT_EQ(map->successorFlag, 0) << "consumed by the month end";
    EXPECT_EQ(map->successorFromWar, 0);
    EXPECT_EQ(map->battleCounter, 0) << "the month end ran to its close";
    EXPECT_EQ(map->date.month, month) << "without a second calendar step";
    EXPECT_TRUE(MapOnScreen()) << "the heir's map once the month has ended";
}

}  // namespace
