// Tells from when presents return whether they wait for the display, for the platform's
// pacing. A driver may say its presents wait (vsync) and return at once (SDL's offscreen
// driver, a hidden window on some compositors, some virtual machines): presents in a row that
// return in under half a refresh after the last, several times running, are not trusted to
// pace any more, and the clock and the fences pace instead. While they are not trusted, one
// frame a second is not held to the clock; when its present returns no sooner than half a
// refresh after the last, presents wait again and pace once more. Only presents in a row are
// measured: a frame that presented nothing was held by the clock, not the display.
#pragma once

#include <cstdint>

namespace engine {

class PresentWatch {
public:
    static constexpr int kQuickPresentsToDistrust = 6;
    static constexpr int kFramesBetweenProbes = 60;

    // claimsToWait: the driver says presents wait; refreshTicks: one refresh, in the clock's
    // ticks (0: no refresh known, nothing is measured).
    void reset(bool claimsToWait, uint64_t refreshTicks);
    // A present returned at now (the clock's ticks).
    void presented(uint64_t now);
    // A frame presented nothing.
    void notPresented() { lastFrameWasPresent_ = false; }

    // Whether the presents pace the frames.
    bool presentsWait() const { return presentsWait_; }
    // The frame just presented is not to be held to the clock: the next present is watched.
    bool probing() const { return probing_; }

private:
    bool claimsToWait_ = false;
    uint64_t refreshTicks_ = 0;
    bool presentsWait_ = false;
    bool lastFrameWasPresent_ = false;
    uint64_t lastReturn_ = 0;
    int quickPresents_ = 0;
    int framesSinceProbe_ = 0;
    bool probing_ = false;
};

}  // namespace engine
