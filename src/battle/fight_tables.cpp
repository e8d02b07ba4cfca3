/*
 * Holds the layout of each battle data file and refuses a file whose numbers do not fit it. A list
 * built once pairs a file's path with a shape, a function that pulls numbers from a Scan in the
 * order the file must hold them. A check looks up the path, reads the whole text and runs the
 * shape over it, and the first problem met is what the caller, the log or the player is told.
 * BattleTableNumbers goes a step further: after the shape has passed, a second Scan over the same
 * text hands the numbers out.
 */
#include "fight_tables.h"

#include <cstdio>
#include <functional>
#include <string>

#include "fight.h"
#include "tile_info.h"
#include "toolkit/canvas.h"
#include "toolkit/file_check.h"
#include "toolkit/log.h"
#include "toolkit/paths.h"

namespace {

// The limits the battle's arithmetic and tables stay inside. Places and
// formation offsets stay within a map's width: a unit set off the grid by
// them is caught where the grid is read, and no sum of them overflows.
constexpr int32_t kPlaceMax = kGridSize - 1;
constexpr int32_t kStratagemValueMax = 999;
constexpr int32_t kMoveCostMax = 99;
constexpr double kFactorMax = 10.0;

// Numbers separated by white space, read one by one with the line they
// stand on; the first problem is kept and every later read fails.
class Scan {
public:
    Scan(const std::string& text, const std::string& file, TableProblem& problem)
        : text_(text), file_(file), problem_(problem) {}

