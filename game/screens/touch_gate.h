// The menu screens' touch gate: it switches all of the game's touch and key input, not only the
// screen's own listeners.
#pragma once

#include "engine/core/node.h"
#include "engine/director/director.h"
#include "engine/events/listeners.h"
#include "engine/events/touch.h"

namespace screens {

void disableInput();
void enableInput();
// Input off now and back on after `seconds` (a pending re-enable is replaced), timed on `owner`.
void holdInputOff(engine::Node& owner, float seconds);

// A one-by-one touch listener that lets touches through and a key listener, calling the
// screen's handlers; made with the screen and registered later, so that frame only registers.
struct ScreenListeners {
    engine::Ref<engine::TouchListener> touch;
    engine::Ref<engine::KeyboardListener> keys;
};

template <class Screen>
ScreenListeners makeListeners(Screen& screen) {
    ScreenListeners made{engine::TouchListener::create(), engine::KeyboardListener::create()};
    made.touch->swallowTouches = false;
    made.touch->onBegan = [&screen](const engine::Touch& t) { return screen.onTouchBegan(t); };
    made.touch->onMoved = [&screen](const engine::Touch& t) { screen.onTouchMoved(t); };
    made.touch->onEnded = [&screen](const engine::Touch& t) { screen.onTouchEnded(t); };
    made.touch->onCancelled = [&screen](const engine::Touch& t) { screen.onTouchCancelled(t); };
    made.keys->onKeyReleased = [&screen](engine::KeyCode key) { screen.onKeyReleased(key); };
    return made;
}

// Registers the listeners at the screen's scene-graph priority; the dispatcher keeps them.
inline void listen(ScreenListeners listeners, engine::Node& screen) {
    engine::Director::instance().events().addListener(listeners.touch.get(), &screen);
    engine::Director::instance().events().addListener(listeners.keys.get(), &screen);
}

// The touch's location in the node's own space.
engine::Vec2 touchPointIn(const engine::Node& node, const engine::Touch& touch);

// "pos[n]=Vec2(x,y);": lets a designer collect positions by tapping.
void logTouchEnd(int& counter, engine::Vec2 point);

}  // namespace screens
