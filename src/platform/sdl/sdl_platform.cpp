// The window players use: SDL2 window, renderer and input.
#include <SDL.h>

#include <algorithm>

#include "../platform.h"
#include "sdl_overlay.h"

namespace plat {

namespace {

constexpr Uint32 kTimerPeriodMs = 1500;

int ToVirtualKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return vk::F1 + (k - SDLK_F1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
    switch (k) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return vk::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return vk::Return;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return 17;
        case SDLK_LALT:
        case SDLK_RALT: return 18;
        case SDLK_PAUSE: return 19;
        case SDLK_CAPSLOCK: return 20;
        case SDLK_ESCAPE: return vk::Esc;
        case SDLK_SPACE: return vk::Space;
        case SDLK_PAGEUP: return vk::PageUp;
        case SDLK_PAGEDOWN: return vk::PageDown;
        case SDLK_END: return vk::End;
        case SDLK_HOME: return vk::Home;
        case SDLK_LEFT: return vk::Left;
        case SDLK_UP: return vk::Up;
        case SDLK_RIGHT: return vk::Right;
        case SDLK_DOWN: return vk::Down;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return 46;
        case SDLK_KP_0: return 96;
        case SDLK_NUMLOCKCLEAR: return 144;
        case SDLK_SCROLLLOCK: return 145;
        case SDLK_SEMICOLON: return 186;
        case SDLK_EQUALS: return 187;
        case SDLK_COMMA: return 188;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_BACKQUOTE: return 192;
        case SDLK_LEFTBRACKET: return 219;
        case SDLK_BACKSLASH: return 220;
        case SDLK_RIGHTBRACKET: return 221;
        case SDLK_QUOTE: return 222;
        default: return 0;
    }
}

Uint32 PushTimerEvent(Uint32 interval, void* param) {
    SDL_Event ev{};
    ev.type = *static_cast<Uint32*>(param);
    SDL_PushEvent(&ev);
    return interval;
}

class SdlPlatform final : public Platform {
public:
    ~SdlPlatform() override {
        Close();
        if (initialised_) SDL_Quit();
    }

    bool Open(const WindowSpec& request) override {
        if (!initialised_ && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return false;
        initialised_ = true;
        Close();  // a second try replaces what the first left
        if (!TryOpen(request)) {
            Close();
            return false;
        }
        return true;
    }

private:
    void Close() {
        if (timer_) SDL_RemoveTimer(timer_);
        overlay_.reset();
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        timer_ = 0;
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
    }

    bool TryOpen(const WindowSpec& request) {
        title_ = request.title;
        fullscreen_ = request.fullscreen;
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (request.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        // The menu bar sits above the client area: the window grows by it.
        overlay_ = std::make_unique<Overlay>(!request.fullscreen);
        bar_ = overlay_->BarHeight();
        window_ = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, request.width,
                                   request.height + bar_, flags);
        if (!window_) return false;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return false;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH);
        if (!texture_) return false;
        if (!overlay_->Attach(window_, renderer_)) return false;
        timerEvent_ = SDL_RegisterEvents(1);
        timer_ = SDL_AddTimer(kTimerPeriodMs, PushTimerEvent, &timerEvent_);
        SDL_StartTextInput();
        return true;
    }

public:
    void ClientSize(int& width, int& height) const override {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        height = std::max(0, height - bar_);
    }
    std::string Title() const override { return title_; }
    bool Fullscreen() const override { return fullscreen_; }

    void Present(const uint32_t* pixels) override {
        SDL_UpdateTexture(texture_, nullptr, pixels, kScreenW * 4);
        Redraw();
    }

    void SetMenuBar(const std::vector<MenuItem>& bar) override {
        if (!overlay_) return;
        overlay_->SetMenuBar(bar);
        Redraw();
    }
    void ShowDialog(const DialogView& view) override {
        if (!overlay_) return;
        overlay_->ShowDialog(view);
        Redraw();
    }

private:
    // The last game picture below the bar, then the bar and any dialog.
    void Redraw() {
        if (!renderer_) return;
        int w = 0, h = 0;
        ClientSize(w, h);
        // Isotropic scale, anchored top-left: the mouse mapping relies on it.
        const double scale = std::min(w / double(kScreenW), h / double(kScreenH));
        SDL_Rect dst{0, bar_, int(kScreenW * scale), int(kScreenH * scale)};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
        if (overlay_) overlay_->Draw();
        SDL_RenderPresent(renderer_);
    }

public:
    bool NextEvent(Event& out, int timeoutMs) override {
        if (overlay_ && overlay_->Pop(out)) return true;
        // An open menu or dialog wants frames of its own (hover, caret).
        const bool busy = overlay_ && overlay_->Busy();
        const int wait = busy ? std::min(timeoutMs, 30) : timeoutMs;
        SDL_Event ev;
        const int got = wait > 0 ? SDL_WaitEventTimeout(&ev, wait) : SDL_PollEvent(&ev);
        if (!got) {
            if (busy) Redraw();
            return overlay_ && overlay_->Pop(out);
        }
        out = Event{};
        if (overlay_ && ev.type != timerEvent_) {
            const int key = ev.type == SDL_KEYDOWN ? ToVirtualKey(ev.key.keysym.sym) : 0;
            const bool taken = overlay_->Take(ev, key);
            const bool input = ev.type == SDL_MOUSEMOTION || ev.type == SDL_MOUSEBUTTONDOWN ||
                               ev.type == SDL_MOUSEBUTTONUP || ev.type == SDL_MOUSEWHEEL || ev.type == SDL_KEYDOWN ||
                               ev.type == SDL_KEYUP || ev.type == SDL_TEXTINPUT;
            if (input) Redraw();
            if (taken) return true;  // Type::None: the bar or a dialog had it
        }
        if (ev.type == timerEvent_) {
            out.type = Event::Type::Timer;
            return true;
        }
        switch (ev.type) {
            case SDL_QUIT: out.type = Event::Type::Quit; return true;
            case SDL_KEYDOWN:
                out.type = Event::Type::KeyDown;
                out.key = ToVirtualKey(ev.key.keysym.sym);
                if (out.key == 0) out.type = Event::Type::None;
                return true;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
                if (ev.button.button == SDL_BUTTON_LEFT)
                    out.type = down ? Event::Type::LeftDown : Event::Type::LeftUp;
                else if (ev.button.button == SDL_BUTTON_RIGHT)
                    out.type = down ? Event::Type::RightDown : Event::Type::RightUp;
                out.x = ev.button.x;
                out.y = ev.button.y - bar_;
                return true;
            }
            case SDL_MOUSEWHEEL:
                out.type = Event::Type::Wheel;
                out.wheel = ev.wheel.y > 0 ? 120 : 65536 - 120;
                return true;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    out.type = Event::Type::Expose;
                return true;
            default: return true;
        }
    }

    uint32_t Ticks() override { return SDL_GetTicks(); }
    void Sleep(int ms) override { SDL_Delay(static_cast<Uint32>(std::max(0, ms))); }

    void MessageBox(const std::string& title, const std::string& text) override {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_);
    }

    bool StartProgram(const std::vector<std::string>& argv) override { return SpawnDetached(argv); }
    bool Headless() const override { return false; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_TimerID timer_ = 0;
    Uint32 timerEvent_ = 0;
    std::unique_ptr<Overlay> overlay_;
    int bar_ = 0;
    std::string title_;
    bool fullscreen_ = false;
    bool initialised_ = false;
};

}  // namespace

std::unique_ptr<Platform> MakeSdlPlatform() { return std::make_unique<SdlPlatform>(); }

}  // namespace plat
