// Setting up a new campaign for the chosen period and ruler.
#include <cstdio>
#include <cstring>

#include "battle/tile_info.h"
#include "coming_of_age.h"
#include "game_map.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/text_tables.h"

const char* PortraitSheet(int32_t p) {
    static char path[64];
    std::snprintf(path, sizeof path, "Res\\Head\\%s.sbp", PeriodStem(p));
    return path;
}

void GameMap::InitMap(int32_t position, int32_t p) {
    LogBegin("GameMap::InitMap", position);
    period = p;
    fight.PubInit(period);
    rulerPosition = position;
    ArrowSet();
    ClearScreenStates();
    date.Init(period);
    cityList.PubInit(period);
    heroList.PubInit(period);
    goodList.PubInit(period);
    country.Init();
    playerCityCount = country.GetCityNum(rulerPosition, period);
    playerHeroCount = country.GetHeroNum(rulerPosition, period);
    for (TaskRecord& t : tasks) ClearTask(t);
    taskCount = 0;
    ChangeOwnerNum();
    // The save screen learns the player's ruler and year; the battle's tile
    // tables are read now.
    save.Init(playerRuler, date.year);
    InitTileInfo();
    SetForce();
    saveTicks = 0;
    battleRunning = 0;
    InitSSS(period);
    RecallLaterGenerals(*this);
    // The scenario's prefects give way to those the rule chooses.
    GetCityPrefect();
}

void GameMap::ClearScreenStates() {
    menuState = groupState = orderCode = 0;
    targetListOpen = goodsListOpen = amountOpen = 0;
    commandCity = listNeedsRedraw = pendingMapChoice = amountPurpose = orderReportFlag = 0;
    overviewShown = 0;
    saveScreenOpen = battleRunning = battleCounter = warDisplay = successorFlag = 0;
    // A campaign that ended leads back to the start screen: the next one
    // must not begin lost, or in the middle of the last one's war.
    gameLost = giveUpAsked = successorFromWar = pendingDefence = defenceCancelled = retreatMode = 0;
}

void GameMap::ChangeOwnerNum() {
    LogBegin("GameMap::ChangeOwnerNum", rulerPosition);
    playerRuler = 0;
    std::memset(emperorTable, 0, sizeof emperorTable);
    kv::IntReader in("Res\\emperorid.sdt");
    int32_t t[3];
    while (in.NextRecord(t, 3)) {
        if (!OverflowCheck("map_setup", __LINE__, kPeriodSlots, t[0])) continue;
        if (!OverflowCheck("map_setup", __LINE__, kRulerSlots, t[1])) continue;
        if (!OverflowCheck("map_setup", __LINE__, kHeroCount + 1, t[2])) continue;  // a ruler number
        emperorTable[t[0]][t[1]] = t[2];
    }
    if (period >= 0 && period < kPeriodSlots && rulerPosition >= 0 && rulerPosition < kRulerSlots)
        playerRuler = emperorTable[period][rulerPosition];
}

void GameMap::SetForce() {
    LogBegin("GameMap::SetForce");
    // Free generals keep their soldiers, even in a campaign whose player
    // rules nobody.
    for (HeroRecord& h : heroList.heroes) {
        if (playerRuler != 0 && h.ruler == playerRuler)
            h.soldiers = 100;
        else if (h.ruler >= 1 && h.ruler <= kHeroCount - 1)
            h.soldiers = 800;
    }
}
