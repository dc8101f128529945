// The game without a window: a fresh director, fixed 1/60 s steps, seed 1, a captured log,
// recording audio, a temporary data folder and the project's assets. Input goes in canvas points
// and reaches the game as window pixels, as a real touch would. The test fixture and the
// reliability programs share it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/director/driver.h"

class HeadlessGame {
public:
    static constexpr float kStep = 1.0f / 60;

    // Resets the engine and points it at a new empty data folder and the asset folder (the
    // project's by default).
    void start(const std::string& dataDir, const std::string& assetDir = defaultAssets());
    static std::string defaultAssets();
    // Resets the engine and removes the data folder.
    void stop();

    void setWindow(int width, int height);
    // Creates the application object and launches it, as the platform does.
    bool launchGame();

    void advance(float seconds);
    void frames(int count = 1);
    void down(engine::Vec2 canvas);
    void move(engine::Vec2 canvas);
    void up(engine::Vec2 canvas);
    void cancel(engine::Vec2 canvas);
    void tap(engine::Vec2 canvas);
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 20);
    void back();
    void enterBackground() { driver_->enterBackground(); }
    void enterForeground() { driver_->enterForeground(); }
    bool isTouching() const { return driver_->isTouching(); }

    engine::Director& director() { return engine::Director::instance(); }
    engine::RecordingAudio& audio() { return *audio_; }
    engine::LogCapture& logs() { return *logs_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    std::optional<engine::Driver> driver_;  // a fresh one each start
    engine::RecordingAudio* audio_ = nullptr;
    std::unique_ptr<engine::LogCapture> logs_;
    std::string dataDir_;
};
