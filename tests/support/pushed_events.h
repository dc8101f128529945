// SDL events a test pushes as a user's mouse would make them, for the platform to read.
#pragma once

#include <SDL.h>

// A mouse move (x, y in window points) or a press or release of `button` there.
inline void pushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button;
    }
    SDL_PushEvent(&e);
}
