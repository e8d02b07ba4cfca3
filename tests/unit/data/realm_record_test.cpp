/*
 * Checks the month-by-month record of ruling houses: how a snapshot is summed from the hero and
 * city tables, how noted battles pass into the next month added, and how the record is written to
 * a file and read back or refused. The months live in one shared record reached through
 * TheRealmRecord, so the fixture clears it around every test. The file tests build their data with
 * Sample, send it through the encoder and decoder, and judge what comes back with Same.
 */
#include "data/realm_record.h"

#include <filesystem>

#include "data_fixture.h"

namespace {

class RealmRecordTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        kv::RealmRecordClear();
    }
    void TearDown() override { kv::RealmRecordClear(); }

    // Values go in by position, in the order of the record's measures. Nothing checks k, so the
    // list must not be longer than the value array; a shorter one leaves the rest as RealmHouse
    // starts them.
    static kv::RealmHouse House(int32_t ruler, int32_t banner, std::initializer_list<int32_t> values) {
        kv::RealmHouse h;
        h.ruler = ruler;
        h.banner = banner;
        int k = 0;
        for (int32_t v : values) h.value[k++] = v;
        return h;
    }
    // Three months: houses rise, fall, come back and go negative, at the
    // ends of the number range.
    static kv::RealmRecord Sample() {
        kv::RealmRecord r;
        kv::RealmMonth a{190, 12, 5, 1, 0, {House(5, 0, {3, 7, 12000, 900, 40000}), House(30, -1, {1, 1, 0, 0, 0})}};
        // Ruler 300 and banner 11 are the highest the decoder takes: 301 is left out and 12 is
        // refused further down. The lowest 32-bit number is spelled as a subtraction because
        // 2147483648 does not fit a 32-bit int.
        kv::RealmMonth b{191, 1, 5, 0, 2, {House(5, 0, {2, 6, 2147483647, -2147483647 - 1, 1}), House(300, 11, {50, 300, 1, 2, 3})}};
        // House 30 is back after a month away, and player 7 has no house in this month, so a
        // player need not be among the houses.
        kv::RealmMonth c{191, 2, 7, 0, 0, {House(30, -1, {4, 2, 800, -5, 17})}};
        r.months = {a, b, c};
        return r;
    }
    // The comparison depends on order: the same houses listed differently count as unequal. Sizes
    // are compared first so that the indexes of x stay valid in y.
    static bool Same(const kv::RealmRecord& x, const kv::RealmRecord& y) {
        if (x.months.size() != y.months.size()) return false;
        for (size_t i = 0; i < x.months.size(); ++i) {
            const kv::RealmMonth &a = x.months[i], &b = y.months[i];
            if (a.year != b.year || a.month != b.month || a.player != b.player || a.battlesWon != b.battlesWon ||
                a.battlesLost != b.battlesLost || a.houses.size() != b.houses.size())
                return false;
            for (size_t h = 0; h < a.houses.size(); ++h) {
                const kv::RealmHouse &p = a.houses[h], &q = b.houses[h];
                if (p.ruler != q.ruler || p.banner != q.banner) return false;
                for (int k = 0; k < kv::kMeasureCount; ++k)
                    if (p.value[k] != q.value[k]) return false;
            }
        }
        return true;
    }
};

