// The campaign's end told as a story: how it ended, how long it lasted, the
// player's cities at their height and at the end, the battles won and lost,
// the chart of the houses' cities and the chronicle's key events. It opens
// once the input that ended the campaign is handled, keeps the keys and the
// mouse to itself, and a key or a click leads back to the start screen.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/platform.h"

namespace kv {

// Asked for by the campaign when it ends (kCampaignWon ...); the screen
// opens after the current input, with OpenClosingViewIfDue.
void RequestClosingView(int outcome);
void OpenClosingViewIfDue();
bool ClosingViewOpen();
bool ClosingViewEvent(const plat::Event& event);

// What the screen tells (GBK texts), from the realm record, the chronicle
// and the campaign's tables as they stand.
struct ClosingStory {
    int outcome = 0;
    int firstYear = 0, firstMonth = 0, lastYear = 0, lastMonth = 0, monthsPlayed = 0;
    int citiesAtHeight = 0, heightYear = 0, heightMonth = 0, citiesAtEnd = 0;
    int battlesWon = 0, battlesLost = 0;
    std::vector<std::string> events;  // dated lines, oldest first
};
ClosingStory TellClosingStory(int outcome);

nlohmann::json ClosingDump();

}  // namespace kv
