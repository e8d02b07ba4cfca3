#include "world.h"

#include "layout.h"

#include "art_canvas.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace camp {

// Periods count from 0 in the code but from 1 in file names: period 0 reads "Hero/hero1.sdt".
std::string HeroFile(int period) { return "Hero/hero" + std::to_string(period + 1) + ".sdt"; }
std::string HeroNameFile(int period) { return "Hero/heroname" + std::to_string(period + 1) + ".sss"; }

// Returns false when the converter cannot be opened or the bytes do not convert, and leaves the
// output empty in both cases.
bool GbkToUtf8(const std::string& gbk, std::string& utf8) {
    utf8.clear();
    if (gbk.empty()) return true;
    iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in = gbk;
    // A GBK character takes one or two bytes and at most three in UTF-8, so three times the input
    // length is enough room.
    std::string out(in.size() * 3 + 4, '\0');
    char* ip = in.data();
    size_t il = in.size();
    char* op = out.data();
    size_t ol = out.size();
    const size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return false;
    // iconv lowers ol by the bytes it writes, so what remains is the unused tail to cut off.
    out.resize(out.size() - ol);
    utf8 = out;
    return true;
}

namespace {

// The line number travels with the value so that range errors found after parsing can still point
// at the right line.
struct Token {
    long value;
    int line;
};

// Missing leads the callers to a fallback, while Bad means the error text is already set and
// loading must stop. An empty file that opens is Ok with nothing in it.
enum class Read { Missing, Ok, Bad };

// Reads a whitespace-separated integer table; a word that is not a number is damage.
Read ReadInts(const std::string& path, const std::string& shown, std::vector<Token>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Read::Missing;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string w;
        while (words >> w) {
            char* end = nullptr;
            // strtol does not clear errno on success, so an old ERANGE would otherwise condemn a
            // good number.
            errno = 0;
            const long v = std::strtol(w.c_str(), &end, 10);
            // Rejects words with no digits, words with a tail such as "12x", and values too large
            // for a long.
            if (end == w.c_str() || *end != '\0' || errno == ERANGE) {
                error = shown + ":" + std::to_string(lineNo) + ": \"" + w + "\" is not a whole number";
                return Read::Bad;
            }
            out.push_back({v, lineNo});
        }
    }
    return Read::Ok;
}

// Reads a GBK line list (a carriage return before the line end is dropped).
Read ReadLines(const std::string& path, const std::string& shown, std::vector<std::string>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Read::Missing;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string utf8;
        if (!GbkToUtf8(line, utf8)) {
            error = shown + ":" + std::to_string(lineNo) + ": the line is not valid GBK text";
            return Read::Bad;
        }
        // Blank lines are kept, because callers use a line's position as the cell or hero slot it
        // belongs to.
        out.push_back(utf8);
    }
    return Read::Ok;
}

std::string Where(const std::string& shown, int line) { return shown + ":" + std::to_string(line) + ": "; }

bool LoadCells(const std::string& dir, World& w, LoadResult& res) {
    const std::string shown = std::string("Res/") + kCellsFile;
    std::vector<Token> t;
    const Read r = ReadInts(dir + "/" + kCellsFile, shown, t, res.error);
    if (r == Read::Bad) return false;
    if (r == Read::Missing) {
        w.cells = BuiltInCells();
        w.cellsBuiltIn = true;
        res.warnings.push_back(shown + " not found: the cities stand at built-in cells");
        return true;
    }
    std::set<std::pair<long, long>> seen;
    // Only complete pairs count, and numbers beyond the last city are ignored. A short table is
    // still checked pair by pair first, so a bad cell is reported before the shortage.
    const int given = static_cast<int>(std::min<size_t>(t.size() / 2, kCityCount));
    for (int c = 0; c < given; ++c) {
        const Token& col = t[2 * c];
        const Token& row = t[2 * c + 1];
        if (col.value < 0 || col.value >= kMapColumns || row.value < 0 || row.value >= kMapRows) {
            res.error = Where(shown, col.line) + "city " + std::to_string(c + 1) + " has the cell (" +
                        std::to_string(col.value) + ", " + std::to_string(row.value) + ") outside the 12 x 9 map";
            return false;
        }
        // insert reports false for a pair already present, which is how a second city on the same
        // cell is caught.
        if (!seen.insert({col.value, row.value}).second) {
            res.error = Where(shown, col.line) + "city " + std::to_string(c + 1) + " shares the cell (" +
                        std::to_string(col.value) + ", " + std::to_string(row.value) + ") with another city";
            return false;
        }
        w.cells[c] = {static_cast<int>(col.value), static_cast<int>(row.value)};
    }
    if (given < kCityCount) {
        res.error = shown + ": holds " + std::to_string(t.size()) + " numbers, the cells of the " +
                    std::to_string(kCityCount) + " cities need " + std::to_string(2 * kCityCount);
        return false;
    }
    return true;
}

