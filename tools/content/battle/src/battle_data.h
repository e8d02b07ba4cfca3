// The battle's data: the readable sources under tools/content/battle, the
// tables built from them, the checks on those tables and the writer that puts
// them into Res/.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace battle {

constexpr int kMapCount = 7;
constexpr int kMapSize = 32;
constexpr int kCityCount = 50;
constexpr int kApproachCount = 8;
constexpr int kSideSlots = 10;
constexpr int kTroopTypes = 6;
constexpr int kTerrainClasses = 8;
constexpr int kMoveKinds = 9;
constexpr int kLevels = 20;
constexpr int kStratagemRows = 50;
constexpr int kStratagemColumns = 32;
constexpr int kStratagemsDefined = 25;
constexpr int kMaxTroopStratagems = 20;
constexpr int kMaxSpecials = 10;
constexpr int kPeriods = 4;
constexpr int kScoutingStratagem = 24;
constexpr int kNeverGrantedStratagem = 20;  // the rules refuse it whatever the table says
constexpr int kMaxGenerals = 300;
constexpr int kKindTableSize = 50;  // tile numbers 1..50
constexpr int kLastMapTile = 45;    // maps use 1..45
// The view origin is the formation anchor minus these.
constexpr int kAnchorRowFromView = 2;
constexpr int kAnchorColFromView = 4;
constexpr int kMaxViewTop = 26;
constexpr int kMaxViewLeft = 22;

