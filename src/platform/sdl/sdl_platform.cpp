// The window players use: SDL2 window, renderer and input.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/frame_copies.h"
#include "platform/platform.h"
#include "sdl_gpu_probe.h"
#include "sdl_overlay.h"
#include "sdl_pads.h"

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

// True when the renderer draws through OpenGL that the processor computes
// (no graphics hardware): SDL's own software renderer does the same work
// with far less memory and can show just the part of the window that
// changed.
bool RendersOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const unsigned char* name = getString(0x1F01);  // GL_RENDERER
    if (!name) return false;
    const std::string r(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader"})
        if (r.find(soft) != std::string::npos) return true;
    return false;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

class SdlPlatform final : public Platform {
public:
    ~SdlPlatform() override {
        Close();
        pads_.reset();
        if (initialised_) SDL_Quit();
    }

    bool Open(const WindowSpec& request) override {
        if (!initialised_ && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return false;
        initialised_ = true;
        if (!pads_) {
            pads_ = std::make_unique<Pads>();
            pads_->Init();
        }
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
        software_ = false;
    }

    // The renderer, the game's texture and the overlay on it. In software
    // mode all three draw into the window's own surface, which a change of
    // size replaces: then they are made again.
    bool MakeRenderer() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        texture_ = nullptr;
        renderer_ = nullptr;
        const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
        if (!software_ && !chosen && DisplayWithoutGpu(window_)) software_ = true;
        if (!software_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            // A renderer chosen by the player's SDL settings is left as it is.
            if (renderer_ && !chosen && RendersOnTheProcessor(renderer_)) {
                SDL_DestroyRenderer(renderer_);
                renderer_ = nullptr;
                software_ = true;
            }
        }
        if (!renderer_) {
            software_ = true;
            // The window's own pixels, not a hidden accelerated renderer.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            SDL_Surface* surface = SDL_GetWindowSurface(window_);
            if (surface) renderer_ = SDL_CreateSoftwareRenderer(surface);
        }
        if (!renderer_) return false;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH);
        if (!texture_) return false;
        SDL_UpdateTexture(texture_, nullptr, frames_.shown(), kScreenW * 4);
        if (overlay_ && !overlay_->Attach(window_, renderer_)) return false;
        MarkAll();
        return true;
    }

    bool TryOpen(const WindowSpec& request) {
        title_ = request.title;
        fullscreen_ = request.fullscreen;
        quitAfterFirstFrame_ = request.quitAfterFirstFrame;
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (request.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        // The menu bar sits above the client area: the window grows by it.
        // Full screen keeps it too, over a strip of the screen, so that the
        // settings and the files stay within reach there.
        overlay_ = std::make_unique<Overlay>(true);
        bar_ = overlay_->BarHeight();
        window_ = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, request.width,
                                   request.height + bar_, flags);
        if (!window_) return false;
        frames_ = FrameCopies{};
        if (!MakeRenderer()) return false;
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
            frameMs_ = std::max<Uint32>(1, 1000 / static_cast<Uint32>(mode.refresh_rate));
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

    // Takes the frame; it is shown once the waiting input is handled, at
    // most once per displayed frame.
    void Present(const uint32_t* pixels) override { frames_.Give(pixels); }
    void PresentPart(const uint32_t* pixels, const Box& part) override { frames_.GivePart(pixels, part); }

    void SetMenuBar(const std::vector<MenuItem>& bar) override {
        if (!overlay_) return;
        overlay_->SetMenuBar(bar);
        overlayFrames_ = kSettleFrames;
    }
    void ShowDialog(const DialogView& view) override {
        if (!overlay_) return;
        overlay_->ShowDialog(view);
        overlayFrames_ = kSettleFrames;
    }

private:
    // Frames the overlay is drawn after input or a change: its layout takes
    // a frame or two to settle (hover, menus opening, dialogs sizing).
    static constexpr int kSettleFrames = 3;

    void MarkAll() { wholeWindow_ = true; }

    // The frame taken last against the one shown: only the rows and columns
    // that differ go to the texture.
    void TakePending() {
        if (!frames_.waiting() || !texture_) return;
        pictureTaken_ = true;
        const Box b = frames_.Take();
        if (b.empty()) return;  // nothing changed
        const SDL_Rect changed{b.x, b.y, b.w, b.h};
        SDL_UpdateTexture(texture_, &changed, frames_.shown() + size_t(b.y) * kScreenW + b.x, kScreenW * 4);
        gameChanged_ = Union(gameChanged_, changed);
    }
    bool FrameWanted() const {
        return wholeWindow_ || overlayFrames_ > 0 || frames_.waiting() || gameChanged_.w > 0 ||
               (overlay_ && overlay_->KeysWaiting());
    }

    // Where the 800 x 600 picture lies in the window.
    SDL_Rect GameArea() const {
        int w = 0, h = 0;
        ClientSize(w, h);
        // Isotropic scale, anchored top-left: the mouse mapping relies on it.
        const double scale = std::min(w / double(kScreenW), h / double(kScreenH));
        return SDL_Rect{0, bar_, int(kScreenW * scale), int(kScreenH * scale)};
    }

    // The last game picture below the bar, then the bar and any dialog.
    void Redraw() {
        lastFrame_ = SDL_GetTicks();
        pointerMoved_ = false;
        if (overlayFrames_ > 0) --overlayFrames_;
        if (!renderer_) return;
        TakePending();
        const SDL_Rect dst = GameArea();
        if (overlay_) overlay_->Build();
        const SDL_Rect overlayNow = overlay_ ? overlay_->Bounds() : SDL_Rect{0, 0, 0, 0};
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Rect region{0, 0, w, h};
        if (software_ && !wholeWindow_) {
            // The changed part of the game picture in window pixels, and what
            // the overlay covered before and covers now.
            SDL_Rect game{0, 0, 0, 0};
            if (gameChanged_.w > 0) {
                const double sx = dst.w / double(kScreenW), sy = dst.h / double(kScreenH);
                const int x0 = dst.x + int(std::floor(gameChanged_.x * sx)) - 1;
                const int y0 = dst.y + int(std::floor(gameChanged_.y * sy)) - 1;
                const int x1 = dst.x + int(std::ceil((gameChanged_.x + gameChanged_.w) * sx)) + 1;
                const int y1 = dst.y + int(std::ceil((gameChanged_.y + gameChanged_.h) * sy)) + 1;
                game = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
            }
            region = Union(Union(game, overlayBefore_), overlayNow);
            const SDL_Rect all{0, 0, w, h};
            if (!SDL_IntersectRect(&region, &all, &region)) region = SDL_Rect{0, 0, 0, 0};
        }
        gameChanged_ = SDL_Rect{0, 0, 0, 0};
        wholeWindow_ = false;
        overlayBefore_ = overlayNow;
        if (region.w <= 0 || region.h <= 0) return;
        if (software_) SDL_RenderSetClipRect(renderer_, &region);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
        if (software_) SDL_RenderSetClipRect(renderer_, nullptr);
        if (overlay_) overlay_->Render();
        if (software_) {
            SDL_RenderFlush(renderer_);
            SDL_UpdateWindowSurfaceRects(window_, &region, 1);
        } else {
            SDL_RenderPresent(renderer_);
        }
        if (quitAfterFirstFrame_ && pictureTaken_) EndAfterFirstFrame();
    }

    // Leaves at once, as a measured start ends: what the next start reads
    // is written and the window closed. SDL is not shut down: closing the
    // sound device waits out the buffer its thread is playing (a fifth of
    // a second with the dummy driver), which is no part of a start.
    [[noreturn]] void EndAfterFirstFrame() {
        SaveGlyphStore();
        Close();
        std::fflush(nullptr);
        std::_Exit(0);
    }

    // An SDL event turned into the game's; false when the game has nothing
    // to see (pointer motion, what the bar or a dialog took).
    bool Translate(const SDL_Event& ev, Event& out) {
        out = Event{};
        if (ev.type == timerEvent_) {
            out.type = Event::Type::Timer;
            return true;
        }
        if (pads_ && pads_->Take(ev, out, SDL_GetTicks())) return out.type == Event::Type::PadButton;
        if (ev.type == SDL_WINDOWEVENT) {
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && software_) MakeRenderer();
            if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                MarkAll();
        }
        if (overlay_) {
            // Whether the bar or a dialog takes a press depends on what lies
            // under the pointer now: after motion that no frame has drawn, lay out a
            // frame first (nothing is shown) so that the answer is current.
            const bool press =
                ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP || ev.type == SDL_MOUSEWHEEL;
            const int pressY = ev.type == SDL_MOUSEWHEEL ? 0 : ev.button.y;
            if (press && pointerMoved_ && overlay_->MayTakePressAt(pressY)) {
                overlay_->Build();
                pointerMoved_ = false;
            }
            if (ev.type == SDL_MOUSEMOTION) pointerMoved_ = true;
            const int key = ev.type == SDL_KEYDOWN ? ToVirtualKey(ev.key.keysym.sym) : 0;
            const bool taken = overlay_->Take(ev, key);
            const bool input = ev.type == SDL_MOUSEMOTION || ev.type == SDL_MOUSEBUTTONDOWN ||
                               ev.type == SDL_MOUSEBUTTONUP || ev.type == SDL_MOUSEWHEEL || ev.type == SDL_KEYDOWN ||
                               ev.type == SDL_KEYUP || ev.type == SDL_TEXTINPUT ||
                               (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_LEAVE);
            // Only the overlay follows the pointer, and only the last place
            // matters: motion costs no frame of its own.
            if (input) overlayFrames_ = kSettleFrames;
            if (taken) return false;
        }
        switch (ev.type) {
            case SDL_QUIT: out.type = Event::Type::Quit; return true;
            case SDL_KEYDOWN:
                out.type = Event::Type::KeyDown;
                out.key = ToVirtualKey(ev.key.keysym.sym);
                return out.key != 0;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
                if (ev.button.button == SDL_BUTTON_LEFT)
                    out.type = down ? Event::Type::LeftDown : Event::Type::LeftUp;
                else if (ev.button.button == SDL_BUTTON_RIGHT)
                    out.type = down ? Event::Type::RightDown : Event::Type::RightUp;
                else
                    return false;
                out.x = ev.button.x;
                out.y = ev.button.y - bar_;
                return true;
            }
            case SDL_MOUSEWHEEL:
                // Only a turn up or down scrolls the game; a sideways scroll
                // (a tilted wheel, a touchpad swept across) means nothing here.
                if (std::abs(ev.wheel.y) <= std::abs(ev.wheel.x)) return false;
                out.type = Event::Type::Wheel;
                out.wheel = ev.wheel.y > 0 ? 120 : 65536 - 120;
                return true;
            case SDL_WINDOWEVENT:
                if (ev.window.event != SDL_WINDOWEVENT_EXPOSED && ev.window.event != SDL_WINDOWEVENT_SIZE_CHANGED)
                    return false;
                out.type = Event::Type::Expose;
                return true;
            default: return false;
        }
    }

