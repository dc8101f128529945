// The menu screens' touch gate: it switches all of the game's touch and key input, not only the
// screen's own listeners.
#pragma once

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/events/listeners.h"
#include "engine/events/touch.h"

namespace screens {

void disableInput();
void enableInput();
// Input off now and back on after `seconds` (a pending re-enable is replaced), timed on `owner`.
void holdInputOff(engine::Node& owner, float seconds);

// A one-by-one touch listener that lets touches through and a key listener, both at the screen's
// scene-graph priority, calling the screen's handlers.
template <class Screen>
void listenTo(Screen& screen) {
    auto touch = engine::TouchListener::create();
    touch->swallowTouches = false;
    touch->onBegan = [&screen](const engine::Touch& t) { return screen.onTouchBegan(t); };
    touch->onMoved = [&screen](const engine::Touch& t) { screen.onTouchMoved(t); };
    touch->onEnded = [&screen](const engine::Touch& t) { screen.onTouchEnded(t); };
    touch->onCancelled = [&screen](const engine::Touch& t) { screen.onTouchCancelled(t); };
    engine::Director::instance().events().addListener(touch.get(), &screen);
    auto keys = engine::KeyboardListener::create();
    keys->onKeyReleased = [&screen](engine::KeyCode key) { screen.onKeyReleased(key); };
    engine::Director::instance().events().addListener(keys.get(), &screen);
}

// The touch's location in the node's own space.
engine::Vec2 touchPointIn(const engine::Node& node, const engine::Touch& touch);

// "pos[n]=Vec2(x,y);": lets a designer collect positions by tapping.
void logTouchEnd(int& counter, engine::Vec2 point);

}  // namespace screens
