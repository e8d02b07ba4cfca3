#include "profile.h"

#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "file_check.h"
#include "safe_write.h"

namespace kv {

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// A settings file that is no regular file, or far too large, reads as a
// missing one: every value takes its default.
std::vector<std::string> ReadLines(const std::string& file) {
    std::vector<std::string> lines;
    if (CheckDataFile(file) != FileCheck::kOk) return lines;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Section header name of a line, or false.
bool SectionOf(const std::string& line, std::string& name) {
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    const auto close = t.find(']');
    if (close == std::string::npos) return false;
    name = Trim(t.substr(1, close - 1));
    return true;
}

bool KeyOf(const std::string& line, std::string& key, std::string& value) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == ';') return false;
    const auto eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
    return true;
}

std::string Lower(const std::string& s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Parsed files are kept while their size and time stay the same, so that
// reading a setting on every draw stays cheap yet sees every edit. Each
// section and key (in lower case) maps to its first value in the file.
struct Cached {
    long long mtime = -1;
    long long size = -1;
    uint64_t turn = 0;  // when the stamp was last compared
    std::unordered_map<std::string, std::string> values;
};

std::unordered_map<std::string, std::string> Parse(const std::vector<std::string>& lines) {
    std::unordered_map<std::string, std::string> values;
    bool inSection = false;
    std::string section;
    for (const auto& line : lines) {
        std::string name;
        if (SectionOf(line, name)) {
            inSection = true;
            section = Lower(name);
            continue;
        }
        std::string k, v;
        if (!inSection || !KeyOf(line, k, v)) continue;
        if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
            v = v.substr(1, v.size() - 2);
        values.emplace(section + '\n' + Lower(k), v);  // the first one counts
    }
    return values;
}

std::map<std::string, Cached>& ParsedFiles() {
    static std::map<std::string, Cached> cache;
    return cache;
}

// The turn of the message loop; 0 until the loop tells of one.
uint64_t g_turn = 0;
// Counts the times a settings file's values may have changed.
uint64_t g_edits = 0;

const Cached& Parsed(const std::string& file) {
    struct stat st {};
    Cached& c = ParsedFiles()[file];
    // Within one turn of the message loop a file read once is trusted: the
    // screens read their settings on every draw, and nothing outside the
    // game edits them in the middle of a turn.
    if (g_turn != 0 && c.turn == g_turn) return c;
    c.turn = g_turn;
    if (stat(file.c_str(), &st) != 0) {
        if (!c.values.empty()) ++g_edits;
        c = Cached{};
        c.turn = g_turn;
        return c;
    }
    const long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    if (c.mtime != mtime || c.size != st.st_size) {
        c.values = Parse(ReadLines(file));
        ++g_edits;
        c.mtime = mtime;
        c.size = st.st_size;
    }
    return c;
}

bool Find(const std::string& file, const std::string& section, const std::string& key, std::string& value) {
    const Cached& c = Parsed(file);
    const auto it = c.values.find(Lower(section) + '\n' + Lower(key));
    if (it == c.values.end()) return false;
    value = it->second;
    return true;
}

}  // namespace

void ProfileNewTurn() { ++g_turn; }

void ProfileForgetReads() {
    g_turn = 0;
    ParsedFiles().clear();
    ++g_edits;  // whatever was drawn from them is read again
}

uint64_t ProfileEdits(const std::string& file) {
    Parsed(file);
    return g_edits;
}

std::string ProfileString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& def, size_t maxBytes) {
    std::string v;
    if (!Find(file, section, key, v)) v = def;
    if (v.size() > maxBytes) v.resize(maxBytes);
    return v;
}

int32_t ParseProfileInt(const std::string& text, int32_t def) {
    if (text.empty()) return def;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i + 1 < text.size() && text[i] == '0') {
        const char p = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        if (p == 'x')
            base = 16;
        else if (p == 'o')
            base = 8;
        else if (p == 'b')
            base = 2;
        if (base != 10) i += 2;
    }
    uint32_t value = 0;
    for (; i < text.size(); ++i) {
        const int c = std::tolower(static_cast<unsigned char>(text[i]));
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0 || digit >= base) break;
        value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);  // wraps as the platform does
    }
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

int32_t ProfileInt(const std::string& file, const std::string& section, const std::string& key, int32_t def) {
    std::string v;
    if (!Find(file, section, key, v)) return def;
    return ParseProfileInt(v, def);
}

namespace {

// Sets one key in the lines of a settings file, adding the section or the
// key when missing.
void SetValue(std::vector<std::string>& lines, const ProfileValue& v) {
    std::string entry = v.key + "=" + v.value;
    // Find the section, the key inside it, and the section's last line.
    int sectionLine = -1, keyLine = -1, lastInSection = -1;
    bool inSection = false;
    for (size_t i = 0; i < lines.size() && keyLine < 0; ++i) {
        std::string name, k, value;
        if (SectionOf(lines[i], name)) {
            inSection = SameName(name, v.section) && sectionLine < 0;
            if (inSection) sectionLine = lastInSection = static_cast<int>(i);
            continue;
        }
        if (!inSection) continue;
        if (KeyOf(lines[i], k, value) && SameName(k, v.key)) {
            keyLine = static_cast<int>(i);
            entry = k + "=" + v.value;  // keep the key's own spelling
        }
        if (!Trim(lines[i]).empty()) lastInSection = static_cast<int>(i);
    }
    if (keyLine >= 0) {
        lines[keyLine] = entry;
    } else if (sectionLine >= 0) {
        lines.insert(lines.begin() + lastInSection + 1, entry);
    } else {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + v.section + "]");
        lines.push_back(entry);
    }
}

}  // namespace

bool WriteProfileValues(const std::string& file, const std::vector<ProfileValue>& values, std::string& error) {
    if (ReadOnlyRun()) {
        error = "read-only run";
        return false;
    }
    // Only a regular file (or a new one) is written: a FIFO or a device
    // would block or swallow the settings.
    const FileCheck check = CheckDataFile(file);
    if (check == FileCheck::kNotRegular || check == FileCheck::kTooLarge) {
        error = check == FileCheck::kTooLarge ? "far too large" : "not a regular file";
        return false;
    }
    // The file is read again right now, so that only the keys given change
    // and whatever another program wrote meanwhile stays. A file that is
    // there but cannot be read is not replaced: that would lose it all.
    std::vector<std::string> lines;
    if (check == FileCheck::kOk) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = "cannot read " + file;
            return false;
        }
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        if (in.bad()) {
            error = "cannot read " + file;
            return false;
        }
    }
    for (const ProfileValue& v : values) SetValue(lines, v);
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    ParsedFiles().erase(file);  // read again, whatever happens below
    ++g_edits;
    return WriteFileSafely(file, text, error);
}

bool WriteProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
    std::string error;
    return WriteProfileValues(file, {{section, key, value}}, error);
}

}  // namespace kv
