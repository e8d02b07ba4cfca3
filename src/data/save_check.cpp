#include "save_check.h"

#include <array>
#include <limits>

#include "period_info.h"
#include "tasks.h"
#include "toolkit/log.h"

namespace {

struct Range {
    int32_t lo, hi;
};
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr Range kAny{kMin, kMax};
// A ruler number is a general's id + 1; a captive keeps his lord's plus 300.
constexpr int32_t kCaptiveRulerMax = 2 * kHeroCount;
// A valid campaign never comes near these, however long it runs. Age has
// no top: it grows every January and a general past 120 only dies by
// chance (the dead keep ageing too), so a campaign of any length, or a
// general whose table age is near 999, may hold any age.
constexpr int32_t kExperienceMax = 999;
constexpr int32_t kHorseBonusMax = 99;

// Per field, in record order (the fields the file does not store are not
// looked at). The id fields are checked on their own. Fields the load
// corrects (level, force, intellect, loyalty, a negative city, the bonuses
// of treasures) take any value; gold and food any that is not negative,
// since the load lowers only those above its cap.
const std::array<Range, 20> kHeroRanges = {{
    kAny,                   // id
    {0, kCaptiveRulerMax},  // ruler
    kAny,                   // level
    kAny,                   // force
    kAny,                   // intellect
    kAny,                   // loyalty
    {0, 4},                 // character
    {0, kExperienceMax},    // experience
    {0, 100},               // stamina
    {0, 5},                 // troopType
    {0, kMax},              // soldiers
    {0, kGoodsCount},       // goods1
    {0, kGoodsCount},       // goods2
    {0, kMax},              // age
    {kMin, kCityCount},     // city
    kAny,                   // reserved15
    {0, 3},                 // actionState
    {0, kHorseBonusMax},    // horseBonus
    {0, kHeroCount},        // destinedRecruiter
    kAny,                   // captive
}};

// Nothing in play takes a city's stores, fields or people below none: a
// loss is a share of what is there, a cost is refused when it can't be met.
const std::array<Range, 20> kCityRanges = {{
    kAny,                 // id
    {0, kHeroCount},      // owner
    {0, kHeroCount},      // prefect
    {0, kMax},            // farmlandMax
    {0, kMax},            // farmland
    {0, kMax},            // commerceMax
    {0, kMax},            // commerce
    {0, 100},             // morale
    {0, 100},             // floodControl
    {0, kMax},            // populationMax
    {0, kMax},            // population
    {0, kMax},            // gold
    {0, kMax},            // food
    {0, kGarrisonMax},    // garrison
    kAny,
    kAny,
    kAny,
    kAny,
    {0, 4},  // state
    kAny,    // spare19
}};

const std::array<Range, 11> kGoodsRanges = {{
    kAny,             // id
    {0, kHeroCount},  // holder
    {0, 1},           // inUse
    kAny,
    kAny,
    kAny,
    {0, 5},           // troopType
    kAny,             // spare7
    {0, kCityCount},  // city
    {0, kHeroCount},  // destinedFinder
    {0, 1},           // present
}};

bool In(int32_t v, Range r) { return v >= r.lo && v <= r.hi; }

bool Fail(std::string& problem, const std::string& where, int32_t value) {
    problem = where + " " + std::to_string(value);
    return false;
}

template <typename Record, size_t N>
bool CheckFields(const Record& rec, const std::array<FieldName<Record>, N>& fields, const std::array<Range, N>& ranges,
                 const char* what, int32_t index, std::string& problem) {
    for (size_t k = 0; k < N; ++k) {
        const int32_t v = rec.*(fields[k].member);
        if (!In(v, ranges[k]))
            return Fail(problem, std::string(what) + " " + std::to_string(index) + ": " + fields[k].name, v);
    }
    return true;
}

bool CheckTables(const SaveRecord& r, std::string& problem) {
    for (int32_t i = 0; i < kHeroCount; ++i) {
        const HeroRecord& h = r.heroes[i];
        // A general stands at his own index; a negative id is an empty slot,
        // which nobody serves and which stands in no city.
        if (h.id >= 0 && h.id != i) return Fail(problem, "general " + std::to_string(i) + ": id", h.id);
        if (h.id < 0 && (h.ruler != 0 || h.city != 0))
            return Fail(problem, "general " + std::to_string(i) + ": empty slot with a ruler or a city, id", h.id);
        if (!CheckFields(h, kHeroFields, kHeroRanges, "general", i, problem)) return false;
    }
    for (int32_t i = 0; i < kCityCount; ++i) {
        const City& c = r.cities[i];
        if (c.id != i + 1) return Fail(problem, "city " + std::to_string(i) + ": id", c.id);
        if (!CheckFields(c, kCityFields, kCityRanges, "city", i, problem)) return false;
        // Growth stops at the city's room for people; levies and losses only
        // take people away.
        if (c.population > c.populationMax)
            return Fail(problem, "city " + std::to_string(i) + ": population above its maximum", c.population);
    }
    for (int32_t i = 0; i < kGoodsCount; ++i) {
        const GoodsRecord& g = r.goods[i];
        if (g.id != i + 1) return Fail(problem, "treasure " + std::to_string(i) + ": id", g.id);
        if (!CheckFields(g, kGoodsFields, kGoodsRanges, "treasure", i, problem)) return false;
    }
    for (int32_t i = 0; i < kTaskCount; ++i) {
        const int32_t mark = r.tasks[i].word[kTaskWordFree];
        if (mark != 0 && mark != 1) return Fail(problem, "task " + std::to_string(i) + ": mark", mark);
    }
    return true;
}

bool CheckCampaign(const SaveRecord& r, const SaveLimits& limits, std::string& problem) {
    const int32_t* w = r.campaign;
    if (!In(r.period, {0, limits.periods - 1})) return Fail(problem, "period", r.period);
    if (w[kWordPeriod] != r.period || w[kWordPeriodAgain] != r.period)
        return Fail(problem, "period words differ from the header", w[kWordPeriod]);
    if (!In(r.playerRuler, {1, kHeroCount})) return Fail(problem, "player's ruler", r.playerRuler);
    if (w[kWordPlayerRuler] != r.playerRuler)
        return Fail(problem, "ruler word differs from the header", w[kWordPlayerRuler]);
    if (r.heroes[r.playerRuler - 1].id != r.playerRuler - 1)
        return Fail(problem, "player's ruler is no general", r.playerRuler);
    if (!In(w[kWordRulerPosition], {0, limits.rulerSlots - 1}))
        return Fail(problem, "ruler position", w[kWordRulerPosition]);
    if (!In(w[kWordCityCount], {0, kCityCount})) return Fail(problem, "player city count", w[kWordCityCount]);
    if (!In(w[kWordHeroCount], {0, kHeroCount})) return Fail(problem, "player general count", w[kWordHeroCount]);
    if (!In(r.heroView[0], {0, 6})) return Fail(problem, "general list style", r.heroView[0]);
    if (!In(r.month, {1, 12})) return Fail(problem, "month", r.month);
    // The calendar runs on until the 32-bit limit.
    if (!In(r.year, {1, kMax})) return Fail(problem, "year", r.year);
    if (!In(r.taskCount, {0, kTaskCount})) return Fail(problem, "task count", r.taskCount);
    return true;
}

}  // namespace

SaveLimits ScenarioSaveLimits() {
    GetPeriodInfo();
    SaveLimits limits;
    limits.periods = OfferedPeriods();
    limits.rulerSlots = kRulerSlots;
    return limits;
}

bool CheckSaveRecord(const SaveRecord& record, const SaveLimits& limits, std::string& problem) {
    LogBegin("CheckSaveRecord");
    return CheckCampaign(record, limits, problem) && CheckTables(record, problem);
}
