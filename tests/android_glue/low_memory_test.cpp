// SDL_APP_LOWMEMORY (SDLActivity.onLowMemory): what no declared screen needs goes, what the
// screen shows stays.
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/pictures/picture_cache.h"
#include "engine/render/renderer.h"
#include "glue_game.h"
#include "sdl_android_events.h"

namespace {

TEST(AndroidGlueLowMemory, DropsThePicturesNoScreenNeeds) {
    glue::GlueGame game("low_memory");
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.seconds(2.5f));
    engine::PictureCache& pictures = engine::Director::instance().pictures();
    // A picture of a room, asked for and let go again: no screen declared it.
    ASSERT_TRUE(pictures.get("B_bg.png"));
    ASSERT_TRUE(game.frames(1));
    const size_t before = pictures.size();

    glue::pushLowMemory();
    ASSERT_TRUE(game.frames(1));
    EXPECT_LT(pictures.size(), before);
    EXPECT_EQ(game.logs().countContaining("Low memory: let go of"), 1);
    EXPECT_EQ(game.platform().renderer().framesThatWaited(), 0) << "a shown picture went";
}

}  // namespace
