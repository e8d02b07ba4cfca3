// The tables a campaign is made of: generals, cities, treasures and the
// month's queued tasks. The fields stay plain 32-bit integers because the
// save files store them as they are; one record points at another by its
// index plus one, so 0 can mean "nobody" or "nowhere" (a ruler is known by
// his own general's number).
#pragma once

#include <array>
#include <cstdint>

constexpr int32_t kHeroCount = 300;
constexpr int32_t kCityCount = 50;
constexpr int32_t kGoodsCount = 50;
constexpr int32_t kTaskCount = 255;
constexpr int32_t kTaskWords = 10;

// The most men a city's garrison may hold. The whole land has a few million
// people, so no levy comes near it; below it, a garrison and every general's
// men added together still fit in a 32-bit field.
constexpr int32_t kGarrisonMax = 1000000000;

// A captive keeps his old lord's ruler number, raised by this much.
constexpr int32_t kCaptiveOffset = 300;
// What a general may still do this month (HeroRecord::actionState).
enum ActionState : int32_t { kActed = 0, kMayAct = 1, kPickedToMarch = 2, kMovedThisMonth = 3 };

struct HeroRecord {
    int32_t id = 0;          // = table index; negative: an empty slot
    int32_t ruler = 0;       // id + 1 of the ruler served; 0 unaffiliated
    int32_t level = 0;       // 1..20
    int32_t force = 0;       // 0..200
    int32_t intellect = 0;   // 0..200
    int32_t loyalty = 0;     // 0..100
    int32_t character = 0;   // 0..4
    int32_t experience = 0;  // 0..99
    int32_t stamina = 0;     // 0..100
    int32_t troopType = 0;   // 0..5
    int32_t soldiers = 0;
    int32_t goods1 = 0;  // treasure number (1-based); 0 none
    int32_t goods2 = 0;
    int32_t age = 0;
    int32_t city = 0;  // city index + 1; 0 nowhere
    int32_t reserved15 = 0;
    int32_t actionState = 0;  // an ActionState
    int32_t horseBonus = 0;   // 0..3
    int32_t destinedRecruiter = 0;
    int32_t captive = 0;
};

struct City {
    int32_t id = 0;
    int32_t owner = 0;    // ruler number; outside 1..299 nobody
    int32_t prefect = 0;  // general id + 1; 0 none
    int32_t farmlandMax = 0;
    int32_t farmland = 0;
    int32_t commerceMax = 0;
    int32_t commerce = 0;
    int32_t morale = 0;
    int32_t floodControl = 0;
    int32_t populationMax = 0;
    int32_t population = 0;
    int32_t gold = 0;
    int32_t food = 0;
    int32_t garrison = 0;
    int32_t spare14 = 0;
    int32_t spare15 = 0;
    int32_t spare16 = 0;
    int32_t spare17 = 0;
    int32_t state = 0;  // 0 normal, 1 famine, 2..4 further calamities
    int32_t spare19 = 0;
};

struct GoodsRecord {
    int32_t id = 0;      // treasure number = index + 1
    int32_t holder = 0;  // general id + 1; 0 not held
    int32_t inUse = 0;
    int32_t forceBonus = 0;
    int32_t intellectBonus = 0;
    int32_t horseBonus = 0;
    int32_t troopType = 0;
    int32_t spare7 = 0;
    int32_t city = 0;  // city index + 1
    int32_t destinedFinder = 0;
    int32_t present = 0;
};

// A queued task: what its words hold depends on its kind (tasks.h names
// them); the last word marks a free entry (1) or one in use (0).
struct TaskRecord {
    int32_t word[kTaskWords] = {};
};

template <typename Record>
struct FieldName {
    const char* name;
    int32_t Record::*member;
};

// Field names in record order, as the state dump and the save files use them.
extern const std::array<FieldName<HeroRecord>, 20> kHeroFields;
extern const std::array<FieldName<City>, 20> kCityFields;
extern const std::array<FieldName<GoodsRecord>, 11> kGoodsFields;

static_assert(sizeof(HeroRecord) == 20 * sizeof(int32_t));
static_assert(sizeof(City) == 20 * sizeof(int32_t));
static_assert(sizeof(GoodsRecord) == 11 * sizeof(int32_t));

// The index a reference (index + 1, 0 for none) names; -1 for none or a
// damaged negative value.
constexpr int32_t RefIndex(int32_t ref) { return ref > 0 ? ref - 1 : -1; }

// An empty task entry: words 0..8 zero, word 9 one.
void ClearTask(TaskRecord& task);