public:
    // Input first: every waiting event is taken before anything is drawn;
    // a frame is drawn only when the queue is empty, something changed and
    // a display frame has passed since the last one. Then the wait blocks on
    // the queue until an event, the next frame or the timeout.
    bool NextEvent(Event& out, int timeoutMs) override {
        const Uint32 start = SDL_GetTicks();
        for (;;) {
            if (overlay_ && overlay_->Pop(out)) return true;
            SDL_Event ev;
            if (SDL_PollEvent(&ev)) {
                if (Translate(ev, out)) return true;
                continue;
            }
            const Uint32 now = SDL_GetTicks();
            // A held direction repeats once the queue holds nothing newer.
            if (pads_ && pads_->Repeat(out, now)) return true;
            const Uint32 spent = now - start;
            Uint32 wait = timeoutMs > 0 && spent < static_cast<Uint32>(timeoutMs) ? timeoutMs - spent : 0;
            const int repeatIn = pads_ ? pads_->NextRepeatIn(now) : -1;
            if (repeatIn >= 0) wait = std::min(wait, static_cast<Uint32>(std::max(1, repeatIn)));
            if (FrameWanted()) {
                const Uint32 since = now - lastFrame_;
                if (since >= frameMs_) {
                    Redraw();
                    continue;  // the frame may have made events (a menu item chosen)
                }
                wait = std::min(wait, frameMs_ - since);
                if (wait == 0 && timeoutMs <= 0) return false;
            }
            if (wait == 0) return false;
            if (SDL_WaitEventTimeout(&ev, static_cast<int>(wait)) && Translate(ev, out)) return true;
        }
    }

    uint32_t Ticks() override { return SDL_GetTicks(); }
    void Sleep(int ms) override { SDL_Delay(static_cast<Uint32>(std::max(0, ms))); }

    void MessageBox(const std::string& title, const std::string& text) override {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_);
    }

    bool StartProgram(const std::vector<std::string>& argv) override { return SpawnDetached(argv); }
    bool Headless() const override { return false; }

    bool PressVirtualPad(int button, bool down) override { return pads_ && pads_->PressVirtual(button, down); }
    int PadsConnected() const override { return pads_ ? pads_->Connected() : 0; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_TimerID timer_ = 0;
    Uint32 timerEvent_ = 0;
    std::unique_ptr<Overlay> overlay_;
    std::unique_ptr<Pads> pads_;
    int bar_ = 0;
    std::string title_;
    bool fullscreen_ = false;
    bool initialised_ = false;
    bool quitAfterFirstFrame_ = false;
    bool pictureTaken_ = false;         // a picture of the game has gone to the texture
    bool software_ = false;             // SDL's software renderer on the window's surface
    FrameCopies frames_;                // the game picture as the window has it, and the one waiting
    SDL_Rect gameChanged_{0, 0, 0, 0};  // of the game picture, since the last frame
    SDL_Rect overlayBefore_{0, 0, 0, 0};
    bool wholeWindow_ = true;
    int overlayFrames_ = kSettleFrames;
    Uint32 lastFrame_ = 0;
    Uint32 frameMs_ = 16;
    bool pointerMoved_ = false;  // since the overlay was last laid out
};

}  // namespace

std::unique_ptr<Platform> MakeSdlPlatform() { return std::make_unique<SdlPlatform>(); }

}  // namespace plat
