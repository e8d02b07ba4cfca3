// The save record and its file: a text file of decimal integers in a fixed
// order (header, generals, cities, goods, tasks, list views, campaign
// scalars, month, version, task count), then a checksum of all of them on a
// line of its own. Files written before the checksum end at the task count
// and still load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records.h"

constexpr int32_t kSaveHeroFields = 18;   // reserved15 and captive are not stored
constexpr int32_t kSaveCityFields = 19;   // spare19 is not stored
constexpr int32_t kSaveGoodsFields = 10;  // spare7 is not stored
constexpr int32_t kHeroViewWords = 12;
constexpr int32_t kCityViewWords = 4;
constexpr int32_t kGoodsViewWords = 9;
constexpr int32_t kCampaignWords = 9;

// The campaign words, in file order.
enum CampaignWord : int32_t {
    kWordColumn = 0,
    kWordRow = 1,
    kWordMapState = 2,  // the map's own state word; always 0 (the bare map) when saved
    kWordPeriod = 3,
    kWordCityCount = 4,
    kWordHeroCount = 5,
    kWordPlayerRuler = 6,
    kWordRulerPosition = 7,
    kWordPeriodAgain = 8,
};

struct SaveRecord {
    HeroRecord heroes[kHeroCount];
    City cities[kCityCount];
    GoodsRecord goods[kGoodsCount];
    TaskRecord tasks[kTaskCount];
    int32_t heroView[kHeroViewWords] = {};
    int32_t cityView[kCityViewWords] = {};
    int32_t goodsView[kGoodsViewWords] = {};
    int32_t campaign[kCampaignWords] = {};
    int32_t month = 0;
    int32_t year = 0;
    int32_t playerRuler = 0;
    int32_t taskCount = 0;
    int32_t period = 0;
};

// The text of a save file for the record, with the program's version.
std::string FormatSave(const SaveRecord& record, int32_t version);

// Writes the file so that a failed write never leaves a damaged file in
// place of a good one (safe_write.h). False on failure.
bool WriteSaveFile(const std::string& path, const SaveRecord& record, int32_t version);

// A short name for the exact bytes of a save file (16 hex digits): the
// chronicle written with a save carries it.
std::string SaveTextStamp(std::string_view bytes);

// How many numbers a save file holds before its checksum.
constexpr int32_t kSaveValueCount = 3 + kHeroCount * kSaveHeroFields + kCityCount * kSaveCityFields +
                                    kGoodsCount * kSaveGoodsFields + kTaskCount * kTaskWords + kHeroViewWords +
                                    kCityViewWords + kGoodsViewWords + kCampaignWords + 3;

// The checksum a save file ends with, of its numbers in file order; always
// at least 2^24.
int32_t SaveChecksum(const int32_t* numbers, size_t count);

// What reading a save file found.
enum class SaveRead { kOk, kEmpty, kNewerVersion, kDamaged };

// Reads the three header values only; false when the file can't be read.
bool ReadSaveHeader(const std::string& path, int32_t& ruler, int32_t& year, int32_t& period);

// Reads a whole file, checks it (save_check.h) and only then stores it in
// the record: a damaged file (cut short, not numbers, values out of range,
// not a regular file or far too large, a checksum that is not its own)
// changes nothing and gives kDamaged.
// A missing file or ruler 0 is an empty slot; `programVersion` refuses files
// of newer versions. `problem` says what was wrong, for the log.
struct SaveLimits;
// `fileVersion`, when given, receives the version a newer file names.
SaveRead ReadSaveFile(const std::string& path, SaveRecord& record, int32_t programVersion, const SaveLimits& limits,
                      std::string& problem, int32_t* fileVersion = nullptr);

// The slot's file: Res/Save/save<slot>.ssv.
std::string SaveSlotPath(int32_t slot);
