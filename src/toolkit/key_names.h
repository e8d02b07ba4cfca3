// The names keys go by in scripts and recordings: Return, Esc, Tab, the
// arrows, A..Z, 0..9, F1..F12, and Code<N> for any other code of 1..255
// (a bare decimal code is taken too, as hand-written scripts use it). Every
// code the recorder writes reads back as the same code.
#pragma once

#include <string>

namespace kv {

// The virtual-key code of a name; -1 when it names no key.
int ScriptKeyCode(const std::string& name);

// The name a recording writes for a code of 1..255; empty for any other.
std::string ScriptKeyName(int code);

}  // namespace kv
