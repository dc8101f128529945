// A GL context the device did not keep while the app was away, as SDL's Android backend reports
// it: a new context and SDL_RENDER_DEVICE_RESET. The child must see what they would have seen
// without the loss, and the game must not play on behind a frozen screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/director/director.h"
#include "engine/pictures/atlas.h"
#include "engine/render/renderer.h"
#include "glue_game.h"
#include "sdl_android_events.h"

namespace {

using engine::Vec2;

constexpr Vec2 kPlayButton{511.2f, 248};
constexpr Vec2 kKidsRoomTile{227.2f, 632};

int picturesOnPages(const engine::Renderer& renderer) {
    int n = 0;
    for (const auto& page : renderer.atlas().pages()) n += page->pictures();
    return n;
}

struct Shots {
    std::string before, after;
};

// Title, level screen, a pause and a resume (losing the context when asked), then a tap on the
// Kids room's tile: the shots on the level screen before the pause and in the Kids room.
Shots play(const std::string& name, bool loseContext) {
    Shots shots;
    glue::GlueGame game(name);
    if (!game.started()) return shots;
    EXPECT_TRUE(game.seconds(2.5f));
    game.tap(kPlayButton);
    EXPECT_TRUE(game.seconds(3));
    shots.before = game.screenshot(name + "_before");

    glue::pushPause(game.window());
    EXPECT_TRUE(game.frames(2));
    SDL_GLContext kept = glue::keepGlContext(game.window());
    if (loseContext) glue::destroyGlContext(kept);
    const bool madeAgain = glue::pushResume(game.window(), kept) != nullptr;
    EXPECT_EQ(madeAgain, loseContext);
    EXPECT_TRUE(game.frames(1));
    if (loseContext) {
        // One line, with the number of pictures brought back; all of them are on the new
        // renderer's pages in its first frame, which did not have to wait for any later.
        EXPECT_EQ(game.logs().countContaining("The GPU lost its context"), 1);
        size_t reloaded = 0;
        for (const std::string& line : game.logs().lines())
            if (std::sscanf(line.c_str(), "The GPU lost its context: a new renderer, and %zu",
                            &reloaded) == 1)
                break;
        const engine::Renderer& now = game.platform().renderer();
        EXPECT_GT(reloaded, 0u);
        EXPECT_EQ(picturesOnPages(now), static_cast<int>(reloaded));
        EXPECT_EQ(now.framesThatWaited(), 0);
    }
    EXPECT_TRUE(game.frames(30));
    game.tap(kKidsRoomTile);
    EXPECT_TRUE(game.seconds(3));
    shots.after = game.screenshot(loseContext ? name + "_after" : name);
    return shots;
}

TEST(AndroidGlueContextLoss, TheScreenAfterALossIsTheScreenWithoutOne) {
    const Shots lost = play("context_loss", true);
    const Shots control = play("context_control", false);
    const std::string before = glue::fileBytes(lost.before);
    const std::string after = glue::fileBytes(lost.after);
    const std::string same = glue::fileBytes(control.after);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(same.empty());
    EXPECT_TRUE(before == glue::fileBytes(control.before));
    EXPECT_FALSE(after.empty()) << "no screenshot after the loss";
    EXPECT_TRUE(after == same) << lost.after << " differs from " << control.after;
    EXPECT_FALSE(after == before) << "the screen froze on the level screen";
}

}  // namespace
