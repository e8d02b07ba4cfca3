// City look-ups by cell, owners, roads and prefects.
#include "campaign_fixture.h"

namespace {

// Checks what the map answers about cities from small hand-written files: whose city lies under
// the cursor, where its roads lead, who governs it and whether its name is drawn. SetUp blanks the
// general table and lays out three cities, and each test adds just the records it needs. Stored
// ruler, prefect and home city numbers are one above the array index.
class CityLinksTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Cities 0, 1, 2 at cells (1, 1), (2, 1), (3, 1).
        Write("Res/City/postion.sdt", "1 1\n2 1\n3 1\n");
        for (HeroRecord& h : map->heroList.heroes) h = HeroRecord{-1};
    }
    // Replaces the whole slot, so putting a general again drops earlier changes to him. The city
    // is passed as an index, the ruler as the stored number.
    HeroRecord& Put(int32_t id, int32_t ruler, int32_t city, int32_t intellect) {
        HeroRecord& h = map->heroList.heroes[id];
        h = HeroRecord{};
        h.id = id;
        h.ruler = ruler;
        h.city = city + 1;
        h.intellect = intellect;
        h.actionState = 1;
        return h;
    }
};

TEST_F(CityLinksTest, CityUnderTheCursorAndWhoseItIs) {
    map->playerRuler = 5;
    map->cityList.cities[0].owner = 5;
    map->cityList.cities[1].owner = 9;
    map->cityList.cities[2].owner = 300;  // outside 1..299: nobody
    // 1 is the player's city, 2 another ruler's, 3 nobody's, and 0 a cell without a city.
    EXPECT_EQ(map->GetCityPostion(1, 1), 1);
    EXPECT_EQ(map->GetCityPostion(2, 1), 2);
    EXPECT_EQ(map->GetCityPostion(3, 1), 3);
    EXPECT_EQ(map->GetCityPostion(4, 1), 0);
    map->column = 2, map->row = 1;
    EXPECT_EQ(map->IsCity(), 1);
    EXPECT_EQ(map->GetCityNum(), 1);
    map->column = 0;
    EXPECT_EQ(map->IsCity(), 0);
}

TEST_F(CityLinksTest, RoadsRunOneWayAsListed) {
    Write("Res/arrive.sdt", "5 3\n1 2\n");
    Write("Res/City/postion.sdt", "1 1\n2 1\n3 1\n0 0\n4 4\n");
    map->column = 3, map->row = 1;  // city 3 (index 2)
    map->commandCity = 5;
    EXPECT_EQ(map->ArriveEnable(), 1);
    map->column = 4, map->row = 4;  // city 5
    map->commandCity = 3;
    EXPECT_EQ(map->ArriveEnable(), 0) << "3 -> 5 is not listed";
    map->column = 9;
    EXPECT_EQ(map->ArriveEnable(), 0) << "no city under the cursor";
}

TEST_F(CityLinksTest, PrefectIsTheRulerOnlyWhenHeComesFirst) {
    map->cityList.cities[0].owner = 3;  // general 2 rules city 0
    Put(2, 3, 0, 40);
    Put(7, 3, 0, 90);
    map->GetCityPrefect();
    EXPECT_EQ(map->cityList.cities[0].prefect, 3) << "the ruler has the lower id";
    // General 1 now stands before ruler 2, so intellect decides: 90 beats 50 and 40, and general 7
    // is stored as 8.
    Put(1, 3, 0, 50);
    map->GetCityPrefect();
    EXPECT_EQ(map->cityList.cities[0].prefect, 8) << "another general comes first: the wisest governs";
    Put(9, 3, 0, 90);
    map->GetCityPrefect();
    EXPECT_EQ(map->cityList.cities[0].prefect, 8) << "equal intellect keeps the earlier choice";
    Put(7, 3, 0, 90).actionState = 3;  // moved in this month
    map->GetCityPrefect();
    EXPECT_EQ(map->cityList.cities[0].prefect, 10);
    Put(4, 0, 1, 99);  // a free general governs nothing
    map->GetCityPrefect();
    EXPECT_EQ(map->cityList.cities[1].prefect, 0);
}

TEST_F(CityLinksTest, SidePanelNamesOnlyCityCellsUpToNinetySix) {
    std::string names;
    // With 12 cells to a row, (1, 8) is cell 8 * 12 + 1 = 97, named here but past the limit. Cell
    // 14 shows that text after a leading 0 is still no name.
    for (int cell = 0; cell < 108; ++cell) names += cell == 13 || cell == 97 ? "City\n" : cell == 14 ? "0x\n" : "0\n";
    Write("Res/cityname.sss", names);
    struct Case {
        int32_t column, row;
        bool named;
    };
    const Case cases[] = {{1, 1, true}, {2, 1, false}, {1, 8, false}, {0, 0, false}};
    for (const Case& c : cases) {
        FillRect(kv::SurfaceId::Back, 0, 0, 800, 600, 0x123456);
        map->column = c.column, map->row = c.row;
        map->GetCityName();
        bool drawn = false;
        for (int y = 400; y < 445 && !drawn; ++y)
            for (int x = 695; x < 795 && !drawn; ++x) drawn = Back(x, y) != 0x123456;
        EXPECT_EQ(drawn, c.named) << c.column << "," << c.row;
    }
}

}  // namespace
