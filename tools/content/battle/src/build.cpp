// Turning the sources into the battle's tables.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "battle_data.h"
#include "tile_set.h"

namespace battle {

namespace {

// The fifty places in city-index order (tools/content/FORMAT.md).
const std::array<const char*, kCityCount> kPlaceNames = {
    "襄平", "北平",   "蓟",   "南皮", "平原",   "晋阳", "邺",     "北海",   "下邳", "小沛", "寿春", "濮阳", "陈留",
    "许昌", "汝南",   "洛阳", "宛",   "长安",   "上庸", "安定",   "天水",   "武威", "新野", "襄阳", "江夏", "江陵",
    "长沙", "武陵",   "桂阳", "零陵", "庐江",   "建业", "吴",     "会稽",   "汉中", "梓潼", "江州", "成都", "建宁",
    "云南", "虎牢关", "潼关", "武关", "阳平关", "剑阁", "白帝城", "濡须口", "合肥", "街亭", "官渡"};

// Used to turn degrees into radians for the trigonometric functions and back again in Bearing.
constexpr double kPi = 3.14159265358979323846;

// A bridge counts as water here, so the river tiles beside it join up with it instead of drawing a
// bank against it.
bool IsWet(char ch) { return ch == '~' || ch == 'w' || ch == '#'; }

// A stable per-cell choice among a few drawings, so woods do not repeat in
// stripes.
int Variant(int map, int row, int col, int count) {
    // The arithmetic is unsigned so that overflow wraps in a defined way and gives the same
    // drawing on every build. Adding 1 to the map number keeps map 0 from dropping out of the mix.
    // Changing a constant redraws the woods of the maps.
    uint32_t h = static_cast<uint32_t>(row) * 73856093u ^ static_cast<uint32_t>(col) * 19349663u ^
                 static_cast<uint32_t>(map + 1) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The remainder lies in 0..count - 1, so callers add it to the first tile of a run; count must
    // be above 0.
    return static_cast<int>(h % static_cast<uint32_t>(count));
}

// What a water cell touches, and all that RiverTile and SeaTile look at to choose a drawing. The
// corner order matters: the river code uses the same index to look up the matching corner tile.
struct Neighbourhood {
    int sides = 0;                 // Side bits of land
    std::array<bool, 4> corner{};  // land on the diagonals NE, SE, SW, NW
};

// Reads the eight cells around (r, c). The map must already have its full 32 rows of 32
// characters, which BuildMaps makes sure of before TileFor is called, because only the map's
// nominal size is tested here.
Neighbourhood LandAround(const MapSource& map, int r, int c) {
    auto land = [&](int rr, int cc) {
        // Counting the outside as water lets a river leave the map without a bank across its
        // mouth: for a cell in row 0 the north bit is never set.
        if (rr < 0 || cc < 0 || rr >= kMapSize || cc >= kMapSize) return false;  // water runs on off the map
        return !IsWet(map.rows[rr][cc]);
    };
    Neighbourhood n;
    if (land(r - 1, c)) n.sides |= kNorth;
    if (land(r, c + 1)) n.sides |= kEast;
    if (land(r + 1, c)) n.sides |= kSouth;
    if (land(r, c - 1)) n.sides |= kWest;
    n.corner = {land(r - 1, c + 1), land(r + 1, c + 1), land(r + 1, c - 1), land(r - 1, c - 1)};
    return n;
}

// Counts the set bits among the lowest four, so 0101 in binary gives 2. The shift binds tighter
// than the mask, so each term isolates one bit.
int Bits(int sides) { return (sides & 1) + (sides >> 1 & 1) + (sides >> 2 & 1) + (sides >> 3 & 1); }

// Whether the river tiles can draw this water: at most one land corner
// between two water sides (open water), and none across from a single bank.
bool RiverDrawable(const Neighbourhood& n) {
    // Adding the flags counts the true ones. With no bank, a single land corner has a tile of its
    // own, but two or more cannot be shown together.
    const int corners = n.corner[0] + n.corner[1] + n.corner[2] + n.corner[3];
    if (n.sides == 0) return corners <= 1;
    // the corners away from a single bank: for a north bank, SE and SW
    const std::array<std::array<int, 2>, 4> far = {
        {{kSouthEast, kSouthWest}, {kSouthWest, kNorthWest}, {kNorthWest, kNorthEast}, {kNorthEast, kSouthEast}}};
    // Row k of the table belongs to kSideBits[k], so the two must stay in the same order. A north
    // bank with land to the south-east fails here.
    for (int k = 0; k < 4; ++k)
        if (n.sides == kSideBits[k]) return !n.corner[far[k][0]] && !n.corner[far[k][1]];
    // Two or more banks get here, and their diagonals do not count against them; RiverTile looks
    // at one diagonal itself where two banks meet.
    return true;
}

// Chooses the drawing from the land sides first and uses diagonals only to refine it. It returns a
// tile for any neighbourhood, including those RiverDrawable rejects, so the map is still filled
// when TileFor warns.
int RiverTile(const Neighbourhood& n) {
    if (n.sides == 0) {
        // The first land corner in the order NE, SE, SW, NW wins. With land at both SE and NW the
        // SE tile is drawn, and RiverDrawable has that cell reported.
        for (int k = 0; k < 4; ++k)
            if (n.corner[k]) return kRiverCornerTile[k];
        return kTileRiverOpen;
    }
    // The comparisons are for exact equality, so a cell with land to the north and east does not
    // match the plain north bank; it goes on to the patterns with more sides.
    for (int k = 0; k < 4; ++k) {
        if (n.sides == kSideBits[k]) return kRiverBankTile[k];
        // two banks meeting: a narrow stream bends round land on the inside,
        // broad water keeps water there
        if (n.sides == kCornerSides[k]) return n.corner[kBendInside[k]] ? kRiverBendTile[k] : kRiverBroadCornerTile[k];
        if (n.sides == kEndSides[k]) return kRiverEndTile[k];
    }
    if (n.sides == (kNorth | kSouth)) return kTileRiverNorthSouth;
    if (n.sides == (kEast | kWest)) return kTileRiverEastWest;
    // Whatever matches none of the bank patterns above is drawn as a pond.
    return kTilePond;
}

// The coast runs straight: open sea or one shore. Any other shape takes the
// first of its shores and is reported, so the map can be mended.
int SeaTile(const Neighbourhood& n, bool& odd) {
    // A cell is odd with two or more shores, or with none but land on a diagonal. A single shore
    // with land on its corners is an ordinary straight coast.
    odd = Bits(n.sides) > 1 || (n.sides == 0 && (n.corner[0] || n.corner[1] || n.corner[2] || n.corner[3]));
    for (int k = 0; k < 4; ++k)
        if (n.sides & kSideBits[k]) return kSeaShoreTile[k];
    return kTileSeaOpen;
}

// Turns one legend character into a tile number. Woods, bamboo and reeds also depend on the cell's
// position and water on its neighbours; the other characters map directly. A tile comes back even
// after a problem, so one bad character does not leave a hole in the grid.
int TileFor(const MapSource& map, int r, int c, const std::string& path, Diagnostics& diag) {
    const char ch = map.rows[r][c];
    switch (ch) {
        case '.': return kTileGrass;
        case ':': return kTileRoad;
        case 'C': return kTileCity;
        case '^': return kTileMountain;
        case 'n': return kTileHills;
        // Variant gives 0..2 here, so three consecutive tile numbers from kTileForestFirst must be
        // forest drawings; the next three cases need two each.
        case 'T': return kTileForestFirst + Variant(map.number, r, c, 3);
        case 't': return kTileWoodsFirst + Variant(map.number, r, c, 2);
        case 'b': return kTileBambooFirst + Variant(map.number, r, c, 2);
        case 'r': return kTileReedsFirst + Variant(map.number, r, c, 2);
        case 'h': return kTileHamlet;
        case '#': return kTileBridge;
        case '~': {
            const Neighbourhood n = LandAround(map, r, c);
            if (!RiverDrawable(n))
                diag.Warning(path, map.line + 1 + r,
                             "map " + map.name + ": the water at column " + std::to_string(c) +
                                 " meets land at a corner no tile draws (a stream running into broad water)");
            return RiverTile(n);
        }
        case 'w': {
            bool odd = false;
            const int tile = SeaTile(LandAround(map, r, c), odd);
            if (odd)
                diag.Warning(path, map.line,
                             "map " + map.name + ": the sea at row " + std::to_string(r) + ", column " +
                                 std::to_string(c) + " has shores on opposite sides");
            return tile;
        }
        default:
            // An unknown character is an error, unlike the odd water shapes, and grass merely
            // stands in so that the remaining cells can still be read.
            diag.Error(path, map.line + 1 + r,
                       std::string("map ") + map.name + ": unknown tile character '" + ch + "'");
            return kTileGrass;
    }
}

// Draws the grids and fills mapByName, which BuildApproaches later uses to find each city's
// battlefield. Problems are collected rather than ending the loop, so one run reports as many as
// it can.
void BuildMaps(const Sources& s, Tables& t, std::map<std::string, int>& mapByName, Diagnostics& diag) {
    const std::string path = s.dir + "/maps.txt";
    std::array<bool, kMapCount> seen{};
    for (const MapSource& m : s.maps) {
        if (m.number < 0 || m.number >= kMapCount) {
            diag.Error(path, m.line, "map numbers are 0.." + std::to_string(kMapCount - 1));
            continue;
        }
        // A repeated number is reported but still processed, so the later drawing replaces the
        // earlier one.
        if (seen[m.number]) diag.Error(path, m.line, "map " + std::to_string(m.number) + " is drawn twice");
        seen[m.number] = true;
        mapByName[m.name] = m.number;
        // TileFor indexes rows without checking their length, so a map of the wrong size is
        // skipped. Its grid stays at tile 0, which CheckMaps rejects; its name is already
        // registered, so places referring to it still resolve.
        if (m.rows.size() != static_cast<size_t>(kMapSize)) continue;
        bool rowsOk = true;
        for (const std::string& row : m.rows) rowsOk = rowsOk && row.size() == static_cast<size_t>(kMapSize);
        if (!rowsOk) continue;
        for (int r = 0; r < kMapSize; ++r)
            for (int c = 0; c < kMapSize; ++c) t.maps[m.number][r][c] = TileFor(m, r, c, path, diag);
    }
    for (int k = 0; k < kMapCount; ++k)
        if (!seen[k]) diag.Error(path, 0, "map " + std::to_string(k) + " is missing");
    // Tile numbers start at 1 and array entries at 0, so tile 1 is stored in entry 0 and tile 50
    // in entry 49.
    for (int tile = 1; tile <= kKindTableSize; ++tile) t.kindOfTile[tile - 1] = TerrainClassOf(tile);
}

// Needs the grids of BuildMaps, because the defenders' position is not written in a source but
// found from the town tile.
void BuildStarts(const Sources& s, Tables& t, Diagnostics& diag) {
    for (int m = 0; m < kMapCount; ++m) {
        const std::vector<Cell> cities = CityTiles(t.maps[m]);
        if (cities.size() != 1) {
            diag.Error(s.dir + "/maps.txt", 0,
                       "map " + std::to_string(m) + " has " + std::to_string(cities.size()) + " town tiles, not 1");
            continue;
        }
        // Stores the top left of the view, not the town itself: a town at (15, 20) is stored as
        // (13, 16), and DefenderAnchor adds the 2 and 4 back. Nothing is clamped; CheckView
        // reports a view outside the allowed range.
        t.defenderStart[m] = {cities[0].row - kAnchorRowFromView, cities[0].col - kAnchorColFromView};
    }
    const std::string path = s.dir + "/formations.txt";
    std::array<bool, kApproachCount> seen{};
    for (const ApproachSource& a : s.approaches) {
        if (a.number < 1 || a.number > kApproachCount) {
            diag.Error(path, a.line, "approaches are 1.." + std::to_string(kApproachCount));
            continue;
        }
        if (seen[a.number - 1]) diag.Error(path, a.line, "approach " + std::to_string(a.number) + " given twice");
        seen[a.number - 1] = true;
        // Sources number approaches from 1 and the tables from 0. The offsets are kept relative to
        // the anchor, so the same formation can be placed around the camp or around the town.
        t.approachStart[a.number - 1] = {a.anchor.row - kAnchorRowFromView, a.anchor.col - kAnchorColFromView};
        t.formation[a.number - 1] = a.offsets;
    }
    for (int k = 0; k < kApproachCount; ++k)
        if (!seen[k]) diag.Error(path, 0, "approach " + std::to_string(k + 1) + " is missing");
}

struct Geo {
    double east = 0, north = 0;
};

// Direction from a to b, degrees clockwise from north, and the distance.
void Bearing(const Geo& a, const Geo& b, double& degrees, double& distance) {
    // A degree of longitude shrinks with latitude, so the eastward difference is scaled by the
    // cosine at a: at 60 degrees north, 2 degrees east count as 1 degree north. Since only a's
    // latitude is used, the distance from b to a can differ slightly.
    const double dx = (b.east - a.east) * std::cos(a.north * kPi / 180.0);
    const double dy = b.north - a.north;
    // Passing dx first makes the angle run clockwise from north: due east gives 90. Due west gives
    // -90, which the next line turns into 270.
    degrees = std::atan2(dx, dy) * 180.0 / kPi;
    if (degrees < 0) degrees += 360.0;
    distance = std::hypot(dx, dy);
}

// Slots lie 45 degrees apart starting at north, so slot 2 is east. The result is the shorter way
// round: 350 degrees against slot 0 differs by 350, which becomes 10.
double AngleOff(double degrees, int slot) {
    double d = std::fabs(degrees - slot * 45.0);
    return d > 180.0 ? 360.0 - d : d;
}

// A linked neighbour seen from the city being laid out; city is a zero-based index. Distance only
// decides the order of the candidates, while degrees decides their seats.
struct Candidate {
    int city;
    double degrees, distance;
};

// Seats the linked neighbours (city indices; -1 leaves an approach free) on the approaches so that each arrives as near
// to its true direction as the others allow (the smallest total deviation).
void SeatNeighbours(const std::vector<Candidate>& cands, std::array<int, kApproachCount>& seat) {
    // Both arrays hold a candidate's position in cands for each slot, not a city, with -1 for a
    // free slot. The translation to cities comes after the search.
    std::array<int, kApproachCount> best{};
    best.fill(-1);
    double bestCost = 1e18;
    std::array<int, kApproachCount> cur{};
    cur.fill(-1);
    // A depth-first search that seats candidate i and then calls itself for the next; the lambda
    // receives itself as a parameter because it cannot name itself. Eight candidates give at most
    // 40320 complete seatings.
    auto search = [&](auto&& self, size_t i, double cost) -> void {
        // Deviations are never negative, so a partial seating that already costs as much as the
        // best cannot improve on it. The equality also makes the first of several equal seatings
        // stay.
        if (cost >= bestCost) return;
        if (i == cands.size()) {
            bestCost = cost;
            best = cur;
            return;
        }
        for (int slot = 0; slot < kApproachCount; ++slot) {
            if (cur[slot] >= 0) continue;
            cur[slot] = static_cast<int>(i);
            // With neighbours at 10 and 20 degrees, slots 0 and 1 cost 10 + 25 = 35, while
            // swapping them costs 35 + 20 = 55, so the first seating is kept. The slot is cleared
            // afterwards for the next attempt.
            self(self, i + 1, cost + AngleOff(cands[i].degrees, slot));
            cur[slot] = -1;
        }
    };
    search(search, 0, 0.0);
    for (int slot = 0; slot < kApproachCount; ++slot) seat[slot] = best[slot] >= 0 ? cands[best[slot]].city : -1;
}

// Sets each city's battlefield and its eight approaches. Linked neighbours are seated first,
// because an army from one must find an approach; other places only fill what is left.
void BuildApproaches(const Sources& s, const Links& links, Tables& t, const std::map<std::string, int>& mapByName,
                     Diagnostics& diag) {
    const std::string path = s.dir + "/places.txt";
    std::map<std::string, const PlaceSource*> byName;
    for (const PlaceSource& p : s.places) {
        // The later entry replaces the earlier one after the error. The map stores pointers into
        // s.places, which stays unchanged while they are in use.
        if (byName.count(p.name)) diag.Error(path, p.line, p.name + " is listed twice");
        byName[p.name] = &p;
    }
    std::array<Geo, kCityCount> geo{};
    for (int c = 0; c < kCityCount; ++c) {
        const auto it = byName.find(kPlaceNames[c]);
        if (it == byName.end()) {
            diag.Error(path, 0, std::string(kPlaceNames[c]) + " is missing");
            continue;
        }
        geo[c] = {it->second->east, it->second->north};
        const auto field = mapByName.find(it->second->field);
        if (field == mapByName.end())
            diag.Error(path, it->second->line, "\"" + it->second->field + "\" is not a map of maps.txt");
        else
            t.mapOfCity[c] = field->second;
    }
    // The loop above finds expected places that are not listed; this one finds listed places that
    // are not expected, such as a misspelt name.
    for (const auto& [name, place] : byName)
        if (std::find_if(kPlaceNames.begin(), kPlaceNames.end(), [&](const char* n) { return name == n; }) ==
            kPlaceNames.end())
            diag.Error(path, place->line, name + " is not one of the fifty places");

    // Links are directed and numbered from 1. Recording both directions in sets makes a pair
    // listed both ways count once, and a link from a city to itself is ignored.
    std::array<std::set<int>, kCityCount> linked;
    for (const auto& [from, to] : links.pairs) {
        if (from == to) continue;
        linked[to - 1].insert(from - 1);
        linked[from - 1].insert(to - 1);
    }
    for (int c = 0; c < kCityCount; ++c) {
        std::vector<Candidate> cands;
        for (int n : linked[c]) {
            Candidate cand{n, 0, 0};
            Bearing(geo[c], geo[n], cand.degrees, cand.distance);
            cands.push_back(cand);
        }
        std::array<int, kApproachCount> seat{};
        // SeatNeighbours completes a seating only if each candidate gets its own slot. With nine
        // it would never finish one and would leave all the seats free, so the list is cut to
        // eight after the error.
        if (cands.size() > static_cast<size_t>(kApproachCount)) {
            diag.Error(links.path, 0,
                       std::string(kPlaceNames[c]) + " has " + std::to_string(cands.size()) +
                           " linked neighbours; a battlefield has only 8 approaches");
            cands.resize(kApproachCount);
        }
        // Nearest first, with the city index settling equal distances, so the result does not
        // depend on the sort's treatment of ties. The order only matters to the search when two
        // seatings cost the same.
        std::sort(cands.begin(), cands.end(), [](const Candidate& a, const Candidate& b) {
            return a.distance != b.distance ? a.distance < b.distance : a.city < b.city;
        });
        SeatNeighbours(cands, seat);
        // Free approaches go to the nearest other places in about that direction.
        std::set<int> used(linked[c].begin(), linked[c].end());
        for (int slot = 0; slot < kApproachCount; ++slot) {
            if (seat[slot] >= 0) continue;
            int bestCity = -1;
            double bestScore = 1e18;
            for (int n = 0; n < kCityCount; ++n) {
                // A city cannot be its own approach, and a place already seated or linked must not
                // appear twice; CheckApproaches treats both as errors.
                if (n == c || used.count(n)) continue;
                double deg = 0, dist = 0;
                Bearing(geo[c], geo[n], deg, dist);
                const double off = AngleOff(deg, slot) / 45.0;
                // Being off direction weighs more and more: a place straight ahead scores its
                // distance, one 45 degrees off twice that, and one 90 degrees off five times. So a
                // place at distance 3 dead ahead beats one at distance 2 that is 45 degrees off.
                const double score = dist * (1.0 + off * off);
                if (score < bestScore) {
                    bestScore = score;
                    bestCity = n;
                }
            }
            // Marking the place as used keeps later slots from taking it, so lower slots choose
            // first. At most seven places are seated while a slot is open, which leaves at least
            // 42 others to choose from.
            used.insert(bestCity);
            seat[slot] = bestCity;
        }
        // Stored as city numbers from 1, like the links, although the row index c starts at 0.
        for (int slot = 0; slot < kApproachCount; ++slot) t.cityApproaches[c][slot] = seat[slot] + 1;
    }
}

// Copies the factors unchanged as flat blocks, which relies on both structs declaring these arrays
// with the same dimensions. Their values are tested later in CheckCombat.
void BuildCombat(const Sources& s, Tables& t) {
    std::copy(&s.attack[0][0], &s.attack[0][0] + kTerrainClasses * kTroopTypes, &t.attack[0][0]);
    std::copy(&s.defence[0][0], &s.defence[0][0] + kTerrainClasses * kTroopTypes, &t.defence[0][0]);
    std::copy(&s.movement[0][0], &s.movement[0][0] + kMoveKinds * kTroopTypes, &t.movement[0][0]);
    std::copy(&s.arms[0][0], &s.arms[0][0] + kTroopTypes * kTroopTypes, &t.arms[0][0]);
}

// Fills the stratagem rows and idByName, then resolves the names each troop type learns.
// BuildSpecials needs the same finished map, so it has to run afterwards.
void BuildStratagems(const Sources& s, Tables& t, std::map<std::string, int>& idByName, Diagnostics& diag) {
    const std::string path = s.dir + "/stratagems.txt";
    std::array<bool, kStratagemsDefined> seen{};
    for (const StratagemSource& st : s.stratagems) {
        if (st.id < 0 || st.id >= kStratagemsDefined) {
            diag.Error(path, st.line, "stratagem ids are 0.." + std::to_string(kStratagemsDefined - 1));
            continue;
        }
        if (seen[st.id]) diag.Error(path, st.line, "stratagem " + std::to_string(st.id) + " is given twice");
        if (idByName.count(st.name)) diag.Error(path, st.line, "the name " + st.name + " is used twice");
        seen[st.id] = true;
        idByName[st.name] = st.id;
        t.skillNames[st.id] = st.name;
        auto& row = t.skill[st.id];
        // The row layout is id in column 0, power in 2, weather in 5..9, user terrain in 10..17,
        // target terrain in 18..25 and troops in 26..31. Columns 1, 3 and 4 stay 0. CanWork reads
        // the same positions, so both must change together.
        row[0] = st.id;
        row[2] = st.power;
        std::copy(st.weather.begin(), st.weather.end(), row.begin() + 5);
        std::copy(st.user.begin(), st.user.end(), row.begin() + 10);
        std::copy(st.target.begin(), st.target.end(), row.begin() + 18);
        std::copy(st.troops.begin(), st.troops.end(), row.begin() + 26);
    }
    for (int k = 0; k < kStratagemsDefined; ++k)
        if (!seen[k]) diag.Error(path, 0, "stratagem " + std::to_string(k) + " is missing");

    const std::string troopsPath = s.dir + "/troops.txt";
    for (int troop = 0; troop < kTroopTypes; ++troop) {
        const auto& learns = s.learns[troop];
        if (learns.empty()) diag.Error(troopsPath, 0, "troop type " + std::to_string(troop) + " learns nothing");
        for (const LearnedStratagem& l : learns) {
            const auto it = idByName.find(l.name);
            if (it == idByName.end()) {
                diag.Error(troopsPath, l.line, l.name + " is not a stratagem of stratagems.txt");
                continue;
            }
            if (l.level < 1 || l.level > kLevels)
                diag.Error(troopsPath, l.line, "levels are 1.." + std::to_string(kLevels));
            // The list keeps the order of the source, since the counts per level refer to its
            // first entries.
            t.troopStratagems[troop].push_back(it->second);
        }
        // Each count says how much of the list a level opens: stratagems learned at levels 1, 1
        // and 3 give 2, 2, 3 and then 3 up to level 20. Unresolved names are left out here as they
        // are in the list, so a count never exceeds its length.
        for (int level = 1; level <= kLevels; ++level) {
            int count = 0;
            for (const LearnedStratagem& l : learns)
                if (l.level <= level && idByName.count(l.name)) ++count;
            t.stratagemsByLevel[troop][level - 1] = count;
        }
        // A count can only stand for the first entries of the list if levels never go down.
        // Learning at levels 5 and then 2 would give level 2 a count of 1, which would point at
        // the level 5 stratagem.
        for (size_t i = 1; i < learns.size(); ++i)
            if (learns[i].level < learns[i - 1].level)
                diag.Error(troopsPath, learns[i].line,
                           "the menu offers stratagems in this order, so levels must not go down");
    }
}

// Turns names of generals and stratagems into ids, period by period. An unknown stratagem is an
// error, while an unknown general or an absent roster is only a warning; either way the row is
// left out.
void BuildSpecials(const Sources& s, const BuildInputs& in, Tables& t, const std::map<std::string, int>& idByName,
                   Diagnostics& diag) {
    const std::string path = s.dir + "/specials.txt";
    for (int p = 0; p < kPeriods; ++p) {
        const GeneralRoster& roster = in.generals[p];
        const auto& list = s.specials[p];
        // The error points at the eleventh entry, the first one too many. The loop below stops
        // after ten source entries, counting those it skips.
        if (list.size() > static_cast<size_t>(kMaxSpecials))
            diag.Error(path, list[kMaxSpecials].line,
                       "at most " + std::to_string(kMaxSpecials) + " famous generals a period");
        if (!roster.present) {
            if (!list.empty())
                diag.Warning(path, list.front().line,
                             "no generals for period " + std::to_string(p + 1) + " (" + roster.path + "): specialhero" +
                                 std::to_string(p + 1) + ".sdt stays empty");
            continue;
        }
        std::set<int> seenGenerals;
        for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kMaxSpecials); ++i) {
            const SpecialSource& sp = list[i];
            const auto st = idByName.find(sp.stratagem);
            if (st == idByName.end()) {
                diag.Error(path, sp.line, sp.stratagem + " is not a stratagem of stratagems.txt");
                continue;
            }
            if (st->second == 0) {
                diag.Error(path, sp.line, "stratagem 0 ends the famous generals' table; choose another");
                continue;
            }
            // A general's id is the position of the name in the roster, so the first name in the
            // list is id 0. If a name occurs twice, the first occurrence is taken.
            const auto g = std::find(roster.names.begin(), roster.names.end(), sp.general);
            if (g == roster.names.end()) {
                diag.Warning(path, sp.line,
                             sp.general + " is not among the generals of period " + std::to_string(p + 1) + " (" +
                                 roster.path + ")");
                continue;
            }
            const int id = static_cast<int>(g - roster.names.begin());
            if (!seenGenerals.insert(id).second) {
                diag.Error(path, sp.line, sp.general + " is listed twice in period " + std::to_string(p + 1));
                continue;
            }
            t.specials[p].emplace_back(id, st->second);
        }
    }
}

}  // namespace

