// What input scripts (and the window) can do to a running game. Points are canvas points.
#pragma once

#include <string>

#include "desktop/script.h"
#include "engine/core/geometry.h"

namespace desktop {

class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    virtual void down(engine::Vec2 canvas) = 0;
    virtual void move(engine::Vec2 canvas) = 0;
    virtual void up(engine::Vec2 canvas) = 0;
    virtual void cancel(engine::Vec2 canvas) = 0;
    virtual void backKey() = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    virtual void host(HostCallback callback, bool result) = 0;
    // Saves the frame drawn at the end of the current frame.
    virtual void shot(const std::string& file) = 0;
};

}  // namespace desktop
