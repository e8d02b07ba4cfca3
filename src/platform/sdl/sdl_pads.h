// Game controllers for the SDL window: plugged in and out at any time, any
// number at once; the d-pad and the left stick move with the repeat of a
// held arrow key; a virtual controller lets scripts press buttons.
#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/platform.h"

namespace plat {

class Pads {
public:
    ~Pads();
    // Starts SDL's controller support; without it the window still works.
    void Init();

    // A controller event (plug, unplug, button, stick): true when it was
    // one. out holds a PadButton event when it was a press.
    bool Take(const SDL_Event& ev, Event& out, Uint32 now);
    // A held direction whose repeat is due now.
    bool Repeat(Event& out, Uint32 now);
    // Milliseconds until the next repeat; -1 when nothing is held.
    int NextRepeatIn(Uint32 now) const;

    bool PressVirtual(int button, bool down);
    int Connected() const { return static_cast<int>(open_.size()); }

    // How long a direction is held before it repeats, and how often then:
    // about what a keyboard does with a held arrow.
    static constexpr Uint32 kRepeatDelayMs = 400;
    static constexpr Uint32 kRepeatEveryMs = 80;

private:
    struct Held {
        SDL_JoystickID who;
        int button;
        Uint32 next;
    };
    void Open(int deviceIndex);
    void Close(SDL_JoystickID who);
    void Hold(SDL_JoystickID who, int button, Uint32 now);
    void Release(SDL_JoystickID who, int button);
    bool Stick(SDL_JoystickID who, int axis, int value, Event& out, Uint32 now);

    bool ready_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    std::vector<Held> held_;
    std::map<SDL_JoystickID, int> stickX_, stickY_;  // -1, 0 or 1 on each axis
    SDL_Joystick* virtual_ = nullptr;
};

}  // namespace plat
