// What may be opened as a game file: only a regular file, and only one of a
// sane size. A FIFO or a device would block or never end, a folder is no
// file, and a file far larger than any the game writes is damaged; all of
// them are refused before a byte is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kv {

// Larger than any table, settings file or save the game writes (the largest,
// a save, is about 120 KB).
constexpr uint64_t kMaxDataFileBytes = 1u << 20;

enum class FileCheck { kOk, kMissing, kNotRegular, kTooLarge };

// Looks at the file behind the path (links followed) without opening it.
FileCheck CheckDataFile(const std::string& path, uint64_t maxBytes = kMaxDataFileBytes);

// Reads the whole file at a full path into out under the same rules; the
// open itself never blocks, so a FIFO put in place after the look is still
// refused. A missing file gives kMissing, an empty one kOk, out empty both.
FileCheck ReadDataFile(const std::string& path, std::string& out, uint64_t maxBytes = kMaxDataFileBytes);

// True when something stands at the path yet cannot be read: a link that
// leads nowhere, a loop of links, a regular file the player may not read.
// (Nothing there at all is simply missing.)
bool PresentButUnreadable(const std::string& path);

// What a refusal is, in the player's words (UTF-8), for messages.
const char* FileCheckWords(FileCheck check);

}  // namespace kv
