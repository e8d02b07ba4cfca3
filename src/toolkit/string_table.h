// The constant string table: messages and labels by key, from Res/const.sss
// ("KEY=value" lines, GBK). Loaded once at start-up.
#pragma once

#include <cstdint>

constexpr int32_t kConstStringCount = 1000;
constexpr int32_t kConstTextSize = 80;   // key and value: at most 79 bytes each
constexpr int32_t kConstLineLimit = 99;  // longer lines are logged and skipped
constexpr int32_t kFieldWidthMax = 23;   // LookupStringField widths, in characters

// Clears the table and fills it from Res/const.sss in file order.
void LoadConstStrings();

// The value of the first entry with this key (byte-wise, case-sensitive), or
// an empty text. Stays valid until the table is loaded again.
const char* LookupString(const char* key);

// Field `index` of a value made of fields `width` double-byte characters
// wide: the 2 x width bytes from byte 2 x index x width, cut at the value's
// end. The result lives until the next call.
const char* LookupStringField(const char* key, int32_t index, int32_t width);

namespace kv {
// Entries in use (tests and the content checker).
int32_t ConstStringsLoaded();
}  // namespace kv
