/*
 * Keeps the running campaign's dated report lines in one shared list and saves and reads them as a
 * text file. Finished lines enter through ChronicleAdd, which cleans, cuts and appends them; panel
 * texts gather in a second shared list until ChronicleReport sorts and joins them into one such
 * line. The file is a header line, with or without a stamp, followed by one line an entry. Reading
 * clears both lists first and passes each entry through ChronicleAdd again, so loaded lines obey
 * the same limits as new ones.
 */
#include "chronicle.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <tuple>
#include <vector>

#include "toolkit/file_check.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/safe_write.h"

namespace kv {

namespace {

// The first line of the file. The second form names the save file the
// chronicle was written with (SaveTextStamp of its bytes); the first is the
// older one, which names none.
constexpr char kHeader[] = "kelvarin chronicle 1";
constexpr char kStampedHeader[] = "kelvarin chronicle 2 ";

struct Piece {
    int y, x;
    std::string text;
};

std::vector<Piece>& Pieces() {
    static std::vector<Piece> pieces;
    return pieces;
}

std::string OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // An entry must stay one line, since the file is read back line by line. Swapping single bytes
    // cannot harm a double-byte character, whose second byte in GBK is 0x40 or above.
    for (char c : text) out.push_back(c == '\n' || c == '\r' || c == '\t' ? ' ' : c);
    // Blanks at the ends carry nothing (the panels pad their texts with them,
    // half- and full-width); the walk goes character by character so a
    // double-byte character is never cut.
    size_t first = std::string::npos, end = 0;
    // first and end bracket the part that is not blank; blanks between words stay. With two
    // blanks, then ab, then one blank, first is 2 and end is 4, so two bytes from offset 2 are
    // returned.
    for (size_t i = 0; i < out.size();) {
        const bool wide = static_cast<unsigned char>(out[i]) >= 0x81 && i + 1 < out.size();
        const size_t len = wide ? 2 : 1;
        const bool blank = wide ? out.compare(i, 2, "\xA1\xA1") == 0 : out[i] == ' ';
        if (!blank) {
            if (first == std::string::npos) first = i;
            end = i + len;
        }
        i += len;
    }
    return first == std::string::npos ? std::string() : out.substr(first, end - first);
}

}  // namespace

Chronicle& TheChronicle() {
    static Chronicle chronicle;
    return chronicle;
}

void ChronicleAdd(int32_t year, int32_t month, const std::string& text) {
    std::string line = OneLine(text);
    if (line.empty()) return;
    if (line.size() > Chronicle::kMaxLineBytes) {
        // Cut at a character's start, never inside a double-byte one.
        size_t keep = 0;
        // With 2047 bytes kept and a double-byte character next, 2049 would pass the limit of
        // 2048, so the line ends at 2047.
        for (size_t i = 0; i < line.size();) {
            const size_t len = static_cast<unsigned char>(line[i]) >= 0x81 && i + 1 < line.size() ? 2 : 1;
            if (i + len > Chronicle::kMaxLineBytes) break;
            i += len;
            keep = i;
        }
        line.resize(keep);
    }
    auto& entries = TheChronicle().entries;
    entries.push_back({year, month, std::move(line)});
    while (entries.size() > Chronicle::kMaxEntries) entries.pop_front();
}

void ChroniclePiece(const std::string& text, int x, int y) { Pieces().push_back({y, x, OneLine(text)}); }

void ChronicleReport(int32_t year, int32_t month) {
    std::vector<Piece>& pieces = Pieces();
    // The report panels keep their portrait and its name on the left, the
    // text from x 300 on.
    constexpr int kSpeakerColumn = 250;
    auto speaker = [](const Piece& p) { return p.x < kSpeakerColumn ? 0 : 1; };
    // Speaker pieces rank 0 and come first whatever their height; the rest go by y, then x. The
    // stable sort leaves pieces drawn at the same spot in drawing order.
    std::stable_sort(pieces.begin(), pieces.end(), [&](const Piece& a, const Piece& b) {
        return std::make_tuple(speaker(a), a.y, a.x) < std::make_tuple(speaker(b), b.y, b.x);
    });
    std::string line;
    bool named = false;
    for (const Piece& p : pieces) {
        if (p.text.empty()) continue;
        // A blank goes between pieces, but not after a name, which already ends in a full-width
        // colon.
        if (!line.empty() && !named) line += ' ';
        named = speaker(p) == 0;
        line += p.text;
        if (named) line += G("：");
    }
    // Emptied even when no piece held text, so nothing carries over into the next report;
    // ChronicleAdd then skips the empty line.
    pieces.clear();
    ChronicleAdd(year, month, line);
}

void ChronicleClear() {
    TheChronicle().entries.clear();
    Pieces().clear();
}

