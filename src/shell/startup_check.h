// What the game cannot start without, looked at before its window opens: its
// data folder Res/ (without it every screen is black) and a font that covers
// Chinese (without one every text is blank). A player who lacks either is
// told what is missing and where, instead of meeting an empty window.
#pragma once

#include <string>

namespace kv {

// The problem with the data folder at base (UTF-8, for a message), or empty.
std::string MissingGameData(const std::string& base);

// The problem with the game's fonts (the face the settings choose and any
// face covering Chinese), or empty.
std::string MissingFont();

}  // namespace kv
