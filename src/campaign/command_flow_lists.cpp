// The lists and the amount panel of the order chain: the general list of the
// chosen order, the second list of a target, the goods list and the amount
// panel, and the dispatch to the orders with what each answers.
#include "amount_purposes.h"
#include "data/order_codes.h"
#include "game_map.h"
#include "order_results.h"
#include "toolkit/log.h"
#include "widgets/screen_state.h"

namespace {
using Order = int32_t (GameMap::*)(int32_t);
// The orders by code; code 0 and codes past the table do nothing.
constexpr Order kOrders[] = {
    nullptr,
    &GameMap::Order_Reclaim,
    &GameMap::Order_Investment,
    &GameMap::Order_Search,
    &GameMap::Order_Govern,
    &GameMap::Order_Tour,
    &GameMap::Order_Surrender,
    &GameMap::Order_Behead,
    &GameMap::Order_Exile,
    &GameMap::Order_Award,
    &GameMap::Order_Confiscate,
    &GameMap::Order_Trade,
    &GameMap::Order_Banquet,
    &GameMap::Order_Transport,
    &GameMap::Order_Move,
    &GameMap::Order_Alienate,
    &GameMap::Order_Solicit,
    &GameMap::Order_Instigation,
    &GameMap::Order_Anti,
    &GameMap::Order_Capitulate,
    &GameMap::Order_Scout,
    &GameMap::Order_Conscription,
    &GameMap::Order_Allocation,
    &GameMap::Order_Plunder,
    &GameMap::Order_Expedition,
};
constexpr int32_t kOrderCount = static_cast<int32_t>(sizeof kOrders / sizeof kOrders[0]) - 1;
}  // namespace

int32_t GameMap::GetOrder(int32_t listPosition) {
    LogBegin("GameMap::GetOrder", orderCode);
    lastOrderPosition = listPosition;
    int32_t result = kDone;
    if (orderCode >= 1 && orderCode <= kOrderCount) {
        // Taken out of the table first: the sanitizer build misreads an
        // index into a table of member pointers used in the call itself.
        const Order order = kOrders[orderCode];
        result = (this->*order)(listPosition);
    }
    lastOrderResult = result;
    return result;
}

void GameMap::GeneralListKey(int32_t key) {
    LogBegin("GameMap::GeneralListKey", key);
    const int32_t r = heroList.KeyDown(key);
    if (r == -1) {
        if (orderCode == kOrderExpedition && expeditionPicks > 0) {
            // The generals picked so far march; what they carry comes next.
            expeditionChosen = expeditionPicks;
            expeditionPicks = 0;
            foodBeforeExpedition = CommandCityRecord().food;
            OpenAmount(3, CommandCityRecord().food, kAmountExpeditionFood);
            return;
        }
        CloseAll();
        Show(0);
        return;
    }
    if (r != 1) return;
    const int32_t position = heroList.Position();
    const int32_t result = GetOrder(position);
    switch (result) {
        case kOpenTargets:
            targetListOpen = 1;
            BuildOrderList();
            ShowOrderList();
            break;
        case kOpenGoods:
            goodsListOpen = 1;
            Show(0);
            goodList.Show(0);
            break;
        case kOpenAmount: amountOpen = 1; break;
        case kPickAnother: ExpeditionPick(position, false); break;
        case kPicksDone: ExpeditionPick(position, true); break;
        case kClose: CloseUnderReport(); break;
        default:
            // Done or refused: the report or the note stays until the next key.
            listNeedsRedraw = 1;
            break;
    }
}

void GameMap::TargetListKey(int32_t key) {
    LogBegin("GameMap::TargetListKey", key);
    const int32_t r = heroList.KeyDown(key);
    if (r == -1) {
        CloseAll();
        Show(0);
        return;
    }
    if (r != 1) return;
    const int32_t position = heroList.Position();
    const int32_t result = GetOrder(position);
    if (result == kDone) {
        heroList.DeleteHero(position);
        listNeedsRedraw = 1;
    } else if (result == kClose) {
        CloseUnderReport();
    } else if (result == kRefused) {
        listNeedsRedraw = 1;
    }
}

