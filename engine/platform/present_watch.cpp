/*
 * Judges from the gaps between returning presents whether they pace the frames. A run of quick
 * ones loses trust; a single probe that is not quick wins it back.
 */
#include "engine/platform/present_watch.h"

namespace engine {

void PresentWatch::reset(bool claimsToWait, uint64_t refreshTicks) {
    claimsToWait_ = claimsToWait;
    refreshTicks_ = refreshTicks;
    presentsWait_ = claimsToWait;
    quickPresents_ = 0;
    framesSinceProbe_ = 0;
    probing_ = false;
}

void PresentWatch::presented(uint64_t now) {
    const bool measured = lastFrameWasPresent_ && refreshTicks_ > 0 && now >= lastReturn_;
    // With refreshTicks_ at 16, a gap of 7 is quick and 8 is not.
    const bool quick = measured && now - lastReturn_ < refreshTicks_ / 2;
    lastReturn_ = now;
    lastFrameWasPresent_ = true;
    const bool wasProbe = probing_;
    probing_ = false;
    // A probe followed by a frame that presented nothing ends here undecided; the count to the
    // next starts from 0.
    if (!claimsToWait_ || !measured) return;
    if (presentsWait_) {
        quickPresents_ = quick ? quickPresents_ + 1 : 0;
        if (quickPresents_ >= kQuickPresentsToDistrust) {
            presentsWait_ = false;
            quickPresents_ = 0;
            framesSinceProbe_ = 0;
        }
        return;
    }
    if (wasProbe) {  // this present followed one that was not held to the clock
        presentsWait_ = !quick;
        return;
    }
    if (++framesSinceProbe_ >= kFramesBetweenProbes) {
        framesSinceProbe_ = 0;
        probing_ = true;
    }
}

}  // namespace engine
