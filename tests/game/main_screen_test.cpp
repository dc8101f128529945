/*
 * Launches the game to the title screen and exercises its buttons, its firework, the back key and
 * its touch log. Results are read from the Music switch, the recorded audio calls, the host's call
 * counts, the logs and the running layer. Most tests wait out the two-second input lock first,
 * then tap and step time across the limit that matters. Leaving for the level screen and returning
 * builds a new title, so anything that must survive the trip has to live outside the screen
 * object.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "game/screens/level_screen.h"
#include "game/screens/main_screen.h"
#include "game_test_support.h"

using engine::Vec2;

namespace {

class MainScreenTest : public ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        // Must come before launchGame: the title asks for an interstitial while it is being built,
        // and a host installed later would miss it.
        host_ = &installRecordingHost();
        launchGame();
        screen_ = runningLayer<MainScreen>();
        ASSERT_NE(screen_, nullptr);
    }
    void openInput() { advance(2.1f); }
    // Fireworks emitting now.
    int fireworks() const {
        int n = 0;
        for (auto& child : screen_->children()) {
            auto* system = dynamic_cast<engine::ParticleSystem*>(child.get());
            // Local z order 100 tells fireworks from other particle systems, and isActive leaves
            // out those that have stopped emitting but are still children.
            n += system && child->localZOrder() == 100 && system->isActive();
        }
        return n;
    }
    // Callers search this name for a file name with find and do not compare it whole, so a prefix
    // in the picture's name does no harm.
    std::string soundPicture() const { return screen_->SoundButton->picture()->name(); }

    RecordingHost* host_ = nullptr;
    MainScreen* screen_ = nullptr;
};

TEST_F(MainScreenTest, IgnoresInputForItsFirstTwoSeconds) {
    advance(1.9f);
    tap(centreOf(*screen_->SoundButton));
    back();
    frames(1);
    // Three inputs are checked for the lock: the sound button, the back key and the touch log,
    // which must not have a single pos[ line yet.
    EXPECT_EQ(Music, 1);
    EXPECT_FALSE(director().hasEnded());
    EXPECT_EQ(logs().countContaining("pos["), 0);
    advance(0.2f);
    tap(centreOf(*screen_->SoundButton));
    EXPECT_EQ(Music, 0);
}

TEST_F(MainScreenTest, SoundButtonTogglesOnceForTwoQuickTaps) {
    openInput();
    tap(centreOf(*screen_->SoundButton));
    EXPECT_EQ(Music, 0);
    EXPECT_NE(soundPicture().find("Sound-OFF.png"), std::string::npos) << soundPicture();
    EXPECT_FLOAT_EQ(lastVolume(audio(), "musicVolume"), 0);
    EXPECT_FLOAT_EQ(lastVolume(audio(), "effectsVolume"), 0);

    advance(0.3f);
    tap(centreOf(*screen_->SoundButton));
    EXPECT_EQ(Music, 0) << "a second tap within 0.5 s must not toggle back";

    // The third tap comes 0.6 s after the first but only 0.3 s after the ignored one. It works, so
    // an ignored tap does not start the half second again.
    advance(0.3f);
    tap(centreOf(*screen_->SoundButton));
    EXPECT_EQ(Music, 1);
    EXPECT_NE(soundPicture().find("Sound-On.png"), std::string::npos) << soundPicture();
    EXPECT_FLOAT_EQ(lastVolume(audio(), "musicVolume"), 1);
    EXPECT_FLOAT_EQ(lastVolume(audio(), "effectsVolume"), 1);
}

TEST_F(MainScreenTest, TitleStartsOneFireworkWithinThreeSeconds) {
    openInput();
    tap(centreOf(*screen_->Title));
    EXPECT_EQ(fireworks(), 1);
    // Taps fall at 0, 1.0 and 3.1 s. The one at 1.0 s adds neither firework nor sound; the one at
    // 3.1 s is past the three-second limit and gives the second of each.
    advance(1.0f);
    tap(centreOf(*screen_->Title));
    EXPECT_EQ(fireworks(), 1);
    EXPECT_EQ(audio().count("playEffect", "TitleTap.mp3"), 1);
    advance(2.1f);
    EXPECT_EQ(fireworks(), 0) << "the firework stops after its 2 s flight";
    tap(centreOf(*screen_->Title));
    EXPECT_EQ(fireworks(), 1);
    EXPECT_EQ(audio().count("playEffect", "TitleTap.mp3"), 2);
}

TEST_F(MainScreenTest, FireworkFliesItsPathWhileEmitting) {
    openInput();
    tap(centreOf(*screen_->Title));
    engine::ParticleSystem* firework = nullptr;
    for (auto& child : screen_->children())
        if (child->localZOrder() == 100)
            firework = dynamic_cast<engine::ParticleSystem*>(child.get());
    ASSERT_NE(firework, nullptr);
    EXPECT_EQ(firework->totalParticles(), 150);
    EXPECT_FLOAT_EQ(firework->scaleX(), 0.3f);
    // Checked at 1.0 s and 2.1 s, on either side of the two-second flight. The position is
    // compared after the flight, with half a unit of tolerance.
    advance(1.0f);
    EXPECT_TRUE(firework->isActive());
    advance(1.1f);
    EXPECT_FALSE(firework->isActive());
    EXPECT_NEAR(firework->position().x, 502, 0.5);
    EXPECT_NEAR(firework->position().y, 398, 0.5);
}

TEST_F(MainScreenTest, PlayLeavesForTheLevelScreenHalfASecondLater) {
    openInput();
    audio().calls.clear();
    tap(centreOf(*screen_->PlayButton));
    const std::vector<std::string> sounds = effectsPlayed(audio());
    // Two different sounds are expected in this order: the fixed sparkle.mp3, then one of the
    // numbered Sparkle_ files. The capital letter matters in the prefix test.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "sparkle.mp3");
    EXPECT_EQ(sounds[1].rfind("Sparkle_", 0), 0u);
    EXPECT_FALSE(director().events().isEnabled());

    // The back key is ignored while the move is pending, even if it gets through.
    screen_->onKeyReleased(engine::KeyCode::Back);
    advance(0.3f);
    EXPECT_FALSE(director().hasEnded());
    EXPECT_NE(runningLayer<MainScreen>(), nullptr);

    // 0.6 s after the tap the half-second wait is over and the fade has begun; one more second
    // finishes it and input must be back on.
    advance(0.3f);
    EXPECT_NE(runningLayer<LevelScreen>(), nullptr);
    EXPECT_TRUE(director().isFading());
    advance(1.0f);
    EXPECT_FALSE(director().isFading());
    EXPECT_TRUE(director().events().isEnabled());
}

TEST_F(MainScreenTest, BackKeyEndsTheGame) {
    openInput();
    back();
    frames(1);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(MainScreenTest, MoreGamesAsksTheHostAndHoldsInputBriefly) {
    openInput();
    tap(centreOf(*screen_->MoreGamesButton));
    EXPECT_EQ(host_->count("openURL"), 1);
    EXPECT_FALSE(director().events().isEnabled());
    // Input comes back by itself after at most half a second, with no screen change to restore it.
    advance(0.5f);
    EXPECT_TRUE(director().events().isEnabled());
}

TEST_F(MainScreenTest, EveryTouchEndLogsItsPointInTheLayersSpace) {
    openInput();
    // The layer is squeezed to 0.8 in x about x = 512, so canvas x 952 is layer x 1062.
    tap({952, 700});
    tap({952, 720});
    // x = 952 is 440 right of the centre 512, and 440 / 0.8 = 550, so the layer sees 512 + 550 =
    // 1062. y is not squeezed, and the index in brackets goes up with each touch.
    EXPECT_TRUE(logs().contains("pos[0]=Vec2(1062.00,700.00);"));
    EXPECT_TRUE(logs().contains("pos[1]=Vec2(1062.00,720.00);"));
}

TEST_F(MainScreenTest, SoundStaysOffAfterAVisitToTheLevelScreen) {
    openInput();
    tap(centreOf(*screen_->SoundButton));
    ASSERT_EQ(Music, 0);
    // Lets the half second after the sound tap run out before the next button is used.
    advance(0.6f);
    tap(centreOf(*screen_->PlayButton));
    // Covers the half-second wait and the one-second fade, so the level screen is running alone.
    advance(2.0f);
    ASSERT_NE(runningLayer<LevelScreen>(), nullptr);
    // Emptied here so that the volumes read at the end come from the journey back, not from the
    // first tap on the sound button.
    audio().calls.clear();
    advance(2.1f);
    back();
    frames(1);
    // The pointer must be fetched again: soundPicture reads through screen_, which still refers to
    // the title that was left.
    screen_ = runningLayer<MainScreen>();
    ASSERT_NE(screen_, nullptr);
    EXPECT_NE(soundPicture().find("Sound-OFF.png"), std::string::npos) << soundPicture();
    EXPECT_FLOAT_EQ(lastVolume(audio(), "musicVolume"), 0);
    EXPECT_FLOAT_EQ(lastVolume(audio(), "effectsVolume"), 0);
    EXPECT_EQ(whichLevel, 0);
}

TEST_F(MainScreenTest, AsksForANewInterstitialWhenBuilt) {
    // Launch builds the title once, so exactly one request is expected without any input.
    EXPECT_EQ(host_->count("requestNewInterstitial"), 1);
}

}  // namespace
