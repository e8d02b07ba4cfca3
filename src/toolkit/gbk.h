// Text inside the game is GBK bytes. These convert at the edges only: the
// font (GBK to Unicode) and the few texts written in our own sources (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace kv {

std::string Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);
std::u32string GbkToUnicode(std::string_view gbk);

// True when the bytes are well-formed GBK (ASCII or valid double-byte pairs).
bool IsValidGbk(std::string_view bytes);

// A fixed game text given in UTF-8 in our source, as a GBK string that lives
// for the whole run (converted once).
const char* G(const char* utf8);

}  // namespace kv
