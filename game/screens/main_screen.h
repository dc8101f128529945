// The title screen: the animated title over a messy room, the play button, and the more-games,
// share and sound buttons. The back key here ends the game.
#pragma once

#include "engine/core/ref.h"
#include "engine/events/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

class MainScreen : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();

    bool init();
    void setTouchRegister();
    // The title firework.
    void ParticlePos();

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
    engine::Sprite* Title = nullptr;
    engine::Sprite* PlayButton = nullptr;
    engine::Sprite* Rays = nullptr;
    engine::Sprite* MoreGamesButton = nullptr;
    engine::Sprite* ShareButton = nullptr;
    engine::Sprite* SoundButton = nullptr;

private:
    void addDecoration();
    void addPlayButton();
    void addBottomButtons();
    void shareTitlePicture();
    void toggleSound();
    void setBottomButtonsVisible(bool visible);
};
