// What an automatic battle leaves behind: the winners move in, each loser
// flees to another city of his ruler or is taken, a captive's treasures stay
// in the city, and a ruler who falls is followed by his wisest general or
// his house ends.
#include <algorithm>
#include <string>

#include "computer_rulers.h"
#include "data/chronicle.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/string_table.h"
#include "war_states.h"

namespace {
constexpr int32_t kGarrisonGenerals = 10;  // the most generals that move into a taken city

// The wisest of these generals (the first of equals).
int32_t Wisest(const HeroRecord* heroes, const int32_t* ids, int32_t count) {
    // Holds an index into heroes, not into ids, and stays -1 for an empty list, so the caller
    // checks its count before using the result.
    int32_t best = -1;
    for (int32_t i = 0; i < count; ++i)
        if (best < 0 || heroes[ids[i]].intellect > heroes[best].intellect) best = ids[i];
    return best;
}
}  // namespace

// Takes both treasures from a general and leaves them in the city. The bonuses were part of his
// own figures, so they are subtracted again and stop at 0: force 95 with an item worth 10 goes
// back to 85.
void DropGoods(CampaignRecords& records, int32_t general, int32_t city) {
    LogBegin("DropGoods", general);
    if (!OverflowCheck("war_aftermath_auto", __LINE__, kHeroCount, general)) return;
    HeroRecord& g = records.heroList.heroes[general];
    for (int32_t* slot : {&g.goods1, &g.goods2}) {
        // Slots hold the goods number plus one, with 0 for an empty slot. The slot is cleared
        // before the range check, so a number outside the table is dropped as well.
        const int32_t n = *slot;
        if (n == 0) continue;
        *slot = 0;
        if (!OverflowCheck("war_aftermath_auto", __LINE__, kGoodsCount, n - 1)) continue;
        GoodsRecord& item = records.goodList.goods[n - 1];
        g.force = std::max(g.force - item.forceBonus, 0);
        g.intellect = std::max(g.intellect - item.intellectBonus, 0);
        g.horseBonus = std::max(g.horseBonus - item.horseBonus, 0);
        item.city = city + 1;
        item.holder = 0;
    }
}

// Adding kCaptiveOffset marks him as held while his old lord's number can still be worked out.
// Anything that compares h.ruler with a ruler's number must therefore run before this call.
void ComputerRulers::Capture(int32_t g, int32_t c) {
    HeroRecord& h = heroes_[g];
    h.city = c + 1;
    h.ruler += kCaptiveOffset;
    h.captive = 1;
    h.soldiers = 0;
    DropGoods(m_, g, c);
}

// City c must still belong to the losing house here, because the escape list is built from the
// other cities of its owner.
void ComputerRulers::GetCaptive_Auto(int32_t g, int32_t c) {
    LogBegin("ComputerRulers::GetCaptive_Auto", g);
    if (!OverflowCheck("war_aftermath_auto", __LINE__, kHeroCount, g) ||
        !OverflowCheck("war_aftermath_auto", __LINE__, kCityCount, c))
        return;
    int32_t escape[kCityCount];
    int32_t count = 0;
    for (int32_t d = 0; d < kCityCount; ++d)
        if (d != c && cities_[d].owner == cities_[c].owner) escape[count++] = d;
    if (count == 0) {
        rulerFell = kNowhereToGo;
        Capture(g, c);
        return;
    }
    HeroRecord& h = heroes_[g];
    // With intellect 70 he is taken on a roll of 71 to 99; at 99 or more he always gets away.
    if (h.intellect < GameRand() % 100) {
        if (h.ruler == g + 1) rulerFell = kRulerCaptured;
        ++capturedCount;
        Capture(g, c);
        return;
    }
    h.city = escape[GameRand() % count] + 1;
}

