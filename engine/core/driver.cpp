/*
 * Passes frames, input and lifecycle changes on to the director and the current application,
 * keeping touches paired: one began, its moves, then one end or cancel.
 */
#include "engine/core/driver.h"

#include "engine/core/application.h"
#include "engine/core/director.h"

namespace engine {

void Driver::tick(float dt) {
    SettingsStore& settings = Director::instance().settings();
    // Runs before the director's tick, so settings changed in this tick wait for a later one.
    if (ticked_ && settings.flushWanted()) settings.flush();
    ticked_ = true;
    Director::instance().tick(dt);
}

void Driver::touchDown(Vec2 view) {
    if (down_) return;
    down_ = true;
    Director::instance().events().touchBegan(Touch{0, view});
}

void Driver::touchMove(Vec2 view) {
    if (down_) Director::instance().events().touchMoved(Touch{0, view});
}

void Driver::touchUp(Vec2 view) {
    if (!down_) return;
    // Cleared before the event goes out, so a handler asking isTouching() gets false.
    down_ = false;
    Director::instance().events().touchEnded(Touch{0, view});
}

void Driver::touchCancel(Vec2 view) {
    if (!down_) return;
    down_ = false;
    Director::instance().events().touchCancelled(Touch{0, view});
}

void Driver::keyRelease(KeyCode key) {
    Director::instance().events().keyReleased(key);
}

void Driver::enterBackground() {
    // With no current application the change is dropped, not kept for later.
    if (Application* app = Application::current()) app->onEnterBackground();
}

void Driver::enterForeground() {
    if (Application* app = Application::current()) app->onEnterForeground();
}

}  // namespace engine
