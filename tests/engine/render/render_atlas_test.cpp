// Pictures drawn from a shared page look exactly as they did from a texture of their own:
// the same pixels at any scale, angle and flip, no colour from a neighbour on the page, and a
// picture too large for a page still drawn.
#include "engine/pictures/atlas.h"
#include "engine/pictures/picture.h"
#include "engine/pictures/picture_file.h"
#include "engine/scene/sprite.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class RenderAtlasTest : public RenderTest {
protected:
    using Frame = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    Frame drawOnly(Ref<Sprite> sprite) {
        director().runWithScene(Scene::create(timeline(), canvas()));
        stage()->addChild(sprite.get());
        drawFrame();
        return Frame(std::exchange(frame_, Frame(nullptr, SDL_FreeSurface)).release(),
                     SDL_FreeSurface);
    }
};

// Soft edges and a gradient: anything sampled from the wrong place shows.
Rgba softGradient(int x, int y) {
    const int a = (x == 0 || y == 0 || x == 48 || y == 36) ? 90 : 255;
    return {x * 5, 255 - y * 6, (x * y) % 256, a};
}

TEST_F(RenderAtlasTest, APictureOnAPageDrawsTheSamePixelsAsFromItsOwnTexture) {
    writePicture(folder_ / "gradient.png", 49, 37, softGradient);
    writePicture(folder_ / "neighbour.png", 40, 40, [](int, int) { return Rgba{0, 0, 255, 255}; });
    struct Case {
        const char* name;
        float scale, rotation;
        bool flipped;
    };
    const Case cases[] = {
        {"as drawn", 1, 0, false},
        {"shrunk", 0.6f, 0, false},
        {"grown, turned", 2.3f, 30, false},
        {"flipped, turned", 1.7f, -75, true},
    };
    for (const Case& c : cases) {
        auto dress = [&c](Ref<Sprite> s) {
            s->setPosition({301.5f, 222.25f});
            s->setScale(c.scale);
            s->setRotation(c.rotation);
            s->setFlippedX(c.flipped);
            return s;
        };
        Ref<Sprite> onPage = Sprite::create(timeline(), director().pictures(), "gradient.png");
        Ref<Sprite> keepNeighbour = Sprite::create(timeline(), director().pictures(),
                                                   "neighbour.png");  // shares the page
        Frame fromPage = drawOnly(dress(onPage));
        ASSERT_EQ(onPage->picture()->state(), Picture::State::OnPage) << c.name;
        EXPECT_NE(onPage->picture()->page(), onPage->picture()) << c.name;

        std::string error;
        SDL_Surface* own = decodeFramedPicture((folder_ / "gradient.png").string(), 0, 4096, error);
        ASSERT_TRUE(own) << error;
        Frame fromOwn =
            drawOnly(dress(makeRef<Sprite>(timeline(), makeRef<Picture>("own", 49, 37, own))));

        int worst = 0, differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgba a = pixelAt(fromPage.get(), x, y), b = pixelAt(fromOwn.get(), x, y);
                const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g),
                                        std::abs(a.b - b.b), std::abs(a.a - b.a)});
                worst = std::max(worst, d);
                differing += d > 0;
            }
        EXPECT_LE(worst, 2) << c.name << ": " << differing << " pixels differ";
    }
}

TEST_F(RenderAtlasTest, NoColourBleedsInFromANeighbourOnThePage) {
    writePicture(folder_ / "red.png", 16, 16, [](int, int) { return Rgba{255, 0, 0, 255}; });
    writePicture(folder_ / "blue.png", 16, 16, [](int, int) { return Rgba{0, 0, 255, 255}; });
    Ref<Sprite> red = Sprite::create(timeline(), director().pictures(), "red.png");
    Ref<Sprite> blue = Sprite::create(timeline(), director().pictures(), "blue.png");
    red->setPosition({500, 400});
    red->setScale(13.7f);  // far apart samples: any neighbour's texel would show at the edges
    red->setRotation(10);
    stage()->addChild(red.get());
    drawFrame();
    ASSERT_EQ(red->picture()->page(), blue->picture()->page()) << "both on one page";
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(pixelAt(frame_.get(), x, y).b, 0) << x << "," << y;
    EXPECT_PRED2(looksLike, at(500, 400), (Rgba{255, 0, 0, 255}));
}

// A picture larger than a page is refused from its header, once, and the rest draw as ever.
TEST_F(RenderAtlasTest, APictureLargerThanAPageIsRefusedFromItsHeader) {
    LogCapture logs;
    const int wide = renderer().atlas().pageSize() + 1;
    writePicture(folder_ / "wide.png", wide, 2, [](int, int) { return Rgba{0, 255, 0, 255}; });
    writePicture(folder_ / "small.png", 4, 4, [](int, int) { return Rgba{0, 0, 255, 255}; });
    Ref<Sprite> big = Sprite::create(timeline(), director().pictures(), "wide.png");
    Ref<Sprite> small = Sprite::create(timeline(), director().pictures(), "small.png");
    EXPECT_FALSE(big->picture());
    EXPECT_EQ(big->contentSize().width, 0) << "as a missing picture";
    small->setPosition({800, 600});
    stage()->addChild(big.get());
    stage()->addChild(small.get());
    drawFrame();
    EXPECT_PRED2(looksLike, at(800, 600), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(logs.countContaining("\"wide.png\""), 1);
    EXPECT_EQ(logs.countContaining("is larger than"), 1);
}

// A picture asked for while the screen shows (not declared with it) is on its page in the first
// frame that shows it: the frame waits for it rather than show the sprite without it.
TEST_F(RenderAtlasTest, APictureAskedForLateIsShownInItsFirstFrame) {
    writePicture(folder_ / "late.png", 32, 32, [](int, int) { return Rgba{0, 255, 0, 255}; });
    renderer().drawFrame();
    const int waitedBefore = renderer().framesThatWaited();
    Ref<Sprite> late = Sprite::create(timeline(), director().pictures(), "late.png");
    late->setPosition({200, 200});
    stage()->addChild(late.get());
    EXPECT_EQ(late->contentSize().width, 32);
    drawFrame();
    EXPECT_PRED2(looksLike, at(200, 200), (Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(late->picture()->isDrawable());
    EXPECT_LE(renderer().framesThatWaited(), waitedBefore + 1);
}

// A sprite swapped to a picture not yet on its page goes on drawing the old one.
TEST_F(RenderAtlasTest, ASwappedSpriteShowsItsOldPictureUntilTheNewOneIsOnItsPage) {
    writePicture(folder_ / "on.png", 20, 20, [](int, int) { return Rgba{0, 255, 0, 255}; });
    writePicture(folder_ / "off.png", 20, 20, [](int, int) { return Rgba{255, 0, 0, 255}; });
    Ref<Sprite> button = Sprite::create(timeline(), director().pictures(), "on.png");
    button->setPosition({300, 300});
    stage()->addChild(button.get());
    drawFrame();
    ASSERT_TRUE(button->picture()->isDrawable());
    const Picture* on = button->picture();
    button->setPicture(director().pictures(), "off.png");
    ASSERT_FALSE(button->picture()->isDrawable()) << "decoded, not yet on a page";
    DrawList list;
    collectDrawList(*stage(), list, director().canvasSize(), kWidth, kHeight);
    EXPECT_EQ(list.waitingPictures(), 0) << "the sprite still draws a picture";
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].picture, on->page()) << "the old one";
    drawFrame();
    EXPECT_PRED2(looksLike, at(300, 300), (Rgba{255, 0, 0, 255})) << "then the new one";
}

}  // namespace