void GameMap::GoodsListKey(int32_t key) {
    LogBegin("GameMap::GoodsListKey", key);
    const int32_t r = goodList.KeyDown(key);
    if (r == -1) {
        CloseAll();
        Show(0);
        return;
    }
    if (r != 1) return;
    const int32_t result = GetOrder(goodList.Position());
    if (result == kClose)
        CloseUnderReport();
    else if (result == kRefused || result == kDone)
        listNeedsRedraw = 1;
}

int32_t GameMap::AmountChosen(int32_t purpose, int32_t amount) {
    LogBegin("GameMap::AmountChosen", purpose);
    switch (purpose) {
        case kAmountConscription: return ConscriptionAmount(amount);
        case kAmountAllocation: return AllocationAmount(amount);
        case kAmountExpeditionFood: return ExpeditionFoodAmount(amount);
        case kAmountTradeChoice:
        case kAmountBuyFood:
        case kAmountSellFood: return TradeAmount(purpose, amount);
        case kAmountTransportGold:
        case kAmountTransportFood:
        case kAmountTransportSoldiers: return TransportAmount(purpose, amount);
        default: return kDone;
    }
}

void GameMap::CloseUnderReport() {
    LogBegin("GameMap::CloseUnderReport", orderCode);
    CloseAll();
    // The report or note stays on the map until the next key clears it.
    listNeedsRedraw = 1;
}

int32_t GameMap::NobodyHere(const char* key) {
    if (orderReportFlag == 0) Note(key);
    return kClose;
}

void GameMap::OpenAmount(int32_t mode, int32_t max, int32_t purpose) {
    LogBegin("GameMap::OpenAmount", purpose);
    operate.Init(mode, max < 0 ? 0 : max);
    amountPurpose = purpose;
    amountOpen = 1;
    operate.Show();
}

void GameMap::AmountKey(int32_t key) {
    LogBegin("GameMap::AmountKey", key);
    const int32_t r = operate.KeyDown(key);
    if (r == -1) {
        AmountBack();
        return;
    }
    if (r < 10) return;
    lastAmount = r - 10;
    const int32_t next = AmountChosen(amountPurpose, lastAmount);
    if (next == kOpenAmount) {
        amountOpen = 1;
    } else if (next == kClose) {
        CloseUnderReport();
    } else {
        // Back to the general list, rebuilt: whoever acted has left it. An
        // order that reported what it did leaves its report up until the
        // next key, which brings the list back.
        amountOpen = 0;
        amountPurpose = 0;
        if (listNeedsRedraw == 0) {
            BuildOrderList();
            ShowOrderList();
        }
    }
}

void GameMap::AmountBack() {
    LogBegin("GameMap::AmountBack", amountPurpose);
    const City& city = CommandCityRecord();
    switch (amountPurpose) {
        case kAmountTransportFood:
            Show(0);
            OpenAmount(2, city.gold, kAmountTransportGold);
            break;
        case kAmountTransportSoldiers:
            Show(0);
            OpenAmount(3, city.food, kAmountTransportFood);
            break;
        case kAmountBuyFood:
        case kAmountSellFood:
            Show(0);
            OpenAmount(-1, 0, kAmountTradeChoice);
            break;
        case kAmountExpeditionFood:
            DropExpedition();
            CloseAll();
            Show(0);
            break;
        default:
            // Conscription, allocation, the trade choice and the transport's
            // gold: back to the order's general list.
            amountOpen = 0;
            amountPurpose = 0;
            BuildOrderList();
            ShowOrderList();
            break;
    }
}

void GameMap::ExpeditionPick(int32_t position, bool last) {
    LogBegin("GameMap::ExpeditionPick", position);
    const int32_t hero = ListedHero(position);
    if (hero >= 0) {
        heroList.heroes[hero].actionState = 2;
        // The leader was stored by the first pick; the others follow him.
        if (hero != expeditionLeader && expeditionCompanions < kCompanionSlots)
            expeditionSlots[expeditionCompanions++] = hero;
    }
    if (!last) {
        BuildOrderList();
        ShowOrderList();
        return;
    }
    foodBeforeExpedition = CommandCityRecord().food;
    Show(0);
    OpenAmount(3, CommandCityRecord().food, kAmountExpeditionFood);
}
