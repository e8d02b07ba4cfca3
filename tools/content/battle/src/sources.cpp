// Reading the battle's readable sources.
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "battle_data.h"

namespace battle {

// Reads the hand-written battle sources, the generals' rosters and the city links into plain
// structures, and collects messages about what is wrong in them. ReadSources runs one reader per
// source file; each pulls lines from a FileReader, checks their shape and adds to its own part of
// Sources. Faults go into Diagnostics with path and line, and reading mostly carries on, so one
// run can show many of them. Faulty entries may therefore still be in the result, and main builds
// no tables once an error is recorded.
void Diagnostics::Error(const std::string& where, int line, const std::string& message) {
    errors_.push_back(where + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message);
}

void Diagnostics::Warning(const std::string& where, int line, const std::string& message) {
    warnings_.push_back(where + (line > 0 ? ":" + std::to_string(line) : "") + ": warning: " + message);
}

namespace {

const char* const kMapsFile = "maps.txt";
const char* const kPlacesFile = "places.txt";
const char* const kFormationsFile = "formations.txt";
const char* const kTroopsFile = "troops.txt";
const char* const kStratagemsFile = "stratagems.txt";
const char* const kSpecialsFile = "specials.txt";

// The position of a name is the row number in the ground tables, so reordering the list would
// silently move the data.
const std::array<const char*, kTerrainClasses + 1> kGroundNames = {"open", "spare",  "forest", "hills", "mountains",
                                                                   "city", "bridge", "water",  "unused"};
// The position is the troop number: the column in every troop table, the row in "arms" and the
// index into learns.
const std::array<const char*, kTroopTypes> kTroopNames = {"infantry", "spearmen", "archers",
                                                          "navy",     "cavalry",  "stratagem"};

struct Line {
    int number = 0;
    // Kept uncut because in a map row every character counts as a tile, a space or "#" included.
    std::string raw;
    std::vector<std::string> words;  // comment removed
};

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// Lines of a source file; a "#" at the start of a word begins a comment.
bool ReadLines(const std::string& path, std::vector<Line>& lines) {
    // Binary mode hands over the bytes as they are, so a carriage return is removed below on every
    // platform alike; left in, it would make each map row one tile too long.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before anything is skipped, so messages point at the true line even after blanks
        // and comments.
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string text = raw;
        for (size_t i = 0; i < text.size(); ++i) {
            // "a #b" is cut to "a ", while "a#b" stays one whole word.
            if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) {
                text.resize(i);
                break;
            }
        }
        lines.push_back({number, raw, SplitWords(text)});
    }
    return true;
}

