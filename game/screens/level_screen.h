// The level screen: seven room tiles with their name plates, all open, and the home button.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/events/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

class LevelScreen : public engine::Layer {
public:
    static constexpr int kLevels = 7;

    static engine::Ref<engine::Scene> createScene();

    bool init();
    void setTouchRegister();
    // Opens the room chosen in whichLevel.
    void LevelRedirect();

    void HoldTouchOFF(float seconds);
    void EnableTouch();
    void DisableTouch();

    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancelled(const engine::Touch& touch);
    virtual void onKeyReleased(engine::KeyCode key);

    engine::Vec2 TouchPoint;
    float TallOffset = 0;
    int TouchEndCount = 0;

    engine::Sprite* Background = nullptr;
    engine::Sprite* Overlay = nullptr;
    engine::Sprite* HomeButton = nullptr;
    // Index 0 is level 1.
    std::vector<engine::Ref<engine::Sprite>> LevelTiles;
    std::vector<engine::Ref<engine::Sprite>> LevelNames;
};
