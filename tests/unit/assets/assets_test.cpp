// The campaign pictures: every picture the screens name exists in both twins
// with the size its users cut, masked pairs keep pure black and white grounds,
// plain twins are grey, output is byte-identical from run to run, a rebuild
// redraws only what its tables changed, and damaged tables are reported.
#include "runner.h"
#include "world.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A decoded picture: three bytes a pixel in the order red, green, blue, with no padding between
// rows. At does no range check, so callers stay within width and height.
struct Bmp {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // top row first
    uint32_t At(int x, int y) const {
        // In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
    }
};

// A file that cannot be opened gives an empty vector, which ReadBmp turns down by its size check
// and which differs from the bytes of any real picture.
std::vector<uint8_t> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes, lowest first; the caller makes sure that at + 3 is inside the vector. The top
// byte is widened before its shift because a value of 0x80 or more, shifted by 24, does not fit a
// signed int.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}

// Reads the 24-bit bottom-up pictures the generator writes.
bool ReadBmp(const fs::path& p, Bmp& out) {
    const auto b = Bytes(p);
    // The two headers take 14 + 40 = 54 bytes, so the size is tested before any of their fields is
    // read. Bytes 28 and 29 hold the bits per pixel.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || (b[28] | (b[29] << 8)) != 24) return false;
    out.width = static_cast<int>(U32(b, 18));
    out.height = static_cast<int>(U32(b, 22));
    // Stored rows are padded to a multiple of four bytes: an 18-pixel banner has 54 bytes of
    // colour in a row of 56.
    const size_t row = (static_cast<size_t>(out.width) * 3 + 3) & ~size_t{3};
    // A picture cut short is refused here, before the copy below would read past its end.
    if (b.size() < U32(b, 10) + row * out.height) return false;
    out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
    for (int y = 0; y < out.height; ++y) {
        // The file stores the bottom row first: with a height of 3, row 0 of the result comes from
        // stored row 2.
        const uint8_t* src = b.data() + U32(b, 10) + row * (out.height - 1 - y);
        for (int x = 0; x < out.width; ++x) {
            uint8_t* dst = &out.rgb[(static_cast<size_t>(y) * out.width + x) * 3];
            // Stored pixels are blue, green, red, so the outer two bytes change places.
            dst[0] = src[x * 3 + 2];
            dst[1] = src[x * 3 + 1];
            dst[2] = src[x * 3];
        }
    }
    return true;
}

// Names the colour twin of a plain picture: "City/flag0.sbp" becomes "City/flag0_c.sbp". The name
// must contain ".sbp", since replace throws when find has no match.
std::string Colour(std::string rel) { return rel.replace(rel.find(".sbp"), 4, "_c.sbp"); }

