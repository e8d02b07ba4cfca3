// The platform of the unit tests that draw: an 800 x 600 window that is
// always there, a clock that moves only when the game sleeps, and no boxes,
// programs or events. A test derives from it for what it looks at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kvtest {

class TestPlatform : public plat::Platform {
public:
    bool Open(const plat::WindowSpec&) override { return true; }
    void ClientSize(int& w, int& h) const override { w = 800, h = 600; }
    std::string Title() const override { return ""; }
    bool Fullscreen() const override { return false; }
    void Present(const uint32_t*) override {}
    bool NextEvent(plat::Event&, int) override { return false; }
    uint32_t Ticks() override { return now; }
    void Sleep(int ms) override { now += static_cast<uint32_t>(ms); }
    void MessageBox(const std::string&, const std::string&) override {}
    bool StartProgram(const std::vector<std::string>&) override { return false; }
    bool Headless() const override { return true; }

    uint32_t now = 0;
};

}  // namespace kvtest
