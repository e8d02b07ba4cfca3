// Turns a checked world into the exact bytes of every file of Res/.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "content.h"

namespace content {

namespace {

std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

std::string Row(const std::vector<int>& values) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) s += (i ? " " : "") + std::to_string(values[i]);
    return s + "\n";
}

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

int ServingCount(const Period& p, int ruler) {
    int n = 0;
    for (const General& g : p.generals) n += g.ruler == ruler;
    return n;
}

// The prefect: the ruler when he stands in the city, otherwise the serving
// general of the highest intellect there (the first of equals).
int Prefect(const Period& p, int city) {
    const int owner = p.owner[city];
    if (owner < 0) return -1;
    const int ruler = p.rulers[owner].general;
    int best = -1;
    for (size_t i = 0; i < p.generals.size(); ++i) {
        const General& g = p.generals[i];
        if (g.city != city || g.ruler != owner) continue;
        if (static_cast<int>(i) == ruler) return ruler;
        if (best < 0 || g.intellect > p.generals[best].intellect) best = static_cast<int>(i);
    }
    return best;
}

std::string HeroTable(const Period& p) {
    std::string s;
    for (int id = 0; id < kHeroSlots; ++id) {
        if (id >= static_cast<int>(p.generals.size())) {
            s += Row({-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            continue;
        }
        const General& g = p.generals[id];
        const int ruler = g.ruler >= 0 && p.rulers[g.ruler].general >= 0 ? p.rulers[g.ruler].general + 1 : 0;
        const int goods1 = g.goods.size() > 0 ? g.goods[0] : 0;
        const int goods2 = g.goods.size() > 1 ? g.goods[1] : 0;
        s += Row({id, ruler, g.level, g.force, g.intellect, g.loyalty, g.character, g.experience, 100, g.troopType,
                  g.soldiers, goods1, goods2, p.year - g.born, g.city + 1, g.recruiterId + 1});
    }
    return s;
}

std::string HeroNames(const Period& p) {
    std::vector<std::string> names(kHeroSlots);
    for (size_t i = 0; i < p.generals.size(); ++i) names[i] = p.generals[i].gbk;
    return Lines(names);
}

// The later generals, in the order they enter: year, month, birth year,
// city number, house (the general id + 1 whose lord he joins, 0 a free man,
// -1 whoever holds the city), then his numbers.
std::string LaterTable(const Period& p) {
    std::string s;
    for (const LaterGeneral& g : p.later) {
        const int house = g.house == kCityHolder ? -1 : g.house + 1;
        s += Row({g.year, g.month, g.born, g.city + 1, house, g.level, g.force, g.intellect, g.loyalty, g.character,
                  g.troopType, g.soldiers});
    }
    return s;
}

std::string LaterNames(const Period& p) {
    std::vector<std::string> names;
    for (const LaterGeneral& g : p.later) names.push_back(g.gbk);
    return Lines(names);
}

std::string CityTable(const World& w, const Period& p) {
    std::string s;
    for (int c = 0; c < kPlaceCount; ++c) {
        const Place& pl = w.places[c];
        const CityState& st = p.cities[c];
        const int owner = p.owner[c];
        const bool pass = c >= kIncomeCities;
        int ownerNo = 0, gold = 200, food = 1000, garrison = pass ? 1500 : 300;
        if (owner >= 0) {
            // Stores and garrisons follow the owner's strength: the more generals
            // he has, the richer each of his cities; the capital keeps the most.
            const Ruler& r = p.rulers[owner];
            ownerNo = r.general + 1;
            const int strength = ServingCount(p, owner);
            const bool capital = !r.cities.empty() && r.cities[0] == c;
            gold = Clamp(400 + 30 * strength + (capital ? 1200 : 0), 0, 9000);
            food = Clamp(2000 + 150 * strength + pl.farmlandMax + (capital ? 3000 : 0), 0, 30000);
            garrison = Clamp(800 + 60 * strength + (capital ? 1500 : 0) + (pass ? 1500 : 0), 0, 9000);
        }
        const int prefect = Prefect(p, c) + 1;
        s += Row({c + 1, ownerNo, prefect, pl.farmlandMax, pl.farmlandMax * st.farmlandPct / 100, pl.commerceMax,
                  pl.commerceMax * st.commercePct / 100, st.morale, st.floodControl, pl.populationMax,
                  pl.populationMax * st.populationPct / 100, gold, food, garrison, 0, 0, 0, 0});
    }
    return s;
}

std::string GoodsTable(const World& w, const Period& p) {
    std::string s;
    for (const TreasureKind& t : w.treasures) {
        const Placement* at = nullptr;
        for (const Placement& pl : p.treasures)
            if (pl.treasure == t.number) at = &pl;
        const int holder = at ? at->holder + 1 : 0;
        const int city = at ? at->city + 1 : 0;
        const int finder = at ? at->finder + 1 : 0;
        const int present = at ? at->present : 0;
        s += Row({t.number, holder, t.manual ? 1 : 0, t.forceBonus, t.intellectBonus, t.horseBonus, t.troopType, city,
                  finder, present});
    }
    return s;
}

std::string LineTable(const std::vector<std::vector<int>>& rows) {
    std::string s;
    for (const auto& r : rows) {
        std::vector<int> row{static_cast<int>(r.size())};
        row.insert(row.end(), r.begin(), r.end());
        s += Row(row);
    }
    return s;
}

}  // namespace

std::array<int, 6> StartView(int column, int row) {
    // The map shows 8 columns and 6 rows of cells; keep the arrow off the
    // screen's edges where the scroll allows, so the first step never jumps.
    const int scrollCols = Clamp(column - 3, 0, 4);
    const int scrollRows = Clamp(row - 2, 0, 3);
    return {
        (column - scrollCols) * 90 + 12, (row - scrollRows) * 80 + 35, scrollCols * 90, scrollRows * 80, column, row};
}

// The ruler-choice small map is a plain longitude/latitude grid, 18.5 pixels
// to the degree, its west edge at 100.3 E and its north edge at 41.8 N; the
// picture is drawn at screen (300, 150). FORMAT.md gives the same numbers to
// whoever draws the picture.
std::array<int, 2> WhoMarker(const Place& place) {
    const double scale = 18.5;
    const int x = 300 + static_cast<int>(std::lround((place.lon - 100.3) * scale));
    const int y = 150 + static_cast<int>(std::lround((41.8 - place.lat) * scale));
    // The game paints the marker 10 x 10 at (x + 2, y - 2) over the small map
    // (440 x 340 at (300, 150)); a place at the edge of the land is pulled in
    // so that its marker stays clear of the map's frame.
    constexpr int kFrame = 14;
    return {std::clamp(x, 300 + kFrame - 2, 300 + 440 - kFrame - 12),
            std::clamp(y, 150 + kFrame + 2, 150 + 340 - kFrame - 8)};
}

Output BuildOutput(const World& w) {
    Output out;
    {
        std::string s;
        for (const ConstEntry& e : w.constants) s += e.key + "=" + e.gbk + "\n";
        out["const.sss"] = s;
    }
    for (const Menu& m : w.menus) out[m.file + ".sss"] = Lines(m.items);
    out["startup.ini"] = w.startupIni;
    out["version.ini"] = w.versionIni;

    std::vector<std::string> goods, byList, cells(kGridColumns * kGridRows, "0");
    for (const TreasureKind& t : w.treasures) goods.push_back(t.gbk);
    out["goods.sss"] = Lines(goods);
    for (const Place& p : w.places) {
        byList.push_back(p.gbk);
        cells[p.row * kGridColumns + p.column] = p.gbk;
    }
    out["citynamebylist.sss"] = Lines(byList);
    out["cityname.sss"] = Lines(cells);

    {
        std::string pos, who;
        std::vector<int> markers;
        for (const Place& p : w.places) {
            pos += std::to_string(p.column) + " " + std::to_string(p.row) + "\n";
            auto m = WhoMarker(p);
            markers.push_back(m[0]);
            markers.push_back(m[1]);
        }
        markers.resize(255, 0);
        for (size_t i = 0; i < markers.size(); i += 2)
            who += std::to_string(markers[i]) + (i + 1 < markers.size() ? " " + std::to_string(markers[i + 1]) : "") +
                   "\n";
        out["City/postion.sdt"] = pos;
        out["who.sdt"] = who;
    }
    {
        std::string s;
        for (const Link& k : w.links) {
            s += std::to_string(k.from + 1) + " " + std::to_string(k.to + 1) + "\n";
            if (!k.oneWay) s += std::to_string(k.to + 1) + " " + std::to_string(k.from + 1) + "\n";
        }
        out["arrive.sdt"] = s;
    }
    {
        std::string s = std::to_string(w.periods.size()) + "\n";
        for (const Period& p : w.periods) s += std::to_string(p.year) + " " + std::to_string(p.month) + "\n";
        out["period.sdt"] = s;
    }
    std::string emperors;
    for (const Period& p : w.periods) {
        const std::string n = std::to_string(p.number);
        std::vector<std::string> rulerNames;
        std::vector<std::vector<int>> cityRows, heroRows;
        std::string arrows;
        for (size_t k = 0; k < p.rulers.size(); ++k) {
            const Ruler& r = p.rulers[k];
            rulerNames.push_back(r.general >= 0 ? p.generals[r.general].gbk : ToGbk(r.name).value_or(""));
            std::vector<int> cities;
            for (int c : r.cities) cities.push_back(c + 1);
            cityRows.push_back(cities);
            std::vector<int> heroes;
            for (size_t g = 0; g < p.generals.size(); ++g)
                if (p.generals[g].ruler == static_cast<int>(k)) heroes.push_back(static_cast<int>(g) + 1);
            heroRows.push_back(heroes);
            const Place& capital = w.places[r.cities.empty() ? 0 : r.cities[0]];
            auto v = StartView(capital.column, capital.row);
            arrows += Row({v[0], v[1], v[2], v[3], v[4], v[5]});
            if (r.general >= 0) emperors += Row({p.number - 1, static_cast<int>(k), r.general + 1});
        }
        out[p.stem + "_em.sss"] = Lines(rulerNames);
        out["citytowho" + n + ".sdt"] = LineTable(cityRows);
        out["Hero/herotowho" + n + ".sdt"] = LineTable(heroRows);
        out["arrowset" + n + ".sdt"] = arrows;
        out["Hero/hero" + n + ".sdt"] = HeroTable(p);
        out["Hero/heroname" + n + ".sss"] = HeroNames(p);
        out["Hero/heroadd" + n + ".sdt"] = LaterTable(p);
        out["Hero/heroaddname" + n + ".sss"] = LaterNames(p);
        out["City/city" + n + ".sdt"] = CityTable(w, p);
        out["Good/goods" + n + ".sdt"] = GoodsTable(w, p);
    }
    out["emperorid.sdt"] = emperors;
    return out;
}

bool WriteOutput(const Output& output, const fs::path& resDir, Diag& diag) {
    for (const auto& [rel, bytes] : output) {
        const fs::path path = resDir / rel;
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        // The settings file belongs to the player once it exists: the dialogs
        // and the battle write it, and a rebuild must not undo their choices.
        if (rel == "startup.ini" && fs::exists(path, ec)) continue;
        {
            std::ifstream old(path, std::ios::binary);
            if (old) {
                std::ostringstream have;
                have << old.rdbuf();
                if (have.str() == bytes) continue;  // unchanged: keep its time stamp
            }
        }
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!f) {
            diag.Error(path.string(), 0, "cannot write the file");
            return false;
        }
    }
    return true;
}

}  // namespace content
