// The realm's record: at every month end, how strong each house is (its
// cities, generals, soldiers, gold and food), so that the rise and fall of
// the houses can be drawn. It is kept beside the save slot in a small binary
// file of its own (save<N>.rlm next to save<N>.ssv), as the chronicle is;
// the save file itself does not know about it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records.h"

namespace kv {

// The measures the record keeps for a house, in the order the chart offers them.
enum RealmMeasure : int32_t { kMeasureCities, kMeasureGenerals, kMeasureSoldiers, kMeasureGold, kMeasureFood,
                              kMeasureCount };

struct RealmHouse {
    int32_t ruler = 0;   // ruler number (general index + 1)
    int32_t banner = -1; // his banner then; -1 none
    int32_t value[kMeasureCount] = {};
};

struct RealmMonth {
    int32_t year = 0;
    int32_t month = 0;
    int32_t player = 0;  // the player's ruler number that month
    int32_t battlesWon = 0, battlesLost = 0;  // the player's battles of the month
    std::vector<RealmHouse> houses;           // every house holding a city, by ruler number
};

struct RealmRecord {
    // Beyond this the oldest months go (a campaign of five centuries).
    static constexpr size_t kMaxMonths = 6000;
    std::vector<RealmMonth> months;
    // The player's battles since the last month was recorded.
    int32_t pendingWon = 0, pendingLost = 0;
    // The campaign's first month and the player's cities then, when it was
    // begun in this run (a loaded campaign starts from its first line).
    int32_t startYear = 0, startMonth = 0, startCities = 0;
    // Why the slot's file was refused when it was loaded; empty when it was not.
    std::string refused;
};

RealmRecord& TheRealmRecord();
void RealmRecordClear();

// One month's line from the tables as they stand. banners: the banner of
// every ruler number 0..kHeroCount (or null for none).
RealmMonth RealmSnapshot(int32_t year, int32_t month, int32_t player, const HeroRecord (&heroes)[kHeroCount],
                         const City (&cities)[kCityCount], const int32_t* banners);
// Appends a month (with the battles noted since the last one).
void RealmAddMonth(RealmMonth month);
// A battle of the player's, counted into the next month recorded.
void RealmNoteBattle(bool won);

// The record file that belongs to a save file: the same name, ".rlm".
std::string RealmPathBeside(const std::string& savePath);

// The file's bytes for a record, and the record from them. Decoding is
// strict: a wrong header, version, length or check sum, or a value outside
// its range, refuses the whole file (why says what) and leaves out as it was.
std::string EncodeRealmRecord(const RealmRecord& record);
bool DecodeRealmRecord(const std::string& bytes, RealmRecord& out, std::string& why);

bool WriteRealmRecord(const std::string& path);
enum class RealmRead { kOk, kMissing, kDamaged };
// Reads the slot's record into TheRealmRecord. Missing: an empty record (a
// save from before the record was kept). Damaged: an empty record, the
// reason in why and in the log; the campaign itself is not touched.
RealmRead ReadRealmRecord(const std::string& path, std::string& why);

}  // namespace kv
