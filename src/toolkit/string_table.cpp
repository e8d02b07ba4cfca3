#include "string_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "log.h"
#include "text_tables.h"

namespace {

struct ConstEntry {
    char key[kConstTextSize];
    char value[kConstTextSize];
};

ConstEntry g_table[kConstStringCount];
int32_t g_loaded = 0;
char g_field[2 * kFieldWidthMax + 1];

// The longest prefix of text that fits `room` bytes without splitting a
// double-byte character.
size_t FitGbk(const std::string& text, size_t room) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t len = static_cast<unsigned char>(text[at]) >= 0x81 && at + 1 < text.size() ? 2 : 1;
        if (at + len > room) break;
        at += len;
    }
    return at;
}

}  // namespace

void LoadConstStrings() {
    LogBegin("LoadConstStrings");
    std::memset(g_table, 0, sizeof g_table);
    g_loaded = 0;
    kv::LineReader in("Res\\const.sss");
    std::string line;
    int32_t lineNo = 0;
    while (g_loaded < kConstStringCount) {
        const kv::LineReader::Result got = in.Next(line, kConstLineLimit);
        if (got == kv::LineReader::Result::End) break;
        ++lineNo;
        if (got == kv::LineReader::Result::TooLong) {
            // One overlong line loses its own entry, not every entry after
            // it; the trace says which line it was.
            WriteLog(2, "LoadConstStrings", "line too long, skipped", lineNo);
            in.SkipLongLine();
            continue;
        }
        size_t start = 0;
        while (start < line.size() && line[start] == '=') ++start;
        const size_t eq = line.find('=', start);
        // A line without "=" names nothing; a key too long for its slot
        // could never be asked for.
        if (eq == std::string::npos || eq - start >= kConstTextSize) continue;
        ConstEntry& e = g_table[g_loaded++];
        std::memcpy(e.key, line.data() + start, eq - start);
        const std::string value = line.substr(eq + 1);
        std::memcpy(e.value, value.data(), FitGbk(value, kConstTextSize - 1));
    }
}

const char* LookupString(const char* key) {
    if (!key) return "";
    for (const ConstEntry& e : g_table)
        if (std::strcmp(e.key, key) == 0) return e.key[0] ? e.value : "";
    return "";
}

const char* LookupStringField(const char* key, int32_t index, int32_t width) {
    g_field[0] = '\0';
    const char* value = LookupString(key);
    if (index < 0 || width <= 0 || width > kFieldWidthMax) return g_field;
    const int64_t start = 2LL * index * width;
    const size_t len = std::strlen(value);
    if (start >= static_cast<int64_t>(len)) return g_field;
    size_t n = std::min<size_t>(2 * static_cast<size_t>(width), len - static_cast<size_t>(start));
    std::memcpy(g_field, value + start, n);
    g_field[n] = '\0';
    return g_field;
}

int32_t kv::ConstStringsLoaded() { return g_loaded; }
