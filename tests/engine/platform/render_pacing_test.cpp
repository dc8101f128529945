// A headless run paces itself on the GPU: after every present at most two frames are left for
// the GPU to finish, however heavy the frames and however fast they are submitted.
#include "engine/platform/sdl_platform.h"
#include "engine/scene/sprite.h"
#include "render_fixture.h"

using namespace engine;

namespace {

using RenderPacingTest = RenderTest;

TEST_F(RenderPacingTest, NoMoreThanTwoFramesAreInFlightAfterAnyPresent) {
    auto* sdl = dynamic_cast<SdlPlatform*>(platform_.get());
    ASSERT_NE(sdl, nullptr);
    // Enough full-screen quads that the GPU lags behind a loop that never waits for it.
    auto scene = Scene::create(timeline(), canvas());
    Sprite* moving = nullptr;  // every frame shows something new, so every frame is drawn
    for (int i = 0; i < 60; ++i) {
        Ref<Sprite> s = Sprite::create(timeline(), director().pictures(), "white.png");
        s->setPosition(512, 384);
        s->setScale(16);
        s->setOpacity(8);
        scene->addChild(s.get());
        moving = s.get();
    }
    director().runWithScene(scene);
    director().tick(1.0f / 60);
    int most = 0;
    for (int frame = 0; frame < 12; ++frame) {
        moving->setPosition(512 + static_cast<float>(frame), 384);
        const long presents = sdl->presentedFrames();
        platform_->drawFrame();
        ASSERT_EQ(sdl->presentedFrames(), presents + 1);
        const int unfinished = sdl->unfinishedFrames();
        most = std::max(most, unfinished);
        EXPECT_LE(unfinished, 2) << "frame " << frame;
    }
    EXPECT_GE(most, 1) << "fences are queried for real: the GPU is not done at once";
}

}  // namespace
