// Writing the battle tables as the game reads them.
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "battle_data.h"

namespace battle {

// Turns the finished battle tables into file contents and puts them on disk. RenderFiles builds
// every file in memory as a map from path to bytes, using one small text builder per layout, and
// touches no disk. WriteFiles then takes that map and writes the entries whose bytes differ from
// what is there. The readers get no field names, so the order of rows, columns and blocks is the
// format. Names are held as UTF-8 and pass through the GBK conversion on the way out.
bool ToGbk(const std::string& utf8, std::string& gbk) {
    gbk.clear();
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in = utf8;
    char* src = in.data();
    size_t left = in.size();
    // GBK needs no more bytes than UTF-8 for the same text, so this leaves ample room. "abc" gets
    // 10 bytes, iconv leaves room at 7, and the resize below keeps 10 - 7 = 3.
    std::string out(in.size() * 2 + 4, '\0');
    char* dst = out.data();
    size_t room = out.size();
    const size_t r = iconv(cd, &src, &left, &dst, &room);
    // Closed before the result is tested, so a failed conversion releases the descriptor too; gbk
    // then stays empty from the clear above.
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return false;
    out.resize(out.size() - room);
    gbk = out;
    return true;
}

namespace {

std::string Real(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The space goes before every value but the first, so {3, 0, 7} gives "3 0 7" and an empty row
// gives a bare line end.
template <typename Row>
std::string JoinInts(const Row& row) {
    std::string s;
    for (auto v : row) {
        if (!s.empty()) s += ' ';
        s += std::to_string(v);
    }
    return s + "\n";
}

std::string MapFile(const MapGrid& map) {
    std::string s;
    for (const auto& row : map) s += JoinInts(row);
    return s;
}

// A defender at row 4, column 9 is written "4 9", an approach at the same cell "9 4".
std::string StartFile(const Tables& t) {
    // Defender starts as row then column; approaches as column then row.
    std::string s = std::to_string(kMapCount) + "\n";
    for (const Cell& c : t.defenderStart) s += std::to_string(c.row) + " " + std::to_string(c.col) + "\n";
    s += std::to_string(kApproachCount) + "\n";
    for (const Cell& c : t.approachStart) s += std::to_string(c.col) + " " + std::to_string(c.row) + "\n";
    return s;
}

// All row numbers come first, one line per approach, then all column numbers in the same approach
// order. Two strings collect them side by side in one pass.
std::string FormationFile(const Tables& t) {
    std::string rows, cols;
    for (const auto& approach : t.formation) {
        std::array<int, kSideSlots> r{}, c{};
        for (int s = 0; s < kSideSlots; ++s) {
            r[s] = approach[s].row;
            c[s] = approach[s].col;
        }
        rows += JoinInts(r);
        cols += JoinInts(c);
    }
    return rows + cols;
}

std::string AffactFile(const Tables& t) {
    std::string s;
    auto reals = [&s](const double(*table)[kTroopTypes], int rows) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < kTroopTypes; ++c) s += (c ? " " : "") + Real(table[r][c]);
            s += "\n";
        }
    };
    // The blocks follow each other without headings, so this order and the row counts are all that
    // tells them apart.
    reals(t.attack, kTerrainClasses);
    reals(t.defence, kTerrainClasses);
    for (const auto& row : t.movement) s += JoinInts(row);
    reals(t.arms, kTroopTypes);
    return s;
}

std::string SkillNamesFile(const Tables& t) {
    std::string s;
    for (const std::string& name : t.skillNames) {
        std::string gbk;
        ToGbk(name, gbk);
        s += gbk + "\n";
    }
    return s;
}

// An empty list gives the end row alone; a full list of kMaxSpecials gets none.
std::string SpecialFile(const std::vector<std::pair<int, int>>& rows) {
    std::string s;
    for (const auto& [general, stratagem] : rows) s += std::to_string(general) + " " + std::to_string(stratagem) + "\n";
    // A row with stratagem 0 ends the table, so rows of an earlier period
    // can never show through.
    if (rows.size() < static_cast<size_t>(kMaxSpecials)) s += "-1 0\n";
    return s;
}

}  // namespace

std::map<std::string, std::string> RenderFiles(const Tables& t) {
    std::map<std::string, std::string> files;
    for (int m = 0; m < kMapCount; ++m) {
        char name[40];
        std::snprintf(name, sizeof name, "Fight/fightmap%02d.sdt", m);
        files[name] = MapFile(t.maps[m]);
    }
    std::string ids;
    for (int m : t.mapOfCity) ids += std::to_string(m) + "\n";
    files["Fight/fightmapid.sdt"] = ids;
    std::string style;
    // Tiles count from 1 but the array from 0: tile 1 takes kindOfTile[0].
    for (int tile = 1; tile <= kKindTableSize; ++tile)
        style += std::to_string(tile) + " " + std::to_string(t.kindOfTile[tile - 1]) + "\n";
    files["Fight/fightmapstyle.sdt"] = style;
    files["Fight/fightstartpos.sdt"] = StartFile(t);
    std::string citypos;
    for (const auto& row : t.cityApproaches) citypos += JoinInts(row);
    files["Fight/fightcitypos.sdt"] = citypos;
    files["Fight/fightheropos.sdt"] = FormationFile(t);
    std::string skillId;
    for (const auto& list : t.troopStratagems) {
        // The count leads its list, so {4, 9} becomes "2 4 9" and an empty list "0".
        std::vector<int> row = {static_cast<int>(list.size())};
        row.insert(row.end(), list.begin(), list.end());
        skillId += JoinInts(row);
    }
    files["Fight/fightheroskillid.sdt"] = skillId;
    std::string skillSum;
    for (const auto& row : t.stratagemsByLevel) skillSum += JoinInts(row);
    files["Fight/fightheroskillsum.sdt"] = skillSum;
    std::string skill;
    for (const auto& row : t.skill) skill += JoinInts(row);
    files["Fight/skill.sdt"] = skill;
    files["Fight/affact.sdt"] = AffactFile(t);
    files["skill.sss"] = SkillNamesFile(t);
    for (int p = 0; p < kPeriods; ++p)
        files["specialhero" + std::to_string(p + 1) + ".sdt"] = SpecialFile(t.specials[p]);
    return files;
}

bool WriteFiles(const std::map<std::string, std::string>& files, const std::string& resDir, Diagnostics& diag) {
    namespace fs = std::filesystem;
    bool ok = true;
    for (const auto& [rel, bytes] : files) {
        const fs::path path = fs::path(resDir) / rel;
        {
            std::ifstream in(path, std::ios::binary);
            if (in) {
                const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                // An unchanged file is left alone and keeps its modification time. The inner block
                // closes the reading stream before the same path is opened for writing.
                if (old == bytes) continue;
            }
        }
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            diag.Error(path.string(), 0, "cannot write the file");
            // The loop goes on after a failure, so one run names each file that could not be
            // written.
            ok = false;
        }
    }
    return ok;
}

}  // namespace battle
