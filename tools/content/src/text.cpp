// The string tables: the list of keys the game looks up (text/keys.txt), their
// texts (text/const.txt) and the menu lists (text/menus.txt).
#include <algorithm>
#include <set>

#include "content.h"
#include "load.h"

namespace content {

namespace {

const std::string kFullWidthSpace = "\xA1\xA1";  // U+3000 in GBK

// Strips only ASCII spaces and tabs, so full-width spaces at either end of a text survive. "  a b
// " gives a = 2 and b = 4, hence the three characters "a b".
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    // A blank string must be caught here, because substr with npos as its start would throw.
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Reads INDEX:WIDTH, so "3:4" gives index 3 and width 4. The index may be 0, the width must be 1
// to 23. The cut is written only when both parts are good.
bool ParseCut(const std::string& word, Cut& cut) {
    size_t colon = word.find(':');
    if (colon == std::string::npos) return false;
    auto index = ParseInt(word.substr(0, colon));
    auto width = ParseInt(word.substr(colon + 1));
    if (!index || !width || *index < 0 || *width < 1 || *width > 23) return false;
    cut.index = *index;
    cut.width = *width;
    return true;
}

}  // namespace

// Builds one KeySpec per key in one of three forms. A text key gets maxCells and no cuts; the
// other two get cuts. LoadConstants tells the kinds apart by whether cuts is empty, so this has to
// run before it.
void LoadKeys(const Source& src, World& world, Diag& diag) {
    const std::string shown = src.Shown("text/keys.txt");
    auto lines = ReadSource(src.Path("text/keys.txt"), shown, diag, true);
    if (!lines) return;
    std::set<std::string> seen;
    for (const SourceLine& l : *lines) {
        std::vector<std::string> f;
        for (const auto& w : l.fields) {
            // A lone # among the words starts a remark that runs to the end of the line. It is
            // dropped before the words are counted, since the count helps to choose the form.
            if (w == "#") break;
            f.push_back(w);
        }
        KeySpec keySpec;
        keySpec.key = f[0];
        keySpec.line = l.no;
        if (!seen.insert(keySpec.key).second) {
            diag.Error(shown, l.no, "key " + keySpec.key + " is listed twice");
            continue;
        }
        if (f.size() == 3 && f[1] == "text") {
            auto cells = ParseInt(f[2]);
            // Widths are counted in cells of two bytes, the size of a Chinese character in GBK, so
            // the limit is half the byte limit of a value.
            if (!cells || *cells < 1 || *cells > kConstTextBytes / 2) {
                diag.Error(shown, l.no, "text width must be 1.." + std::to_string(kConstTextBytes / 2));
                continue;
            }
            keySpec.maxCells = *cells;
        } else if (f.size() == 4 && f[1] == "fields") {
            auto width = ParseInt(f[2]);
            auto count = ParseInt(f[3]);
            if (!width || !count || *width < 1 || *width > 23 || *count < 1) {
                diag.Error(shown, l.no, "expected: KEY fields WIDTH COUNT");
                continue;
            }
            // Shorthand for evenly wide cuts with consecutive indexes: "fields 4 3" means the same
            // as "cuts 0:4 1:4 2:4".
            for (int i = 0; i < *count; ++i) keySpec.cuts.push_back({i, *width});
        } else if (f.size() >= 3 && f[1] == "cuts") {
            bool good = true;
            for (size_t i = 2; i < f.size(); ++i) {
                Cut cut;
                if (!ParseCut(f[i], cut)) {
                    diag.Error(shown, l.no, "bad cut '" + f[i] + "' (expected INDEX:WIDTH)");
                    good = false;
                    break;
                }
                keySpec.cuts.push_back(cut);
            }
            if (!good) continue;
            // Sorted by where each cut starts, not by the order written. The fields of a line in
            // const.txt are matched to the cuts by position, so they have to be written in this
            // order too.
            std::stable_sort(keySpec.cuts.begin(), keySpec.cuts.end(),
                             [](const Cut& a, const Cut& b) { return a.StartCell() < b.StartCell(); });
        } else {
            diag.Error(shown, l.no, "expected: KEY text CELLS | KEY fields WIDTH COUNT | KEY cuts I:W ...");
            continue;
        }
        // Comparing neighbours is enough because the cuts stand in order of their start. A cut
        // starting at cell 0 with width 4 covers cells 0 to 3, so the next may start at 4 but not
        // at 3.
        for (size_t i = 1; i < keySpec.cuts.size(); ++i) {
            const Cut& a = keySpec.cuts[i - 1];
            const Cut& b = keySpec.cuts[i];
            if (b.StartCell() < a.StartCell() + a.width)
                diag.Error(shown, l.no,
                           "cuts " + std::to_string(a.index) + ":" + std::to_string(a.width) + " and " +
                               std::to_string(b.index) + ":" + std::to_string(b.width) + " overlap");
        }
        // Only the last cut is measured, since it ends furthest right when the cuts are in order
        // and do not overlap. Cells are doubled to compare them with a limit in bytes.
        if (!keySpec.cuts.empty()) {
            const Cut& last = keySpec.cuts.back();
            if ((last.StartCell() + last.width) * 2 > kConstTextBytes)
                diag.Error(shown, l.no,
                           "the cuts reach past the value's " + std::to_string(kConstTextBytes) + " bytes");
        }
        world.keys.push_back(std::move(keySpec));
    }
}

// Lays the pieces of a fielded value out at its cuts: each piece starts at
// its cut and is padded with full-width spaces to the cut's width, so every
// cut the game makes reads exactly one whole piece.
static std::string LayOut(const KeySpec& keySpec, const std::vector<std::string>& pieces) {
    // Expects one GBK piece per cut, none longer than its cut; LoadConstants checks both first.
    // With cuts starting at cells 0 and 5, both 4 wide, a first piece of 3 bytes is padded to 8,
    // the gap is filled to byte 10, and the second piece takes bytes 10 to 17.
    std::string value;
    for (size_t i = 0; i < keySpec.cuts.size(); ++i) {
        const size_t start = static_cast<size_t>(keySpec.cuts[i].StartCell()) * 2;
        while (value.size() < start) value += kFullWidthSpace;
        std::string piece = pieces[i];
        // Padding is added two bytes at a time, so an odd length has to be made even first.
        // Otherwise 3 bytes would grow to 5, 7 and 9, overshoot an end at 8 and shift all that
        // follows.
        if (piece.size() % 2) piece += ' ';
        value += piece;
        const size_t end = start + static_cast<size_t>(keySpec.cuts[i].width) * 2;
        while (value.size() < end) value += kFullWidthSpace;
    }
    return value;
}

// Checks each text against the form its key has in world.keys and stores it in GBK. An entry is
// added only after passing every check on its line. At the end the keys are gone through the other
// way round, to find those without a text.
void LoadConstants(const Source& src, World& world, Diag& diag) {
    const std::string shown = src.Shown("text/const.txt");
    auto lines = ReadSource(src.Path("text/const.txt"), shown, diag, true);
    if (!lines) return;
    std::map<std::string, const KeySpec*> specs;
    // The map points into world.keys, so that vector must not change while this function runs.
    for (const KeySpec& k : world.keys) specs[k.key] = &k;
    std::set<std::string> seen;
    for (const SourceLine& l : *lines) {
        const std::string& t = l.text;
        // Whichever sign comes first ends the key and decides the form. In "A = x|y" the bar is
        // part of the text, and in "A | x=y" the equals sign is part of the field.
        size_t mark = t.find_first_of("=|");
        if (mark == std::string::npos) {
            diag.Error(shown, l.no, "expected 'KEY = text' or 'KEY | field | field ...'");
            continue;
        }
        const std::string key = Trim(t.substr(0, mark));
        if (key.empty() || key.find_first_of(" \t") != std::string::npos) {
            diag.Error(shown, l.no, "bad key '" + key + "'");
            continue;
        }
        // Recorded before the text is checked, so a key whose text is refused below is not also
        // reported at the end as having none.
        if (!seen.insert(key).second) {
            diag.Error(shown, l.no, "key " + key + " is given twice");
            continue;
        }
        auto keySpec = specs.find(key);
        if (keySpec == specs.end()) {
            diag.Error(shown, l.no, "key " + key + " is not in text/keys.txt (the keys the game looks up)");
            continue;
        }
        const KeySpec& ks = *keySpec->second;
        if (static_cast<int>(key.size()) > kConstTextBytes) {
            diag.Error(shown, l.no, "key longer than " + std::to_string(kConstTextBytes) + " bytes");
            continue;
        }
        ConstEntry entry;
        entry.key = key;
        entry.line = l.no;
        if (t[mark] == '=') {
            if (!ks.cuts.empty()) {
                diag.Error(shown, l.no, key + " is cut into fields: write it as 'KEY | field | field ...'");
                continue;
            }
            auto gbk = ToGbk(Trim(t.substr(mark + 1)));
            if (!gbk) {
                diag.Error(shown, l.no, "text is not valid GBK");
                continue;
            }
            if (gbk->empty()) {
                diag.Error(shown, l.no, key + " has no text");
                continue;
            }
            // Measured in cells, the unit of the width in keys.txt, not in bytes or UTF-8
            // characters.
            if (GbkCells(*gbk) > ks.maxCells) {
                diag.Error(shown, l.no,
                           key + " is " + std::to_string(GbkCells(*gbk)) + " characters wide; its place holds " +
                               std::to_string(ks.maxCells));
                continue;
            }
            entry.gbk = *gbk;
        } else {
            if (ks.cuts.empty()) {
                diag.Error(shown, l.no, key + " is plain text: write it as 'KEY = text'");
                continue;
            }
            std::vector<std::string> pieces;
            std::string rest = t.substr(mark + 1);
            // Cuts the front off the rest at each bar; what remains after the last bar is added
            // below. So n bars give n + 1 fields, and a bar at the end of the line gives an empty
            // last field.
            for (size_t p; (p = rest.find('|')) != std::string::npos; rest.erase(0, p + 1))
                pieces.push_back(Trim(rest.substr(0, p)));
            pieces.push_back(Trim(rest));
            // LayOut reads one piece for each cut by index, so the counts must be equal before it
            // is called.
            if (pieces.size() != ks.cuts.size()) {
                diag.Error(shown, l.no,
                           key + " has " + std::to_string(pieces.size()) + " fields; the game cuts it into " +
                               std::to_string(ks.cuts.size()));
                continue;
            }
            bool good = true;
            for (size_t i = 0; i < pieces.size() && good; ++i) {
                auto gbk = ToGbk(pieces[i]);
                if (!gbk) {
                    diag.Error(shown, l.no, "field " + std::to_string(i + 1) + " is not valid GBK");
                    good = false;
                } else if (static_cast<int>(gbk->size()) > ks.cuts[i].width * 2) {
                    diag.Error(shown, l.no,
                               "field " + std::to_string(i + 1) + " '" + pieces[i] + "' is wider than its " +
                                   std::to_string(ks.cuts[i].width) + " characters");
                    good = false;
                } else if (gbk->empty()) {
                    diag.Error(shown, l.no, "field " + std::to_string(i + 1) + " is empty");
                    good = false;
                } else {
                    // The piece is replaced by its GBK form, since LayOut counts bytes and needs
                    // all of them converted.
                    pieces[i] = *gbk;
                }
            }
            if (!good) continue;
            entry.gbk = LayOut(ks, pieces);
        }
        if (static_cast<int>(entry.gbk.size()) > kConstTextBytes) {
            diag.Error(shown, l.no, "value longer than " + std::to_string(kConstTextBytes) + " bytes");
            continue;
        }
        // Counts the key, one byte between key and value, the value and one byte after it. The
        // message names one less than the limit because that last byte is not part of the line's
        // text.
        if (static_cast<int>(key.size() + 1 + entry.gbk.size()) + 1 > kConstLineBytes) {
            diag.Error(shown, l.no, "line longer than " + std::to_string(kConstLineBytes - 1) + " bytes");
            continue;
        }
        world.constants.push_back(std::move(entry));
    }
    if (static_cast<int>(world.constants.size()) > kConstEntries)
        diag.Error(shown, 0, "more than " + std::to_string(kConstEntries) + " entries");
    // Reported at the key's own line in keys.txt, since const.txt has no line to point to.
    const std::string keysShown = src.Shown("text/keys.txt");
    for (const KeySpec& k : world.keys)
        if (!seen.count(k.key)) diag.Error(keysShown, k.line, "key " + k.key + " has no text in text/const.txt");
}

// Reads the menu lists and then compares them with the shapes the game expects. An item that is
// refused is left out of its menu while the menu is kept, so one run can report all the bad items
// of a line.
void LoadMenus(const Source& src, World& world, Diag& diag) {
    const std::string shown = src.Shown("text/menus.txt");
    auto lines = ReadSource(src.Path("text/menus.txt"), shown, diag, true);
    if (!lines) return;
    std::set<std::string> seen;
    for (const SourceLine& l : *lines) {
        if (l.fields.size() < 3) {
            diag.Error(shown, l.no, "expected: FILE WIDTH COUNT ITEM ...");
            continue;
        }
        Menu menu;
        menu.file = l.fields[0];
        menu.line = l.no;
        auto width = ParseInt(l.fields[1]);
        auto count = ParseInt(l.fields[2]);
        if (!width || !count || *width < 1 || *count < 1) {
            diag.Error(shown, l.no, "bad width or item count");
            continue;
        }
        if (!seen.insert(menu.file).second) {
            diag.Error(shown, l.no, "menu " + menu.file + " is given twice");
            continue;
        }
        menu.width = *width;
        // The three leading words are file, width and count; the rest are items. "escape 4 5" must
        // therefore be followed by exactly five words.
        if (static_cast<int>(l.fields.size()) - 3 != *count) {
            diag.Error(shown, l.no,
                       "menu " + menu.file + " needs " + std::to_string(*count) + " items, has " +
                           std::to_string(l.fields.size() - 3));
            continue;
        }
        for (size_t i = 3; i < l.fields.size(); ++i) {
            auto gbk = ToGbk(l.fields[i]);
            if (!gbk) {
                diag.Error(shown, l.no, "item '" + l.fields[i] + "' is not valid GBK");
            } else if (GbkCells(*gbk) > menu.width || static_cast<int>(gbk->size()) >= kListRecordBytes) {
                diag.Error(shown, l.no,
                           "item '" + l.fields[i] + "' is wider than the menu's " + std::to_string(menu.width) +
                               " characters");
            } else {
                menu.items.push_back(*gbk);
            }
        }
        world.menus.push_back(std::move(menu));
    }
    // The menus the game opens, with the width and item count it sets them up with.
    struct Shape {
        const char* file;
        int width, count;
    };
    // Must be kept in step with the menus the game sets up. A menu in menus.txt that is not named
    // here is accepted without a shape check.
    static const Shape kGameMenus[] = {{"escape", 4, 5},    {"citymu", 2, 4},     {"neizhen", 2, 14},
                                       {"waijiao", 2, 5},   {"junbei", 2, 5},     {"fightesc", 4, 5},
                                       {"fightshow", 2, 2}, {"fightspeed", 2, 2}, {"fightfight", 2, 4}};
    for (const Shape& s : kGameMenus) {
        auto m = std::find_if(world.menus.begin(), world.menus.end(), [&](const Menu& x) { return x.file == s.file; });
        if (m == world.menus.end())
            diag.Error(shown, 0, std::string("menu ") + s.file + " is missing");
        else if (m->width != s.width || static_cast<int>(m->items.size()) != s.count)
            diag.Error(shown, m->line,
                       std::string("menu ") + s.file + " is " + std::to_string(s.width) + " characters wide with " +
                           std::to_string(s.count) + " items in the game");
    }
}

}  // namespace content
