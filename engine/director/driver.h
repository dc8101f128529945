// Feeds the engine the way a platform does: frames of game time, one finger in window pixels,
// key releases and the lifecycle. Shared by the desktop runner and the tests.
#pragma once

#include "engine/core/geometry.h"
#include "engine/events/touch.h"

namespace engine {

class Director;
class SettingsStore;

class Driver {
public:
    // The director it ticks and sends input to, and the settings it flushes between frames.
    Driver(Director& director, SettingsStore& settings)
        : director_(director), settings_(settings) {}

    // One frame's game time. A frame after the first begins with the flush the settings were
    // asked for (the launch's, once the first frame is on screen).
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
    Touch touchAt(Vec2 view) const;

    Director& director_;
    SettingsStore& settings_;
    bool down_ = false;
    bool ticked_ = false;
};

}  // namespace engine
