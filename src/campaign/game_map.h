// The campaign: the map with its cursor, and everything a campaign owns (the
// general, city and goods tables, the calendar, the month's task list, the
// menus and panels that the map hands keys to).
//
// One class, its member functions kept in files by concern: map_setup (a new
// campaign), map_view (drawing), map_cursor (keys and the arrow), city_links
// (city look-ups by cell and the roads), map_tick (the timer), command_flow
// (the order chain behind Return and Esc).
#pragma once

#include <cstdint>

#include "canvas.h"
#include "data/citylist.h"
#include "data/country.h"
#include "data/date.h"
#include "data/goodlist.h"
#include "data/herolist.h"
#include "data/period_info.h"
#include "data/records.h"
#include "flow/menu.h"
#include "flow/operate.h"
#include "flow/save.h"

// A period names at most 20 rulers (Res/emperorid.sdt).
constexpr int32_t kRulerSlots = 20;

class GameMap {
public:
    static constexpr int32_t kShowOverview = -100;
    static constexpr int32_t kShowZoom = -200;

    // A new campaign for the ruler at this position of the period's list.
    void InitMap(int32_t rulerPosition, int32_t period);
    void ChangeOwnerNum();
    void SetForce();
    // Copies the running campaign into the save screen's record (save_convert).
    void ChangeDataToSave();

    void ArrowSet();
    // Draws the map, moving the arrow for the key that moved the cursor;
    // kShowOverview draws the city links, kShowZoom the enlarged middle.
    void Show(int32_t key);
    void ShowCityIcon(int32_t mode);
    void GetCityName();
    int32_t GetCityNum();
    int32_t IsCity();
    int32_t GetCityPostion(int32_t column, int32_t row);
    int32_t ArriveEnable();
    void GetCityPrefect();

    // 0, or -1 when the player leaves the campaign.
    int32_t KeyDown(int32_t key);
    void TimerTick();

    // Cursor cell on the 12 x 9 grid, the arrow on screen and the scroll of
    // the 1120 x 750 map picture.
    int32_t column = 0, row = 0;
    int32_t arrowX = 12, arrowY = 35;
    int32_t scrollX = 0, scrollY = 0;
    int32_t atLeftEdge = 0, atRightEdge = 0, atTopEdge = 0, atBottomEdge = 0;

    // The order chain's screen states (the command menus and what they open).
    int32_t menuState = 0;   // 0 map, 1 escape menu, 2 city menu, 3 city panel
    int32_t groupState = 0;  // 0 none, 1 domestic and personnel, 2 diplomacy, 3 military
    int32_t orderCode = 0;   // the order whose general list is open
    int32_t targetListOpen = 0, goodsListOpen = 0, amountOpen = 0;
    int32_t commandCity = 0;  // city index + 1 whose menu was opened
    int32_t listNeedsRedraw = 0;
    int32_t pendingMapChoice = 0;  // 1 move, 2 scout, 3 transport, 4 expedition
    int32_t amountPurpose = 0;
    int32_t orderReportFlag = 0;
    int32_t overviewShown = 0;  // the Home view is on screen

    int32_t rulerPosition = 0;
    int32_t period = 0;
    int32_t playerCityCount = 0;
    int32_t playerHeroCount = 0;
    int32_t playerRuler = 0;  // the player's ruler: general id + 1

    Menu escapeMenu, cityMenu, domesticMenu, diplomacyMenu, militaryMenu;
    Head head;
    Date date;
    CityList cityList;
    HeroList heroList;
    GoodList goodList;
    Country country;
    TaskRecord tasks[kTaskCount];
    int32_t taskCount = 0;
    Operate operate;
    Save save;

    // Battle and war words, and the timer's.
    int32_t battleRunning = 0;
    int32_t saveScreenOpen = 0;
    int32_t battleCounter = 0;
    int32_t warDisplay = 0;
    int32_t successorFlag = 0;
    int32_t saveTicks = 0;

    // Ruler numbers by period and ruler position, from Res/emperorid.sdt.
    int32_t emperorTable[kPeriodSlots][kRulerSlots] = {};

private:
    void ClearScreenStates();
    void MoveArrow(int32_t key);
    void ShowOverview();
    void ShowZoom();
    void ShowSidePanel();
    int32_t BareMapKey(int32_t key);
    // The order chain (command_flow): true when an open screen took the key.
    bool OrderChainKey(int32_t key, int32_t& result);
    int32_t MapConfirm();
    int32_t MapBack();
};

// The period's portrait sheet: Res/Head/<stem>.sbp.
const char* PortraitSheet(int32_t period);

// The two play modes that the window menu switches as well (high attack
// probability, real-time save). The shell connects its own flags here; until
// then the campaign keeps its own.
void ConnectPlayModes(int32_t* highAttackMode, int32_t* realTimeSave);
int32_t& HighAttackMode();
int32_t& RealTimeSave();
