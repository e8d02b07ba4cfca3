/*
 * Holds a quit flag and four callbacks that let game code reach the shell without depending on it.
 * Each Set function replaces the stored callback, and the matching call runs it before returning.
 */
#include "app_control.h"

namespace kv {

namespace {
bool g_quit = false;
// A function-local static is built on first use, so a callback can be set even during static
// initialisation elsewhere.
std::function<void()>& WindowDialog() {
    static std::function<void()> open;
    return open;
}
std::function<void()>& ChronicleReader() {
    static std::function<void()> open;
    return open;
}
std::function<void(int)>& CampaignEnd() {
    static std::function<void(int)> show;
    return show;
}
std::function<void()>& RealmChart() {
    static std::function<void()> open;
    return open;
}
}  // namespace

// The exit code is dropped; the flag stays set until ClearQuit.
void PostQuit(int) { g_quit = true; }
bool QuitPosted() { return g_quit; }
void ClearQuit() { g_quit = false; }

void SetWindowSettingsDialog(std::function<void()> open) { WindowDialog() = std::move(open); }
void OpenWindowSettingsDialog() {
    if (WindowDialog()) WindowDialog()();
}

void SetChronicleReader(std::function<void()> open) { ChronicleReader() = std::move(open); }
void OpenChronicleReader() {
    if (ChronicleReader()) ChronicleReader()();
}

void SetCampaignEnd(std::function<void(int)> show) { CampaignEnd() = std::move(show); }
bool EndCampaign(int outcome) {
    if (!CampaignEnd()) return false;
    CampaignEnd()(outcome);
    // True means a callback ran, whatever it did with the outcome.
    return true;
}

void SetRealmChart(std::function<void()> open) { RealmChart() = std::move(open); }
void OpenRealmChart() {
    if (RealmChart()) RealmChart()();
}

}  // namespace kv
