// The level screen: seven room tiles with their name plates, all open, and the home button.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/events/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/screens/menu_screen.h"

class LevelScreen : public MenuScreen {
public:
    static constexpr int kLevels = 7;

    static engine::Ref<engine::Scene> createScene();

    bool init();
    // Opens the room chosen in whichLevel.
    void LevelRedirect();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onKeyReleased(engine::KeyCode key) override;

    engine::Sprite* Background = nullptr;
    engine::Sprite* Overlay = nullptr;
    engine::Sprite* HomeButton = nullptr;
    // Index 0 is level 1.
    std::vector<engine::Ref<engine::Sprite>> LevelTiles;
    std::vector<engine::Ref<engine::Sprite>> LevelNames;
};
