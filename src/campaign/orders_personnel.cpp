// The personnel orders: captives, dismissal, treasures, food trade, the
// banquet, transport and moving a general. Persuading a captive and a
// transport are settled at the month end through the task list; the others
// change the records at once.
#include <algorithm>

#include "amount_purposes.h"
#include "data/order_codes.h"
#include "data/tasks.h"
#include "game_map.h"
#include "map_choices.h"
#include "order_results.h"
#include "toolkit/log.h"
#include "toolkit/random.h"
#include "toolkit/sound.h"

namespace {
// Values of goodsPurpose while a goods list is open. 0 means no list is pending, so neither may be
// 0.
constexpr int32_t kGoodsAward = 1, kGoodsConfiscate = 2;

constexpr int32_t kPersuadeGold = 100, kPersuadeStamina = 15;
// Order_Exile compares against this number as well: a general whose ruler number is below it still
// counts in the tallies that order lowers.
constexpr int32_t kBeheaded = 300;  // a ruler number nobody has
constexpr int32_t kAwardLoyalty = 8, kConfiscateLoyalty = 20;
// Goods numbers as the generals and the switch in Order_Award use them, one above the index in
// goodList.goods: number 31 is goods[30].
constexpr int32_t kManualOfForce = 31, kManualOfWits = 32, kManualOfArchery = 33;
constexpr int32_t kManualNeeds = 106;
// Gold for one unit of food when buying and when selling. Buying 100 costs 500 and selling them
// again brings 200, so trading back and forth cannot make gold.
constexpr int32_t kTradeStamina = 12, kFoodPrice = 5, kFoodSalePrice = 2;
constexpr int32_t kBanquetGold = 100, kBanquetRest = 50;
// The first is a threshold that must be exceeded, the second is the price: a general needs at
// least 12 stamina to be chosen and pays 8 when the goods leave.
constexpr int32_t kTransportTiring = 11, kTransportStamina = 8;
constexpr int32_t kFull = 100;

// How hard a captive of each character is to win: his loyalty is divided by
// this for the second roll; -1 for a character outside the table (logged).
int32_t PersuasionDivisor(int32_t character) {
    // A larger divisor makes an easier captive. At loyalty 60, character 1 gives 60 / 5 = 12, so a
    // roll of 12..99 wins (88 in 100); character 4 gives 60, so only 60..99 wins (40 in 100).
    static const int32_t kDivisor[5] = {2, 5, 4, 3, 1};
    if (!OverflowCheck("orders_personnel", __LINE__, 5, character)) return -1;
    return kDivisor[character];
}

// Each helper guards one end only: Raised caps at 100, Lowered stops at 0.
int32_t Raised(int32_t value, int32_t gain) { return std::min(value + gain, kFull); }
int32_t Lowered(int32_t value, int32_t loss) { return std::max(value - loss, 0); }
}  // namespace

