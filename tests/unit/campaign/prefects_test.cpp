// Who governs each city: chosen again only where a city has changed, never
// by drawing the map, so that where the player leaves the cursor changes
// nothing in the campaign; the victors' choice lasting until their city
// changes; a loaded game keeping the prefects who still stand.
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "campaign/map_choices.h"
#include "campaign/war_states.h"
#include "flow/game.h"
#include "war_fixture.h"

namespace {

// One city and the generals a case places in it.
class PrefectRuleTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        for (HeroRecord& h : map->heroList.heroes) h = HeroRecord{-1};
        map->cityList.cities[0].owner = 3;  // general 2 rules city 0
    }
    HeroRecord& Put(int32_t id, int32_t ruler, int32_t city, int32_t intellect) {
        HeroRecord& h = map->heroList.heroes[id];
        h = HeroRecord{};
        h.id = id, h.ruler = ruler, h.city = city + 1, h.intellect = intellect, h.actionState = 1;
        return h;
    }
    int32_t Prefect() const { return map->cityList.cities[0].prefect; }
};

TEST_F(PrefectRuleTest, ACityChoosesAgainOnlyWhenItChanges) {
    Put(2, 3, 0, 40);
    Put(7, 3, 0, 90);
    map->GetCityPrefect();
    ASSERT_EQ(Prefect(), 3) << "the ruler comes first";
    // Named by the victors of a war: the wisest, though the ruler is there.
    map->cityList.cities[0].prefect = 8;
    map->KeepPrefect(0);
    struct Step {
        const char* what;
        std::function<void()> change;
        int32_t prefect;
    };
    const Step steps[] = {
        {"nothing", [] {}, 8},
        {"another city's general", [&] { Put(4, 3, 1, 99); }, 8},
        {"a general just moved in", [&] { Put(9, 3, 0, 95).actionState = 3; }, 8},
        {"he may govern from the next month", [&] { map->heroList.heroes[9].actionState = 1; }, 3},
        {"the ruler gone", [&] { map->heroList.heroes[2].city = 2; }, 10},
        {"a new owner, who comes first", [&] { map->cityList.cities[0].owner = 8; }, 8},
        {"the prefect serves nobody", [&] { map->heroList.heroes[7].ruler = 0; }, 10},
        {"nobody left", [&] { map->heroList.heroes[9].city = 0; }, 0},
    };
    for (const Step& s : steps) {
        s.change();
        map->SettlePrefects();
        EXPECT_EQ(Prefect(), s.prefect) << s.what;
    }
}

TEST_F(PrefectRuleTest, ALoadedGameKeepsThePrefectsWhoStillStand) {
    Put(2, 3, 0, 40);
    Put(7, 3, 0, 90);
    Put(5, 3, 1, 50);
    Put(6, 3, 1, 70);
    struct Case {
        const char* what;
        int32_t saved, loaded;
    };
    const Case cases[] = {
        {"the wisest, though the ruler comes first", 8, 8},
        {"the ruler", 3, 3},
        {"a general of another city", 6, 3},
        {"nobody, with generals there", 0, 3},
        {"a number past the generals", 999, 3},
    };
    for (const Case& c : cases) {
        map->cityList.cities[0].prefect = c.saved;
        map->cityList.cities[1].prefect = 0;
        map->TakeOverPrefects();
        EXPECT_EQ(Prefect(), c.loaded) << c.what;
        EXPECT_EQ(map->cityList.cities[1].prefect, 7) << c.what << ": the wisest there, nobody ruling it";
        map->SettlePrefects();
        EXPECT_EQ(Prefect(), c.loaded) << c.what << ": the city has not changed since";
    }
}

// Everything the campaign keeps from month to month.
struct Records {
    HeroRecord heroes[kHeroCount];
    City cities[kCityCount];
    TaskRecord tasks[kTaskCount];
    int32_t taskCount;
    int32_t moves;  // the orders given
};

