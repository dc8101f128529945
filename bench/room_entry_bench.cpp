// Main-thread CPU of every frame, headless, over a tour of the game as a child takes it: the
// title, the level screen, and each room entered from a tap on its tile and left again. Reports
// the worst frames (the first three of the process aside) and the worst frame of each room's
// entry. A measured program rather than a loop: pictures load once per process.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "android/native_entry.h"
#include "bench_support.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/frame_pump.h"
#include "engine/platform/platform.h"
#include "game/rooms/room_pictures.h"
#include "game/rooms/rooms.h"
#include "game/screens/level_screen.h"

using namespace engine;

namespace {

struct Tour {
    FramePump pump;
    std::vector<double> frames;  // ms of main-thread CPU, tick and draw and present

    // The worst frame of these seconds; the first frame begins with `first` (a scene built in
    // a callback, as the game builds them).
    template <class First>
    double run(float seconds, First first) {
        double worst = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            const double start = bench::threadCpuMs();
            if (i == 0) first();
            pump.runFrame();
            frames.push_back(bench::threadCpuMs() - start);
            worst = std::max(worst, frames.back());
        }
        return worst;
    }
    double run(float seconds) {
        return run(seconds, [] {});
    }
};

}  // namespace

int main() {
    setConsoleLog(false);
    std::string error;
    PlatformOptions options;
    options.headless = true;
    options.sound = false;
    auto platform = Platform::open(options, error);
    if (!platform) {
        std::fprintf(stderr, "room_entry_bench: %s\n", error.c_str());
        return 1;
    }
    Director& director = Director::instance();
    const std::string data =
        (std::filesystem::temp_directory_path() / "tidy-room-entry-bench").string();
    director.files().addSearchPath(TIDY_ASSET_DIR);
    director.files().setWritablePath(data);
    director.settings().open(director.files().writablePath() + "settings.txt");
    tidyrooms_native_init(nullptr);
    if (!Application::current() || !Application::current()->onLaunched()) return 1;

    Tour tour{FramePump(*platform, /*fixedStep=*/true), {}};
    const double title = tour.run(3);
    auto levelScreen = [&director](float fade) {
        return [&director, fade] {
            director.replaceSceneWithFade(LevelScreen::createScene().get(), fade);
        };
    };
    double levels = tour.run(2.5f, levelScreen(1.0f));
    std::printf("title (after the first three frames): see totals; level screen: %.2f ms\n",
                levels);
    std::printf("room  entry-max-ms  (tap, 0.5 s, 1 s fade, 3 s in the room)\n");
    for (int level = 1; level <= 7; ++level) {
        double entry = tour.run(0.5f, [level] { prefetchRoom(level); });  // the tile's tap
        entry = std::max(entry, tour.run(3, [&director, level] {
            director.replaceSceneWithFade(createRoomScene(level).get(), 1.0f);
        }));
        std::printf("%4d  %12.2f\n", level, entry);
        levels = std::max(levels, tour.run(2.5f, levelScreen(0.5f)));
    }
    std::vector<double> steady(tour.frames.begin() + 3, tour.frames.end());
    std::vector<double> sorted = steady;
    std::sort(sorted.begin(), sorted.end());
    const auto over8 =
        std::count_if(steady.begin(), steady.end(), [](double ms) { return ms > 8; });
    std::printf(
        "frames %zu (first three aside): median %.3f ms, p99 %.3f ms, max %.2f ms, over 8 ms: "
        "%ld; worst level-screen frame %.2f ms; worst title frame %.2f ms; first three %.1f "
        "%.1f %.1f ms\n",
        sorted.size(), sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100], sorted.back(),
        static_cast<long>(over8), levels, title, tour.frames[0], tour.frames[1], tour.frames[2]);
    director.reset();
    std::filesystem::remove_all(data);
    return 0;
}
