// No window: a virtual clock that sleeping advances, events only from the
// script, message boxes written to the log stream.
#include <cstdio>
#include <deque>

#include "platform/platform.h"

namespace plat {

namespace {

// Time moves only in NextEvent and Sleep, by exactly the milliseconds asked for, so a run's timing
// does not depend on the machine. A loop that polls with timeout 0 and waits for Ticks to change
// would never end.
class HeadlessPlatform final : public Platform {
public:
    bool Open(const WindowSpec& request) override {
        request_ = request;
        if (request_.fullscreen) {
            // A virtual screen of the usual desktop size.
            request_.width = 1920;
            request_.height = 1080;
        }
        return true;
    }
    void ClientSize(int& width, int& height) const override {
        width = request_.width;
        height = request_.height;
    }
    std::string Title() const override { return request_.title; }
    bool Fullscreen() const override { return request_.fullscreen; }
    void Present(const uint32_t*) override {}
    // No event ever comes, so a wait uses up its whole timeout at once: from 0, a timeout of 16
    // leaves Ticks at 16. The event passed in is left untouched.
    bool NextEvent(Event&, int timeoutMs) override {
        if (timeoutMs > 0) now_ += static_cast<uint32_t>(timeoutMs);
        return false;
    }
    uint32_t Ticks() override { return now_; }
    void Sleep(int ms) override {
        // Negative values must be kept out: cast to unsigned, -1 would set the clock back by one.
        if (ms > 0) now_ += static_cast<uint32_t>(ms);
    }
    void MessageBox(const std::string& title, const std::string& text) override {
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
    }
    bool StartProgram(const std::vector<std::string>&) override { return false; }
    bool Headless() const override { return true; }

private:
    // Until Open is called this holds the WindowSpec defaults, so ClientSize gives 800 x 600.
    WindowSpec request_;
    uint32_t now_ = 0;
};

}  // namespace

std::unique_ptr<Platform> MakeHeadlessPlatform() { return std::make_unique<HeadlessPlatform>(); }

}  // namespace plat

namespace plat {

namespace {

class SilentAudio final : public Audio {
public:
    bool Open(std::string& note) override {
        note = "no sound device in a headless run";
        return false;
    }
    // True without looking at the path, so a missing file goes unnoticed here.
    bool PlayMusic(const std::string&, bool, int, std::string&) override { return true; }
    void StopMusic(int) override {}
    bool PlayEffect(const std::string&, std::string&) override { return true; }
    void SetVolumes(int, int) override {}
};

}  // namespace

std::unique_ptr<Audio> MakeHeadlessAudio() { return std::make_unique<SilentAudio>(); }

}  // namespace plat