// Returns a folder that exists and is empty, whatever an earlier run left there. The process id in
// its name keeps test processes running side by side apart; the caller removes the folder when
// done.
fs::path Scratch(const std::string& name) {
    const fs::path p = fs::temp_directory_path() / ("kv_assets_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Runs the generator in this process and returns its status, which the cases below expect to be 0
// for a finished run and 1 for refused tables. When drawn is given, it receives the names of what
// was redrawn.
int Generate(const fs::path& res, const fs::path& tables, bool force, std::vector<std::string>* drawn = nullptr) {
    camp::RunOptions o;
    o.resDir = res.string();
    o.tablesDir = tables.string();
    o.force = force;
    o.quiet = true;
    o.threads = 4;
    o.drawn = drawn;
    return camp::RunGenerator(o);
}

// Sizes as the screens place and cut them (picture operations add 50 to y).
struct Expected {
    const char* path;
    int width, height;
};
// Lists plain twins only; the tests derive each colour name with Colour. A picture the generator
// gains or loses must be entered here as well, because OutputIsByteIdenticalFromRunToRun expects
// exactly two files for each entry.
const Expected kPictures[] = {
    {"01a.sbp", 800, 600},  // the back buffer's resting picture
    {"01.sbp", 800, 480},
    {"05.sbp", 800, 480},
    {"06.sbp", 800, 480},
    {"07.sbp", 800, 480},
    {"08.sbp", 800, 480},
    {"black.sbp", 800, 480},
    {"white.sbp", 800, 480},
    {"kuang.sbp", 800, 480},
    {"gmstart.sbp", 800, 480},
    {"history.sbp", 800, 480},
    {"maker.sbp", 800, 480},
    {"save.sbp", 800, 480},
    {"ba.sbp", 275, 320},
    {"ba1.sbp", 275, 320},
    {"ye.sbp", 275, 320},
    {"ye1.sbp", 275, 320},
    {"gmnew.sbp", 355, 155},
    {"gmback.sbp", 355, 155},
    {"gmwork.sbp", 355, 155},
    {"gmend.sbp", 355, 155},
    {"1dznq.sbp", 390, 165},
    {"2ccjq.sbp", 390, 165},
    {"3cbzz.sbp", 390, 165},
    {"4sgdl.sbp", 390, 165},
    {"map.sbp", 1120, 750},
    {"City/mycity.sbp", 40, 40},
    {"City/hiscity.sbp", 40, 40},
    {"City/emcity.sbp", 40, 40},
    {"way.sbp", 560, 390},  // whole at (200, 120), inside the frame
    {"who.sbp", 440, 340},  // at (300, 150), left of the close box
    {"right.sbp", 120, 480},
    {"menu.sbp", 100, 50},
    {"back.sbp", 100, 50},  // the back button x 690..790, y 470..520
    {"leftarrow.sbp", 25, 33},
    {"leftarrowmask.sbp", 25, 33},
    {"rightarrow.sbp", 25, 33},
    {"rightarrowmask.sbp", 25, 33},
    {"uparrow.sbp", 33, 25},
    {"uparrowmask.sbp", 33, 25},
    {"downarrow.sbp", 33, 25},
    {"downarrowmask.sbp", 33, 25},
    {"arrow.sbp", 34, 40},
    {"arrowmask.sbp", 34, 40},
    {"cross.sbp", 46, 46},         // the close box x 745..790, y 50..95
    {"messageback.sbp", 760, 60},  // a 12-cell panel at 50, drawn from 30
    {"Head/1dznq.sbp", 1200, 3600},
    {"Head/2ccjq.sbp", 1200, 3600},
    {"Head/3cbzz.sbp", 1200, 3600},
    {"Head/4sgdl.sbp", 1200, 3600},
    // The rulers' banners and their masks.
    {"City/flag0.sbp", 18, 22},
    {"City/flag0m.sbp", 18, 22},
    {"City/flag1.sbp", 18, 22},
    {"City/flag1m.sbp", 18, 22},
    {"City/flag2.sbp", 18, 22},
    {"City/flag2m.sbp", 18, 22},
    {"City/flag3.sbp", 18, 22},
    {"City/flag3m.sbp", 18, 22},
    {"City/flag4.sbp", 18, 22},
    {"City/flag4m.sbp", 18, 22},
    {"City/flag5.sbp", 18, 22},
    {"City/flag5m.sbp", 18, 22},
    {"City/flag6.sbp", 18, 22},
    {"City/flag6m.sbp", 18, 22},
    {"City/flag7.sbp", 18, 22},
    {"City/flag7m.sbp", 18, 22},
    {"City/flag8.sbp", 18, 22},
    {"City/flag8m.sbp", 18, 22},
    {"City/flag9.sbp", 18, 22},
    {"City/flag9m.sbp", 18, 22},
    {"City/flag10.sbp", 18, 22},
    {"City/flag10m.sbp", 18, 22},
    {"City/flag11.sbp", 18, 22},
    {"City/flag11m.sbp", 18, 22},
};

// White-backed figure, black-backed figure.
const std::pair<const char*, const char*> kMaskedPairs[] = {
    {"ba.sbp", "ba1.sbp"},
    {"ye.sbp", "ye1.sbp"},
    {"arrow.sbp", "arrowmask.sbp"},
    {"leftarrow.sbp", "leftarrowmask.sbp"},
    {"rightarrow.sbp", "rightarrowmask.sbp"},
    {"uparrow.sbp", "uparrowmask.sbp"},
    {"downarrow.sbp", "downarrowmask.sbp"},
    {"City/flag0.sbp", "City/flag0m.sbp"},
    {"City/flag8.sbp", "City/flag8m.sbp"},
    {"City/flag11.sbp", "City/flag11m.sbp"},
};

// The pictures are drawn once, before the first case, and shared by all cases through res_. Cases
// therefore only read that folder; one that needs to change pictures works on a copy, as
// ARerunRedrawsOnlyWhatItsTablesChanged does.
class CampaignPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        res_ = new fs::path(Scratch("res"));
        ASSERT_EQ(Generate(*res_, ASSETS_FIXTURES, true), 0);
    }
    static void TearDownTestSuite() {
        fs::remove_all(*res_);
        delete res_;
    }
    static fs::path* res_;
};
fs::path* CampaignPictures::res_ = nullptr;

