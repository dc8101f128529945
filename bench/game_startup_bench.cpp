// Start to first frame, headless, side by side in one run: the game as the desktop runner starts
// it through the host session (the settings, the title's pictures decoding while SDL, the
// window, the GL renderer and the sound device open, the launch, one tick and one presented
// frame) against minimal_sdl_program, a separate C program linked with
// SDL2 alone that opens a window and presents once. Each start is a process of its own, spawned
// in turn, N times each; the clock starts just before the spawn, so loading the program and its
// libraries counts. Also the time from the first frame to the end of a process that ends with
// the game running (the window and the sound device left to the system), and the exit with
// everything closed, as every host's session ends: from the game asking to end to the end
// of the process, against the minimal program opening and closing a sound device of the same
// format, the window and the renderer.
//
//   game_startup_bench [N]        N starts of each (default 21), medians and the ratio
//   game_startup_bench --game T0 | --game-exit T0    one start of the game (what is spawned)
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "child_process.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "host/host_session.h"

namespace {

void waitForGpu(SDL_Renderer* r) {
    uint32_t pixel;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

int startGame(double t0, bool closeAll) {
    engine::setConsoleLog(false);
    // As the desktop runner starts it, through the host session: the files and the settings,
    // the title's pictures decoding while the platform opens, the launch, the first frame.
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / ("tidy-startup-" + std::to_string(getpid())))
            .string();
    session::SessionOptions options;
    options.platform.headless = true;  // the dummy sound driver, as the end-to-end runs
    options.assetDirs = {TIDY_ASSET_DIR};
    options.writableDir = dataDir;
    options.seed = 1;
    options.fixedStep = true;
    std::filesystem::create_directories(dataDir);
    std::string error;
    if (!session::start(std::move(options), error)) {
        std::fprintf(stderr, "game_startup_bench: %s\n", error.c_str());
        return 1;
    }
    if (!session::frame()) return 1;
    waitForGpu(engine::Renderer::current()->sdl());
    const double firstFrame = bench::monotonicMs() - t0;
    if (closeAll) {
        // The end as every host's session ends: the scenes, the sound, then the platform with
        // the window, the renderer, the sound device and SDL itself.
        const double ending = bench::monotonicMs();
        session::stop();
        const double closed = bench::monotonicMs();
        std::filesystem::remove_all(dataDir);
        std::printf("%.3f %.3f %.3f\n", ending - t0, closed - ending, 0.0);
        std::fflush(stdout);
        return 0;
    }
    // A process that ends with the game running: the window and the sound device are left to
    // the end of the process.
    std::filesystem::remove_all(dataDir);
    std::printf("%.3f %.3f\n", firstFrame, bench::monotonicMs() - t0 - firstFrame);
    std::fflush(stdout);
    return 0;
}

struct Start {
    double firstFrameMs = 0;  // or, for a closed exit, the moment the exit starts
    double exitMs = 0;        // from then to the end of the process as the parent sees it
    double closingMs = 0;     // a closed exit: the closing itself, as the child timed it
    double soundMs = 0;       // the minimal program's closing of the sound device alone
    double cpuMs = 0;         // the whole process's CPU time, every thread, user and system
};

// Spawns program with its arguments and t0, the moment of the spawn, last; reads what it prints.
Start spawnOne(const char* program, std::vector<std::string> args) {
    const std::string what = args.empty() ? "" : args[0];
    args.insert(args.begin(), program);
    const bench::ChildRun run = bench::runChild(std::move(args), true);
    if (!run.ok) std::fprintf(stderr, "game_startup_bench: %s %s failed\n", program, what.c_str());
    Start start;
    start.cpuMs = run.cpuMs;
    const char* next = run.output.c_str();
    char* after = nullptr;
    start.firstFrameMs = std::strtod(next, &after);
    start.exitMs = run.wallMs - start.firstFrameMs;
    start.closingMs = std::strtod(after, &after);
    start.soundMs = std::strtod(after, &after);
    return start;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (argc == 3 && std::strcmp(argv[1], "--game") == 0)
        return startGame(std::atof(argv[2]), false);
    if (argc == 3 && std::strcmp(argv[1], "--game-exit") == 0)
        return startGame(std::atof(argv[2]), true);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const char* self = "/proc/self/exe";
    const char* minimalProgram = TIDY_MINIMAL_SDL_PROGRAM;
    bench::printMachineLoad("at start");
    std::vector<double> game, minimal, gameExit, minimalExit, gameCpu, minimalCpu;
    for (int i = 0; i < runs; ++i) {
        const Start g = spawnOne(self, {"--game"});
        const Start m = spawnOne(minimalProgram, {});
        game.push_back(g.firstFrameMs), gameExit.push_back(g.exitMs);
        minimal.push_back(m.firstFrameMs), minimalExit.push_back(m.exitMs);
        gameCpu.push_back(g.cpuMs), minimalCpu.push_back(m.cpuMs);
    }
    std::vector<double> gameClosed, gameClosing, minimalClosed, minimalClosing, minimalSound;
    for (int i = 0; i < runs; ++i) {
        const Start g = spawnOne(self, {"--game-exit"});
        const Start m = spawnOne(minimalProgram, {"--close"});
        gameClosed.push_back(g.exitMs), gameClosing.push_back(g.closingMs);
        minimalClosed.push_back(m.exitMs), minimalClosing.push_back(m.closingMs);
        minimalSound.push_back(m.soundMs);
    }
    const double g = median(game), m = median(minimal);
    std::printf(
        "start to first frame, median of %d: game %.1f ms, minimal SDL program %.1f ms, ratio "
        "%.2fx\n"
        "whole process CPU time (all threads), median: game %.1f ms, minimal SDL program %.1f ms, "
        "ratio %.2fx\n"
        "first frame to process end, median: game %.1f ms, minimal SDL %.1f ms\n"
        "exit closing everything (asking to end to process end), median: game %.1f ms "
        "(closing %.1f ms), minimal SDL %.1f ms (closing %.1f ms, of which the sound device "
        "%.1f ms)\n",
        runs, g, m, m > 0 ? g / m : 0.0, median(gameCpu), median(minimalCpu),
        median(minimalCpu) > 0 ? median(gameCpu) / median(minimalCpu) : 0.0, median(gameExit),
        median(minimalExit), median(gameClosed), median(gameClosing), median(minimalClosed),
        median(minimalClosing), median(minimalSound));
    bench::printMachineLoad("at end");
    return 0;
}
