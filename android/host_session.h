// The game inside a host that owns the frame's timing (a JVM, an Android view): one session
// from "created" to "destroyed", with the platform, the launched game and the frame pump. Every
// call comes on the host's one game thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"

struct SessionOptions {
    int width = 0, height = 0;  // the view, in pixels
    std::string writableDir;
    std::string assetDir;
    std::optional<uint64_t> seed;  // the clock when not given
    bool fixedStep = false;        // every frame 1/60 s of game time, for replays and tests
};

namespace session {

// Opens the platform, points the game at its folders, seeds the random source, creates and
// launches the game (jniEnv, when given, wires the director's host to the JVM). A running
// session is ended first. False, with the reason logged, when the game cannot start.
bool start(const SessionOptions& options, void* jniEnv);
// The scenes, the sound and the window go; later calls do nothing until the next start.
void stop();
bool running();

// One frame; false when no game runs or it has ended.
bool frame();
// Input in view pixels, origin top left; ignored when no game runs.
void touchDown(engine::Vec2 view);
void touchMove(engine::Vec2 view);
void touchUp(engine::Vec2 view);
void touchCancel(engine::Vec2 view);
void backKey();
void pause();
void resume();

// The clock's seed when none is given.
uint64_t clockSeed();

}  // namespace session