// Runs twice for one order, with surrenderStep telling the calls apart. In the first, position is
// a row of the city's generals and picks the persuader; in the second it is a row of the captives,
// and the persuader comes from rememberedHero.
int32_t GameMap::Order_Surrender(int32_t position) {
    LogBegin("GameMap::Order_Surrender", position);
    if (heroList.surrenderStep == 0) {
        const int32_t persuader = DomesticActor(position);
        // A negative value is a result for the chain, not a general, and must be passed on before
        // anything is indexed with it.
        if (persuader < 0) return persuader;
        if (heroList.groupCount[HeroList::kCaptivesHere] == 0) {
            Note("STR_NOCAPTIVES");
            return kClose;
        }
        if (CommandCityRecord().gold < kPersuadeGold) return Refuse("NOTE_STR8");
        if (heroList.heroes[persuader].stamina < kPersuadeStamina) return Refuse("NOTE_STR9");
        if (!TaskRoom(1)) return Refuse("STR_TASKFULL");
        // The persuader is chosen; the chain lists the captives next.
        heroList.surrenderStep = 1;
        rememberedPosition = position;
        rememberedHero = persuader;
        Show(0);
        return kOpenTargets;
    }
    // Reset before the checks, so that an early exit leaves the order at its first step. Only the
    // refusal for gold puts the step back.
    heroList.surrenderStep = 0;
    const int32_t captive = ListedHero(position);
    if (captive < 0 || heroList.groupCount[HeroList::kCaptivesHere] == 0) {
        Note("STR_NOCAPTIVES");
        return kClose;
    }
    City& city = CommandCityRecord();
    if (city.gold < kPersuadeGold) {
        // Still choosing among the captives.
        heroList.surrenderStep = 1;
        return Refuse("NOTE_STR8");
    }
    const int32_t persuader = rememberedHero;
    if (!OverflowCheck("orders_personnel", __LINE__, kHeroCount, persuader)) return kClose;
    // The entry is taken before stamina or loyalty change, so a full list costs neither man
    // anything.
    TaskRecord* task = AppendTask(kTaskSurrender);
    if (!task) {
        Note("STR_TASKFULL");
        return kClose;
    }
    HeroRecord& p = heroList.heroes[persuader];
    HeroRecord& man = heroList.heroes[captive];
    p.stamina -= kPersuadeStamina;
    // The words are weighed now; the captive answers at the month end.
    int32_t verdict = 0;
    // Equal wits give 50. With 80 against 70 the chance is 60, and rolls 0..60 pass, which is 61
    // in 100.
    const int32_t chance = p.intellect - man.intellect + 50;
    if (GameRand() % 100 <= chance) {
        // The old loyalty is kept for the second roll, as the talk itself wears off a tenth. Above
        // 60 he cannot be won this time, but the loss remains: 66 drops to 60, and the next
        // attempt can succeed.
        const int32_t loyalty = man.loyalty;
        const int32_t divisor = PersuasionDivisor(man.character);
        man.loyalty -= loyalty / 10;
        if (loyalty <= 60 && divisor > 0) verdict = GameRand() % 100 >= loyalty / divisor ? 1 : 0;
    }
    // The city is stored as an index from 0, worked out from the record's place in
    // cityList.cities, so the record must lie in that array.
    task->word[kTaskWordCity] = static_cast<int32_t>(&city - cityList.cities);
    task->word[kTaskWordGeneral] = captive;
    task->word[kTaskWordVerdict] = verdict;
    p.actionState = 0;
    ShowIt(0, 0, persuader);
    orderReportFlag = 1;
    return kClose;
}

// Acts in one call on the captive's row and costs neither gold nor stamina. The captive mark goes
// together with the ruler number.
int32_t GameMap::Order_Behead(int32_t position) {
    LogBegin("GameMap::Order_Behead", position);
    const int32_t captive = ListedHero(position);
    if (captive < 0) {
        Note("STR_NOCAPTIVES");
        return kClose;
    }
    HeroRecord& man = heroList.heroes[captive];
    man.ruler = kBeheaded;
    man.captive = 0;
    ShowIt(0, 0, captive);
    orderReportFlag = 1;
    return kClose;
}

int32_t GameMap::Order_Exile(int32_t position) {
    LogBegin("GameMap::Order_Exile", position);
    const int32_t man = ListedHero(position);
    if (man < 0) return NobodyHere("STR_NOPERSON");
    // Sending the ruler away would leave his realm without its head.
    if (man + 1 == playerRuler) return Refuse("STR_RULERSTAYS");
    HeroRecord& h = heroList.heroes[man];
    // Must come before the ruler number is cleared, since both tests read it. The counts are
    // lowered by hand and never below 0.
    if (h.ruler < kBeheaded) {
        if (heroList.groupCount[HeroList::kAbleHere] > 0) --heroList.groupCount[HeroList::kAbleHere];
        if (h.ruler == playerRuler && playerHeroCount > 0) --playerHeroCount;
    }
    // He stays where he is, serving nobody.
    h.ruler = 0;
    h.captive = 0;
    // Runs after his allegiance is cleared, so that it works with him as a man without a ruler.
    SettlePrefects();
    Show(0);
    orderReportFlag = 1;
    return kClose;
}

