/*
 * Gathers the campaign's state into named JSON sections for the state dump. ConnectCampaignDump
 * registers one function for each section, and each reads the game object when it is called, so
 * nothing is cached here. The big record tables are written through field lists that pair a name
 * with a member, while screens, menus and orders are spelled out by hand. CampaignSection nests
 * the objects for save slots, wars and the order chain. Text held in GBK is converted to UTF-8
 * before it goes into the JSON.
 */
#include "campaign_dump.h"

#include "battle_dump.h"
#include "computer_dump.h"
#include "data/realm_record.h"
#include "flow/game.h"
#include "shell/chart_view.h"
#include "shell/chronicle_view.h"
#include "shell/closing_view.h"
#include "state_dump.h"
#include "toolkit/gbk.h"

namespace kv {

namespace {

// Each entry of the field list holds a name and a pointer to a member, and the member is read
// through that pointer. A member missing from the list does not appear in the dump, and of two
// entries with the same name the later one wins.
template <typename Record, size_t N>
nlohmann::json RecordObject(const Record& r, const std::array<FieldName<Record>, N>& fields) {
    nlohmann::json o = nlohmann::json::object();
    for (const auto& f : fields) o[f.name] = r.*(f.member);
    return o;
}

// Reads count records from a bare pointer, so the caller must pass the true length of the array.
// The order is kept, so the index in the JSON is the index in the game's table. A count of 0 gives
// an empty array.
template <typename Record, size_t N>
nlohmann::json Table(const Record* records, int32_t count, const std::array<FieldName<Record>, N>& fields) {
    nlohmann::json a = nlohmann::json::array();
    for (int32_t i = 0; i < count; ++i) a.push_back(RecordObject(records[i], fields));
    return a;
}

// Looks the campaign up again on each call, so callers need not hold a reference from one dump to
// the next.
const Who& Campaign() { return TheGame().newGame.who; }

// What the slot screen shows of each slot, as it was read last.
nlohmann::json SlotsArray(const Save& save) {
    // The realTime value is true for the one slot whose index equals realTimeSlot. If that number
    // is no slot's index, it is false for all of them.
    nlohmann::json slots = nlohmann::json::array();
    for (int32_t s = 0; s < kSaveSlots; ++s)
        slots.push_back({{"ruler", save.slotRuler[s]},
                         {"year", save.slotYear[s]},
                         {"month", save.slotMonth[s]},
                         {"savedAt", save.slotSaved[s]},
                         {"realTime", save.realTimeSlot == s}});
    return slots;
}

// The realm record: one entry a month end, each house by its measures.
nlohmann::json RealmSection() {
    // The names are matched to a house's values by position alone, so their order must follow that
    // of the measures. A larger kMeasureCount without a new name here would still compile, but
    // leave a null pointer to be used as a key.
    static const char* const kMeasureNames[kMeasureCount] = {"cities", "generals", "soldiers", "gold", "food"};
    const RealmRecord& r = TheRealmRecord();
    nlohmann::json months = nlohmann::json::array();
    for (const RealmMonth& m : r.months) {
        nlohmann::json houses = nlohmann::json::array();
        for (const RealmHouse& h : m.houses) {
            // The fixed keys come first and the measures are added to the same object, so a script
            // reads gold beside ruler and not in a nested list.
            nlohmann::json o = {{"ruler", h.ruler}, {"banner", h.banner}};
            for (int k = 0; k < kMeasureCount; ++k) o[kMeasureNames[k]] = h.value[k];
            houses.push_back(std::move(o));
        }
        months.push_back({{"year", m.year},
                          {"month", m.month},
                          {"player", m.player},
                          {"battlesWon", m.battlesWon},
                          {"battlesLost", m.battlesLost},
                          {"houses", std::move(houses)}});
    }
    // The count is taken from the record and not from the local array, which is moved from in this
    // same expression. As a number it also lets a script compare the length with operators such as
    // >=.
    return {{"months", std::move(months)}, {"monthCount", r.months.size()}, {"refused", r.refused}};
}

nlohmann::json NewGameSection() {
    const NewGame& n = TheGame().newGame;
    return {{"period", n.period}, {"inWho", n.inWho}, {"periodCount", n.periodCount}};
}

nlohmann::json WhoSection() {
    const Who& w = Campaign();
    // StrengthLine is asked only while started is 0, and after that the value is an empty string.
    // The caption follows choicePeriod in either case.
    return {{"started", w.started},
            {"cursor", w.rulerMenu.cursor},
            {"period", w.choicePeriod},
            {"menuLine", w.rulerMenu.line},
            {"menuOffset", w.rulerMenu.offset},
            {"caption", GbkToUtf8(PeriodCaption(w.choicePeriod))},
            {"strength", w.started == 0 ? GbkToUtf8(w.StrengthLine()) : ""}};
}

nlohmann::json MenuObject(const Menu& menu) {
    return {{"cursor", menu.cursor},
            {"line", menu.line},
            {"offset", menu.offset},
            {"lines", menu.lines},
            {"last", menu.last}};
}

// The order chain's lists, panel and remembered steps.
nlohmann::json ChainObject(const Who& m) {
    // The hero and goods values are not stored fields: the list's current position is put through
    // ShownHero or ShownGoods, so they follow the cursor and what the list shows at that moment.
    const HeroList& h = m.heroList;
    const GoodList& g = m.goodList;
    nlohmann::json slots = nlohmann::json::array();
    // The slots keep their order, so the place in the array is the place in the expedition.
    for (int32_t s : m.expeditionSlots) slots.push_back(s);
    return {{"heroList",
             {{"listStyle", h.listStyle},
              {"shownRows", h.ShownRows()},
              {"position", h.Position()},
              {"pageTop", h.pager.pageTop},
              {"cursorRow", h.pager.cursorRow},
              {"columnSet", h.pager.columnSet},
              {"currentCity", h.currentCity},
              {"hero", h.ShownHero(h.Position())},
              {"surrenderStep", h.surrenderStep},
              {"generalTargetStep", h.generalTargetStep},
              {"rulerTargetStep", h.rulerTargetStep}}},
            {"goodsList",
             {{"shownRows", g.ShownRows()},
              {"position", g.Position()},
              {"columnSet", g.pager.columnSet},
              {"holder", g.holder},
              {"goods", g.ShownGoods(g.Position())}}},
            {"amount",
             {{"mode", m.operate.mode}, {"max", m.operate.max}, {"value", m.operate.value}, {"pos", m.operate.pos}}},
            {"cityPanel", {{"page", m.cityList.page}, {"city", m.cityList.currentCity}}},
            {"menus",
             {{"escape", MenuObject(m.escapeMenu)},
              {"city", MenuObject(m.cityMenu)},
              {"domestic", MenuObject(m.domesticMenu)},
              {"diplomacy", MenuObject(m.diplomacyMenu)},
              {"military", MenuObject(m.militaryMenu)}}},
            {"goodsPurpose", m.goodsPurpose},
            {"rememberedPosition", m.rememberedPosition},
            {"mapChoiceHero", m.mapChoiceHero},
            {"lastOrderPosition", m.lastOrderPosition},
            {"lastOrderResult", m.lastOrderResult},
            {"lastAmount", m.lastAmount},
            {"transport", {{"gold", m.transportGold}, {"food", m.transportFood}, {"soldiers", m.transportSoldiers}}},
            {"expedition",
             {{"leader", m.expeditionLeader},
              {"slots", slots},
              {"companions", m.expeditionCompanions},
              {"picks", m.expeditionPicks},
              {"chosen", m.expeditionChosen},
              {"food", m.expeditionFood}}}};
}

// The month's wars with the player and the war run's own words.
nlohmann::json WarsObject(const Who& m) {
    nlohmann::json outcomes = nlohmann::json::array();
    // Only the first warOutcomeCount entries are read, as that counter and not the size of the
    // storage says how many are filled. It must never exceed what warOutcomes holds.
    for (int32_t i = 0; i < m.warOutcomeCount; ++i) {
        const GameMap::WarOutcome& o = m.warOutcomes[i];
        outcomes.push_back({{"entry", o.entry},
                            {"source", o.source},
                            {"target", o.target},
                            {"attacker", o.attacker},
                            {"warType", o.warType},
                            {"how", o.how},
                            {"result", o.result}});
    }
    nlohmann::json roster = nlohmann::json::array();
    for (int32_t g : m.defenceRoster) roster.push_back(g);
    // DefenceCaption and DefenceStrength are called at each dump, whatever the state of the war,
    // so they must cope with no defence pending. GiveUpQuestion is called only once the question
    // has been asked, and is replaced by an empty string otherwise.
    return {{"outcomes", outcomes},
            {"battleResult", m.battleResult},
            {"warSource", m.warSource},
            {"warTarget", m.warTarget},
            {"pendingDefence", m.pendingDefence},
            {"defenceLeader", m.defenceLeader},
            {"defenceRoster", roster},
            {"defencePicks", m.defencePicks},
            {"successorFromWar", m.successorFromWar},
            {"gameLost", m.gameLost},
            {"caption", GbkToUtf8(m.DefenceCaption())},
            {"strength", GbkToUtf8(m.DefenceStrength())},
            {"giveUp",
             {{"asked", m.giveUpAsked},
              {"pos", m.giveUpChooser.pos},
              {"question", m.giveUpAsked != 0 ? GbkToUtf8(m.GiveUpQuestion()) : ""}}}};
}

nlohmann::json CampaignSection() {
    const Who& m = Campaign();
    // Most values are copied straight from the map. OrderHint is the exception to note: it is
    // called only while the order menu is the top screen, and the field is an empty string at
    // other times, so the key is there for a script to test in any state.
    return {
        {"period", m.period},
        {"rulerPosition", m.rulerPosition},
        {"playerRuler", m.playerRuler},
        {"year", m.date.year},
        {"month", m.date.month},
        {"column", m.column},
        {"row", m.row},
        {"arrowX", m.arrowX},
        {"arrowY", m.arrowY},
        {"scrollX", m.scrollX},
        {"scrollY", m.scrollY},
        {"edges", {{"left", m.atLeftEdge}, {"right", m.atRightEdge}, {"top", m.atTopEdge}, {"bottom", m.atBottomEdge}}},
        {"menuState", m.menuState},
        {"groupState", m.groupState},
        {"orderCode", m.orderCode},
        {"targetListOpen", m.targetListOpen},
        {"goodsListOpen", m.goodsListOpen},
        {"amountOpen", m.amountOpen},
        {"commandCity", m.commandCity},
        {"overviewShown", m.overviewShown},
        {"playerCityCount", m.playerCityCount},
        {"playerHeroCount", m.playerHeroCount},
        {"taskCount", m.taskCount},
        {"battleCounter", m.battleCounter},
        {"battleRunning", m.battleRunning},
        {"highAttackMode", HighAttackMode()},
        {"realTimeSave", RealTimeSave()},
        {"saveTicks", m.saveTicks},
        {"cursorCity", m.cityList.currentCity},
        {"cursorCityName", GbkToUtf8(m.cityList.nameText)},
        {"listNeedsRedraw", m.listNeedsRedraw},
        {"pendingMapChoice", m.pendingMapChoice},
        {"amountPurpose", m.amountPurpose},
        {"orderReportFlag", m.orderReportFlag},
        {"saveScreenOpen", m.saveScreenOpen},
        {"quit", {{"asked", m.quitAsked}, {"pos", m.quitChooser.pos}}},
        {"orderHint", m.TopScreen() == GameMap::Screen::kOrderMenu ? GbkToUtf8(m.OrderHint()) : ""},
        {"saveCursor", m.save.cursor},
        {"saveSlots", SlotsArray(m.save)},
        {"warDisplay", m.warDisplay},
        {"successorFlag", m.successorFlag},
        {"wars", WarsObject(m)},
        {"chain", ChainObject(m)}};
}

}  // namespace

// The names given here are the ones the sections go by in the dump, so changing one breaks the
// scripts that look a value up under it.
void ConnectCampaignDump() {
    AddDumpSection("newGame", NewGameSection);
    AddDumpSection("who", WhoSection);
    AddDumpSection("campaign", CampaignSection);
    // The table functions capture nothing and call Campaign when they run. The pointer and the
    // count must belong together: heroes with kHeroCount, and likewise for cities and goods below.
    AddDumpSection("heroes", [] { return Table(Campaign().heroList.heroes, kHeroCount, kHeroFields); });
    AddDumpSection("cities", [] { return Table(Campaign().cityList.cities, kCityCount, kCityFields); });
    AddDumpSection("goods", [] { return Table(Campaign().goodList.goods, kGoodsCount, kGoodsFields); });
    // The battle section is registered from here, so one call connects it along with the
    // campaign's own.
    ConnectBattleDump();
    AddDumpSection("chronicle", ChronicleDump);
    AddDumpSection("realm", RealmSection);
    AddDumpSection("chart", ChartDump);
    AddDumpSection("ending", ClosingDump);
    // Writes the word of each record in tasks, in order, without consulting taskCount, which the
    // campaign section reports separately.
    AddDumpSection("tasks", [] {
        nlohmann::json a = nlohmann::json::array();
        for (const TaskRecord& t : Campaign().tasks) a.push_back(t.word);
        return a;
    });
    AddDumpSection("computer", [] { return ComputerDump(Campaign()); });
}

}  // namespace kv
