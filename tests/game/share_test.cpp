// The share picture needs a real renderer: the test opens a headless window when it can.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/platform.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "game/screens/main_screen.h"
#include "game_test_support.h"
#include "headless_window.h"
#include "tests/support/fresh_engine.h"

namespace {

// The pixels of a PNG file (RGBA32), or empty when it cannot be read.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool operator==(const Picture&) const = default;
};

Picture readPicture(const std::string& path) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        picture.rgba.insert(picture.rgba.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

class ShareTest : public ShellHarness {
protected:
    void SetUp() override {
        std::string error;
        engine::Renderer* renderer = sharedHeadlessRenderer(768, 1024, error);
        ShellHarness::SetUp();  // after the window, so the recording audio is the harness's
        if (!renderer) GTEST_SKIP() << "no renderer for the share picture: " << error;
        engine::Renderer::setCurrent(renderer);
        setWindow(768, 1024);
        host_ = &installRecordingHost();
        launchGame();
        screen_ = runningLayer<MainScreen>();
        ASSERT_NE(screen_, nullptr);
        advance(2.1f);
    }
    void TearDown() override {
        support::resetEngine();  // textures go while their renderer exists
        ShellHarness::TearDown();
        engine::Renderer::setCurrent(nullptr);  // the other tests run without one
    }

    // The running scene drawn the way the share picture must show it.
    Picture expectedPicture(bool buttonsVisible, float layerScaleY) {
        engine::Scene* scene = director().runningScene();
        const float sceneScaleY = scene->scaleY();
        const float scaleY = screen_->scaleY();
        for (engine::Sprite* b :
             {screen_->MoreGamesButton, screen_->ShareButton, screen_->SoundButton})
            b->setVisible(buttonsVisible);
        screen_->setScaleY(layerScaleY);
        scene->setScaleY(1);
        engine::Ref<engine::RenderTexture> texture =
            engine::RenderTexture::create(engine::Director::instance().timeline(), 768, 1024);
        texture->begin();
        texture->visit(*scene);
        texture->end();
        const std::string path = dataDir() + "/expected.png";
        EXPECT_TRUE(texture->saveToPng(path));
        scene->setScaleY(sceneScaleY);
        screen_->setScaleY(scaleY);
        for (engine::Sprite* b :
             {screen_->MoreGamesButton, screen_->ShareButton, screen_->SoundButton})
            b->setVisible(true);
        return readPicture(path);
    }
    std::string sharePath() const { return dataDir() + "/imageNameToSave.png"; }

    RecordingHost* host_ = nullptr;
    MainScreen* screen_ = nullptr;
};

TEST_F(ShareTest, PictureIsTakenAtFullHeightWithoutTheBottomButtons) {
    ASSERT_FLOAT_EQ(screen_->scaleY(), 0.8f);
    director().runningScene()->setScaleY(0.9f);  // as a banner leaves it
    {                                            // an earlier picture is replaced
        std::ofstream old(sharePath());
        old << "not a picture";
    }
    down(centreOf(*screen_->ShareButton));
    const Picture shared = readPicture(sharePath());
    ASSERT_EQ(shared.width, 768);
    ASSERT_EQ(shared.height, 1024);
    EXPECT_TRUE(logs().contains(sharePath()));
    EXPECT_EQ(host_->count("openShare"), 1);

    // Everything is as it was once the picture is taken.
    EXPECT_FLOAT_EQ(screen_->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(director().runningScene()->scaleY(), 0.9f);
    EXPECT_TRUE(screen_->SoundButton->isVisible());
    EXPECT_TRUE(screen_->ShareButton->isVisible());
    EXPECT_TRUE(screen_->MoreGamesButton->isVisible());

    EXPECT_TRUE(shared == expectedPicture(false, 1.0f));
    // The comparison can tell: with the buttons, or squeezed, the picture is different.
    EXPECT_FALSE(shared == expectedPicture(true, 1.0f));
    EXPECT_FALSE(shared == expectedPicture(false, 0.8f));
    up(centreOf(*screen_->ShareButton));
}

TEST_F(ShareTest, SharingAgainReplacesThePicture) {
    tap(centreOf(*screen_->ShareButton));
    const Picture first = readPicture(sharePath());
    ASSERT_GT(first.width, 0);
    advance(1.0f);  // the title and the play button have moved on
    tap(centreOf(*screen_->ShareButton));
    const Picture second = readPicture(sharePath());
    ASSERT_GT(second.width, 0);
    EXPECT_FALSE(first == second);
    EXPECT_EQ(host_->count("openShare"), 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir()),
                            std::filesystem::directory_iterator()),
              2)  // the settings and the picture: no temporary file left behind
        << "data folder has stray files";
}

}  // namespace
