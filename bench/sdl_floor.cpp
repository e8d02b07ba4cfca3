// The floor a start is measured against: a program that opens a window of
// the game's size (800 x 600 and the menu bar's 24 rows above), shows one
// frame and quits. It draws the way the game draws on the same display:
// without a GPU, SDL's software renderer on the window's own surface;
// otherwise an accelerated renderer, vertical sync on.
//     sdl_floor           (needs a display; SDL_VIDEODRIVER as for the game)
//     sdl_floor --events  (SDL only, no window: the headless start's floor)
#include <SDL.h>

#include <cstring>

#include "sdl/sdl_gpu_probe.h"

namespace {

constexpr int kWidth = 800, kHeight = 600 + 24;

int OneFrame() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_SHOWN);
    if (!window) return 1;
    const bool software = plat::DisplayWithoutGpu(window);
    SDL_Renderer* renderer = nullptr;
    if (software) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (software) {
        SDL_RenderFlush(renderer);
        SDL_UpdateWindowSurface(window);
    } else {
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--events") == 0) {
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
        SDL_Quit();
        return 0;
    }
    return OneFrame();
}
