// GameMap::ChangeDataToSave, the real one: the running campaign into the
// tables, the list views' state and the campaign words.
#include <algorithm>

#include "game_map.h"
#include "toolkit/log.h"

// Overwrites the record that save.record points to, which must already exist; the running campaign
// itself is only read.
void GameMap::ChangeDataToSave() {
    LogBegin("GameMap::ChangeDataToSave");
    SaveRecord& r = *save.record;
    // Each copy's length comes from the running array, so the record's array must be at least as
    // long.
    std::copy(std::begin(heroList.heroes), std::end(heroList.heroes), std::begin(r.heroes));
    std::copy(std::begin(cityList.cities), std::end(cityList.cities), std::begin(r.cities));
    std::copy(std::begin(goodList.goods), std::end(goodList.goods), std::begin(r.goods));
    std::copy(std::begin(tasks), std::end(tasks), std::begin(r.tasks));
    // Zeroing the whole view first keeps words left from an earlier save out of those not set
    // below.
    std::fill(std::begin(r.heroView), std::end(r.heroView), 0);
    r.heroView[0] = heroList.listStyle;
    r.heroView[1] = heroList.currentCity;
    std::fill(std::begin(r.cityView), std::end(r.cityView), 0);
    r.cityView[0] = cityList.currentCity;
    std::fill(std::begin(r.goodsView), std::end(r.goodsView), 0);
    r.goodsView[0] = goodList.currentCity;
    r.campaign[kWordColumn] = column;
    r.campaign[kWordRow] = row;
    // The map state is stored as 0 whatever the map is doing.
    r.campaign[kWordMapState] = 0;
    r.campaign[kWordPeriod] = period;
    r.campaign[kWordCityCount] = playerCityCount;
    r.campaign[kWordHeroCount] = playerHeroCount;
    r.campaign[kWordPlayerRuler] = playerRuler;
    r.campaign[kWordRulerPosition] = rulerPosition;
    r.campaign[kWordPeriodAgain] = period;
    r.month = date.month;
    r.year = date.year;
    // Ruler and period also stand in the campaign words above; change both places together.
    r.playerRuler = playerRuler;
    r.taskCount = taskCount;
    r.period = period;
}
