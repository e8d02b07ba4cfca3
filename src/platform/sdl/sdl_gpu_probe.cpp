/*
 * Looks at an environment variable, then at the extensions the X server offers; a check that
 * cannot be completed answers false, so a GPU is presumed.
 */
#include "sdl_gpu_probe.h"

#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace plat {

bool DisplayWithoutGpu(SDL_Window* window) {
    if (std::getenv("LIBGL_ALWAYS_SOFTWARE")) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return false;
    SDL_SysWMinfo wm;
    // SDL reads this version before it fills the struct, so it must be set first.
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return false;
    // libX11 is already loaded by SDL; its extension query is all we need.
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return false;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
    bool gpu = true;
    if (query) {
        gpu = false;
        // One match is enough: with DRI2 alone, gpu ends true and the function returns false.
        for (const char* ext : {"DRI3", "DRI2", "NV-GLX"}) {
            int op = 0, event = 0, error = 0;
            if (query(wm.info.x11.display, ext, &op, &event, &error)) gpu = true;
        }
    }
    SDL_UnloadObject(x11);
    return !gpu;
}

}  // namespace plat
