// The back key on every screen, as SDL's glue delivers it: room, level screen, title, the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "android/sdl_glue.h"
#include "engine/director/director.h"
#include "game/rooms/rooms.h"
#include "game/screens/level_screen.h"
#include "game/screens/main_screen.h"
#include "glue_game.h"
#include "host/host_session.h"
#include "sdl_android_events.h"

namespace {

using engine::Vec2;

template <typename T>
bool showing() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    return scene && !scene->children().empty() &&
           dynamic_cast<T*>(scene->children().front().get()) != nullptr;
}

constexpr Vec2 kPlayButton{511.2f, 248};  // the title's play button
constexpr Vec2 kKidsRoomTile{227.2f, 632};

TEST(AndroidGlueBack, LeavesTheRoomTheLevelScreenAndTheTitleInTurn) {
    glue::GlueGame game("back_key");
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.seconds(2.5f));
    game.tap(kPlayButton);
    ASSERT_TRUE(game.seconds(3));
    ASSERT_TRUE(showing<LevelScreen>());
    game.tap(kKidsRoomTile);
    ASSERT_TRUE(game.seconds(3));
    ASSERT_TRUE(showing<KidsRoom>());

    glue::pushBackKey();
    ASSERT_TRUE(game.seconds(2.5f));
    EXPECT_TRUE(showing<LevelScreen>());
    glue::pushBackKey();
    ASSERT_TRUE(game.seconds(2.5f));
    EXPECT_TRUE(showing<MainScreen>());
    glue::pushBackKey();
    EXPECT_FALSE(game.seconds(1)) << "the back key on the title ends the game";
}

// SDL_main itself: the activity's arguments, a back key on the title, and SDL_main returns 0
// (SDL's SDLMain thread then finishes the activity). The key comes from another thread, as
// SDLActivity's key listener calls into SDL on Android's UI thread while SDL_main runs frames:
// here SDL's timer thread, which SDL_Quit stops before it closes the event queue.
Uint32 pressBackWhileRunning(Uint32 interval, void*) {
    if (session::running()) glue::pushBackKey();
    return interval;
}

TEST(AndroidGlueBack, OnTheTitleEndsSdlMainWithZero) {
    engine::setConsoleLog(false);
    glue::useOffscreenDrivers();
    std::string assets = glue::GlueGame::assetDir();
    std::string data = glue::GlueGame::buildDir() + "/data/sdl_main";
    std::vector<char*> argv = {const_cast<char*>("tidy-rooms"), const_cast<char*>("--assets"),
                               assets.data(), const_cast<char*>("--data"), data.data()};
    // SDL's offscreen driver claims vsync and never waits for a display: frames would pile up
    // in the software GL driver. The device's pacing is not what this test is about.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    // The title takes the key once it is on screen; until the game ends, a key every 10 ms.
    ASSERT_NE(SDL_AddTimer(10, &pressBackWhileRunning, nullptr), 0) << SDL_GetError();
    engine::LogCapture logs;
    EXPECT_EQ(runUnderSdlGlue(static_cast<int>(argv.size()), argv.data(), nullptr), 0);
    EXPECT_EQ(logs.countContaining("cannot start the game"), 0);
    EXPECT_EQ(logs.countContaining("random seed"), 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_TIMER), 0u) << "SDL_main left SDL running";
}

TEST(AndroidGlueBack, BadArgumentsEndSdlMainWithOne) {
    engine::setConsoleLog(false);
    std::vector<char*> argv = {const_cast<char*>("tidy-rooms"), const_cast<char*>("--assets")};
    engine::LogCapture logs;
    EXPECT_EQ(runUnderSdlGlue(static_cast<int>(argv.size()), argv.data(), nullptr), 1);
    EXPECT_EQ(logs.countContaining("bad arguments from the activity"), 1);
}

}  // namespace
