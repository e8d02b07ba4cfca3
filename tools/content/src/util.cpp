/*
 * Gathers messages, converts UTF-8 text to GBK and splits text files into numbered lines of
 * fields. ReadSource drops blank and comment lines and reports a missing file through Diag, which
 * can echo each message to stderr as it stores it. A failed conversion or open comes back as
 * nullopt, so callers must test the result before using it.
 */
#include <errno.h>
#include <iconv.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "content.h"

namespace content {

void Diag::Error(const std::string& file, int line, const std::string& message) {
    std::string text = file + ":" + std::to_string(line) + ": " + message;
    if (echo) std::cerr << text << "\n";
    errors_.push_back(std::move(text));
}

void Diag::Note(const std::string& file, int line, const std::string& message) {
    std::string text = file + ":" + std::to_string(line) + ": note: " + message;
    if (echo) std::cerr << text << "\n";
    notes_.push_back(std::move(text));
}

std::optional<std::string> ToGbk(const std::string& utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // A UTF-8 character takes at least one byte and a GBK one at most two, so twice the input
    // always has room; the unused tail is cut off below.
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

int GbkCells(const std::string& gbk) {
    int halves = 0;
    for (size_t i = 0; i < gbk.size(); ++i) {
        if (static_cast<unsigned char>(gbk[i]) >= 0x81 && i + 1 < gbk.size()) {
            halves += 2;
            ++i;
        } else {
            halves += 1;
        }
    }
    // Rounds half cells up: one two-byte character and one ASCII letter make 3 halves, hence 2
    // cells.
    return (halves + 1) / 2;
}

int Utf8Length(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::optional<std::vector<SourceLine>> ReadSource(const fs::path& path, const std::string& shown, Diag& diag,
                                                  bool required) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (required) diag.Error(shown, 0, "cannot open the file");
        return std::nullopt;
    }
    std::vector<SourceLine> lines;
    std::string raw;
    int no = 0;
    while (std::getline(in, raw)) {
        // Counted before anything is skipped, so line numbers match the file on disk.
        ++no;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (no == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);  // a byte-order mark
        while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.pop_back();
        size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        SourceLine line;
        line.no = no;
        line.text = raw;
        std::istringstream words(raw);
        for (std::string w; words >> w;) line.fields.push_back(w);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace content
