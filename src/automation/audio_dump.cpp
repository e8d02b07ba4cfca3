/*
 * Turns the record of the sounds asked for, with the current volume and mute settings, into one
 * JSON object.
 */
#include "audio_dump.h"

#include "toolkit/settings.h"
#include "toolkit/sound.h"

namespace kv {

nlohmann::json AudioDump() {
    const AudioRecord& r = AudioHeard();
    nlohmann::json effects = nlohmann::json::array();
    // Cues go in by name and in the record's order, so lastEffect equals the final entry here, or
    // is an empty string when there are none.
    for (SoundCue c : r.recent) effects.push_back(CueName(c));
    const Settings& s = Config();
    return {{"music", CueName(r.music)},
            {"musicLoops", CueLoops(r.music)},
            {"queued", CueName(r.queued)},
            {"effects", effects},
            {"lastEffect", r.recent.empty() ? "" : CueName(r.recent.back())},
            {"effectCount", r.effectCount},
            {"device", r.device},
            {"musicVolume", s.musicVolume},
            {"effectVolume", s.effectVolume},
            {"mute", s.mute},
            {"notes", r.notes}};
}

}  // namespace kv
