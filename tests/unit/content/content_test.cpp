// The content program: its checks point at the faulty source line, and the
// tables it writes have the shapes the game reads.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <regex>
#include <sstream>

#include "content.h"

namespace fs = std::filesystem;
using content::Diag;

namespace {

// Binary mode keeps every byte, which the comparison of written tables relies on. A file that
// can't be opened gives an empty string rather than an error, so LineOf then fails with its own
// message.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. Binary mode keeps "\n" as one byte, so what is written is exactly what
// was passed in.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A final newline adds no extra empty entry: "a\nb\n" gives two lines, and empty text gives none.
// That lets the size be compared directly with a table's row count.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// Reading stops at the first token that is not an int, so stray text in a table shows up as a
// count that is too small.
std::vector<int> Integers(const std::string& text) {
    std::vector<int> v;
    std::istringstream in(text);
    for (int x; in >> x;) v.push_back(x);
    return v;
}

// A copy of the shipped world with the small fixture period in every period
// folder, so the tests do not depend on the generals being written elsewhere.
class SourceTree {
public:
    SourceTree() {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for trees made within one process.
        root_ = fs::temp_directory_path() /
                ("kelvarin_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // An earlier run with the same process id may have left a folder behind. It must go first,
        // because fs::copy without an overwrite option fails on files that already exist.
        fs::remove_all(root_);
        fs::create_directories(root_);
        const fs::path real = KELVARIN_CONTENT_SOURCES;
        for (const char* dir : {"text", "world", "ini"}) fs::copy(real / dir, root_ / dir, fs::copy_options::recursive);
        // All four periods get identical files, so a case can break one period's copy while the
        // other three stay valid.
        for (int n = 1; n <= 4; ++n) {
            fs::create_directories(root_ / "periods" / std::to_string(n));
            fs::copy(fs::path(KELVARIN_CONTENT_FIXTURES) / "period", root_ / "periods" / std::to_string(n),
                     fs::copy_options::recursive);
        }
    }
    // Deletes everything below the root, including output a test wrote there, so paths taken from
    // Root() are usable only while the tree lives.
    ~SourceTree() { fs::remove_all(root_); }

    const fs::path& Root() const { return root_; }
    // Gives the path as the checks are expected to print it. The fault test compares it as text,
    // so the spelling has to match, not just the file it leads to.
    std::string Shown(const std::string& rel) const { return (root_ / rel).lexically_normal().string(); }

    // Line number (1-based) of the first line starting with prefix.
    int LineOf(const std::string& rel, const std::string& prefix) const {
        // The first match wins, so a prefix must be long enough to be unambiguous. "NOTE_STR3 "
        // ends in a space to keep it from matching a longer key such as NOTE_STR30.
        auto lines = SplitLines(ReadFile(root_ / rel));
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i) + 1;
        ADD_FAILURE() << "no line starting with " << prefix << " in " << rel;
        return 0;
    }
    // Swaps the line in place and never removes it, so every other line keeps its number. This is
    // why cases that drop an entry put a "#" line there. A failed assertion leaves only this
    // helper, not the calling test.
    void ReplaceLine(const std::string& rel, int line, const std::string& text) {
        auto lines = SplitLines(ReadFile(root_ / rel));
        ASSERT_GE(line, 1);
        ASSERT_LE(line, static_cast<int>(lines.size()));
        lines[line - 1] = text;
        std::string joined;
        for (const auto& l : lines) joined += l + "\n";
        WriteFile(root_ / rel, joined);
    }

    // Reads the tree from disk on each call, so edits have to be made before it. Problems are
    // collected in diag, which the caller owns.
    content::World Load(Diag& diag) const { return content::LoadWorld(root_, diag); }

private:
    fs::path root_;
};

// One entry per line, for failure messages. GoogleTest evaluates the streamed text only when the
// check fails.
std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}

}  // namespace

