// One period: its rulers, generals (written by hand in rulers.txt and
// generals.txt), where each treasure lies and how far each city is developed.
#include <algorithm>
#include <set>

#include "load.h"

namespace content {

namespace {

// Shared by the four loaders of one period. The references mean they all write into the caller's
// Period and Diag, so what one loader stores the next can read. The strings are the file names as
// shown in messages; they are kept here because checks cross files, such as LoadGenerals reporting
// against rulers.txt.
struct Ctx {
    const World& world;
    Period& period;
    Diag& diag;
    std::string rulersShown, generalsShown, treasuresShown, citiesShown;
};

// Reads one ruler per line and then derives the city-to-ruler table from the lists. A faulty name
// or an unknown or repeated city is reported, but the ruler is still kept, so one pass can show
// several mistakes. A missing file leaves hasRulers false, which later checks use to stay quiet.
void LoadRulers(const Source& src, Ctx& c) {
    const std::string rel = c.period.dir + "/rulers.txt";
    auto lines = ReadSource(src.Path(rel), c.rulersShown, c.diag, false);
    if (!lines) return;
    c.period.hasRulers = true;
    std::set<std::string> names;
    std::map<int, int> cityLine;  // city -> line that lists it
    for (const SourceLine& l : *lines) {
        // A ruler needs at least a name and a capital; the cities after that are optional.
        if (l.fields.size() < 2) {
            c.diag.Error(c.rulersShown, l.no, "expected: RULER CAPITAL [CITY ...]");
            continue;
        }
        Ruler r;
        r.name = l.fields[0];
        r.line = l.no;
        auto gbk = ToGbk(r.name);
        // The byte count must stay below the slot size, not just reach it, so at least one byte of
        // the slot is left over. Four Chinese characters take 8 bytes in GBK.
        if (!gbk || Utf8Length(r.name) > 4 || static_cast<int>(gbk->size()) >= kNameSlotBytes)
            c.diag.Error(c.rulersShown, l.no, "ruler name " + r.name + " is longer than 4 characters (or not GBK)");
        if (!names.insert(r.name).second) c.diag.Error(c.rulersShown, l.no, "ruler " + r.name + " is listed twice");
        for (size_t i = 1; i < l.fields.size(); ++i) {
            int city = FindPlace(c.world, l.fields[i]);
            if (city < 0) {
                c.diag.Error(c.rulersShown, l.no, "unknown city " + l.fields[i]);
                continue;
            }
            // emplace leaves an existing entry alone, so on a repeat the iterator still gives the
            // line that listed the city first. Refusing the repeat keeps each city with a single
            // ruler, which the owner table below relies on.
            auto [it, fresh] = cityLine.emplace(city, l.no);
            if (!fresh) {
                c.diag.Error(c.rulersShown, l.no,
                             "city " + l.fields[i] + " is already listed on line " + std::to_string(it->second));
                continue;
            }
            // File order is kept on purpose: cities[0] is taken as the capital when LoadGenerals
            // checks where the ruler stands.
            r.cities.push_back(city);
        }
        c.period.rulers.push_back(std::move(r));
    }
    if (c.period.rulers.empty()) c.diag.Error(c.rulersShown, 0, "no rulers");
    if (static_cast<int>(c.period.rulers.size()) > kMaxRulers)
        c.diag.Error(c.rulersShown, 0, "more than " + std::to_string(kMaxRulers) + " rulers");
    // The table is filled only after all lines are read, because it stores positions in
    // period.rulers. A city that no ruler lists keeps -1. If the second ruler lists city 7,
    // owner[7] becomes 1.
    c.period.owner.fill(-1);
    for (size_t r = 0; r < c.period.rulers.size(); ++r)
        for (int city : c.period.rulers[r].cities) c.period.owner[city] = static_cast<int>(r);
}

// Gives the position in p.rulers, the same numbering that owner uses, so the two can be compared
// directly. With a name listed twice the first one wins; -1 means no such ruler.
int FindRuler(const Period& p, const std::string& name) {
    for (size_t i = 0; i < p.rulers.size(); ++i)
        if (p.rulers[i].name == name) return static_cast<int>(i);
    return -1;
}

// Gives the position in p.generals, which recruiterId, Ruler::general and a treasure's holder and
// finder store. The positions hold only as long as the list is not reordered or shortened.
int FindGeneral(const Period& p, const std::string& name) {
    for (size_t i = 0; i < p.generals.size(); ++i)
        if (p.generals[i].name == name) return static_cast<int>(i);
    return -1;
}

// Ties a General member to its inclusive limits and to the word used for it in messages, so one
// loop can check all the numeric fields.
struct Range {
    const char* what;
    int General::*field;
    int lo, hi;
};

// The order must match both the slots array in LoadGenerals and the columns of generals.txt from
// the fifth on, since the parsing loop uses one index for all three.
const Range kRanges[] = {
    {"level", &General::level, 1, 20},          {"force", &General::force, 1, 150},
    {"intellect", &General::intellect, 1, 150}, {"loyalty", &General::loyalty, 0, 100},
    {"character", &General::character, 0, 4},   {"troop", &General::troopType, 0, 5},
    {"soldiers", &General::soldiers, 0, 8000},  {"experience", &General::experience, 0, 99},
};

// Works in two passes. The first turns each line into a General and checks it alone; the second
// checks what needs the whole list or the rulers. LoadRulers must run first, since names of rulers
// are looked up and city owners compared here.
void LoadGenerals(const Source& src, Ctx& c) {
    const std::string rel = c.period.dir + "/generals.txt";
    auto lines = ReadSource(src.Path(rel), c.generalsShown, c.diag, false);
    if (!lines) return;
    c.period.hasGenerals = true;
    const std::string& shown = c.generalsShown;
    std::map<std::string, int> names;  // name -> line
    for (const SourceLine& l : *lines) {
        // name born serves city level force intellect loyalty character troop soldiers experience recruiter
        if (l.fields.size() != 13) {
            c.diag.Error(shown, l.no,
                         "expected 13 fields: NAME BORN SERVES CITY LEVEL FORCE INTELLECT LOYALTY CHARACTER "
                         "TROOP SOLDIERS EXPERIENCE RECRUITER (found " +
                             std::to_string(l.fields.size()) + ")");
            continue;
        }
        // Checked before the line is parsed, so the list never grows beyond kHeroSlots. Reading
        // stops here, since every further line would meet the same limit.
        if (static_cast<int>(c.period.generals.size()) >= kHeroSlots) {
            c.diag.Error(shown, l.no, "more than " + std::to_string(kHeroSlots) + " generals");
            break;
        }
        General g;
        g.line = l.no;
        g.name = l.fields[0];
        auto gbk = ToGbk(g.name);
        if (!gbk) {
            c.diag.Error(shown, l.no, "name " + g.name + " is not valid GBK");
        } else if (Utf8Length(g.name) > 4 || static_cast<int>(gbk->size()) >= kNameSlotBytes) {
            c.diag.Error(shown, l.no, "name " + g.name + " is longer than 4 characters");
        } else {
            // The GBK form is stored only when the name passed both checks. The general is still
            // added otherwise, so that other lines naming him can be resolved.
            g.gbk = *gbk;
        }
        auto [it, fresh] = names.emplace(g.name, l.no);
        if (!fresh)
            c.diag.Error(shown, l.no, "name " + g.name + " is already used on line " + std::to_string(it->second));
        auto born = ParseInt(l.fields[1]);
        if (!born) {
            c.diag.Error(shown, l.no, "birth year " + l.fields[1] + " is not a number");
        } else {
            g.born = *born;
            const int age = c.period.year - g.born;
            // Accepts ages 1 to 119 in the year of the period. With the year 200, a birth year of
            // 199 gives age 1 and passes, while 200 gives 0 and is reported.
            if (age < 1 || age >= 120)
                c.diag.Error(
                    shown, l.no,
                    g.name + " would be " + std::to_string(age) + " years old in " + std::to_string(c.period.year));
        }
        // A dash marks a free general. The text is kept next to the index because the later checks
        // must tell a free general from one whose ruler was not found.
        g.serves = l.fields[2];
        if (g.serves != "-") {
            g.ruler = FindRuler(c.period, g.serves);
            // Without rulers.txt every lookup fails, so the error is given only if the file was
            // read; otherwise each serving general would be reported.
            if (g.ruler < 0 && c.period.hasRulers)
                c.diag.Error(shown, l.no, g.serves + " is not a ruler of this period (rulers.txt)");
        }
        if (l.fields[3] != "-") {
            g.city = FindPlace(c.world, l.fields[3]);
            if (g.city < 0) c.diag.Error(shown, l.no, "unknown city " + l.fields[3]);
        }
        bool numbers = true;
        // Each pointer belongs to the kRanges entry at the same index and to column 4 + i. For i =
        // 3 that is loyalty, read from fields[7].
        int* slots[] = {&g.level,     &g.force,     &g.intellect, &g.loyalty,
                        &g.character, &g.troopType, &g.soldiers,  &g.experience};
        for (int i = 0; i < 8; ++i) {
            auto v = ParseInt(l.fields[4 + i]);
            if (!v) {
                c.diag.Error(shown, l.no, std::string(kRanges[i].what) + " '" + l.fields[4 + i] + "' is not a number");
                numbers = false;
            } else {
                *slots[i] = *v;
            }
        }
        // Skipped when one value could not be parsed, since that member was never set from the
        // line and a range error about it would mislead.
        if (numbers)
            for (const Range& r : kRanges) {
                const int v = g.*(r.field);
                if (v < r.lo || v > r.hi)
                    c.diag.Error(shown, l.no,
                                 std::string(r.what) + " " + std::to_string(v) + " is outside " + std::to_string(r.lo) +
                                     ".." + std::to_string(r.hi));
            }
        g.recruiter = l.fields[12];
        c.period.generals.push_back(std::move(g));
    }
    // References between the lines, and agreement with rulers.txt.
    for (General& g : c.period.generals) {
        // Has to wait until all lines are in, because a recruiter may stand further down the file
        // than the general he recruits.
        if (g.recruiter != "-") {
            g.recruiterId = FindGeneral(c.period, g.recruiter);
            if (g.recruiterId < 0)
                c.diag.Error(shown, g.line, "recruiter " + g.recruiter + " is not a general of this period");
            else if (g.recruiter == g.name)
                c.diag.Error(shown, g.line, g.name + " cannot be his own recruiter");
            if (g.serves != "-") c.diag.Error(shown, g.line, "only a free general has a recruiter");
        }
        // Free generals are done after these checks. Their city is not compared with an owner, so
        // they may stand in anyone's city.
        if (g.serves == "-") {
            if (g.soldiers != 0) c.diag.Error(shown, g.line, "a free general leads no soldiers");
            if (g.loyalty != 0) c.diag.Error(shown, g.line, "a free general has loyalty 0");
            continue;
        }
        // The ruler is unknown, which was reported above if rulers.txt exists. Leaving here also
        // keeps -1 from being used as an index on the next line.
        if (g.ruler < 0) continue;
        const Ruler& r = c.period.rulers[g.ruler];
        // The test for no city must come first, since the owner table is indexed with g.city in
        // the next branch.
        if (g.city < 0) {
            c.diag.Error(shown, g.line, g.name + " serves " + r.name + " but stands in no city");
        } else if (c.period.owner[g.city] != g.ruler) {
            c.diag.Error(shown, g.line,
                         g.name + " serves " + r.name + " but stands in " + c.world.places[g.city].name +
                             ", which is not " + r.name + "'s (rulers.txt)");
        }
    }
    // Each ruler must also be a general, and his index is stored here. This is reached only when
    // generals.txt was read, so without that file no ruler is linked.
    for (Ruler& r : c.period.rulers) {
        r.general = FindGeneral(c.period, r.name);
        if (r.general < 0) {
            c.diag.Error(c.rulersShown, r.line, "ruler " + r.name + " has no line in generals.txt");
            continue;
        }
        const General& g = c.period.generals[r.general];
        if (g.serves != r.name) c.diag.Error(shown, g.line, "ruler " + r.name + " must serve himself");
        // The list is empty when every city on the ruler's line was refused; then there is no
        // capital to compare with.
        if (!r.cities.empty() && g.city != r.cities[0])
            c.diag.Error(shown, g.line,
                         "ruler " + r.name + " must stand in his capital " + c.world.places[r.cities[0]].name);
        if (g.loyalty != 100) c.diag.Error(shown, g.line, "a ruler's loyalty is 100");
    }
}

// Places each treasure and hands the carried ones to their generals. It must run after
// LoadGenerals, since it looks up generals by name, reads their cities and fills their goods.
void LoadTreasures(const Source& src, Ctx& c) {
    const std::string rel = c.period.dir + "/treasures.txt";
    const std::string& shown = c.treasuresShown;
    auto lines = ReadSource(src.Path(rel), shown, c.diag, true);
    if (!lines) return;
    std::map<int, int> listed;
    bool warned = false;
    for (const SourceLine& l : *lines) {
        // treasure holder city finder present
        if (l.fields.size() != 5) {
            c.diag.Error(shown, l.no, "expected: TREASURE HOLDER CITY FINDER PRESENT");
            continue;
        }
        Placement p;
        p.line = l.no;
        const TreasureKind* kind = nullptr;
        for (const TreasureKind& t : c.world.treasures)
            if (t.name == l.fields[0]) kind = &t;
        if (!kind) {
            c.diag.Error(shown, l.no, "unknown treasure " + l.fields[0] + " (world/treasures.txt)");
            continue;
        }
        p.treasure = kind->number;
        // Keyed by the treasure's number and entered before the other columns are checked, so a
        // second line for a treasure is refused even if the first one turns out faulty.
        auto [it, fresh] = listed.emplace(p.treasure, l.no);
        if (!fresh) {
            c.diag.Error(shown, l.no,
                         "treasure " + kind->name + " is already placed on line " + std::to_string(it->second));
            continue;
        }
        auto present = ParseInt(l.fields[4]);
        if (!present || (*present != 0 && *present != 1)) {
            c.diag.Error(shown, l.no, "present must be 0 (hidden, to be found) or 1");
            continue;
        }
        p.present = *present;
        if (l.fields[2] != "-") {
            p.city = FindPlace(c.world, l.fields[2]);
            if (p.city < 0) c.diag.Error(shown, l.no, "unknown city " + l.fields[2]);
        }
        const bool namesPeople = l.fields[1] != "-" || l.fields[3] != "-";
        // With no generals loaded no name can be found, so a single note replaces an error for
        // each line. The line is still placed, without its people.
        if (namesPeople && !c.period.hasGenerals) {
            if (!warned)
                c.diag.Note(shown, l.no, "generals.txt is missing: holders and finders of this period are left out");
            warned = true;
        } else {
            if (l.fields[1] != "-") {
                p.holder = FindGeneral(c.period, l.fields[1]);
                if (p.holder < 0)
                    c.diag.Error(shown, l.no, "holder " + l.fields[1] + " is not a general of this period");
            }
            if (l.fields[3] != "-") {
                p.finder = FindGeneral(c.period, l.fields[3]);
                if (p.finder < 0)
                    c.diag.Error(shown, l.no, "finder " + l.fields[3] + " is not a general of this period");
            }
        }
        // Tests the text of the column, not p.holder, so the rules for carried treasures apply
        // even when the holder's name could not be resolved.
        if (l.fields[1] != "-") {
            if (kind->manual) c.diag.Error(shown, l.no, "a manual is never carried at the start: it lies in a city");
            if (!p.present) c.diag.Error(shown, l.no, "a carried treasure is present (1)");
            if (l.fields[3] != "-") c.diag.Error(shown, l.no, "a carried treasure has no finder");
            if (p.holder >= 0) {
                General& g = c.period.generals[p.holder];
                // The city column is optional for a carried treasure. If it is given it must agree
                // with where the holder stands.
                if (p.city >= 0 && p.city != g.city)
                    c.diag.Error(shown, l.no,
                                 "the treasure lies with " + g.name + ", who stands in " +
                                     (g.city >= 0 ? c.world.places[g.city].name : std::string("no city")));
                // A general has room for two treasures; a third is reported and not added to his
                // goods.
                if (g.goods.size() == 2)
                    c.diag.Error(shown, l.no, g.name + " already carries two treasures");
                else
                    g.goods.push_back(p.treasure);
                // The holder's city replaces whatever the line said, so the placement and the
                // general agree from here on.
                p.city = g.city;
            }
        } else {
            if (p.city < 0) c.diag.Error(shown, l.no, "a treasure nobody carries must lie in a city");
            if (p.present && l.fields[3] != "-")
                c.diag.Error(shown, l.no, "a finder only matters for a hidden treasure (present 0)");
        }
        c.period.treasures.push_back(p);
    }
    // Puts goods in order of treasure number, so the result does not depend on the order of lines
    // in treasures.txt: 7 listed before 3 becomes 3, 7.
    for (General& g : c.period.generals) std::sort(g.goods.begin(), g.goods.end());
}

void LoadCityStates(const Source& src, Ctx& c) {
    const std::string rel = c.period.dir + "/cities.txt";
    const std::string& shown = c.citiesShown;
    auto lines = ReadSource(src.Path(rel), shown, c.diag, false);
    if (!lines) return;
    for (const SourceLine& l : *lines) {
        // city farmland% commerce% population% morale floodControl
        if (l.fields.size() != 6) {
            c.diag.Error(shown, l.no, "expected: CITY FARMLAND% COMMERCE% POPULATION% MORALE FLOOD");
            continue;
        }
        int city = FindPlace(c.world, l.fields[0]);
        if (city < 0) {
            c.diag.Error(shown, l.no, "unknown city " + l.fields[0]);
            continue;
        }
        // A reference into the period's table, so the assignment at the end of the loop fills the
        // city in place. A line number other than zero marks a city already given.
        CityState& s = c.period.cities[city];
        if (s.line) {
            c.diag.Error(shown, l.no, "city " + l.fields[0] + " is already given on line " + std::to_string(s.line));
            continue;
        }
        int v[5];
        bool good = true;
        for (int i = 0; i < 5; ++i) {
            auto x = ParseInt(l.fields[1 + i]);
            if (!x || *x < 0 || *x > 100) {
                c.diag.Error(shown, l.no, "values must be 0..100");
                good = false;
                break;
            }
            v[i] = *x;
        }
        // Nothing is stored from a faulty line, so s.line stays unset and a later correct line for
        // the same city is still accepted.
        if (!good) continue;
        // The values go in by position, so the column order in cities.txt and the member order of
        // CityState have to stay in step.
        s = CityState{v[0], v[1], v[2], v[3], v[4], l.no};
    }
}

}  // namespace

// The caller must have set period.number, from which the folder is built: number 2 reads
// periods/2. The order of the calls matters, since generals refer to rulers and treasures refer to
// generals.
void LoadPeriod(const Source& src, const World& world, Period& period, Diag& diag) {
    period.dir = "periods/" + std::to_string(period.number);
    // LoadRulers returns before its own fill when rulers.txt cannot be read, so the table is set
    // to no owner here as well.
    period.owner.fill(-1);
    // The names are matched to Ctx's members by position and are all strings, so a swapped pair
    // would compile and put messages under the wrong file.
    Ctx c{world,
          period,
          diag,
          src.Shown(period.dir + "/rulers.txt"),
          src.Shown(period.dir + "/generals.txt"),
          src.Shown(period.dir + "/treasures.txt"),
          src.Shown(period.dir + "/cities.txt")};
    LoadRulers(src, c);
    if (!period.hasRulers) diag.Note(c.rulersShown, 0, "missing: this period has no rulers yet");
    LoadGenerals(src, c);
    if (!period.hasGenerals) diag.Note(c.generalsShown, 0, "missing: this period has no generals yet");
    if (period.hasRulers && !period.hasGenerals)
        diag.Note(c.rulersShown, 0, "rulers are given but generals.txt is missing: the period's tables stay empty");
    LoadTreasures(src, c);
    LoadCityStates(src, c);
    // Runs last and only when generals were read, after the period's own tables are filled.
    if (period.hasGenerals) LoadLater(src, world, period, diag);
}

}  // namespace content
