// Each screen and room left alone: after many minutes it runs the same actions, timers and nodes
// as in its first minute. An hour of game time each; TIDY_IDLE_MINUTES changes it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/rooms/rooms.h"
#include "game/screens/level_screen.h"
#include "game/screens/main_screen.h"
#include "headless_game.h"
#include "idle_run.h"

namespace {

int minutes() {
    const char* env = std::getenv("TIDY_IDLE_MINUTES");
    return env ? std::max(2, std::atoi(env)) : 60;
}

struct Screen {
    const char* name;
    std::function<engine::Ref<engine::Scene>()> make;
    int hints;  // item hints that may overlap one extra flash at any moment
};

const Screen kScreens[] = {
    {"MainScreen", [] { return MainScreen::createScene(); }, 0},
    {"LevelScreen", [] { return LevelScreen::createScene(); }, 0},
    {"KidsRoom", [] { return createRoomScene(1); }, 20},
    {"BedRoom", [] { return createRoomScene(2); }, 20},
    {"LivingRoom", [] { return createRoomScene(3); }, 23},
    {"Garden", [] { return createRoomScene(4); }, 20},
    {"Kitchen", [] { return createRoomScene(5); }, 20},
    {"Bathroom", [] { return createRoomScene(6); }, 20},
    {"Toilet", [] { return createRoomScene(7); }, 20},
};

class LongIdle : public ::testing::TestWithParam<Screen> {};

TEST_P(LongIdle, RunsNoMoreThanInItsFirstMinute) {
    const Screen& s = GetParam();
    HeadlessGame game;
    game.start(
        (std::filesystem::temp_directory_path() / (std::string("tidy-idle-") + s.name)).string());
    const IdleReport r = leaveAlone(game, s.make, minutes());
    EXPECT_EQ(r.last.liveNodes, r.first.liveNodes);
    EXPECT_EQ(r.last.timers, r.first.timers);
    // Hint flashes come and go at random moments, so the busiest frame may differ by one
    // overlapping flash per hint; anything that piles up over the minutes shows far beyond that.
    EXPECT_LE(r.last.mostActions, r.first.mostActions + s.hints);
    std::printf(
        "%s: first minute %zu actions, %d nodes, %.1f us/frame; minute %d %zu actions, "
        "%d nodes, %.1f us/frame\n",
        s.name, r.first.mostActions, r.first.liveNodes, r.first.secondsPerFrame * 1e6, minutes(),
        r.last.mostActions, r.last.liveNodes, r.last.secondsPerFrame * 1e6);
    game.stop();
}

INSTANTIATE_TEST_SUITE_P(Screens, LongIdle, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
