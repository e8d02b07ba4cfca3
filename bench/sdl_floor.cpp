// The floor a start-up is measured against: a program that loads SDL,
// initialises it and quits, nothing else.
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    SDL_Quit();
    return 0;
}
