// Ties the campaign to the shell: its sections of the state dump (the new
// campaign screens, the map's state, the general, city and goods tables and
// the task list, under the game's own field names) and the two play modes
// that the window menu and the map both switch.
#pragma once

namespace kv {
void ConnectCampaign();
}  // namespace kv
