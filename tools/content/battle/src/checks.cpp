// Checks on the finished battle tables. Each one guards a way the battle
// could go wrong with bad data: a unit placed in a lake, an army arriving at
// no approach, a defence of 0 in a division, a stratagem without a name.
#include <algorithm>
#include <cmath>
#include <queue>
#include <set>

#include "battle_data.h"
#include "tile_set.h"

namespace battle {

// Grid accesses at computed cells in these checks depend on this test coming first, because rows
// and columns outside 0..31 would index past the arrays.
bool OnMap(Cell c) { return c.row >= 0 && c.col >= 0 && c.row < kMapSize && c.col < kMapSize; }

bool PassableForInfantry(const Tables& t, int map, Cell c) {
    if (!OnMap(c)) return false;
    const int tile = t.maps[map][c.row][c.col];
    if (tile < 1 || tile > kKindTableSize || IsWaterTile(tile)) return false;
    const int kind = t.kindOfTile[tile - 1];
    return kind >= 0 && kind < kMoveKinds && t.movement[kind][0] < kInfantryPoints;
}

// Stratagems 0 and 6 fail in weather 4 and 5, 16 works only in 1 and 2, and 8, 9, 21 and 22 work
// in any. The default refuses weather 5 up to id 23, so 23 fails there while 24 is allowed.
bool WeatherAllows(int stratagem, int weather) {
    switch (stratagem) {
        case 0:
        case 6: return weather != 4 && weather != 5;
        case 8:
        case 9:
        case 21:
        case 22: return true;
        case 16: return weather == 1 || weather == 2;
        default: return stratagem > 23 || weather != 5;
    }
}

// The city is a zero-based index but links count from 1, hence the + 1 and - 1. The set removes a
// neighbour linked in both directions and returns the rest in ascending order, following the same
// rule as BuildApproaches.
std::vector<int> LinkedNeighbours(const Links& links, int city) {
    std::set<int> n;
    for (const auto& [from, to] : links.pairs) {
        if (to == city + 1 && from != to) n.insert(from - 1);
        if (from == city + 1 && from != to) n.insert(to - 1);
    }
    return {n.begin(), n.end()};
}

// Scouting is put in at the start because it is offered without appearing in a troop list. The set
// means CheckStratagems examines a stratagem once, however many troops or generals have it.
std::set<int> OfferedStratagems(const Tables& t) {
    std::set<int> ids = {kScoutingStratagem};
    for (const auto& list : t.troopStratagems) ids.insert(list.begin(), list.end());
    for (const auto& period : t.specials)
        for (const auto& [general, stratagem] : period) ids.insert(stratagem);
    return ids;
}

// The cast drops the fraction, so small factors can vanish: intellect 1 at level 1 gives 11 times
// the factor, which is 1 for a factor of 0.1 but 0 for 0.09.
int DefenceOf(const Tables& t, int terrainClass, int troop, int intellect, int level) {
    return static_cast<int>(intellect * (level + 10) * t.defence[terrainClass][troop]);
}

namespace {

const char* const kWhere = "battle tables";

std::string CellText(Cell c) { return "(" + std::to_string(c.row) + ", " + std::to_string(c.col) + ")"; }

// Compares the stored kinds with the tile set, then tests the tiles, towns and city assignments.
// Grids that BuildMaps skipped show up here, since their tile 0 is below the lowest allowed
// number.
void CheckMaps(const Tables& t, Diagnostics& d) {
    for (int tile = 1; tile <= kKindTableSize; ++tile)
        if (t.kindOfTile[tile - 1] != TerrainClassOf(tile))
            d.Error(kWhere, 0,
                    "tile " + std::to_string(tile) + " has kind " + std::to_string(t.kindOfTile[tile - 1]) +
                        ", its class is " + std::to_string(TerrainClassOf(tile)));
    for (int m = 0; m < kMapCount; ++m) {
        for (int r = 0; r < kMapSize; ++r)
            for (int c = 0; c < kMapSize; ++c) {
                const int tile = t.maps[m][r][c];
                // 46..50 are open ground by their kind but boats by the sprite
                // rule (16 and up), so no map may use them.
                if (tile < 1 || tile > kLastMapTile)
                    d.Error(kWhere, 0,
                            "map " + std::to_string(m) + " " + CellText({r, c}) + " has tile " + std::to_string(tile) +
                                " (maps use 1.." + std::to_string(kLastMapTile) + ")");
            }
        if (CityTiles(t.maps[m]).size() != 1) d.Error(kWhere, 0, "map " + std::to_string(m) + " needs one town tile");
    }
    // mapOfCity is used to choose one of the seven grids, so a value outside 0..6 would point at
    // no battlefield.
    for (int c = 0; c < kCityCount; ++c)
        if (t.mapOfCity[c] < 0 || t.mapOfCity[c] >= kMapCount)
            d.Error(kWhere, 0, "city " + std::to_string(c) + " fights on map " + std::to_string(t.mapOfCity[c]));
}

// The limits apply to the view origin, not the anchor. With the offsets of 2 and 4 added, the
// leader's anchor has to lie in rows 2..28 and columns 4..26.
void CheckView(Cell view, const std::string& what, Diagnostics& d) {
    if (view.row < 0 || view.row > kMaxViewTop || view.col < 0 || view.col > kMaxViewLeft)
        d.Error(kWhere, 0,
                what + " opens the view at " + CellText(view) + ", outside rows 0.." + std::to_string(kMaxViewTop) +
                    " and columns 0.." + std::to_string(kMaxViewLeft));
}

// Land path from `from` to `to` (bridges included), four-way steps.
bool LandPath(const Tables& t, int map, Cell from, Cell to) {
    // A breadth-first search. Cells are marked when queued rather than when taken out, so no cell
    // enters the queue twice and the search ends after at most 1024 cells.
    std::array<std::array<bool, kMapSize>, kMapSize> seen{};
    std::queue<Cell> q;
    if (!OnMap(from)) return false;
    q.push(from);
    seen[from.row][from.col] = true;
    while (!q.empty()) {
        const Cell c = q.front();
        q.pop();
        if (c == to) return true;
        const Cell next[4] = {{c.row - 1, c.col}, {c.row + 1, c.col}, {c.row, c.col - 1}, {c.row, c.col + 1}};
        for (const Cell n : next) {
            // Only water blocks the way; the cost of the ground is not considered. The starting
            // cell is not tested here, but CheckSide tests the camp through the leader's slot.
            if (!OnMap(n) || seen[n.row][n.col] || IsWaterTile(t.maps[map][n.row][n.col])) continue;
            seen[n.row][n.col] = true;
            q.push(n);
        }
    }
    return false;
}

// Places ten units of one side and reports those off the map, on ground foot cannot enter, or on a
// tile already taken. The caller passes the same set for both sides, so an attacker and a defender
// on one tile are found too.
void CheckSide(const Tables& t, int map, int approach, Cell anchor, const std::string& who,
               std::set<std::pair<int, int>>& taken, Diagnostics& d) {
    for (int s = 0; s < kSideSlots; ++s) {
        const Cell c = FormationCell(t, approach, s, anchor);
        const std::string unit = "map " + std::to_string(map) + ", approach " + std::to_string(approach + 1) + ": " +
                                 who + " unit " + std::to_string(s) + " at " + CellText(c);
        if (!OnMap(c)) {
            d.Error(kWhere, 0, unit + " is off the map");
            // The remaining tests make no sense for a cell outside the grid, so the unit is
            // skipped and does not reserve a tile.
            continue;
        }
        if (!PassableForInfantry(t, map, c)) d.Error(kWhere, 0, unit + " stands on ground foot cannot cross");
        if (!taken.insert({c.row, c.col}).second) d.Error(kWhere, 0, unit + " shares its tile");
    }
}

// Tries each of the seven maps with each of the eight approaches, because any approach may meet
// any map's terrain. The views and leader offsets are tested once for each start.
void CheckStarts(const Tables& t, Diagnostics& d) {
    for (int a = 0; a < kApproachCount; ++a) {
        CheckView(t.approachStart[a], "approach " + std::to_string(a + 1), d);
        // The first slot is the leader. With a zero offset the anchor is itself an occupied cell,
        // so CheckSide tests the ground at the camp and the town.
        if (!(t.formation[a][0] == Cell{0, 0}))
            d.Error(kWhere, 0, "approach " + std::to_string(a + 1) + ": the leader must stand on the anchor");
    }
    for (int m = 0; m < kMapCount; ++m) {
        CheckView(t.defenderStart[m], "the town of map " + std::to_string(m), d);
        const Cell town = DefenderAnchor(t, m);
        // A map on which BuildStarts found no single town keeps the view origin (0, 0), so its
        // anchor is (2, 4). Stopping here avoids a run of misleading messages about units placed
        // around the wrong cell.
        if (!OnMap(town) || t.maps[m][town.row][town.col] != kTileCity) {
            d.Error(kWhere, 0, "map " + std::to_string(m) + ": the defenders' anchor is not the town");
            continue;
        }
        for (int a = 0; a < kApproachCount; ++a) {
            // A new set for each approach, since different approaches are separate battles and may
            // use the same tiles.
            std::set<std::pair<int, int>> taken;
            const Cell camp = AttackerAnchor(t, a);
            CheckSide(t, m, a, camp, "attacking", taken, d);
            CheckSide(t, m, a, town, "defending", taken, d);
            // Counts four-way steps as if nothing were in the way, so the real march can only be
            // as long or longer. From (3, 5) to (8, 9) it is 5 + 4 = 9, one step too few.
            const int march = std::abs(camp.row - town.row) + std::abs(camp.col - town.col);
            if (march < kMinimumMarch)
                d.Error(kWhere, 0,
                        "map " + std::to_string(m) + ": approach " + std::to_string(a + 1) + " is only " +
                            std::to_string(march) + " steps from the town");
            if (!LandPath(t, m, camp, town))
                d.Error(kWhere, 0,
                        "map " + std::to_string(m) + ": no way over land or bridges from approach " +
                            std::to_string(a + 1) + " to the town");
        }
    }
}

// Tests that each city's eight entries are valid, distinct and include its linked neighbours. The
// entries are city numbers from 1, while c and the neighbours are indices from 0.
void CheckApproaches(const Tables& t, const Links& links, Diagnostics& d) {
    for (int c = 0; c < kCityCount; ++c) {
        const auto& row = t.cityApproaches[c];
        std::set<int> seen;
        for (int n : row) {
            // The city's own number is c + 1, so an approach leading from the city to itself is
            // caught here, along with an entry of 0.
            if (n < 1 || n > kCityCount || n == c + 1)
                d.Error(kWhere, 0, "city " + std::to_string(c) + ": approach from city number " + std::to_string(n));
            if (!seen.insert(n).second)
                d.Error(kWhere, 0, "city " + std::to_string(c) + ": city number " + std::to_string(n) + " twice");
        }
        for (int n : LinkedNeighbours(links, c))
            if (!seen.count(n + 1))
                d.Error(kWhere, 0,
                        "city " + std::to_string(c) + ": an army from linked city " + std::to_string(n) +
                            " would arrive at no approach");
    }
}

void CheckCombat(const Tables& t, Diagnostics& d) {
    for (int k = 0; k < kTerrainClasses; ++k)
        for (int troop = 0; troop < kTroopTypes; ++troop) {
            // The weakest general there is: intellect 1, level 1.
            if (DefenceOf(t, k, troop, 1, 1) < 1)
                d.Error(kWhere, 0,
                        "terrain class " + std::to_string(k) + ", troop " + std::to_string(troop) +
                            ": a defence can come out 0");
            // Written as a negated comparison so that a value that is not a number fails as well;
            // a test for <= 0 would let it through.
            if (!(t.attack[k][troop] > 0))
                d.Error(kWhere, 0,
                        "terrain class " + std::to_string(k) + ", troop " + std::to_string(troop) +
                            ": attack factor is not positive");
        }
    // The movement table has nine kinds, one more than the eight terrain classes of the attack and
    // defence tables, so it needs its own loop.
    for (int k = 0; k < kMoveKinds; ++k)
        for (int troop = 0; troop < kTroopTypes; ++troop)
            if (t.movement[k][troop] < 1)
                d.Error(kWhere, 0,
                        "terrain kind " + std::to_string(k) + ", troop " + std::to_string(troop) +
                            ": a move must cost at least 1");
    // Both orders of a pair are tested, because a against b and b against a are separate entries.
    for (int a = 0; a < kTroopTypes; ++a)
        for (int b = 0; b < kTroopTypes; ++b)
            if (!(t.arms[a][b] > 0))
                d.Error(kWhere, 0,
                        "matchup " + std::to_string(a) + " against " + std::to_string(b) + " is not positive");
}

// Whether some weather, ground and target let the stratagem's power stay
// above 0 (otherwise the game refuses it everywhere).
bool CanWork(const std::array<int, kStratagemColumns>& row, int id) {
    int p = row[2];
    // Without positive power no factor can help, so the rest of the row need not be read.
    if (p <= 0) return false;
    bool weather = false, user = false, target = false, troop = false;
    // Weather w is stored in column 4 + w, so weather 1 is column 5. The rule and the factor must
    // agree on the same weather: a positive factor only for weather 5 does not help stratagem 0.
    for (int w = 1; w <= 5; ++w) weather = weather || (WeatherAllows(id, w) && row[4 + w] > 0);
    for (int k = 0; k < kTerrainClasses; ++k) {
        user = user || row[10 + k] > 0;
        target = target || row[18 + k] > 0;
    }
    for (int tt = 0; tt < kTroopTypes; ++tt) troop = troop || row[26 + tt] > 0;
    // Weather, the two terrains and the troop can be combined freely, so one usable value in each
    // group is enough for a working case.
    return weather && user && target && troop;
}

// Tests the lists and their counts first, then the generals' own stratagems, and finally each
// stratagem that can be offered.
void CheckStratagems(const Tables& t, Diagnostics& d) {
    for (int troop = 0; troop < kTroopTypes; ++troop) {
        const auto& list = t.troopStratagems[troop];
        if (list.size() > static_cast<size_t>(kMaxTroopStratagems))
            d.Error(kWhere, 0, "troop " + std::to_string(troop) + " learns more than 20 stratagems");
        for (int level = 0; level < kLevels; ++level) {
            const int n = t.stratagemsByLevel[troop][level];
            // A count says how many entries of the list a level opens, so it must fit the list's
            // length and may not fall as the level rises: 2, 2, 3 passes and 2, 1 does not.
            if (n < 0 || n > static_cast<int>(list.size()) || (level > 0 && n < t.stratagemsByLevel[troop][level - 1]))
                d.Error(kWhere, 0,
                        "troop " + std::to_string(troop) + " level " + std::to_string(level + 1) + ": offers " +
                            std::to_string(n) + " stratagems");
        }
    }
    for (int p = 0; p < kPeriods; ++p) {
        if (t.specials[p].size() > static_cast<size_t>(kMaxSpecials))
            d.Error(kWhere, 0, "period " + std::to_string(p + 1) + " has more than 10 famous generals");
        for (const auto& [general, stratagem] : t.specials[p]) {
            if (general < 0 || general >= kMaxGenerals)
                d.Error(kWhere, 0, "period " + std::to_string(p + 1) + ": general " + std::to_string(general));
            // Id 0 marks the end of the famous generals' table, so it cannot be a signature
            // stratagem even though it has a row of its own.
            if (stratagem <= 0 || stratagem >= kStratagemsDefined)
                d.Error(kWhere, 0,
                        "period " + std::to_string(p + 1) + ": signature stratagem " + std::to_string(stratagem) +
                            " is outside 1..24");
        }
    }
    for (int id : OfferedStratagems(t)) {
        const std::string what = "stratagem " + std::to_string(id);
        // Runs before the id is used as an index into the names and rows below; an id of 25 or
        // more would reach an undefined row.
        if (id < 0 || id >= kStratagemsDefined) {
            d.Error(kWhere, 0, what + " is offered but has no row");
            continue;
        }
        if (id == kNeverGrantedStratagem) d.Error(kWhere, 0, what + " is offered but the game always refuses it");
        std::string gbk;
        // GBK stores a Chinese character in two bytes, so a name of two such characters has
        // exactly four. A name that cannot be converted fails the same test.
        if (!ToGbk(t.skillNames[id], gbk) || gbk.size() != 4)
            d.Error(kWhere, 0, what + " needs a name of two characters (\"" + t.skillNames[id] + "\")");
        if (!CanWork(t.skill[id], id)) d.Error(kWhere, 0, what + " can never work with its factors");
    }
    // Rows 25..49 exist only to fill the table's size, and every column in them, the id included,
    // must be 0.
    for (int id = kStratagemsDefined; id < kStratagemRows; ++id)
        for (int v : t.skill[id])
            if (v != 0) d.Error(kWhere, 0, "stratagem row " + std::to_string(id) + " should stay empty");
}

}  // namespace

// The checks run one after another even when an earlier one has found errors, so one run reports
// everything. Each must therefore guard its own indexing and cannot rely on the previous check
// having passed.
void CheckTables(const Tables& t, const Links& links, Diagnostics& d) {
    CheckMaps(t, d);
    CheckStarts(t, d);
    CheckApproaches(t, links, d);
    CheckCombat(t, d);
    CheckStratagems(t, d);
}

}  // namespace battle
