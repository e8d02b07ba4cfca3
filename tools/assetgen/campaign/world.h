// The world tables the campaign pictures are drawn from: city cells and links,
// cell names, the ruler-choice markers and the generals of each period. They
// are read from the generated Res/ tree; a table that is missing altogether is
// replaced by a built-in stand-in (with a warning), a damaged one is an error.
#pragma once

#include "geo.h"
#include "layout.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace camp {

constexpr int kMapColumns = lay::kMapCells.w;
constexpr int kMapRows = lay::kMapCells.h;
constexpr int kCellW = lay::kCell.w;
constexpr int kCellH = lay::kCell.h;
constexpr int kPeriods = 4;
constexpr int kHeroSlots = 300;

struct Cell {
    int column = 0;
    int row = 0;
};

struct Hero {
    int id = -1;  // negative: empty slot
    int ruler = 0;
    int level = 1;
    int force = 50;
    int intellect = 50;
    int loyalty = 0;
    int character = 2;
    int experience = 0;
    int troopType = 0;
    int soldiers = 0;
    int age = 30;
    int city = 0;
    bool IsRuler() const { return id >= 0 && ruler == id + 1; }
};

struct Period {
    std::array<Hero, kHeroSlots> heroes;
    std::array<std::string, kHeroSlots> names;  // UTF-8
    bool builtIn = false;
};

struct World {
    std::array<Cell, kCityCount> cells;
    std::vector<std::pair<int, int>> links;                  // city indexes, each road once (a < b)
    std::array<std::string, kCityCount> names;               // UTF-8, as the map shows them
    std::array<std::pair<int, int>, kCityCount> whoMarkers;  // screen (x, y) as stored
    std::array<Period, kPeriods> periods;
    bool cellsBuiltIn = false;
    bool linksBuiltIn = false;
    bool whoBuiltIn = false;
};

// Table file names relative to the tables folder.
inline const char* kCellsFile = "City/postion.sdt";
inline const char* kLinksFile = "arrive.sdt";
inline const char* kCellNamesFile = "cityname.sss";
inline const char* kWhoFile = "who.sdt";
std::string HeroFile(int period);      // "Hero/hero<n>.sdt"
std::string HeroNameFile(int period);  // "Hero/heroname<n>.sss"

struct LoadResult {
    bool ok = true;
    std::string error;                  // first damage found, "file:line: message"
    std::vector<std::string> warnings;  // tables replaced by stand-ins
};

LoadResult LoadWorld(const std::string& tablesDir, World& world);

// Converts GBK bytes to UTF-8; false when the bytes are not valid GBK.
bool GbkToUtf8(const std::string& gbk, std::string& utf8);

// The stand-ins: cells by geography, roads to the nearest neighbours, ruler
// markers projected onto the small map, generals made up from their slot.
std::array<Cell, kCityCount> BuiltInCells();
std::vector<std::pair<int, int>> BuiltInLinks();
std::array<std::pair<int, int>, kCityCount> BuiltInWhoMarkers();

// Where the marker square of a city's who.sdt entry shows on screen (its centre).
inline std::pair<int, int> WhoMarkerCentre(std::pair<int, int> stored) {
    return {stored.first + 2 + 5, stored.second - 2 + 5};
}

}  // namespace camp