bool LoadLinks(const std::string& dir, World& w, LoadResult& res) {
    const std::string shown = std::string("Res/") + kLinksFile;
    std::vector<Token> t;
    const Read r = ReadInts(dir + "/" + kLinksFile, shown, t, res.error);
    if (r == Read::Bad) return false;
    if (r == Read::Missing) {
        w.links = BuiltInLinks();
        w.linksBuiltIn = true;
        res.warnings.push_back(shown + " not found: roads drawn to the nearest neighbours");
        return true;
    }
    if (t.size() % 2 != 0) {
        res.error = Where(shown, t.back().line) + "the last link has no second city";
        return false;
    }
    std::set<std::pair<int, int>> roads;
    for (size_t i = 0; i + 1 < t.size(); i += 2) {
        const long a = t[i].value, b = t[i + 1].value;
        if (a < 1 || a > kCityCount || b < 1 || b > kCityCount) {
            res.error = Where(shown, t[i].line) + "the link (" + std::to_string(a) + ", " + std::to_string(b) +
                        ") names a city outside 1..50";
            return false;
        }
        // A link from a city to itself is dropped without an error.
        if (a == b) continue;
        // Table numbers start at 1 and indices at 0. Putting the smaller city first makes "7 3"
        // and "3 7" the same road (2, 6), which the set keeps once.
        roads.insert({static_cast<int>(std::min(a, b) - 1), static_cast<int>(std::max(a, b) - 1)});
    }
    w.links.assign(roads.begin(), roads.end());
    return true;
}

bool LoadNames(const std::string& dir, World& w, LoadResult& res) {
    const auto& fallback = CityDefaultNames();
    // The defaults go in first, so a city whose cell lies past the end of the name file keeps its
    // built-in name.
    for (int c = 0; c < kCityCount; ++c) w.names[c] = fallback[c];
    const std::string shown = std::string("Res/") + kCellNamesFile;
    std::vector<std::string> lines;
    const Read r = ReadLines(dir + "/" + kCellNamesFile, shown, lines, res.error);
    if (r == Read::Bad) return false;
    if (r == Read::Missing) {
        res.warnings.push_back(shown + " not found: built-in city names");
        return true;
    }
    for (int c = 0; c < kCityCount; ++c) {
        // The name file has one line per cell, row by row: with 12 columns, column 5 of row 2 is
        // index 29, the 30th line.
        const size_t cell = static_cast<size_t>(w.cells[c].row * kMapColumns + w.cells[c].column);
        if (cell >= lines.size()) continue;
        std::string name = lines[cell];
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
        // A line starting with '0' counts as a cell without a name, which is an error only when a
        // city stands there.
        if (name.empty() || name[0] == '0') {
            res.error = Where(shown, static_cast<int>(cell) + 1) + "city " + std::to_string(c + 1) +
                        " stands on this cell but the cell has no name";
            return false;
        }
        w.names[c] = name;
    }
    return true;
}

