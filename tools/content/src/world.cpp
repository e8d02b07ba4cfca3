// The fixed world: the fifty places with their map cells and size, the roads
// between them, the fifty treasures, the periods and the shipped settings.
#include <algorithm>
#include <charconv>
#include <fstream>
#include <queue>
#include <set>
#include <sstream>

#include "load.h"

namespace content {

// Accepts only a string that is a number from end to end: "12x", "+5", an empty string and a value
// too big for int all give nullopt.
std::optional<int> ParseInt(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> ParseReal(const std::string& s) {
    std::istringstream in(s);
    double v = 0;
    // Reading "1.5" runs into the end of the string and sets eof, while "1.5x" stops before the x
    // and is refused.
    if (!(in >> v) || !in.eof()) return std::nullopt;
    return v;
}

// Returns the index in world.places, or -1 when no place has the name. Links store this index, so
// the order of places must not change once it has been handed out.
int FindPlace(const World& world, const std::string& name) {
    for (size_t i = 0; i < world.places.size(); ++i)
        if (world.places[i].name == name) return static_cast<int>(i);
    return -1;
}

// The fifty names are fixed (FORMAT.md): every source names places by them,
// in this order.
static const char* const kPlaceNames[kPlaceCount] = {
    "襄平", "北平",   "蓟",   "南皮", "平原",   "晋阳", "邺",     "北海",   "下邳", "小沛", "寿春", "濮阳", "陈留",
    "许昌", "汝南",   "洛阳", "宛",   "长安",   "上庸", "安定",   "天水",   "武威", "新野", "襄阳", "江夏", "江陵",
    "长沙", "武陵",   "桂阳", "零陵", "庐江",   "建业", "吴",     "会稽",   "汉中", "梓潼", "江州", "成都", "建宁",
    "云南", "虎牢关", "潼关", "武关", "阳平关", "剑阁", "白帝城", "濡须口", "合肥", "街亭", "官渡"};

// Reports every problem it finds in a row instead of stopping at the first. A row with eight
// fields is stored even when some values are refused, and the refused values are simply not copied
// into it.
void LoadPlaces(const Source& src, World& world, Diag& diag) {
    const std::string shown = src.Shown("world/places.txt");
    auto lines = ReadSource(src.Path("world/places.txt"), shown, diag, true);
    if (!lines) return;
    std::map<std::pair<int, int>, int> cells;  // cell -> line
    for (const SourceLine& l : *lines) {
        // name column row longitude latitude farmlandMax commerceMax populationMax
        if (l.fields.size() != 8) {
            diag.Error(shown, l.no, "expected: NAME COLUMN ROW LONGITUDE LATITUDE FARMLAND COMMERCE POPULATION");
            // A row skipped here takes no index, so the names after it are compared with the wrong
            // entries of kPlaceNames and are reported as well.
            continue;
        }
        const int index = static_cast<int>(world.places.size());
        if (index >= kPlaceCount) {
            diag.Error(shown, l.no, "more than " + std::to_string(kPlaceCount) + " places");
            // One message is enough for surplus rows. Stopping here also keeps index inside
            // kPlaceNames.
            break;
        }
        Place p;
        p.name = l.fields[0];
        p.line = l.no;
        if (p.name != kPlaceNames[index]) {
            diag.Error(shown, l.no,
                       "place " + std::to_string(index) + " must be " + kPlaceNames[index] + ", not " + p.name);
        }
        auto gbk = ToGbk(p.name);
        // The comparison is >=, so an accepted name leaves at least one byte of its slot free.
        if (!gbk || static_cast<int>(gbk->size()) >= kNameSlotBytes) {
            diag.Error(shown, l.no,
                       "name " + p.name + " does not fit a " + std::to_string(kNameSlotBytes) + "-byte slot");
        } else {
            p.gbk = *gbk;
        }
        auto col = ParseInt(l.fields[1]);
        auto row = ParseInt(l.fields[2]);
        auto lon = ParseReal(l.fields[3]);
        auto lat = ParseReal(l.fields[4]);
        auto farm = ParseInt(l.fields[5]);
        auto comm = ParseInt(l.fields[6]);
        auto pop = ParseInt(l.fields[7]);
        // The two presence tests come first because the range tests dereference the optionals.
        if (!col || !row || *col < 0 || *col >= kGridColumns || *row < 0 || *row >= kGridRows) {
            diag.Error(shown, l.no, "cell must be a column 0..11 and a row 0..8");
        } else {
            // The cell is kept even if one of the checks below complains; they only report. With
            // 12 columns, column 1 of row 8 is cell 8 * 12 + 1 = 97, past the limit of 96, while
            // column 0 of row 8 is cell 96 and fails as part of the outer ring instead.
            p.column = *col;
            p.row = *row;
            // The side panel names only cells up to 96, and a city on the outer
            // ring would start the map with the arrow on a screen edge.
            if (p.row * kGridColumns + p.column > kLastNamedCell)
                diag.Error(shown, l.no,
                           "cell (" + l.fields[1] + ", " + l.fields[2] + ") is past cell " +
                               std::to_string(kLastNamedCell) + ", whose names the map never shows");
            else if (p.column == 0 || p.row == 0 || p.column == kGridColumns - 1 || p.row == kGridRows - 1)
                diag.Error(shown, l.no,
                           "cell (" + l.fields[1] + ", " + l.fields[2] +
                               ") lies on the map's outer ring: use columns 1..10 and rows 1..7");
            // emplace leaves an existing entry alone, so a third place on the same cell is still
            // reported against the line that took it first.
            auto [it, fresh] = cells.emplace(std::make_pair(*col, *row), l.no);
            if (!fresh)
                diag.Error(shown, l.no,
                           "cell (" + l.fields[1] + ", " + l.fields[2] + ") is already taken by the place on line " +
                               std::to_string(it->second));
        }
        if (!lon || !lat || *lon < 95 || *lon > 130 || *lat < 18 || *lat > 45) {
            diag.Error(shown, l.no, "longitude/latitude out of the map");
        } else {
            p.lon = *lon;
            p.lat = *lat;
        }
        // The three values are stored together or not at all: one bad number keeps the other two
        // out of the place too.
        if (!farm || !comm || !pop || *farm < 0 || *farm > 9999 || *comm < 0 || *comm > 9999 || *pop < 0 ||
            *pop > 999999) {
            diag.Error(shown, l.no, "farmland and commerce must be 0..9999, population 0..999999");
        } else {
            p.farmlandMax = *farm;
            p.commerceMax = *comm;
            p.populationMax = *pop;
        }
        // Stored despite earlier errors so that the next row gets the next index and is checked
        // against its own fixed name.
        world.places.push_back(std::move(p));
    }
    if (world.places.size() != kPlaceCount)
        diag.Error(shown, 0,
                   "expected " + std::to_string(kPlaceCount) + " places, found " + std::to_string(world.places.size()));
    // The ruler-choice map marks each city with a 10 x 10 square: two markers
    // closer than that would hide each other.
    for (size_t a = 0; a < world.places.size(); ++a)
        for (size_t b = a + 1; b < world.places.size(); ++b) {
            auto ma = WhoMarker(world.places[a]);
            auto mb = WhoMarker(world.places[b]);
            // Squares overlap only if they are closer than 10 on both axes. Markers 10 apart on
            // one axis touch but do not cover each other, whatever the other axis says. The later
            // place of the pair gets the message.
            if (std::abs(ma[0] - mb[0]) < 10 && std::abs(ma[1] - mb[1]) < 10)
                diag.Error(shown, world.places[b].line,
                           world.places[b].name + "'s marker on the small map overlaps " + world.places[a].name + "'s");
        }
}

// Turns city names into indices, so the places must be loaded first. After the rows are read it
// checks the road network as a whole, which takes a complete set of places.
void LoadLinks(const Source& src, World& world, Diag& diag) {
    const std::string shown = src.Shown("world/links.txt");
    auto lines = ReadSource(src.Path("world/links.txt"), shown, diag, true);
    if (!lines) return;
    std::set<std::pair<int, int>> seen;
    for (const SourceLine& l : *lines) {
        // "A B" is a road both ways, "A > B" a one-way road.
        Link link;
        link.line = l.no;
        std::string a, b;
        if (l.fields.size() == 2) {
            a = l.fields[0];
            b = l.fields[1];
        } else if (l.fields.size() == 3 && l.fields[1] == ">") {
            a = l.fields[0];
            b = l.fields[2];
            link.oneWay = true;
        } else {
            diag.Error(shown, l.no, "expected: CITY CITY (both ways) or CITY > CITY (one way)");
            continue;
        }
        link.from = FindPlace(world, a);
        link.to = FindPlace(world, b);
        // If both names are unknown, the message names only the first one.
        if (link.from < 0 || link.to < 0) {
            diag.Error(shown, l.no, "unknown city " + (link.from < 0 ? a : b));
            continue;
        }
        if (link.from == link.to) {
            diag.Error(shown, l.no, "a road from " + a + " to itself");
            continue;
        }
        // The set holds directed pairs, and a two-way road enters both directions. So "A B"
        // followed by "A > B" or "B A" counts as a repeat, but "A > B" together with "B > A" is
        // accepted as two one-way roads. For a one-way road the second insert is never reached.
        if (!seen.insert({link.from, link.to}).second || (!link.oneWay && !seen.insert({link.to, link.from}).second)) {
            diag.Error(shown, l.no, "road " + a + " - " + b + " is given twice");
            continue;
        }
        world.links.push_back(link);
    }
    // The graph below has kPlaceCount nodes, and its messages index world.places by node, so a
    // shorter list would be read past its end. LoadPlaces has already reported the shortage.
    if (world.places.size() != kPlaceCount) return;
    // Every city must be reachable from every other along the roads. Search
    // from the city that reaches the most, so a cut-off corner is reported by
    // its own cities' lines.
    std::vector<std::vector<int>> next(kPlaceCount), back(kPlaceCount);
    for (const Link& k : world.links) {
        next[k.from].push_back(k.to);
        back[k.to].push_back(k.from);
        if (!k.oneWay) {
            next[k.to].push_back(k.from);
            back[k.from].push_back(k.to);
        }
    }
    // Breadth-first search that returns a flag for each city. A city is marked when it is queued,
    // not when it is taken out, so none is queued twice and loops in the roads end the search
    // normally.
    auto reach = [](const std::vector<std::vector<int>>& graph, int start) {
        std::vector<bool> seenCity(kPlaceCount, false);
        std::queue<int> todo;
        todo.push(start);
        seenCity[start] = true;
        while (!todo.empty()) {
            int c = todo.front();
            todo.pop();
            for (int n : graph[c])
                if (!seenCity[n]) {
                    seenCity[n] = true;
                    todo.push(n);
                }
        }
        return seenCity;
    };
    int best = 0;
    long bestCount = -1;
    // Tries each city as the start. The strict comparison keeps the lowest index on a tie, so the
    // reports do not depend on chance.
    for (int start = 0; start < kPlaceCount; ++start) {
        auto r = reach(next, start);
        long count = std::count(r.begin(), r.end(), true);
        if (count > bestCount) {
            bestCount = count;
            best = start;
        }
    }
    const std::string placesShown = src.Shown("world/places.txt");
    // If best reaches every city and every city reaches best, then any city reaches any other by
    // way of best, so two searches prove the whole network. Example: with roads "X Y" and "Y > Z",
    // X and Y each reach 3 cities and Z only 1. X is chosen when it is listed first, and Z is
    // reported as having no road back to X.
    const auto forward = reach(next, best);
    const auto backward = reach(back, best);
    for (int c = 0; c < kPlaceCount; ++c) {
        // A city cut off in both directions gets only the first message. The line numbers belong
        // to the places file, which is why its name is shown here rather than that of the links
        // file.
        if (!forward[c])
            diag.Error(placesShown, world.places[c].line,
                       world.places[c].name + " cannot be reached from " + world.places[best].name +
                           " along the roads of world/links.txt");
        else if (!backward[c])
            diag.Error(placesShown, world.places[c].line,
                       "no road leads from " + world.places[c].name + " back to " + world.places[best].name +
                           " (world/links.txt)");
    }
}

// Rows whose fields cannot be read or whose number is out of order are dropped. Rows that merely
// break a rule of the game are reported and kept, so the final count reflects only the dropped or
// absent rows.
void LoadTreasureKinds(const Source& src, World& world, Diag& diag) {
    const std::string shown = src.Shown("world/treasures.txt");
    auto lines = ReadSource(src.Path("world/treasures.txt"), shown, diag, true);
    if (!lines) return;
    std::set<std::string> names;
    for (const SourceLine& l : *lines) {
        // number name force intellect horse troop
        if (l.fields.size() != 6) {
            diag.Error(shown, l.no, "expected: NUMBER NAME FORCE INTELLECT HORSE TROOP");
            continue;
        }
        TreasureKind t;
        t.line = l.no;
        auto no = ParseInt(l.fields[0]);
        auto force = ParseInt(l.fields[2]);
        auto intel = ParseInt(l.fields[3]);
        auto horse = ParseInt(l.fields[4]);
        auto troop = ParseInt(l.fields[5]);
        if (!no || !force || !intel || !horse || !troop) {
            diag.Error(shown, l.no, "number and bonuses must be integers");
            continue;
        }
        // The number must equal the position in the list plus one, so treasure n sits at index n -
        // 1. When a row is dropped the expected number stays where it was: if row 5 is malformed,
        // row 6 and all later ones are reported as out of order.
        const int expected = static_cast<int>(world.treasures.size()) + 1;
        if (*no != expected) {
            diag.Error(shown, l.no,
                       "treasure number " + l.fields[0] + " out of order: expected " + std::to_string(expected));
            continue;
        }
        t.number = *no;
        t.name = l.fields[1];
        auto gbk = ToGbk(t.name);
        // Two separate limits: characters are counted in UTF-8, then the converted bytes must
        // leave room in the slot. t.gbk is filled only when both hold.
        if (!gbk || Utf8Length(t.name) > 4 || static_cast<int>(gbk->size()) >= kNameSlotBytes) {
            diag.Error(shown, l.no, "treasure name " + t.name + " is longer than 4 characters (or not GBK)");
        } else {
            t.gbk = *gbk;
        }
        if (!names.insert(t.name).second) diag.Error(shown, l.no, "treasure name " + t.name + " is used twice");
        t.forceBonus = *force;
        t.intellectBonus = *intel;
        t.horseBonus = *horse;
        t.troopType = *troop;
        t.manual = t.number >= 31 && t.number <= 33;
        // The game derives a carrier's mount bonus from the treasure's number, so
        // the table must say the same: 23 the finest, then 24-25, then 26-30.
        const int tier = t.number == 23                       ? 3
                         : (t.number == 24 || t.number == 25) ? 2
                         : (t.number >= 26 && t.number <= 30) ? 1
                                                              : 0;
        // The column is compared with the value fixed by the number: treasure 25 must say 2,
        // treasure 28 must say 1 and treasure 31 must say 0. Changing a bonus in the table alone
        // therefore cannot pass.
        if (t.horseBonus != tier)
            diag.Error(shown, l.no,
                       "treasure " + std::to_string(t.number) + " must give a mount bonus of " + std::to_string(tier));
        // Only the three manuals carry a troop type: 31 stands for 4, 32 for 5 and 33 for 3. Any
        // other treasure must have 0 in that column.
        const int manualTroop = t.number == 31 ? 4 : t.number == 32 ? 5 : t.number == 33 ? 3 : 0;
        if (t.troopType != manualTroop)
            diag.Error(
                shown, l.no,
                "treasure " + std::to_string(t.number) + " must stand for troop type " + std::to_string(manualTroop));
        if (t.forceBonus < 0 || t.forceBonus > 20 || t.intellectBonus < 0 || t.intellectBonus > 20)
            diag.Error(shown, l.no, "force and intellect bonuses must be 0..20");
        if (t.manual && (t.forceBonus || t.intellectBonus))
            diag.Error(shown, l.no, "a manual changes the troop type only: no force or intellect bonus");
        world.treasures.push_back(std::move(t));
    }
    if (world.treasures.size() != kTreasureCount)
        diag.Error(shown, 0,
                   "expected " + std::to_string(kTreasureCount) + " treasures, found " +
                       std::to_string(world.treasures.size()));
}

// Reads only the list of periods; their contents are filled in later by LoadPeriod.
void LoadPeriodList(const Source& src, World& world, Diag& diag) {
    const std::string shown = src.Shown("world/periods.txt");
    auto lines = ReadSource(src.Path("world/periods.txt"), shown, diag, true);
    if (!lines) return;
    for (const SourceLine& l : *lines) {
        // number year month stem
        if (l.fields.size() != 4) {
            diag.Error(shown, l.no, "expected: NUMBER YEAR MONTH STEM");
            continue;
        }
        Period p;
        auto n = ParseInt(l.fields[0]);
        auto year = ParseInt(l.fields[1]);
        auto month = ParseInt(l.fields[2]);
        // The presence tests guard the dereferences after them. The number must be one more than
        // the periods accepted so far, so after a refused row the following ones are refused as
        // well.
        if (!n || *n != static_cast<int>(world.periods.size()) + 1 || !year || !month || *month < 1 || *month > 12) {
            diag.Error(shown, l.no, "periods are numbered 1, 2, ... in order, with a year and a month 1..12");
            continue;
        }
        p.number = *n;
        p.year = *year;
        p.month = *month;
        p.stem = l.fields[3];
        // Counts bytes, not characters: a stem of 42 bytes gives 49 and passes, one of 43 gives 50
        // and is reported. The period is still added.
        if (p.stem.size() + 7 > 49) diag.Error(shown, l.no, "stem too long for a list path");
        world.periods.push_back(std::move(p));
    }
    if (world.periods.empty() || world.periods.size() > 8) diag.Error(shown, 0, "expected 1..8 periods");
}

// Reads the file whole, without ReadSource, because blank lines, comment lines and indentation
// must survive into the output.
static std::optional<std::string> ReadIni(const Source& src, const std::string& rel, Diag& diag) {
    std::ifstream in(src.Path(rel), std::ios::binary);
    if (!in) {
        diag.Error(src.Shown(rel), 0, "cannot open the file");
        return std::nullopt;
    }
    std::string text, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Each line gets a bare newline, so CRLF and LF files give the same text, and a last line
        // without a line end gains one.
        text += line + "\n";
    }
    auto gbk = ToGbk(text);
    // The conversion covers the whole text at once, so a single character without a GBK form
    // rejects the file, and the message cannot name its line.
    if (!gbk) diag.Error(src.Shown(rel), 0, "not valid GBK");
    return gbk;
}

// The two files are independent: if one fails, its text is left unset and the other is still
// loaded.
void LoadIni(const Source& src, World& world, Diag& diag) {
    if (auto s = ReadIni(src, "ini/startup.ini", diag)) world.startupIni = *s;
    if (auto s = ReadIni(src, "ini/version.ini", diag)) world.versionIni = *s;
}

// Runs the loaders in a fixed order and does not stop on errors, so one run collects the
// complaints about all the tables. The World it returns may be incomplete; what went wrong is
// recorded in diag. LoadPlaces must come before LoadLinks, and both tables of fixed size must come
// before the periods.
World LoadWorld(const fs::path& sourceDir, Diag& diag) {
    Source src{sourceDir};
    World world;
    LoadKeys(src, world, diag);
    LoadConstants(src, world, diag);
    LoadMenus(src, world, diag);
    LoadPlaces(src, world, diag);
    LoadLinks(src, world, diag);
    LoadTreasureKinds(src, world, diag);
    LoadPeriodList(src, world, diag);
    LoadIni(src, world, diag);
    // Period files are read only when places and treasures have their full number, since otherwise
    // a short table could set off a flood of follow-up errors. Only the counts are tested, so rows
    // with other errors do not hold the periods back.
    if (world.places.size() == kPlaceCount && world.treasures.size() == kTreasureCount)
        for (Period& p : world.periods) LoadPeriod(src, world, p, diag);
    return world;
}

}  // namespace content
