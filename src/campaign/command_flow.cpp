// The order chain behind the map: Return on one of the player's cities opens
// its menu, Esc the escape menu, and each open menu, list or panel takes the
// keys until it closes. This file routes the keys and answers Return and Esc
// on the bare map; the menus, the lists and the escape menu's lines have
// their own files.
#include "amount_purposes.h"
#include "data/map_cells.h"
#include "data/order_codes.h"
#include "game_map.h"
#include "map_choices.h"
#include "toolkit/log.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"
#include "war_states.h"
#include "widgets/screen_state.h"

bool GameMap::OrderChainKey(int32_t key, int32_t& result) {
    result = 0;
    const Screen screen = TopScreen();
    if (screen == Screen::kReport) {
        // The first key after a report or a note only clears it away, after
        // every order alike: a key meant for the report never acts on what
        // lies under it.
        RedrawAfterReport();
        return true;
    }
    switch (screen) {
        // A computer army is at the gates: the player chooses his defenders.
        case Screen::kDefenders: DefenceKey(key); break;
        case Screen::kGiveUp: GiveUpKey(key); break;
        // A ruler died: his heir is chosen before anything else.
        case Screen::kHeirs: SuccessorKey(key); break;
        case Screen::kBattle: BattleKey(key); break;
        case Screen::kSlotScreen: result = SaveScreenKey(key); break;
        case Screen::kQuitAsk: result = QuitAskKey(key); break;
        case Screen::kAmount: AmountKey(key); break;
        case Screen::kGoodsList: GoodsListKey(key); break;
        case Screen::kTargetList: TargetListKey(key); break;
        case Screen::kGeneralList: GeneralListKey(key); break;
        case Screen::kOrderMenu: OrderMenuKey(key); break;
        case Screen::kEscapeMenu: result = EscapeMenuKey(key); break;
        case Screen::kCityMenu:
            orderReportFlag = 0;
            CityMenuKey(key);
            break;
        case Screen::kCityPanel: CityInfoKey(key); break;
        case Screen::kReport:
        case Screen::kMap: return false;
    }
    return true;
}

void GameMap::RedrawAfterReport() {
    LogBegin("GameMap::RedrawAfterReport", orderCode);
    listNeedsRedraw = 0;
    Show(0);
    if (orderCode == 0 || warDisplay == kChoosingDefenders) return;
    // The open screen comes back as it was; the general list is rebuilt, so
    // a general who has acted is gone from it.
    if (amountOpen != 0) {
        operate.Show();
    } else if (goodsListOpen != 0) {
        goodList.Show(0);
    } else if (orderCode != kOrderExpedition) {
        BuildOrderList();
        heroList.Show(0);
    } else {
        heroList.Show(0);
    }
}

int32_t GameMap::MapConfirm() {
    LogBegin("GameMap::MapConfirm", pendingMapChoice);
    const int32_t where = IsCity() == 1 ? GetCityPostion(column, row) : kNoCity;
    switch (pendingMapChoice) {
        case kNoMapChoice:
            if (where == kOwnCity) {
                Show(0);
                commandCity = GetCityNum() + 1;
                OpenCityMenu();
            } else if (where == kEnemyCity) {
                Note("NOTE_STR3");
            } else if (where == kEmptyCity) {
                Note("NOTE_STR5");
            }
            break;
        case kChoiceMove:
            if (where == kOwnCity) MoveTargetChosen(where);
            break;
        case kChoiceScout:
            if (where != kNoCity) ScoutTargetChosen(where);
            break;
        case kChoiceTransport:
            if (where == kOwnCity) TransportTargetChosen(where);
            break;
        case kChoiceExpedition:
            if (where != kNoCity) ExpeditionTargetChosen(where);
            break;
        default: break;
    }
    return 0;
}

int32_t GameMap::MapBack() {
    LogBegin("GameMap::MapBack", pendingMapChoice);
    switch (pendingMapChoice) {
        case kChoiceMove:
        case kChoiceScout:
            ReopenOrderList(pendingMapChoice == kChoiceMove ? kOrderMove : kOrderScout);
            pendingMapChoice = kNoMapChoice;
            break;
        case kChoiceTransport:
            pendingMapChoice = kNoMapChoice;
            ReopenOrderList(kOrderTransport);
            OpenAmount(1, CommandCityRecord().garrison, kAmountTransportSoldiers);
            break;
        case kChoiceExpedition: {
            pendingMapChoice = kNoMapChoice;
            ReopenOrderList(kOrderExpedition);
            // The food goes back into the city until the army is sent.
            CommandCityRecord().food = foodBeforeExpedition;
            expeditionFood = 0;
            OpenAmount(3, CommandCityRecord().food, kAmountExpeditionFood);
            break;
        }
        default: OpenEscapeMenu(); break;
    }
    return 0;
}

void GameMap::Note(const char* key) {
    LogBegin("GameMap::Note");
    lastNote = key;
    DrawMessageBox(LookupString(key), 0, 300, 15, 1);
    // A note is cleared by the next key like a report, whatever drew it.
    listNeedsRedraw = 1;
    RequestRepaint();
}

void GameMap::CloseAll() {
    LogBegin("GameMap::CloseAll", orderCode);
    menuState = groupState = orderCode = 0;
    targetListOpen = goodsListOpen = amountOpen = 0;
    amountPurpose = goodsPurpose = 0;
    heroList.surrenderStep = heroList.generalTargetStep = heroList.rulerTargetStep = 0;
    kv::ScreenStateValue() = kv::kScreenMap;
}

City& GameMap::CommandCityRecord() {
    int32_t city = commandCity != 0 ? RefIndex(commandCity) : GetCityNum();
    if (!OverflowCheck("command_flow", __LINE__, kCityCount, city)) city = 0;
    return cityList.cities[city];
}

int32_t GameMap::ListedHero(int32_t position) const { return heroList.ShownHero(position); }
