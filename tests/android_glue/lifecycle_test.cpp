// Pause and resume, quitting while paused and a second launch in the same process, as SDL's
// Android backend delivers them.
#include <gtest/gtest.h>

#include <string>

#include "engine/director/director.h"
#include "engine/platform/frame_pump.h"
#include "game/app/globals.h"
#include "glue_game.h"
#include "host/host_session.h"
#include "sdl_android_events.h"

namespace {

int countOp(const engine::RecordingAudio& audio, const std::string& op, size_t from = 0) {
    int n = 0;
    for (size_t i = from; i < audio.calls.size(); ++i) n += audio.calls[i].op == op;
    return n;
}

// The last volume a call of this kind set, from `from` on; -1 when none did.
float lastVolume(const engine::RecordingAudio& audio, const std::string& op, size_t from = 0) {
    float v = -1;
    for (size_t i = from; i < audio.calls.size(); ++i)
        if (audio.calls[i].op == op) v = audio.calls[i].value;
    return v;
}

TEST(AndroidGlueLifecycle, PauseAndResumeReachTheGameOnceEach) {
    glue::GlueGame game("pause_resume");
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.seconds(1));
    engine::Director& director = engine::Director::instance();
    const size_t from = game.audio().calls.size();

    glue::pushPause(game.window());
    ASSERT_TRUE(game.frames(2));
    SDL_GLContext kept = glue::keepGlContext(game.window());
    EXPECT_TRUE(director.isPaused());
    EXPECT_EQ(countOp(game.audio(), "pauseMusic", from), 1);
    EXPECT_EQ(countOp(game.audio(), "pauseAll", from), 1);
    EXPECT_FLOAT_EQ(lastVolume(game.audio(), "musicVolume", from), 0);

    EXPECT_EQ(glue::pushResume(game.window(), kept), nullptr) << "the context came back";
    ASSERT_TRUE(game.frames(2));
    EXPECT_FALSE(director.isPaused());
    EXPECT_EQ(countOp(game.audio(), "resumeMusic", from), 1);
    EXPECT_EQ(countOp(game.audio(), "resumeAll", from), 1);
    EXPECT_FLOAT_EQ(lastVolume(game.audio(), "musicVolume", from), 1);
    EXPECT_EQ(game.logs().countContaining("The GPU lost its context"), 0);
}

// On resume the pump blocked in SDL_SemWait for as long as the app was away; the first frame
// after it is one short step, not the longest step the game allows.
TEST(AndroidGlueLifecycle, FirstFrameAfterResumeDoesNotJump) {
    glue::GlueGame game("resume_clock", {.fixedStep = false});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.frames(10));
    glue::pushPause(game.window());
    ASSERT_TRUE(game.frames(1));
    SDL_GLContext kept = glue::keepGlContext(game.window());
    SDL_Delay(250);  // away: longer than the longest step
    glue::pushResume(game.window(), kept);
    const double before = session::clock();
    ASSERT_TRUE(game.frames(1));
    EXPECT_LT(session::clock() - before, engine::FramePump::kLongestFrame / 2);
}

// The activity is destroyed while the game is in the background: SDL's pump wakes up and sends
// the foreground events after the QUIT. The game ends without a sound coming back.
TEST(AndroidGlueLifecycle, QuitWhilePausedResumesNoSound) {
    glue::GlueGame game("quit_paused");
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.seconds(1));
    glue::pushPause(game.window());
    ASSERT_TRUE(game.frames(2));
    glue::keepGlContext(game.window());
    const size_t from = game.audio().calls.size();
    glue::pushQuitWhilePaused(game.window());
    EXPECT_FALSE(game.frames(1));
    EXPECT_EQ(countOp(game.audio(), "resumeMusic", from), 0);
    EXPECT_EQ(countOp(game.audio(), "resumeAll", from), 0);
    EXPECT_EQ(lastVolume(game.audio(), "musicVolume", from), -1);
    EXPECT_EQ(lastVolume(game.audio(), "effectsVolume", from), -1);
    EXPECT_TRUE(engine::Director::instance().isPaused());
}

// The title's sound switch (layer point (621, 74), squeezed 0.8 about x = 512).
constexpr engine::Vec2 kSoundButton{599.2f, 74};

// Android keeps the process when the activity ends; the next launch starts as the first did:
// the sound on, whatever the last run's switch was, and the same title screen.
TEST(AndroidGlueLifecycle, SecondLaunchInTheProcessStartsLikeTheFirst) {
    std::string first, second;
    {
        glue::GlueGame game("launch_one");
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.seconds(2.5f));
        first = glue::fileBytes(game.screenshot("first_launch"));
        game.tap(kSoundButton);  // the child switches the sound off before leaving
        ASSERT_TRUE(game.seconds(1));
        ASSERT_EQ(Music, 0);
    }
    glue::GlueGame game("launch_two");
    ASSERT_TRUE(game.started());
    EXPECT_EQ(Music, 1);
    ASSERT_TRUE(game.seconds(2.5f));
    EXPECT_FLOAT_EQ(lastVolume(game.audio(), "musicVolume"), 1);
    second = glue::fileBytes(game.screenshot("second_launch"));
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "the second launch's title differs from the first's";
}

}  // namespace
