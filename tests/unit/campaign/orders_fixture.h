// A real campaign (the first ruler of the first period) with the order
// chain at hand: orders called on rows of their lists, the menus reached
// with keys, and seeds chosen for the draws a case needs.
#pragma once

#include <functional>
#include <vector>

#include "campaign_fixture.h"
#include "data/map_cells.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"

class OrdersTest : public CampaignTest {
protected:
    OrdersTest() : CampaignTest(true) {}
    void SetUp() override {
        CampaignTest::SetUp();
        LoadConstStrings();
        SeedGameRand(1);
        map->InitMap(0, 0);
        map->Show(0);
        ASSERT_EQ(map->GetCityPostion(map->column, map->row), 1) << "the start view is on one of his cities";
        home = map->GetCityNum();
        map->commandCity = home + 1;
        City& c = Home();
        c.gold = 5000, c.food = 5000, c.garrison = 3000, c.morale = 80;
        c.population = c.populationMax = 50000;
        List(1);
        ASSERT_GE(map->heroList.ShownRows(), 3) << "three generals who may act";
        for (int i = 0; i < 3; ++i) able[i] = map->ListedHero(i);
        for (int32_t id : able) Hero(id).stamina = 100;
    }
    void Press(int32_t key, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_EQ(Map().KeyDown(key), 0);
    }
    // City menu, the order's group and the order: its general list opens.
    void OpenOrder(int32_t code) {
        map->CloseAll();
        map->listNeedsRedraw = 0;
        CursorTo(home);
        const int32_t group = code < 15 ? 0 : code < 20 ? 1 : 2;
        const int32_t item = code - (group == 0 ? 1 : group == 1 ? 15 : 20);
        Press(k.keyReturn);
        Press(k.keyDown, group);
        Press(k.keyReturn);
        Press(k.keyDown, item);
        Press(k.keyReturn);
        ASSERT_EQ(map->orderCode, code);
    }
    // The list of an order for the home city, as the chain builds it.
    void List(int32_t code) {
        map->orderCode = code;
        map->BuildOrderList();
    }
    // The order on a row of its open list.
    int32_t Run(int32_t code, int32_t position) {
        map->orderCode = code;
        return map->GetOrder(position);
    }
    HeroRecord& Hero(int32_t id) { return map->heroList.heroes[id]; }
    City& Home() { return map->cityList.cities[home]; }
    City& CityAt(int32_t i) { return map->cityList.cities[i]; }
    TaskRecord& Task(int32_t i) { return map->tasks[i]; }
    // A general who serves nobody, made a captive of the home city.
    int32_t MakeCaptive(int32_t skip = 0) {
        for (int32_t i = 0; i < kHeroCount; ++i) {
            HeroRecord& h = Hero(i);
            if (h.id < 0 || h.ruler != 0 || h.city == home + 1 || skip-- > 0) continue;
            h.city = home + 1, h.captive = 1, h.ruler = 301, h.actionState = 1, h.soldiers = 0;
            return i;
        }
        return -1;
    }
    // Another ruler's general (not a ruler himself).
    int32_t ForeignGeneral() {
        for (int32_t i = 0; i < kHeroCount; ++i) {
            const HeroRecord& h = Hero(i);
            if (h.id >= 0 && h.ruler >= 1 && h.ruler < kHeroCount && h.ruler != i + 1 && h.ruler != map->playerRuler &&
                h.captive == 0 && h.actionState == 1 && h.city >= 1 && h.city <= kCityCount)
                return i;
        }
        return -1;
    }
    // Row of a general in the shown part of the open list, or -1.
    int32_t RowOf(int32_t id) const {
        for (int32_t r = 0; r < map->heroList.ShownRows(); ++r)
            if (map->ListedHero(r) == id) return r;
        return -1;
    }
    // The cursor on a cell without a city (drawing the map never chooses
    // prefects, wherever the cursor is).
    void CursorOffCities() {
        for (int32_t r = 0; r < kMapRows; ++r)
            for (int32_t c = 0; c < kMapColumns; ++c)
                if (CityAtCell(c, r, -1) < 0) {
                    map->column = c, map->row = r;
                    return;
                }
    }
    // The first seed whose opening draws satisfy the test; the generator is
    // left seeded with it and the draws are returned.
    static std::vector<int32_t> SeedWhere(const std::function<bool(const std::vector<int32_t>&)>& wanted) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            SeedGameRand(seed);
            std::vector<int32_t> d;
            for (int i = 0; i < 6; ++i) d.push_back(GameRand() % 100);
            if (wanted(d)) {
                SeedGameRand(seed);
                return d;
            }
        }
        ADD_FAILURE() << "no seed";
        return std::vector<int32_t>(6, 0);
    }
    // The draws modulo 100 that a seed will give.
    static std::vector<int32_t> DrawsOf(uint32_t seed) {
        SeedGameRand(seed);
        std::vector<int32_t> d;
        for (int i = 0; i < 6; ++i) d.push_back(GameRand() % 100);
        SeedGameRand(seed);
        return d;
    }

    int32_t home = -1;
    int32_t able[3] = {-1, -1, -1};
};
