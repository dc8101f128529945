// Feeds the engine the way a platform does: frames of game time, one finger in window pixels,
// key releases and the lifecycle. Shared by the desktop runner and the tests.
#pragma once

#include "engine/core/geometry.h"
#include "engine/events/touch.h"

namespace engine {

class Driver {
public:
    // One frame's game time. The second frame's tick first writes the settings the launch
    // changed, in one flush: the first frame is on screen by then, and its files' syncs do not
    // hold it back.
    void tick(float dt);
    // A second down while the finger is down is ignored; moves and ups without one too.
    void touchDown(Vec2 view);
    void touchMove(Vec2 view);
    void touchUp(Vec2 view);
    void touchCancel(Vec2 view);
    bool isTouching() const { return down_; }
    void keyRelease(KeyCode key);
    void enterBackground();
    void enterForeground();

private:
    bool down_ = false;
    int ticks_ = 0;  // up to the second
};

}  // namespace engine
