// Readers of the plain text files under Res/: lines with a length limit (the
// name and string tables) and whitespace-separated integers (the .sdt
// tables). Paths are game paths ("Res\\Hero\\hero1.sdt"). A missing file
// reads as an empty one. Only regular files of a sane size are opened: a
// FIFO, a device, a folder or a huge file is refused (refused() says so) and
// reads as empty too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class MappedFile;
}

namespace kv {

// One text file read line by line, the way the game has always read them: a
// carriage return before the line feed is dropped, and a line longer than
// the reader's limit ends the reading.
class LineReader {
public:
    explicit LineReader(const std::string& gamePath);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool ok() const;
    bool refused() const { return refused_; }

    enum class Result { Line, End, TooLong };
    // The next line of at most `limit` bytes into out (without its end).
    // End: nothing left. TooLong: the line does not fit; the reader stops.
    Result Next(std::string& out, size_t limit);
    // After TooLong: steps over that line, so that the reading goes on with
    // the next one.
    void SkipLongLine();

private:
    bool refused_ = false;  // set while file_ is opened: declared first
    std::unique_ptr<plat::MappedFile> file_;
    size_t at_ = 0;
    bool stopped_ = false;
};

// Decimal integers separated by white space, read as formatted extraction
// does: once a token is not a number that fits 32 bits, or the file ends,
// every further read fails.
class IntReader {
public:
    explicit IntReader(const std::string& gamePath);
    ~IntReader();
    IntReader(const IntReader&) = delete;
    IntReader& operator=(const IntReader&) = delete;

    bool ok() const;
    bool refused() const { return refused_; }
    bool Next(int32_t& value);
    // True when nothing but white space is left (a failed Next at the end of
    // the file, not at a token that is no number).
    bool AtEnd();
    // The 1-based line of the reading position, for messages.
    int32_t Line() const;

    // Reads n integers into values; on a failure nothing is stored and the
    // reader is spent. A record is therefore taken whole or not at all.
    bool NextRecord(int32_t* values, int n);

private:
    void SkipSpace();

    bool refused_ = false;  // set while file_ is opened: declared first
    std::unique_ptr<plat::MappedFile> file_;
    size_t at_ = 0;
    bool failed_ = false;
};

// Maps a game file when it may be opened (see file_check.h); else an empty
// mapping, with refused set for a file that exists but is not acceptable.
std::unique_ptr<plat::MappedFile> OpenDataFile(const std::string& gamePath, bool& refused);

}  // namespace kv

// The line tables: row k is a count n followed by n integers. Reads rows 0..row
// and leaves the last whole row read in count / values (row `row`, or the last
// row of a shorter file). A row whose count is negative or above capacity is
// damaged and ends the reading. A missing file changes nothing. Returns true
// when the asked row itself was read.
bool GetLine(const std::string& path, int32_t row, int32_t& count, int32_t* values, int32_t capacity);

constexpr int32_t kStoreSize = 255;
// Reads up to 255 integers into values, in order; a shorter or damaged file
// leaves the later values as they were. Returns how many were read.
int32_t GetStore(const std::string& path, int32_t* values);
