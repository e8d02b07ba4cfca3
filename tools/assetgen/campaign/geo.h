// The land of the Han as the campaign pictures draw it: places, coasts,
// rivers, lakes, mountain ranges and regions in longitude and latitude. The
// pictures bend these onto their own city positions (warp.h), so the land
// always agrees with where the cities stand.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace camp {

struct LonLat {
    double lon;
    double lat;
};

constexpr int kCityCount = 50;

// Where each of the fifty places lies, by city index.
const std::array<LonLat, kCityCount>& CityPlaces();

// The fifty place names by city index (UTF-8), used when no name table is at hand.
const std::array<const char*, kCityCount>& CityDefaultNames();

// The sea, as closed polygons (outer sea and islands as separate rings; an
// island ring is land inside the sea).
const std::vector<LonLat>& SeaRing();
const std::vector<std::vector<LonLat>>& Islands();

struct River {
    const char* name;            // shown on the big map when not empty
    double width;                // relative width, 1 = a great river
    bool yellow;                 // silt-laden water
    std::vector<LonLat> course;  // from source to mouth
};
const std::vector<River>& Rivers();

struct Lake {
    std::vector<LonLat> ring;
};
const std::vector<Lake>& Lakes();

struct Range {
    double height;  // 1 = great range, 0.5 = hills
    std::vector<LonLat> ridge;
};
const std::vector<Range>& Ranges();

struct Region {
    enum Kind { Desert, Steppe, Forest } kind;
    std::vector<LonLat> ring;
};
const std::vector<Region>& Regions();

// The frontier wall along the north.
const std::vector<LonLat>& FrontierWall();

struct Label {
    const char* text;
    LonLat at;
    enum Kind { Sea, People, River } kind;
};
const std::vector<Label>& Labels();

}  // namespace camp
