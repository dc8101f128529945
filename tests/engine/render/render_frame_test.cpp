// Headless frames probed at chosen pixels: what the player would see.
#include "engine/pictures/picture.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "render_fixture.h"
#include "tests/support/fresh_engine.h"

using namespace engine;

namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

class RenderFrameTest : public RenderTest {
protected:
    Sprite* addSprite(Node* parent, Vec2 at, Color3B tint, const char* picture = "white.png") {
        Ref<Sprite> s = Sprite::create(timeline(), director().pictures(), picture);
        s->setPosition(at);
        s->setColor(tint);
        parent->addChild(s.get());
        return s.get();
    }
};

TEST_F(RenderFrameTest, TintedSpriteHasItsTintAndTheRestStaysBlack) {
    addSprite(stage(), {200, 200}, {255, 0, 0});
    drawFrame();
    EXPECT_PRED2(looksLike, at(200, 200), kRed) << at(200, 200);
    EXPECT_PRED2(looksLike, at(200, 240), kBlack) << "a 64-point sprite ends 32 points up";
}

TEST_F(RenderFrameTest, HalfOpaqueSpriteBlendsWithWhatIsUnder) {
    Ref<ColorLayer> under = ColorLayer::create(timeline(), {0, 0, 255}, 255, {1024, 768});
    stage()->addChild(under.get());
    addSprite(stage(), {300, 300}, {255, 0, 0})->setOpacity(128);
    drawFrame();
    EXPECT_PRED2(looksLike, at(300, 300), (Rgba{128, 0, 127, 255})) << at(300, 300);
}

TEST_F(RenderFrameTest, FlipMirrorsThePictureNotThePlace) {
    // Left half red, right half blue.
    writePicture(folder_ / "halves.png", 64, 64, [](int x, int) { return x < 32 ? kRed : kBlue; });
    struct Case {
        bool flipped;
        Rgba left, right;
    };
    for (const Case& c : {Case{false, kRed, kBlue}, Case{true, kBlue, kRed}}) {
        support::resetEngine();
        director().setView(View::create("gameView", {kWidth, kHeight}));
        director().files().addSearchPath(folder_.string());
        addSprite(stage(), {400, 400}, {255, 255, 255}, "halves.png")->setFlippedX(c.flipped);
        drawFrame();
        EXPECT_PRED2(looksLike, at(384, 400), c.left)
            << "flipped " << c.flipped << " " << at(384, 400);
        EXPECT_PRED2(looksLike, at(416, 400), c.right) << "flipped " << c.flipped;
        EXPECT_PRED2(looksLike, at(440, 400), kBlack) << "the box is unchanged";
    }
}

TEST_F(RenderFrameTest, LocalZOrderPutsNegativeChildrenUnderTheirParent) {
    for (int childZ : {-1, 1}) {
        support::resetEngine();
        director().setView(View::create("gameView", {kWidth, kHeight}));
        director().files().addSearchPath(folder_.string());
        Sprite* parent = addSprite(stage(), {500, 300}, {255, 0, 0});
        Ref<Sprite> child = Sprite::create(timeline(), director().pictures(), "white.png");
        child->setColor({0, 255, 0});
        child->setPosition(32, 32);  // the parent's centre in its own space
        parent->addChild(child.get(), childZ);
        drawFrame();
        EXPECT_PRED2(looksLike, at(500, 300), childZ < 0 ? kRed : kGreen) << "child z " << childZ;
    }
}

TEST_F(RenderFrameTest, GlobalZDrawsAboveOrBelowTheWholeScene) {
    // Added first, so without a global z it would be covered by the later sprites.
    Sprite* above = addSprite(stage(), {600, 400}, {255, 0, 0});
    above->setGlobalZOrder(1);
    Ref<Layer> layer = Layer::create(timeline(), canvas());
    stage()->addChild(layer.get(), 10);
    addSprite(layer.get(), {600, 400}, {0, 255, 0});
    // Added last and deep in the tree, but drawn before everything.
    addSprite(layer.get(), {700, 400}, {0, 0, 255})->setGlobalZOrder(-1);
    addSprite(stage(), {700, 400}, {0, 255, 0})->setLocalZOrder(-5);
    drawFrame();
    EXPECT_PRED2(looksLike, at(600, 400), kRed) << at(600, 400);
    EXPECT_PRED2(looksLike, at(700, 400), kGreen) << at(700, 400);
}

