/*
 * Puts the toolkit's process-wide state back to a known start under a test's own root, so that
 * settings, write faults and sound do not pass from one case to the next.
 */
#include "fresh_process.h"

#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/safe_write.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"

namespace kvtest {

void StartAfresh(const TempRoot& root) {
    kv::SetBaseFolder(root.path());
    kv::Config() = kv::Settings{};
    kv::ProfileForgetReads();
    kv::ResetCanvas();
    kv::SetReadOnlyRun(false);
    kv::SetWriteFault({});
    kv::UseAudio(nullptr);  // silent, and nothing heard yet
    kv::ResetAudio();
}

std::unique_ptr<plat::Platform> StartAfreshOnScreen(const TempRoot& root) {
    // This also resets the canvas, so it has to run before InitCanvas attaches the new platform.
    StartAfresh(root);
    auto platform = plat::MakeHeadlessPlatform();
    kv::InitCanvas(platform.get());
    return platform;
}

}  // namespace kvtest
