// SDL_RENDER_DEVICE_RESET: the renderer is made again, and every picture that was on a page
// comes back, decoded again by the same cache entry, to the same place on its page.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/pictures/texture.h"
#include "engine/pictures/texture_cache.h"
#include "engine/scene/sprite.h"
#include "recorded_input.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class RenderDeviceLossTest : public RenderTest {
protected:
    void resetDevice() {
        SDL_Event event{};
        event.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&event);
        platform_->pollInput(input_);
    }
    std::vector<uint8_t> framePixels() const {
        const auto* p = static_cast<const uint8_t*>(frame_->pixels);
        return {p, p + static_cast<size_t>(frame_->pitch) * frame_->h};
    }
    RecordedInput input_;
    engine::LogCapture logs_;
};

TEST_F(RenderDeviceLossTest, EveryPictureComesBackToItsPlaceOnItsPage) {
    writePicture(folder_ / "stripes.png", 48, 36, [](int x, int y) {
        return Rgba{x * 5, 255 - y * 6, (x * y) % 256, 255};
    });
    writePicture(folder_ / "green.png", 20, 30, [](int, int) { return Rgba{0, 200, 0, 255}; });
    director().textures().declare({"stripes.png", "green.png"});
    std::vector<Ref<Sprite>> sprites = {
        Sprite::create(timeline(), director().textures(), "stripes.png"),
        Sprite::create(timeline(), director().textures(), "green.png")};
    sprites[0]->setPosition({300, 300});
    sprites[1]->setPosition({500, 200});
    sprites[1]->setRotation(30);
    for (const Ref<Sprite>& s : sprites) stage()->addChild(s.get());
    drawFrame();
    const std::vector<uint8_t> before = framePixels();
    std::vector<TextureRegion> places;
    for (const Ref<Sprite>& s : sprites) places.push_back(s->texture()->region());
    const uint64_t lostRenderer = renderer().id();

    resetDevice();
    EXPECT_EQ(std::count(input_.calls.begin(), input_.calls.end(), "quit"), 0);
    EXPECT_NE(renderer().id(), lostRenderer);
    EXPECT_FALSE(Renderer::isAlive(lostRenderer));
    for (const Ref<Sprite>& s : sprites)
        EXPECT_EQ(s->texture()->state(), Texture::State::Loading) << s->texture()->name();
    EXPECT_EQ(logs_.countContaining("The GPU lost its context: a new renderer, and 2 pictures"), 1);

    drawFrame();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Texture& t = *sprites[i]->texture();
        EXPECT_TRUE(t.isDrawable()) << t.name();
        EXPECT_EQ(t.region().x, places[i].x) << t.name();
        EXPECT_EQ(t.region().y, places[i].y) << t.name();
        EXPECT_EQ(t.region().width, places[i].width) << t.name();
        EXPECT_EQ(t.region().height, places[i].height) << t.name();
    }
    EXPECT_TRUE(framePixels() == before) << "the frame after the reset differs";
}

}  // namespace
