/*
 * Turns music and effect cues into Ogg files under Res and plays them through one platform audio
 * device, while keeping a record of what was asked for whether or not it can be heard. All
 * functions work on one shared state: UseAudio gives it the device, PlayMusic and PlayEffect
 * update the record first and reach the device only when it is open. Each cue's file is checked on
 * first use, and a bad one stays silent from then on. A short piece holds back the looping music
 * of the title and map; that music waits in a queue of one, and starts only when ServiceAudio is
 * called after the hold has run out.
 */
#include "sound.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "canvas.h"
#include "log.h"
#include "paths.h"
#include "platform/platform.h"
#include "profile.h"
#include "settings.h"

namespace kv {

namespace {

constexpr int kFadeMs = 600;  // between one screen's music and the next
// 64 MiB, that is 67108864 bytes; a file of exactly this size still passes.
constexpr long long kMaxSoundBytes = 64ll << 20;

// One row per MusicCue, found by the cue's number, so the rows must stand in the order of the
// enum. A looping piece has holdMs 0 because it never holds anything back.
struct MusicEntry {
    const char* name;
    bool loops;
    uint32_t holdMs;  // a short piece's length, as the scores make it
};
constexpr MusicEntry kMusic[] = {
    {"none", false, 0},
    {"title", true, 0},
    {"map190", true, 0},
    {"map198", true, 0},
    {"map208", true, 0},
    {"map225", true, 0},
    {"battle", true, 0},
    {"battle_urgent", true, 0},
    {"battle_won", false, 12100},
    {"battle_lost", false, 14500},
    {"city_taken", false, 6800},
    {"campaign_won", false, 29200},
    {"campaign_lost", false, 36800},
};
// Catches a row added or lost, but not two rows swapped: that would compile and play the wrong
// piece.
static_assert(std::size(kMusic) == static_cast<size_t>(MusicCue::Count));

// File names without folder or extension, indexed by SoundCue; the order must follow the enum here
// too.
constexpr const char* kSounds[] = {
    "cursor",       "menu_move",       "confirm",       "back",       "refused",     "gold",
    "food",         "month_end",       "flood",         "famine",     "plague",      "unrest",
    "war_declared", "march",           "blow_infantry", "blow_spear", "blow_archer", "blow_navy",
    "blow_cavalry", "blow_strategist", "arrows",        "fire",       "water",       "rockfall",
    "chime",        "unit_beaten",     "leader_falls",  "victory",    "defeat",
};
static_assert(std::size(kSounds) == static_cast<size_t>(SoundCue::Count));

// What is known of a cue's file: not looked at yet, fit to play, or bad
// (missing or damaged: logged once, then the cue stays silent).
enum class FileState : uint8_t { Unknown, Good, Bad };

// The device is borrowed: nothing here deletes it, so it must outlive its use. `audio` may be set
// while `open` is false, when the device did not open; the record is kept up even then.
struct AudioState {
    plat::Audio* audio = nullptr;
    bool open = false;
    AudioRecord record;
    uint32_t holdUntil = 0;  // the platform's clock, while a short piece plays
    FileState music[static_cast<size_t>(MusicCue::Count)] = {};
    FileState sounds[static_cast<size_t>(SoundCue::Count)] = {};
};

// Built on the first call, so it is ready however early a caller comes. It has no lock.
AudioState& State() {
    static AudioState s;
    return s;
}

// Level 2 for a fault (a bad file), 1 for a plain fact (no device, or one
// nobody hears).
void Note(const std::string& text, int level = 2) {
    WriteLog(level, "Sound", text.c_str(), 0);
    // The log gets every note, the record only the first 64, so it cannot grow without end.
    std::vector<std::string>& notes = State().record.notes;
    if (notes.size() < 64) notes.push_back(text);
}

// A sound file is an Ogg stream of a sane size; anything else is not handed
// to the decoder at all.
bool LooksPlayable(const std::string& path, std::string& why) {
    struct stat st {};
    // A folder or other non-regular file of that name counts as missing too.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "missing";
        return false;
    }
    if (st.st_size < 64 || st.st_size > kMaxSoundBytes) {
        why = "damaged (size " + std::to_string(static_cast<long long>(st.st_size)) + ")";
        return false;
    }
    char head[4] = {};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // A file that cannot be opened leaves `read` false and is reported like one with the wrong
    // first four bytes.
    const bool read = f && std::fread(head, 1, 4, f) == 4;
    if (f) std::fclose(f);
    if (!read || std::memcmp(head, "OggS", 4) != 0) {
        why = "damaged (not an Ogg stream)";
        return false;
    }
    return true;
}

// Checks a cue's file the first time it is asked for; false (logged once)
// when it cannot be played.
bool Playable(FileState& state, const std::string& name, const std::string& path) {
    // The verdict is kept, so a file put right while the game runs is looked at again only after
    // ResetAudio.
    if (state == FileState::Unknown) {
        std::string why;
        state = LooksPlayable(path, why) ? FileState::Good : FileState::Bad;
        if (state == FileState::Bad) Note("sound " + name + " " + why + ": " + path + "; silent without it");
    }
    return state == FileState::Good;
}

}  // namespace

