// A campaign emptied of everyone, into which a test places the generals and
// cities of its wars, and writes the wars' task entries as the expedition
// order and the computer rulers write them.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "campaign_fixture.h"
#include "toolkit/app_control.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"

class WarTest : public CampaignTest {
protected:
    WarTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        LoadConstStrings();
        SeedGameRand(5);
        map->InitMap(0, 0);
        map->started = 1;
        player = map->playerRuler;
        for (HeroRecord& h : map->heroList.heroes) h.city = 0, h.ruler = 0, h.goods1 = h.goods2 = 0;
        for (City& c : map->cityList.cities) c.owner = 0, c.prefect = 0, c.food = 3000, c.state = 0, c.garrison = 0;
        for (GoodsRecord& g : map->goodList.goods) g.holder = 0, g.city = 0;
        kv::ClearQuit();
    }
    void TearDown() override { kv::ClearQuit(); }

    HeroRecord& Hero(int32_t id) { return map->heroList.heroes[id]; }
    City& CityAt(int32_t i) { return map->cityList.cities[i]; }
    TaskRecord& Task(int32_t i) { return map->tasks[i]; }
    HeroRecord& Serve(int32_t id, int32_t ruler, int32_t city, int32_t intellect, int32_t soldiers = 500) {
        HeroRecord& h = Hero(id);
        h.ruler = ruler, h.city = city + 1, h.intellect = intellect, h.soldiers = soldiers;
        h.level = 3, h.force = 40, h.stamina = 100, h.troopType = 1, h.captive = 0, h.actionState = 1;
        h.experience = 10, h.age = 30;
        return h;
    }
    // A city of this ruler number with its prefect.
    void Own(int32_t city, int32_t ruler, int32_t prefect = -1) {
        CityAt(city).owner = ruler;
        CityAt(city).prefect = prefect + 1;
    }
    // The player's army from `source` on `target`: commander first; word 8
    // -1 for an enemy city, -2 for an empty one.
    int32_t March(int32_t source, int32_t target, int32_t food, std::initializer_list<int32_t> army, int32_t aim = -1) {
        return Queue(source, target, player - 1, food, army, aim, 0);
    }
    // A computer ruler's army on one of the player's cities, with its
    // city's food.
    int32_t Attack(int32_t source, int32_t target, int32_t ruler, std::initializer_list<int32_t> army) {
        const int32_t food = CityAt(source).food;
        CityAt(source).food = 0;
        return Queue(source, target, ruler - 1, food, army, -1, 1);
    }
    int32_t Queue(int32_t source, int32_t target, int32_t lord, int32_t food, std::initializer_list<int32_t> army,
                  int32_t aim, int32_t warType) {
        const int32_t first = map->taskCount + 1;
        int32_t* w = map->AppendTask(8)->word;
        int32_t* w1 = map->AppendTask(0)->word;
        int32_t* w2 = map->AppendTask(0)->word;
        w[1] = source + 1, w[2] = lord, w[4] = target + 1, w[5] = food;
        w[6] = static_cast<int32_t>(army.size()), w[7] = *army.begin(), w[8] = aim;
        int32_t roster[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
        std::copy(army.begin() + 1, army.end(), roster);
        for (int32_t i = 0; i < 5; ++i) w1[4 + i] = roster[i];
        for (int32_t i = 0; i < 4; ++i) w2[4 + i] = roster[5 + i];
        w2[8] = warType;
        return first;
    }
    // The battle that is running ends: won (-2) or lost (-1), with what is
    // left of the two sides' provisions.
    void EndBattle(int32_t result, int32_t leftA = 100, int32_t leftB = 200) {
        ASSERT_EQ(map->battleRunning, 1);
        map->fight.provisionsA = leftA;
        map->fight.provisionsB = leftB;
        map->fight.battleOver = result == kSideAWon ? 2 : 1;
        map->KeyDown(k.keyReturn);
    }
    const GameMap::WarOutcome& Outcome(int32_t i) { return map->warOutcomes[i]; }
    // The first seed whose first draw modulo 100 is `d`.
    static uint32_t SeedDrawing(int32_t d) {
        for (uint32_t seed = 1;; ++seed) {
            SeedGameRand(seed);
            if (GameRand() % 100 == d) return seed;
        }
    }

    int32_t player = 0;
};
