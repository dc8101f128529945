/*
 * Ticks the game through the Driver, then has the Platform draw it. Input comes first: pollInput
 * calls back into its receiver, so when that is the pump, a quit or focus change is known before
 * advance runs.
 */
#include "engine/platform/frame_pump.h"

#include <algorithm>

#include "engine/director/director.h"

namespace engine {

FramePump::FramePump(Director& director, Platform& platform, bool fixedStep)
    : director_(director),
      platform_(platform),
      fixedStep_(fixedStep),
      driver_(director, director.settings()) {}

bool FramePump::takeInput(PlatformInput& via) {
    platform_.pollInput(via);
    return !quitRequested_;
}

float FramePump::nextStep() {
    if (fixedStep_) return kFrame;
    const auto now = Clock::now();
    // After a 0.5 s stall the step is 0.1 s; the other 0.4 s is dropped, since lastFrame_ still
    // moves to now.
    const float dt =
        std::clamp(std::chrono::duration<float>(now - lastFrame_).count(), 0.0f, kLongestFrame);
    lastFrame_ = now;
    return dt;
}

FramePump::Frame FramePump::advance() {
    const float dt = nextStep();
    driver_.tick(dt);
    clock_ += dt;
    ++frames_;
    // The ending tick is already counted in clock_ and frames_.
    if (director_.hasEnded()) return Frame::Ended;  // nothing is left to draw
    platform_.drawFrame();
    return Frame::Drawn;
}

void FramePump::runQueuedJobs() {
    director_.runQueuedJobs();
}

bool FramePump::enterBackground() {
    if (inBackground_) return false;
    inBackground_ = true;
    driver_.enterBackground();
    return true;
}

bool FramePump::enterForeground() {
    if (!inBackground_ || quitRequested_) return false;
    inBackground_ = false;
    driver_.enterForeground();
    restartClock();
    return true;
}

}  // namespace engine
