// The frame, written once for every host: the platform's input goes to the game, the game ticks,
// and its frame is drawn and presented. Hosts only decide when a frame runs: the desktop runner
// in its own loop, a JVM or Android view and a browser one frame per callback. Nothing here
// blocks or loops.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/director/driver.h"
#include "engine/platform/platform.h"

namespace engine {

class FramePump : public PlatformInput {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kLongestFrame = 0.1f;  // a stall never jumps the game further

    enum class Frame { Drawn, Ended };

    // Runs the director's frames on the platform. fixedStep: every frame is kFrame of game
    // time; otherwise the time since the last frame.
    FramePump(Director& director, Platform& platform, bool fixedStep);

    // One whole frame, for hosts that run one frame per callback.
    Frame runFrame() { return takeInput() ? advance() : Frame::Ended; }

    // The two halves of a frame, for a host that adds its own input between them. takeInput
    // delivers the platform's pending input through `via` (the pump itself unless a host wants
    // to see it first) and is false once the platform asked to quit.
    bool takeInput() { return takeInput(*this); }
    bool takeInput(PlatformInput& via);
    // Ticks the game by one step and draws it; Ended, with nothing drawn, once the game ended.
    Frame advance();
    // Between frames, once a frame is on its way to the screen: without threads, a few queued
    // jobs (decoding pictures, reading sounds) run here, so no frame waits for them. A browser
    // calls it in a task of its own after the animation frame; with threads it does nothing.
    void runQueuedJobs();

    // The next frame's step is measured from now (a run starts, or the host comes back).
    void restartClock() { lastFrame_ = Clock::now(); }
    double clock() const { return clock_; }  // game time fed to the game so far
    uint64_t frames() const { return frames_; }
    bool quitRequested() const { return quitRequested_; }
    bool isTouching() const { return driver_.isTouching(); }

    // Input in view pixels (origin top left), straight to the game.
    void touchDown(Vec2 view) override { driver_.touchDown(view); }
    void touchMove(Vec2 view) override { driver_.touchMove(view); }
    void touchUp(Vec2 view) override { driver_.touchUp(view); }
    void touchCancel(Vec2 view) override { driver_.touchCancel(view); }
    void backKey() override { driver_.keyRelease(KeyCode::Back); }
    void focusLost() override { enterBackground(); }
    void focusGained() override { enterForeground(); }
    void quit() override { quitRequested_ = true; }

    // A device goes to the background once and comes back once: repeats (a window that gets
    // focus at start, a host that pauses twice) are not passed on. True when passed on. Coming
    // back restarts the clock (the time away is no step of the game), and once the platform
    // asked to quit nothing comes back: a game that is stopping stays silent.
    bool enterBackground();
    bool enterForeground();

private:
    using Clock = std::chrono::steady_clock;
    float nextStep();

    Director& director_;
    Platform& platform_;
    bool fixedStep_;
    Driver driver_;
    Clock::time_point lastFrame_ = Clock::now();
    bool quitRequested_ = false;
    bool inBackground_ = false;
    double clock_ = 0;
    uint64_t frames_ = 0;
};

}  // namespace engine