const char* CueName(MusicCue cue) {
    const size_t i = static_cast<size_t>(cue);
    return i < std::size(kMusic) ? kMusic[i].name : "none";
}

const char* CueName(SoundCue cue) {
    const size_t i = static_cast<size_t>(cue);
    return i < std::size(kSounds) ? kSounds[i] : "?";
}

std::string CueFile(MusicCue cue) { return GamePath(std::string("Res/Music/") + CueName(cue) + ".ogg"); }
std::string CueFile(SoundCue cue) { return GamePath(std::string("Res/Sound/") + CueName(cue) + ".ogg"); }

bool CueLoops(MusicCue cue) {
    const size_t i = static_cast<size_t>(cue);
    return i < std::size(kMusic) && kMusic[i].loops;
}

MusicCue MapMusic(int32_t period) {
    static constexpr MusicCue kByPeriod[] = {MusicCue::Map190, MusicCue::Map198, MusicCue::Map208, MusicCue::Map225};
    if (OverflowCheck("sound", __LINE__, 4, period)) return kByPeriod[period];
    return MusicCue::Map190;
}

SoundCue BlowSound(int32_t troopType) {
    static constexpr SoundCue kByTroop[] = {SoundCue::BlowInfantry, SoundCue::BlowSpear,   SoundCue::BlowArcher,
                                            SoundCue::BlowNavy,     SoundCue::BlowCavalry, SoundCue::BlowStrategist};
    if (OverflowCheck("sound", __LINE__, 6, troopType)) return kByTroop[troopType];
    return SoundCue::BlowInfantry;
}

SoundCue CalamitySound(int32_t state) {
    static constexpr SoundCue kByState[] = {SoundCue::Famine, SoundCue::Flood, SoundCue::Plague, SoundCue::Unrest};
    // States count from 1 and the table from 0: state 2 reads entry 1, Flood.
    if (OverflowCheck("sound", __LINE__, 4, state - 1)) return kByState[state - 1];
    return SoundCue::Famine;
}

SoundCue StratagemSound(int32_t stratagem) {
    using S = SoundCue;
    static constexpr SoundCue kByStratagem[25] = {
        S::Fire,        S::BlowCavalry, S::BlowCavalry,
        S::Rockfall,    S::Rockfall,  // fire, ambush, raid, ram, rocks
        S::Arrows,      S::Fire,        S::BlowCavalry,
        S::BlowCavalry, S::Arrows,  // arrows, stores, charge, assault, crossbows
        S::Water,       S::Rockfall,    S::Chime,
        S::Chime,       S::Chime,  // torrent, thunder, the three that bind
        S::Chime,       S::Fire,        S::Water,
        S::Chime,       S::Chime,  // rouse, fire attack, flood, discord, aid
        S::Chime,       S::BlowCavalry, S::Chime,
        S::Plague,      S::Chime,  // fate, surprise, wind, sickness, spies
    };
    if (OverflowCheck("sound", __LINE__, 25, stratagem)) return kByStratagem[stratagem];
    return SoundCue::Chime;
}

// Takes a null device as well, which leaves the game silent but still recording. The volumes are
// set last, so a new device starts with the player's settings.
void UseAudio(plat::Audio* audio) {
    AudioState& s = State();
    s.audio = audio;
    s.open = false;
    if (audio) {
        std::string note;
        s.open = audio->Open(note);
        if (!note.empty()) Note(note, 1);  // the machine's lot, not a fault of the game
    }
    s.record.device = s.open;
    ApplySoundVolumes();
}

namespace {

uint32_t Now() {
    plat::Platform* p = TheCanvas().platform;
    return p ? p->Ticks() : 0;
}

// Whether the short piece on is still to be heard out.
bool Holding(const AudioState& s) {
    // The signed difference keeps this right when the 32-bit clock wraps. A piece of 12100 ms
    // begun at 4294960000 ends at 4804; at 4294966000 the difference is 6100, so it still holds.
    return !CueLoops(s.record.music) && s.record.music != MusicCue::None &&
           static_cast<int32_t>(s.holdUntil - Now()) > 0;
}

void Start(MusicCue cue);

}  // namespace

