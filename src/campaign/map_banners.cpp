// The campaign's side of the banners: what the map knows (its period's
// rulers and opening lands, the city links, who holds each city now), and
// the overview's flags and legend.
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "banners.h"
#include "campaign_records.h"
#include "data/country.h"
#include "data/herolist.h"
#include "data/map_cells.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/paths.h"
#include "toolkit/style.h"
#include "toolkit/text_tables.h"

namespace kv {

namespace {

// The overview picture: where a city's node sits inside it, and where the
// picture itself is put on the screen.
constexpr int kWayX = 200, kWayY = 120, kWayW = 560, kWayH = 390;
constexpr double kWayMarginX = 22, kWayTop = 16, kWayBottom = 14;

// The legend's box, over the overview's left margin.
constexpr int kLegendLeft = 28, kLegendTop = 72, kLegendRight = 192, kLegendBottom = 522;
constexpr int kLegendRowH = 22;

// The period's opening lands by ruler position and the city links: they do
// not change during a campaign, so they are read once per game folder and
// period.
struct Opening {
    std::vector<std::vector<int32_t>> cities;  // by ruler position
    std::vector<std::pair<int32_t, int32_t>> links;
    std::array<int32_t, kHeroCount> startRuler{};  // whom each general served
};

const Opening& OpeningOf(int32_t period) {
    static std::map<std::pair<std::string, int32_t>, Opening> cache;
    const auto key = std::make_pair(BaseFolder(), period);
    const auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    Opening o;
    for (int32_t pos = 0; pos < kRulerSlots; ++pos) {
        int32_t count = 0;
        int32_t cities[kCityCount] = {};
        if (!GetLine(CityOwnerTablePath(period), pos, count, cities, kCityCount)) count = 0;
        o.cities.emplace_back(cities, cities + std::clamp(count, 0, kCityCount));
    }
    char heroes[64];
    std::snprintf(heroes, sizeof heroes, "Res\\Hero\\hero%d.sdt", static_cast<int>(period) + 1);
    IntReader generals(heroes);
    int32_t record[kHeroFileFields];
    for (size_t i = 0; i < o.startRuler.size() && generals.NextRecord(record, kHeroFileFields); ++i)
        o.startRuler[i] = record[1];
    IntReader links("Res\\arrive.sdt");
    int32_t link[2];
    while (links.NextRecord(link, 2)) o.links.emplace_back(link[0], link[1]);
    return cache[key] = std::move(o);
}

void LegendText(const std::string& gbk, int x, int y, int pair) {
    const GameFont font = MakeGameFont(0.4);
    SetTextColourPair(pair, SurfaceId::Back);
    DrawText(SurfaceId::Back, gbk.c_str(), x, y, font);
    SurfaceOf(SurfaceId::Back).textColour = 0;
}

}  // namespace

BannerTable CampaignBanners(const CampaignRecords& map) {
    BannerInput in;
    if (map.period >= 0 && map.period < kPeriodSlots) {
        const Opening& o = OpeningOf(map.period);
        in.links = o.links;
        for (int32_t pos = 0; pos < kRulerSlots; ++pos) {
            if (map.emperorTable[map.period][pos] == 0) continue;
            in.listed.push_back(map.emperorTable[map.period][pos]);
            in.startCities.push_back(o.cities[static_cast<size_t>(pos)]);
        }
    }
    for (int32_t c = 0; c < kCityCount; ++c) in.owners[c] = map.cityList.cities[c].owner;
    if (map.period >= 0 && map.period < kPeriodSlots) in.startRuler = OpeningOf(map.period).startRuler;
    return AssignBanners(in);
}

void DrawOverviewFlags(const CampaignRecords& map, const BannerTable& banners) {
    const CityCells cells = ReadCityCells();
    const double cw = (kWayW - 2 * kWayMarginX) / kMapColumns, ch = (kWayH - kWayTop - kWayBottom) / kMapRows;
    for (int32_t i = 0; i < cells.count; ++i) {
        const int32_t owner = map.cityList.cities[i].owner;
        if (owner < 0 || owner > kHeroCount || banners[owner] == kNoBanner) continue;
        if (cells.column[i] < 0 || cells.column[i] >= kMapColumns || cells.row[i] < 0 || cells.row[i] >= kMapRows)
            continue;
        const int x = kWayX + static_cast<int>(kWayMarginX + (cells.column[i] + 0.5) * cw);
        const int y = kWayY + static_cast<int>(kWayTop + (cells.row[i] + 0.5) * ch - 4);
        DrawBannerFlag(banners[owner], x + 7, y + 3);
    }
}

void DrawBannerLegend(const CampaignRecords& map, const BannerTable& banners) {
    LogBegin("GameMap::DrawBannerLegend");
    // Rulers holding cities, with their counts, in banner order.
    std::map<int32_t, int32_t> held;
    for (const City& c : map.cityList.cities)
        if (c.owner >= 1 && c.owner <= kHeroCount - 1 && banners[c.owner] != kNoBanner) ++held[c.owner];
    std::vector<std::tuple<int32_t, int32_t, int32_t>> rows;  // banner, ruler, cities
    for (const auto& [ruler, count] : held) rows.emplace_back(banners[ruler], ruler, count);
    std::sort(rows.begin(), rows.end());
    DrawFrameRect(SurfaceId::Back, kLegendLeft, kLegendTop, kLegendRight, kLegendBottom);
    LegendText(G("群雄"), kLegendLeft + 12, kLegendTop + 10, 1);
    LegendText(G("城"), kLegendRight - 32, kLegendTop + 10, 1);
    const int maxRows = (kLegendBottom - kLegendTop - 50) / kLegendRowH;
    int y = kLegendTop + 40;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<int>(i) + 1 == maxRows && rows.size() > static_cast<size_t>(maxRows)) {
            LegendText(G("……"), kLegendLeft + 30, y, 0);
            break;
        }
        const auto& [banner, ruler, count] = rows[i];
        DrawBannerFlag(banner, kLegendLeft + 14, y + kLegendRowH - 2);
        const bool mine = ruler == map.playerRuler;
        LegendText(std::string(HeroName(ruler - 1)) + (mine ? G("★") : ""), kLegendLeft + 30, y, mine ? 1 : 0);
        LegendText(std::to_string(count), kLegendRight - 32, y, 0);
        y += kLegendRowH;
    }
}

}  // namespace kv
