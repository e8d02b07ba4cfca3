// Names of the controller buttons, shared by the settings file, the key
// settings dialog and the scripts.
#include <cctype>
#include <string>

#include "platform/platform.h"

namespace plat::pad {

namespace {
const char* const kNames[kCount] = {"A", "B", "X", "Y", "Back", "Start", "LB", "RB", "Up", "Down", "Left", "Right"};
}

const char* ButtonName(int button) { return button >= 0 && button < kCount ? kNames[button] : ""; }

int ButtonByName(const std::string& name) {
    for (int b = 0; b < kCount; ++b) {
        const std::string n = kNames[b];
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < n.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(n[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return b;
    }
    return -1;
}

}  // namespace plat::pad