bool LoadWho(const std::string& dir, World& w, LoadResult& res) {
    const std::string shown = std::string("Res/") + kWhoFile;
    std::vector<Token> t;
    const Read r = ReadInts(dir + "/" + kWhoFile, shown, t, res.error);
    if (r == Read::Bad) return false;
    if (r == Read::Missing) {
        w.whoMarkers = BuiltInWhoMarkers();
        w.whoBuiltIn = true;
        res.warnings.push_back(shown + " not found: ruler markers at built-in places");
        return true;
    }
    if (t.size() < 2 * kCityCount) {
        res.error = shown + ": holds " + std::to_string(t.size()) + " numbers, the markers of the " +
                    std::to_string(kCityCount) + " cities need " + std::to_string(2 * kCityCount);
        return false;
    }
    for (int c = 0; c < kCityCount; ++c) {
        // The check is made on the marker's centre, shifted from screen to small-map coordinates,
        // but the table's own position is what gets stored below.
        const auto centre = WhoMarkerCentre({static_cast<int>(t[2 * c].value), static_cast<int>(t[2 * c + 1].value)});
        const int px = centre.first - kWhoScreenX, py = centre.second - kWhoScreenY;
        // The centre must stay at least 4 pixels inside every edge of the small map.
        if (px < 4 || py < 4 || px > kWhoW - 4 || py > kWhoH - 4) {
            res.error = Where(shown, t[2 * c].line) + "the marker of city " + std::to_string(c + 1) + " at (" +
                        std::to_string(t[2 * c].value) + ", " + std::to_string(t[2 * c + 1].value) +
                        ") falls outside the small map (" + std::to_string(kWhoScreenX) + ".." +
                        std::to_string(kWhoScreenX + kWhoW) + ", " + std::to_string(kWhoScreenY) + ".." +
                        std::to_string(kWhoScreenY + kWhoH) + " on screen)";
            return false;
        }
        w.whoMarkers[c] = {static_cast<int>(t[2 * c].value), static_cast<int>(t[2 * c + 1].value)};
    }
    return true;
}

// A made-up general for a slot without a table: a spread of ages and bents.
Hero MadeUpHero(int period, int id) {
    // The seed depends only on slot and period, so a slot's record does not depend on which others
    // were made before it.
    art::Noise n(
        static_cast<uint32_t>(0x9E3779B9u * static_cast<uint32_t>(id + 1) + 7919u * static_cast<uint32_t>(period + 1)));
    Hero h;
    h.id = id;
    // Slots 0, 23, 46 and so on get their own number plus one (23 gives 24); the others get 1, the
    // same value as slot 0.
    h.ruler = id % 23 == 0 ? id + 1 : 1;
    // The draws share one generator, so reordering these lines changes the made-up heroes. Levels
    // span 1..20, force and intellect 20..129, ages 16..75.
    h.level = 1 + static_cast<int>(n.Next() % 20);
    h.force = 20 + static_cast<int>(n.Next() % 110);
    h.intellect = 20 + static_cast<int>(n.Next() % 110);
    h.age = 16 + static_cast<int>(n.Next() % 60);
    h.troopType = static_cast<int>(n.Next() % 6);
    return h;
}