// Runs twice: with goodsPurpose 0 it picks the general and builds the goods list, then it is
// called again with the row of the chosen treasure. The general is carried over in rememberedHero.
int32_t GameMap::Order_Award(int32_t position) {
    LogBegin("GameMap::Order_Award", position);
    if (goodsPurpose == 0) {
        const int32_t general = DomesticActor(position);
        if (general < 0) return general;
        rememberedPosition = position;
        rememberedHero = general;
        int32_t c = 0, r = 0;
        CommandCell(c, r);
        goodList.Init(c, r, period, -1, rulerPosition);
        // The count is valid only after Init has filled the list for this city.
        if (goodList.ShownRows() == 0) return Refuse("STR_CNOGOODS");
        const HeroRecord& h = heroList.heroes[general];
        // Tested before the treasure is known, so it stops the manuals too, though they take no
        // slot.
        if (h.goods1 != 0 && h.goods2 != 0) return Refuse("STR_FULLGOODS");
        goodsPurpose = kGoodsAward;
        Show(0);
        return kOpenGoods;
    }
    goodsPurpose = 0;
    Show(0);
    const int32_t general = rememberedHero;
    const int32_t item = goodList.ShownGoods(position);
    if (!OverflowCheck("orders_personnel", __LINE__, kHeroCount, general) || item < 0) {
        Note("STR_CNOGOODS");
        return kClose;
    }
    HeroRecord& h = heroList.heroes[general];
    GoodsRecord& g = goodList.goods[item];
    // The gift pleases him even when he cannot read the book.
    h.loyalty = Raised(h.loyalty, kAwardLoyalty);
    const int32_t number = item + 1;
    // The manuals set the troop type and fill no slot; other goods go into a slot and add their
    // bonuses.
    switch (number) {
        case kManualOfForce:
        case kManualOfWits: {
            // Bonuses of held treasures are already part of force and intellect, so they help to
            // reach the 106.
            const int32_t needed = number == kManualOfForce ? h.force : h.intellect;
            if (needed < kManualNeeds) {
                Note("STR_CANNOTUSE");
                return kClose;
            }
            g.holder = general + 1;
            h.troopType = number == kManualOfForce ? 4 : 5;
            break;
        }
        case kManualOfArchery:
            g.holder = general + 1;
            h.troopType = 3;
            break;
        default: {
            int32_t* slot = h.goods1 == 0 ? &h.goods1 : h.goods2 == 0 ? &h.goods2 : nullptr;
            if (!slot) {
                Note("STR_FULLGOODS");
                return kClose;
            }
            *slot = number;
            // Added straight into the general's own values, with no cap at 100. Order_Confiscate
            // must take the same amounts off again.
            h.force += g.forceBonus;
            h.intellect += g.intellectBonus;
            h.horseBonus += g.horseBonus;
            g.holder = general + 1;
            ShowIt(0, 0, general);
            break;
        }
    }
    // Reached only when the treasure has changed hands; the early returns above leave the count
    // alone.
    if (goodList.inCityCount > 0) --goodList.inCityCount;
    orderReportFlag = 1;
    return kClose;
}

