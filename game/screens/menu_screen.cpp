/*
 * Hands a screen's input work to the helpers in screens:: and keeps what they need between calls:
 * the listener pair, the last touch point and the count of ended touches.
 */
#include "game/screens/menu_screen.h"

#include "game/app/node_making.h"
#include "game/screens/touch_gate.h"

MenuScreen::MenuScreen() : engine::Layer(gameTimeline(), gameCanvas()) {}

void MenuScreen::prepareTouchRegister() {
    listeners_ = screens::makeListeners(*this);
}

void MenuScreen::setTouchRegister() {
    if (!listeners_.touch) prepareTouchRegister();
    screens::listen(std::move(listeners_), *this);
    // Registration moves the pair out; the reset leaves both refs empty, so a second call builds a
    // new pair at the check above.
    listeners_ = {};
}

void MenuScreen::HoldTouchOFF(float seconds) {
    screens::holdInputOff(*this, seconds);
}
void MenuScreen::EnableTouch() {
    screens::enableInput();
}
void MenuScreen::DisableTouch() {
    screens::disableInput();
}

void MenuScreen::onTouchMoved(const engine::Touch& touch) {
    TouchPoint = screens::touchPointIn(*this, touch);
}
void MenuScreen::onTouchEnded(const engine::Touch& touch) {
    TouchPoint = screens::touchPointIn(*this, touch);
    screens::logTouchEnd(TouchEndCount, TouchPoint);
}
void MenuScreen::onTouchCancelled(const engine::Touch& touch) {
    onTouchEnded(touch);
}