TEST_F(CampaignPictures, EveryPictureExistsInBothTwinsWithItsSize) {
    for (const auto& e : kPictures) {
        for (const std::string& rel : {std::string(e.path), Colour(e.path)}) {
            Bmp b;
            ASSERT_TRUE(ReadBmp(*res_ / rel, b)) << rel;
            EXPECT_EQ(b.width, e.width) << rel;
            EXPECT_EQ(b.height, e.height) << rel;
        }
    }
}

TEST_F(CampaignPictures, PlainTwinsAreGreyAndColourTwinsAreNot) {
    for (const auto& e : kPictures) {
        Bmp plain, colour;
        ASSERT_TRUE(ReadBmp(*res_ / e.path, plain) && ReadBmp(*res_ / Colour(e.path), colour)) << e.path;
        size_t tinted = 0;
        for (size_t i = 0; i < plain.rgb.size(); i += 3) {
            // Grey means that the three channels are equal, whatever their level.
            ASSERT_TRUE(plain.rgb[i] == plain.rgb[i + 1] && plain.rgb[i] == plain.rgb[i + 2])
                << e.path << " pixel " << i / 3;
            if (colour.rgb[i] != colour.rgb[i + 1] || colour.rgb[i] != colour.rgb[i + 2]) ++tinted;
        }
        // An all-black picture has no tint in either twin, so it is left out of the colour check.
        if (std::string(e.path) != "black.sbp") {
            // The bound is one percent of the pixels, as there are three bytes to each: an 800 x
            // 480 picture has 1,152,000 bytes and needs more than 3,840 tinted pixels out of
            // 384,000.
            EXPECT_GT(tinted, colour.rgb.size() / 300) << e.path;
        }
    }
}

TEST_F(CampaignPictures, MaskedPairsHavePureGroundsAndOneFigure) {
    for (const auto& [white, black] : kMaskedPairs) {
        for (bool colour : {false, true}) {
            const std::string w = colour ? Colour(white) : white, b = colour ? Colour(black) : black;
            Bmp onWhite, onBlack;
            ASSERT_TRUE(ReadBmp(*res_ / w, onWhite) && ReadBmp(*res_ / b, onBlack)) << w;
            size_t figure = 0, ground = 0;
            for (int y = 0; y < onWhite.height; ++y) {
                for (int x = 0; x < onWhite.width; ++x) {
                    const uint32_t a = onWhite.At(x, y), k = onBlack.At(x, y);
                    // Equal pixels count as figure; where the two pictures differ, the pixel must
                    // be ground, pure white in one and pure black in the other.
                    if (a == k) {
                        ++figure;  // (target OR figure) AND figure = figure
                    } else {
                        // Only these exact values leave the target as it was: (target OR 0x000000)
                        // AND 0xFFFFFF = target. A ground that is slightly off would stain the
                        // screen around the figure.
                        ASSERT_EQ(a, 0xFFFFFFu) << w << " at " << x << "," << y;
                        ASSERT_EQ(k, 0x000000u) << b << " at " << x << "," << y;
                        ++ground;
                    }
                }
            }
            // The two counts rule out degenerate pairs: two identical pictures would pass the
            // pixel checks as all figure, with no ground at all.
            EXPECT_GT(figure, 50u) << w;
            EXPECT_GT(ground, 50u) << w;
        }
    }
}

TEST_F(CampaignPictures, BannersDifferInColourAndInPattern) {
    // Without colour the black-and-white and grey styles tell banners apart
    // by the plain twin's pattern alone: no two flags alike in either twin.
    for (bool colour : {false, true}) {
        // A new set for each twin, so plain banners are compared with plain ones and coloured with
        // coloured.
        std::set<std::vector<uint8_t>> seen;
        for (int k = 0; k < 12; ++k) {
            const std::string rel = "City/flag" + std::to_string(k) + ".sbp";
            Bmp b;
            ASSERT_TRUE(ReadBmp(*res_ / (colour ? Colour(rel) : rel), b)) << rel;
            // insert reports false in second when the same pixels are already in the set, which
            // means an earlier flag looks the same.
            EXPECT_TRUE(seen.insert(b.rgb).second) << rel << (colour ? " colour" : " plain") << " repeats a banner";
        }
    }
}

