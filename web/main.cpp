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
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "game/bridge/host_callbacks.h"
#include "host/host_session.h"
#include "web/web_host.h"

namespace {

constexpr const char* kDataDir = "/data/";    // mounted and loaded before main runs
constexpr const char* kAssetDir = "/assets";  // the preloaded asset pack

void runQueuedJobs(void*) {
    session::runQueuedJobs();
}

// One frame of the session's game per animation frame; the page hears how long it took and
// whether a scene waits for the rooms' files. The queued jobs (this build has no threads) run
// in a task of their own once the frame is out. A game that ended (the back key on the title)
// is stopped, and the page launches it again (web/page_support.js): a page has no exit.
void frame() {
    const double start = emscripten_get_now();
    const bool drawn = session::frame();
    const bool waiting = drawn && engine::Director::instance().waitingForFiles();
    EM_ASM({ tidyWeb.frameDone($0, $1, $2, $3, $4); }, start, emscripten_get_now(), drawn,
           session::clock(), waiting);
    if (!drawn) {
        emscripten_cancel_main_loop();
        session::stop();
        EM_ASM({ tidyWeb.gameEnded(); });
        return;
    }
    emscripten_async_call(runQueuedJobs, nullptr, 0);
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

// The page passes "--seed N" when its address asks for one (?seed=N), to repeat a run; else the
// session takes the clock's.
std::optional<uint64_t> seedFrom(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") != 0) continue;
        uint64_t seed = 0;
        const char* end = argv[i + 1] + std::strlen(argv[i + 1]);
        const auto [stop, ec] = std::from_chars(argv[i + 1], end, seed);
        if (ec == std::errc() && stop == end) return seed;
        std::fprintf(stderr, "tidy-rooms: '%s' is not a seed; a random one is used\n", argv[i + 1]);
    }
    return std::nullopt;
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
    session::SessionOptions options;
    options.platform.width = width >= 1 ? static_cast<int>(width) : 1280;
    options.platform.height = height >= 1 ? static_cast<int>(height) : 768;
    options.platform.highDensity = true;
    options.assetDirs = {kAssetDir};
    options.writableDir = kDataDir;
    options.seed = seedFrom(argc, argv);
    // ?fixed-step: every frame is 1/60 s of game time, as the desktop runner's --fixed-step.
    options.fixedStep = hasOption(argc, argv, "--fixed-step");
    options.host = std::make_unique<web::WebHost>(
        host::HostAnswers{callScaleMyView, callSetRewardedVideoClosed});
    // The rooms' files may still be downloading (web/page/loader.js); the page says when they
    // are in (tidy_web_files_arrived).
    options.filesStillComing = EM_ASM_INT({ return tidyLoader.state.restIn ? 0 : 1; }) != 0;
    std::string error;
    // The game lives as long as the page.
    if (!session::start(std::move(options), error)) return fail(error);

    // 0 frames a second: the browser's animation frames set the pace.
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
