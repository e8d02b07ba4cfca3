// What game code may ask of the application around it: to quit, or to open
// one of the settings dialogs. The shell fills these in at start-up.
#pragma once

#include <functional>

namespace kv {

// Posts the quit message: the main loop ends once the current input is done.
void PostQuit(int code = 0);
bool QuitPosted();
void ClearQuit();

// The window-settings dialog (End on the start screen). Does nothing until
// the shell provides one.
void SetWindowSettingsDialog(std::function<void()> open);
void OpenWindowSettingsDialog();

// The chronicle reader (the escape menu's last line, for a full screen has
// no menu bar). Does nothing until the shell provides one.
void SetChronicleReader(std::function<void()> open);
void OpenChronicleReader();

// How a campaign ended, for the closing screen.
enum CampaignOutcome { kCampaignWon = 1, kCampaignLost = 2, kHouseDiedOut = 3 };
// The closing screen that tells the campaign's end and leads back to the
// start screen. EndCampaign is false while the shell provides none: the
// game then simply ends, as a campaign run without a shell does.
void SetCampaignEnd(std::function<void(int outcome)> show);
bool EndCampaign(int outcome);

// The chart of the realm record (the escape menu's chart line). Does nothing
// until the shell provides one.
void SetRealmChart(std::function<void()> open);
void OpenRealmChart();

}  // namespace kv
