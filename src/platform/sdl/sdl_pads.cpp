#include "sdl_pads.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

namespace {

// The stick counts as pushed past this much of its travel, and as let go
// below the smaller figure, so that a stick resting near the edge does not
// chatter between the two.
constexpr int kStickOn = 16000;
constexpr int kStickOff = 9000;

int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: return pad::A;
        case SDL_CONTROLLER_BUTTON_B: return pad::B;
        case SDL_CONTROLLER_BUTTON_X: return pad::X;
        case SDL_CONTROLLER_BUTTON_Y: return pad::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return pad::Back;
        case SDL_CONTROLLER_BUTTON_START: return pad::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return pad::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return pad::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return pad::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return pad::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return pad::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return pad::Right;
        default: return -1;
    }
}

SDL_GameControllerButton SdlButtonOf(int button) {
    static const SDL_GameControllerButton kSdl[pad::kCount] = {
        SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP,
        SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,  SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
    return button >= 0 && button < pad::kCount ? kSdl[button] : SDL_CONTROLLER_BUTTON_INVALID;
}

bool Moves(int button) { return button == pad::Up || button == pad::Down || button == pad::Left || button == pad::Right; }

Event Press(int button, SDL_JoystickID who) {
    Event e;
    e.type = Event::Type::PadButton;
    e.key = button;
    e.x = static_cast<int>(who);
    return e;
}

}  // namespace

Pads::~Pads() {
    for (auto& [who, c] : open_) SDL_GameControllerClose(c);
    if (virtual_) SDL_JoystickClose(virtual_);  // the subsystem's end detaches it
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Pads::Init() {
    if (ready_) return;
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Controllers already plugged in arrive as device-added events.
}

void Pads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    const SDL_JoystickID who = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (open_.count(who)) {
        SDL_GameControllerClose(c);  // told twice (at start-up and by the event)
        return;
    }
    open_[who] = c;
}

void Pads::Close(SDL_JoystickID who) {
    auto it = open_.find(who);
    if (it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
    }
    // A pad pulled out while a direction was held must not keep moving.
    held_.erase(std::remove_if(held_.begin(), held_.end(), [&](const Held& h) { return h.who == who; }), held_.end());
    stickX_.erase(who);
    stickY_.erase(who);
}

void Pads::Hold(SDL_JoystickID who, int button, Uint32 now) {
    for (Held& h : held_)
        if (h.who == who && h.button == button) {
            h.next = now + kRepeatDelayMs;
            return;
        }
    held_.push_back(Held{who, button, now + kRepeatDelayMs});
}

void Pads::Release(SDL_JoystickID who, int button) {
    held_.erase(std::remove_if(held_.begin(), held_.end(),
                               [&](const Held& h) { return h.who == who && h.button == button; }),
                held_.end());
}

bool Pads::Stick(SDL_JoystickID who, int axis, int value, Event& out, Uint32 now) {
    const bool across = axis == SDL_CONTROLLER_AXIS_LEFTX;
    int& dir = across ? stickX_[who] : stickY_[who];
    int now_dir = dir;
    if (value <= -kStickOn)
        now_dir = -1;
    else if (value >= kStickOn)
        now_dir = 1;
    else if (std::abs(value) < kStickOff)
        now_dir = 0;
    if (now_dir == dir) return false;
    const int lower = across ? pad::Left : pad::Up, upper = across ? pad::Right : pad::Down;
    if (dir != 0) Release(who, dir < 0 ? lower : upper);
    dir = now_dir;
    if (dir == 0) return false;
    const int button = dir < 0 ? lower : upper;
    Hold(who, button, now);
    out = Press(button, who);
    return true;
}

bool Pads::Take(const SDL_Event& ev, Event& out, Uint32 now) {
    out = Event{};
    switch (ev.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(ev.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(ev.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN: {
            const int b = ButtonOf(ev.cbutton.button);
            if (b < 0) return true;
            if (Moves(b)) Hold(ev.cbutton.which, b, now);
            out = Press(b, ev.cbutton.which);
            return true;
        }
        case SDL_CONTROLLERBUTTONUP: {
            const int b = ButtonOf(ev.cbutton.button);
            if (b >= 0) Release(ev.cbutton.which, b);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                Stick(ev.caxis.which, ev.caxis.axis, ev.caxis.value, out, now);
            return true;
        default: return false;
    }
}

bool Pads::Repeat(Event& out, Uint32 now) {
    for (Held& h : held_) {
        if (static_cast<Sint32>(now - h.next) < 0) continue;
        // From now, not from when it was due: a long handler in between
        // must not let a burst of moves pile up.
        h.next = now + kRepeatEveryMs;
        out = Press(h.button, h.who);
        return true;
    }
    return false;
}

int Pads::NextRepeatIn(Uint32 now) const {
    int soonest = -1;
    for (const Held& h : held_) {
        const int in = std::max(0, static_cast<int>(static_cast<Sint32>(h.next - now)));
        if (soonest < 0 || in < soonest) soonest = in;
    }
    return soonest;
}

bool Pads::PressVirtual(int button, bool down) {
    if (!ready_) return false;
    const SDL_GameControllerButton sdl = SdlButtonOf(button);
    if (sdl == SDL_CONTROLLER_BUTTON_INVALID) return false;
    if (!virtual_) {
        // A virtual pad of the controller kind gets SDL's standard layout:
        // its buttons and axes in the order of SDL's own lists.
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index < 0) return false;
        virtual_ = SDL_JoystickOpen(index);
        if (!virtual_) return false;
        // Opened as a controller at once: a button pressed before its
        // plug-in event is taken would be held from the start and never
        // be seen going down.
        Open(index);
    }
    return SDL_JoystickSetVirtualButton(virtual_, sdl, down ? 1 : 0) == 0;
}

}  // namespace plat