// The same two calls as Order_Award, but the list is built for the general's own number (index
// plus one) instead of -1.
int32_t GameMap::Order_Confiscate(int32_t position) {
    LogBegin("GameMap::Order_Confiscate", position);
    if (goodsPurpose == 0) {
        const int32_t general = DomesticActor(position);
        if (general < 0) return general;
        rememberedPosition = position;
        rememberedHero = general;
        int32_t c = 0, r = 0;
        CommandCell(c, r);
        goodList.Init(c, r, period, general + 1, rulerPosition);
        const HeroRecord& h = heroList.heroes[general];
        // Nothing to take back, or nothing the list could offer.
        if ((h.goods1 == 0 && h.goods2 == 0) || goodList.ShownRows() == 0) return Refuse("STR_NOGOODS");
        goodsPurpose = kGoodsConfiscate;
        Show(0);
        return kOpenGoods;
    }
    goodsPurpose = 0;
    Show(0);
    const int32_t general = rememberedHero;
    if (!OverflowCheck("orders_personnel", __LINE__, kHeroCount, general) || goodList.ShownGoods(position) < 0) {
        Note("STR_NOGOODS");
        return kClose;
    }
    HeroRecord& h = heroList.heroes[general];
    h.loyalty = Lowered(h.loyalty, kConfiscateLoyalty);
    // Row 0 is the lower-numbered of his treasures, row 1 the other.
    int32_t* slot = nullptr;
    // With goods1 = 12 and goods2 = 7, row 0 takes goods2 and row 1 takes goods1. With a single
    // treasure the empty slot, holding 0, counts as the lower; row 0 skips it and falls through to
    // the filled one.
    if (h.goods1 < h.goods2) {
        if (position == 0 && h.goods1 != 0)
            slot = &h.goods1;
        else if (h.goods2 != 0)
            slot = &h.goods2;
    } else {
        if (position == 0 && h.goods2 != 0)
            slot = &h.goods2;
        else if (h.goods1 != 0)
            slot = &h.goods1;
    }
    if (slot) {
        const int32_t item = RefIndex(*slot);
        if (OverflowCheck("orders_personnel", __LINE__, kGoodsCount, item)) {
            GoodsRecord& g = goodList.goods[item];
            // Undoes what the award added, but not below 0.
            h.force = Lowered(h.force, g.forceBonus);
            h.intellect = Lowered(h.intellect, g.intellectBonus);
            h.horseBonus = Lowered(h.horseBonus, g.horseBonus);
            // It lies in the city where he stands.
            g.holder = 0;
            g.city = h.city;
        }
        *slot = 0;
    }
    ++goodList.inCityCount;
    if (goodList.heldCount > 0) --goodList.heldCount;
    ShowIt(0, 0, general);
    orderReportFlag = 1;
    return kClose;
}

// Only picks the trader and opens the choice between buying and selling. Stamina and his month are
// spent in TradeAmount, once an amount is confirmed.
int32_t GameMap::Order_Trade(int32_t position) {
    LogBegin("GameMap::Order_Trade", position);
    const int32_t actor = DomesticActor(position);
    if (actor < 0) return actor;
    if (CommandCityRecord().gold < 0) return Refuse("NOTE_STR8");
    if (heroList.heroes[actor].stamina < kTradeStamina) return Refuse("NOTE_STR9");
    rememberedHero = actor;
    OpenAmount(-1, 0, kAmountTradeChoice);
    return kOpenAmount;
}

// Called twice in a trade: first with the chosen line, which opens the panel for the amount, then
// with the amount itself, which settles the deal.
int32_t GameMap::TradeAmount(int32_t purpose, int32_t amount) {
    LogBegin("GameMap::TradeAmount", purpose);
    City& city = CommandCityRecord();
    if (purpose == kAmountTradeChoice) {
        ShowOrderList();
        // The first line buys food with gold, the second sells it.
        if (amount == 0)
            OpenAmount(3, city.gold / kFoodPrice, kAmountBuyFood);
        else
            OpenAmount(3, city.food, kAmountSellFood);
        return kOpenAmount;
    }
    if (!OverflowCheck("orders_personnel", __LINE__, kHeroCount, rememberedHero)) return kDone;
    HeroRecord& h = heroList.heroes[rememberedHero];
    // The panel bounded the amount; the stores are never overdrawn.
    int32_t food = 0, gold = 0;
    if (purpose == kAmountBuyFood) {
        // The inner max keeps the upper bound at 0 or more, as std::clamp needs a range that is
        // not reversed. The division rounds down: 503 gold buys at most 100 food and 3 gold stay.
        food = std::clamp(amount, 0, std::max(city.gold / kFoodPrice, 0));
        gold = kFoodPrice * food;
        city.gold -= gold;
        city.food += food;
    } else {
        food = std::clamp(amount, 0, std::max(city.food, 0));
        gold = kFoodSalePrice * food;
        city.gold += gold;
        city.food -= food;
    }
    kv::PlayEffect(purpose == kAmountBuyFood ? kv::SoundCue::Food : kv::SoundCue::Gold);
    h.stamina -= kTradeStamina;
    h.actionState = 0;
    // The trader tells what went and came; the report waits for a key.
    ShowReport(kOrderTrade, food, gold, rememberedHero);
    listNeedsRedraw = 1;
    orderReportFlag = 1;
    return kDone;
}