    // Both bounds are allowed values. A real such as 12.5 fails here: the digits stop at the
    // point, which is not white space, so it is refused as not a number. out is written only on
    // success.
    bool Int(int32_t lo, int32_t hi, int32_t* out = nullptr) {
        double v = 0;
        if (!Number(false, v)) return false;
        return InRange(v, lo, hi, out);
    }
    // With n of 0 it reads nothing and succeeds, which is what lets a list led by its own count be
    // empty.
    bool Ints(int32_t n, int32_t lo, int32_t hi) {
        for (int32_t i = 0; i < n; ++i)
            if (!Int(lo, hi)) return false;
        return true;
    }
    bool Reals(int32_t n, double lo, double hi) {
        for (int32_t i = 0; i < n; ++i) {
            double v = 0;
            if (!Real(v)) return false;
            if (!(v >= lo && v <= hi)) return Fail("数值超出范围");
        }
        return true;
    }
    bool Real(double& v) { return Number(true, v); }
    // The number is the expected record number.
    bool Id(int32_t expected) {
        int32_t v = 0;
        if (!Int(expected, expected, &v)) {
            // Only the out-of-range wording is replaced; a missing or unreadable number keeps its
            // own message. A 4 where record 3 is due is reported as a wrong record number.
            if (problem_.what == "数值超出范围") problem_.what = "编号不符";
            return false;
        }
        return true;
    }
    // Returns false in every case, so a reader can report and leave in one statement. Later calls
    // cannot overwrite the first problem.
    bool Fail(const char* what) {
        if (!failed_) {
            problem_.file = file_;
            problem_.line = line_;
            problem_.what = what;
        }
        failed_ = true;
        return false;
    }

private:
    bool InRange(double v, int32_t lo, int32_t hi, int32_t* out) {
        if (v < lo || v > hi) return Fail("数值超出范围");
        // Callers reach this with a number read without a fraction, so the cast drops nothing.
        if (out) *out = static_cast<int32_t>(v);
        return true;
    }
    static bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // One number: an optional sign, digits and, where reals are taken, a
    // point and more digits. Nine digits before the point at most: every
    // value the tables hold is far smaller, and nothing can overflow.
    bool Number(bool real, double& v) {
        if (failed_) return false;
        while (at_ < text_.size() && Space(text_[at_])) {
            // Lines are counted only while skipping the space before a number, so a problem names
            // the line that number stands on.
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
        if (at_ >= text_.size()) return Fail("记录不全");
        size_t p = at_;
        const bool negative = text_[p] == '-';
        if (text_[p] == '-' || text_[p] == '+') ++p;
        int64_t whole = 0;
        int digits = 0;
        while (p < text_.size() && Digit(text_[p])) {
            // Leading zeros count as digits too. The largest value accepted, 999999999, also fits
            // an int32_t.
            if (++digits > 9) return Fail("数值超出范围");
            whole = whole * 10 + (text_[p++] - '0');
        }
        double fraction = 0, scale = 1;
        if (real && p < text_.size() && text_[p] == '.') {
            ++p;
            int places = 0;
            while (p < text_.size() && Digit(text_[p])) {
                // Places past the ninth are stepped over without changing the value. For 1.25 the
                // whole part is 1, then 2 * 0.1 and 5 * 0.01 are added.
                if (++places <= 9) {
                    scale /= 10;
                    fraction += (text_[p] - '0') * scale;
                }
                ++p;
            }
            digits += places;
        }
        // A lone sign or point has no digits and fails, as does 12a, where the number runs into a
        // letter. For reals, .5 and 5. both pass, since digits on either side of the point count.
        if (digits == 0 || (p < text_.size() && !Space(text_[p]))) return Fail("不是数字");
        v = static_cast<double>(whole) + fraction;
        if (negative) v = -v;
        at_ = p;
        return true;
    }

    // The text and the problem belong to the caller and must outlive the scan. The file name is
    // copied, because callers pass the temporary that Shown returns.
    const std::string& text_;
    const std::string file_;
    TableProblem& problem_;
    size_t at_ = 0;
    int32_t line_ = 1;
    bool failed_ = false;
};

// How each table is laid out, as the battle's readers take it.
using Shape = std::function<bool(Scan&)>;

struct Table {
    std::string path;
    Shape shape;
};

// Built on the first call and not changed afterwards, so the pointers TableOf gives out stay
// valid.
const std::vector<Table>& Tables() {
    static const std::vector<Table> tables = [] {
        std::vector<Table> t;
        t.push_back({"Res\\Fight\\fightmapid.sdt", [](Scan& s) { return s.Ints(kFightCities, 0, kFightMaps - 1); }});
        t.push_back({"Res\\Fight\\fightmapstyle.sdt", [](Scan& s) {
                         // Records are numbered from 1, so the first pass, k = 0, expects record 1
                         // and then its kind.
                         for (int32_t k = 0; k < kTileNumbers; ++k)
                             if (!s.Id(k + 1) || !s.Int(0, kMoveKinds - 1)) return false;
                         return true;
                     }});
        for (int32_t m = 0; m < kFightMaps; ++m) {
            char path[40];
            std::snprintf(path, sizeof path, "Res\\Fight\\fightmap%02d.sdt", static_cast<int>(m));
            // Cells run from 1 to kTileNumbers, the same range as the record numbers in
            // fightmapstyle.sdt.
            t.push_back({path, [](Scan& s) { return s.Ints(kGridSize * kGridSize, 1, kTileNumbers); }});
        }
        t.push_back({"Res\\Fight\\fightstartpos.sdt", [](Scan& s) {
                         // Defender starts by map (row, column), then attacker
                         // starts by approach (column, row).
                         int32_t n = 0;
                         if (!s.Int(0, kFightMaps, &n)) return false;
                         for (int32_t i = 0; i < n; ++i)
                             if (!s.Ints(2, 0, kPlaceMax)) return false;
                         // The second count follows directly on the last pair of the first list:
                         // after a first count of 2, four numbers are read and the fifth is this
                         // count.
                         if (!s.Int(0, kApproaches, &n)) return false;
                         for (int32_t i = 0; i < n; ++i)
                             if (!s.Ints(2, 0, kPlaceMax)) return false;
                         return true;
                     }});
        t.push_back({"Res\\Fight\\fightcitypos.sdt",
                     [](Scan& s) { return s.Ints(kFightCities * kApproaches, 0, kFightCities); }});
        t.push_back({"Res\\Fight\\fightheropos.sdt", [](Scan& s) {
                         return s.Ints(2 * kApproaches * kSideSlots, -kPlaceMax, kPlaceMax);
                     }});
        t.push_back({"Res\\Fight\\fightheroskillid.sdt", [](Scan& s) {
                         for (int32_t troop = 0; troop < kTroopTypes; ++troop) {
                             int32_t n = 0;
                             // The count must be read and bounded before the entries, and the
                             // short-circuit keeps that order. A row of 3 0 4 7 is a count of
                             // three and its entries.
                             if (!s.Int(0, kSkillListSize, &n) || !s.Ints(n, 0, kSkillRows - 1)) return false;
                         }
                         return true;
                     }});
        t.push_back({"Res\\Fight\\fightheroskillsum.sdt",
                     [](Scan& s) { return s.Ints(kTroopTypes * kLevels, 0, kSkillListSize); }});
        t.push_back({"Res\\Fight\\skill.sdt",
                     [](Scan& s) { return s.Ints(kSkillRows * kSkillColumns, 0, kStratagemValueMax); }});
        // Fight::ReadFactorTable takes these numbers by position, so the order and sizes here must
        // match its loops. Reading the move costs as integers is what makes its cast to int32_t
        // exact.
        t.push_back({"Res\\Fight\\affact.sdt", [](Scan& s) {
                         return s.Reals(2 * kTerrainClasses * kTroopTypes, 0, kFactorMax) &&
                                s.Ints(kMoveKinds * kTroopTypes, 1, kMoveCostMax) &&
                                s.Reals(kTroopTypes * kTroopTypes, 0, kFactorMax);
                     }});
        return t;
    }();
    return tables;
}

// Gives one spelling for both comparing and reporting: Res\Fight\skill.sdt becomes
// Res/Fight/skill.sdt.
std::string Shown(const std::string& gamePath) {
    std::string s = gamePath;
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

// Either kind of slash finds the table, but letter case must match. Null means the path is not in
// the list.
const Table* TableOf(const std::string& gamePath) {
    for (const Table& t : Tables())
        if (Shown(t.path) == Shown(gamePath)) return &t;
    return nullptr;
}

// The whole file, or false with the problem told.
bool ReadTable(const std::string& gamePath, std::string& text, TableProblem& problem) {
    const kv::FileCheck check = kv::ReadDataFile(kv::GamePath(gamePath), text);
    if (check == kv::FileCheck::kOk) return true;
    problem.file = Shown(gamePath);
    problem.line = 0;
    problem.what = kv::FileCheckWords(check);
    return false;
}

}  // namespace

const std::vector<std::string>& BattleTableFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> f;
        for (const Table& t : Tables()) f.push_back(t.path);
        return f;
    }();
    return files;
}