std::string ChroniclePathBeside(const std::string& savePath) {
    // A dot counts as an extension only after the last slash: a.b/save1 becomes a.b/save1.chr,
    // while save1.ssv becomes save1.chr.
    const auto dot = savePath.find_last_of('.');
    const auto slash = savePath.find_last_of("/\\");
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? savePath.substr(0, dot) : savePath) + ".chr";
}

std::string ChronicleText(const std::string& stamp) {
    std::string text = stamp.empty() ? std::string(kHeader) : std::string(kStampedHeader) + stamp;
    text += '\n';
    for (const ChronicleEntry& e : TheChronicle().entries)
        text += std::to_string(e.year) + ' ' + std::to_string(e.month) + ' ' + e.text + '\n';
    return text;
}

bool WriteChronicle(const std::string& path, const std::string& stamp) {
    LogBegin("Chronicle::Write");
    std::string error;
    if (WriteFileSafely(path, ChronicleText(stamp), error)) return true;
    WriteLog(2, "Chronicle::Write", error.c_str(), 0);
    return false;
}

ChronicleHeader ReadChronicleHeader(const std::string& path, std::string& stamp) {
    stamp.clear();
    const FileCheck check = CheckDataFile(path);
    if (check == FileCheck::kMissing) return ChronicleHeader::kMissing;
    if (check != FileCheck::kOk) return ChronicleHeader::kNotAChronicle;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in) return ChronicleHeader::kMissing;
    if (!std::getline(in, line)) return ChronicleHeader::kNotAChronicle;
    if (line == kHeader) return ChronicleHeader::kUnstamped;
    // sizeof counts the terminating zero, hence the minus one. The line must be longer than the
    // prefix, so a stamp reported here is never empty.
    const size_t n = sizeof kStampedHeader - 1;
    if (line.size() > n && line.compare(0, n, kStampedHeader) == 0) {
        stamp = line.substr(n);
        return ChronicleHeader::kStamped;
    }
    return ChronicleHeader::kNotAChronicle;
}

namespace {

// A decimal number of at most `digits` digits (a sign allowed) at text[at],
// followed by one blank; at moves past the blank.
bool DateField(const std::string& text, size_t& at, int digits, int32_t& value) {
    // For the line "190 3 text" the year call moves at from 0 to 4 and the month call from 4 to 6,
    // where the text starts. On failure at and value stay untouched.
    size_t p = at;
    const bool negative = p < text.size() && text[p] == '-';
    if (negative) ++p;
    int32_t v = 0;
    int n = 0;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9' && n < digits) {
        v = v * 10 + (text[p++] - '0');
        ++n;
    }
    // A number with too many digits fails here as well, because the next unread character is a
    // digit and not a blank.
    if (n == 0 || p >= text.size() || text[p] != ' ') return false;
    value = negative ? -v : v;
    at = p + 1;
    return true;
}

}  // namespace

bool ReadChronicle(const std::string& path) {
    LogBegin("Chronicle::Read");
    ChronicleClear();
    std::string all;
    const FileCheck check = ReadDataFile(path, all, Chronicle::kMaxFileBytes);
    if (check == FileCheck::kNotRegular || check == FileCheck::kTooLarge) {
        WriteLog(2, "Chronicle::Read", path.c_str(), static_cast<int32_t>(check));
        return true;
    }
    if (check != FileCheck::kOk) return false;
    size_t at = 0;
    // A last line without a line break still counts. An empty file yields no line at all, which
    // fails the header test below.
    auto nextLine = [&](std::string& line) {
        if (at >= all.size()) return false;
        size_t end = all.find('\n', at);
        if (end == std::string::npos) end = all.size();
        line.assign(all, at, end - at);
        at = end + 1;
        return true;
    };
    std::string line;
    if (!nextLine(line) || (line != kHeader && line.rfind(kStampedHeader, 0) != 0)) {
        WriteLog(2, "Chronicle::Read", G("不是战役纪事文件"), 0);
        return true;
    }
    int32_t number = 1;
    while (nextLine(line)) {
        ++number;
        size_t used = 0;
        int32_t year = 0, month = 0;
        // Years of up to seven digits: far past any campaign, far from overflow.
        if (!DateField(line, used, 7, year) || !DateField(line, used, 2, month) || month < 1 || month > 12 ||
            line.size() - used > Chronicle::kMaxLineBytes) {
            WriteLog(2, "Chronicle::Read", G("纪事行已损坏，跳过"), number);
            continue;
        }
        // A line whose text is only blanks is dropped here, and a file with more than kMaxEntries
        // good lines leaves its last ones.
        ChronicleAdd(year, month, line.substr(used));
    }
    return true;
}

std::string ChronicleDate(const ChronicleEntry& e) {
    return std::to_string(e.year) + G("年") + std::to_string(e.month) + G("月");
}

}  // namespace kv
