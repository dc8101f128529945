// The game on the device's screen: landscape either way up, the whole screen, the game's area
// filling it as on the desktop.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/device_screen.h"
#include "glue_game.h"

namespace {

// SDL's Java glue asks Android for SENSOR_LANDSCAPE only when the hint names both landscape
// ways and no portrait one (SDLActivity.setOrientationBis).
TEST(AndroidGlueScreen, OrientationRuleNamesBothLandscapeWaysAndNoPortrait) {
    const std::string rule = engine::kDeviceOrientations;
    EXPECT_NE(rule.find("LandscapeLeft"), std::string::npos);
    EXPECT_NE(rule.find("LandscapeRight"), std::string::npos);
    EXPECT_EQ(rule.find("Portrait"), std::string::npos);
}

TEST(AndroidGlueScreen, TheGlueOpensAFullScreenLandscapeWindow) {
    glue::GlueGame game("device_screen");
    ASSERT_TRUE(game.started());
    const char* hint = SDL_GetHint(SDL_HINT_ORIENTATIONS);
    ASSERT_NE(hint, nullptr) << "no orientation asked for: SDL asks Android for FULL_SENSOR";
    EXPECT_STREQ(hint, engine::kDeviceOrientations);
    const Uint32 flags = SDL_GetWindowFlags(game.window());
    EXPECT_NE(flags & SDL_WINDOW_FULLSCREEN, 0u) << "the system bars stay";
    EXPECT_EQ(flags & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_TRUE(game.platform().isFullScreen());
    // The game's area fills the screen's height and is centred, as on the desktop.
    int w = 0, h = 0;
    SDL_GetWindowSize(game.window(), &w, &h);
    const engine::GameArea& area = game.platform().gameArea();
    EXPECT_EQ(area.height, h);
    EXPECT_EQ(area.x * 2 + area.width, w);
    ASSERT_TRUE(game.frames(1));
}

}  // namespace