TEST_F(CampaignPictures, RulerMarkersLandOnTheSmallMapsCities) {
    std::ifstream in(fs::path(ASSETS_FIXTURES) / "who.sdt");
    std::vector<int> who{std::istream_iterator<int>(in), std::istream_iterator<int>()};
    // The first hundred numbers are the x and y of fifty cities, and the loop below reads them
    // all.
    ASSERT_GE(who.size(), 100u);
    for (const char* rel : {"who.sbp", "who_c.sbp"}) {
        Bmp b;
        ASSERT_TRUE(ReadBmp(*res_ / rel, b));
        for (int c = 0; c < 50; ++c) {
            // The game paints a 10 x 10 square at (x + 2, y - 2); the picture sits at (300, 150).
            const int x = who[2 * c] + 7 - 300, y = who[2 * c + 1] + 3 - 150;
            // The sample is the middle of the painted square: a marker at (500, 300) is painted
            // from (502, 298), has its centre at (507, 303), and so falls on pixel (207, 153) of
            // the picture.
            const uint32_t p = b.At(x, y);
            // The weights 3, 6 and 1 add up to 10, so lum is ten times a brightness of 0 to 255.
            // The bound of 2,000 asks for a nearly white dot: pure green reaches only 255 * 6 =
            // 1,530.
            const int lum = ((p >> 16) & 0xFF) * 3 + ((p >> 8) & 0xFF) * 6 + (p & 0xFF);
            EXPECT_GT(lum, 200 * 10) << rel << ": no city dot under the marker of city " << c + 1;
        }
    }
}

TEST_F(CampaignPictures, OutputIsByteIdenticalFromRunToRun) {
    const fs::path again = Scratch("again");
    ASSERT_EQ(Generate(again, ASSETS_FIXTURES, true), 0);
    size_t compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(*res_)) {
        if (entry.path().extension() != ".sbp") continue;
        const fs::path twin = again / fs::relative(entry.path(), *res_);
        // A picture missing from the second run reads as empty and so counts as a difference.
        EXPECT_TRUE(Bytes(entry.path()) == Bytes(twin)) << entry.path();
        ++compared;
    }
    // Without this count the loop would also pass on an empty folder; two files are due for each
    // entry, the plain twin and the colour one.
    EXPECT_EQ(compared, 2 * std::size(kPictures));
    fs::remove_all(again);
}

