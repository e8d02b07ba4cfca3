// The campaign's sections of the state dump: the general, city and goods
// tables and the task list, under the game's own field names.
#pragma once

namespace kv {
void RegisterCampaignDump();
}  // namespace kv
