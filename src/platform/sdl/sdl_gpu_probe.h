// Whether the window's display has graphics hardware behind its OpenGL.
#pragma once

#include <SDL.h>

namespace plat {

// True when the display's OpenGL would certainly be drawn by the processor:
// an X server without direct rendering (no DRI2, DRI3 or NVIDIA's own
// extension, as under a virtual frame buffer), or software GL asked for by
// the environment. Answered without loading any OpenGL, which alone costs
// tens of megabytes.
bool DisplayWithoutGpu(SDL_Window* window);

}  // namespace plat
