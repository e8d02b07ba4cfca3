// Generals coming of age: who enters at this month end, which slot he takes,
// whom he serves and where he stands, and his name known again after a load.
#include "coming_of_age.h"

#include <cstdio>
#include <unordered_map>

#include "data/chronicle.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/text_tables.h"

namespace {
constexpr int32_t kFields = 12;
constexpr int32_t kMostLater = 512;
constexpr int32_t kCityHolder = -1;
constexpr int32_t kFreshLoyalty = 75;    // a newcomer whose table gives none
constexpr int32_t kOldestNewcomer = 60;  // a man kept waiting past this age stays at home

bool Serving(int32_t ruler) { return ruler >= 1 && ruler < kHeroCount; }
bool Alive(const HeroRecord& h) { return h.id >= 0 && (h.city != 0 || h.captive == 1); }

// A ruler number whose house stands: the player's, or a living ruler's.
bool Standing(const CampaignRecords& r, int32_t number) {
    if (!Serving(number)) return false;
    if (number == r.playerRuler) return true;
    const HeroRecord& h = r.heroList.heroes[number - 1];
    return Alive(h) && h.captive == 0 && h.ruler == number;
}

// The lord a newcomer joins, 0 none.
int32_t LordOf(const CampaignRecords& r, const LaterGeneral& e) {
    if (e.house == kCityHolder) {
        if (e.city < 1 || e.city > kCityCount) return 0;
        const int32_t owner = r.cityList.cities[e.city - 1].owner;
        return Standing(r, owner) ? owner : 0;
    }
    if (e.house < 1 || e.house > kHeroCount) return 0;
    // He follows the man named as his house to whomever that man serves now.
    const HeroRecord& a = r.heroList.heroes[e.house - 1];
    if (!Alive(a) || a.captive != 0) return 0;
    return Standing(r, a.ruler) ? a.ruler : 0;
}

// Where a newcomer serving `lord` stands: his own city when the lord holds
// it, else where the lord himself is, else the lord's first city.
int32_t CityFor(const CampaignRecords& r, const LaterGeneral& e, int32_t lord) {
    const City* cities = r.cityList.cities;
    if (e.city >= 1 && e.city <= kCityCount && cities[e.city - 1].owner == lord) return e.city;
    const int32_t at = r.heroList.heroes[lord - 1].city;
    if (at >= 1 && at <= kCityCount && cities[at - 1].owner == lord) return at;
    for (int32_t c = 0; c < kCityCount; ++c)
        if (cities[c].owner == lord) return c + 1;
    return 0;
}

// A general's force and intellect without what his treasures lend him.
void OwnNumbers(const CampaignRecords& r, const HeroRecord& h, int32_t& force, int32_t& intellect) {
    force = h.force, intellect = h.intellect;
    for (int32_t n : {h.goods1, h.goods2}) {
        if (n < 1 || n > kGoodsCount) continue;
        force -= r.goodList.goods[n - 1].forceBonus;
        intellect -= r.goodList.goods[n - 1].intellectBonus;
    }
}

bool Passed(const LaterGeneral& e, const Date& d) { return e.year < d.year || (e.year == d.year && e.month <= d.month); }

void Enter(CampaignRecords& r, int32_t slot, const LaterGeneral& e) {
    LogBegin("ComingOfAge::Enter", slot);
    HeroRecord* heroes = r.heroList.heroes;
    const int32_t number = slot + 1;
    const int32_t lord = LordOf(r, e);
    int32_t city = lord != 0 ? CityFor(r, e, lord) : 0;
    const bool serves = city != 0;
    if (!serves) city = e.city >= 1 && e.city <= kCityCount ? e.city : 0;
    if (city == 0) {
        WriteLog(2, "ComingOfAge::Enter", "a newcomer with no city", slot);
        return;
    }
    // What the slot's last general left: his treasures stay where the new
    // man appears, and a search kept for him is open to anyone now.
    for (GoodsRecord& g : r.goodList.goods) {
        if (g.holder == number) g.holder = 0, g.city = city;
        if (g.destinedFinder == number) g.destinedFinder = 0;
    }
    for (HeroRecord& h : r.heroList.heroes)
        if (h.destinedRecruiter == number) h.destinedRecruiter = 0;
    HeroRecord& h = heroes[slot];
    const int32_t reserved = h.reserved15;
    h = HeroRecord{};
    h.id = slot;
    h.ruler = serves ? lord : 0;
    h.level = e.level, h.force = e.force, h.intellect = e.intellect;
    h.loyalty = serves ? (e.loyalty > 0 ? e.loyalty : kFreshLoyalty) : 0;
    h.character = e.character;
    h.stamina = 100;
    h.troopType = e.troopType;
    h.soldiers = serves ? e.soldiers : 0;
    h.age = r.date.year - e.born;
    h.city = city;
    h.reserved15 = reserved;
    h.actionState = 1;
    if (serves && lord == r.playerRuler) ++r.playerHeroCount;
    SetLaterHeroName(r.period, slot, e.name.c_str());
    std::string line = std::string(HeroName(slot)) + kv::G("崭露头角，");
    line += serves ? std::string(kv::G("投效")) + HeroName(lord - 1) : std::string(kv::G("在野待访"));
    kv::ChronicleAdd(r.date.year, r.date.month, line);
}
}  // namespace

