// The personnel orders: captives, dismissal, treasures, food trade, the
// banquet, transport and moving a general. For now each walks its steps
// through the lists, the goods list, the amount panel and the map, and
// reports; what it does to the records comes with the orders' own rules.
#include "game_map.h"
#include "log.h"

namespace {
constexpr int32_t kDone = 0, kRefused = -1, kClose = -2, kOpenTargets = 1, kOpenGoods = 2, kOpenAmount = 3;
constexpr int32_t kGoodsAward = 1, kGoodsConfiscate = 2;
constexpr int32_t kTradeChoice = 2, kBuyFood = 6, kSellFood = 8;
constexpr int32_t kTransportGold = 3, kTransportFood = 4, kTransportSoldiers = 5;
constexpr int32_t kChoiceMove = 1, kChoiceTransport = 3;
constexpr int32_t kOrderTransport = 13, kOrderMove = 14;
}  // namespace

int32_t GameMap::Order_Surrender(int32_t position) {
    LogBegin("GameMap::Order_Surrender", position);
    if (heroList.surrenderStep == 0) {
        if (ListedHero(position) < 0) return NobodyHere("STR_NOPERSON");
        // The persuader is chosen; the captives are the second list.
        rememberedPosition = position;
        heroList.surrenderStep = 1;
        return kOpenTargets;
    }
    heroList.surrenderStep = 0;
    if (ListedHero(position) < 0) return NobodyHere("STR_NOCAPTIVES");
    // The persuader's row in the general list, which the step left behind.
    heroList.GetHeroNum();
    const int32_t persuader = ListedHero(rememberedPosition);
    if (persuader >= 0) ShowIt(0, 0, persuader);
    orderReportFlag = 1;
    return kClose;
}

int32_t GameMap::Order_Behead(int32_t position) {
    LogBegin("GameMap::Order_Behead", position);
    const int32_t captive = ListedHero(position);
    if (captive < 0) return NobodyHere("STR_NOCAPTIVES");
    ShowIt(0, 0, captive);
    return kClose;
}

int32_t GameMap::Order_Exile(int32_t position) {
    LogBegin("GameMap::Order_Exile", position);
    if (ListedHero(position) < 0) return NobodyHere("STR_NOPERSON");
    Show(0);
    return kClose;
}

int32_t GameMap::Order_Award(int32_t position) {
    LogBegin("GameMap::Order_Award", position);
    if (goodsPurpose == 0) {
        const int32_t general = ListedHero(position);
        if (general < 0) return NobodyHere("STR_NOPERSON");
        rememberedPosition = position;
        int32_t c = 0, r = 0;
        CommandCell(c, r);
        goodList.Init(c, r, period, -1, rulerPosition);
        if (goodList.ShownRows() == 0) {
            Note("STR_CNOGOODS");
            return kRefused;
        }
        goodsPurpose = kGoodsAward;
        return kOpenGoods;
    }
    goodsPurpose = 0;
    const int32_t general = ListedHero(rememberedPosition);
    if (general >= 0) ShowReport(9, 0, 0, general);
    orderReportFlag = 1;
    return kClose;
}

int32_t GameMap::Order_Confiscate(int32_t position) {
    LogBegin("GameMap::Order_Confiscate", position);
    if (goodsPurpose == 0) {
        const int32_t general = ListedHero(position);
        if (general < 0) return NobodyHere("STR_NOPERSON");
        rememberedPosition = position;
        int32_t c = 0, r = 0;
        CommandCell(c, r);
        goodList.Init(c, r, period, general + 1, rulerPosition);
        if (goodList.ShownRows() == 0) {
            Note("STR_NOGOODS");
            return kRefused;
        }
        goodsPurpose = kGoodsConfiscate;
        return kOpenGoods;
    }
    goodsPurpose = 0;
    const int32_t general = ListedHero(rememberedPosition);
    if (general >= 0) ShowReport(10, 0, 0, general);
    orderReportFlag = 1;
    return kClose;
}

