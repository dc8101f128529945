/*
 * Switches the director's event dispatch on and off for the whole game, with a timed hold, and
 * gives the menu screens a touch's position and its log line.
 */
#include "game/screens/touch_gate.h"

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/events/touch.h"

namespace screens {

namespace {
constexpr const char* kEnableKey = "EnableTouch";
}

void disableInput() {
    engine::Director::instance().events().setEnabled(false);
}
void enableInput() {
    engine::Director::instance().events().setEnabled(true);
}

void holdInputOff(engine::Node& owner, float seconds) {
    disableInput();
    // Without this, a hold of 3 s made 1 s into a hold of 2 s would end after 1 s.
    owner.unschedule(kEnableKey);
    owner.scheduleOnce(kEnableKey, seconds, [](float) { enableInput(); });
}

engine::Vec2 touchPointIn(const engine::Node& node, const engine::Touch& touch) {
    return node.convertToNodeSpace(touch.location());
}

void logTouchEnd(int& counter, engine::Vec2 point) {
    engine::log("pos[%d]=Vec2(%0.2f,%0.2f);", counter, point.x, point.y);
    ++counter;
}

}  // namespace screens