namespace {
// The table of the period last read; read again for a new or loaded
// campaign, since the files do not change while one is played.
struct TableCache {
    int32_t period = -1;
    std::vector<LaterGeneral> table;
    // Table rows by their force and intellect, to know a general again
    // without reading the whole table for each.
    std::unordered_multimap<int64_t, int32_t> byNumbers;
};

int64_t NumbersKey(int32_t force, int32_t intellect) {
    return static_cast<int64_t>(force) * 65536 + static_cast<int64_t>(intellect);
}
TableCache& Cache() {
    static TableCache cache;
    return cache;
}
const std::vector<LaterGeneral>& Table(int32_t period) {
    TableCache& c = Cache();
    if (c.period != period) {
        c.table = ReadLaterGenerals(period);
        c.period = period;
        c.byNumbers.clear();
        for (int32_t j = 0; j < static_cast<int32_t>(c.table.size()); ++j)
            c.byNumbers.emplace(NumbersKey(c.table[j].force, c.table[j].intellect), j);
    }
    return c.table;
}

// How far down the table the campaign has come: one past the last
// newcomer the general table holds, living or dead. Newcomers enter in the
// table's order, so everyone before him has had his turn.
int32_t Reached(const CampaignRecords& r, const std::vector<LaterGeneral>& table) {
    int32_t reached = 0;
    for (const HeroRecord& h : r.heroList.heroes) {
        if (h.id < 0) continue;
        int32_t force, intellect;
        OwnNumbers(r, h, force, intellect);
        const int32_t born = r.date.year - h.age;
        const bool alive = Alive(h);
        const auto [from, to] = Cache().byNumbers.equal_range(NumbersKey(force, intellect));
        for (auto it = from; it != to; ++it) {
            const int32_t j = it->second;
            const LaterGeneral& e = table[j];
            if (j < reached || !Passed(e, r.date)) continue;
            // A dead man may have stopped ageing: his birth year then looks later.
            if (alive ? e.born != born : e.born > born) continue;
            reached = j + 1;
        }
    }
    return reached;
}
}  // namespace

std::vector<LaterGeneral> ReadLaterGenerals(int32_t period) {
    LogBegin("ReadLaterGenerals", period);
    std::vector<LaterGeneral> table;
    char path[64];
    std::snprintf(path, sizeof path, "Res\\Hero\\heroadd%d.sdt", static_cast<int>(period + 1));
    kv::IntReader in(path);
    int32_t v[kFields];
    while (static_cast<int32_t>(table.size()) < kMostLater && in.NextRecord(v, kFields)) {
        LaterGeneral e;
        e.year = v[0], e.month = v[1], e.born = v[2], e.city = v[3], e.house = v[4];
        e.level = v[5], e.force = v[6], e.intellect = v[7], e.loyalty = v[8];
        e.character = v[9], e.troopType = v[10], e.soldiers = v[11];
        table.push_back(e);
    }
    std::vector<char> names(static_cast<size_t>(kMostLater) * kHeroNameSize, 0);
    std::snprintf(path, sizeof path, "Res\\Hero\\heroaddname%d.sss", static_cast<int>(period + 1));
    const int32_t named = kv::LoadNameSlots(path, names.data(), kHeroNameSize, kMostLater);
    for (int32_t i = 0; i < static_cast<int32_t>(table.size()) && i < named; ++i)
        table[i].name = &names[static_cast<size_t>(i) * kHeroNameSize];
    return table;
}

int32_t FreeHeroSlot(const CampaignRecords& r, const std::vector<LaterGeneral>& table) {
    bool named[kHeroCount] = {};
    auto mark = [&](int32_t number) {
        if (number >= 1 && number <= kHeroCount) named[number - 1] = true;
    };
    mark(r.playerRuler);
    for (const City& c : r.cityList.cities) mark(c.owner), mark(c.prefect);
    for (const HeroRecord& h : r.heroList.heroes) {
        if (h.id < 0) continue;
        mark(h.ruler);
        mark(h.ruler - kHeroCount);  // a captive's old allegiance
    }
    for (const LaterGeneral& e : table) mark(e.house);
    for (int32_t s = 0; s < kHeroCount; ++s) {
        const HeroRecord& h = r.heroList.heroes[s];
        if (named[s]) continue;
        if (h.id < 0 || (!Alive(h) && h.ruler == 0)) return s;
    }
    return -1;
}

void ComingOfAge(CampaignRecords& r) {
    LogBegin("ComingOfAge", r.date.month);
    const std::vector<LaterGeneral>& table = Table(r.period);
    // Those whose month has come enter in turn while there is room; the rest
    // wait for a slot, and one grown too old while waiting never comes.
    for (int32_t j = Reached(r, table); j < static_cast<int32_t>(table.size()); ++j) {
        const LaterGeneral& e = table[j];
        if (!Passed(e, r.date)) break;
        if (r.date.year - e.born > kOldestNewcomer) continue;
        const int32_t slot = FreeHeroSlot(r, table);
        if (slot < 0) break;
        Enter(r, slot, e);
    }
}

void RecallLaterGenerals(const CampaignRecords& r) {
    LogBegin("RecallLaterGenerals", r.period);
    ClearLaterHeroNames();
    Cache().period = -1;
    const std::vector<LaterGeneral>& table = Table(r.period);
    for (int32_t s = 0; s < kHeroCount; ++s) {
        const HeroRecord& h = r.heroList.heroes[s];
        if (!Alive(h)) continue;
        int32_t force, intellect;
        OwnNumbers(r, h, force, intellect);
        const int32_t born = r.date.year - h.age;
        const auto [from, to] = Cache().byNumbers.equal_range(NumbersKey(force, intellect));
        for (auto it = from; it != to; ++it) {
            const LaterGeneral& e = table[it->second];
            if (Passed(e, r.date) && e.born == born) SetLaterHeroName(r.period, s, e.name.c_str());
        }
    }
}
