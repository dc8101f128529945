// A fresh, headless game world for each test: fixed 1/60 s steps, seed 1, a captured log,
// recording audio, a temporary data folder and the project's assets. Input is given in canvas
// points and turned into window pixels as a real touch would be.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/core/director.h"
#include "engine/core/driver.h"
#include "engine/core/log.h"

class GameHarness : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    // Window size in pixels (default 1024x768); sets the view and the canvas.
    void setWindow(int width, int height);
    // Creates the application object and launches it, as the platform does.
    void launchGame();
    // Runs a scene directly (for tests of one screen or room).
    void runScene(engine::Scene* scene);

    // Advances game time in fixed steps (rounded to whole frames).
    void advance(float seconds);
    void frames(int count = 1);

    void down(engine::Vec2 canvas);
    void move(engine::Vec2 canvas);
    void up(engine::Vec2 canvas);
    void cancel(engine::Vec2 canvas);
    // Down, then up one frame later.
    void tap(engine::Vec2 canvas);
    // Down, `steps` moves one frame apart evenly to the end, up.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 20);
    void back();

    // Where a point of a node's own space lies on the canvas (follows squeezed layers).
    static engine::Vec2 onCanvas(const engine::Node& node, engine::Vec2 local);
    // The canvas point at the centre of a node's box (its parent's space, on canvas).
    static engine::Vec2 centreOf(const engine::Node& node);

    engine::Director& director() { return engine::Director::instance(); }
    engine::RecordingAudio& audio() { return *audio_; }
    engine::LogCapture& logs() { return *logs_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    engine::Driver driver_;
    engine::RecordingAudio* audio_ = nullptr;
    std::unique_ptr<engine::LogCapture> logs_;
    std::string dataDir_;
};
