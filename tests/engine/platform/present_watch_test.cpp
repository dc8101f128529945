// Whether presents are trusted to pace, driven by a clock of our own: one refresh is 1000 ticks.
// Each case is a run of frames, each presenting after a gap (in ticks since the last present
// returned; a gap of -1 is a frame that presented nothing), and what the watch then says.
#include "engine/platform/present_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::PresentWatch;

namespace {

constexpr uint64_t kRefresh = 1000;
constexpr int kNothing = -1;

struct Frames {
    int count;
    int gap;  // ticks, or kNothing
};

// Plays the frames; a probe frame's next present comes after `gap` too (it is not held).
PresentWatch play(bool claimsToWait, const std::vector<Frames>& run, int* probes = nullptr) {
    PresentWatch watch;
    watch.reset(claimsToWait, kRefresh);
    uint64_t now = 1;
    watch.presented(now);
    for (const Frames& frames : run) {
        for (int i = 0; i < frames.count; ++i) {
            if (frames.gap == kNothing) {
                watch.notPresented();
                now += kRefresh;
                continue;
            }
            now += static_cast<uint64_t>(frames.gap);
            watch.presented(now);
            if (probes && watch.probing()) ++*probes;
        }
    }
    return watch;
}

const int kQuick = 100, kWaits = 1000, kSlowFrame = 700;
const int kDistrust = PresentWatch::kQuickPresentsToDistrust;
const int kProbe = PresentWatch::kFramesBetweenProbes;

TEST(PresentWatchTest, TrustsPresentsOnlyWhileTheyWait) {
    struct Case {
        const char* what;
        bool claimsToWait;
        std::vector<Frames> run;
        bool presentsWait;
    };
    const Case cases[] = {
        {"presents that wait", true, {{600, kWaits}}, true},
        {"frames slower than half a refresh", true, {{600, kSlowFrame}}, true},
        {"one quick present short of distrust", true, {{kDistrust - 1, kQuick}}, true},
        {"quick presents in a row", true, {{kDistrust, kQuick}}, false},
        {"quick presents broken by one that waits",
         true,
         {{kDistrust - 1, kQuick}, {1, kWaits}, {kDistrust - 1, kQuick}},
         true},
        // A frame that presents nothing is held by the clock: the present after it is not
        // measured, so an idle screen on a display that waits is never taken for one that
        // does not.
        {"quick presents each after an unchanged frame",
         true,
         {{1, kQuick},
          {1, kNothing},
          {1, kQuick},
          {1, kNothing},
          {1, kQuick},
          {1, kNothing},
          {1, kQuick},
          {1, kNothing},
          {1, kQuick},
          {1, kNothing},
          {1, kQuick},
          {1, kNothing},
          {1, kQuick}},
         true},
        {"no vsync: never trusted", false, {{600, kWaits}}, false},
        {"presents that wait again, seen by a probe",
         true,
         {{kDistrust, kQuick}, {kProbe + 1, kWaits}},
         true},
        {"presents that still do not wait",
         true,
         {{kDistrust, kQuick}, {10 * kProbe, kQuick}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(play(c.claimsToWait, c.run).presentsWait(), c.presentsWait);
    }
}

// Distrusted presents are probed once a second (kProbe frames held to the clock, then the
// probe's), and only then; trusted ones never.
TEST(PresentWatchTest, ProbesOnceEveryFramesBetweenProbesWhileDistrusted) {
    int probes = 0;
    play(true, {{kDistrust, kQuick}, {10 * (kProbe + 1), kQuick}}, &probes);
    EXPECT_EQ(probes, 10);
    probes = 0;
    play(true, {{10 * kProbe, kWaits}}, &probes);
    EXPECT_EQ(probes, 0);
}

// A new display (or renderer) starts from what the driver says, whatever was seen before.
TEST(PresentWatchTest, ResetTrustsTheDriverAgain) {
    PresentWatch watch = play(true, {{kDistrust, kQuick}});
    ASSERT_FALSE(watch.presentsWait());
    watch.reset(true, kRefresh);
    EXPECT_TRUE(watch.presentsWait());
    EXPECT_FALSE(watch.probing());
}

}  // namespace
