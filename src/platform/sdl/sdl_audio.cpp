// The mixer on the sound device: music streamed from its file, effects
// decoded once and kept. A device that cannot be had leaves the game silent.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/platform.h"

namespace plat {

namespace {

constexpr int kChannels = 16;  // effects that can sound at once
constexpr int kChunkFrames = 2048;
// The rate and the one channel the sounds are made in: the mixer then
// neither resamples nor keeps two copies of each decoded effect.
constexpr int kRate = 22050;

int MixLevel(int percent) { return std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100; }

class SdlAudio final : public Audio {
public:
    ~SdlAudio() override {
        // A timer that is firing right now clears timer_ once it is done;
        // nothing is freed under it.
        for (;;) {
            SDL_TimerID id = 0;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                id = timer_;
            }
            if (!id) break;
            if (SDL_RemoveTimer(id)) break;
            SDL_Delay(1);
        }
        if (!ok_) return;
        std::lock_guard<std::mutex> lock(mutex_);
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        if (current_) Mix_FreeMusic(current_);
        if (pending_) Mix_FreeMusic(pending_);
        for (auto& [path, chunk] : effects_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open(std::string& note) override {
        if (tried_) return ok_;
        tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            note = std::string("no sound: ") + SDL_GetError();
            return false;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 1, kChunkFrames) != 0) {
            note = std::string("no sound: the device did not open (") + Mix_GetError() + ")";
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kChannels);
        const char* driver = SDL_GetCurrentAudioDriver();
        if (driver && std::strcmp(driver, "dummy") == 0) note = "sound goes to the dummy driver: nothing is heard";
        ok_ = true;
        Mix_VolumeMusic(music_);
        Mix_Volume(-1, effect_);
        return true;
    }

    bool PlayMusic(const std::string& path, bool loop, int fadeMs, std::string& why) override {
        if (!ok_) return true;
        Mix_Music* next = Mix_LoadMUS(path.c_str());
        if (!next) {
            why = Mix_GetError();
            return false;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        if (pending_) Mix_FreeMusic(pending_);  // never started: a quicker change of screen
        pending_ = next;
        pendingLoop_ = loop;
        fadeMs_ = std::max(0, fadeMs);
        if (Mix_PlayingMusic() && fadeMs_ > 0) {
            // Fading in the next piece would wait for this fade inside the
            // mixer; a timer starts it once the fade is over instead.
            if (!Mix_FadingMusic()) Mix_FadeOutMusic(fadeMs_);
            if (!timer_) timer_ = SDL_AddTimer(static_cast<Uint32>(fadeMs_ + 20), StartPendingSoon, this);
            if (timer_) return true;
        }
        StartPending();
        return true;
    }

    void StopMusic(int fadeMs) override {
        if (!ok_) return;
        std::lock_guard<std::mutex> lock(mutex_);
        if (pending_) Mix_FreeMusic(pending_);
        pending_ = nullptr;
        if (fadeMs > 0)
            Mix_FadeOutMusic(fadeMs);
        else
            Mix_HaltMusic();
    }

    bool PlayEffect(const std::string& path, std::string& why) override {
        if (!ok_) return true;
        auto it = effects_.find(path);
        if (it == effects_.end()) {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            if (!chunk) why = Mix_GetError();
            it = effects_.emplace(path, chunk).first;  // a bad file is not read again
        }
        if (!it->second) {
            if (why.empty()) why = "the file did not decode";
            return false;
        }
        Mix_PlayChannel(-1, it->second, 0);  // every channel busy: this one is dropped
        return true;
    }

    void SetVolumes(int music, int effects) override {
        music_ = MixLevel(music);
        effect_ = MixLevel(effects);
        if (!ok_) return;
        Mix_VolumeMusic(music_);
        Mix_Volume(-1, effect_);
    }

private:
    // Called with the lock held: the piece waiting starts now.
    void StartPending() {
        if (!pending_) return;
        Mix_HaltMusic();
        if (current_) Mix_FreeMusic(current_);
        current_ = pending_;
        pending_ = nullptr;
        Mix_FadeInMusic(current_, pendingLoop_ ? -1 : 1, fadeMs_);
        Mix_VolumeMusic(music_);
    }

    // On SDL's timer thread, never the mixing one, so it may call the mixer.
    static Uint32 StartPendingSoon(Uint32, void* self) {
        auto* a = static_cast<SdlAudio*>(self);
        std::lock_guard<std::mutex> lock(a->mutex_);
        a->timer_ = 0;
        a->StartPending();
        return 0;
    }

    bool tried_ = false, ok_ = false;
    std::mutex mutex_;
    Mix_Music* current_ = nullptr;
    Mix_Music* pending_ = nullptr;
    bool pendingLoop_ = true;
    int fadeMs_ = 0;
    SDL_TimerID timer_ = 0;
    int music_ = MixLevel(70), effect_ = MixLevel(80);
    std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace

std::unique_ptr<Audio> MakeSdlAudio() { return std::make_unique<SdlAudio>(); }

}  // namespace plat
