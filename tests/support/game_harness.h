// A fresh, headless game world for each test (see headless_game.h), with the data folder named
// after the test.
#pragma once

#include <gtest/gtest.h>

#include "headless_game.h"

class GameHarness : public ::testing::Test {
protected:
    static constexpr float kStep = HeadlessGame::kStep;

    void SetUp() override;
    void TearDown() override { game_.stop(); }

    void setWindow(int width, int height) { game_.setWindow(width, height); }
    // Creates the application object and launches it, as the platform does.
    void launchGame() { ASSERT_TRUE(game_.launchGame()); }
    // Runs a scene directly (for tests of one screen or room).
    void runScene(engine::Scene* scene) { director().runWithScene(scene); }

    // Advances game time in fixed steps (rounded to whole frames).
    void advance(float seconds) { game_.advance(seconds); }
    void frames(int count = 1) { game_.frames(count); }

    void down(engine::Vec2 canvas) { game_.down(canvas); }
    void move(engine::Vec2 canvas) { game_.move(canvas); }
    void up(engine::Vec2 canvas) { game_.up(canvas); }
    void cancel(engine::Vec2 canvas) { game_.cancel(canvas); }
    // Down, then up one frame later.
    void tap(engine::Vec2 canvas) { game_.tap(canvas); }
    // Down, `steps` moves one frame apart evenly to the end, up.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 20) { game_.drag(from, to, steps); }
    void back() { game_.back(); }

    // Where a point of a node's own space lies on the canvas (follows squeezed layers).
    static engine::Vec2 onCanvas(const engine::Node& node, engine::Vec2 local) {
        return node.convertToWorldSpace(local);
    }
    // The canvas point at the centre of a node's content.
    static engine::Vec2 centreOf(const engine::Node& node) {
        const engine::Size s = node.contentSize();
        return node.convertToWorldSpace({s.width / 2, s.height / 2});
    }

    engine::Director& director() { return engine::Director::instance(); }
    engine::RecordingAudio& audio() { return game_.audio(); }
    engine::LogCapture& logs() { return game_.logs(); }
    const std::string& dataDir() const { return game_.dataDir(); }
    HeadlessGame& game() { return game_; }

private:
    HeadlessGame game_;
};
