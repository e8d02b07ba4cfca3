// The chronicle reader: a panel over whatever screen is showing, opened from
// the menu bar, that lists the campaign's dated reports newest last. While
// it is open it takes the keys, the mouse and the timer (the game waits);
// closing it puts the screen back as it was.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/platform.h"

namespace kv {

void OpenChronicleView();
void CloseChronicleView();
bool ChronicleViewOpen();

// Offers an event to the reader; true when the reader took it (always, for
// keys, mouse and timer events while it is open).
bool ChronicleViewEvent(const plat::Event& event);

// The reader's rows as laid out now (entries wrapped to the panel's width),
// the first row shown and how many fit, for the state dump and tests.
struct ChronicleLayout {
    int rows = 0;
    int top = 0;
    int visible = 0;
};
ChronicleLayout ChronicleViewLayout();

// GBK text cut into rows of at most `units` half-width cells (a double-byte
// character takes two), never inside a character; a row starts with neither
// a blank nor a closing mark (the mark takes the character before it along).
std::vector<std::string> WrapChronicleRow(const std::string& gbk, int units);

// The chronicle for the state dump: its length, its last entries (UTF-8)
// and the reader's state.
nlohmann::json ChronicleDump();

}  // namespace kv
