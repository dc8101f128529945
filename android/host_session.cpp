/*
 * Keeps at most one game session and passes the host's frames, input and lifecycle calls to its
 * frame pump. start prepares the director, opens the platform, publishes the session, then creates
 * and launches the game; a failure on the way goes through fail, which ends a session already
 * published. frame first runs the answers held by game_thread, then pumps. stop may be repeated,
 * since it returns at once without a session.
 */
#include "android/host_session.h"

#include <chrono>
#include <cstdlib>

#include "android/game_thread.h"
#include "android/native_entry.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/frame_pump.h"
#include "engine/platform/platform.h"

namespace session {

namespace {

// Members are destroyed in reverse order, so the pump goes before the platform it was built on.
// Once ended is set, frame() keeps returning false, but running() stays true until stop().
struct Session {
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::FramePump> pump;
    bool ended = false;
};
std::unique_ptr<Session> gSession;

// File names are appended directly to the folder, so "/data/x" becomes "/data/x/". An empty path
// stays empty instead of turning into the root.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Before gSession is set, stop() does nothing here and start's local session is freed as start
// returns.
bool fail(const char* what, const std::string& detail) {
    engine::logTagged("main", "cannot start the game: %s%s", what, detail.c_str());
    stop();
    return false;
}

}  // namespace

uint64_t clockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

bool start(const SessionOptions& options, void* jniEnv) {
    stop();
    if (options.writableDir.empty()) return fail("no writable folder", "");
    if (options.assetDir.empty()) return fail("no asset folder", "");

    engine::Director& director = engine::Director::instance();
    director.reset();
    engine::PlatformOptions platformOptions;
    platformOptions.width = options.width;
    platformOptions.height = options.height;
    // A host that runs without a screen (a test JVM) gets a hidden window without vsync.
    const char* video = std::getenv("SDL_VIDEODRIVER");
    platformOptions.headless = video && std::string(video) == "offscreen";
    auto& files = director.files();
    files.clearSearchPaths();
    files.addSearchPath(options.assetDir);
    files.setWritablePath(withSlash(options.writableDir));
    director.settings().open(files.writablePath() + "settings.txt");

    std::string error;
    auto session = std::make_unique<Session>();
    session->platform = engine::Platform::open(platformOptions, error);
    if (!session->platform) return fail("", error);
    session->pump = std::make_unique<engine::FramePump>(*session->platform, options.fixedStep);
    // Published before the launch, so that stop() can tear down a launch that fails.
    gSession = std::move(session);

    const uint64_t seed = options.seed ? *options.seed : clockSeed();
    director.random().seed(seed);
    engine::logTagged("main", "random seed %llu", static_cast<unsigned long long>(seed));

    // Claimed before the game is created, so answers from other threads during the launch wait for
    // the first frame.
    game_thread::claim();
    tidyrooms_native_init(jniEnv);
    engine::Application* app = engine::Application::current();
    if (!app) return fail("the game did not create its application object", "");
    if (!app->onLaunched()) return fail("the game did not finish launching", "");
    // Keeps the time spent launching out of the first step.
    gSession->pump->restartClock();
    return true;
}

void stop() {
    if (!gSession) return;
    // The scenes and the sound go before the window that draws and plays them.
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.audio().setBackend(nullptr);
    gSession.reset();
    // Released last: until here other threads' answers are held, and now they are discarded
    // instead of running during the teardown.
    game_thread::release();
}

bool running() {
    return gSession != nullptr;
}

bool frame() {
    if (!gSession || gSession->ended) return false;
    game_thread::runDelivered();
    gSession->ended = gSession->pump->runFrame() == engine::FramePump::Frame::Ended;
    return !gSession->ended;
}

void touchDown(engine::Vec2 view) {
    if (gSession) gSession->pump->touchDown(view);
}
void touchMove(engine::Vec2 view) {
    if (gSession) gSession->pump->touchMove(view);
}
void touchUp(engine::Vec2 view) {
    if (gSession) gSession->pump->touchUp(view);
}
void touchCancel(engine::Vec2 view) {
    if (gSession) gSession->pump->touchCancel(view);
}
void backKey() {
    if (gSession) gSession->pump->backKey();
}
void pause() {
    if (gSession) gSession->pump->enterBackground();
}
// The step after a pause starts from now, not from before the pause.
void resume() {
    if (!gSession) return;
    gSession->pump->enterForeground();
    gSession->pump->restartClock();
}

}  // namespace session