bool LoadPeriod(const std::string& dir, int p, World& w, LoadResult& res) {
    Period& period = w.periods[p];
    const std::string shown = "Res/" + HeroFile(p);
    std::vector<Token> t;
    const Read r = ReadInts(dir + "/" + HeroFile(p), shown, t, res.error);
    if (r == Read::Bad) return false;
    if (r == Read::Missing) {
        for (int i = 0; i < kHeroSlots; ++i) period.heroes[i] = MadeUpHero(p, i);
        period.builtIn = true;
        res.warnings.push_back(shown + " not found: portraits drawn from made-up records");
        return true;
    }
    constexpr size_t kFields = 16;
    // Records have no separator, so a count that is not a multiple of 16 means the last one is
    // incomplete.
    if (t.size() % kFields != 0) {
        res.error = Where(shown, t.back().line) + "the last record is cut short (" +
                    std::to_string(t.size() % kFields) + " of 16 numbers)";
        return false;
    }
    // Records beyond the available slots are ignored, and slots beyond the last record are left as
    // they were.
    const size_t records = std::min<size_t>(t.size() / kFields, kHeroSlots);
    for (size_t i = 0; i < records; ++i) {
        const Token* f = &t[i * kFields];
        Hero h;
        h.id = static_cast<int>(f[0].value);
        // A negative id is accepted at any place; any other id must equal the record's index, so
        // record 5 must say 5.
        if (h.id >= 0 && h.id != static_cast<long>(i)) {
            res.error = Where(shown, f[0].line) + "record " + std::to_string(i) + " has the id " +
                        std::to_string(h.id) + " (the id is the record's place)";
            return false;
        }
        h.ruler = static_cast<int>(f[1].value);
        h.level = static_cast<int>(f[2].value);
        // Force and intellect are pulled into 0..200 and age into 1..130 instead of being refused:
        // a force of 250 becomes 200.
        h.force = static_cast<int>(std::clamp<long>(f[3].value, 0, 200));
        h.intellect = static_cast<int>(std::clamp<long>(f[4].value, 0, 200));
        h.loyalty = static_cast<int>(f[5].value);
        h.character = static_cast<int>(f[6].value);
        h.experience = static_cast<int>(f[7].value);
        h.troopType = static_cast<int>(f[9].value);
        h.soldiers = static_cast<int>(f[10].value);
        h.age = static_cast<int>(std::clamp<long>(f[13].value, 1, 130));
        h.city = static_cast<int>(f[14].value);
        period.heroes[i] = h;
    }
    std::vector<std::string> names;
    const std::string namesShown = "Res/" + HeroNameFile(p);
    const Read rn = ReadLines(dir + "/" + HeroNameFile(p), namesShown, names, res.error);
    // Only damage stops the load here. A name file that cannot be opened leaves the names
    // untouched and adds no warning.
    if (rn == Read::Bad) return false;
    for (size_t i = 0; i < names.size() && i < kHeroSlots; ++i) period.names[i] = names[i];
    return true;
}

}  // namespace

LoadResult LoadWorld(const std::string& tablesDir, World& world) {
    LoadResult res;
    // The && chain skips the remaining loaders after a failure, so the first error text is not
    // overwritten.
    res.ok = LoadCells(tablesDir, world, res) && LoadLinks(tablesDir, world, res) && LoadNames(tablesDir, world, res) &&
             LoadWho(tablesDir, world, res);
    for (int p = 0; res.ok && p < kPeriods; ++p) res.ok = LoadPeriod(tablesDir, p, world, res);
    return res;
}

