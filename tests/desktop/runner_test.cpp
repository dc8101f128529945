/*
 * Runs the desktop loop against a scripted window and checks which frame each input, command,
 * screenshot and ending falls in. The fixture builds a Runner for each run, feeds it a parsed
 * script, input tied to poll numbers, or both, and copies the results out afterwards. Touches and
 * host calls are written down as text, so a live run and its replay can be compared as lists.
 * Steps are fixed at 1/60 s, which makes the expected frame counts exact. A test that needs
 * another view or its own listeners sets them up before calling run.
 */
#include "desktop/runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/events/listeners.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "tests/support/fresh_engine.h"

using desktop::Runner;
using engine::Director;
using engine::Vec2;

namespace {

// A window that delivers chosen input at chosen frames and keeps count of what it drew.
class FakePlatform : public engine::Platform {
public:
    // Keyed by poll number, counted from 0. Several inputs may share a poll and arrive in the
    // order they were added.
    std::multimap<int, std::function<void(engine::PlatformInput&)>> input;
    int polls = 0;
    int draws = 0;
    bool screenshotsWork = true;
    std::vector<std::pair<std::string, int>> shots;  // file, draws before it
    // Runs inside the save, so a test can look at the game's state at the very moment of the shot.
    std::function<void()> onShot;

    void pollInput(engine::PlatformInput& to) override {
        // The count goes up on polls without input too, and is never set back: a second run with
        // the same platform carries on from where the first stopped.
        auto [begin, end] = input.equal_range(polls++);
        for (auto it = begin; it != end; ++it) it->second(to);
    }
    void drawFrame() override { ++draws; }
    bool saveScreenshot(const std::string& path) override {
        shots.emplace_back(path, draws);
        if (onShot) onShot();
        return screenshotsWork;
    }
    // Follows the Director's view, so a test that sets a wider view gets a window of that size as
    // well.
    engine::Size windowSize() const override { return Director::instance().windowSize(); }
    int lastDrawCalls() const override { return 0; }
};

class CountingApp : public engine::Application {
public:
    int backgrounds = 0, foregrounds = 0;
    bool onLaunched() override { return true; }
    void onEnterBackground() override { ++backgrounds; }
    void onEnterForeground() override { ++foregrounds; }
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setConsoleLog(false);
        support::resetEngine();
        // Comes after the reset, and a test that resets the engine midway has to set its view
        // again. Canvas and window are the same size here, so only y differs between them: canvas
        // y 10 is view y 758.
        Director::instance().setView(engine::View::create("test", {1024, 768}));
        options.fixedStep = true;
        // Logs the call as a word and the flag as a digit, so ScaleMyView with true becomes "scale
        // 1".
        options.deliverHost = [this](desktop::HostCallback c, bool r) {
            hostCalls.push_back((c == desktop::HostCallback::ScaleMyView ? "scale " : "video ") +
                                std::to_string(r));
        };
    }
    void TearDown() override { support::resetEngine(); }

    // Without a script, something else must end the run: quitAfter, the window closing or the game
    // itself. The platform and options belong to the fixture and keep their state from one run to
    // the next, while the Runner is new each time.
    int run(const std::string& script = "", bool withScript = true) {
        Runner runner(platform, options);
        if (withScript) {
            std::vector<desktop::ScriptCommand> commands;
            std::string parseError;
            EXPECT_TRUE(desktop::parseScript(script, "t", commands, parseError)) << parseError;
            runner.setScript(commands);
        }
        if (recorder) runner.setRecorder(recorder);
        const int status = runner.run(error);
        // Copied because the Runner is gone once this function returns.
        frames = runner.frames();
        clock = runner.clock();
        return status;
    }

