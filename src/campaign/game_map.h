// A running campaign: the scrolling map the player steers, and all the
// state a campaign carries from month to month (generals, cities, treasures,
// the date, the orders waiting for the month end) along with the menus and
// panels that take over the keys while an order is being given.
//
// One class, its member functions kept in files by concern: map_setup (a new
// campaign), map_view (drawing), map_cursor (keys and the arrow), city_links
// (city look-ups by cell and the roads), prefects (who governs each city),
// map_tick (the timer), command_flow (the order chain behind Return and Esc:
// command_flow_menus for the menus, command_flow_lists for the lists and the
// amount panel, command_flow_escape for the escape menu's lines),
// order_report (the report panel) and the orders themselves (orders_domestic,
// orders_personnel, orders_diplomacy, orders_military).
#pragma once

#include <cstdint>
#include <string>

#include "campaign_records.h"
#include "computer_reports.h"
#include "map_view_state.h"
#include "order_chain.h"
#include "play_modes.h"
#include "save_screen_state.h"
#include "war_state.h"

// The state is kept in parts by what it is for, each in its own header: the
// records, the map view, the order chain, the wars being settled and the
// save screen. The member functions below work on all of them.
class GameMap : public CampaignRecords,
                public MapViewState,
                public OrderChain,
                public WarState,
                public SaveScreenState,
                public ComputerReports {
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
    // back instead of drawn again (the city panel follows the cursor as
    // after a redraw).
    void ShowMapAgain();
    void ShowCityIcon(int32_t mode);
    void GetCityName();
    int32_t GetCityNum();
    int32_t IsCity();
    int32_t GetCityPostion(int32_t column, int32_t row);
    int32_t ArriveEnable();
    // Every city's prefect chosen afresh (a new campaign; prefects.cpp).
    void GetCityPrefect();

    // The screen that takes the next key or click, from the top down: the
    // defender choice, the heir's list, a battle, a report waiting to be
    // cleared, then the order chain's screens; the bare map when none shows.
    enum class Screen {
        kMap,
        kDefenders,
        kGiveUp,  // whether to give up the city the player is choosing defenders for
        kQuitAsk,  // whether to leave the campaign (the escape menu's line)
        kHeirs,
        kBattle,
        kReport,
        kSlotScreen,
        kAmount,
        kGoodsList,
        kTargetList,
        kGeneralList,
        kOrderMenu,
        kEscapeMenu,
        kCityMenu,
        kCityPanel,
    };
    Screen TopScreen() const;
    // The order chain's screen under a report (the bare map when closed).
    Screen ChainScreen() const;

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
    // The month's line of the realm record, once its updates are done.
    void RecordRealm();
    bool CheckWin() const;  // every city the player's or nobody's
    void SuccessorKey(int32_t key);
    void OpenSaveScreen();
    // The order under the order menu's highlight (0 with no order menu
    // open), the line on what it costs and does (GBK), and its drawing.
    int32_t HighlightedOrder() const;
    const char* OrderHint() const;
    void ShowOrderHint();
    // The question before the campaign is left, and its keys (-1 when left).
    void AskQuit();
    int32_t QuitAskKey(int32_t key);
    // Converts the campaign and writes it to the slot.
    bool WriteSaveSlot(int32_t slot);  // false when the file could not be written

    // The battle (battle_handover): the hand-over from a war task of three
    // entries, the defending commander, the map positions of the cities and
    // the keys while a battle runs.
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

private:
    void ClearScreenStates();
    void MoveArrow(int32_t key);
    void ShowOverview();
    void ShowZoom();
    void ShowSidePanel();
    void FollowCursorCity();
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

    // The month's task list, resolved once at the month end (task_run), and
    // the event report that tells each outcome (the words as ComputerReports
    // has them).
    void TaskListRun();
    void ShowItAfter(int32_t kind, int32_t code, int32_t value, int32_t hero) override;

    // The computer rulers' month (its own subsystem, computer_rulers.h) and
    // the war report (the words as ComputerReports has them).
    void ComputerStatic();
    void ShowItAfterWar(int32_t code, int32_t attackerRuler, int32_t defenderRuler, int32_t city) override;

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
    // A general of the player's army that retreated from the battle for
    // city: back to home while it is the player's, else to another of his
    // cities; nobody is taken or falls.
    void FallBack(int32_t general, int32_t home, int32_t city);
    // The keys of the defender choice while it shows, and of its question
    // whether to give the city up.
    void DefenceKey(int32_t key);
    void GiveUpKey(int32_t key);
    // The defender choice's caption (who marches on which city) and the
    // question, in GBK; empty when no choice is open.
    std::string DefenceCaption() const;
    // Under it: the enemy's generals and soldiers, and that the garrison
    // stays out of the battle.
    std::string DefenceStrength() const;
    std::string GiveUpQuestion() const;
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
    void AskGiveUp();
    void ShowDefenderChoice();
    void EndDefenderChoice();
    bool ArmyCanMarch(TaskRecord* war);
    void ReturnFood(TaskRecord* war, const char* why);
    void RulerFallsInWar(int32_t number);
    void PlayerRulerFalls();
    // The campaign is lost; `noCityLeft` tells the ruler's end as well (the
    // other causes were told as they happened).
    void PlayerLoses(bool noCityLeft);
    void CaptiveNews();
};

// The period's portrait sheet: Res/Head/<stem>.sbp.
const char* PortraitSheet(int32_t period);
