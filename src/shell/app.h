// Start-up, the window procedure and the main loop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace kv {

struct AppOptions {
    bool headless = false;
    std::string root;  // base folder holding Res/; empty: the program's folder
    bool seeded = false;
    uint32_t seed = 0;
    std::string recordPath;  // write every input as a replayable script
    bool quitAfterFirstFrame = false;  // end once the first picture is on screen
};

class App {
public:
    explicit App(AppOptions options);
    ~App();

    // Start-up in the game's order, up to and including the intro.
    bool Start();

    // The window procedure: one message, handled to its end.
    void HandleEvent(const plat::Event& event);

    // What the loop does after each message: the repaint (the platform shows
    // it once the waiting input is handled).
    void AfterMessage();

    // Runs the message loop until the quit message. Returns the exit code.
    int Run();

    bool QuitRequested() const;
    plat::Platform& platform() { return *platform_; }
    const AppOptions& options() const { return options_; }
    // A script line that is not an input event (a trial battle) goes into
    // the recording as it stands, so that the recording still replays.
    void RecordLine(const std::string& line);

private:
    void Destroy();
    void Record(const plat::Event& event);

    AppOptions options_;
    std::unique_ptr<plat::Platform> platform_;
    std::unique_ptr<plat::Audio> audio_;  // after the platform: closed before it
    std::FILE* record_ = nullptr;
    bool destroyed_ = false;
};

}  // namespace kv
