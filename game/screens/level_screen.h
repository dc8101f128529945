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
    // Makes the room chosen in whichLevel, the level screen's sounds stopped.
    static engine::Ref<engine::Scene> LevelRedirect();
    // Half a second after a tile's tap: sets whichLevel to the tapped level and opens its room,
    // unless the screen is already fading out.
    void redirectToChosenLevel();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onKeyReleased(engine::KeyCode key) override;

    engine::Sprite* Background = nullptr;
    engine::Sprite* Overlay = nullptr;
    engine::Sprite* HomeButton = nullptr;
    int ChosenLevel = 0;  // the last tile tapped, 1 to 7; 0 before any
    // Index 0 is level 1.
    std::vector<engine::Ref<engine::Sprite>> LevelTiles;
    std::vector<engine::Ref<engine::Sprite>> LevelNames;
};
