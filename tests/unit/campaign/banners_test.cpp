#include "campaign/banners.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Rulers 11, 12, 13 hold cities 1, 2, 3 in a row (1-2, 2-3 linked); ruler
// 14 holds city 4, linked to nobody.
kv::BannerInput Row() {
    kv::BannerInput in;
    in.listed = {11, 12, 13, 14};
    in.startCities = {{1}, {2}, {3}, {4}};
    in.links = {{1, 2}, {3, 2}};
    in.owners[0] = 11, in.owners[1] = 12, in.owners[2] = 13, in.owners[3] = 14;
    return in;
}

TEST(Banners, NeighboursDifferAndADozenRulersGetADozenBanners) {
    const kv::BannerTable b = kv::AssignBanners(Row());
    EXPECT_NE(b[11], b[12]);
    EXPECT_NE(b[12], b[13]);
    EXPECT_EQ(b[0], kv::kNoBanner) << "nobody has no banner";
    EXPECT_EQ(b[15], kv::kNoBanner);

    kv::BannerInput many;
    for (int32_t r = 1; r <= 13; ++r) {
        many.listed.push_back(r * 2);
        many.startCities.push_back({r});
    }
    const kv::BannerTable m = kv::AssignBanners(many);
    std::set<int32_t> first12;
    for (int32_t r = 1; r <= 12; ++r) first12.insert(m[r * 2]);
    EXPECT_EQ(first12.size(), 12u);
    EXPECT_GE(m[26], 0);
    EXPECT_LT(m[26], kv::kBannerCount);
}

TEST(Banners, AListedRulerKeepsHisBannerWhateverHeHoldsNow) {
    const kv::BannerTable before = kv::AssignBanners(Row());
    kv::BannerInput later = Row();
    later.owners[0] = 13;  // 13 took city 1; 11 holds nothing
    later.owners[3] = 12;
    const kv::BannerTable after = kv::AssignBanners(later);
    for (int32_t r : {11, 12, 13, 14}) EXPECT_EQ(before[r], after[r]) << r;
}

TEST(Banners, AnHeirCarriesOnHisHousesBanner) {
    const kv::BannerTable before = kv::AssignBanners(Row());
    kv::BannerInput in = Row();
    in.owners[1] = 250;  // 12 is gone: his heir holds his city
    const kv::BannerTable after = kv::AssignBanners(in);
    EXPECT_EQ(after[250], before[12]);
    // While the old house still holds a city, the newcomer is a rebel.
    in.owners[1] = 12, in.owners[0] = 251;
    in.owners[3] = 11;
    EXPECT_NE(kv::AssignBanners(in)[251], before[11]);
}

TEST(Banners, AnHeirTakesHisOwnHousesBannerNotThatOfACityHisRulerTook) {
    const kv::BannerTable before = kv::AssignBanners(Row());
    kv::BannerInput in = Row();
    // 12 took city 1 from 11 and then fell; his heir 250, one of 12's men
    // at the opening, holds both cities. 11's first city is among them, and
    // 11 comes first in the list, but the banner is 12's.
    in.owners[0] = 250, in.owners[1] = 250;
    in.startRuler[249] = 12;
    const kv::BannerTable after = kv::AssignBanners(in);
    EXPECT_EQ(after[250], before[12]);
    EXPECT_NE(after[250], before[11]);
    // A second newcomer from 12's men who took 14's only city: 12's banner
    // has gone on already, so he carries on 14's, whose first city he holds.
    in.owners[3] = 251;
    in.startRuler[250] = 12;
    const kv::BannerTable two = kv::AssignBanners(in);
    EXPECT_EQ(two[250], before[12]);
    EXPECT_EQ(two[251], before[14]) << "14 fell and 251 holds his first city";
    // A damaged start ruler is skipped.
    in.startRuler[249] = 99999;
    EXPECT_NE(kv::AssignBanners(in)[250], kv::kNoBanner);
}

TEST(Banners, ANewRulerAvoidsHisNeighboursOfTheMoment) {
    kv::BannerInput in = Row();
    in.owners[1] = 200;  // a rebel in city 2, between 11 and 13
    const kv::BannerTable b = kv::AssignBanners(in);
    ASSERT_NE(b[200], kv::kNoBanner);
    EXPECT_NE(b[200], b[11]);
    EXPECT_NE(b[200], b[13]);
    // Damaged input is skipped, not read out of range.
    in.links.push_back({0, 99});
    in.startCities[0].push_back(-5);
    in.owners[4] = 99999;
    EXPECT_EQ(kv::AssignBanners(in)[200], b[200]);
}

}  // namespace
