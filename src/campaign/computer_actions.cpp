// The computer rulers' diplomacy and intrigue: recruiting captives, sowing
// discord, winning generals over, inciting rebellion and demanding a rival
// ruler's surrender. Each chance is tried in turn and stops at the first
// roll that fails.
#include <algorithm>

#include "computer_rulers.h"
#include "data/tasks.h"
#include "toolkit/log.h"
#include "toolkit/random.h"

namespace {
enum Scheme : int32_t { kRecruit = 0, kDiscord = 3, kWinOver = 4, kIncite = 5, kDemand = 6 };
constexpr int32_t kRecruitSoldiers = 800;
constexpr int32_t kLastRoll = 20;  // the last roll of the bold schemes must be at most this

// The second chance of each scheme by the target's temper (0..4).
constexpr int32_t kDiscordChance[5] = {50, 30, 40, 30, 5};
constexpr int32_t kWinOverChance[5] = {15, 40, 30, 20, 5};
constexpr int32_t kInciteChance[5] = {30, 10, 20, 60, 5};
constexpr int32_t kDemandChance[5] = {10, 1, 20, 5, 15};

int32_t ByTemper(const int32_t (&table)[5], int32_t temper) { return temper >= 0 && temper < 5 ? table[temper] : 0; }
bool Roll(int32_t chance) { return chance >= GameRand() % 100; }

struct Lists {
    int32_t captives[kHeroCount], targets[kHeroCount], rulers[kHeroCount];
    int32_t captiveCount = 0, targetCount = 0, rulerCount = 0;
};
}  // namespace

void ComputerRulers::ComputerTacticDiplomatism(int32_t c) {
    LogBegin("ComputerRulers::ComputerTacticDiplomatism", c);
    if (!OverflowCheck("computer_actions", __LINE__, kCityCount, c)) return;
    for (int32_t a = 0; a < kHeroCount; ++a) {
        if (!StandsIn(a, c)) continue;
        HeroRecord& actor = heroes_[a];
        int32_t r = GameRand() % 8;
        Lists l;
        for (int32_t i = 0; i < kHeroCount; ++i) {
            const HeroRecord& g = heroes_[i];
            if (g.id < 0) continue;
            if (g.city == c + 1 && g.captive == 1) l.captives[l.captiveCount++] = i;
            if (ComputerServant(i) && g.captive == 0) l.targets[l.targetCount++] = i;
            if (g.ruler == i + 1 && g.ruler != m_.playerRuler) l.rulers[l.rulerCount++] = i;
        }
        if (l.captiveCount > 0) r = kRecruit;
        switch (r) {
            case kRecruit: {
                ComputerDeed& deed = Deed(c, a, "recruit");
                if (l.captiveCount == 0) break;
                const int32_t pick = l.captives[GameRand() % l.captiveCount];
                HeroRecord& p = heroes_[pick];
                p.ruler = actor.ruler;
                p.captive = 0;
                p.soldiers = kRecruitSoldiers;
                deed.target = pick;
                deed.success = 1;
                break;
            }
            case kDiscord:
            case kWinOver:
            case kIncite: {
                static const char* const kNames[] = {"discord", "winOver", "incite"};
                ComputerDeed& deed = Deed(c, a, kNames[r - kDiscord]);
                if (l.targetCount == 0) break;
                const int32_t target = l.targets[GameRand() % l.targetCount];
                HeroRecord& g = heroes_[target];
                deed.target = target;
                const int32_t(&second)[5] = r == kDiscord   ? kDiscordChance
                                            : r == kWinOver ? kWinOverChance
                                                            : kInciteChance;
                if (!Roll(actor.intellect - g.intellect + 50)) break;
                if (GameRand() % 100 < g.loyalty) break;
                if (!Roll(ByTemper(second, g.character))) break;
                if (r == kDiscord) {
                    g.loyalty = std::max(g.loyalty - 4, 0);
                    deed.success = 1;
                    break;
                }
                if (GameRand() % 100 > kLastRoll) break;
                if (r == kWinOver) {
                    // Only a city with a ruler has anyone to serve.
                    if (cities_[c].owner < 1 || cities_[c].owner >= kHeroCount) break;
                    g.ruler = cities_[c].owner;
                    g.city = c + 1;
                } else {
                    const int32_t t = g.city - 1;
                    if (t < 0 || t >= kCityCount) break;
                    City& home = cities_[t];
                    // A ruler governing the city in person keeps it, and
                    // the player's cities fall only to war.
                    if (home.owner == home.prefect || home.owner == m_.playerRuler) break;
                    // The last slot's general has no number a ruler can
                    // carry (numbers stop at 299): he stays loyal.
                    const int32_t rebel = target + 1;
                    if (rebel >= kHeroCount) break;
                    g.ruler = rebel;
                    g.loyalty = 100;
                    home.owner = rebel;
                    // The men there follow him, except a ruler of another
                    // house, who keeps his own.
                    for (int32_t i = 0; i < kHeroCount; ++i)
                        if (StandsIn(i, t) && heroes_[i].ruler != i + 1) heroes_[i].ruler = rebel;
                    reports_.ShowItAfter(kTaskInstigation, 1, 0, target);
                }
                deed.success = 1;
                SettleHouses();
                break;
            }
            case kDemand: {
                ComputerDeed& deed = Deed(c, a, "demandSurrender");
                if (l.rulerCount == 0) break;
                const int32_t target = l.rulers[GameRand() % l.rulerCount];
                HeroRecord& g = heroes_[target];
                deed.target = target;
                if (!Roll(actor.intellect - g.intellect + 50)) break;
                if (!Roll(ByTemper(kDemandChance, g.character))) break;
                if (GameRand() % 100 > kLastRoll) break;
                const int32_t lord = actor.ruler, old = target + 1;
                if (old == lord || lord == m_.playerRuler) break;
                const int32_t at = g.city - 1;
                g.ruler = lord;
                auto takeCity = [&](int32_t city) {
                    if (city < 0 || city >= kCityCount || cities_[city].owner == m_.playerRuler) return;
                    cities_[city].owner = lord;
                };
                takeCity(at);
                if (at >= 0 && at < kCityCount && cities_[at].owner == lord) cities_[at].prefect = lord;
                for (int32_t i = 0; i < kHeroCount; ++i) {
                    if (heroes_[i].id < 0 || heroes_[i].ruler != old) continue;
                    heroes_[i].ruler = lord;
                    takeCity(heroes_[i].city - 1);
                }
                // Every city of the old house goes over, even one where none
                // of its men stands.
                for (int32_t city = 0; city < kCityCount; ++city)
                    if (cities_[city].owner == old) cities_[city].owner = lord;
                reports_.ShowItAfter(kRulerSurrenderNews, 1, lord - 1, target);
                deed.success = 1;
                SettleHouses();
                break;
            }
            default: Deed(c, a, "rest"); break;
        }
    }
}
