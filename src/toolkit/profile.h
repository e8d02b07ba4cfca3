// Settings files in the classic profile format: [Section] and key=value
// lines, section and key names matched without regard to case, defaults for
// whatever is missing. A write changes only the keys it names and keeps
// every other line as it is; the file is replaced whole (safe_write.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// The value as text (trimmed; surrounding quotes removed), at most
// maxBytes bytes; def when the file, section or key is missing.
std::string ProfileString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& def, size_t maxBytes = 255);

// The value read as an integer the way the profile functions read one:
// leading blanks, an optional sign, then decimal digits (or 0x / 0o / 0b
// prefixed numbers); reading stops at the first other character, so text
// gives 0. A missing key or an empty value gives def.
int32_t ProfileInt(const std::string& file, const std::string& section, const std::string& key, int32_t def);

// Parses a profile integer from text (the rule above; def for empty text).
int32_t ParseProfileInt(const std::string& text, int32_t def);

// A new turn of the message loop: each settings file is checked for edits
// again at its next read. Until the first call every read checks.
void ProfileNewTurn();

// Back to the state before the first turn: the files read so far and the
// turns told are forgotten, so every read checks its file again. For a
// fresh start inside one process (each test begins with it).
void ProfileForgetReads();

// Grows whenever the values read from a settings file may have changed (an
// edit seen, a file gone, the game's own write): a drawing kept from before
// that may no longer match the settings. The file named is checked first,
// as a read of it would be.
uint64_t ProfileEdits(const std::string& file);

// Sets key=value in the section, adding the section or key when missing.
bool WriteProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value);

// Several keys in one write: the file as it is on disk now, with these keys
// set, replaces the old one whole or not at all. False with the reason when
// it could not be written (also in a read-only run).
struct ProfileValue {
    std::string section, key, value;
};
bool WriteProfileValues(const std::string& file, const std::vector<ProfileValue>& values, std::string& error);

}  // namespace kv