    // A running scene whose layer hears every touch and writes it down in canvas points.
    void listenToTouches() {
        auto scene = engine::Scene::create(engine::Director::instance().timeline(),
                                           engine::Director::instance().canvasSize());
        auto layer = engine::Layer::create(engine::Director::instance().timeline(),
                                           engine::Director::instance().canvasSize());
        scene->addChild(layer.get());
        auto listener = engine::TouchListener::create();
        auto note = [this](const char* what, const engine::Touch& t) {
            char buf[80];
            // Canvas points have their origin at the bottom left, view points at the top left.
            // Writing both down shows the conversion as well as the touch.
            std::snprintf(buf, sizeof buf, "%s %g %g (view %g %g)", what, t.location().x,
                          t.location().y, t.viewLocation.x, t.viewLocation.y);
            touches.push_back(buf);
        };
        // The callbacks copy note, since they fire long after this function has returned. The copy
        // still points at the fixture, where the texts are collected.
        listener->onBegan = [note](const engine::Touch& t) {
            note("began", t);
            return true;
        };
        listener->onMoved = [note](const engine::Touch& t) { note("moved", t); };
        listener->onEnded = [note](const engine::Touch& t) { note("ended", t); };
        listener->onCancelled = [note](const engine::Touch& t) { note("cancelled", t); };
        Director::instance().events().addListener(listener.get(), layer.get());
        Director::instance().runWithScene(scene.get());
    }

    FakePlatform platform;
    desktop::LoopOptions options;
    desktop::Recorder* recorder = nullptr;
    std::vector<std::string> hostCalls, touches;
    std::string error;
    uint64_t frames = 0;
    double clock = 0;
};

TEST_F(RunnerTest, TheRunEndsAfterTheFrameOfTheLastCommand) {
    // A host call takes no frame of its own, so both run in frame 61.
    EXPECT_EQ(run("wait 1\nhost callScaleMyView true\nhost callSetRewardedVideoClosed false\n"), 0);
    EXPECT_EQ(frames, 61u);  // 60 frames of waiting, then the frame of the last command
    EXPECT_EQ(platform.draws, 61);
    EXPECT_NEAR(clock, 61.0 / 60, 1e-5);
    EXPECT_EQ(Director::instance().frameCount(), 61u);
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"scale 1", "video 0"}));
}

TEST_F(RunnerTest, QuitAfterCountsGameTime) {
    // 2 s at 60 steps a second is 120 frames.
    options.quitAfter = 2.0;
    EXPECT_EQ(run("", false), 0);
    EXPECT_EQ(frames, 120u);
    EXPECT_NEAR(Director::instance().gameTime(), 2.0, 1e-5);
}

TEST_F(RunnerTest, TheGameEndingStopsTheRunWithoutAnotherFrame) {
    // Only a backstop: it would end the run at 10 s if the game's own ending did not.
    options.quitAfter = 10.0;
    Director::instance().scheduler().scheduleOnce(nullptr, "end", 0.5f,
                                                  [](float) { Director::instance().end(); });
    EXPECT_EQ(run("", false), 0);
    EXPECT_TRUE(Director::instance().hasEnded());
    // The timer fires in the tick of frame 30 (0.5 s x 60). That frame is counted but not drawn,
    // hence 29 draws.
    EXPECT_EQ(frames, 30u);
    EXPECT_EQ(platform.draws, 29);
}

TEST_F(RunnerTest, ClosingTheWindowEndsTheRun) {
    // Polls 0 to 9 belong to ten whole frames. The quit comes with the eleventh poll, before that
    // frame is ticked, so the count stays at 10.
    platform.input.emplace(10, [](engine::PlatformInput& in) { in.quit(); });
    EXPECT_EQ(run("wait 100"), 0);
    EXPECT_EQ(frames, 10u);
}

TEST_F(RunnerTest, ShotsShowTheFrameTheirCommandRanIn) {
    // The first wait is 30 frames, so a.png is taken in frame 31. The second wait counts from that
    // frame: 31 + 30 = 61 for b.png.
    EXPECT_EQ(run("wait 0.5\nshot a.png\nwait 0.5\nshot b.png\nshot c.png\n"), 0);
    using Shots = std::vector<std::pair<std::string, int>>;
    // A shot ends its frame's commands: the second of two shots in a row shows the next frame.
    EXPECT_EQ(platform.shots, (Shots{{"a.png", 31}, {"b.png", 61}, {"c.png", 62}}));
}

