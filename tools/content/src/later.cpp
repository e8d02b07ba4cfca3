// The generals who enter a period after it has begun: the people history
// brings on later (periods/<n>/later.txt, written by hand) and, after them, a
// new generation with names of our own making, so that the land never runs
// out of men while the campaign lasts a century.
#include <algorithm>
#include <cmath>
#include <set>

#include "load.h"

namespace content {

namespace {

constexpr int kYoungest = 12, kOldest = 70;  // ages at which a general may enter
constexpr int kLatestYears = 200;            // how far past the period's start an entry may lie
constexpr int kMostLater = 512;              // the game keeps at most this many a period

// The new generation's names: a family name and one or two given-name
// characters, drawn in a fixed order and skipping any name already in use.
const char* const kFamilies[] = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴", "徐", "孙", "胡",
                                 "朱", "高", "林", "何", "郭", "马", "罗", "梁", "宋", "郑", "谢", "韩", "唐",
                                 "冯", "于", "董", "程", "曹", "袁", "邓", "许", "傅", "沈", "彭", "吕", "苏",
                                 "卢", "蒋", "蔡", "贾", "丁", "魏", "薛", "阎", "潘", "杜", "戴", "夏", "钟",
                                 "田", "任", "姜", "范", "方", "石", "姚", "廖", "熊", "陆", "郝", "孔", "崔"};
const char* const kGiven[] = {"文", "伯", "仲", "元", "德", "承", "奉", "兴", "宣", "昭", "宁", "平", "安",
                              "泰", "彦", "弘", "允", "广", "茂", "伦", "昌", "盛", "超", "谦", "恭", "信",
                              "义", "礼", "毅", "勇", "烈", "威", "略", "远", "翊", "辅", "佐", "进", "达",
                              "通", "玄", "靖", "恪", "衡", "乾", "朗", "轨", "显", "规", "惠"};
constexpr int kFamilyCount = sizeof kFamilies / sizeof kFamilies[0];
constexpr int kGivenCount = sizeof kGiven / sizeof kGiven[0];

struct Range {
    const char* what;
    int LaterGeneral::*field;
    int lo, hi;
};
const Range kRanges[] = {
    {"level", &LaterGeneral::level, 1, 20},          {"force", &LaterGeneral::force, 1, 150},
    {"intellect", &LaterGeneral::intellect, 1, 150}, {"loyalty", &LaterGeneral::loyalty, 0, 100},
    {"character", &LaterGeneral::character, 0, 4},   {"troop", &LaterGeneral::troopType, 0, 5},
    {"soldiers", &LaterGeneral::soldiers, 0, 8000},
};

int FindGeneralByName(const Period& p, const std::string& name) {
    for (size_t i = 0; i < p.generals.size(); ++i)
        if (p.generals[i].name == name) return static_cast<int>(i);
    return -1;
}

// A later general is known again after a load by his birth year and his
// own force and intellect (see the game's coming of age), so no two of a
// period may share all three.
struct Key {
    int born, force, intellect;
    bool operator<(const Key& o) const {
        if (born != o.born) return born < o.born;
        return force != o.force ? force < o.force : intellect < o.intellect;
    }
};

void ReadLine(const SourceLine& l, const World& world, Period& period, const std::string& shown, Diag& diag) {
    LaterGeneral g;
    g.line = l.no;
    g.name = l.fields[0];
    auto gbk = ToGbk(g.name);
    if (!gbk || Utf8Length(g.name) > 4 || static_cast<int>(gbk->size()) >= kNameSlotBytes)
        diag.Error(shown, l.no, "name " + g.name + " is longer than 4 characters (or not GBK)");
    else
        g.gbk = *gbk;
    auto born = ParseInt(l.fields[1]);
    auto year = ParseInt(l.fields[2]);
    if (!born || !year) {
        diag.Error(shown, l.no, "birth year and year of appearance must be numbers");
    } else {
        g.born = *born, g.year = *year;
        if (g.year <= period.year || g.year > period.year + kLatestYears)
            diag.Error(shown, l.no,
                       "year " + l.fields[2] + " must lie after " + std::to_string(period.year) + " and within " +
                           std::to_string(kLatestYears) + " years of it");
        const int age = g.year - g.born;
        if (age < kYoungest || age > kOldest)
            diag.Error(shown, l.no, g.name + " would enter at the age of " + std::to_string(age));
    }
    g.city = FindPlace(world, l.fields[3]);
    if (g.city < 0) diag.Error(shown, l.no, "unknown city " + l.fields[3]);
    if (l.fields[4] != "-") {
        g.house = FindGeneralByName(period, l.fields[4]);
        if (g.house < 0) diag.Error(shown, l.no, "house " + l.fields[4] + " is not a general of this period");
    }
    int* slots[] = {&g.level, &g.force, &g.intellect, &g.loyalty, &g.character, &g.troopType, &g.soldiers};
    for (int i = 0; i < 7; ++i) {
        auto v = ParseInt(l.fields[5 + i]);
        if (!v) {
            diag.Error(shown, l.no, std::string(kRanges[i].what) + " '" + l.fields[5 + i] + "' is not a number");
            return;
        }
        *slots[i] = *v;
    }
    for (const Range& r : kRanges) {
        const int v = g.*(r.field);
        if (v < r.lo || v > r.hi)
            diag.Error(shown, l.no,
                       std::string(r.what) + " " + std::to_string(v) + " is outside " + std::to_string(r.lo) + ".." +
                           std::to_string(r.hi));
    }
    if (g.house < 0 && (g.loyalty != 0 || g.soldiers != 0))
        diag.Error(shown, l.no, "a free man has loyalty 0 and no soldiers");
    period.later.push_back(std::move(g));
}

// The new generation: `count` young men spread over the century (more of
// them towards its end), one in
// each income city in turn, who serve whoever holds their city when they
// come of age. Their numbers come from a small fixed mix of the index.
void AddGeneration(Period& period, int count, std::set<std::string>& names, std::set<Key>& keys) {
    int pick = 0;
    for (int i = 0; i < count; ++i) {
        LaterGeneral g;
        g.generated = true;
        // More of them late in the century, when the first men die of age.
        g.year = period.year + 8 + static_cast<int>(90.0 * std::sqrt((i + 1.0) / count));
        g.born = g.year - (17 + i % 4);
        g.city = (i * 13 + period.number * 7) % kIncomeCities;
        g.house = kCityHolder;
        const unsigned mix = static_cast<unsigned>(i + 1) * 2654435761u ^ static_cast<unsigned>(period.number) * 40503u;
        g.level = 1 + i % 3;
        g.force = 35 + static_cast<int>(mix % 53);
        g.intellect = 35 + static_cast<int>((mix >> 8) % 53);
        g.loyalty = 75;
        g.troopType = static_cast<int>((mix >> 16) % 5);
        g.soldiers = 1000 + 200 * g.level;
        g.character = static_cast<int>((mix >> 20) % 5);
        while (keys.count({g.born, g.force, g.intellect})) ++g.intellect;
        keys.insert({g.born, g.force, g.intellect});
        for (;; ++pick) {
            const int f = (pick * 7 + period.number * 3) % kFamilyCount;
            const int a = (pick * 11 + pick / kFamilyCount) % kGivenCount;
            const int b = (pick * 17 + 5) % kGivenCount;
            std::string name = std::string(kFamilies[f]) + kGiven[a];
            if (pick % 3 != 0 && a != b) name += kGiven[b];
            if (names.insert(name).second) {
                g.name = name;
                break;
            }
        }
        g.gbk = ToGbk(g.name).value_or("");
        period.later.push_back(std::move(g));
    }
}

}  // namespace

