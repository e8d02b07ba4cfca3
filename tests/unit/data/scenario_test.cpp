// The scenario readers and their clamps, the calendar and the faction counts.
#include <string>

#include "data/citylist.h"
#include "data/country.h"
#include "data/date.h"
#include "data/goodlist.h"
#include "data/herolist.h"
#include "data/period_info.h"
#include "data_fixture.h"

namespace {

using ScenarioTest = DataTest;

// One hero line: the 16 file fields with the ones a case changes.
struct HeroLine {
    // These defaults lie within the reader's limits, so a case sees only the effect of the fields
    // it changes.
    int32_t level = 5, force = 80, intellect = 70, loyalty = 90, stamina = 40, goods1 = 0, goods2 = 0;
    // The id comes first and fixed numbers fill the fields no case varies. The reader needs all
    // 16, so a number dropped here would shift every later field and break the record.
    std::string Text(int id) const {
        char b[160];
        std::snprintf(b, sizeof b, "%d 1 %d %d %d %d 2 10 %d 0 500 %d %d 30 1 0\n", id, level, force, intellect,
                      loyalty, stamina, goods1, goods2);
        return b;
    }
};

TEST_F(ScenarioTest, HeroReaderClampsAndDerivesTheMountBonus) {
    struct Case {
        const char* what;
        HeroLine in;
        int32_t level, force, intellect, loyalty, horseBonus;
    };
    // Starts from the default line and applies one change, which keeps each row of the table to
    // what it is about.
    auto line = [](auto change) {
        HeroLine l;
        change(l);
        return l;
    };
    // The five numbers after each line are the expected level, force, intellect, loyalty and mount
    // bonus. A value out of range falls to 1 rather than to the nearest limit. For the bonus,
    // goods2 is weighed after goods1 and replaces it only if it is a mount: 26 then 23 gives 3, 23
    // then 26 gives 1, but 25 then 3 stays at 2.
    const Case cases[] = {
        {"level 25 becomes 1, not 20", line([](HeroLine& l) { l.level = 25; }), 1, 80, 70, 90, 0},
        {"level 20 stays", line([](HeroLine& l) { l.level = 20; }), 20, 80, 70, 90, 0},
        {"force 201 becomes 1", line([](HeroLine& l) { l.force = 201; }), 5, 1, 70, 90, 0},
        {"force 200 stays", line([](HeroLine& l) { l.force = 200; }), 5, 200, 70, 90, 0},
        {"intellect 250 becomes 1", line([](HeroLine& l) { l.intellect = 250; }), 5, 80, 1, 90, 0},
        {"loyalty 101 becomes 1", line([](HeroLine& l) { l.loyalty = 101; }), 5, 80, 70, 1, 0},
        {"26 then 23: the later slot wins", line([](HeroLine& l) { l.goods1 = 26, l.goods2 = 23; }), 5, 80, 70, 90, 3},
        {"23 then 26", line([](HeroLine& l) { l.goods1 = 23, l.goods2 = 26; }), 5, 80, 70, 90, 1},
        {"a manual is no mount", line([](HeroLine& l) { l.goods1 = 31; }), 5, 80, 70, 90, 0},
        {"25 then a sword keeps 2", line([](HeroLine& l) { l.goods1 = 25, l.goods2 = 3; }), 5, 80, 70, 90, 2},
        {"30 is the last mount", line([](HeroLine& l) { l.goods2 = 30; }), 5, 80, 70, 90, 1},
    };
    std::string text;
    // The id equals the row number, and rows fill slots in file order, so case i is found in
    // heroes[i].
    for (size_t i = 0; i < std::size(cases); ++i) text += cases[i].in.Text(static_cast<int>(i));
    Write("Res/Hero/hero1.sdt", text);
    HeroList list;
    list.heroes[0].horseBonus = 2;  // a stale value is replaced, not kept
    list.heroes[0].captive = 1;
    // Periods count from 0 but file names from 1, so period 0 reads hero1.sdt.
    list.PubInit(0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const HeroRecord& h = list.heroes[i];
        EXPECT_EQ(h.level, c.level) << c.what;
        EXPECT_EQ(h.force, c.force) << c.what;
        EXPECT_EQ(h.intellect, c.intellect) << c.what;
        EXPECT_EQ(h.loyalty, c.loyalty) << c.what;
        EXPECT_EQ(h.horseBonus, c.horseBonus) << c.what;
        // The file says 40 for each of these heroes; the reader puts 100 in its place.
        EXPECT_EQ(h.stamina, 100) << "every general starts rested: " << c.what;
        EXPECT_EQ(h.actionState, 1);
        EXPECT_EQ(h.captive, 0);
    }
}

TEST_F(ScenarioTest, HeroReaderTakesWholeRecordsOnly) {
    HeroList list;
    // Marks the slots so that any write by a broken record would show.
    list.heroes[1].id = 77;
    list.heroes[1].force = 55;
    list.heroes[1].reserved15 = 9;
    list.heroes[2].id = 78;
    // The second record breaks off after 3 of its 16 numbers.
    Write("Res/Hero/hero2.sdt", HeroLine{}.Text(0) + "1 1 5");
    list.PubInit(1);
    EXPECT_EQ(list.heroes[0].force, 80);
    EXPECT_EQ(list.heroes[1].id, 77) << "a truncated record leaves the slot as it was";
    EXPECT_EQ(list.heroes[1].force, 55);
    EXPECT_EQ(list.heroes[2].id, 78);
    // Text in a number's place, and a number beyond 32 bits, end the reading.
    Write("Res/Hero/hero2.sdt", HeroLine{}.Text(5) + "6 1 x\n" + HeroLine{}.Text(7));
    // The record with id 5 lands in slot 0, since slots follow file order and not the id. The
    // record with id 7 is whole, but it stands after the broken one and is never reached.
    list.PubInit(1);
    EXPECT_EQ(list.heroes[0].id, 5);
    EXPECT_EQ(list.heroes[1].id, 77);
    Write("Res/Hero/hero2.sdt", "99999999999 1 5\n");
    list.PubInit(1);
    // The very first number fails, so nothing is stored and slot 0 keeps the hero of the read
    // before.
    EXPECT_EQ(list.heroes[0].id, 5);
    EXPECT_EQ(list.heroes[1].reserved15, 9) << "the reader never touches field 15";
}

TEST_F(ScenarioTest, HeroReaderStopsAtThreeHundredRecords) {
    std::string text;
    for (int i = 0; i < 310; ++i) text += HeroLine{}.Text(i);
    Write("Res/Hero/hero1.sdt", text);
    HeroList list;
    list.PubInit(0);
    // Slot 299 takes the 300th line, and the ten lines after it must not disturb it.
    EXPECT_EQ(list.heroes[299].id, 299);
}

TEST_F(ScenarioTest, CityReaderClampsGoldAndFood) {
    // Eighteen numbers, fields 0 to 17: gold is field 11, food 12 and garrison 13. The last four
    // carry their own field number, so a shifted read shows at once in spare17.
    auto city = [](int id, int gold, int food) {
        return std::to_string(id) + " 3 4 1000 500 900 400 60 50 90000 80000 " + std::to_string(gold) + " " +
               std::to_string(food) + " 2000 14 15 16 17\n";
    };
    Write("Res/City/city3.sdt", city(1, 99999, 99998) + city(2, 5, 123456));
    CityList list;
    list.cities[0].state = 3;
    list.cities[0].spare19 = 8;
    list.PubInit(2);
    const City& a = list.cities[0];
    EXPECT_EQ(a.gold, 1) << "99999 is beyond the store";
    EXPECT_EQ(a.food, 99998);
    // The file has no value for the state, so the reader itself must reset the 3 set above,
    // whereas spare19 is left alone.
    EXPECT_EQ(a.state, 0);
    EXPECT_EQ(a.spare17, 17);
    EXPECT_EQ(a.spare19, 8) << "not in the file";
    EXPECT_EQ(list.cities[1].food, 1);
    EXPECT_EQ(list.cities[1].garrison, 2000);
}

TEST_F(ScenarioTest, GoodsReaderSkipsFieldSeven) {
    Write("Res/Good/goods1.sdt", "4 12 1 5 6 2 3 9 13 1\n");
    GoodList list;
    // The line has ten numbers: the seventh, 3, is the troop type and the eighth, 9, already the
    // city. The -3 shows that field 7 is passed over and not filled from the file.
    list.goods[0].spare7 = -3;
    list.PubInit(0);
    const GoodsRecord& g = list.goods[0];
    EXPECT_EQ(g.id, 4);
    EXPECT_EQ(g.troopType, 3);
    EXPECT_EQ(g.spare7, -3);
    EXPECT_EQ(g.city, 9);
    EXPECT_EQ(g.destinedFinder, 13);
    EXPECT_EQ(g.present, 1);
}

TEST_F(ScenarioTest, CalendarStartsAndTurnsTheYear) {
    Write("Res/period.sdt", "6\n190 1\n198 1\n208 1\n225 1\n234 1\n250 2\n");
    Date d;
    const int32_t years[] = {190, 198, 208, 225, 234, 250};
    for (int32_t p = 0; p < 6; ++p) {
        d.Init(p);
        EXPECT_EQ(d.year, years[p]) << p;
        // This holds for the last period too, although its line ends in 2: that number is not
        // taken as the starting month.
        EXPECT_EQ(d.month, 1);
    }
    d.year = 190;
    d.month = 12;
    // Month 12 rolls over to month 1 and carries one into the year.
    d.Caculate();
    EXPECT_EQ(d.year, 191);
    EXPECT_EQ(d.month, 1);
    d.Init(9);  // beyond the eight kept periods: the year stays
    EXPECT_EQ(d.year, 191);
}

TEST_F(ScenarioTest, PeriodCountIsKeptWithinEight) {
    struct Case {
        const char* text;
        int32_t offered;
    };
    // The first number is the count. It is cut to eight even when fewer lines follow, and a zero
    // or something that is no number falls back to the built-in count, as a missing file does
    // below.
    const Case cases[] = {{"4\n190 1\n198 1\n208 1\n225 1\n", 4},
                          {"12\n190 1\n", 8},
                          {"0\n", kBuiltInPeriods},
                          {"x\n", kBuiltInPeriods},
                          {"2\n190 1\n198 1\n", 2}};
    for (const Case& c : cases) {
        Write("Res/period.sdt", c.text);
        // The count is taken when the file is read, so each new text needs this call before
        // OfferedPeriods is asked.
        GetPeriodInfo();
        EXPECT_EQ(OfferedPeriods(), c.offered) << c.text;
    }
    std::remove((root.path() + "/Res/period.sdt").c_str());
    GetPeriodInfo();
    EXPECT_EQ(OfferedPeriods(), kBuiltInPeriods);
}

TEST_F(ScenarioTest, CountryCountsARulersCitiesAndGenerals) {
    // Each line is one ruler, counted from 0: first how many cities, then their numbers. Ruler 1
    // therefore has three cities, 3, 4 and 5.
    Write("Res/citytowho2.sdt", "2 1 2\n3 3 4 5\n");
    std::string heroes = "1 0\n60";  // a ruler with more generals than the view keeps
    for (int i = 0; i < 60; ++i) heroes += " " + std::to_string(i + 1);
    Write("Res/Hero/herotowho2.sdt", heroes + "\n");
    Country c;
    c.Init();
    EXPECT_EQ(c.GetCityNum(1, 1), 3);
    EXPECT_EQ(c.cities[2], 5);
    EXPECT_EQ(c.GetCityNum(7, 1), 3) << "past the end the last line counts";
    // The full count is reported even though the list kept beside it is shorter; heroes[49] holds
    // the fiftieth number of the line.
    EXPECT_EQ(c.GetHeroNum(1, 1), 60);
    EXPECT_EQ(c.heroes[49], 50);
}

}  // namespace
