// A window's frames where the driver says its presents wait for the display and they do not
// (SDL's offscreen driver): the game's process CPU over a run of the level screen and of the
// bathroom, against plain_paced_loop, a separate program linked with SDL2 alone that draws the
// same quads frame by frame (recorded from the same screen first) in a plain 60 fps loop keeping
// the same bound (a fence per frame, two frames in flight, each held to 1/60 s). Each run is a
// process of its own, the game and the plain loop in turn; reported: process CPU (every thread,
// user and system), wall time, frames, resident peak and the ratio, with the machine's load.
//
//   game_window_pacing_bench [SECONDS [ROUNDS]]   default 60 s, 1 round
//   game_window_pacing_bench --record SCREEN FILE SECONDS | --game SCREEN SECONDS
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "child_process.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/platform/frame_pump.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/draw_list.h"
#include "engine/services/file_locator.h"
#include "frame_quads.h"
#include "game/app/globals.h"
#include "game/rooms/rooms.h"
#include "game/screens/level_screen.h"
#include "tests/support/fresh_engine.h"

namespace {

using engine::Director;

struct Screen {
    const char* name;
    engine::Ref<engine::Scene> (*make)();
};
const Screen kScreens[] = {
    {"level", [] { return LevelScreen::createScene(); }},
    {"bathroom", [] { return createRoomScene(6); }},
};

const Screen* screenNamed(const char* name) {
    for (const Screen& screen : kScreens)
        if (std::strcmp(screen.name, name) == 0) return &screen;
    return nullptr;
}

std::unique_ptr<engine::Platform> openScreen(const Screen& screen, bool headless) {
    engine::setConsoleLog(false);
    Director& director = Director::instance();
    director.files().clearSearchPaths();
    director.files().addSearchPath(TIDY_ASSET_DIR);
    isIphone5 = true;
    std::string error;
    engine::PlatformOptions options;
    options.width = 1280;  // the runner's window
    options.height = 768;
    options.headless = headless;
    options.sound = false;
    auto platform = engine::Platform::open(engine::Director::instance(), options, error);
    if (!platform) {
        std::fprintf(stderr, "game_window_pacing_bench: %s\n", error.c_str());
        return nullptr;
    }
    director.runWithScene(screen.make());
    return platform;
}

void closeScreen(std::unique_ptr<engine::Platform>& platform) {
    support::resetEngine();
    Director::instance().audio().setBackend(nullptr);
    platform.reset();
}

// Headless, a fixed step: the quads of each frame of the screen's first seconds, as drawn.
int record(const Screen& screen, const char* path, double seconds) {
    auto platform = openScreen(screen, true);
    if (!platform) return 1;
    Director& director = Director::instance();
    engine::Renderer* renderer = engine::Renderer::current();
    bench::FrameQuads quads;
    engine::DrawList list;
    int w = 0, h = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        director.tick(1.0f / 60);
        platform->drawFrame();
        renderer->outputSize(w, h);
        engine::collectDrawList(*director.runningScene(), list, director.canvasSize(), w, h);
        quads.record(list);
    }
    closeScreen(platform);
    if (!quads.write(path)) {
        std::fprintf(stderr, "game_window_pacing_bench: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

// In a window, as the runner plays: input, a step of the time since the last frame, the frame.
int play(const Screen& screen, double seconds) {
    auto platform = openScreen(screen, false);
    if (!platform) return 1;
    engine::FramePump pump(engine::Director::instance(), *platform, false);
    pump.restartClock();
    while (pump.clock() < seconds && pump.runFrame() == engine::FramePump::Frame::Drawn) {
    }
    std::printf("%llu\n", static_cast<unsigned long long>(pump.frames()));
    std::fflush(stdout);
    closeScreen(platform);
    return 0;
}

struct Run {
    double cpuMs = 0, wallMs = 0, residentMb = 0;
    long frames = 0;
    bool ok = false;
};

Run spawnOne(std::vector<std::string> args) {
    const std::string what = args.size() > 1 ? args[1] : "";
    const bench::ChildRun child = bench::runChild(std::move(args));
    Run run;
    run.ok = child.ok;
    if (!run.ok) std::fprintf(stderr, "game_window_pacing_bench: %s failed\n", what.c_str());
    run.wallMs = child.wallMs;
    run.cpuMs = child.cpuMs;
    run.residentMb = child.residentMb;
    run.frames = std::strtol(child.output.c_str(), nullptr, 10);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);  // says vsync, returns from presents at once
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (argc == 5 && std::strcmp(argv[1], "--record") == 0 && screenNamed(argv[2]))
        return record(*screenNamed(argv[2]), argv[3], std::atof(argv[4]));
    if (argc == 4 && std::strcmp(argv[1], "--game") == 0 && screenNamed(argv[2]))
        return play(*screenNamed(argv[2]), std::atof(argv[3]));
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 60;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const std::string self = "/proc/self/exe";
    bench::printMachineLoad("at start");
    for (const Screen& screen : kScreens) {
        const std::string quadsFile =
            "/tmp/tidy-pacing-" + std::to_string(getpid()) + "-" + screen.name + ".quads";
        if (!spawnOne({self, "--record", screen.name, quadsFile, std::to_string(seconds)}).ok)
            return 1;
        for (int round = 0; round < rounds; ++round) {
            const Run game = spawnOne({self, "--game", screen.name, std::to_string(seconds)});
            bench::printMachineLoad("after the game's run");
            const Run plain = spawnOne({TIDY_PLAIN_PACED_LOOP, quadsFile, std::to_string(seconds)});
            bench::printMachineLoad("after the plain loop's run");
            std::printf(
                "%s, %.0f s in a window (presents do not wait): game %.0f ms CPU, %.1f s wall, "
                "%ld frames, %.0f MB resident peak; plain 60 fps SDL loop %.0f ms CPU, %.1f s "
                "wall, %ld frames, %.0f MB; CPU ratio %.2fx\n",
                screen.name, seconds, game.cpuMs, game.wallMs / 1e3, game.frames, game.residentMb,
                plain.cpuMs, plain.wallMs / 1e3, plain.frames, plain.residentMb,
                plain.cpuMs > 0 ? game.cpuMs / plain.cpuMs : 0.0);
            std::fflush(stdout);
        }
        std::remove(quadsFile.c_str());
    }
    bench::printMachineLoad("at end");
    return 0;
}
