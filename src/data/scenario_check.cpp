/*
 * Compares a period's three record tables with built-in descriptions of their shape, number by
 * number, before a campaign is made from them. CheckScenarioTables walks the list from Shapes and
 * hands each entry to CheckTable, which stops at the first thing wrong and describes it through
 * Fail. ScenarioReady turns that description into a log line and a message for the player. No
 * record is kept: the numbers are read, compared and dropped.
 */
#include "scenario_check.h"

#include <array>
#include <cstdio>
#include <limits>
#include <vector>

#include "records.h"
#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/saturate.h"
#include "toolkit/text_tables.h"

namespace {

// Both ends belong to the range: {0, 4} passes 0 and 4 and refuses 5.
struct Range {
    int32_t lo, hi;
};
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr Range kAny{kMin, kMax};
// General ids run from 0 to 299 in the table, yet a ruler number may reach 300; 0 is what an empty
// slot must carry.
constexpr Range kRulerNumber{0, 300};
constexpr Range kCityNumber{0, 50};
constexpr Range kGoodsNumber{0, 50};

// One table: its file, how many records of how many numbers, each field's
// range, and what the first field (the id) must be for record i.
struct TableShape {
    const char* pattern;  // with %d for the period + 1
    int32_t records;
    // In file order; the length also sets how many numbers make up one record.
    std::vector<Range> fields;
    // With offset 1 the first city must carry id 1 and the last 50; with 0 the generals run 0 to
    // 299.
    int32_t idOffset;  // id = i + idOffset; a general's slot may also be empty (-1)
    bool emptySlots;
    // Where a city's people stand, right after their maximum; -1 in the
    // tables without people.
    int32_t populationAt = -1;
};
// A general's ruler and city in his table's line.
constexpr size_t kTableRuler = 1, kTableHeroCity = 14;

// Built on the first call and kept. The position in each list is the column in the file, so
// inserting a column also moves kTableRuler, kTableHeroCity and populationAt.
const std::array<TableShape, 3>& Shapes() {
    static const std::array<TableShape, 3> shapes = {{
        {"Res/Hero/hero%d.sdt",
         300,
         {kAny,
          kRulerNumber,
          {kMin, kMax},
          {0, kMax},
          {0, kMax},
          {0, kMax},
          {0, 4},
          {0, 99},
          kAny,
          {0, 5},
          {0, kMax},
          kGoodsNumber,
          kGoodsNumber,
          {0, 999},
          kCityNumber,
          kRulerNumber},
         0,
         true},
        {"Res/City/city%d.sdt",
         50,
         {kAny,
          kRulerNumber,
          kRulerNumber,
          {0, kMax},
          {0, kMax},
          {0, kMax},
          {0, kMax},
          {0, 100},
          {0, 100},
          {0, kMax},
          {0, kMax},
          {0, kMax},
          {0, kMax},
          {0, kGarrisonMax},
          kAny,
          kAny,
          kAny,
          kAny},
         1,
         false,
         10},
        {"Res/Good/goods%d.sdt",
         50,
         {kAny, kRulerNumber, {0, 1}, {0, kMax}, {0, kMax}, {0, kMax}, {0, 5}, kCityNumber, kRulerNumber, {0, 1}},
         1,
         false},
    }};
    return shapes;
}

// The false result lets a check fill in the problem and give up in one return statement.
bool Fail(TableProblem& p, const std::string& file, int32_t line, const std::string& what) {
    p.file = file;
    p.line = line;
    p.what = what;
    return false;
}

bool CheckTable(const TableShape& shape, int32_t period, TableProblem& problem) {
    char file[64];
    // Period 0 opens the files numbered 1.
    std::snprintf(file, sizeof file, shape.pattern, static_cast<int>(kv::SatAdd(period, 1)));
    kv::IntReader in(file);
    if (in.refused()) return Fail(problem, file, 0, "不是普通文件或过大");
    if (!in.ok()) return Fail(problem, file, 0, "文件缺失或为空");
    const int n = static_cast<int>(shape.fields.size());
    std::vector<int32_t> v(shape.fields.size());
    for (int32_t i = 0; i < shape.records; ++i) {
        // Running out of file means the table is short; stopping before the end means something
        // there is not a number.
        if (!in.NextRecord(v.data(), n)) return Fail(problem, file, in.Line(), in.AtEnd() ? "记录不全" : "不是数字");
        // Any negative id counts as empty. The emptySlots test must stay first: it keeps the ruler
        // and city columns from being looked up in the treasure table, whose records have only ten
        // numbers.
        const bool emptySlot = shape.emptySlots && v[0] < 0;
        if (emptySlot && (v[kTableRuler] != 0 || v[kTableHeroCity] != 0))
            return Fail(problem, file, in.Line(), "空位却有君主或城市");
        if (emptySlot) continue;
        // This is the real check of the first column, which the range list leaves open.
        if (v[0] != i + shape.idOffset) return Fail(problem, file, in.Line(), "编号不符");
        for (int k = 0; k < n; ++k)
            if (v[static_cast<size_t>(k)] < shape.fields[static_cast<size_t>(k)].lo ||
                v[static_cast<size_t>(k)] > shape.fields[static_cast<size_t>(k)].hi)
                return Fail(problem, file, in.Line(), "第" + std::to_string(k + 1) + "项超出范围");
        // For cities this compares column 10 with column 9; a population equal to its maximum
        // passes.
        if (shape.populationAt >= 0 && v[static_cast<size_t>(shape.populationAt)] >
                                           v[static_cast<size_t>(shape.populationAt - 1)])
            return Fail(problem, file, in.Line(), "人口超过上限");
    }
    return true;
}

}  // namespace

bool CheckScenarioTables(int32_t period, TableProblem& problem) {
    LogBegin("CheckScenarioTables", period);
    for (const TableShape& shape : Shapes())
        if (!CheckTable(shape, period, problem)) return false;
    return true;
}

// The log is written either way; the message box appears only when the canvas has a platform to
// show it.
bool ScenarioReady(int32_t period) {
    TableProblem p;
    if (CheckScenarioTables(period, p)) return true;
    const std::string text = "剧本数据损坏，无法开始：" + p.file + " 第" + std::to_string(p.line) + "行：" + p.what;
    WriteLog(2, "ScenarioReady", p.file.c_str(), p.line);
    if (kv::TheCanvas().platform) kv::TheCanvas().platform->MessageBox("提示", text);
    return false;
}