std::array<Cell, kCityCount> BuiltInCells() {
    // Project onto the grid, then give each city a cell so that the cities
    // together move as little as possible (an assignment by least squares).
    const auto& places = CityPlaces();
    constexpr int n = kCityCount, m = kMapColumns * kMapRows;
    // Rows and columns are numbered from 1, which leaves index 0 free to mean "no city" and to
    // serve as the starting column of each search.
    std::vector<std::vector<double>> cost(n + 1, std::vector<double>(m + 1, 0.0));
    for (int c = 0; c < n; ++c) {
        // A column spans 2 degrees from 101 E and a row 1.9 degrees southward from 41 N, so 113 E,
        // 31.5 N falls on column 6, row 5.
        const double gx = (places[c].lon - 101.0) / 2.0, gy = (41.0 - places[c].lat) / 1.9;
        for (int k = 0; k < m; ++k) {
            const double dx = k % kMapColumns - gx, dy = k / kMapColumns - gy;
            // Moving a city by a row costs 1.2 times as much as moving it by a column.
            cost[c + 1][k + 1] = dx * dx + dy * dy * 1.2;
        }
    }
    // Hungarian method, rows = cities, columns = cells.
    std::vector<double> u(n + 1, 0.0), v(m + 1, 0.0);
    // p[j] is the city holding cell j, or 0 if it is free; way[j] is the cell from which the
    // search reached j.
    std::vector<int> p(m + 1, 0), way(m + 1, 0);
    // Cities are added one at a time, and those already placed may be moved to make room. There
    // must be at least as many cells as cities, since each search ends at a free cell.
    for (int i = 1; i <= n; ++i) {
        p[0] = i;
        int j0 = 0;
        // minv[j] holds the lowest reduced cost found so far for reaching cell j from the cells
        // already visited.
        std::vector<double> minv(m + 1, 1e18);
        std::vector<char> used(m + 1, 0);
        do {
            used[j0] = 1;
            const int i0 = p[j0];
            double delta = 1e18;
            int j1 = 0;
            for (int j = 1; j <= m; ++j) {
                if (used[j]) continue;
                const double cur = cost[i0][j] - u[i0] - v[j];
                if (cur < minv[j]) {
                    minv[j] = cur;
                    way[j] = j0;
                }
                if (minv[j] < delta) {
                    delta = minv[j];
                    j1 = j;
                }
            }
            // Shifting the potentials by delta keeps reduced costs from going negative and brings
            // that of the chosen cell j1 to zero, so it can be visited next.
            for (int j = 0; j <= m; ++j) {
                if (used[j]) {
                    u[p[j]] += delta;
                    v[j] -= delta;
                } else {
                    minv[j] -= delta;
                }
            }
            j0 = j1;
        } while (p[j0] != 0);
        // Walks back from the free cell, giving each cell the city of the one before it. Column 0
        // holds the new city, so the walk ends once that city is placed.
        do {
            const int j1 = way[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0);
    }
    std::array<Cell, kCityCount> cells{};
    // Turns 1-based cell numbers back into columns and rows: cell 13 is column 0, row 1.
    for (int j = 1; j <= m; ++j)
        if (p[j] > 0) cells[p[j] - 1] = {(j - 1) % kMapColumns, (j - 1) / kMapColumns};
    return cells;
}

std::vector<std::pair<int, int>> BuiltInLinks() {
    const auto& places = CityPlaces();
    std::set<std::pair<int, int>> roads;
    for (int a = 0; a < kCityCount; ++a) {
        std::vector<std::pair<double, int>> near;
        for (int b = 0; b < kCityCount; ++b) {
            if (a == b) continue;
            // Longitude is shrunk by 0.84 so that both axes measure distance alike, the same
            // factor the warp uses.
            near.push_back({std::hypot((places[a].lon - places[b].lon) * 0.84, places[a].lat - places[b].lat), b});
        }
        // Equal distances are ordered by city number, so the choice of neighbours is repeatable.
        std::sort(near.begin(), near.end());
        // Each city picks its three nearest, and mutual picks merge in the set. A city can end up
        // with more than three roads when others pick it. At least four cities are needed.
        for (int k = 0; k < 3; ++k) roads.insert({std::min(a, near[k].second), std::max(a, near[k].second)});
    }
    return {roads.begin(), roads.end()};
}

std::array<std::pair<int, int>, kCityCount> BuiltInWhoMarkers() {
    // The projection the world tables use: 18.5 pixels a degree from 100.3 E, 41.8 N.
    const auto& places = CityPlaces();
    std::array<std::pair<int, int>, kCityCount> m{};
    for (int c = 0; c < kCityCount; ++c) {
        // A place at 110.3 E, 31.8 N is 10 degrees from both origins, so it lands 185 pixels right
        // of and below the small map's corner.
        m[c] = {kWhoScreenX + static_cast<int>(std::lround((places[c].lon - 100.3) * 18.5)),
                kWhoScreenY + static_cast<int>(std::lround((41.8 - places[c].lat) * 18.5))};
    }
    return m;
}

}  // namespace camp
