// What a test case that plays part of the game starts from: the game's
// folders at its own root, the default settings with no settings file read
// yet, and no screen. Every fixture that touches those calls it first, so a
// case never leans on what an earlier one left behind.
#pragma once

#include "temp_root.h"

namespace kvtest {
void StartAfresh(const TempRoot& root);
}  // namespace kvtest
