#pragma once
namespace kv {
// The 1500 ms timer: the campaign map's tick (battle animation or the timed
// real-time save).
void CampaignTimerTick();
}  // namespace kv
