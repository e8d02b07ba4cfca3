// The campaign's sections of the state dump: the new campaign screens, the
// map's state, the general, city and goods tables and the task list, under
// the game's own field names. The dump adds them itself on its first use.
#pragma once

namespace kv {
void ConnectCampaignDump();
}  // namespace kv