TEST_F(RealmRecordTest, SnapshotCountsEachHouseFromTheTables) {
    HeroRecord heroes[kHeroCount] = {};
    City cities[kCityCount] = {};
    for (int i = 0; i < kHeroCount; ++i) heroes[i].id = i;
    auto city = [&](int i, int32_t owner, int32_t gold, int32_t food, int32_t garrison) {
        cities[i].owner = owner;
        cities[i].gold = gold;
        cities[i].food = food;
        cities[i].garrison = garrison;
    };
    city(0, 1, 100, 1000, 500);
    city(1, 1, 50, 20, 0);
    city(2, 9, 7, 8, 9);
    city(3, 0, 999, 999, 999);    // nobody's
    city(4, 301, 999, 999, 999);  // out of range: nobody's
    // cityRef counts from 1, with 0 for no city: a reference of 3 means cities[2], which ruler 9
    // owns.
    auto hero = [&](int i, int32_t ruler, int32_t cityRef, int32_t soldiers, int32_t captive = 0) {
        heroes[i].ruler = ruler;
        heroes[i].city = cityRef;
        heroes[i].soldiers = soldiers;
        heroes[i].captive = captive;
    };
    hero(0, 1, 1, 3000);
    hero(1, 1, 2, 1000);
    hero(2, 1, 3, 50, 1);  // a captive elsewhere counts for nobody
    hero(3, 1, 0, 70);     // off the map
    hero(8, 9, 3, 400);
    hero(20, 12, 3, 999);  // serves a house without a city
    // The copy keeps ruler 1 and 3000 soldiers, so counting this slot would give three generals
    // and 7500 soldiers instead of two and 4500.
    heroes[21] = heroes[0];
    heroes[21].id = -1;  // an empty slot
    // Banners are looked up by ruler number, which starts at 1, hence the one extra entry.
    int32_t banners[kHeroCount + 1];
    std::fill(std::begin(banners), std::end(banners), -1);
    banners[1] = 4;
    const kv::RealmMonth m = kv::RealmSnapshot(200, 7, 1, heroes, cities, banners);
    EXPECT_EQ(m.year, 200);
    EXPECT_EQ(m.player, 1);
    ASSERT_EQ(m.houses.size(), 2u) << "only houses holding a city";
    const kv::RealmHouse& a = m.houses[0];
    EXPECT_EQ(a.ruler, 1);
    EXPECT_EQ(a.banner, 4);
    EXPECT_EQ(a.value[kv::kMeasureCities], 2);
    EXPECT_EQ(a.value[kv::kMeasureGenerals], 2);
    // 3000 + 1000 from the two generals in cities, plus garrisons of 500 and 0. The captive's 50
    // and the 70 off the map are left out.
    EXPECT_EQ(a.value[kv::kMeasureSoldiers], 4500);  // generals' men and the garrisons
    EXPECT_EQ(a.value[kv::kMeasureGold], 150);
    EXPECT_EQ(a.value[kv::kMeasureFood], 1020);
    EXPECT_EQ(m.houses[1].ruler, 9);
    EXPECT_EQ(m.houses[1].value[kv::kMeasureSoldiers], 409);
}

TEST_F(RealmRecordTest, MonthsTakeTheBattlesNotedSinceTheLastOne) {
    kv::RealmNoteBattle(true);
    kv::RealmNoteBattle(false);
    kv::RealmNoteBattle(true);
    // The month goes in with no battles of its own; adding it fills in the two wins and one loss
    // noted above and starts the count again, so the next month gets none.
    kv::RealmAddMonth(kv::RealmMonth{190, 2, 0, 0, 0, {}});
    kv::RealmAddMonth(kv::RealmMonth{190, 3, 0, 0, 0, {}});
    const auto& months = kv::TheRealmRecord().months;
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[0].battlesWon, 2);
    EXPECT_EQ(months[0].battlesLost, 1);
    EXPECT_EQ(months[1].battlesWon + months[1].battlesLost, 0);
    // Two months are already there, so this goes two past the limit and pushes out both months of
    // 190.
    for (size_t i = 0; i < kv::RealmRecord::kMaxMonths; ++i) kv::RealmAddMonth(kv::RealmMonth{191, 1, 0, 0, 0, {}});
    EXPECT_EQ(months.size(), kv::RealmRecord::kMaxMonths) << "the oldest go";
    EXPECT_EQ(months.front().year, 191);
}