// Returns all matches in row order rather than the first, so that callers can tell a map with no
// town from one with several.
std::vector<Cell> CityTiles(const MapGrid& map) {
    std::vector<Cell> cells;
    for (int r = 0; r < kMapSize; ++r)
        for (int c = 0; c < kMapSize; ++c)
            if (map[r][c] == kTileCity) cells.push_back({r, c});
    return cells;
}

// Undoes the subtraction in BuildStarts; both use the same two constants, so the pair stays
// consistent if the view layout changes.
Cell DefenderAnchor(const Tables& t, int map) {
    return {t.defenderStart[map].row + kAnchorRowFromView, t.defenderStart[map].col + kAnchorColFromView};
}

Cell AttackerAnchor(const Tables& t, int approach) {
    return {t.approachStart[approach].row + kAnchorRowFromView, t.approachStart[approach].col + kAnchorColFromView};
}

// Adds the offset without testing the result, which can lie off the map; CheckSide tests it before
// using it as an index.
Cell FormationCell(const Tables& t, int approach, int slot, Cell anchor) {
    return {anchor.row + t.formation[approach][slot].row, anchor.col + t.formation[approach][slot].col};
}

// The order matters: BuildStarts searches the grids that BuildMaps draws, BuildApproaches needs
// its map names, and BuildSpecials needs the stratagem ids. Tables come back even after errors,
// possibly with entries still at zero, so the result has to be read together with diag.
Tables BuildTables(const Sources& s, const BuildInputs& in, Diagnostics& diag) {
    Tables t;
    std::map<std::string, int> mapByName;
    std::map<std::string, int> idByName;
    BuildMaps(s, t, mapByName, diag);
    BuildStarts(s, t, diag);
    BuildApproaches(s, in.links, t, mapByName, diag);
    BuildCombat(s, t);
    BuildStratagems(s, t, idByName, diag);
    BuildSpecials(s, in, t, idByName, diag);
    return t;
}

}  // namespace battle
