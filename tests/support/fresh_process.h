// What a test case that plays part of the game starts from: the game's
// folders at its own root, the default settings with no settings file read
// yet, and no screen. Every fixture that touches those calls it first, so a
// case never leans on what an earlier one left behind.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "temp_root.h"

namespace kvtest {
void StartAfresh(const TempRoot& root);

// The same with a screen: the headless platform, with the canvas drawing on
// it. The case keeps the platform for as long as it draws.
std::unique_ptr<plat::Platform> StartAfreshOnScreen(const TempRoot& root);
}  // namespace kvtest