// problem is filled in only on failure; on success it stays as the caller passed it.
bool CheckBattleTable(const std::string& gamePath, TableProblem& problem) {
    const Table* table = TableOf(gamePath);
    if (!table) {
        problem = {Shown(gamePath), 0, "不是战场数据表"};
        return false;
    }
    std::string text;
    if (!ReadTable(gamePath, text, problem)) return false;
    Scan scan(text, Shown(gamePath), problem);
    return table->shape(scan);
}

// Stops at the first bad table in list order, so one problem is reported even if several files are
// damaged.
bool CheckBattleTables(TableProblem& problem) {
    LogBegin("CheckBattleTables");
    for (const Table& t : Tables())
        if (!CheckBattleTable(t.path, problem)) return false;
    return true;
}

// Reads and checks the file anew on each call. On false, Fight::ReadSkillTable returns before
// touching its table, so the earlier values remain.
bool BattleTableUsable(const std::string& gamePath) {
    TableProblem p;
    if (CheckBattleTable(gamePath, p)) return true;
    WriteLog(2, "BattleTableUsable", (p.file + " " + p.what).c_str(), p.line);
    return false;
}

bool BattleTablesReady() {
    TableProblem p;
    if (CheckBattleTables(p)) return true;
    const std::string where = p.line > 0 ? " 第" + std::to_string(p.line) + "行" : std::string();
    const std::string text = "战场数据损坏，无法作战：" + p.file + where + "：" + p.what;
    WriteLog(2, "BattleTablesReady", p.file.c_str(), p.line);
    // The log entry is written either way; the message box needs a platform to show it.
    if (kv::TheCanvas().platform) kv::TheCanvas().platform->MessageBox("提示", text);
    return false;
}

// An empty result means failure. count may not exceed what the shape reads for certain, and a
// smaller count gives just the first numbers.
std::vector<double> BattleTableNumbers(const std::string& gamePath, size_t count) {
    std::vector<double> numbers;
    TableProblem problem;
    std::string text;
    const Table* table = TableOf(gamePath);
    if (!table || !ReadTable(gamePath, text, problem)) return numbers;
    Scan check(text, Shown(gamePath), problem);
    if (!table->shape(check)) {
        WriteLog(2, "BattleTableNumbers", (problem.file + " " + problem.what).c_str(), problem.line);
        return numbers;
    }
    // The shape has taken every number asked for; integers read as reals too.
    Scan all(text, Shown(gamePath), problem);
    numbers.resize(count);
    for (double& v : numbers)
        if (!all.Real(v)) return {};
    return numbers;
}
