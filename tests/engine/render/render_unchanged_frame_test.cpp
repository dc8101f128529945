// A frame that would show just what the screen shows already is neither drawn nor presented;
// anything a player could see change makes the next frame drawn again.
#include <SDL.h>

#include <functional>
#include <string>

#include "engine/pictures/picture.h"
#include "engine/platform/sdl_platform.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "recorded_input.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class RenderUnchangedFrameTest : public RenderTest {
public:
    using RenderTest::director;
    using RenderTest::platform_;

    void SetUp() override {
        RenderTest::SetUp();
        sdl_ = dynamic_cast<SdlPlatform*>(platform_.get());
        ASSERT_NE(sdl_, nullptr);
        writePicture(folder_ / "other.png", 64, 64, [](int, int) { return Rgba{0, 0, 255, 255}; });
        sprite_ = Sprite::create(timeline(), director().pictures(), "white.png");
        sprite_->setPosition(300, 300);
        stage()->addChild(sprite_.get());
        renderer().finishPictures();
        platform_->drawFrame();  // whatever the suite drew before, this frame is new
    }
    // Frames presented by one more frame of the platform.
    long presentsOfNextFrame() {
        const long before = sdl_->presentedFrames();
        platform_->drawFrame();
        return sdl_->presentedFrames() - before;
    }

    SdlPlatform* sdl_ = nullptr;
    Ref<Sprite> sprite_;
};

struct Change {
    const char* name;
    std::function<void(RenderUnchangedFrameTest&)> make;
    long presents;  // by the frame after the change
};

void uncoverWindow(Platform& platform) {
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    RecordedInput ignore;
    platform.pollInput(ignore);
}

const Change kChanges[] = {
    {"nothing", [](auto&) {}, 0},
    {"moved_by_a_pixel", [](auto& t) { t.sprite_->setPosition(301, 300); }, 1},
    {"a_little_more_transparent", [](auto& t) { t.sprite_->setOpacity(254); }, 1},
    {"tinted",
     [](auto& t) {
         t.sprite_->setColor({255, 254, 255});
     },
     1},
    {"another_picture_of_its_size",
     [](auto& t) { t.sprite_->setPicture(engine::Director::instance().pictures(), "other.png"); },
     1},
    {"hidden", [](auto& t) { t.sprite_->setVisible(false); }, 1},
    {"the_fade_begins",
     [](auto& t) {
         t.director().changeScene(
             {[&t] { return Scene::create(t.director().timeline(), t.director().canvasSize()); },
              Transition::fade(1.0f)});
         t.director().tick(0.1f);
     },
     1},
    {"the_window_uncovered", [](auto& t) { uncoverWindow(*t.platform_); }, 1},
};

class RenderChangeTest : public RenderUnchangedFrameTest,
                         public ::testing::WithParamInterface<Change> {};

TEST_P(RenderChangeTest, IsPresentedOnlyWhenItShowsSomethingNew) {
    ASSERT_EQ(presentsOfNextFrame(), 0) << "the stage itself is unchanged";
    GetParam().make(*this);
    EXPECT_EQ(presentsOfNextFrame(), GetParam().presents);
    EXPECT_EQ(presentsOfNextFrame(), 0) << "then nothing changes again";
}

INSTANTIATE_TEST_SUITE_P(Changes, RenderChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderUnchangedFrameTest, APictureArrivingIsPresentedOnceItIsOnItsPage) {
    writePicture(folder_ / "late.png", 32, 32, [](int, int) { return Rgba{0, 255, 0, 255}; });
    Ref<Sprite> late = Sprite::create(timeline(), director().pictures(), "late.png");
    late->setPosition(600, 300);
    stage()->addChild(late.get());
    ASSERT_EQ(late->picture()->state(), Picture::State::Decoded);
    EXPECT_EQ(presentsOfNextFrame(), 1) << "the picture went up to its page in that frame";
    ASSERT_TRUE(late->picture()->isDrawable());
    EXPECT_EQ(presentsOfNextFrame(), 0);
}

TEST_F(RenderUnchangedFrameTest, AScreenshotOfAnUnchangedFrameStillShowsIt) {
    sprite_->setColor({255, 0, 0});
    ASSERT_EQ(presentsOfNextFrame(), 1);
    ASSERT_EQ(presentsOfNextFrame(), 0);
    const auto shot = folder_ / "shot.png";
    ASSERT_TRUE(platform_->saveScreenshot(shot.string()));
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> read(IMG_Load(shot.string().c_str()),
                                                                  SDL_FreeSurface);
    ASSERT_TRUE(read);
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(pixels);
    EXPECT_PRED2(looksLike, pixelAt(pixels, 300, kHeight - 1 - 300), (Rgba{255, 0, 0, 255}));
    SDL_FreeSurface(pixels);
    EXPECT_EQ(presentsOfNextFrame(), 0) << "the shot changed nothing the screen shows";
}

}  // namespace
