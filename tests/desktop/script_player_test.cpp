#include "desktop/script_player.h"

#include <gtest/gtest.h>

#include "fake_target.h"

namespace {

constexpr float kStep = 1.0f / 60;

// Plays a script in fixed 1/60 s frames, as the runner does, and returns what reached the game
// with the frame it came in.
std::vector<std::string> play(const std::string& text, int maxFrames = 1000,
                              int* framesUsed = nullptr) {
    std::vector<desktop::ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(desktop::parseScript(text, "t", commands, error)) << error;
    FakeTarget target;
    desktop::ScriptPlayer player(commands, target);
    double clock = 0;
    for (target.frame = 0; target.frame < maxFrames && !player.finished(); ++target.frame) {
        player.runFrame(clock);
        clock += kStep;
    }
    if (framesUsed) *framesUsed = target.frame;
    return target.events;
}

using Events = std::vector<std::string>;

TEST(ScriptPlayer, CommandsBetweenWaitsShareAFrame) {
    EXPECT_EQ(play("down 1 2\nmove 3 4\nkey back\nhost callScaleMyView true\nbackground\n"
                   "foreground\nup 5 6\nshot a.png\n"),
              (Events{"0 down 1 2", "0 move 3 4", "0 back", "0 scale true", "0 background",
                      "0 foreground", "0 up 5 6", "0 shot a.png"}));
}

// The picture shows the frame with the commands before the shot and none after it.
TEST(ScriptPlayer, AShotEndsItsFramesCommands) {
    struct Case {
        const char* script;
        Events events;
    };
    const Case cases[] = {
        {"down 1 2\nshot a.png\nup 1 2\nkey back\n",
         {"0 down 1 2", "0 shot a.png", "1 up 1 2", "1 back"}},
        {"shot a.png\nshot b.png\n", {"0 shot a.png", "1 shot b.png"}},
        {"shot a.png\ntap 3 4\n", {"0 shot a.png", "1 down 3 4", "2 up 3 4"}},
        // A wait after a shot counts from the shot's frame, so the timeline is unchanged.
        {"wait 1\nshot a.png\nwait 1\nkey back\n", {"60 shot a.png", "120 back"}},
        {"shot a.png\nwait 0\nkey back\n", {"0 shot a.png", "1 back"}},
    };
    for (const Case& c : cases) EXPECT_EQ(play(c.script), c.events) << c.script;
    int frames = 0;
    play("wait 1\nshot a.png\n", 1000, &frames);
    EXPECT_EQ(frames, 61);  // a script that ends with a shot ends in the shot's frame
}

TEST(ScriptPlayer, WaitsCountGameTimeInWholeFrames) {
    // One second is exactly 60 frames of 1/60 s, however the float steps add up.
    EXPECT_EQ(play("wait 1\ntap 1 1\nwait 0.5\nkey back\nwait 0\nkey back\nwait 100\n"),
              (Events{"60 down 1 1", "61 up 1 1", "91 back", "91 back"}));
    int frames = 0;
    play("wait 100", 100000, &frames);
    EXPECT_EQ(frames, 6001);  // the wait ends in frame 6000, the frame in which the script ends
}

TEST(ScriptPlayer, TapIsDownThenUpOneFrameLater) {
    EXPECT_EQ(play("tap 10 20\ntap 30 40\n"),
              (Events{"0 down 10 20", "1 up 10 20", "1 down 30 40", "2 up 30 40"}));
}

TEST(ScriptPlayer, DragMovesOneFrameApartEvenlyToTheEnd) {
    EXPECT_EQ(play("drag 0 0 40 -20 4\nkey back\n"),
              (Events{"0 down 0 0", "1 move 10 -5", "2 move 20 -10", "3 move 30 -15",
                      "4 move 40 -20", "5 up 40 -20", "5 back"}));
    int frames = 0;
    const auto events = play("drag 0 0 100 100", 1000, &frames);
    EXPECT_EQ(events.size(), 22u);  // down, 20 moves, up
    EXPECT_EQ(events.back(), "21 up 100 100");
}

TEST(ScriptPlayer, AWaitStartsWhenItIsReached) {
    // The wait after a drag counts from the frame of the drag's up.
    EXPECT_EQ(
        play("drag 0 0 2 2 2\nwait 0.05\ntap 5 5\n"),
        (Events{"0 down 0 0", "1 move 1 1", "2 move 2 2", "3 up 2 2", "6 down 5 5", "7 up 5 5"}));
}

TEST(ScriptPlayer, AnEmptyScriptIsFinishedAtOnce) {
    int frames = -1;
    EXPECT_TRUE(play("# nothing", 10, &frames).empty());
    EXPECT_EQ(frames, 0);
}

}  // namespace
