// A saved campaign into the running one, with the corrections a damaged or
// edited file needs before play goes on.
#include <algorithm>

#include "campaign/coming_of_age.h"
#include "game.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"

namespace {

void MendHero(HeroRecord& h, const HeroRecord& fresh) {
    if (h.level > 20) h.level = 20;
    if (h.level < 0) h.level = 1;
    for (int32_t* v : {&h.force, &h.intellect})
        if (*v > 200 || *v < 0) *v = 1;
    if (h.loyalty > 100) h.loyalty = 100;
    if (h.loyalty < 0) h.loyalty = 1;
    if (h.city < 0) h.city = 0;
    // Neither the spare word nor the captive mark is stored: a general
    // beheaded or sent away (ruler above kCaptiveOffset) is a captive again.
    h.reserved15 = fresh.reserved15;
    h.captive = h.ruler > kCaptiveOffset ? 1 : fresh.captive;
}

}  // namespace

void Game::ChangeSaveToData() {
    LogBegin("Game::ChangeSaveToData");
    const SaveRecord& r = *loadScreen.record;
    GameMap& map = newGame.who;
    for (int32_t i = 0; i < kHeroCount; ++i) {
        const HeroRecord fresh = map.heroList.heroes[i];
        map.heroList.heroes[i] = r.heroes[i];
        MendHero(map.heroList.heroes[i], fresh);
    }
    for (int32_t i = 0; i < kCityCount; ++i) {
        City c = r.cities[i];
        c.spare19 = map.cityList.cities[i].spare19;
        c.gold = std::min(c.gold, 99999);
        c.food = std::min(c.food, 99999);
        map.cityList.cities[i] = c;
    }
    for (int32_t i = 0; i < kGoodsCount; ++i) {
        GoodsRecord g = r.goods[i];
        g.spare7 = map.goodList.goods[i].spare7;
        g.forceBonus = std::min(g.forceBonus, 20);
        g.intellectBonus = std::min(g.intellectBonus, 20);
        g.horseBonus = std::min(g.horseBonus, 10);
        map.goodList.goods[i] = g;
    }
    std::copy(std::begin(r.tasks), std::end(r.tasks), std::begin(map.tasks));
    map.heroList.listStyle = r.heroView[0];
    map.heroList.currentCity = std::clamp(r.heroView[1], 0, kCityCount - 1);
    map.cityList.currentCity = std::clamp(r.cityView[0], 0, kCityCount - 1);
    map.goodList.currentCity = std::clamp(r.goodsView[0], 0, kCityCount - 1);
    // The cursor cell stays on the 12 x 9 grid whatever the file says.
    map.column = std::clamp(r.campaign[kWordColumn], 0, 11);
    map.row = std::clamp(r.campaign[kWordRow], 0, 8);
    map.period = std::max(0, r.campaign[kWordPeriod]);
    map.fight.PubInit(map.period);
    newGame.period = map.period;
    map.playerCityCount = r.campaign[kWordCityCount];
    map.playerHeroCount = r.campaign[kWordHeroCount];
    map.playerRuler = r.campaign[kWordPlayerRuler];
    map.rulerPosition = std::max(0, r.campaign[kWordRulerPosition]);
    map.date.year = r.year;
    map.date.month = std::clamp(r.month, 1, 12);
    map.taskCount = std::clamp(r.taskCount, 0, kTaskCount);
    map.save.Init(map.playerRuler, map.date.year);
    InitSSS(map.period);
    // Those who came of age before the game was saved are known by name again.
    RecallLaterGenerals(map);
    // The saved prefects stand where they still may govern.
    map.TakeOverPrefects();
}
