// The world content program: reads the UTF-8 sources of tools/content and
// turns them into the GBK tables and texts of Res/, checking every reference
// on the way. Everything lives in this one header so that the tests can load a
// source tree, look at what was found and build the output in memory.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content {

namespace fs = std::filesystem;

constexpr int kPlaceCount = 50;
constexpr int kIncomeCities = 40;  // 0..39 yield food and gold, 40..49 are passes
constexpr int kGridColumns = 12;
constexpr int kGridRows = 9;
constexpr int kLastNamedCell = 96;  // the map's side panel names cells 0..96
constexpr int kHeroSlots = 300;
constexpr int kTreasureCount = 50;
constexpr int kMaxRulers = 20;
constexpr int kNameSlotBytes = 10;    // name tables: 10-byte zero-terminated slots
constexpr int kListRecordBytes = 20;  // menu and ruler lists: 20-byte records
constexpr int kConstEntries = 1000;
constexpr int kConstTextBytes = 79;  // key and value slots of const.sss
constexpr int kConstLineBytes = 99;  // the reader's line limit, line feed included

// ---- diagnostics -------------------------------------------------------

// Collects "file:line: message" reports; the program fails when any error
// was reported. Notes are printed but do not fail the run.
class Diag {
public:
    void Error(const std::string& file, int line, const std::string& message);
    void Note(const std::string& file, int line, const std::string& message);
    bool Ok() const { return errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::vector<std::string>& Notes() const { return notes_; }
    // Echo to stderr as they come (the program); tests keep them quiet.
    bool echo = false;

private:
    std::vector<std::string> errors_;
    std::vector<std::string> notes_;
};

// ---- text helpers ------------------------------------------------------

// UTF-8 to GBK; nullopt when the text holds a character GBK lacks (or is
// not valid UTF-8).
std::optional<std::string> ToGbk(const std::string& utf8);
// Width in double-byte characters of a GBK text (a single-byte character
// counts as half a cell, rounded up at the end).
int GbkCells(const std::string& gbk);
// Number of characters (code points) of a UTF-8 text.
int Utf8Length(const std::string& utf8);

// One meaningful line of a source file: its number and its white-space
// separated fields (comment lines and blank lines are skipped).
struct SourceLine {
    int no = 0;
    std::string text;  // the whole line, trailing white space removed
    std::vector<std::string> fields;
};

// Reads a UTF-8 source file. A missing file gives nullopt (and an error
// when required).
std::optional<std::vector<SourceLine>> ReadSource(const fs::path& path, const std::string& shown, Diag& diag,
                                                  bool required);

// ---- the string tables -------------------------------------------------

// A cut the game makes of a fixed-width value: LookupStringField(key, index,
// width) reads the 2*width bytes from byte 2*index*width.
struct Cut {
    int index = 0;
    int width = 0;
    int StartCell() const { return index * width; }
};

// One key of the list of keys the game looks up.
struct KeySpec {
    std::string key;
    int line = 0;
    int maxCells = 0;       // plain text: how many double-byte cells its place holds
    std::vector<Cut> cuts;  // fielded value: the cuts, in layout order; empty for plain text
};

struct ConstEntry {
    std::string key;
    std::string gbk;  // the finished value (fields padded and joined)
    int line = 0;
};

struct Menu {
    std::string file;                // e.g. "escape" -> Res/escape.sss
    int width = 0;                   // cells; one character per cell
    std::vector<std::string> items;  // GBK
    int line = 0;
};

// ---- the world ---------------------------------------------------------

struct Place {
    std::string name;  // UTF-8
    std::string gbk;
    int column = 0, row = 0;
    double lon = 0, lat = 0;
    int farmlandMax = 0, commerceMax = 0, populationMax = 0;
    int line = 0;
};

struct Link {
    int from = 0, to = 0;  // city indexes
    bool oneWay = false;
    int line = 0;
};

struct TreasureKind {
    int number = 0;  // 1-based
    std::string name, gbk;
    int forceBonus = 0, intellectBonus = 0, horseBonus = 0, troopType = 0;
    bool manual = false;  // 31..33 change the troop type of the receiver
    int line = 0;
};

struct Ruler {
    std::string name;
    std::vector<int> cities;  // city indexes, capital first
    int line = 0;
    int general = -1;  // id of his generals.txt line
};

struct General {
    std::string name, gbk;
    int born = 0;
    std::string serves;  // ruler name or "-"
    int city = -1;
    int level = 0, force = 0, intellect = 0, loyalty = 0, character = 0, troopType = 0;
    int soldiers = 0, experience = 0;
    std::string recruiter;  // general name or "-"
    int line = 0;
    // resolved
    int ruler = -1;  // index into Period::rulers
    int recruiterId = -1;
    std::vector<int> goods;  // treasure numbers he carries (at most 2)
};

struct Placement {
    int treasure = 0;  // number
    int holder = -1;   // general id
    int city = -1;
    int finder = -1;
    int present = 0;
    int line = 0;
};

struct CityState {
    int farmlandPct = 60, commercePct = 60, populationPct = 60, morale = 60, floodControl = 50;
    int line = 0;  // 0 = not listed, defaults used
};

// A general who enters the campaign after it has begun (periods/<n>/later.txt):
// in his year he takes a free slot of the general table.
struct LaterGeneral {
    std::string name, gbk;
    int born = 0, year = 0, month = 1;
    int city = -1;
    // The general of the period whose lord he joins (-1 a free man), or
    // kCityHolder: whoever holds his city then.
    int house = -1;
    int level = 0, force = 0, intellect = 0, loyalty = 0, character = 0, troopType = 0, soldiers = 0;
    bool generated = false;  // one of the new generation, not named by history
    int line = 0;
};
constexpr int kCityHolder = -2;

struct Period {
    int number = 0;  // 1..4
    int year = 0, month = 1;
    std::string stem;  // ruler list stem: Res/<stem>_em.sss
    bool hasRulers = false, hasGenerals = false;
    std::vector<Ruler> rulers;
    std::vector<General> generals;
    std::vector<LaterGeneral> later;  // in the order they enter
    std::vector<Placement> treasures;
    std::array<CityState, kPlaceCount> cities{};
    std::array<int, kPlaceCount> owner{};  // ruler index or -1
    std::string dir;                       // shown path of periods/<n>
};

struct World {
    std::vector<KeySpec> keys;
    std::vector<ConstEntry> constants;
    std::vector<Menu> menus;
    std::vector<Place> places;
    std::vector<Link> links;
    std::vector<TreasureKind> treasures;
    std::vector<Period> periods;
    std::string startupIni, versionIni;  // GBK, as shipped
};

// Loads and checks a whole source tree (the folder holding text/, world/,
// periods/, ini/). Reports every fault to diag; the world is usable for
// output only when diag.Ok().
World LoadWorld(const fs::path& sourceDir, Diag& diag);

// The files of Res/, by path relative to Res/, with their exact bytes.
using Output = std::map<std::string, std::string>;
Output BuildOutput(const World& world);

// Writes the files under resDir, leaving files whose bytes are unchanged
// untouched. Returns false (with a message) when a file cannot be written.
bool WriteOutput(const Output& output, const fs::path& resDir, Diag& diag);

// The map cursor's start view that puts the arrow on a cell:
// arrowX, arrowY, scrollX, scrollY, column, row.
std::array<int, 6> StartView(int column, int row);
// Marker of a place on the ruler-choice small map (screen coordinates).
std::array<int, 2> WhoMarker(const Place& place);

}  // namespace content
