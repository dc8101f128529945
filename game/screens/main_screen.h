// The title screen: the animated title over a messy room, the play button, and the more-games,
// share and sound buttons. The back key here ends the game.
#pragma once

#include "engine/core/ref.h"
#include "engine/events/touch.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/screens/menu_screen.h"

class MainScreen : public MenuScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    // The particle file of the title's firework.
    static constexpr const char* kFireworkFile = "ToolCompletion.plist";

    bool init();
    // The title firework.
    void ParticlePos();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onKeyReleased(engine::KeyCode key) override;

    engine::Sprite* Background = nullptr;
    engine::Sprite* Title = nullptr;
    engine::Sprite* PlayButton = nullptr;
    engine::Sprite* Rays = nullptr;
    engine::Sprite* MoreGamesButton = nullptr;
    engine::Sprite* ShareButton = nullptr;
    engine::Sprite* SoundButton = nullptr;
    engine::ParticleSystem* Firework = nullptr;  // the title's, ready for the next tap

private:
    void addDecoration();
    void addPlayButton();
    void addBottomButtons();
    engine::ParticleSystem* idleFirework();
    void shareTitlePicture();
    void toggleSound();
    void setBottomButtonsVisible(bool visible);
};
