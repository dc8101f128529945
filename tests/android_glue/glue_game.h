// The game as SDL's Android glue runs it (the session sdlGlueOptions asks for, SdlPlatform on
// SDL's offscreen driver), driven a frame at a time with the events SDL's Android backend
// sends. Every frame is 1/60 s of game time unless a test asks for the clock's steps, and the
// sound goes to a recording backend, so what the child would see and hear can be checked.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/platform/sdl_platform.h"

namespace glue {

struct GlueOptions {
    bool fixedStep = true;
    uint64_t seed = 7;
};

class GlueGame {
public:
    // Starts a game whose data folder is named after `name` (emptied first).
    explicit GlueGame(const std::string& name, GlueOptions options = {});
    ~GlueGame();  // stops the game if it still runs
    GlueGame(const GlueGame&) = delete;
    GlueGame& operator=(const GlueGame&) = delete;

    bool started() const { return started_; }
    // Runs frames; false as soon as one reports that the game has ended.
    bool frames(int count);
    bool seconds(float gameSeconds);
    // A finger's tap at a canvas point (origin bottom left): pressed for one frame.
    void tap(engine::Vec2 canvas);
    void stop();

    engine::SdlPlatform& platform() const;
    SDL_Window* window() const { return platform().window(); }
    engine::RecordingAudio& audio() const;
    const engine::LogCapture& logs() const { return *logs_; }
    // Saves what the screen shows as shots/<name>.png under the test's build folder; the path.
    std::string screenshot(const std::string& name);

    static std::string assetDir();
    static std::string buildDir();

private:
    std::unique_ptr<engine::LogCapture> logs_;
    bool started_ = false;
};

// SDL's offscreen video driver and its dummy sound driver, whatever the environment says; before
// SDL starts.
void useOffscreenDrivers();

// A file's bytes ("" when unreadable).
std::string fileBytes(const std::string& path);

}  // namespace glue
