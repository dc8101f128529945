// SDL_RENDER_DEVICE_RESET: the renderer is made again, and every picture that was on a page
// comes back, decoded again by the same cache entry, to the same place on its page; a picture's
// one state on the way.
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/pictures/picture.h"
#include "engine/pictures/picture_cache.h"
#include "engine/scene/sprite.h"
#include "recorded_input.h"
#include "render_fixture.h"

using namespace engine;

namespace engine {
// States by name in failure messages.
void PrintTo(Picture::State state, std::ostream* out) {
    // The enum's integer value is the index, so the names must stand in the order Picture::State
    // declares its states, one for each. A state without a name here would read past the array.
    static const char* const kNames[] = {"Own",    "Declared", "Decoding", "Decoded",
                                         "OnPage", "Lost",     "Failed"};
    *out << kNames[static_cast<int>(state)];
}
}  // namespace engine

namespace {

class RenderDeviceLossTest : public RenderTest {
protected:
    // Goes through SDL's event queue as a real reset would. The poll handles the event before it
    // returns, so callers can check the new renderer and the Lost states straight after.
    void resetDevice() {
        SDL_Event event{};
        event.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&event);
        platform_->pollInput(input_);
    }
    // A copy, so the bytes outlive the next drawFrame(). It takes pitch times height bytes, so any
    // padding at the end of a row is compared too.
    std::vector<uint8_t> framePixels() const {
        const auto* p = static_cast<const uint8_t*>(frame_->pixels);
        return {p, p + static_cast<size_t>(frame_->pitch) * frame_->h};
    }
    // Kept across polls and not cleared: it holds what every reset in the test reported.
    RecordedInput input_;
    engine::LogCapture logs_;
};

// One entry per picture holds its one state: each step moves it on, the same picture throughout,
// and a missing one fails once and stays failed (a lost context does not bring it back).
TEST_F(RenderDeviceLossTest, APictureGoesFromDeclaredToItsPageAndBackAfterALostContext) {
    using State = Picture::State;
    writePicture(folder_ / "walk.png", 30, 20, [](int x, int) { return Rgba{x * 8, 0, 0, 255}; });
    PictureCache& cache = director().pictures();
    // gone.png is never written to the folder, so its decode has to fail.
    const std::vector<std::string> later = {"walk.png", "gone.png"};
    struct Step {
        const char* what;
        std::function<void()> run;
        State walk, gone;
        // Stays true through Lost and the second Decoded: the place outlives the context, and only
        // the pixels have to be sent again.
        bool placed;  // whether walk.png has its place on a page
    };
    // The order matters: each step starts from the state the one before left, and the states
    // beside it are those expected after it ran.
    const Step steps[] = {
        {"made ahead for a screen that may follow", [&] { cache.declare({}, {&later}); },
         State::Declared, State::Declared, false},
        {"declared", [&] { cache.declare(later); }, State::Decoding, State::Decoding, false},
        {"its decode handed over", [&] { cache.finishDecoding(); }, State::Decoded, State::Failed,
         false},
        {"sent to its page", [&] { renderer().finishPictures(); }, State::OnPage, State::Failed,
         true},
        {"the GPU lost its context", [&] { resetDevice(); }, State::Lost, State::Failed, true},
        {"decoded again", [&] { cache.finishDecoding(); }, State::Decoded, State::Failed, true},
        {"back on its page", [&] { renderer().finishPictures(); }, State::OnPage, State::Failed,
         true},
    };
    const Picture* walk = nullptr;
    PagePlace place;
    for (const Step& step : steps) {
        step.run();
        const Picture* now = cache.find("walk.png");
        ASSERT_TRUE(now && cache.find("gone.png")) << step.what;
        if (!walk) walk = now;
        EXPECT_EQ(now, walk) << step.what << ": the same picture";
        EXPECT_EQ(now->state(), step.walk) << step.what;
        EXPECT_EQ(cache.find("gone.png")->state(), step.gone) << step.what;
        EXPECT_EQ(now->hasPlace(), step.placed) << step.what;
        // Width 0 means no place noted yet. The fourth step, the first with a place, notes it; the
        // three after it must find the same x and y.
        if (step.placed && place.width == 0) place = now->place();
        if (step.placed) {
            EXPECT_EQ(now->place().x, place.x) << step.what;
            EXPECT_EQ(now->place().y, place.y) << step.what;
        }
    }
    EXPECT_FALSE(cache.get("gone.png")) << "a failed picture gives none";
    // Still one line although finishDecoding() ran twice: the reset does not queue a failed
    // picture again.
    EXPECT_EQ(logs_.countContaining("Cannot load picture \"gone.png\""), 1);
    EXPECT_EQ(logs_.countContaining("and 1 pictures decoded again"), 1);
}

TEST_F(RenderDeviceLossTest, EveryPictureComesBackToItsPlaceOnItsPage) {
    // Red reaches 47 * 5 = 235 and green falls to 255 - 35 * 6 = 45, so both stay within a byte
    // and change along their own axis; a shifted or turned copy would show.
    writePicture(folder_ / "stripes.png", 48, 36, [](int x, int y) {
        return Rgba{x * 5, 255 - y * 6, (x * y) % 256, 255};
    });
    writePicture(folder_ / "green.png", 20, 30, [](int, int) { return Rgba{0, 200, 0, 255}; });
    director().pictures().declare({"stripes.png", "green.png"});
    std::vector<Ref<Sprite>> sprites = {
        Sprite::create(timeline(), director().pictures(), "stripes.png"),
        Sprite::create(timeline(), director().pictures(), "green.png")};
    sprites[0]->setPosition({300, 300});
    sprites[1]->setPosition({500, 200});
    sprites[1]->setRotation(30);
    for (const Ref<Sprite>& s : sprites) stage()->addChild(s.get());
    drawFrame();
    const std::vector<uint8_t> before = framePixels();
    std::vector<PagePlace> places;
    for (const Ref<Sprite>& s : sprites) places.push_back(s->picture()->place());
    // The id is kept, not a reference, because the reset replaces the renderer.
    const uint64_t lostRenderer = renderer().id();

    resetDevice();
    EXPECT_EQ(std::count(input_.calls.begin(), input_.calls.end(), "quit"), 0);
    EXPECT_NE(renderer().id(), lostRenderer);
    EXPECT_FALSE(Renderer::isAlive(lostRenderer));
    for (const Ref<Sprite>& s : sprites)
        EXPECT_EQ(s->picture()->state(), Picture::State::Lost) << s->picture()->name();
    EXPECT_EQ(logs_.countContaining("The GPU lost its context: a new renderer, and 2 pictures"), 1);

    // One frame is enough: with no call to finishDecoding() or finishPictures() here, drawing it
    // brings both Lost pictures back to their pages.
    drawFrame();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Picture& t = *sprites[i]->picture();
        EXPECT_TRUE(t.isDrawable()) << t.name();
        EXPECT_EQ(t.place().x, places[i].x) << t.name();
        EXPECT_EQ(t.place().y, places[i].y) << t.name();
        EXPECT_EQ(t.place().width, places[i].width) << t.name();
        EXPECT_EQ(t.place().height, places[i].height) << t.name();
    }
    // Byte for byte, with no tolerance: the same pixels at the same places on the page must be
    // sampled alike, even for the turned sprite.
    EXPECT_TRUE(framePixels() == before) << "the frame after the reset differs";
}

}  // namespace
