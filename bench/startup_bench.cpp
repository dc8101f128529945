// Time from process start to the first frame drawn, headless: SDL, the window, the GL renderer,
// a scene of sprites from a picture on disk, one tick and one drawn, presented frame.
// A measured program rather than a loop: each run is one process start.
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"

using namespace engine;

namespace {

// Seconds since this process started (the kernel's start time of the process).
double secondsSinceProcessStart() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    FILE* stat = std::fopen("/proc/self/stat", "r");
    unsigned long long startTicks = 0;
    if (stat) {
        // Field 22 is the start time in clock ticks after boot; field 2 may hold spaces.
        char buffer[1024] = {};
        std::fread(buffer, 1, sizeof buffer - 1, stat);
        std::fclose(stat);
        const char* p = std::strrchr(buffer, ')');
        for (int field = 2; p && field < 22; ++field) p = std::strchr(p + 1, ' ');
        if (p) startTicks = std::strtoull(p + 1, nullptr, 10);
    }
    const double start =
        static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - start;
}

}  // namespace

int main() {
    const auto mainStart = std::chrono::steady_clock::now();
    setConsoleLog(false);
    std::string error;
    PlatformOptions options;
    options.headless = true;
    options.sound = false;
    auto platform = Platform::open(options, error);
    if (!platform) {
        std::fprintf(stderr, "startup_bench: %s\n", error.c_str());
        return 1;
    }
    const auto opened = std::chrono::steady_clock::now();
    Director& director = Director::instance();
    director.files().addSearchPath(TIDY_ASSET_DIR);
    auto scene = Scene::create();
    for (int i = 0; i < 50; ++i) {
        auto sprite = Sprite::create("particle_soft.png");
        sprite->setPosition(static_cast<float>(i * 20), 384);
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    director.tick(1.0f / 60);
    platform->drawFrame();
    uint32_t pixel;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(Renderer::current()->sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    const auto drawn = std::chrono::steady_clock::now();
    using Ms = std::chrono::duration<double, std::milli>;
    const double total = secondsSinceProcessStart() * 1000;
    std::printf(
        "process start to first frame: %.1f ms (to main: %.1f ms, opening the platform: "
        "%.1f ms, first scene and frame: %.1f ms)\n",
        total, total - Ms(drawn - mainStart).count(), Ms(opened - mainStart).count(),
        Ms(drawn - opened).count());
    director.reset();
    platform.reset();
    return 0;
}