class CursorFreeCampaignTest : public CampaignTest {
protected:
    CursorFreeCampaignTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        LoadConstStrings();
    }
    void TearDown() override { kv::ClearQuit(); }

    void CursorOffCities() {
        for (int32_t r = 0; r < kMapRows; ++r)
            for (int32_t c = 0; c < kMapColumns; ++c)
                if (CityAtCell(c, r, -1) < 0) {
                    map->column = c, map->row = r;
                    return;
                }
    }
    // A year as the first ruler of the first period, with five cities. Each month the
    // prefect of his first city moves to his second (another general when
    // he cannot), then the month ends. Looking around, the player redraws
    // the map on every city before and after the order and leaves the
    // cursor on another city each month; otherwise the cursor rests off the
    // cities and the map is never drawn on purpose.
    std::unique_ptr<Records> Play(bool lookAround) {
        kv::ClearQuit();
        map = std::make_unique<Who>();
        SeedGameRand(7);
        map->InitMap(0, 0);
        map->started = 1;
        const CityCells cells = ReadCityCells();
        auto look = [&](int32_t month) {
            if (!lookAround) return CursorOffCities();
            for (int32_t c = 0; c < cells.count; ++c) {
                CursorTo(c);
                map->Show(0);
                map->ShowMapAgain();
            }
            CursorTo(month * 7 % cells.count);
            map->Show(0);
        };
        int32_t moves = 0;
        for (int32_t month = 0; month < 12 && !kv::QuitPosted(); ++month) {
            look(month);
            std::vector<int32_t> mine;
            for (int32_t c = 0; c < kCityCount; ++c)
                if (map->cityList.cities[c].owner == map->playerRuler) mine.push_back(c);
            if (mine.size() >= 2) {
                const HeroRecord* heroes = map->heroList.heroes;
                auto able = [&](int32_t g) {
                    return g >= 0 && g + 1 != map->playerRuler && heroes[g].ruler == map->playerRuler &&
                           heroes[g].city == mine[0] + 1 && heroes[g].actionState == 1;
                };
                int32_t g = map->cityList.cities[mine[0]].prefect - 1;
                for (int32_t i = 0; i < kHeroCount && !able(g); ++i) g = i;
                if (able(g)) {
                    map->mapChoiceHero = g;
                    map->pendingMapChoice = kChoiceMove;
                    CursorTo(mine[1]);
                    map->MoveTargetChosen(0);
                    ++moves;
                }
            }
            look(month);
            map->DoEndEvent();
            // The player gives up the cities the computer rulers march on.
            for (int32_t guard = 0; guard < 8; ++guard) {
                if (map->warDisplay == kChoosingDefenders) map->GameMap::KeyDown(k.keyEsc);
                if (map->successorFlag == kSuccessorChoosing) map->SuccessorKey(k.keyReturn);
            }
            map->Show(0);  // as the escape menu does after the month end
        }
        auto r = std::make_unique<Records>();
        std::memcpy(r->heroes, map->heroList.heroes, sizeof r->heroes);
        std::memcpy(r->cities, map->cityList.cities, sizeof r->cities);
        std::memcpy(r->tasks, map->tasks, sizeof r->tasks);
        r->taskCount = map->taskCount;
        r->moves = moves;
        return r;
    }
};

TEST_F(CursorFreeCampaignTest, WhereTheCursorRestsChangesNothing) {
    const std::unique_ptr<Records> resting = Play(false);
    const std::unique_ptr<Records> looking = Play(true);
    ASSERT_GE(resting->moves, 6) << "generals moved in most months";
    EXPECT_EQ(looking->moves, resting->moves);
    for (int32_t c = 0; c < kCityCount; ++c)
        EXPECT_EQ(std::memcmp(&resting->cities[c], &looking->cities[c], sizeof(City)), 0)
            << "city " << c << ": prefect " << resting->cities[c].prefect << " / " << looking->cities[c].prefect
            << ", owner " << resting->cities[c].owner << " / " << looking->cities[c].owner;
    int32_t heroesDiffering = 0;
    for (int32_t h = 0; h < kHeroCount; ++h)
        heroesDiffering += std::memcmp(&resting->heroes[h], &looking->heroes[h], sizeof(HeroRecord)) != 0;
    EXPECT_EQ(heroesDiffering, 0);
    EXPECT_EQ(std::memcmp(resting->tasks, looking->tasks, sizeof resting->tasks), 0);
    EXPECT_EQ(resting->taskCount, looking->taskCount);
}

constexpr int32_t kHome = 3, kEmpty = 20;

TEST_F(WarTest, TheVictorsPrefectLastsUntilTheirCityChanges) {
    Own(kHome, player, player - 1);
    Serve(player - 1, player, kHome, 60);
    Serve(101, player, kHome, 80);
    Serve(102, player, kHome, 70);
    map->CityUpdate();
    March(kHome, kEmpty, 900, {player - 1, 101}, -2);
    map->WarRun();
    ASSERT_EQ(CityAt(kEmpty).owner, player);
    ASSERT_EQ(Hero(player - 1).city, kEmpty + 1);
    // The wisest of the army, though the ruler would come first.
    ASSERT_EQ(CityAt(kEmpty).prefect, 102);
    EXPECT_EQ(CityAt(kHome).prefect, 103) << "the city they left chose again";
    for (int32_t city : {kEmpty, kHome, 0}) {
        CursorTo(city);
        map->Show(0);
        map->ShowMapAgain();
        EXPECT_EQ(CityAt(kEmpty).prefect, 102) << "drawn with the cursor on city " << city;
    }
    // A general who arrives this month may not govern it yet.
    map->mapChoiceHero = 102;
    map->pendingMapChoice = kChoiceMove;
    CursorTo(kEmpty);
    map->MoveTargetChosen(0);
    ASSERT_EQ(Hero(102).city, kEmpty + 1);
    EXPECT_EQ(CityAt(kEmpty).prefect, 102);
    EXPECT_EQ(CityAt(kHome).prefect, 0) << "nobody is left at home";
    // Saved and loaded, the prefect stays.
    map->ChangeDataToSave();
    Game& game = TheGame();
    *game.loadScreen.record = *map->save.record;
    game.newGame.Int();
    game.newGame.KeyDown(k.keyReturn);
    game.newGame.KeyDown(k.keyReturn);
    game.ChangeSaveToData();
    EXPECT_EQ(game.newGame.who.cityList.cities[kEmpty].prefect, 102);
    // At the next month end he may govern, and the city chooses again.
    map->battleCounter = 0;
    map->DoEndEvent();
    EXPECT_EQ(CityAt(kEmpty).prefect, player) << "the ruler comes first";
}

}  // namespace
