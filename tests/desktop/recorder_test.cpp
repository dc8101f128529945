/*
 * Checks the recorder by a round trip: input placed on numbered frames is recorded to a file, the
 * text is parsed and played back, and the events that reach a FakeTarget must match the ones the
 * session itself would cause, frame for frame. Recording and replay advance their clocks by the
 * same step, so a wait written in seconds lands on the same frame again. A recorder is used in the
 * order open, then beginFrame and record for the frames, then finish.
 */
#include "desktop/recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "desktop/script_player.h"
#include "fake_target.h"

using desktop::CommandKind;
using desktop::ScriptCommand;

namespace {

constexpr float kStep = 1.0f / 60;

// The point may be left out for kinds that have none, such as KeyBack.
ScriptCommand input(CommandKind kind, engine::Vec2 at = {}) {
    ScriptCommand c;
    c.kind = kind;
    c.at = at;
    return c;
}

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side from sharing a file. Removing
        // it in TearDown is harmless when a test never created it, since remove then just returns
        // false.
        path_ = (std::filesystem::temp_directory_path() /
                 ("tidy-recorder-" + std::to_string(::getpid()) + ".script"))
                    .string();
    }
    void TearDown() override { std::filesystem::remove(path_); }

    // Records the given input frame by frame (frames without input pass too), then returns
    // the recording's text. The run lasts `frames` frames.
    std::string recordSession(const std::multimap<int, ScriptCommand>& session, int frames) {
        desktop::Recorder recorder;
        std::string error;
        EXPECT_TRUE(recorder.open(path_, error)) << error;
        // finish takes the time at which the last frame began, not the time after it. With 121
        // frames that is 120 steps, or 2 s; the value of clock after the loop would be one step
        // more and make the replay a frame too long.
        double clock = 0, lastFrameClock = 0;
        FakeTarget original;
        for (int f = 0; f < frames; ++f) {
            lastFrameClock = clock;
            recorder.beginFrame(clock);
            // A multimap keeps equal keys in the order they were inserted, so two moves in one
            // frame are recorded in that order. A frame without input gives an empty range.
            auto [begin, end] = session.equal_range(f);
            for (auto it = begin; it != end; ++it) recorder.record(it->second);
            clock += kStep;
        }
        EXPECT_TRUE(recorder.finish(lastFrameClock, error)) << error;
        // The recorder is still alive here, so finish itself must have put the whole text on disk.
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Replays a recording and returns what reached the game, frame by frame, and how many
    // frames the replay took.
    std::vector<std::string> replay(const std::string& text, int& frames) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_TRUE(desktop::parseScript(text, "recording", commands, error)) << error;
        FakeTarget target;
        desktop::ScriptPlayer player(commands, target);
        double clock = 0;
        // The loop counter is the target's own frame number, which stamps the events. After the
        // loop it equals the number of frames played. The upper bound stops a player that never
        // finishes.
        for (target.frame = 0; target.frame < 100000 && !player.finished(); ++target.frame) {
            player.runFrame(clock);
            clock += kStep;
        }
        frames = target.frame;
        return target.events;
    }

    std::string path_;
};

TEST_F(RecorderTest, ARecordedSessionReplaysFrameForFrame) {
    using V = engine::Vec2;
    const std::multimap<int, ScriptCommand> session = {
        {5, input(CommandKind::Down, V(100.5f, 200.25f))},
        {6, input(CommandKind::Up, V(100.5f, 200.25f))},  // a tap
        {90, input(CommandKind::Down, V(10, 10))},
        {91, input(CommandKind::Move, V(20, 15))},
        {91, input(CommandKind::Move, V(30, 20))},  // two moves in one frame
        {95, input(CommandKind::Up, V(30, 20))},
        {95, input(CommandKind::Down, V(30, 20))},
        {97, input(CommandKind::Cancel, V(31, 21))},
        {120, input(CommandKind::KeyBack)},
        {130, input(CommandKind::Background)},
        {400, input(CommandKind::Foreground)},
        {401, input(CommandKind::Down, V(1, 1))},
        {403, input(CommandKind::Up, V(1, 1))},  // two frames apart: not a tap
    };
    // The last input is in frame 403, so 296 idle frames follow. The recording has to end with a
    // wait for them, or the replay would stop early.
    const int frames = 700;
    const std::string text = recordSession(session, frames);

    // The expected events come from calling the same kind of target directly, without recorder or
    // script, so both sides format their text alike.
    FakeTarget expected;
    for (auto& [f, c] : session) {
        expected.frame = f;
        switch (c.kind) {
            case CommandKind::Down:
                expected.down(c.at);
                break;
            case CommandKind::Move:
                expected.move(c.at);
                break;
            case CommandKind::Up:
                expected.up(c.at);
                break;
            case CommandKind::Cancel:
                expected.cancel(c.at);
                break;
            case CommandKind::KeyBack:
                expected.backKey();
                break;
            case CommandKind::Background:
                expected.background();
                break;
            case CommandKind::Foreground:
                expected.foreground();
                break;
            default:
                break;
        }
    }
    int replayFrames = 0;
    EXPECT_EQ(replay(text, replayFrames), expected.events) << text;
    EXPECT_EQ(replayFrames, frames) << "the replay must last as long as the session";
    EXPECT_NE(text.find("\ntap 100.5 200.25\n"), std::string::npos) << text;
    // Frames 401 and 403 are 2/60 s apart, written as 0.033333. That is slightly under the true
    // value, so frame 403 is still the first to reach it; frame 402 is just 0.016667 s on.
    EXPECT_NE(text.find("\ndown 1 1\nwait 0.033333\nup 1 1\n"), std::string::npos) << text;
}

TEST_F(RecorderTest, ASessionWithoutInputIsOneWait) {
    const std::string text = recordSession({}, 121);
    int frames = 0;
    EXPECT_TRUE(replay(text, frames).empty());
    EXPECT_EQ(frames, 121);
    // From the first frame to the start of the 121st is 120 steps of 1/60 s, exactly the 2 written
    // here.
    EXPECT_NE(text.find("\nwait 2\n"), std::string::npos) << text;
}

TEST_F(RecorderTest, AnUnwritableFileIsAnError) {
    desktop::Recorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.open("/nonexistent/folder/r.script", error));
    EXPECT_EQ(error, "cannot write the recording /nonexistent/folder/r.script");
}

}  // namespace
