// The SDL platform's touches and mouse: the game follows one pointer, the first finger (or the
// mouse's left button) down, until it lifts or is cancelled, and ignores every other one.
//
// Fingers come as SDL's finger events. SDL also sends a mouse that copies the first finger
// (its events have `which == SDL_TOUCH_MOUSEID`); those are left out, so a touch is heard once,
// by its own id. A real mouse is one more pointer: on a touch screen whose system also moves
// the mouse with the finger, whichever of the two comes first is followed.
//
// A cancelled gesture: SDL 2.26.5's Android glue (SDLSurface.onTouch, android-project's
// SDLSurface.java) sends MotionEvent.ACTION_CANCEL on as ACTION_UP for every pointer, so SDL
// alone cannot tell a system's cancel (an edge swipe, a palm) from a lift. The activity sees the
// cancel first and pushes the event below; the followed finger's next up is then a cancel.
#include <SDL.h>

#include <algorithm>

#include "engine/platform/sdl_platform.h"

namespace engine {

namespace {

// Registered once, the first time either side asks; SDL gives each caller's type its own number.
Uint32 systemCancelledTouchEvent() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

float wholePoint(float share, int size) {
    return static_cast<float>(
        std::clamp(static_cast<int>(share * static_cast<float>(size)), 0, std::max(size - 1, 0)));
}

}  // namespace

void SdlPlatform::pushSystemCancelledTouch() {
    const Uint32 type = systemCancelledTouchEvent();
    if (type == static_cast<Uint32>(-1)) return;
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);  // safe from any thread; nothing to do when SDL is not running
}

bool SdlPlatform::handlePointer(const SDL_Event& event, PlatformInput& input) {
    int w = 0, h = 0;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                pointerDown(kMouse, event.button.x, event.button.y, input);
            else
                pointerUp(kMouse, event.button.x, event.button.y, input);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                pointerMove(kMouse, event.motion.x, event.motion.y, input);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives a finger's place as a share of the window's size in points; it is taken
            // to a whole point inside the window, as SDL's mouse copy of the first finger does
            // (SDL_SendTouch), so a touch lands where it did when the game read that copy.
            SDL_GetWindowSize(window_, &w, &h);
            const float x = wholePoint(event.tfinger.x, w);
            const float y = wholePoint(event.tfinger.y, h);
            const int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN)
                pointerDown(finger, x, y, input);
            else if (event.type == SDL_FINGERMOTION)
                pointerMove(finger, x, y, input);
            else
                pointerUp(finger, x, y, input);
            return true;
        }
        default:
            if (event.type == systemCancelledTouchEvent()) {
                systemCancelled_ = pointer_.following();
                return true;
            }
            return false;
    }
}

void SdlPlatform::pointerDown(int64_t pointer, float windowX, float windowY, PlatformInput& input) {
    // A press on the bars beside the game's area touches nothing.
    if (!inArea(windowX, windowY) || !pointer_.down(pointer)) return;
    systemCancelled_ = false;
    lastPoint_ = areaPoint(windowX, windowY);
    input.touchDown(lastPoint_);
}

void SdlPlatform::pointerMove(int64_t pointer, float windowX, float windowY, PlatformInput& input) {
    if (!pointer_.moves(pointer)) return;
    lastPoint_ = areaPoint(windowX, windowY);
    // SDL keeps reporting a held button outside the window; the finger has left.
    if (!inArea(windowX, windowY)) {
        pointer_.ends(pointer);
        input.touchCancel(lastPoint_);
    } else {
        input.touchMove(lastPoint_);
    }
}

void SdlPlatform::pointerUp(int64_t pointer, float windowX, float windowY, PlatformInput& input) {
    if (!pointer_.ends(pointer)) return;
    lastPoint_ = areaPoint(windowX, windowY);
    if (inArea(windowX, windowY) && !systemCancelled_)
        input.touchUp(lastPoint_);
    else
        input.touchCancel(lastPoint_);
    systemCancelled_ = false;
}

// The mouse left the window with its button down.
void SdlPlatform::pointerLeft(int64_t pointer, PlatformInput& input) {
    if (pointer_.ends(pointer)) input.touchCancel(lastPoint_);
}

}  // namespace engine