void LoadLater(const Source& src, const World& world, Period& period, Diag& diag) {
    const std::string rel = period.dir + "/later.txt";
    const std::string shown = src.Shown(rel);
    auto lines = ReadSource(src.Path(rel), shown, diag, false);
    if (!lines) return;
    int generation = 0;
    for (const SourceLine& l : *lines) {
        if (l.fields.size() == 2 && l.fields[0] == "generation") {
            auto n = ParseInt(l.fields[1]);
            if (!n || *n < 0 || *n > kMostLater)
                diag.Error(shown, l.no, "generation needs a count 0.." + std::to_string(kMostLater));
            else
                generation = *n;
            continue;
        }
        if (l.fields.size() != 12) {
            diag.Error(shown, l.no,
                       "expected 12 fields: NAME BORN YEAR CITY HOUSE LEVEL FORCE INTELLECT LOYALTY CHARACTER TROOP "
                       "SOLDIERS");
            continue;
        }
        ReadLine(l, world, period, shown, diag);
    }
    std::set<std::string> names;
    for (const General& g : period.generals) names.insert(g.name);
    std::set<Key> keys;
    for (const LaterGeneral& g : period.later) {
        if (!names.insert(g.name).second) diag.Error(shown, g.line, "name " + g.name + " is already used");
        if (!keys.insert({g.born, g.force, g.intellect}).second)
            diag.Error(shown, g.line,
                       g.name + ": another later general has the same birth year, force and intellect; they could "
                                "not be told apart after a load");
    }
    AddGeneration(period, generation, names, keys);
    if (static_cast<int>(period.later.size()) > kMostLater)
        diag.Error(shown, 0, "more than " + std::to_string(kMostLater) + " later generals");
    std::stable_sort(period.later.begin(), period.later.end(),
                     [](const LaterGeneral& a, const LaterGeneral& b) { return a.year < b.year; });
    // Those of one year enter a month apart, in the order written.
    int lastYear = 0, inYear = 0;
    for (LaterGeneral& g : period.later) {
        inYear = g.year == lastYear ? inYear + 1 : 0;
        lastYear = g.year;
        g.month = 1 + inYear % 12;
    }
}

}  // namespace content