TEST_F(RealmRecordTest, FileBesideTheSlotRoundTrips) {
    EXPECT_EQ(kv::RealmPathBeside("/g/Res/Save/save1.ssv"), "/g/Res/Save/save1.rlm");
    // The dot belongs to the folder, so it does not count as the start of an extension and .rlm is
    // simply added.
    EXPECT_EQ(kv::RealmPathBeside("/g.d/save"), "/g.d/save.rlm");
    const kv::RealmRecord sample = Sample();
    kv::TheRealmRecord() = sample;
    const std::string path = root.path() + "/save1.rlm";
    ASSERT_TRUE(kv::WriteRealmRecord(path));
    // Without this the comparison would pass on the months still in memory, even if the read did
    // nothing.
    kv::RealmRecordClear();
    std::string why;
    ASSERT_EQ(kv::ReadRealmRecord(path, why), kv::RealmRead::kOk) << why;
    EXPECT_TRUE(Same(kv::TheRealmRecord(), sample));
    // Months without a house, first of all and later on, come back too.
    kv::RealmRecord bare;
    bare.months = {kv::RealmMonth{974, 1, 0, 0, 0, {}}, kv::RealmMonth{974, 2, 0, 0, 0, {}}};
    bare.months.push_back(sample.months[0]);
    kv::RealmRecord back;
    ASSERT_TRUE(kv::DecodeRealmRecord(kv::EncodeRealmRecord(bare), back, why)) << why;
    EXPECT_TRUE(Same(back, bare));
    EXPECT_EQ(kv::ReadRealmRecord(root.path() + "/none.rlm", why), kv::RealmRead::kMissing);
    EXPECT_TRUE(kv::TheRealmRecord().months.empty()) << "a save from before the record: an empty one";
}

TEST_F(RealmRecordTest, DamagedFilesAreRefusedWhole) {
    const std::string good = kv::EncodeRealmRecord(Sample());
    kv::RealmRecord badBanner = Sample();
    // The encoder writes this banner as it stands, so it is the decoder that has to refuse it.
    badBanner.months[0].houses[0].banner = 12;
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = good;
    flipped[20] = static_cast<char>(flipped[20] ^ 0x10);
    std::string version = good;
    version[5] = 2;
    std::string moreMonths = good;
    moreMonths[6] = static_cast<char>(moreMonths[6] + 1);
    const Case cases[] = {
        {"empty", ""},
        {"another file", "kelvarin chronicle 1\n190 1 x\n"},
        {"another version", version},
        {"cut short", good.substr(0, good.size() - 3)},
        {"a byte more", good + "x"},
        {"a flipped bit", flipped},
        {"a month count that does not match", moreMonths},
        {"a banner out of range", kv::EncodeRealmRecord(badBanner)},
    };
    for (const Case& c : cases) {
        // The target starts with known months, so a decoder that filled it before finding the
        // damage would be caught.
        kv::RealmRecord out = Sample();
        std::string why;
        EXPECT_FALSE(kv::DecodeRealmRecord(c.bytes, out, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_TRUE(Same(out, Sample())) << c.what << ": the record was touched";
        root.Write("Res/Save/save2.rlm", c.bytes);
        // Reading differs from decoding here: DecodeRealmRecord leaves its target alone on damage,
        // while ReadRealmRecord empties the shared record, so old months cannot pass for those of
        // the damaged save.
        kv::TheRealmRecord() = Sample();
        EXPECT_EQ(kv::ReadRealmRecord(root.path() + "/Res/Save/save2.rlm", why), kv::RealmRead::kDamaged) << c.what;
        EXPECT_TRUE(kv::TheRealmRecord().months.empty()) << c.what;
    }
    // A house of a ruler the tables cannot hold is not written at all.
    kv::RealmRecord outside = Sample();
    // This month holds rulers 5 and 300. Turning 5 into 301 drops that house alone, and the rest
    // still decodes.
    outside.months[1].houses[0].ruler = 301;
    kv::RealmRecord back;
    std::string why;
    ASSERT_TRUE(kv::DecodeRealmRecord(kv::EncodeRealmRecord(outside), back, why)) << why;
    ASSERT_EQ(back.months[1].houses.size(), 1u);
    EXPECT_EQ(back.months[1].houses[0].ruler, 300);
    // A folder in the file's place is no record either.
    std::filesystem::create_directories(root.path() + "/Res/Save/save0.rlm");
    EXPECT_EQ(kv::ReadRealmRecord(root.path() + "/Res/Save/save0.rlm", why), kv::RealmRead::kDamaged);
}

}  // namespace