// Problems found while reading or checking, as "file:line: message".
class Diagnostics {
public:
    void Error(const std::string& where, int line, const std::string& message);
    void Warning(const std::string& where, int line, const std::string& message);
    bool HasErrors() const { return !errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::vector<std::string>& Warnings() const { return warnings_; }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

// ---- sources ---------------------------------------------------------------

struct MapSource {
    int number = -1;
    std::string name;
    std::vector<std::string> rows;  // kMapSize strings of kMapSize legend characters
    int line = 0;
};

struct PlaceSource {
    std::string name;
    double east = 0;
    double north = 0;
    std::string field;
    int line = 0;
};

struct ApproachSource {
    int number = 0;
    Cell anchor;
    std::array<Cell, kSideSlots> offsets{};
    int line = 0;
};

struct StratagemSource {
    int id = -1;
    std::string name;
    int power = 0;
    std::array<int, 5> weather{};
    std::array<int, kTerrainClasses> user{};
    std::array<int, kTerrainClasses> target{};
    std::array<int, kTroopTypes> troops{};
    int line = 0;
};

struct LearnedStratagem {
    int level = 1;
    std::string name;
    int line = 0;
};

struct SpecialSource {
    std::string general;
    std::string stratagem;
    int line = 0;
};

struct Sources {
    std::string dir;
    std::vector<MapSource> maps;
    std::vector<PlaceSource> places;
    std::vector<ApproachSource> approaches;
    double attack[kTerrainClasses][kTroopTypes] = {};
    double defence[kTerrainClasses][kTroopTypes] = {};
    int movement[kMoveKinds][kTroopTypes] = {};
    double arms[kTroopTypes][kTroopTypes] = {};
    std::array<std::vector<LearnedStratagem>, kTroopTypes> learns;
    std::vector<StratagemSource> stratagems;
    std::array<std::vector<SpecialSource>, kPeriods> specials;
};

// Reads every source file of `dir`; problems go to `diag`.
Sources ReadSources(const std::string& dir, Diagnostics& diag);

// The generals of a period: names in id order, read from generals.txt.
struct GeneralRoster {
    bool present = false;
    std::string path;
    std::vector<std::string> names;
};
GeneralRoster ReadGenerals(const std::string& path);

// The directed links of arrive.sdt as (from, to) city numbers (1-based).
struct Links {
    bool present = false;
    std::string path;
    std::vector<std::pair<int, int>> pairs;
};
Links ReadLinks(const std::string& path, Diagnostics& diag);

// ---- tables ----------------------------------------------------------------

using MapGrid = std::array<std::array<int, kMapSize>, kMapSize>;

struct Tables {
    std::array<MapGrid, kMapCount> maps{};
    std::array<int, kCityCount> mapOfCity{};
    std::array<int, kKindTableSize> kindOfTile{};      // entry t - 1 for tile number t
    std::array<Cell, kMapCount> defenderStart{};       // view origins
    std::array<Cell, kApproachCount> approachStart{};  // view origins
    std::array<std::array<int, kApproachCount>, kCityCount> cityApproaches{};
    std::array<std::array<Cell, kSideSlots>, kApproachCount> formation{};
    std::array<std::vector<int>, kTroopTypes> troopStratagems;
    std::array<std::array<int, kLevels>, kTroopTypes> stratagemsByLevel{};
    std::array<std::array<int, kStratagemColumns>, kStratagemRows> skill{};
    std::array<std::string, kStratagemRows> skillNames;               // UTF-8, empty beyond the defined ones
    std::array<std::vector<std::pair<int, int>>, kPeriods> specials;  // (general id, stratagem)
    double attack[kTerrainClasses][kTroopTypes] = {};
    double defence[kTerrainClasses][kTroopTypes] = {};
    int movement[kMoveKinds][kTroopTypes] = {};
    double arms[kTroopTypes][kTroopTypes] = {};
};

struct BuildInputs {
    Links links;
    std::array<GeneralRoster, kPeriods> generals;
};

// Builds the tables from the sources. A general or stratagem name that does
// not resolve is reported as a warning and its row left out, so that a
// generals file still being written does not stop the build.
Tables BuildTables(const Sources& sources, const BuildInputs& inputs, Diagnostics& diag);

// The city tile of a map (exactly one per map once the checks pass).
std::vector<Cell> CityTiles(const MapGrid& map);

// The cell of side unit `slot` with the formation of `approach` (0-based)
// around `anchor`.
Cell FormationCell(const Tables& tables, int approach, int slot, Cell anchor);
Cell DefenderAnchor(const Tables& tables, int map);
Cell AttackerAnchor(const Tables& tables, int approach);

constexpr int kInfantryPoints = 5;  // movement points of foot soldiers
constexpr int kMinimumMarch = 10;   // steps from every camp to the town: a few days' march

bool OnMap(Cell c);
// Land a foot soldier can enter in an ordinary move.
bool PassableForInfantry(const Tables& tables, int map, Cell c);
// The weather rule of the battle (1 clear .. 5 ice).
bool WeatherAllows(int stratagem, int weather);
// City indices linked to `city` (index) in either direction.
std::vector<int> LinkedNeighbours(const Links& links, int city);
// Every stratagem a unit can find in its menu: troop lists, the famous
// generals' own, and the rulers' scouting.
std::set<int> OfferedStratagems(const Tables& tables);
// A unit's defence, as the battle computes it.
int DefenceOf(const Tables& tables, int terrainClass, int troop, int intellect, int level);

// Checks the finished tables: sizes and ranges, starting positions, the
// approaches against the links, the combat tables and the stratagem lists.
void CheckTables(const Tables& tables, const Links& links, Diagnostics& diag);

// ---- output ----------------------------------------------------------------

// Every file the battle reads, as relative Res/ path -> bytes (GBK text).
std::map<std::string, std::string> RenderFiles(const Tables& tables);

// Writes the rendered files under resDir, leaving identical files untouched.
// Returns false (with a message in diag) when a file cannot be written.
bool WriteFiles(const std::map<std::string, std::string>& files, const std::string& resDir, Diagnostics& diag);

// UTF-8 to GBK; returns false when the text has a character GBK lacks.
bool ToGbk(const std::string& utf8, std::string& gbk);

// Names of the source files ReadSources reads, for the build's dependencies.
std::vector<std::string> SourceFileNames();

}  // namespace battle