// The baseline for the fault cases: only if the untouched tree gives no errors can an error there
// be put down to the replaced line.
TEST(ContentChecks, FixtureWorldIsClean) {
    SourceTree tree;
    Diag diag;
    tree.Load(diag);
    EXPECT_TRUE(diag.Ok()) << Joined(diag.Errors());
}

// Each case breaks one line of a clean tree; the report must name that file
// and line.
struct Fault {
    // Becomes part of the test name with everything but letters and digits turned into "_", so two
    // names must differ in more than spaces or punctuation.
    const char* name;
    // Relative to the tree's root.
    const char* file;
    const char* linePrefix;  // the line to replace
    const char* replacement;
    // Set when the damage shows up elsewhere: a removed road is reported at the city it cut off.
    // Set reportedPrefix too, or the replaced line's number is looked for in this other file.
    const char* reportedFile;    // nullptr: the same file
    const char* reportedPrefix;  // line reported; nullptr: the replaced line
    // Only a part of the error text, so the wording around it may change freely.
    const char* message;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

// Each replacement should break a single rule, so its other fields have to stay valid. For
// example, 曹丕 born in 232 and appearing in 240 is 8 years old, and 凤嘴刀 goes to 吕布 because he
// already holds 方天画戟 and 赤兔马. Changing the fixture period can therefore change what a case tests.
const Fault kFaults[] = {
    {"wrong city name", "periods/2/generals.txt", "李儒",
     "李儒    150   董卓    洛城  6     30    90        90      1         5     2000     20         -", nullptr,
     nullptr, "unknown city 洛城"},
    {"name too long", "periods/1/generals.txt", "夏侯惇",
     "夏侯元让惇 157   曹操    陈留  9     95    60        100     3         4     4000     30         -", nullptr,
     nullptr, "longer than 4 characters"},
    {"general in a foreign city", "periods/3/generals.txt", "程普",
     "程普    150   孙坚    陈留  8     80    70        95      3         3     3000     30         -", nullptr,
     nullptr, "not 孙坚's"},
    {"recruiter unknown", "periods/4/generals.txt", "赵云",
     "赵云    168   -       长安  5     110   70        0       4         1     0        10         刘备", nullptr,
     nullptr, "recruiter 刘备"},
    {"ruler away from his capital", "periods/1/generals.txt", "曹操",
     "曹操    155   曹操    虎牢关 14   80    110       100     1         4     5000     40         -", nullptr,
     nullptr, "capital"},
    {"city listed twice", "periods/1/rulers.txt", "孙坚", "孙坚     长沙 洛阳", nullptr, nullptr, "already listed"},
    {"duplicate cell", "world/places.txt", "北平", "北平      10  1   119.0  40.2   2600  1800  180000", nullptr,
     nullptr, "already taken"},
    {"cell the map never names", "world/places.txt", "桂阳", "桂阳      7   8   113.0  25.8   2400  1600  140000",
     nullptr, nullptr, "past cell 96"},
    {"place out of order", "world/places.txt", "蓟", "燕      8  1   116.4  39.9   3600  3000  260000", nullptr,
     nullptr, "must be 蓟"},
    {"unreachable city", "world/links.txt", "襄平 北平", "# road washed away", "world/places.txt", "襄平",
     "cannot be reached"},
    {"missing key", "text/const.txt", "NOTE_STR3 ", "# gone", "text/keys.txt", "NOTE_STR3 ", "has no text"},
    {"unknown key", "text/const.txt", "NOTE_STR3 ", "NOTE_STR7 = 多余的话", nullptr, nullptr, "not in text/keys.txt"},
    {"field too wide", "text/const.txt", "P_SAY_STR1 ", "P_SAY_STR1 | 忠臣不事二主之人， | 要杀便杀， | 休要多言！",
     nullptr, nullptr, "wider than its 7"},
    {"too few fields", "text/const.txt", "dFgtHlpGen", "dFgtHlpGen | 等级： | 兵种：", nullptr, nullptr,
     "the game cuts it into 12"},
    {"text too wide", "text/const.txt", "ATRR_STR21", "ATRR_STR21 = 武力数值", nullptr, nullptr, "its place holds 2"},
    {"menu item too wide", "text/menus.txt", "citymu", "citymu      2  4   内政事务 外交 军备 情报", nullptr, nullptr,
     "wider than the menu"},
    {"unknown treasure holder", "periods/2/treasures.txt", "倚天剑", "倚天剑      袁绍    -     -       1", nullptr,
     nullptr, "holder 袁绍"},
    {"third treasure", "periods/1/treasures.txt", "骑兵要略", "凤嘴刀      吕布    -     -       1", nullptr, nullptr,
     "already carries two"},
    {"manual carried", "periods/1/treasures.txt", "骑兵要略", "骑兵要略    曹操    -     -       1", nullptr, nullptr,
     "manual"},
    {"wrong mount tier", "world/treasures.txt", "24 ", "24  的卢       0   0   3   0", nullptr, nullptr,
     "mount bonus of 2"},
    {"later general a child", "periods/3/later.txt", "曹丕",
     "曹丕    232   240   许昌  曹操   5     60    80        90      1         0     2000", nullptr, nullptr,
     "at the age of 8"},
    {"later general of no house", "periods/2/later.txt", "曹丕",
     "曹丕    187   240   许昌  袁谭   5     60    80        90      1         0     2000", nullptr, nullptr,
     "house 袁谭"},
    {"later general before the start", "periods/1/later.txt", "陆逊",
     "陆逊    183   190   吴    -      3     60    95        0       4         3     0", nullptr, nullptr,
     "must lie after 190"},
    {"later twins", "periods/4/later.txt", "陆逊",
     "陆逊    187   240   吴    -      3     60    80        0       4         3     0", nullptr, nullptr,
     "could not be told apart"},
    {"free later general with men", "periods/1/later.txt", "陆逊",
     "陆逊    183   240   吴    -      3     60    95        0       4         3     500", nullptr, nullptr,
     "a free man"},
};

// Carries the parameter only. The tree is built inside the test, so one case's damage can't reach
// the next.
class ContentFault : public testing::TestWithParam<Fault> {};

TEST_P(ContentFault, IsReportedAtItsLine) {
    const Fault& f = GetParam();
    SourceTree tree;
    const int line = tree.LineOf(f.file, f.linePrefix);
    const std::string reportedFile = f.reportedFile ? f.reportedFile : f.file;
    // Both line numbers must be found before the replacement, since the prefix may be gone
    // afterwards. They stay right because ReplaceLine keeps the line count.
    const int reportedLine = f.reportedPrefix ? tree.LineOf(reportedFile, f.reportedPrefix) : line;
    tree.ReplaceLine(f.file, line, f.replacement);
    Diag diag;
    tree.Load(diag);
    const std::string where = tree.Shown(reportedFile) + ":" + std::to_string(reportedLine) + ": ";
    bool found = false;
    // One matching error is enough. Others are tolerated, as a single broken line may lead to
    // further complaints.
    for (const std::string& e : diag.Errors())
        found = found || (e.rfind(where, 0) == 0 && e.find(f.message) != std::string::npos);
    EXPECT_TRUE(found) << "expected " << where << "..." << f.message << "\ngot:\n" << Joined(diag.Errors());
}

INSTANTIATE_TEST_SUITE_P(Sources, ContentFault, testing::ValuesIn(kFaults), [](const testing::TestParamInfo<Fault>& p) {
    std::string n = p.param.name;
    // GoogleTest accepts only letters, digits and underscores here, so "wrong city name" becomes
    // "wrong_city_name". The cast is needed because isalnum is undefined for negative char values.
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

// A period without generals and rulers is unfinished, not wrong: it yields notes instead of
// errors, and its hero table still has all 300 records of 16 numbers. The period's other files
// stay in place and may name people who are now absent.
TEST(ContentChecks, MissingGeneralsLeaveHoldersOutWithoutFailing) {
    SourceTree tree;
    fs::remove(tree.Root() / "periods/3/generals.txt");
    fs::remove(tree.Root() / "periods/3/rulers.txt");
    Diag diag;
    content::World world = tree.Load(diag);
    EXPECT_TRUE(diag.Ok()) << Joined(diag.Errors());
    EXPECT_FALSE(diag.Notes().empty());
    const content::Output out = content::BuildOutput(world);
    EXPECT_EQ(Integers(out.at("Hero/hero3.sdt")).size(), 300u * 16);
}

// Every test gets its own tree, world and output, so tests may write below the tree's root without
// affecting one another.
class ContentOutput : public testing::Test {
protected:
    void SetUp() override {
        world_ = tree_.Load(diag_);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can take for
        // granted that out_ was built from an error-free world.
        ASSERT_TRUE(diag_.Ok()) << Joined(diag_.Errors());
        out_ = content::BuildOutput(world_);
    }
    const std::string& File(const std::string& rel) {
        auto it = out_.find(rel);
        EXPECT_NE(it, out_.end()) << rel;
        // Static, so the returned reference stays valid when the file is absent. The failure is
        // already recorded, and the caller goes on with empty text.
        static const std::string none;
        return it == out_.end() ? none : it->second;
    }
    SourceTree tree_;
    Diag diag_;
    content::World world_;
    content::Output out_;
};

TEST_F(ContentOutput, RecordTablesHaveTheirSizes) {
    struct Shape {
        std::string file;
        size_t integers;
    };
    // Sizes are written as records times fields, so a mismatch shows which factor moved:
    // period.sdt is one number plus four pairs, 9 in all.
    const Shape shapes[] = {{"Hero/hero1.sdt", 300 * 16},
                            {"City/city2.sdt", 50 * 18},
                            {"Good/goods3.sdt", 50 * 10},
                            {"City/postion.sdt", 50 * 2},
                            {"who.sdt", 255},
                            {"period.sdt", 1 + 4 * 2},
                            {"arrowset4.sdt", 3 * 6},
                            {"emperorid.sdt", 4 * 3 * 3}};
    for (const Shape& s : shapes) EXPECT_EQ(Integers(File(s.file)).size(), s.integers) << s.file;
    EXPECT_EQ(SplitLines(File("cityname.sss")).size(), 108u);
    EXPECT_EQ(SplitLines(File("citynamebylist.sss")).size(), 50u);
    EXPECT_EQ(SplitLines(File("goods.sss")).size(), 50u);
    EXPECT_EQ(SplitLines(File("Hero/heroname2.sss")).size(), 300u);
    EXPECT_EQ(SplitLines(File("neizhen.sss")).size(), 14u);
}

TEST_F(ContentOutput, GeneralRecordsFollowTheSources) {
    const std::vector<int> h = Integers(File("Hero/hero1.sdt"));
    // The table is one flat run of numbers, 16 to a record: hero(2, 14) is h[46].
    auto hero = [&](int id, int field) { return h[id * 16 + field]; };
    // 吕布 (id 2) serves 董卓 (id 0), stands in 长安 (17), carries 方天画戟 (6) and 赤兔马 (23).
    EXPECT_EQ(hero(2, 1), 1);
    // References to rulers and cities are stored as id + 1, which leaves 0 for "none": 长安 is 17
    // and stored as 18. The two treasure fields below hold the plain ids, 6 and 23.
    EXPECT_EQ(hero(2, 14), 18);
    EXPECT_EQ(hero(2, 11), 6);
    EXPECT_EQ(hero(2, 12), 23);
    // The age at the period's start: born in 161 and starting in 190 gives 29.
    EXPECT_EQ(hero(2, 13), 190 - 161);
    EXPECT_EQ(hero(7, 1), 0);   // 赵云 is free ...
    EXPECT_EQ(hero(7, 15), 4);  // ... and only 曹操 (id 3) recruits him
    EXPECT_EQ(hero(8, 0), -1);  // empty slots have a negative id
    const std::vector<int> g = Integers(File("Good/goods1.sdt"));
    // Records here are 10 numbers wide, and the finder is stored as id + 1, so 孙坚 (5) appears as
    // 6.
    EXPECT_EQ(g[34 * 10 + 8], 6);  // 传国玉玺 waits for 孙坚 (id 5)
    EXPECT_EQ(g[34 * 10 + 9], 0);  // hidden
    EXPECT_EQ(g[30 * 10 + 2], 1);  // a manual is marked as changing the troop type
}

TEST_F(ContentOutput, LaterGeneralsComeInYearOrderWithTheNewGeneration) {
    const std::vector<int> t = Integers(File("Hero/heroadd1.sdt"));
    const std::vector<std::string> names = SplitLines(File("Hero/heroaddname1.sss"));
    // Fatal on purpose: the lambda and the names below index without bounds checks.
    ASSERT_EQ(t.size(), 5u * 12);
    ASSERT_EQ(names.size(), 5u);
    auto field = [&](int row, int f) { return t[row * 12 + f]; };
    // By year: 曹丕 and 陆逊 in 240 a month apart, then the new generation,
    // thicker towards the century's end (249, 271, 288).
    const int years[] = {240, 240, 249, 271, 288};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(field(row, 0), years[row]) << row;
    EXPECT_EQ(field(0, 1), 1);
    EXPECT_EQ(field(1, 1), 2);
    EXPECT_EQ(field(0, 2), 187);
    EXPECT_EQ(field(0, 3), 14) << "许昌, city number 14";
    EXPECT_EQ(field(0, 4), 4) << "曹操's house: his id + 1";
    EXPECT_EQ(field(1, 4), 0) << "a free man";
    EXPECT_EQ(names[0], content::ToGbk("曹丕").value());
    // Rows 2 to 4 are the generated ones. Their house is -1, which must stay distinct from the 0
    // of a free man such as 陆逊 in row 1.
    for (int row : {2, 3, 4}) {
        EXPECT_EQ(field(row, 4), -1) << "the new generation serves whoever holds the city";
        EXPECT_LT(field(row, 3), 41) << "and comes from an income city";
        // At least 17 years old on appearing: someone who comes in 249 must be born in 232 or
        // earlier.
        EXPECT_GE(field(row, 0) - field(row, 2), 17);
        EXPECT_FALSE(names[row].empty());
    }
    // A set drops duplicates, so equal sizes mean no two later generals share a name.
    std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
}

TEST_F(ContentOutput, CitiesGetOwnersAndPrefects) {
    const std::vector<int> c = Integers(File("City/city1.sdt"));
    // Records are 18 numbers wide. Field 1 is the owner and field 2 the prefect, both as id + 1
    // with 0 for nobody, so 吕布 (2) appears as 3.
    auto city = [&](int idx, int field) { return c[idx * 18 + field]; };
    EXPECT_EQ(city(15, 1), 1);              // 洛阳 belongs to 董卓 ...
    EXPECT_EQ(city(15, 2), 1);              // ... who governs it himself
    EXPECT_EQ(city(17, 2), 3);              // 长安: 吕布, the only general there
    EXPECT_EQ(city(40, 2), 0);              // 虎牢关: nobody stands there
    EXPECT_EQ(city(0, 1), 0);               // 襄平 has no owner here
    EXPECT_GT(city(15, 11), city(40, 11));  // the capital keeps more gold
}

TEST_F(ContentOutput, StartViewPutsTheArrowOnTheCapital) {
    for (const content::Place& p : world_.places) {
        auto v = content::StartView(p.column, p.row);
        // The first two values are the arrow on screen, the last two the map's scroll offset.
        // Cells are 90 by 80 and the view starts at (12, 35). For column 10 with the map scrolled
        // by 360, the arrow is at 552: (552 - 12 + 360) / 90 = 10.
        EXPECT_EQ((v[0] - 12 + v[2]) / 90, p.column) << p.name;
        EXPECT_EQ((v[1] - 35 + v[3]) / 80, p.row) << p.name;
        // The arrow may be at most 7 columns and 5 rows from the view's corner: 12 + 7 * 90 = 642
        // and 35 + 5 * 80 = 435. Places further out must be reached by scrolling, at most 4
        // columns and 3 rows.
        EXPECT_TRUE(v[0] >= 12 && v[0] <= 642 && v[1] >= 35 && v[1] <= 435) << p.name;
        EXPECT_TRUE(v[2] >= 0 && v[2] <= 360 && v[3] >= 0 && v[3] <= 240) << p.name;
    }
}

TEST_F(ContentOutput, SmallMapMarkersStayInsideTheFrame) {
    // The 10 x 10 square at (x + 2, y - 2) stays 14 units inside the 440 x
    // 340 small map at (300, 150), even for a place at the edge of the land.
    for (const content::Place& p : world_.places) {
        const auto m = content::WhoMarker(p);
        // The limits come from the frame: 300 + 14 = 314 to 300 + 440 - 14 = 726 across, and 150 +
        // 14 = 164 to 150 + 340 - 14 = 476 down.
        EXPECT_TRUE(m[0] + 2 >= 314 && m[0] + 12 <= 726 && m[1] - 2 >= 164 && m[1] + 8 <= 476) << p.name;
    }
    content::Place corner;
    corner.lon = 130;  // far to the north-east of every map edge
    corner.lat = 50;
    // The marker is pulled back to the last position that fits: 714 + 12 = 726 touches the right
    // limit and 166 - 2 = 164 the upper one.
    EXPECT_EQ(content::WhoMarker(corner), (std::array<int, 2>{714, 166}));
}

TEST_F(ContentOutput, FieldCutsReadWholeLabels) {
    // What LookupStringField(key, index, width) hands the game.
    auto cut = [&](const std::string& key, int index, int width) {
        for (const std::string& line : SplitLines(File("const.sss")))
            if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1 + 2 * index * width, 2 * width);
        return std::string();
    };
    auto gbk = [](const std::string& s) { return *content::ToGbk(s); };
    // The same line is read with different widths: this cut takes characters 8 to 11, the next one
    // 21 to 23. Padding one label differently therefore shifts all those after it.
    EXPECT_EQ(cut("dFgtHlpGen", 2, 4), gbk("武力值："));
    EXPECT_EQ(cut("dFgtHlpGen", 7, 3), gbk("评价："));
    EXPECT_EQ(cut("dFgtHlpGen", 12, 3), gbk("状态："));
    EXPECT_EQ(cut("dFgtGenTyp", 4, 1), gbk("骑"));
    EXPECT_EQ(cut("MENU_TSTR", 1, 2), gbk("卖粮"));
    // The text has five characters, so two full-width spaces fill it up to the field's 7. ASCII
    // spaces would be one byte each and break the count.
    EXPECT_EQ(cut("P_SAY_STR1", 1, 7), gbk("要杀便杀，　　"));
    // The limit is in bytes and covers the key and "=" as well as the text.
    for (const std::string& line : SplitLines(File("const.sss"))) EXPECT_LE(line.size(), 99u) << line;
}

TEST_F(ContentOutput, SameSourcesGiveTheSameBytes) {
    Diag again;
    // Loads the sources afresh instead of reusing world_, so loading has to be repeatable too,
    // including the names and years of the generated generals.
    const content::Output second = content::BuildOutput(tree_.Load(again));
    EXPECT_TRUE(out_ == second);
    // Both folders lie inside the temporary tree and go away with it. They are written only after
    // both loads are done.
    const fs::path a = tree_.Root() / "ResA", b = tree_.Root() / "ResB";
    ASSERT_TRUE(content::WriteOutput(out_, a, again));
    ASSERT_TRUE(content::WriteOutput(second, b, again));
    for (const auto& [rel, bytes] : out_) {
        // Checks the disk against memory, so a write that changed line ends or encoding would be
        // caught even if it did so the same way twice.
        EXPECT_EQ(ReadFile(a / rel), bytes) << rel;
        EXPECT_EQ(ReadFile(a / rel), ReadFile(b / rel)) << rel;
    }
}
