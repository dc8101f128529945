/*
 * Turns a platform's frames, finger events, key releases and lifecycle calls into calls on the
 * director, its event dispatcher and the current application. The down flag pairs the touch calls,
 * so listeners get one end or cancel at most for each beginning.
 */
#include "engine/director/driver.h"

#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/services/settings_store.h"

namespace engine {

void Driver::tick(float dt) {
    // Tested before the director's tick, so a flush wanted during the first frame waits for the
    // second.
    if (ticked_ && settings_.flushWanted()) settings_.flush();
    ticked_ = true;
    director_.tick(dt);
}

Touch Driver::touchAt(Vec2 view) const {
    return Touch{0, view, director_.viewToCanvas(view)};
}

void Driver::touchDown(Vec2 view) {
    if (down_) return;
    down_ = true;
    director_.events().touchBegan(touchAt(view));
}

void Driver::touchMove(Vec2 view) {
    if (down_) director_.events().touchMoved(touchAt(view));
}

void Driver::touchUp(Vec2 view) {
    if (!down_) return;
    // Cleared before the dispatch, so isTouching is already false while listeners hear the end.
    down_ = false;
    director_.events().touchEnded(touchAt(view));
}

void Driver::touchCancel(Vec2 view) {
    if (!down_) return;
    down_ = false;
    director_.events().touchCancelled(touchAt(view));
}

void Driver::keyRelease(KeyCode key) {
    director_.events().keyReleased(key);
}

void Driver::enterBackground() {
    if (Application* app = Application::current()) app->onEnterBackground();
}

void Driver::enterForeground() {
    if (Application* app = Application::current()) app->onEnterForeground();
}

}  // namespace engine
