// The platform of the unit tests that draw: an 800 x 600 window that is
// always there, a clock that moves only when the game sleeps, and no boxes,
// programs or events. A test derives from it for what it looks at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_copies.h"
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

// Keeps the frame a window would show, from whole frames and from parts,
// and a fingerprint of it at every wait, when a window draws it: two runs
// that show the player the same thing give the same fingerprints.
class FrameKeeper final : public TestPlatform {
public:
    void Present(const uint32_t* px) override { frames.Give(px); }
    void PresentPart(const uint32_t* px, const plat::Box& part) override {
        frames.GivePart(px, part);
        ++parts;
    }
    bool NextEvent(plat::Event&, int ms) override {
        if (frames.waiting()) Keep();
        now += static_cast<uint32_t>(ms > 0 ? ms : 0);
        return false;
    }

    plat::FrameCopies frames;
    std::vector<uint64_t> shown;  // one fingerprint a wait that followed a present
    int parts = 0;

private:
    void Keep() {
        frames.Take();
        uint64_t h = 1469598103934665603ull;  // FNV-1a over the shown frame
        const uint32_t* p = frames.shown();
        for (size_t i = 0; i < static_cast<size_t>(plat::kScreenW) * plat::kScreenH; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
        shown.push_back(h);
    }
};

}  // namespace kvtest
