// The rulers' banners: each ruler gets one of a fixed set of banners (a
// colour, and a black-and-white pattern for the plain styles), shown as a
// small flag beside his cities on the map and the overview, with a legend.
//
// The rulers a period starts with are given their banners from the period's
// opening map, in list order, so that rulers whose lands touch differ; this
// keeps a ruler's banner the same for the whole campaign and across saves.
// A ruler who appears later carries on the banner of a house that holds
// nothing any more: the house he served when the period opened (an heir
// comes from his ruler's own men), or else the house whose first city he
// holds; otherwise (a rebel) he takes a banner none of his neighbours of
// the moment carries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/records.h"
#include "toolkit/banner_flag.h"

namespace kv {

struct BannerInput {
    std::vector<int32_t> listed;                     // the period's ruler numbers, in list order
    std::vector<std::vector<int32_t>> startCities;   // each listed ruler's opening cities (1-based)
    std::vector<std::pair<int32_t, int32_t>> links;  // city links, 1-based, either direction
    std::array<int32_t, kCityCount> owners{};        // each city's owner now (ruler number, 0 none)
    // The ruler number each general (by index) served when the period
    // opened, 0 for none.
    std::array<int32_t, kHeroCount> startRuler{};
};

// Banner of every ruler number 0..kHeroCount (kNoBanner for nobody).
using BannerTable = std::array<int32_t, kHeroCount + 1>;
BannerTable AssignBanners(const BannerInput& in);

}  // namespace kv

struct CampaignRecords;

namespace kv {

// The banners of the running campaign's rulers, from its period's opening
// map (read once per period) and its cities now.
BannerTable CampaignBanners(const CampaignRecords& map);

// The overview's legend: every ruler who holds a city, by banner order,
// with his flag, his name and his city count; the player's is marked.
void DrawBannerLegend(const CampaignRecords& map, const BannerTable& banners);

// The overview's flags, beside each city of the city-link picture.
void DrawOverviewFlags(const CampaignRecords& map, const BannerTable& banners);

}  // namespace kv