// Does not end through DomesticDone, which would take stamina and set actionState to 0. The gain
// is capped: stamina 30 becomes 80, 70 becomes 100.
int32_t GameMap::Order_Banquet(int32_t position) {
    LogBegin("GameMap::Order_Banquet", position);
    const int32_t guest = DomesticActor(position);
    if (guest < 0) return guest;
    City& city = CommandCityRecord();
    if (city.gold < kBanquetGold) return Refuse("NOTE_STR8");
    // A feast rests him without using up his month.
    HeroRecord& h = heroList.heroes[guest];
    h.stamina = Raised(h.stamina, kBanquetRest);
    h.loyalty = Raised(h.loyalty, 1);
    city.gold -= kBanquetGold;
    kv::PlayEffect(kv::SoundCue::Gold);
    if (guest + 1 != playerRuler) ShowIt(0, 0, guest);
    orderReportFlag = 1;
    return kDone;
}

// Entered first from the general list, and again by TransportAmount after the soldiers are set.
// The second time amountPurpose marks the call, position is ignored and the order passes to the
// map.
int32_t GameMap::Order_Transport(int32_t position) {
    LogBegin("GameMap::Order_Transport", position);
    if (amountPurpose == kAmountTransportSoldiers) {
        // The three amounts are set: the target city comes from the map.
        amountPurpose = 0;
        const int32_t general = rememberedHero;
        if (general >= 0 && general < kHeroCount) ShowIt(0, 0, general);
        mapChoiceHero = general;
        pendingMapChoice = kChoiceTransport;
        return kDone;
    }
    const int32_t general = DomesticActor(position);
    if (general < 0) return general;
    const City& city = CommandCityRecord();
    if (city.gold < 0) return Refuse("NOTE_STR8");
    if (heroList.heroes[general].stamina <= kTransportTiring) return Refuse("NOTE_STR9");
    if (!TaskRoom(1)) return Refuse("STR_TASKFULL");
    rememberedHero = general;
    // Cleared so that amounts from an earlier transport cannot slip into this one.
    transportGold = transportFood = transportSoldiers = 0;
    OpenAmount(2, city.gold, kAmountTransportGold);
    return kOpenAmount;
}

// Asks for gold, then food, then soldiers, each panel opening the next. The amounts are only
// remembered here; the city keeps everything until TransportTargetChosen.
int32_t GameMap::TransportAmount(int32_t purpose, int32_t amount) {
    LogBegin("GameMap::TransportAmount", purpose);
    const City& city = CommandCityRecord();
    if (purpose == kAmountTransportGold) {
        transportGold = amount;
        ShowOrderList();
        OpenAmount(3, city.food, kAmountTransportFood);
        return kOpenAmount;
    }
    if (purpose == kAmountTransportFood) {
        transportFood = amount;
        ShowOrderList();
        OpenAmount(1, city.garrison, kAmountTransportSoldiers);
        return kOpenAmount;
    }
    transportSoldiers = amount;
    // The answer of this call is dropped: the chain closes whatever it returns.
    Order_Transport(lastOrderPosition);
    return kClose;
}