// For a beaten attacker: he may go home to any city of house w, the one he marched from included.
void ComputerRulers::BeCapatured_Auto(int32_t g, int32_t c, int32_t w) {
    LogBegin("ComputerRulers::BeCapatured_Auto", g);
    if (!OverflowCheck("war_aftermath_auto", __LINE__, kHeroCount, g) ||
        !OverflowCheck("war_aftermath_auto", __LINE__, kCityCount, c))
        return;
    int32_t home[kCityCount];
    int32_t count = 0;
    for (int32_t d = 0; d < kCityCount; ++d)
        if (cities_[d].owner == w) home[count++] = d;
    if (count == 0) {
        rulerFell = kNowhereToGo;  // he stays where he is
        return;
    }
    HeroRecord& h = heroes_[g];
    if (h.intellect >= GameRand() % 100) {
        h.city = home[GameRand() % count] + 1;
        return;
    }
    if (w == g + 1) rulerFell = kRulerCaptured;
    ++capturedCount;
    Capture(g, c);
}

void ComputerRulers::FallenRulerNews(int32_t number, int32_t fate) {
    const char* words = FallenRulerWords(fate);
    ShowMessage3(LookupString("STR_KING"), HeroName(number - 1), words, 50, 280, 12, 1, 1000);
    kv::ChronicleAdd(m_.date.year, m_.date.month, std::string(LookupString("STR_KING")) + HeroName(number - 1) + words);
}

// The attacking ruler comes in d as an index from 0, while owners and house numbers count from 1,
// hence w.
void ComputerRulers::AfterWar_Auto(int32_t result, int32_t b, int32_t c, int32_t d, int32_t e) {
    LogBegin("ComputerRulers::AfterWar_Auto", result);
    if (!OverflowCheck("war_aftermath_auto", __LINE__, kCityCount, b) ||
        !OverflowCheck("war_aftermath_auto", __LINE__, kCityCount, c))
        return;
    (void)e;  // the defender is read from the city, as it stands
    rulerFell = 0;
    int32_t attackers[kHeroCount], defenders[kHeroCount];
    int32_t attackerCount = 0, defenderCount = 0;
    for (int32_t h = 0; h < kHeroCount; ++h) {
        if (StandsIn(h, b)) attackers[attackerCount++] = h;
        if (StandsIn(h, c)) defenders[defenderCount++] = h;
    }
    const int32_t w = d + 1;
    // The limit holds in defeat too: of twelve generals in b, the last two neither move nor risk
    // capture.
    const int32_t marching = std::min(attackerCount, kGarrisonGenerals);
    int32_t fallen = w;
    capturedCount = 0;
    if (result == 1) {
        // Both the loser's number and the escapes depend on the old owner, so they come before the
        // city changes hands.
        fallen = cities_[c].owner;
        for (int32_t i = 0; i < defenderCount; ++i) GetCaptive_Auto(defenders[i], c);
        for (int32_t i = 0; i < marching; ++i) heroes_[attackers[i]].city = c + 1;
        if (marching > 0) cities_[c].prefect = Wisest(heroes_, attackers, marching) + 1;
        cities_[c].owner = w;
        m_.KeepPrefect(c);
    } else {
        for (int32_t i = 0; i < marching; ++i) BeCapatured_Auto(attackers[i], c, w);
    }
    // No city changes owner while the losers are handled, so they all have somewhere to flee or
    // none has. One battle thus never mixes the two fates, and a single rulerFell is enough.
    if (rulerFell == kRulerCaptured) {
        rulerFell = 0;
        FallenRulerNews(fallen, kRulerCaptured);
        Succeed(fallen, true);
    } else if (rulerFell == kNowhereToGo) {
        FallenRulerNews(fallen, kNowhereToGo);
        ShowMessage(HeroName(fallen - 1), LookupString("STR_OVER"), 50, 280, 12, 1, 1000);
        kv::ChronicleAdd(m_.date.year, m_.date.month,
                         std::string(HeroName(fallen - 1)) + " " + LookupString("STR_OVER"));
        EndHouse(fallen);
    }
    capturedCount = 0;
    // Whatever else the war left without a ruler finds one now.
    SettleHouses();
    m_.SettlePrefects();
}
