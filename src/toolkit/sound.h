// The game's music and sound effects by name. Game code asks for a cue; this
// finds its file under Res/, checks it once, and hands it to the platform's
// mixer. What was asked for is kept for the state dump, so scripts can check
// the sound of a run that has no device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class Audio;
}

namespace kv {

enum class MusicCue {
    None,
    Title,
    Map190,
    Map198,
    Map208,
    Map225,
    Battle,
    BattleUrgent,
    BattleWon,
    BattleLost,
    CityTaken,
    CampaignWon,
    CampaignLost,
    Count
};

enum class SoundCue {
    Cursor,
    MenuMove,
    Confirm,
    Back,
    Refused,
    Gold,
    Food,
    MonthEnd,
    Flood,
    Famine,
    Plague,
    Unrest,
    WarDeclared,
    March,
    BlowInfantry,
    BlowSpear,
    BlowArcher,
    BlowNavy,
    BlowCavalry,
    BlowStrategist,
    Arrows,
    Fire,
    Water,
    Rockfall,
    Chime,
    UnitBeaten,
    LeaderFalls,
    Victory,
    Defeat,
    Count
};

// The names the dump shows, which are also the files' names
// (Res/Music/NAME.ogg, Res/Sound/NAME.ogg); "none" for MusicCue::None.
const char* CueName(MusicCue cue);
const char* CueName(SoundCue cue);
std::string CueFile(MusicCue cue);
std::string CueFile(SoundCue cue);
// Whether a piece plays round and round (the short ones for an outcome
// play once).
bool CueLoops(MusicCue cue);

// The map's music for a period 0..3; out of range: logged, the first.
MusicCue MapMusic(int32_t period);
// The blow of a troop type 0..5; out of range: logged, the foot soldiers'.
SoundCue BlowSound(int32_t troopType);

// The sound of a calamity reported for a city: 1 famine, 2 flood, 3 plague,
// 4 unrest; anything else: logged, the famine's.
SoundCue CalamitySound(int32_t state);
// What a stratagem 0..24 sounds like where it lands: fire, water, falling
// rocks, a hail of arrows, a charge; the chime for those that only bind,
// heal or rouse. Out of range: logged, the chime.
SoundCue StratagemSound(int32_t stratagem);

// The mixer to play on (none: silent). Opens its device once, logs once
// when the game stays silent, and applies the volume settings.
void UseAudio(plat::Audio* audio);

// Starts a piece, fading from the one before; asking for the piece that is
// already on changes nothing. A short piece for an outcome is heard out:
// a screen's music asked for meanwhile waits for its end.
void PlayMusic(MusicCue cue);
// Starts the music that waited, once the short piece before it is over
// (called after every message of the main loop).
void ServiceAudio();
// How long a short piece is held against the next screen's music, in ms
// (0 for the pieces that loop).
uint32_t CueHoldMs(MusicCue cue);
void StopMusic();
void PlayEffect(SoundCue cue);
// The effect, then `result`: for a key handler's answer that has a sound
// ("return Sounding(SoundCue::Confirm, 1);").
template <class T>
T Sounding(SoundCue cue, T result) {
    PlayEffect(cue);
    return result;
}

// The music and effects volumes and the mute of Config(), applied now.
void ApplySoundVolumes();
// The mute switch of the menu: flips Config().mute, applies it, and writes
// it into the settings file.
void ToggleMute();

struct AudioRecord {
    MusicCue music = MusicCue::None;
    MusicCue queued = MusicCue::None;  // waiting for a short piece to end
    std::vector<SoundCue> recent;      // the last effects asked for, oldest first
    uint32_t effectCount = 0;          // every effect asked for since the start
    bool device = false;               // a device is open
    std::vector<std::string> notes;    // what was logged about the sound
};
constexpr size_t kRecentEffects = 16;
const AudioRecord& AudioHeard();
// Forgets the record and the files' checks (tests).
void ResetAudio();

}  // namespace kv