int32_t GameMap::Order_Trade(int32_t position) {
    LogBegin("GameMap::Order_Trade", position);
    if (ListedHero(position) < 0) return NobodyHere("STR_NOPERSON");
    OpenAmount(-1, 0, kTradeChoice);
    return kOpenAmount;
}

int32_t GameMap::TradeAmount(int32_t purpose, int32_t amount) {
    LogBegin("GameMap::TradeAmount", purpose);
    if (purpose != kTradeChoice) {
        orderReportFlag = 1;
        return kDone;
    }
    ShowOrderList();
    const City& city = CommandCityRecord();
    // The first line buys food with gold, the second sells it.
    if (amount == 0)
        OpenAmount(3, city.gold / 5, kBuyFood);
    else
        OpenAmount(3, city.food, kSellFood);
    return kOpenAmount;
}

int32_t GameMap::Order_Banquet(int32_t position) {
    LogBegin("GameMap::Order_Banquet", position);
    const int32_t general = ListedHero(position);
    if (general < 0) return NobodyHere("STR_NOPERSON");
    if (general + 1 != playerRuler) ShowIt(0, 0, general);
    orderReportFlag = 1;
    return kDone;
}

int32_t GameMap::Order_Transport(int32_t position) {
    LogBegin("GameMap::Order_Transport", position);
    const int32_t general = ListedHero(position);
    if (amountPurpose == kTransportSoldiers) {
        // The three amounts are set: the target city comes from the map.
        amountPurpose = 0;
        if (general >= 0) ShowIt(0, 0, general);
        mapChoiceHero = general;
        pendingMapChoice = kChoiceTransport;
        return kDone;
    }
    if (general < 0) return NobodyHere("STR_NOPERSON");
    transportGold = transportFood = transportSoldiers = 0;
    OpenAmount(2, CommandCityRecord().gold, kTransportGold);
    return kOpenAmount;
}

int32_t GameMap::TransportAmount(int32_t purpose, int32_t amount) {
    LogBegin("GameMap::TransportAmount", purpose);
    const City& city = CommandCityRecord();
    if (purpose == kTransportGold) {
        transportGold = amount;
        ShowOrderList();
        OpenAmount(3, city.food, kTransportFood);
        return kOpenAmount;
    }
    if (purpose == kTransportFood) {
        transportFood = amount;
        ShowOrderList();
        OpenAmount(1, city.garrison, kTransportSoldiers);
        return kOpenAmount;
    }
    transportSoldiers = amount;
    Order_Transport(lastOrderPosition);
    return kClose;
}

void GameMap::TransportTargetChosen(int32_t) {
    LogBegin("GameMap::TransportTargetChosen", mapChoiceHero);
    if (!OverflowCheck("orders_personnel", __LINE__, kHeroCount, mapChoiceHero)) return;
    if (heroList.heroes[mapChoiceHero].city == GetCityNum() + 1) {
        ShowReport(kOrderTransport, 0, 0, mapChoiceHero);
    } else {
        pendingMapChoice = 0;
        ShowReport(0, -1, 0, mapChoiceHero);
    }
    listNeedsRedraw = 1;
}

int32_t GameMap::Order_Move(int32_t position) {
    LogBegin("GameMap::Order_Move", position);
    const int32_t general = ListedHero(position);
    if (general < 0) return NobodyHere("STR_NOPERSON");
    mapChoiceHero = general;
    pendingMapChoice = kChoiceMove;
    ShowIt(0, 0, general);
    return kClose;
}

void GameMap::MoveTargetChosen(int32_t) {
    LogBegin("GameMap::MoveTargetChosen", mapChoiceHero);
    if (!OverflowCheck("orders_personnel", __LINE__, kHeroCount, mapChoiceHero)) return;
    HeroRecord& h = heroList.heroes[mapChoiceHero];
    const int32_t target = GetCityNum() + 1;
    if (h.city == target) {
        ShowReport(kOrderMove, 0, 0, mapChoiceHero);
    } else {
        h.city = target;
        h.actionState = 3;
        pendingMapChoice = 0;
        ShowReport(0, -1, 0, mapChoiceHero);
    }
    listNeedsRedraw = 1;
}
