// Tidy Rooms in a web browser: the game on the canvas of web/shell.html, one frame of the
// engine's frame pump per animation frame of the browser. The settings file and the saved
// picture live in /data, a folder the page keeps in IndexedDB (web/page_support.js).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "android/native_entry.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/frame_pump.h"
#include "engine/platform/platform.h"
#include "game/bridge/host_callbacks.h"
#include "web/page_calls.h"
#include "web/web_host.h"

namespace {

constexpr const char* kDataDir = "/data/";    // mounted and loaded before main runs
constexpr const char* kAssetDir = "/assets";  // the preloaded asset pack

// The game and its window live as long as the page.
struct WebGame {
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::FramePump> pump;
};
WebGame gGame;

void frame() {
    const double start = emscripten_get_now();
    const engine::FramePump::Frame result = gGame.pump->runFrame();
    EM_ASM({ tidyWeb.frameDone($0, $1, $2, $3); }, start, emscripten_get_now(),
           result == engine::FramePump::Frame::Drawn, gGame.pump->clock());
    if (result == engine::FramePump::Frame::Ended) emscripten_cancel_main_loop();
}

int fail(const std::string& message) {
    std::fprintf(stderr, "tidy-rooms: %s\n", message.c_str());
    // The loading screen says so instead of waiting for a first frame.
    EM_ASM({ tidyLoader.gameFailed(UTF8ToString($0)); }, message.c_str());
    return 1;
}

bool hasOption(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return true;
    return false;
}

// The page passes "--seed N" when its address asks for one (?seed=N), to repeat a run.
uint64_t seedFrom(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") != 0) continue;
        uint64_t seed = 0;
        const char* end = argv[i + 1] + std::strlen(argv[i + 1]);
        const auto [stop, ec] = std::from_chars(argv[i + 1], end, seed);
        if (ec == std::errc() && stop == end) return seed;
        std::fprintf(stderr, "tidy-rooms: '%s' is not a seed; a random one is used\n", argv[i + 1]);
    }
    return static_cast<uint64_t>(emscripten_get_now() * 1000) ^
           static_cast<uint64_t>(emscripten_random() * 4294967296.0);
}

}  // namespace

int main(int argc, char** argv) {
    // The console gets each log line once, exactly as the desktop runner's --log file has it.
    engine::setConsoleLog(false);
    if (!engine::setLogFile("/dev/stdout")) return fail("cannot write the log to the console");

    // The page sizes the canvas to the game's area (web/page/game_area.js) in points; the
    // frame is drawn in the screen's own pixels.
    double width = 0, height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    engine::PlatformOptions options;
    options.width = width >= 1 ? static_cast<int>(width) : 1280;
    options.height = height >= 1 ? static_cast<int>(height) : 768;
    options.highDensity = true;
    std::string error;
    gGame.platform = engine::Platform::open(options, error);
    if (!gGame.platform) return fail("cannot open the canvas: " + error);

    engine::Director& director = engine::Director::instance();
    auto& files = director.files();
    files.clearSearchPaths();
    files.addSearchPath(kAssetDir);
    files.setWritablePath(kDataDir);
    director.settings().open(files.writablePath() + "settings.txt");
    director.random().seed(seedFrom(argc, argv));

    director.setHost(std::make_unique<web::WebHost>(
        desktop::HostAnswers{callScaleMyView, callSetRewardedVideoClosed}));
    tidyrooms_native_init(nullptr);
    engine::Application* app = engine::Application::current();
    if (!app) return fail("the game did not create its application object");
    if (!app->onLaunched()) return fail("the game did not finish launching");

    // ?fixed-step: every frame is 1/60 s of game time, as the desktop runner's --fixed-step.
    gGame.pump =
        std::make_unique<engine::FramePump>(*gGame.platform, hasOption(argc, argv, "--fixed-step"));
    web::setPagePump(gGame.pump.get());
    // 0 frames a second: the browser's animation frames set the pace.
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