TEST_F(CampaignPictures, ARerunRedrawsOnlyWhatItsTablesChanged) {
    // On a copy of the suite's pictures, which the other cases read as drawn
    // from the fixture tables.
    const fs::path res = Scratch("rerun");
    fs::copy(*res_, res, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::vector<std::string> drawn;
    // With the same tables and no force, the generator has to find every picture up to date.
    ASSERT_EQ(Generate(res, ASSETS_FIXTURES, false, &drawn), 0);
    EXPECT_TRUE(drawn.empty());

    // One general ages: only his period's portrait sheet is redrawn.
    const fs::path tables = Scratch("tables");
    fs::copy(ASSETS_FIXTURES, tables, fs::copy_options::recursive);
    {
        // The line holds the sixteen numbers of a full record, so the table stays valid. The block
        // closes the file, which puts the line on disk before the generator reads it.
        std::ofstream out(tables / "Hero/hero1.sdt", std::ios::app);
        out << "7 7 3 50 50 60 2 0 100 0 800 0 0 33 16 0\n";
    }
    // Emptied so that the comparison sees the names of the next run only.
    drawn.clear();
    ASSERT_EQ(Generate(res, tables, false, &drawn), 0);
    EXPECT_EQ(drawn, std::vector<std::string>{"Head/1dznq.sbp"});

    // A lost picture is drawn again.
    fs::remove(res / "City/emcity_c.sbp");
    drawn.clear();
    ASSERT_EQ(Generate(res, tables, false, &drawn), 0);
    // The list names the drawing job and not the lost file: the colour twin was removed, yet the
    // entry carries the plain name. The portrait sheet is absent although the tables still differ
    // from the fixtures, because the run before has already caught up with them.
    EXPECT_EQ(drawn, std::vector<std::string>{"icon City/emcity.sbp"});
    fs::remove_all(tables);
    fs::remove_all(res);
}

// --- damaged and missing tables --------------------------------------------

struct Damage {
    // Path inside the tables folder of the one file whose whole content is replaced.
    const char* file;
    std::string content;
    // Text that must occur somewhere in the error; more may stand around it.
    const char* message;
};

TEST(CampaignTables, DamageIsReportedWithFileAndLine) {
    const std::string cells = [] {
        std::ifstream in(fs::path(ASSETS_FIXTURES) / "City/postion.sdt");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    // Cells are column and row counted from 0, so on the 12 x 9 map column 12 is the first one
    // outside; it stands on the third line and is therefore city 3. In the GBK case 0x81 opens a
    // two-byte character, which 0x20 cannot complete. The explicit length of 3 covers those two
    // bytes and the line end.
    const Damage cases[] = {
        {"City/postion.sdt", "1 1\n2 x\n", "Res/City/postion.sdt:2: \"x\" is not a whole number"},
        {"City/postion.sdt", "1 1\n2 2\n12 0\n",
         "Res/City/postion.sdt:3: city 3 has the cell (12, 0) outside the 12 x 9 map"},
        {"City/postion.sdt", "1 1\n1 1\n", "Res/City/postion.sdt:2: city 2 shares the cell (1, 1)"},
        {"City/postion.sdt", "1 1\n", "Res/City/postion.sdt: holds 2 numbers"},
        {"arrive.sdt", "1 2\n3\n", "Res/arrive.sdt:2: the last link has no second city"},
        {"arrive.sdt", "1 51\n", "Res/arrive.sdt:1: the link (1, 51) names a city outside 1..50"},
        {"who.sdt", "10 10\n", "Res/who.sdt: holds 2 numbers"},
        {"Hero/hero1.sdt", "0 1 2 3\n", "Res/Hero/hero1.sdt:1: the last record is cut short (4 of 16 numbers)"},
        {"Hero/hero1.sdt", "3 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n", "Res/Hero/hero1.sdt:1: record 0 has the id 3"},
        {"cityname.sss", std::string("\x81\x20\n", 3), "Res/cityname.sss:1: the line is not valid GBK text"},
    };
    for (const auto& d : cases) {
        // Each case starts from a new copy of the good tables, so the error can come only from the
        // file it replaces.
        const fs::path tables = Scratch("damage");
        fs::copy(ASSETS_FIXTURES, tables, fs::copy_options::recursive);
        {
            // Binary mode puts the bytes on disk exactly as listed, and the end of the block
            // closes the file before LoadWorld opens it.
            std::ofstream out(tables / d.file, std::ios::binary | std::ios::trunc);
            out << d.content;
        }
        camp::World world;
        const camp::LoadResult r = camp::LoadWorld(tables.string(), world);
        EXPECT_FALSE(r.ok) << d.message;
        EXPECT_NE(r.error.find(d.message), std::string::npos) << r.error;
        fs::remove_all(tables);
    }
    (void)cells;
}

TEST(CampaignTables, AMarkerOffTheSmallMapIsDamage) {
    const fs::path tables = Scratch("who");
    fs::copy(ASSETS_FIXTURES, tables, fs::copy_options::recursive);
    {
        std::ofstream out(tables / "who.sdt", std::ios::trunc);
        // Even places hold x and odd places y, so every marker sits at (500, 300), inside the
        // small map, but for numbers 10 and 11. Those are pair 5 counted from 0, hence city 6, and
        // their y of 100 lies above the picture's top edge at 150.
        for (int i = 0; i < 255; ++i) out << (i == 10 ? 300 : i == 11 ? 100 : i % 2 ? 300 : 500) << "\n";
    }
    camp::World world;
    const camp::LoadResult r = camp::LoadWorld(tables.string(), world);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("the marker of city 6 at (300, 100) falls outside the small map"), std::string::npos)
        << r.error;
    // The generator refuses and writes nothing.
    const fs::path res = Scratch("refused");
    // Force is on, so it is the damaged table that stops the drawing and not a picture found up to
    // date.
    EXPECT_EQ(Generate(res, tables, true), 1);
    EXPECT_FALSE(fs::exists(res / "map.sbp"));
    fs::remove_all(tables);
    fs::remove_all(res);
}

TEST(CampaignTables, MissingTablesAreReplacedByStandIns) {
    const fs::path empty = Scratch("empty");
    camp::World world;
    const camp::LoadResult r = camp::LoadWorld(empty.string(), world);
    // An absent table is no error, unlike a damaged one: loading succeeds, and the flags and
    // warnings tell that built-in values were used.
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(world.cellsBuiltIn && world.linksBuiltIn && world.whoBuiltIn);
    EXPECT_EQ(r.warnings.size(), 4u + 4u);  // cells, links, names, markers and four periods
    // The stand-in cells are all on the map and all different.
    std::vector<int> seen;
    for (const auto& c : world.cells) {
        EXPECT_TRUE(c.column >= 0 && c.column < 12 && c.row >= 0 && c.row < 9);
        // With columns from 0 to 11, row * 12 + column gives each cell a number of its own: column
        // 3 in row 2 is 27.
        seen.push_back(c.row * 12 + c.column);
    }
    std::sort(seen.begin(), seen.end());
    // Sorting brings equal numbers side by side, so finding no equal neighbours proves that no two
    // cities share a cell.
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    fs::remove_all(empty);
}

}  // namespace
