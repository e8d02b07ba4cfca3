// The campaign's chronicle: a dated line for every report the month end and
// the wars put on screen (and for an intrigue whose outcome is known as soon
// as it is ordered), so a player can read back what flashed past. It is
// kept beside the save slot in its own text file (save<N>.chr next to
// save<N>.ssv). The save file itself does not know about it; the chronicle
// names the save it was written with, so that a chronicle left beside
// another campaign's save is told apart.
//
// For code that reports something:
//   ChronicleAdd(date.year, date.month, text)   one finished line (GBK);
//   ChroniclePiece(text, x, y) ... ChronicleReport(year, month)
//                                               a report panel drawn piece by
//                                               piece: the pieces are joined
//                                               top to bottom, left to right,
//                                               except that the name under the
//                                               portrait (left of x 250) leads.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace kv {

struct ChronicleEntry {
    int32_t year = 0;
    int32_t month = 0;
    std::string text;  // GBK, one line
};

struct Chronicle {
    // The oldest lines go once the chronicle is this long.
    static constexpr size_t kMaxEntries = 2000;
    // A line is cut to this many bytes (a report panel gives a few hundred).
    static constexpr size_t kMaxLineBytes = 2048;
    // The largest chronicle file read back: the most lines, each of the
    // longest text behind its date, with room to spare. It holds any
    // campaign's chronicle however many years it runs, since the oldest
    // lines go.
    static constexpr uint64_t kMaxFileBytes = 8u << 20;
    std::deque<ChronicleEntry> entries;
};

// The running campaign's chronicle.
Chronicle& TheChronicle();

// Appends one dated line. Line breaks become blanks; an empty text is skipped.
void ChronicleAdd(int32_t year, int32_t month, const std::string& text);

// One piece of a report panel as it is drawn; ChronicleReport joins the
// pieces gathered since the last report into one line and appends it.
void ChroniclePiece(const std::string& text, int x, int y);
void ChronicleReport(int32_t year, int32_t month);

// A new campaign starts an empty chronicle.
void ChronicleClear();

// The chronicle file that belongs to a save file: the same name, ".chr".
std::string ChroniclePathBeside(const std::string& savePath);
// The chronicle file's text; `stamp` names the save it goes with (empty:
// none, the older form).
std::string ChronicleText(const std::string& stamp);
// Writes the chronicle whole (safe_write.h); false when the file could not
// be written.
bool WriteChronicle(const std::string& path, const std::string& stamp = "");
// What the first line of a chronicle file says; `stamp` gets the save it
// names.
enum class ChronicleHeader { kMissing, kNotAChronicle, kUnstamped, kStamped };
ChronicleHeader ReadChronicleHeader(const std::string& path, std::string& stamp);
// Reads a chronicle written by WriteChronicle. A missing file gives an empty
// chronicle; damaged lines are logged and skipped. False only for a missing
// or unreadable file; a FIFO, a device, a folder or a file above the size
// cap is not opened and reads as an empty chronicle (logged).
bool ReadChronicle(const std::string& path);

// "190年3月" for the viewer and the state dump (GBK).
std::string ChronicleDate(const ChronicleEntry& e);

}  // namespace kv