TEST_F(RenderFrameTest, FadeIsBlackAtItsMidpointAndHalfWayAtAQuarter) {
    Ref<ColorLayer> white = ColorLayer::create(timeline(), {255, 255, 255}, 255, {1024, 768});
    stage()->addChild(white.get());
    Ref<Scene> next = Scene::create(timeline(), canvas());
    Ref<ColorLayer> green = ColorLayer::create(timeline(), {0, 255, 0}, 255, {1024, 768});
    next->addChild(green.get());
    changeTo(next, Transition::fade(1.0f));
    advance(0.25f);  // the fade starts on the first of these frames
    drawFrame();
    EXPECT_PRED3(within, at(512, 384), (Rgba{127, 127, 127, 255}), 8) << at(512, 384);
    advance(0.25f);
    drawFrame();
    EXPECT_PRED2(looksLike, at(512, 384), kBlack) << at(512, 384);
    advance(0.5f);
    drawFrame();
    EXPECT_PRED2(looksLike, at(512, 384), kGreen) << "the new scene after the fade";
}

TEST_F(RenderFrameTest, ColourLayerFillsItsBoxOnly) {
    Ref<ColorLayer> box = ColorLayer::create(timeline(), {0, 0, 255}, 255, {200, 100});
    box->setPosition(100, 100);
    stage()->addChild(box.get());
    drawFrame();
    EXPECT_PRED2(looksLike, at(101, 101), kBlue);
    EXPECT_PRED2(looksLike, at(298, 198), kBlue);
    EXPECT_PRED2(looksLike, at(302, 150), kBlack);
    EXPECT_PRED2(looksLike, at(150, 202), kBlack);
    EXPECT_PRED2(looksLike, at(98, 150), kBlack);
}

TEST_F(RenderFrameTest, SmallerCanvasIsStretchedToTheWindow) {
    director().setDesignResolution({512, 384});
    Ref<ColorLayer> box = ColorLayer::create(timeline(), {0, 255, 0}, 255, {10, 10});
    box->setPosition(100, 100);  // canvas points: window pixels 200..220 from the bottom
    stage()->addChild(box.get());
    drawFrame();
    EXPECT_PRED2(looksLike, at(210, 210), kGreen) << at(210, 210);
    EXPECT_PRED2(looksLike, at(105, 105), kBlack) << "not drawn one point one pixel";
}

TEST_F(RenderFrameTest, DrawCallsAreTextureChangesInDrawingOrder) {
    // Pictures from files share a page; a picture made on the spot has its own texture.
    writePicture(folder_ / "other.png", 8, 8, [](int, int) { return kGreen; });
    struct Case {
        const char* name;
        const char* other;  // null: the picture made on the spot
        bool (*usesOther)(int i);
        int drawCalls;
    };
    const Case cases[] = {
        {"one picture", "other.png", [](int) { return false; }, 1},
        {"two pictures on one page, alternating", "other.png", [](int i) { return i % 2 == 1; }, 1},
        {"an own texture in two blocks", nullptr, [](int i) { return i >= 100; }, 2},
        {"an own texture, alternating", nullptr, [](int i) { return i % 2 == 1; }, 200},
    };
    for (const Case& c : cases) {
        support::resetEngine();
        director().setView(View::create("gameView", {kWidth, kHeight}));
        director().files().addSearchPath(folder_.string());
        SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
        Ref<Picture> own = makeRef<Picture>("own", 8, 8, green);
        for (int i = 0; i < 200; ++i) {
            Sprite* s =
                addSprite(stage(), {float(i * 5 % 1000), float(i * 3 % 700)}, {255, 255, 255},
                          c.usesOther(i) && c.other ? c.other : "white.png");
            if (c.usesOther(i) && !c.other) s->setPicture(own);
            s->setRotation(float(i));
        }
        drawFrame();
        EXPECT_EQ(renderer().lastDrawCalls(), c.drawCalls) << c.name;
    }
}

}  // namespace