void GameMap::TransportTargetChosen(int32_t) {
    LogBegin("GameMap::TransportTargetChosen", mapChoiceHero);
    if (!OverflowCheck("orders_personnel", __LINE__, kHeroCount, mapChoiceHero)) return;
    HeroRecord& h = heroList.heroes[mapChoiceHero];
    const int32_t target = GetCityNum();
    listNeedsRedraw = 1;
    // h.city counts from 1 and target from 0, so city index 6 matches h.city 7. For his own city
    // the choice stays pending and nothing is spent.
    if (h.city == target + 1) {
        ShowReport(kOrderTransport, 0, 0, mapChoiceHero);
        return;
    }
    // A general of no city has nothing to send; with the month's list full
    // nothing can go either. Nothing leaves in both cases.
    const int32_t from = RefIndex(h.city);
    if (!OverflowCheck("orders_personnel", __LINE__, kCityCount, from)) {
        pendingMapChoice = kNoMapChoice;
        return;
    }
    // This check lets the entry from AppendTask below be used without a null test: both apply the
    // same bound.
    if (!TaskRoom(1)) {
        pendingMapChoice = kNoMapChoice;
        Note("STR_TASKFULL");
        return;
    }
    h.actionState = 0;
    ShowReport(0, -1, 0, mapChoiceHero);
    pendingMapChoice = kNoMapChoice;
    // The goods leave now; they arrive (or are lost on the road) at the
    // month end. The city is never asked for more than it holds.
    City& source = cityList.cities[from];
    // The amounts were set earlier and are cut to what the city holds now: 500 asked of a store of
    // 300 sends 300.
    const int32_t gold = std::clamp(transportGold, 0, std::max(source.gold, 0));
    const int32_t food = std::clamp(transportFood, 0, std::max(source.food, 0));
    const int32_t soldiers = std::clamp(transportSoldiers, 0, std::max(source.garrison, 0));
    TaskRecord* task = AppendTask(kTaskTransport);
    // Here the city word is the destination, not the city the order came from.
    task->word[kTaskWordCity] = target;
    task->word[kTaskWordGeneral] = mapChoiceHero;
    task->word[kTransportWordGold] = gold;
    task->word[kTransportWordFood] = food;
    task->word[kTransportWordSoldiers] = soldiers;
    // Whether the goods arrive is settled now and only stored: rolls 20..99 succeed, 80 in 100.
    task->word[kTransportWordArrives] = GameRand() % 100 > 19 ? 1 : 0;
    h.stamina -= kTransportStamina;
    // The same cut amounts as in the task entry leave the city, so the two always agree.
    source.gold -= gold;
    source.food -= food;
    source.garrison -= soldiers;
    kv::PlayEffect(food > 0 ? kv::SoundCue::Food : kv::SoundCue::Gold);
}

// Only remembers the general and leaves the choice pending; MoveTargetChosen changes his city. The
// move takes no gold or stamina.
int32_t GameMap::Order_Move(int32_t position) {
    LogBegin("GameMap::Order_Move", position);
    const int32_t general = DomesticActor(position);
    if (general < 0) return general;
    if (CommandCityRecord().gold < 0) return Refuse("NOTE_STR8");
    if (heroList.heroes[general].stamina < 0) return Refuse("NOTE_STR9");
    mapChoiceHero = general;
    pendingMapChoice = kChoiceMove;
    ShowIt(0, 0, general);
    orderReportFlag = 1;
    return kClose;
}

void GameMap::MoveTargetChosen(int32_t) {
    LogBegin("GameMap::MoveTargetChosen", mapChoiceHero);
    if (!OverflowCheck("orders_personnel", __LINE__, kHeroCount, mapChoiceHero)) return;
    HeroRecord& h = heroList.heroes[mapChoiceHero];
    const int32_t target = GetCityNum() + 1;
    // Both sides count from 1 here. His own city moves nobody and leaves the choice pending.
    if (h.city == target) {
        ShowReport(kOrderMove, 0, 0, mapChoiceHero);
    } else {
        h.city = target;
        h.actionState = 3;
        // Must follow the change of city, so that it works with his new place.
        SettlePrefects();
        pendingMapChoice = kNoMapChoice;
        ShowReport(0, -1, 0, mapChoiceHero);
    }
    listNeedsRedraw = 1;
}
