#include "campaign_dump.h"

#include "flow/game.h"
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

const GameMap& Campaign() { return TheGame().newGame.who; }

}  // namespace

void RegisterCampaignDump() {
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
