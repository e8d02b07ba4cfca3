#include "campaign_dump.h"

#include "flow/game.h"
#include "gbk.h"
#include "shell/menu_commands.h"
#include "state_dump.h"

namespace kv {

namespace {

template <typename Record, size_t N>
nlohmann::json RecordObject(const Record& r, const std::array<FieldName<Record>, N>& fields) {
    nlohmann::json o = nlohmann::json::object();
    for (const auto& f : fields) o[f.name] = r.*(f.member);
    return o;
}

template <typename Record, size_t N>
nlohmann::json Table(const Record* records, int32_t count, const std::array<FieldName<Record>, N>& fields) {
    nlohmann::json a = nlohmann::json::array();
    for (int32_t i = 0; i < count; ++i) a.push_back(RecordObject(records[i], fields));
    return a;
}

const Who& Campaign() { return TheGame().newGame.who; }

nlohmann::json NewGameSection() {
    const NewGame& n = TheGame().newGame;
    return {{"period", n.period}, {"inWho", n.inWho}, {"periodCount", n.periodCount}};
}

nlohmann::json WhoSection() {
    const Who& w = Campaign();
    return {{"started", w.started},
            {"cursor", w.rulerMenu.cursor},
            {"period", w.choicePeriod},
            {"menuLine", w.rulerMenu.line},
            {"menuOffset", w.rulerMenu.offset}};
}

nlohmann::json CampaignSection() {
    const Who& m = Campaign();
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
        {"highAttackMode", Modes().highAttackMode},
        {"realTimeSave", Modes().realTimeSave},
        {"saveTicks", m.saveTicks},
        {"cursorCity", m.cityList.currentCity},
        {"cursorCityName", GbkToUtf8(m.cityList.nameText)}};
}

}  // namespace

void ConnectCampaign() {
    ConnectPlayModes(&Modes().highAttackMode, &Modes().realTimeSave);
    AddDumpSection("newGame", NewGameSection);
    AddDumpSection("who", WhoSection);
    AddDumpSection("campaign", CampaignSection);
    AddDumpSection("heroes", [] { return Table(Campaign().heroList.heroes, kHeroCount, kHeroFields); });
    AddDumpSection("cities", [] { return Table(Campaign().cityList.cities, kCityCount, kCityFields); });
    AddDumpSection("goods", [] { return Table(Campaign().goodList.goods, kGoodsCount, kGoodsFields); });
    AddDumpSection("tasks", [] {
        nlohmann::json a = nlohmann::json::array();
        for (const TaskRecord& t : Campaign().tasks) a.push_back(t.word);
        return a;
    });
}

}  // namespace kv
