#include "banners.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/log.h"

namespace kv {

namespace {

bool ValidRuler(int32_t r) { return r >= 1 && r <= kHeroCount - 1; }
bool ValidCity(int32_t c) { return c >= 1 && c <= kCityCount; }

// Of the banners no neighbour carries, the one fewest rulers have so far
// (the first of those): a dozen rulers get a dozen banners, and more share
// only with rulers far away. When every banner is taken around him, one by
// his number, so the choice stays the same from one drawing to the next.
int32_t Choose(const std::array<bool, kBannerCount>& used, const std::array<int32_t, kBannerCount>& carried,
               int32_t ruler) {
    int32_t best = -1;
    for (int32_t b = 0; b < kBannerCount; ++b)
        if (!used[b] && (best < 0 || carried[b] < carried[best])) best = b;
    return best >= 0 ? best : ruler % kBannerCount;
}

}  // namespace

BannerTable AssignBanners(const BannerInput& in) {
    BannerTable banner;
    banner.fill(kNoBanner);
    // Who held each city when the period opened.
    std::array<int32_t, kCityCount + 1> startOwner{};
    for (size_t i = 0; i < in.listed.size() && i < in.startCities.size(); ++i)
        for (int32_t c : in.startCities[i])
            if (ValidCity(c) && ValidRuler(in.listed[i])) startOwner[c] = in.listed[i];
    auto neighbours = [&](int32_t ruler, auto ownerOf) {
        std::array<bool, kBannerCount> used{};
        for (const auto& [a, b] : in.links) {
            if (!ValidCity(a) || !ValidCity(b)) continue;
            const int32_t oa = ownerOf(a), ob = ownerOf(b);
            const int32_t other = oa == ruler ? ob : ob == ruler ? oa : 0;
            if (other != ruler && ValidRuler(other) && banner[other] != kNoBanner) used[banner[other]] = true;
        }
        return used;
    };
    std::array<int32_t, kBannerCount> carried{};
    auto give = [&](int32_t ruler, const std::array<bool, kBannerCount>& used) {
        banner[ruler] = Choose(used, carried, ruler);
        ++carried[banner[ruler]];
    };
    for (int32_t ruler : in.listed) {
        if (!ValidRuler(ruler) || banner[ruler] != kNoBanner) continue;
        give(ruler, neighbours(ruler, [&](int32_t c) { return startOwner[c]; }));
    }
    auto ownerNow = [&](int32_t c) { return in.owners[c - 1]; };
    // An heir carries on his house's banner: a ruler of the list who holds
    // nothing any more passes it to the newcomer who holds his first city.
    std::array<bool, kHeroCount + 1> holds{};
    for (int32_t c = 1; c <= kCityCount; ++c)
        if (ValidRuler(ownerNow(c))) holds[ownerNow(c)] = true;
    std::array<bool, kHeroCount + 1> listed{};
    for (int32_t ruler : in.listed)
        if (ValidRuler(ruler)) listed[ruler] = true;
    std::vector<int32_t> passed;  // the fallen houses whose banner has gone on
    // First the house the newcomer served at the opening: an heir is one of
    // his ruler's men, while the first city of a fallen house may be one his
    // ruler had taken from another.
    for (int32_t ruler = 1; ruler <= kHeroCount - 1; ++ruler) {
        if (!holds[ruler] || listed[ruler] || banner[ruler] != kNoBanner) continue;
        const int32_t old = in.startRuler[static_cast<size_t>(ruler - 1)];
        if (!ValidRuler(old) || !listed[old] || holds[old] || banner[old] == kNoBanner) continue;
        if (std::find(passed.begin(), passed.end(), old) != passed.end()) continue;
        banner[ruler] = banner[old];
        passed.push_back(old);
    }
    for (size_t i = 0; i < in.listed.size() && i < in.startCities.size(); ++i) {
        const int32_t old = in.listed[i];
        if (std::find(passed.begin(), passed.end(), old) != passed.end()) continue;
        if (!ValidRuler(old) || holds[old] || in.startCities[i].empty() || !ValidCity(in.startCities[i][0])) continue;
        const int32_t heir = ownerNow(in.startCities[i][0]);
        if (ValidRuler(heir) && !listed[heir] && banner[heir] == kNoBanner) banner[heir] = banner[old];
    }
    for (int32_t c = 1; c <= kCityCount; ++c) {
        const int32_t ruler = ownerNow(c);
        if (!ValidRuler(ruler) || banner[ruler] != kNoBanner) continue;
        give(ruler, neighbours(ruler, ownerNow));
    }
    return banner;
}

}  // namespace kv
