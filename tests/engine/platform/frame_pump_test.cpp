// The frame every host runs: input first, then the tick, then the drawing; nothing drawn once
// the game has ended; a quit from the platform stops the frame before the tick; the lifecycle
// reaches the game once per change.
#include "engine/platform/frame_pump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/services/job_pool.h"
#include "engine_fixture.h"
#include "tests/support/fresh_engine.h"

using engine::Director;
using engine::FramePump;

namespace {

// Stands in for a real platform: it polls and draws nothing, but writes both into one list, so a
// test can compare the order of the steps in a frame as plain strings.
class ScriptedPlatform : public engine::Platform {
public:
    // The input for one frame only; a test sets it again before each frame that needs some.
    std::function<void(engine::PlatformInput&)> nextInput;
    std::vector<std::string> events;

    void pollInput(engine::PlatformInput& to) override {
        events.push_back("poll");
        // The member is emptied before the script runs, so the same input is not given again at
        // the next poll.
        if (nextInput) std::exchange(nextInput, nullptr)(to);
    }
    void drawFrame() override {
        // The number is the director's count at the moment of drawing. "draw at 1" in the first
        // frame therefore shows that the tick came before the drawing.
        events.push_back("draw at " + std::to_string(Director::instance().frameCount()));
    }
    bool saveScreenshot(const std::string&) override { return true; }
    engine::Size windowSize() const override { return {1024, 768}; }
    int lastDrawCalls() const override { return 0; }
};

// Spells the lifecycle calls it gets as letters, in order: paused then resumed reads "BF".
class CountingApp : public engine::Application {
public:
    std::string heard;
    bool onLaunched() override { return true; }
    void onEnterBackground() override { heard += "B"; }
    void onEnterForeground() override { heard += "F"; }
};

class FramePumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setConsoleLog(false);
        // The director is one instance shared by the tests, so its frame count and its ended state
        // must not leak from one test into the next.
        support::resetEngine();
        Director::instance().setView(engine::View::create("test", {1024, 768}));
    }
    void TearDown() override { support::resetEngine(); }

    // Must stay above the pump, which takes a reference to it: members are built in the order they
    // are declared and destroyed in reverse.
    ScriptedPlatform platform;
    FramePump pump{Director::instance(), platform, true};
};

TEST_F(FramePumpTest, EachFrameTakesInputTicksOneStepAndDraws) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pump.runFrame(), FramePump::Frame::Drawn);
    EXPECT_EQ(platform.events, (std::vector<std::string>{"poll", "draw at 1", "poll", "draw at 2",
                                                         "poll", "draw at 3"}));
    EXPECT_EQ(pump.frames(), 3u);
    // The clock moves by a fixed step per frame, not by the time that really passed, so three
    // frames give exactly three steps however fast the test runs.
    EXPECT_DOUBLE_EQ(pump.clock(), 3 * static_cast<double>(FramePump::kFrame));
}

TEST_F(FramePumpTest, TouchesGiveTheGameOneFingerInViewPixels) {
    platform.nextInput = [](engine::PlatformInput& in) {
        in.touchDown({10, 20});
        in.touchDown({30, 40});  // a second finger is not followed
    };
    pump.runFrame();
    EXPECT_TRUE(pump.isTouching());
    // Only the first finger is lifted, yet the touch is over: the second one never counted.
    platform.nextInput = [](engine::PlatformInput& in) { in.touchUp({10, 20}); };
    pump.runFrame();
    EXPECT_FALSE(pump.isTouching());
}

// Without threads the game's thread runs queued work (decoding, reading sounds) between frames,
// so the first frame, and every later one, is shown without waiting for it.
TEST_F(FramePumpTest, WithoutThreadsQueuedJobsRunBetweenFramesNotInThem) {
    SerialJobs serial;
    // It captures nothing, so the platform reaches it through the pointer submitted with the job.
    auto record = [](void* platform) {
        static_cast<ScriptedPlatform*>(platform)->events.push_back("job");
    };
    Director::instance().jobs().submit({record, &platform, this, engine::JobPool::Lane::Shared});
    pump.runFrame();
    EXPECT_EQ(platform.events, (std::vector<std::string>{"poll", "draw at 1"}));
    pump.runQueuedJobs();
    // The second call finds the queue empty, so "job" stands in the list once.
    pump.runQueuedJobs();
    EXPECT_EQ(platform.events, (std::vector<std::string>{"poll", "draw at 1", "job"})) << "once";
}

// Input is still taken and the frame still counts, unlike a quit from the platform, which leaves
// the count at 0.
TEST_F(FramePumpTest, AFrameOnceTheGameHasEndedDrawsNothing) {
    Director::instance().end();
    EXPECT_EQ(pump.runFrame(), FramePump::Frame::Ended);
    EXPECT_EQ(platform.events, std::vector<std::string>{"poll"});
    EXPECT_EQ(pump.frames(), 1u);
}

TEST_F(FramePumpTest, AQuitFromThePlatformStopsTheFrameBeforeTheTick) {
    platform.nextInput = [](engine::PlatformInput& in) { in.quit(); };
    EXPECT_EQ(pump.runFrame(), FramePump::Frame::Ended);
    EXPECT_TRUE(pump.quitRequested());
    EXPECT_EQ(pump.frames(), 0u);
    EXPECT_EQ(platform.events, std::vector<std::string>{"poll"});
}

struct LifecycleCase {
    const char* what;
    const char* calls;  // b: background, f: foreground, q: the platform asks to quit
    const char* heard;
};

class FramePumpLifecycleTest : public FramePumpTest,
                               public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(FramePumpLifecycleTest, EachChangeReachesTheGameOnce) {
    // Constructing the app is enough for the pump's calls to reach it; it is not handed over here.
    CountingApp app;
    std::string passedOn;
    for (const char* c = GetParam().calls; *c; ++c) {
        if (*c == 'q') {
            pump.quit();
            continue;
        }
        const bool passed = *c == 'b' ? pump.enterBackground() : pump.enterForeground();
        // 'b' becomes 'B'. For "fbf" the first call returns false and adds nothing, so the result
        // is "BF".
        if (passed) passedOn += static_cast<char>(*c - 'a' + 'A');
    }
    EXPECT_EQ(app.heard, GetParam().heard);
    EXPECT_EQ(passedOn, GetParam().heard);  // the pump says which calls it passed on
}

// The last argument names each case after its what field, which must therefore be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Sequences, FramePumpLifecycleTest,
                         ::testing::Values(LifecycleCase{"PauseResume", "bf", "BF"},
                                           LifecycleCase{"ResumeAtStart", "fbf", "BF"},
                                           LifecycleCase{"PausedTwice", "bbff", "BF"},
                                           LifecycleCase{"TwoRounds", "bfbf", "BFBF"},
                                           // Stopping: nothing comes back to play.
                                           LifecycleCase{"QuitWhilePaused", "bqf", "B"},
                                           LifecycleCase{"QuitWhilePlaying", "qbf", "B"}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
