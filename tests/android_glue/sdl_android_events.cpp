/*
 * Replays what Android does to an app by pushing SDL events, in a fixed order, on SDL's own queue.
 * The pushed events only wait there until the game polls them, while the GL calls take effect at
 * once. That difference sets the order a test must keep: push the pause, run frames so the game
 * sees it, take the context away, and hand that same context to the resume. The small helpers fill
 * a zeroed event, so a field they don't set reads as zero.
 */
#include "sdl_android_events.h"

namespace glue {

namespace {

void pushWindowEvent(SDL_Window* window, SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

void pushType(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

void pushKey(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&event);
}

void pushButton(SDL_Window* window, SDL_EventType type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(window);
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// The first finger as SDL_SendTouch (SDL_touch.c) posts it: its mouse copy first (which =
// SDL_TOUCH_MOUSEID), then the finger event itself, its place a share of the window's size.
void pushFinger(SDL_Window* window, SDL_EventType type, int x, int y) {
    pushButton(window, type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, x, y);
    // Starting from 1 keeps the divisions below defined even if SDL leaves the sizes unset.
    int w = 1, h = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 0;  // Android's first pointer id
    // A press at x = 512 in a window 1024 wide gives 0.5.
    event.tfinger.x = static_cast<float>(x) / static_cast<float>(w);
    event.tfinger.y = static_cast<float>(y) / static_cast<float>(h);
    event.tfinger.pressure = 1.0f;
    event.tfinger.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

}  // namespace

void pushPause(SDL_Window* window) {
    pushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
    pushType(SDL_APP_WILLENTERBACKGROUND);
    pushType(SDL_APP_DIDENTERBACKGROUND);
}

SDL_GLContext keepGlContext(SDL_Window* window) {
    // Read first: once no context is current, there would be nothing left to return.
    SDL_GLContext kept = SDL_GL_GetCurrentContext();
    SDL_GL_MakeCurrent(window, nullptr);
    return kept;
}

void destroyGlContext(SDL_GLContext context) {
    SDL_GL_DeleteContext(context);
}

SDL_GLContext pushResume(SDL_Window* window, SDL_GLContext kept) {
    pushType(SDL_APP_WILLENTERFOREGROUND);
    pushType(SDL_APP_DIDENTERFOREGROUND);
    pushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
    SDL_GLContext made = nullptr;
    // A negative result means the kept context is gone. The reset event then lands between
    // RESTORED and FOCUS_GAINED, so the game hears of the loss before it has the focus again.
    if (SDL_GL_MakeCurrent(window, kept) < 0) {
        made = SDL_GL_CreateContext(window);
        SDL_GL_MakeCurrent(window, made);
        pushType(SDL_RENDER_DEVICE_RESET);
    }
    pushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED);
    return made;
}

void pushBackKey() {
    pushKey(SDL_KEYDOWN);
    pushKey(SDL_KEYUP);
}

void pushPress(SDL_Window* window, int x, int y) {
    pushFinger(window, SDL_FINGERDOWN, x, y);
}

void pushLift(SDL_Window* window, int x, int y) {
    pushFinger(window, SDL_FINGERUP, x, y);
}

void pushQuitWhilePaused(SDL_Window* window) {
    // Events still unpolled are dropped here, so QUIT is the first thing the game reads.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pushType(SDL_QUIT);
    pushType(SDL_APP_TERMINATING);
    pushType(SDL_APP_WILLENTERFOREGROUND);
    pushType(SDL_APP_DIDENTERFOREGROUND);
    pushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
}

void pushLowMemory() {
    pushType(SDL_APP_LOWMEMORY);
}

}  // namespace glue