TEST_F(RunnerTest, AShotShowsTheCommandsBeforeItAndNoneAfter) {
    listenToTouches();
    std::vector<size_t> touchesAtShot;
    platform.onShot = [&] { touchesAtShot.push_back(touches.size()); };
    EXPECT_EQ(run("down 10 10\nshot held.png\nup 10 10\nshot lifted.png\n"), 0);
    // The lift stands after the first shot, so it waits for the next frame: one touch is known at
    // the first shot, two at the second.
    EXPECT_EQ(touchesAtShot, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(touches,
              (std::vector<std::string>{"began 10 10 (view 10 758)", "ended 10 10 (view 10 758)"}));
}

// Commands after a shot reach the game a frame later; the recording says so, and replays the
// same input in the same frames.
TEST_F(RunnerTest, AScriptWithShotsRecordsAndReplaysExactly) {
    // The process id in the name keeps test processes running side by side from writing to the
    // same file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tidy-runner-shots-" + std::to_string(::getpid()) + ".script"))
                                 .string();
    // The listener keeps a reference to the list it is given, so that list has to outlive the run.
    auto listen = [this](std::vector<std::string>& heard) {
        listenToTouches();
        auto keys = engine::KeyboardListener::create();
        keys->onKeyReleased = [&heard](engine::KeyCode) {
            heard.push_back("back in frame " + std::to_string(Director::instance().frameCount()));
        };
        Director::instance().events().addListener(keys.get(), Director::instance().runningScene());
    };
    std::vector<std::string> live, replayed;
    listen(live);
    desktop::Recorder rec;
    ASSERT_TRUE(rec.open(path, error));
    recorder = &rec;
    EXPECT_EQ(run("wait 0.1\ndown 10 10\nshot a.png\nup 10 10\nkey back\nshot b.png\n"
                  "key back\nwait 0.05\n"),
              0);
    // Keys go straight into live while touches gather in the fixture, so the merged list has the
    // keys first although the press came before them.
    live.insert(live.end(), touches.begin(), touches.end());
    const uint64_t liveFrames = frames;
    // The 0.1 s wait is 6 frames, so a.png falls in frame 7, and the lift, the first back key and
    // b.png in frame 8. The second back key is left for frame 9. frameCount holds the frames
    // already finished, so the keys read 7 and 8.
    EXPECT_EQ(live,
              (std::vector<std::string>{"back in frame 7", "back in frame 8",
                                        "began 10 10 (view 10 758)", "ended 10 10 (view 10 758)"}));

    // The noted keys carry frame numbers, so the replay must start from a fresh engine to match.
    support::resetEngine();
    Director::instance().setView(engine::View::create("test", {1024, 768}));
    touches.clear();
    // Keeps the replay from being recorded too.
    recorder = nullptr;
    listen(replayed);
    std::stringstream text;
    // The recorder is still open at this point, so the run itself must have written the whole
    // recording out.
    text << std::ifstream(path).rdbuf();
    EXPECT_EQ(run(text.str()), 0);
    replayed.insert(replayed.end(), touches.begin(), touches.end());
    EXPECT_EQ(replayed, live) << text.str();
    EXPECT_EQ(frames, liveFrames);
    std::filesystem::remove(path);
}

TEST_F(RunnerTest, AShotThatCannotBeSavedFailsTheRun) {
    platform.screenshotsWork = false;
    // 6 frames of waiting and the frame of the shot make 7. The failed save ends the run there, so
    // the last wait is never played.
    EXPECT_EQ(run("wait 0.1\nshot /nonexistent/a.png\nwait 5\n"), 1);
    EXPECT_EQ(error, "cannot save the screenshot /nonexistent/a.png");
    EXPECT_EQ(frames, 7u);
}

TEST_F(RunnerTest, ScriptPointsReachTheGameAsWindowPixels) {
    // A window twice the canvas wide: canvas x doubles, y flips to the top-left origin.
    Director::instance().setView(engine::View::create("wide", {2048, 768}));
    listenToTouches();
    // The tap's view y is 768 - 700 = 68. The drag's last number is its count of moves: two moves
    // put the first one halfway, at (256, 192).
    EXPECT_EQ(run("tap 100 700\ndrag 0 0 512 384 2\n"), 0);
    EXPECT_EQ(touches, (std::vector<std::string>{
                           "began 100 700 (view 200 68)", "ended 100 700 (view 200 68)",
                           "began 0 0 (view 0 768)", "moved 256 192 (view 512 576)",
                           "moved 512 384 (view 1024 384)", "ended 512 384 (view 1024 384)"}));
}

TEST_F(RunnerTest, WindowInputIsRecordedInCanvasPointsAndReplays) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tidy-runner-" + std::to_string(::getpid()) + ".script"))
                                 .string();
    Director::instance().setView(engine::View::create("wide", {2048, 768}));
    listenToTouches();
    // In this wide window, view (200, 68) is canvas (100, 700). The lift follows one poll later at
    // the same point, and the recorder writes the pair as a single tap line.
    platform.input.emplace(3, [](engine::PlatformInput& in) { in.touchDown({200, 68}); });
    platform.input.emplace(4, [](engine::PlatformInput& in) { in.touchUp({200, 68}); });
    platform.input.emplace(9, [](engine::PlatformInput& in) { in.touchDown({0, 0}); });
    platform.input.emplace(10, [](engine::PlatformInput& in) { in.touchMove({1024, 384}); });
    // The top right corner of the window, which is canvas (1024, 768).
    platform.input.emplace(12, [](engine::PlatformInput& in) { in.touchCancel({2048, 0}); });
    platform.input.emplace(20, [](engine::PlatformInput& in) { in.quit(); });
    desktop::Recorder rec;
    ASSERT_TRUE(rec.open(path, error));
    recorder = &rec;
    EXPECT_EQ(run("", false), 0);
    const std::vector<std::string> live = touches;
    const uint64_t liveFrames = frames;

    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_NE(text.str().find("\ntap 100 700\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\ncancel 1024 768\n"), std::string::npos) << text.str();

    // The replay: a fresh world, the same window, the recording as the script.
    support::resetEngine();
    Director::instance().setView(engine::View::create("wide", {2048, 768}));
    touches.clear();
    recorder = nullptr;
    // From here on, the recording is the only source of input.
    platform.input.clear();
    listenToTouches();
    EXPECT_EQ(run(text.str()), 0);
    EXPECT_EQ(touches, live);
    // Began and ended from the tap, then began, moved and cancelled. The count also guards against
    // two empty lists passing as equal.
    EXPECT_EQ(live.size(), 5u);
    // The live run's last frame was the one in which the window closed, before its tick.
    EXPECT_EQ(frames, liveFrames + 1);
    std::filesystem::remove(path);
}

TEST_F(RunnerTest, TheGameGoesToTheBackgroundOnceAndComesBackOnce) {
    CountingApp app;
    // The game is not in the background yet, so this focus gain calls nothing.
    platform.input.emplace(0, [](engine::PlatformInput& in) { in.focusGained(); });
    platform.input.emplace(2, [](engine::PlatformInput& in) { in.focusLost(); });
    platform.input.emplace(3, [](engine::PlatformInput& in) { in.focusLost(); });
    // The 0.1 s wait lets polls 0 to 5 pass first. The focus lost at poll 2 sends the game to the
    // background, and the repeat at poll 3 changes nothing. Then the script brings it back once,
    // ignores the second foreground, and sends it away again: two backgrounds, one foreground.
    EXPECT_EQ(run("wait 0.1\nforeground\nforeground\nbackground\n"), 0);
    EXPECT_EQ(app.backgrounds, 2);
    EXPECT_EQ(app.foregrounds, 1);
}

}  // namespace