// The whole word must be a number: "12x", "+5" and an overflowing value all fail. On failure value
// may still have changed, since "12x" stores 12 before the end test refuses it.
bool ParseInt(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The empty word needs its own test, because strtod would stop at its start, which is also its
// end. Exponents such as "1e3" pass.
bool ParseReal(const std::string& word, double& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size();
}

// Only the first count names are searched, which lets a caller shut out later ones; -1 means not
// found.
int IndexOf(const std::string& word, const char* const* names, int count) {
    for (int i = 0; i < count; ++i)
        if (word == names[i]) return i;
    return -1;
}

// Holds a whole file and one reading position. Helpers take the reader by reference, so a block is
// read on from where its header ended and the caller resumes after it. An unreadable file is
// reported once and then acts as an empty one, which ends the readers' loops at once. The
// Diagnostics object must outlive the reader.
class FileReader {
public:
    FileReader(const std::string& dir, const char* name, Diagnostics& diag)
        : path_(dir + "/" + name), name_(name), diag_(diag) {
        if (!ReadLines(path_, lines_)) diag_.Error(path_, 0, "cannot read the file");
    }
    // True promises at least one word, so callers may use words[0] untested. On false, line may
    // hold the last blank or comment line that was skipped.
    bool Next(Line& line) {
        while (at_ < lines_.size()) {
            line = lines_[at_++];
            if (!line.words.empty()) return true;
        }
        return false;
    }
    // The next line as it stands, comments and blanks included (map rows).
    bool NextRaw(Line& line) {
        if (at_ >= lines_.size()) return false;
        line = lines_[at_++];
        return true;
    }
    void Error(const Line& line, const std::string& message) { diag_.Error(path_, line.number, message); }
    // For faults noticed only after a block has been read, which are reported at its header line.
    void Error(int line, const std::string& message) { diag_.Error(path_, line, message); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string name_;
    Diagnostics& diag_;
    std::vector<Line> lines_;
    // Index of the next line to hand out, shared by Next and NextRaw; it only moves forward.
    size_t at_ = 0;
};

// Headers are read with Next, but the rows with NextRaw, so a blank line or a comment between
// "map" and "end" counts as a row.
void ReadMaps(const std::string& dir, Sources& s, Diagnostics& diag) {
    FileReader file(dir, kMapsFile, diag);
    Line line;
    while (file.Next(line)) {
        MapSource map;
        // The size test must come first, as it guards the word accesses after it.
        if (line.words.size() != 3 || line.words[0] != "map" || !ParseInt(line.words[1], map.number)) {
            file.Error(line, "expected \"map <number> <name>\"");
            continue;
        }
        map.name = line.words[2];
        map.line = line.number;
        Line row;
        bool ended = false;
        while (file.NextRaw(row)) {
            // Compared by words, so an indented "end" works too. A comment behind it does not,
            // since the raw line is split.
            if (SplitWords(row.raw) == std::vector<std::string>{"end"}) {
                ended = true;
                break;
            }
            if (row.raw.size() != static_cast<size_t>(kMapSize))
                file.Error(row, "a map row has " + std::to_string(kMapSize) + " tiles, this one " +
                                    std::to_string(row.raw.size()));
            // A row of the wrong length is kept, so the row count below does not report the same
            // fault again.
            map.rows.push_back(row.raw);
        }
        // Without "end" the rows run on to the end of the file and swallow any later maps, so a
        // row count error usually comes with this one.
        if (!ended) file.Error(map.line, "map " + map.name + " has no \"end\"");
        if (map.rows.size() != static_cast<size_t>(kMapSize))
            file.Error(map.line, "map " + map.name + " has " + std::to_string(map.rows.size()) + " rows, not " +
                                     std::to_string(kMapSize));
        s.maps.push_back(map);
    }
}

// One place per line with exactly four words, so a name cannot contain a space. Whether the field
// exists or a place is repeated is not tested here.
void ReadPlaces(const std::string& dir, Sources& s, Diagnostics& diag) {
    FileReader file(dir, kPlacesFile, diag);
    Line line;
    while (file.Next(line)) {
        PlaceSource p;
        if (line.words.size() != 4 || !ParseReal(line.words[1], p.east) || !ParseReal(line.words[2], p.north)) {
            file.Error(line, "expected \"<place> <east> <north> <field>\"");
            continue;
        }
        p.name = line.words[0];
        p.field = line.words[3];
        p.line = line.number;
        s.places.push_back(p);
    }
}

// Each approach is a header and a 5 by 5 drawing with no "end" line. The drawing is read with
// Next, so blanks and comments may stand between its rows.
void ReadFormations(const std::string& dir, Sources& s, Diagnostics& diag) {
    FileReader file(dir, kFormationsFile, diag);
    Line line;
    while (file.Next(line)) {
        ApproachSource a;
        const auto& w = line.words;
        // The direction in w[2] is there for the human reader; it is neither checked nor stored.
        if (w.size() != 7 || w[0] != "approach" || !ParseInt(w[1], a.number) || w[3] != "row" ||
            !ParseInt(w[4], a.anchor.row) || w[5] != "col" || !ParseInt(w[6], a.anchor.col)) {
            file.Error(line, "expected \"approach <n> <direction> row <r> col <c>\"");
            continue;
        }
        a.line = line.number;
        std::array<bool, kSideSlots> seen{};
        for (int r = 0; r < 5; ++r) {
            Line row;
            if (!file.Next(row) || row.words.size() != 5) {
                // The row number is 0 only when no line at all was left, and then the header line
                // is named instead.
                file.Error(row.number ? row.number : a.line, "a formation is 5 rows of 5 cells");
                break;
            }
            for (int c = 0; c < 5; ++c) {
                const std::string& cell = row.words[c];
                if (cell == ".") continue;
                int slot = -1;
                if (!ParseInt(cell, slot) || slot < 0 || slot >= kSideSlots) {
                    file.Error(row, "formation cell \"" + cell + "\" is neither . nor a unit 0..9");
                    continue;
                }
                if (seen[slot]) file.Error(row, "unit " + cell + " stands twice in this formation");
                seen[slot] = true;
                // Offsets count from the middle cell, which stands for the anchor: row 2, column 2
                // gives {0, 0}, and the last cell of the first row gives {-2, 2}. A unit drawn
                // twice keeps its later place, besides the error.
                a.offsets[slot] = {r - 2, c - 2};
            }
        }
        // Each unit must appear, and each missing one gets its own message.
        for (int k = 0; k < kSideSlots; ++k)
            if (!seen[k])
                file.Error(a.line,
                           "approach " + std::to_string(a.number) + " has no place for unit " + std::to_string(k));
        s.approaches.push_back(a);
    }
}

// Reads the rows up to "end" into a table whose row count comes from its type. Rows may stand in
// any order because each is placed by its name; a repeated row overwrites the earlier one.
template <typename T, int Rows>
void ReadTroopTable(FileReader& file, const Line& header, T (&table)[Rows][kTroopTypes], bool integers) {
    std::array<bool, Rows> seen{};
    Line line;
    while (file.Next(line)) {
        if (line.words.size() == 1 && line.words[0] == "end") break;
        // Looks at Rows names only, so a name at index kTerrainClasses, one past the ground
        // classes, is no valid row.
        const int row = IndexOf(line.words[0], kGroundNames.data(), Rows);
        const int troopRow = IndexOf(line.words[0], kTroopNames.data(), kTroopTypes);
        // The row count decides which names apply: a table with kTroopTypes rows goes by troop,
        // any other by ground. This works only while kTerrainClasses and kTroopTypes differ.
        const int index = Rows == kTroopTypes ? troopRow : row;
        if (index < 0 || line.words.size() != 1 + kTroopTypes) {
            file.Error(line, "expected a row name and " + std::to_string(kTroopTypes) + " values");
            continue;
        }
        // Marked before the values are parsed, so a row with a bad number is not called missing as
        // well.
        seen[index] = true;
        for (int t = 0; t < kTroopTypes; ++t) {
            double v = 0;
            int iv = 0;
            // With integers set, "1.5" is refused rather than cut to 1.
            const bool ok = integers ? ParseInt(line.words[1 + t], iv) : ParseReal(line.words[1 + t], v);
            if (!ok) file.Error(line, "\"" + line.words[1 + t] + "\" is not a number");
            table[index][t] = integers ? static_cast<T>(iv) : static_cast<T>(v);
        }
    }
    for (int r = 0; r < Rows; ++r)
        if (!seen[r]) file.Error(header, "table " + header.words[0] + " lacks a row");
}

// The first word of a line picks the block, and the block's reader consumes everything through its
// "end". Blocks may come in any order.
void ReadTroops(const std::string& dir, Sources& s, Diagnostics& diag) {
    FileReader file(dir, kTroopsFile, diag);
    Line line;
    while (file.Next(line)) {
        const std::string& what = line.words[0];
        if (what == "attack")
            ReadTroopTable(file, line, s.attack, false);
        else if (what == "defence")
            ReadTroopTable(file, line, s.defence, false);
        else if (what == "movement")
            ReadTroopTable(file, line, s.movement, true);
        else if (what == "arms")
            ReadTroopTable(file, line, s.arms, false);
        else if (what == "learns" && line.words.size() == 2) {
            const int troop = IndexOf(line.words[1], kTroopNames.data(), kTroopTypes);
            if (troop < 0) {
                file.Error(line, "unknown troop type \"" + line.words[1] + "\"");
                continue;
            }
            // Needs a Line of its own, because what refers into line and must stay valid while the
            // entries are read.
            Line entry;
            while (file.Next(entry)) {
                if (entry.words.size() == 1 && entry.words[0] == "end") break;
                LearnedStratagem learned;
                if (entry.words.size() != 2 || !ParseInt(entry.words[0], learned.level)) {
                    file.Error(entry, "expected \"<level> <stratagem>\"");
                    continue;
                }
                learned.name = entry.words[1];
                learned.line = entry.number;
                // Entries stay in file order, and a second "learns" block for the same troop adds
                // to the first. Level and name are not checked against the stratagems here.
                s.learns[troop].push_back(learned);
            }
        } else {
            file.Error(line, "expected attack, defence, movement, arms or learns <troop>");
        }
    }
}

// The array type sets how many numbers must follow the key: "power" with an array of one needs
// exactly two words. True means the line had the right shape; a word that is no number is reported
// but still returns true.
template <size_t N>
bool ReadRowOfInts(FileReader& file, const char* key, std::array<int, N>& out) {
    Line line;
    if (!file.Next(line)) return false;
    if (line.words.size() != N + 1 || line.words[0] != key) {
        file.Error(line, std::string("expected \"") + key + "\" and " + std::to_string(N) + " numbers");
        return false;
    }
    for (size_t i = 0; i < N; ++i)
        if (!ParseInt(line.words[i + 1], out[i])) file.Error(line, "\"" + line.words[i + 1] + "\" is not a number");
    return true;
}

// The five lines after a header are found by position, so their order is fixed: power, weather,
// user, target, troops.
void ReadStratagems(const std::string& dir, Sources& s, Diagnostics& diag) {
    FileReader file(dir, kStratagemsFile, diag);
    Line line;
    while (file.Next(line)) {
        StratagemSource st;
        if (line.words.size() != 3 || line.words[0] != "stratagem" || !ParseInt(line.words[1], st.id)) {
            file.Error(line, "expected \"stratagem <id> <name>\"");
            continue;
        }
        st.name = line.words[2];
        st.line = line.number;
        // An array of one lets the single number go through the same row reader.
        std::array<int, 1> power{};
        ReadRowOfInts(file, "power", power);
        st.power = power[0];
        ReadRowOfInts(file, "weather", st.weather);
        ReadRowOfInts(file, "user", st.user);
        ReadRowOfInts(file, "target", st.target);
        ReadRowOfInts(file, "troops", st.troops);
        s.stratagems.push_back(st);
    }
}

// A "period" line sets where the following generals go, until the next one. A period may be opened
// again, and its rows are then appended.
void ReadSpecials(const std::string& dir, Sources& s, Diagnostics& diag) {
    FileReader file(dir, kSpecialsFile, diag);
    Line line;
    int period = -1;
    while (file.Next(line)) {
        int n = 0;
        // Tested before the general rows, which also have two words, so no general can be listed
        // under the name "period".
        if (line.words.size() == 2 && line.words[0] == "period") {
            if (!ParseInt(line.words[1], n) || n < 1 || n > kPeriods) {
                file.Error(line, "periods are 1.." + std::to_string(kPeriods));
                // Forgetting the period keeps the rows below a bad heading from landing in the one
                // before.
                period = -1;
            } else {
                // Written from 1, stored from 0: "period 1" fills specials[0].
                period = n - 1;
            }
            continue;
        }
        if (line.words.size() != 2) {
            file.Error(line, "expected \"<general> <stratagem>\"");
            continue;
        }
        if (period < 0) {
            file.Error(line, "a general before any \"period <n>\" line");
            continue;
        }
        s.specials[period].push_back({line.words[0], line.words[1], line.number});
    }
}

}  // namespace

// The program lists these files as build dependencies. A new source file must be added here too,
// or editing it would not trigger a rebuild.
std::vector<std::string> SourceFileNames() {
    return {kMapsFile, kPlacesFile, kFormationsFile, kTroopsFile, kStratagemsFile, kSpecialsFile};
}

// Every reader runs even if an earlier one found errors. None uses another's result, so their
// order only sets the order of messages.
Sources ReadSources(const std::string& dir, Diagnostics& diag) {
    Sources s;
    s.dir = dir;
    ReadMaps(dir, s, diag);
    ReadPlaces(dir, s, diag);
    ReadFormations(dir, s, diag);
    ReadTroops(dir, s, diag);
    ReadStratagems(dir, s, diag);
    ReadSpecials(dir, s, diag);
    return s;
}

// A missing roster is no error here; present just stays false. Only the first word of a line is
// taken, and blank or comment lines take no position in names.
GeneralRoster ReadGenerals(const std::string& path) {
    GeneralRoster roster;
    roster.path = path;
    std::vector<Line> lines;
    if (!ReadLines(path, lines)) return roster;
    roster.present = true;
    for (const Line& l : lines)
        if (!l.words.empty()) roster.names.push_back(l.words[0]);
    return roster;
}

// The file is a plain stream of numbers taken two by two; line breaks mean nothing, and "#" starts
// no comment here. A missing file returns present as false without a message, which main turns
// into a warning.
Links ReadLinks(const std::string& path, Diagnostics& diag) {
    Links links;
    links.path = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) return links;
    links.present = true;
    std::vector<int> numbers;
    std::string word;
    while (in >> word) {
        int v = 0;
        if (!ParseInt(word, v)) {
            diag.Error(path, 0, "\"" + word + "\" is not a city number");
            // Stops at the first bad word, since the pairing of all later numbers would be in
            // doubt; pairs stays empty.
            return links;
        }
        numbers.push_back(v);
    }
    if (numbers.size() % 2 != 0) diag.Error(path, 0, "the links end with half a pair");
    // The bound leaves out a half pair: from 1 2 3 only 1 -> 2 is read.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        const int from = numbers[i], to = numbers[i + 1];
        if (from < 1 || from > kCityCount || to < 1 || to > kCityCount) {
            diag.Error(path, 0,
                       "link " + std::to_string(from) + " -> " + std::to_string(to) + " names a city outside 1.." +
                           std::to_string(kCityCount));
            continue;
        }
        // Direction and repeats are kept, so 1 2 and 2 1 are two links.
        links.pairs.emplace_back(from, to);
    }
    return links;
}

}  // namespace battle
