/*
 * Checks the shared helpers for sounds, particle effects, tap pulses, sprites and the black bar by
 * calling each one on a bare scene and reading back what it did. Sound helpers are judged by the
 * operations and handles recorded in audio().calls, visual ones by the nodes they leave among the
 * scene's children. Each test starts from the scene SetUp makes and runs. Cases that depend on the
 * window's shape set the window first and call the helper afterwards, because the expected
 * positions follow the new size.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/app/shared_helpers.h"
#include "game_test_support.h"

using engine::Vec2;

namespace {

class HelpersTest : public ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        scene_ = engine::Scene::create(engine::Director::instance().timeline(),
                                       engine::Director::instance().canvasSize());
        runScene(scene_.get());
    }
    // Holds a reference for the whole test, so the scene the helpers add to stays alive however
    // the director treats it.
    engine::Ref<engine::Scene> scene_;

    // The particle systems the helper added to the scene.
    std::vector<engine::ParticleSystem*> particles() {
        // Looks at direct children only; the pointers are borrowed from the scene and must not
        // outlive it.
        std::vector<engine::ParticleSystem*> found;
        for (auto& child : scene_->children())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get())) found.push_back(p);
        return found;
    }
};

TEST_F(HelpersTest, OnlyOneVoiceSoundPlaysAtATime) {
    playSFX("soap rub.mp3");
    const unsigned first = SFX;
    ASSERT_NE(first, 0u);
    // The handle is taken from the recorder straight after the first play, so the later stop can
    // be tied to this very sound and not just to some effect.
    const long firstHandle = audio().calls.back().handle;
    playSFX("perfume.mp3");
    EXPECT_NE(SFX, first);
    ASSERT_EQ(audio().count("stopEffect"), 1);
    // The first voice was stopped before the second started.
    const auto& calls = audio().calls;
    // The last two recorded calls must be the stop and then the new play. The reverse order would
    // let two voices overlap for a moment.
    const size_t n = calls.size();
    EXPECT_EQ(calls[n - 2].op, "stopEffect");
    EXPECT_EQ(calls[n - 2].handle, firstHandle);
    EXPECT_EQ(calls[n - 1].op, "playEffect");
}

TEST_F(HelpersTest, OneShotSoundsAreNeverStoppedByTheVoiceSwitch) {
    StopSFX();  // nothing played yet: stops nothing
    playSFX("soap rub.mp3");
    const long voice = audio().calls.back().handle;
    TapItem();
    TapButton();
    playSound("sparkle.mp3");
    StopSFX();
    // Collects the handles of all stopped effects and compares the whole list. An extra entry from
    // the early StopSFX, or from a one-shot that replaced the remembered voice, would make it
    // fail.
    std::vector<long> stopped;
    for (auto& c : audio().calls)
        if (c.op == "stopEffect") stopped.push_back(c.handle);
    EXPECT_EQ(stopped, std::vector<long>{voice});
    EXPECT_EQ(effectsPlayed(audio()), (std::vector<std::string>{"soap rub.mp3", "TapItem.mp3",
                                                                "TapButton.mp3", "sparkle.mp3"}));
}

TEST_F(HelpersTest, SparkleSoundIsAlwaysTwoThreeOrFour) {
    std::set<std::string> heard;
    const std::set<std::string> sparkles{"Sparkle_2.mp3", "Sparkle_3.mp3", "Sparkle_4.mp3"};
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // Reseeding on each pass makes the random choice repeatable, so a failure can be replayed
        // from the seed printed in the message.
        director().random().seed(seed * 7919);
        audio().calls.clear();
        setParticle(scene_.get(), {10, 10}, false);
        // Also guards the front() call below, which would be undefined on an empty list.
        ASSERT_EQ(audio().count("playEffect"), 1);
        const std::string file = effectsPlayed(audio()).front();
        ASSERT_TRUE(sparkles.count(file)) << file << " at seed " << seed;
        heard.insert(file);
    }
    // Three distinct names over 300 seeds show that each of the three files can come up, not
    // merely that no other file does.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(HelpersTest, SparkleParticleSitsWhereTheTaskWasDone) {
    setParticle(scene_.get(), {100, 200}, false);
    ASSERT_EQ(particles().size(), 1u);
    EXPECT_EQ(particles()[0]->position(), Vec2(100, 200));
    EXPECT_EQ(particles()[0]->localZOrder(), 1000);
    EXPECT_FLOAT_EQ(particles()[0]->scaleY(), 1);
}

struct ShowerCase {
    int width, height;
    Vec2 expected;
};

class ShowerTest : public HelpersTest, public ::testing::WithParamInterface<ShowerCase> {};

TEST_P(ShowerTest, RoomCompleteShowerFallsFromAboveTheTopWhateverThePosition) {
    // The scene already exists when the window changes, so the two cases can differ only through
    // the size that is current when setParticle runs.
    setWindow(GetParam().width, GetParam().height);
    setParticle(scene_.get(), {100, 100}, true);
    ASSERT_EQ(particles().size(), 1u);
    EXPECT_EQ(particles()[0]->position(), GetParam().expected);
    // The negative y scale turns the effect upside down; the sparkle variant keeps a scale of 1.
    EXPECT_FLOAT_EQ(particles()[0]->scaleY(), -1);
    EXPECT_EQ(particles()[0]->localZOrder(), 1000);
    EXPECT_EQ(effectsPlayed(audio()), std::vector<std::string>{"ViewDone.mp3"});
}

// The shower sits at half the canvas width and 120 above the top: 1024 / 2 = 512 and 768 + 120 =
// 888, or 768 / 2 = 384 and 1024 + 120 = 1144. The {100, 100} passed in plays no part.
INSTANTIATE_TEST_SUITE_P(Orientations, ShowerTest,
                         ::testing::Values(ShowerCase{1024, 768, {512, 888}},
                                           ShowerCase{768, 1024, {384, 1144}}));

TEST_F(HelpersTest, TapEffectPulsesFromTheCurrentScaleAndBack) {
    engine::Ref<engine::Node> node = engine::Node::create(engine::Director::instance().timeline());
    // Starting at 0.8 instead of 1 shows that the pulse is relative: it peaks at 0.9 after 0.2 s
    // and is back at 0.8 after 0.4 s, with no action left running.
    node->setScale(0.8f);
    scene_->addChild(node.get());
    TapEffect(node.get());
    advance(0.2f);
    EXPECT_NEAR(node->scaleX(), 0.9f, 1e-4);
    EXPECT_NEAR(node->scaleY(), 0.9f, 1e-4);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    advance(0.2f);
    EXPECT_NEAR(node->scaleX(), 0.8f, 1e-4);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(HelpersTest, CreateSpritePlacesAndScalesTheChild) {
    // The two scale factors differ, so swapping x and y inside the helper would be caught.
    engine::Sprite* sprite = createSprite(scene_.get(), "home.png", {30, 40}, 3, 0.5f, 2);
    ASSERT_EQ(sprite->parent(), scene_.get());
    EXPECT_EQ(sprite->localZOrder(), 3);
    EXPECT_EQ(sprite->position(), Vec2(30, 40));
    EXPECT_EQ(sprite->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(sprite->scaleY(), 2);
    EXPECT_GT(sprite->contentSize().width, 0);
}

struct BlackBarCase {
    int width, height;
    bool tall;
    Vec2 topMiddle;
};

class BlackBarTest : public HelpersTest, public ::testing::WithParamInterface<BlackBarCase> {};

TEST_P(BlackBarTest, CoversEverythingBelowItsTopEdge) {
    setWindow(GetParam().width, GetParam().height);
    isIphone5 = GetParam().tall;
    AddBlackPartAtBottom(scene_.get());
    ASSERT_EQ(scene_->children().size(), 1u);
    engine::Node* bar = scene_->children().front().get();
    EXPECT_FLOAT_EQ(bar->globalZOrder(), 10000);
    const engine::Rect box = bar->boundingBox();
    EXPECT_FLOAT_EQ(box.maxY(), GetParam().topMiddle.y);
    EXPECT_FLOAT_EQ((box.minX() + box.maxX()) / 2, GetParam().topMiddle.x);
    // The bar is twice the window's width and centred on it: at 1024 wide it runs from -512 to
    // 1536, which leaves half a window spare on each side.
    EXPECT_FLOAT_EQ(box.size.width, 2.0f * GetParam().width);
}

// The flag alone decides the top edge, y = -130 when it is set and 0 when it is not. The portrait
// case keeps -130 and moves only the centre, to 768 / 2 = 384.
INSTANTIATE_TEST_SUITE_P(Layouts, BlackBarTest,
                         ::testing::Values(BlackBarCase{1024, 768, true, {512, -130}},
                                           BlackBarCase{1024, 768, false, {512, 0}},
                                           BlackBarCase{768, 1024, true, {384, -130}}));

}  // namespace
