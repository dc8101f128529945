// What the title and the level screen share: the touch point and its log line, the touch gate
// (which switches all of the game's input, not only the screen's), and the listeners that the
// screen registers two seconds after it is built.
#pragma once

#include "engine/events/touch.h"
#include "engine/scene/layer.h"
#include "game/screens/touch_gate.h"

class MenuScreen : public engine::Layer {
public:
    MenuScreen();
    void prepareTouchRegister();
    void setTouchRegister();
    void HoldTouchOFF(float seconds);
    void EnableTouch();
    void DisableTouch();

    virtual bool onTouchBegan(const engine::Touch& touch) = 0;
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancelled(const engine::Touch& touch);
    virtual void onKeyReleased(engine::KeyCode key) = 0;

    engine::Vec2 TouchPoint;
    float TallOffset = 0;
    int TouchEndCount = 0;

private:
    screens::ScreenListeners listeners_;
};
