// The menu screens' touch gate: it switches all of the game's touch and key input, not only the
// screen's own listeners.
#pragma once

#include "engine/core/node.h"
#include "engine/events/touch.h"

namespace screens {

void disableInput();
void enableInput();
// Input off now and back on after `seconds` (a pending re-enable is replaced), timed on `owner`.
void holdInputOff(engine::Node& owner, float seconds);

// The touch's location in the node's own space.
engine::Vec2 touchPointIn(const engine::Node& node, const engine::Touch& touch);

// "pos[n]=Vec2(x,y);": lets a designer collect positions by tapping.
void logTouchEnd(int& counter, engine::Vec2 point);

}  // namespace screens
