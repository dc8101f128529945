// F11: the game on the whole screen and back. SDL's full screen asks the window manager for it;
// where there is none (a bare X server, SDL's offscreen driver) SDL would believe the window
// covers the screen while it kept its size and place, so the window is moved over the screen
// by hand there, and given back its place and size after.
#include <SDL.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#endif

#include <cstring>

#include "engine/core/log.h"
#include "engine/platform/sdl_platform.h"

namespace engine {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Whether an EWMH window manager runs on the window's X display: the root window names a window
// that names itself. libX11 is the one SDL has loaded; nothing more is linked for this.
bool x11WindowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return true;
    auto internAtom =
        reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(x11, "XInternAtom"));
    auto getProperty = reinterpret_cast<decltype(&XGetWindowProperty)>(
        SDL_LoadFunction(x11, "XGetWindowProperty"));
    auto release = reinterpret_cast<decltype(&XFree)>(SDL_LoadFunction(x11, "XFree"));
    bool runs = true;  // when it cannot tell, SDL's way
    if (internAtom && getProperty && release) {
        Display* display = info.info.x11.display;
        const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        auto checkWindowOf = [&](Window of) -> Window {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, left = 0;
            unsigned char* data = nullptr;
            Window found = 0;
            if (getProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &items,
                            &left, &data) == Success &&
                type == XA_WINDOW && format == 32 && items == 1 && data)
                std::memcpy(&found, data, sizeof found);
            if (data) release(data);
            return found;
        };
        const Window manager = checkWindowOf(DefaultRootWindow(display));
        runs = manager != 0 && checkWindowOf(manager) == manager;
    }
    SDL_UnloadObject(x11);
    return runs;
}
#endif

// Whether SDL's full screen will really cover the screen.
bool systemDoesFullScreen(SDL_Window* window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    if (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (std::strcmp(driver, "x11") == 0) return x11WindowManagerRuns(window);
#endif
    (void)window;
    return true;
}

}  // namespace

bool SdlPlatform::isFullScreen() const {
    return coversTheScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The size change follows as a window event, which fits the game's area to it.
void SdlPlatform::toggleFullScreen() {
    if (coversTheScreen_) {
        coversTheScreen_ = false;
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return;
    }
    const bool full = isFullScreen();
    if (!full) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    if (full || systemDoesFullScreen(window_)) {
        if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            log("Cannot switch the full screen %s: %s", full ? "off" : "on", SDL_GetError());
        return;
    }
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) != 0) {
        log("Cannot switch the full screen on: %s", SDL_GetError());
        return;
    }
    coversTheScreen_ = true;
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
}

}  // namespace engine
