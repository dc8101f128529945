/*
 * Hands SDL the device's screen rules: flags for the caller's window, orientations as a global
 * hint.
 */
#include "engine/platform/device_screen.h"

#include <SDL.h>

namespace engine {

uint32_t deviceWindowFlags() {
    return SDL_WINDOW_FULLSCREEN | SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
}

void setDeviceOrientations() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, kDeviceOrientations);
}

}  // namespace engine
