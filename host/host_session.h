// The game from start to end, the same for every host (the desktop runner, a JVM or Android
// view, SDL's Android glue, a browser): the folders, the settings, the platform, the seed, the
// host calls, the entry hook, the launch, and the one shutdown order. Hosts keep only what is
// theirs: their options, their loop, their scripts and recording, their own answers.
//
// Safe from any thread, in any order (see game_call_gate.h): the thread that starts the game is
// the game's; input and the host's answers from other threads are held for its next frame; a
// stop from another thread is done by the game's next frame; a frame or a start from another
// thread while a game runs is refused with one log line.
//
// Shutdown, in this order (stop(), the same for every host):
//   1. the game's scenes, timers, actions and listeners (the director's reset), then the
//      caches, settings and host calls (the services' reset); each cache cancels its own jobs
//      as it goes;
//   2. the sound backend the game plays through: dropping it starts the sound device's close as
//      a job on the engine's job pool;
//   3. the platform: the renderer and the window close while that job waits for the device's
//      last buffers; the platform waits for the job, then SDL quits;
//   4. the job pool: what is still queued runs, and every worker thread is joined (a start
//      after this sets the pool going again).
// A process that ends with a game running skips 3 (the system takes the window and the device);
// the director's destruction, then its services' (engine/director/services.h), do 1, 2 and 4.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/platform/platform.h"
#include "engine/services/host_calls.h"

namespace session {

struct SessionOptions {
    engine::PlatformOptions platform;  // headless: no screen and no sound device, whatever the
                                       // environment asks for
    // Where the game's files are; a later folder takes priority. Each must be a folder, and one
    // at least must hold something.
    std::vector<std::string> assetDirs;
    std::string writableDir;       // the settings and the shared picture; created if missing
    std::optional<uint64_t> seed;  // the clock's when not given
    bool fixedStep = false;        // every frame 1/60 s of game time, for replays and tests
    // The game's host calls; null leaves them to the entry hook (the JVM's with jniEnv).
    std::unique_ptr<engine::HostCalls> host;
    void* jniEnv = nullptr;
    // The host's files are still coming when the game starts (a browser's second download): a
    // file not found until filesArrived() is not downloaded yet (engine/services/file_locator.h).
    bool filesStillComing = false;
    // Runs once the platform is open, before the game launches (the desktop runner wraps the
    // sound backend in its sound log here); false, with error set, stops the start.
    std::function<bool(std::string& error)> beforeLaunch;
};

// Starts the game on this thread (a game already running on it is stopped first). False, with
// the reason in error, when it cannot start; nothing of it is left running then.
bool start(SessionOptions options, std::string& error);
// Ends the game in the order above; later calls do nothing until the next start.
void stop();
bool running();

// One frame on the game's thread: the calls held for it, then input, tick, draw, present. False
// when no game runs, it has ended (or was stopped), or the caller is not the game's thread.
bool frame();
// Between frames on the game's thread: without threads, a few queued jobs. A browser calls it
// in a task of its own after each animation frame, so the frame is shown before they run.
void runQueuedJobs();
// Every file the host was still bringing is in (filesStillComing): on the game's thread,
// between frames, as runQueuedJobs. False when no game runs to hear it.
bool filesArrived();
// The game's thread only, while it runs: the platform (for a host with its own loop), the seed
// the game was given and the game time its frames have fed it.
engine::Platform* platform();
uint64_t seed();
double clock();

// Input in view pixels, origin top left, and the lifecycle: from any thread. Touches carry the
// host's pointer id; the game follows the first finger down until it lifts or is cancelled.
void touchDown(int finger, engine::Vec2 view);
void touchMove(int finger, engine::Vec2 view);
void touchUp(int finger, engine::Vec2 view);
void touchCancel(int finger, engine::Vec2 view);
void backKey();
void pause();
void resume();
// One of the game's callbacks with the host's answer: from any thread.
void deliverAnswer(void (*answer)(bool), bool result);

// The clock's seed, when none is given.
uint64_t clockSeed();

}  // namespace session