void PlayMusic(MusicCue cue) {
    AudioState& s = State();
    const size_t i = static_cast<size_t>(cue);
    if (i >= std::size(kMusic)) return;
    // Asking for the piece already on does not restart it, but does drop a waiting one: the latest
    // request wins.
    if (cue == s.record.music) {
        s.record.queued = MusicCue::None;
        return;
    }
    // A battle's music breaks in; the title's and the map's wait.
    if (CueLoops(cue) && cue != MusicCue::Battle && cue != MusicCue::BattleUrgent && Holding(s)) {
        s.record.queued = cue;
        return;
    }
    s.record.queued = MusicCue::None;
    // None does not loop, so it never waits in the queue and cuts even a short piece off.
    if (cue == MusicCue::None) return StopMusic();
    Start(cue);
}

void ServiceAudio() {
    AudioState& s = State();
    if (s.record.queued == MusicCue::None || Holding(s)) return;
    const MusicCue next = s.record.queued;
    // Emptied before the start, so the cue is started once and not again on the next call.
    s.record.queued = MusicCue::None;
    Start(next);
}

uint32_t CueHoldMs(MusicCue cue) {
    const size_t i = static_cast<size_t>(cue);
    return i < std::size(kMusic) ? kMusic[i].holdMs : 0;
}

namespace {

void Start(MusicCue cue) {
    AudioState& s = State();
    const size_t i = static_cast<size_t>(cue);
    s.record.music = cue;
    // Set before the device is looked at, so cues queue and follow each other in the same way on a
    // machine without sound.
    s.holdUntil = Now() + CueHoldMs(cue);
    if (!s.open) return;
    const std::string path = CueFile(cue);
    if (!Playable(s.music[i], CueName(cue), path)) {
        // Without this the previous screen's music would play on under the new cue.
        s.audio->StopMusic(kFadeMs);
        return;
    }
    std::string why;
    if (!s.audio->PlayMusic(path, CueLoops(cue), kFadeMs, why)) {
        // Passing the file check does not prove that it decodes; marking it here stops later tries
        // and repeated log lines.
        s.music[i] = FileState::Bad;
        Note(std::string("music ") + CueName(cue) + " did not play (" + why + "); silent without it");
    }
}

}  // namespace

void StopMusic() {
    AudioState& s = State();
    // holdUntil may stay as it is, since Holding is false while the music is None.
    s.record.music = s.record.queued = MusicCue::None;
    if (s.open) s.audio->StopMusic(kFadeMs);
}

void PlayEffect(SoundCue cue) {
    AudioState& s = State();
    const size_t i = static_cast<size_t>(cue);
    if (i >= std::size(kSounds)) return;
    AudioRecord& r = s.record;
    // The oldest entry makes room, so `recent` keeps the latest kRecentEffects cues while
    // effectCount goes on counting.
    if (r.recent.size() >= kRecentEffects) r.recent.erase(r.recent.begin());
    r.recent.push_back(cue);
    ++r.effectCount;
    // Comes after the recording, so a muted effect is still counted, but its file is not checked
    // yet.
    if (!s.open || Config().mute || Config().effectVolume == 0) return;
    const std::string path = CueFile(cue);
    if (!Playable(s.sounds[i], CueName(cue), path)) return;
    std::string why;
    if (!s.audio->PlayEffect(path, why)) {
        s.sounds[i] = FileState::Bad;
        Note(std::string("sound ") + CueName(cue) + " did not play (" + why + "); silent without it");
    }
}

void ApplySoundVolumes() {
    AudioState& s = State();
    if (!s.audio) return;
    const Settings& c = Config();
    // Mute sends zero volumes and leaves the settings alone, so unmuting brings the old levels
    // back; the music is not stopped.
    s.audio->SetVolumes(c.mute ? 0 : c.musicVolume, c.mute ? 0 : c.effectVolume);
}

void ToggleMute() {
    Settings& c = Config();
    // Changed in memory first: if the file cannot be written, the change still holds for this run.
    c.mute = c.mute ? 0 : 1;
    ApplySoundVolumes();
    if (!WriteProfileString(StartupIniPath(), "Startup", "Mute", std::to_string(c.mute)))
        WriteLog(2, "ToggleMute", "the settings file could not be written", c.mute);
}

const AudioRecord& AudioHeard() { return State().record; }

// Clears the record, the hold and the file verdicts but keeps the device and whether it is open,
// so it need not be opened again.
void ResetAudio() {
    AudioState& s = State();
    plat::Audio* audio = s.audio;
    const bool open = s.open;
    s = AudioState{};
    s.audio = audio;
    s.open = open;
    s.record.device = open;
}

}  // namespace kv
