// A running campaign: the scrolling map the player steers, and all the
// state a campaign carries from month to month (generals, cities, treasures,
// the date, the orders waiting for the month end) along with the menus and
// panels that take over the keys while an order is being given.
//
// One class, its member functions kept in files by concern: map_setup (a new
// campaign), map_view (drawing), map_cursor (keys and the arrow), city_links
// (city look-ups by cell and the roads), map_tick (the timer), command_flow
// (the order chain behind Return and Esc: command_flow_menus for the menus,
// command_flow_lists for the lists and the amount panel, command_flow_escape
// for the escape menu's lines), order_report (the report panel) and the
// orders themselves (orders_domestic, orders_personnel, orders_diplomacy,
// orders_military).
#pragma once

#include <cstdint>

#include "battle/fight.h"
#include "computer_month.h"
#include "data/citylist.h"
#include "data/country.h"
#include "data/date.h"
#include "data/goodlist.h"
#include "data/herolist.h"
#include "data/period_info.h"
#include "data/records.h"
#include "toolkit/canvas.h"
#include "widgets/menu.h"
#include "widgets/operate.h"
#include "widgets/save.h"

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
    // Show(0) for a panel's end or the next panel's start: when nothing the
    // map shows has changed since the last call, the map kept then is put
    // back instead of drawn again (the records are settled the same way).
    void ShowMapAgain();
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

    // The order of `orderCode` (data/order_codes.h) for the entry at this
    // position of the open list; what it answers the chain is one of the
    // order results of order_results.h.
    int32_t GetOrder(int32_t listPosition);
    // The report of the current order, over the map, with the acting
    // general's portrait; a = -1 reports a choice made on the map.
    void ShowIt(int32_t a, int32_t b, int32_t hero);
    void ShowReport(int32_t code, int32_t a, int32_t b, int32_t hero);

    int32_t Order_Reclaim(int32_t position);
    int32_t Order_Investment(int32_t position);
    int32_t Order_Search(int32_t position);
    int32_t Order_Govern(int32_t position);
    int32_t Order_Tour(int32_t position);
    int32_t Order_Surrender(int32_t position);
    int32_t Order_Behead(int32_t position);
    int32_t Order_Exile(int32_t position);
    int32_t Order_Award(int32_t position);
    int32_t Order_Confiscate(int32_t position);
    int32_t Order_Trade(int32_t position);
    int32_t Order_Banquet(int32_t position);
    int32_t Order_Transport(int32_t position);
    int32_t Order_Move(int32_t position);
    int32_t Order_Alienate(int32_t position);
    int32_t Order_Solicit(int32_t position);
    int32_t Order_Instigation(int32_t position);
    int32_t Order_Anti(int32_t position);
    int32_t Order_Capitulate(int32_t position);
    int32_t Order_Scout(int32_t position);
    int32_t Order_Conscription(int32_t position);
    int32_t Order_Allocation(int32_t position);
    int32_t Order_Plunder(int32_t position);
    int32_t Order_Expedition(int32_t position);

    // What the amount panel's confirmed amount does, by its purpose
    // (amount_purposes.h); the answer tells the chain what follows:
    // kOpenAmount another panel is open, kDone back to the general list,
    // kClose close everything.
    int32_t AmountChosen(int32_t purpose, int32_t amount);
    // The target cell confirmed on the map for a pending choice.
    void MoveTargetChosen(int32_t where);
    void ScoutTargetChosen(int32_t where);
    void TransportTargetChosen(int32_t where);
    void ExpeditionTargetChosen(int32_t where);
    // Every general picked for the expedition is free again.
    void DropExpedition();
    int32_t TradeAmount(int32_t purpose, int32_t amount);
    int32_t TransportAmount(int32_t purpose, int32_t amount);
    int32_t ConscriptionAmount(int32_t amount);
    int32_t AllocationAmount(int32_t amount);
    int32_t ExpeditionFoodAmount(int32_t amount);

    // What the escape menu's lines do: end the month (month_end) or save
    // (the slot screen, command_flow_escape).
    void ShowEnd();
    void DoEndEvent();
    // The month end's steps (month_end): income, the updates of generals and
    // cities, the city reports and the victory test; the successor list's
    // keys while the player chooses a new ruler.
    void AddFood();
    void AddMoney();
    void HeroCheck(int32_t i);
    void HeroUpdate();
    void CityUpdate();
    void GetCityState();
    void ReportCityState(int32_t city, int32_t state, int32_t hero);
    void IsWinOrLose();
    bool CheckWin() const;  // every city the player's or nobody's
    void SuccessorKey(int32_t key);
    void OpenSaveScreen();
    // Converts the campaign and writes it to the slot.
    bool WriteSaveSlot(int32_t slot);  // false when the file could not be written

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
    // 1 when the chain was closed under a report: the key that clears the
    // report goes on to the map as well.
    int32_t keyPassesReport = 0;
    int32_t pendingMapChoice = 0;  // kNoMapChoice or the order waiting for its city (map_choices.h)
    int32_t amountPurpose = 0;
    int32_t orderReportFlag = 0;
    int32_t overviewShown = 0;  // the Home view is on screen
    // What the open chain remembers between its steps.
    int32_t goodsPurpose = 0;         // 1 award, 2 confiscate
    int32_t rememberedPosition = -1;  // the first step's list position
    int32_t rememberedHero = -1;      // the general chosen by the first step
    int32_t mapChoiceHero = -1;       // the general whose map choice is pending
    int32_t lastOrderPosition = -1;   // the position handed to the last order
    int32_t lastOrderResult = 0;
    int32_t lastAmount = -1;  // the last amount confirmed in the panel
    int32_t transportGold = 0, transportFood = 0, transportSoldiers = 0;
    // The expedition being gathered: leader and companions are general ids.
    static constexpr int32_t kCompanionSlots = 9;
    int32_t expeditionLeader = -1;
    int32_t expeditionSlots[kCompanionSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t expeditionCompanions = 0;
    int32_t expeditionPicks = 0;
    int32_t expeditionChosen = 0;
    int32_t expeditionFood = 0;
    int32_t foodBeforeExpedition = 0;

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
    int32_t saveFailureTold = 0;  // 1: the player knows the real-time save fails

    // The battle (battle_handover): the hand-over from a war task of three
    // entries, the defending commander, the map positions of the cities, the
    // keys while a battle runs and the last result (-1 lost, -2 won).
    Fight fight;
    int32_t battleResult = 0;
    void SetFightHeroData(int32_t k);
    void SetFightHeroData2(int32_t k);
    int32_t GetClever(int32_t c);
    int32_t GetUnx(int32_t c);
    int32_t GetUny(int32_t c);
    // The player's army of the war entries attacks; the side B generals
    // stand in the target city.
    void HandOverAttack(const TaskRecord war[3]);
    // A computer army attacks the player's leader and his chosen roster.
    void HandOverDefence(const TaskRecord war[3], int32_t leader, const int32_t* roster, int32_t rosterCount);
    // A battle between two cities' generals without a war; the player's city
    // is side A, else the attacker. Empty when it opened, else why not.
    const char* TrialFight(int32_t attackerCity, int32_t defenderCity);
    void BattleKey(int32_t key);

    // Ruler numbers by period and ruler position, from Res/emperorid.sdt.
    int32_t emperorTable[kPeriodSlots][kRulerSlots] = {};

private:
    void ClearScreenStates();
    void MoveArrow(int32_t key);
    void ShowOverview();
    void ShowZoom();
    void ShowSidePanel();
    void SettleMapView();
    // After a battle or a given-up defence has let the month end go on.
    void MapAfterMonthEnd();
    int32_t BareMapKey(int32_t key);
    // The order chain (command_flow): true when an open screen took the key.
    bool OrderChainKey(int32_t key, int32_t& result);
    int32_t MapConfirm();
    int32_t MapBack();
    void RedrawAfterReport();
    int32_t SaveScreenKey(int32_t key);
    int32_t EscapeMenuKey(int32_t key);
    void CityMenuKey(int32_t key);
    void OrderMenuKey(int32_t key);
    void CityInfoKey(int32_t key);
    void GeneralListKey(int32_t key);
    void TargetListKey(int32_t key);
    void GoodsListKey(int32_t key);
    void AmountKey(int32_t key);
    void AmountBack();
    void ExpeditionPick(int32_t position, bool last);

public:
    // Helpers of the chain, shared by the orders.
    void OpenEscapeMenu();
    void OpenCityMenu();
    void OpenGroupMenu(int32_t group);
    Menu* GroupMenu();
    // Rebuilds the general list of `orderCode` for the command city.
    void BuildOrderList();
    void ShowOrderList();
    // Opens the amount panel (a chooser for mode -1) for this purpose.
    void OpenAmount(int32_t mode, int32_t max, int32_t purpose);
    // Closes every open menu, list and panel: back to the bare map.
    void CloseAll();
    // Closes the chain after an order's last step, its report still shown.
    void CloseUnderReport();
    // Back into the general list of an order, as if just chosen.
    void ReopenOrderList(int32_t code);
    // A refusal or a notice at the bottom of the map.
    void Note(const char* key);
    // The command city's record, or the cursor city's without one.
    City& CommandCityRecord();
    // The general on this row of the open list, or -1.
    int32_t ListedHero(int32_t position) const;
    // The command city's map cell (the cursor's without one).
    void CommandCell(int32_t& cellColumn, int32_t& cellRow);
    // Nobody in the list: the note (once a city menu) and -2.
    int32_t NobodyHere(const char* key);

    // The domestic orders' shared steps: the general on the row (or the
    // order's answer when nobody can act), a refusal with its note, and the
    // cost, the acted mark and the report of a carried-out order.
    int32_t DomesticActor(int32_t position);
    int32_t Refuse(const char* key);
    int32_t DomesticDone(int32_t actor, int32_t gain, int32_t value);
    int32_t Develop(int32_t position, int32_t City::*field, int32_t City::*ceiling, const char* fullNote);
    const char* lastRefusal = nullptr;  // the note key of the last refusal
    const char* lastNote = nullptr;     // the key of the last note shown
    // The next live entry of the month's task list (words cleared, the type
    // set), or nullptr when the list is full (logged).
    TaskRecord* AppendTask(int32_t type);
    // True when `entries` more entries fit in the month's task list.
    bool TaskRoom(int32_t entries) const;

    // The month's task list, resolved once at the month end (task_run), and
    // the event report that tells each outcome: kind is a task type or
    // kRulerSurrenderNews (data/tasks.h), code the outcome, value a number
    // or a general, hero the general whose portrait is shown.
    void TaskListRun();
    void ShowItAfter(int32_t kind, int32_t code, int32_t value, int32_t hero);

    // The computer rulers' month (its own subsystem, computer_rulers.h) and
    // the war report: code kToFight announces the march, kMarchIn our side
    // wins without a battle, kLostUndefended we lose an undefended city,
    // kDefenderHeld and kAttackerWon tell a battle's winner; rulers are
    // general indices (kNoDefender). The codes are in war_states.h.
    void ComputerStatic();
    void ShowItAfterWar(int32_t code, int32_t attackerRuler, int32_t defenderRuler, int32_t city);
    ComputerMonth computerMonth;    // what the computer rulers did last month end
    int32_t playerAttackLatch = 0;  // a war against the player is queued this month
    int32_t successorFromWar = 0;   // the successor being chosen replaces a ruler lost in war

    // The month's wars with the player (war_run, war_defence, war_aftermath).
    // One call of WarRun settles the wars in list order and starts at most
    // one battle or the player's choice of defenders.
    void WarRun();
    // An army takes a city nobody defends: mode kPlayersArmy or
    // kComputersArmy; cities are indices, task the war's first entry.
    void AfterWar_SpaceCity(int32_t mode, int32_t sourceCity, int32_t city, int32_t task);
    // After a fought battle: result -1 the player's side lost, -2 it won.
    void AfterWar(int32_t result, int32_t sourceCity, int32_t targetCity);
    void GetCaptive(int32_t general, int32_t city);
    void BeCapatured(int32_t general, int32_t city);
    // The keys of the defender choice while it shows.
    void DefenceKey(int32_t key);
    int32_t warSource = -1, warTarget = -1;  // city indices of the war being settled
    int32_t pendingDefence = 0;              // the war entry whose defenders are chosen
    int32_t defenceCancelled = 0;            // the player gave up the defence
    int32_t defenceLeader = -1;
    int32_t defenceRoster[kCompanionSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t defencePicks = 0;   // generals picked so far
    int32_t defenceChosen = 0;  // generals picked when the choice ended
    int32_t defenceColumn = 0, defenceRow = 0;
    // The aftermath's values: what became of a ruler (kRulerCaptured,
    // kNowhereToGo, kNoCityLeft of war_states.h); the generals captured and
    // the player's generals killed, the last of each named in the news.
    int32_t rulerFell = 0, capturedCount = 0, deathCount = 0;
    int32_t lastCaptured = -1, lastDead = -1;
    int32_t retreatMode = 0;  // a beaten attack on the player is falling back
    int32_t gameLost = 0;     // the player has lost the campaign
    // How each war of the month with the player ended, for the player's
    // reports and the state dump.
    struct WarOutcome {
        int32_t entry = 0, source = -1, target = -1, attacker = -1, warType = 0;
        const char* how = "";  // taken, own, battle, givenUp, cannotMarch
        int32_t result = 0;    // -1 the player's side lost, -2 it won, 1 taken
    };
    static constexpr int32_t kWarOutcomes = 96;
    WarOutcome warOutcomes[kWarOutcomes];
    int32_t warOutcomeCount = 0;
    WarOutcome* NoteWar(int32_t entry, const char* how);
    // The month end's war part: true when it has to wait for a screen.
    bool WarScreenWaits() const;
    // The fought battle's outcome, once, from the month end.
    void AfterBattle();

private:
    void SettleWar(int32_t i);
    bool StartDefenceBattle(int32_t i);
    void OpenDefenderChoice(int32_t i);
    void GiveUpDefence();
    void EndDefenderChoice();
    bool ArmyCanMarch(TaskRecord* war);
    void ReturnFood(TaskRecord* war, const char* why);
    void RulerFallsInWar(int32_t number);
    void PlayerRulerFalls();
    void PlayerLoses();
    void CaptiveNews();
};

// The period's portrait sheet: Res/Head/<stem>.sbp.
const char* PortraitSheet(int32_t period);

// The two play modes that the window menu switches as well (high attack
// probability, real-time save). The shell connects its own flags here; until
// then the campaign keeps its own.
void ConnectPlayModes(int32_t* highAttackMode, int32_t* realTimeSave);
int32_t& HighAttackMode();
int32_t& RealTimeSave();
