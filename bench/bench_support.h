// What the benchmark programs share: the clocks and figures they report, how loaded the machine
// was, and the headless window they draw in, opened before the benchmarks run and closed after
// the game.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "tests/support/fresh_engine.h"

namespace bench {

// Main-thread CPU time, in ms: what a frame costs the game, whatever else the machine does.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + t.tv_nsec * 1e-6;
}

// The process's resident peak (VmHWM), in MB.
inline double residentPeakMb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return static_cast<double>(kb) / 1024;
}

// The value below which a share p of the values lie (0.5: the median).
inline double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * values.size()));
    return values[at];
}

// How loaded the machine was, on stderr: the load averages (1, 5 and 15 minutes) and the cores.
// Every figure is told with it, at the start and the end of a run.
inline void printMachineLoad(const char* when) {
    double load[3] = {0, 0, 0};
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = -1;
        std::fclose(file);
    }
    std::fprintf(stderr, "machine load %s: load average %.2f %.2f %.2f, %ld cores\n", when, load[0],
                 load[1], load[2], sysconf(_SC_NPROCESSORS_ONLN));
}

// Runs the registered benchmarks, with the machine's load before and after.
inline void runBenchmarks(int argc, char** argv) {
    printMachineLoad("at start");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printMachineLoad("at end");
}

// The headless window of the program, open while its benchmarks run.
inline std::unique_ptr<engine::Platform>& platform() {
    static std::unique_ptr<engine::Platform> opened;
    return opened;
}

// Opens the headless window, runs the registered benchmarks, then lets the game go before the
// window. sound: the dummy sound driver (as the end-to-end runs) rather than no sound at all.
inline int runHeadless(const char* program, int argc, char** argv, bool sound = false) {
    engine::setConsoleLog(false);
    std::string error;
    engine::PlatformOptions options;
    options.headless = true;
    options.sound = sound;
    platform() = engine::Platform::open(engine::Director::instance(), options, error);
    if (!platform()) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return 1;
    }
    ignoreDriverAllocations();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(engine::Renderer::current()->sdl(), &info) == 0)
        std::fprintf(stderr, "renderer: %s\n", info.name);
    runBenchmarks(argc, argv);
    support::resetEngine();
    engine::Director::instance().audio().setBackend(nullptr);
    platform().reset();
    return 0;
}

}  // namespace bench
