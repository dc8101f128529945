#include "host/host_session.h"

#include <array>
#include <chrono>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/platform/first_finger.h"
#include "engine/platform/frame_pump.h"
#include "engine/services/file_kinds.h"
#include "engine/services/file_locator.h"
#include "engine/services/job_pool.h"
#include "engine/services/settings_store.h"
#include "host/game_call_gate.h"
#include "host/native_entry.h"

namespace session {

namespace {

using host::HeldCall;

// The running game's platform and frame pump. Held by a plain pointer and deleted only by
// stop(): a process that ends with a game running (a JVM's System.exit) leaves its window and
// sound device to the system instead of closing them after the director is gone.
struct Game {
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::FramePump> pump;  // made by the first frame or input
    engine::FirstFinger finger;               // the one finger of the host's pointers
    bool fixedStep = false;
    uint64_t seed = 0;
    bool ended = false;
};
Game* gGame = nullptr;

// Never destroyed: another thread may still call in while the process ends.
host::GameCallGate& callGate() {
    static host::GameCallGate* const kept = new host::GameCallGate;
    return *kept;
}

engine::FramePump& pump() {
    if (!gGame->pump)
        gGame->pump = std::make_unique<engine::FramePump>(engine::Director::instance(),
                                                          *gGame->platform, gGame->fixedStep);
    return *gGame->pump;
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// A folder the game can run from: each given one exists, and one at least holds something.
bool checkAssetFolders(const std::vector<std::string>& dirs, std::string& error) {
    if (dirs.empty()) {
        error = "no asset folder";
        return false;
    }
    bool anyFiles = false;
    for (const std::string& dir : dirs) {
        if (dir.empty()) {
            error = "no asset folder";
            return false;
        }
        if (!engine::isFolder(dir)) {
            error = "the asset folder " + dir + " does not exist";
            return false;
        }
        if (engine::folderHasEntries(dir)) anyFiles = true;
    }
    if (!anyFiles) error = "the asset folder " + dirs.back() + " is empty";
    return anyFiles;
}

bool launch(SessionOptions& options, std::string& error) {
    if (options.writableDir.empty()) {
        error = "no writable folder";
        return false;
    }
    if (!checkAssetFolders(options.assetDirs, error)) return false;

    engine::Director& director = engine::Director::instance();
    engine::Services& services = director.services();
    director.reset();
    services.reset();
    // The last game's end stopped the pool; this one starts it again with as many threads.
    services.jobs.setThreads(services.jobs.threads());
    engine::FileLocator& files = services.files;
    files.clearSearchPaths();
    for (const std::string& dir : options.assetDirs) files.addSearchPath(dir);
    files.setWritablePath(withSlash(options.writableDir));
    services.settings.open(files.writablePath() + "settings.txt");
    resetGameToFirstLoad();      // before the first screen's pictures are chosen from its flags
    tidyrooms_native_prepare();  // the first screen's pictures decode while the platform opens

    auto game = std::make_unique<Game>();
    game->platform = engine::Platform::open(director, options.platform, error);
    if (!game->platform) return false;
    game->fixedStep = options.fixedStep;
    game->seed = options.seed ? *options.seed : clockSeed();
    gGame = game.release();
    if (options.filesStillComing) files.setArriving(true);
    if (options.beforeLaunch && !options.beforeLaunch(error)) return false;

    services.random.seed(gGame->seed);
    if (options.host) services.setHost(std::move(options.host));
    tidyrooms_native_init(options.jniEnv);
    engine::Application* app = engine::Application::current();
    if (!app) {
        error = "the game did not create its application object";
        return false;
    }
    if (!app->onLaunched()) {
        error = "the game did not finish launching";
        return false;
    }
    return true;
}

// The one shutdown order (see the header).
void shutDown() {
    engine::Director& director = engine::Director::instance();
    engine::Services& services = director.services();
    director.reset();
    services.reset();
    services.audio.setBackend(nullptr);  // the sound device starts closing on the pool
    if (gGame) {
        gGame->pump.reset();
        gGame->platform.reset();  // the renderer and the window, the device's close, SDL
        delete gGame;
        gGame = nullptr;
    }
    services.jobs.stop();
}

// Only the first finger down reaches the game, until it lifts or is cancelled.
void runTouch(const HeldCall& call) {
    engine::FirstFinger& finger = gGame->finger;
    switch (call.kind) {
        case HeldCall::Kind::TouchDown:
            if (finger.down(call.finger)) pump().touchDown(call.at);
            break;
        case HeldCall::Kind::TouchMove:
            if (finger.moves(call.finger)) pump().touchMove(call.at);
            break;
        case HeldCall::Kind::TouchUp:
            if (finger.ends(call.finger)) pump().touchUp(call.at);
            break;
        case HeldCall::Kind::TouchCancel:
            if (finger.ends(call.finger)) pump().touchCancel(call.at);
            break;
        default:
            break;
    }
}

void run(const HeldCall& call) {
    switch (call.kind) {
        case HeldCall::Kind::Answer:
            call.answer(call.result);
            break;
        case HeldCall::Kind::TouchDown:
        case HeldCall::Kind::TouchMove:
        case HeldCall::Kind::TouchUp:
        case HeldCall::Kind::TouchCancel:
            runTouch(call);
            break;
        case HeldCall::Kind::BackKey:
            for (int i = 0; i < call.presses; ++i) pump().backKey();
            break;
        case HeldCall::Kind::Pause:
            pump().enterBackground();
            break;
        case HeldCall::Kind::Resume:
            pump().enterForeground();
            break;
    }
}

void offer(const HeldCall& call) {
    if (callGate().offer(call)) run(call);
}

void input(HeldCall::Kind kind, int finger = 0, engine::Vec2 at = {}) {
    HeldCall call;
    call.kind = kind;
    call.finger = finger;
    call.at = at;
    offer(call);
}

}  // namespace

uint64_t clockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

bool start(SessionOptions options, std::string& error) {
    if (callGate().startNeedsStop()) stop();
    if (!callGate().enterStart(error)) return false;
    const bool launched = launch(options, error);
    if (!launched) shutDown();  // whatever opened closes again
    callGate().finishStart(launched);
    return launched;
}

void stop() {
    if (!callGate().enterStop()) return;
    shutDown();
    callGate().finishStop();
}

bool running() {
    return callGate().running();
}

bool frame() {
    host::GameCallGate::HeldCalls held;
    size_t count = 0;
    bool stopNow = false;
    if (!callGate().enterFrame(held, count, stopNow)) return false;
    if (!stopNow && !gGame->ended) {
        for (size_t i = 0; i < count; ++i) run(held[i]);
        gGame->ended = pump().runFrame() == engine::FramePump::Frame::Ended;
    }
    stopNow = callGate().leaveFrame() || stopNow;
    if (stopNow) {
        stop();
        return false;
    }
    return !gGame->ended;
}

void runQueuedJobs() {
    if (callGate().idleOnGameThread() && gGame && !gGame->ended) pump().runQueuedJobs();
}

bool filesArrived() {
    if (!callGate().idleOnGameThread() || !gGame) return false;
    engine::Director::instance().services().files.setArriving(false);
    return true;
}

engine::Platform* platform() {
    return gGame ? gGame->platform.get() : nullptr;
}
uint64_t seed() {
    return gGame ? gGame->seed : 0;
}
double clock() {
    return gGame && gGame->pump ? gGame->pump->clock() : 0;
}

void touchDown(int finger, engine::Vec2 view) {
    input(HeldCall::Kind::TouchDown, finger, view);
}
void touchMove(int finger, engine::Vec2 view) {
    input(HeldCall::Kind::TouchMove, finger, view);
}
void touchUp(int finger, engine::Vec2 view) {
    input(HeldCall::Kind::TouchUp, finger, view);
}
void touchCancel(int finger, engine::Vec2 view) {
    input(HeldCall::Kind::TouchCancel, finger, view);
}
void backKey() {
    input(HeldCall::Kind::BackKey);
}
void pause() {
    input(HeldCall::Kind::Pause);
}
void resume() {
    input(HeldCall::Kind::Resume);
}

void deliverAnswer(void (*answer)(bool), bool result) {
    HeldCall call;
    call.kind = HeldCall::Kind::Answer;
    call.answer = answer;
    call.result = result;
    offer(call);
}

}  // namespace session
