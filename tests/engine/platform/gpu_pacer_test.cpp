// The pacer's fences, through stand-in GL fence calls that keep count: every fence made is
// deleted, in a steady run, at the end, and when a wait fails (then no fence is made again);
// each wait is for the frame two presents before.
#include "engine/platform/gpu_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

using engine::GpuPacer;

namespace {

struct FakeGl {
    std::set<uintptr_t> live;  // fences made and not deleted
    uintptr_t made = 0;
    int waits = 0;
    int failWait = -1;  // the wait (counted from 0) that fails, or none
    uintptr_t lastWaited = 0;
};
FakeGl gFake;

GpuPacer::Sync fenceSync(unsigned, unsigned) {
    gFake.live.insert(++gFake.made);
    return reinterpret_cast<GpuPacer::Sync>(gFake.made);
}
unsigned clientWaitSync(GpuPacer::Sync sync, unsigned, unsigned long long) {
    gFake.lastWaited = reinterpret_cast<uintptr_t>(sync);
    const bool fails = gFake.waits++ == gFake.failWait;
    return fails ? GpuPacer::kWaitFailed : 0x911A;  // GL_ALREADY_SIGNALED
}
void deleteSync(GpuPacer::Sync sync) {
    EXPECT_EQ(gFake.live.erase(reinterpret_cast<uintptr_t>(sync)), 1u) << "deleted twice";
}
void getSynciv(GpuPacer::Sync, unsigned, int, int*, int* values) {
    *values = 0;  // not signalled
}

constexpr GpuPacer::FenceCalls kFakeCalls{fenceSync, clientWaitSync, deleteSync, getSynciv};

class GpuPacerTest : public ::testing::Test {
protected:
    void SetUp() override { gFake = FakeGl{}; }
};

TEST_F(GpuPacerTest, WaitsForTheFrameTwoBeforeAndDeletesEveryFenceAtTheEnd) {
    {
        GpuPacer pacer(kFakeCalls);
        ASSERT_TRUE(pacer.active());
        for (int frame = 1; frame <= 6; ++frame) {
            pacer.framePresented();
            EXPECT_LE(pacer.unfinishedFrames(), GpuPacer::kFramesInFlight) << "frame " << frame;
            if (frame > GpuPacer::kFramesInFlight) {
                EXPECT_EQ(gFake.lastWaited, static_cast<uintptr_t>(frame - 2)) << "frame " << frame;
            }
        }
        EXPECT_EQ(gFake.waits, 6 - GpuPacer::kFramesInFlight);
    }
    EXPECT_TRUE(gFake.live.empty()) << gFake.live.size() << " fences left";
}

TEST_F(GpuPacerTest, AFailedWaitLetsGoOfEveryFenceAndStopsFencing) {
    gFake.failWait = 1;  // at the fourth present
    GpuPacer pacer(kFakeCalls);
    for (int frame = 0; frame < 4; ++frame) pacer.framePresented();
    EXPECT_FALSE(pacer.active());
    EXPECT_TRUE(gFake.live.empty()) << gFake.live.size() << " fences left after the failure";
    const uintptr_t made = gFake.made;
    for (int frame = 0; frame < 3; ++frame) pacer.framePresented();
    EXPECT_EQ(gFake.made, made) << "no fence is made once waiting failed";
    EXPECT_EQ(pacer.unfinishedFrames(), 0);
}

TEST_F(GpuPacerTest, WithoutEveryFenceCallItDoesNothing) {
    GpuPacer::FenceCalls missing = kFakeCalls;
    missing.getSynciv = nullptr;
    GpuPacer pacer(missing);
    EXPECT_FALSE(pacer.active());
    pacer.framePresented();
    EXPECT_EQ(gFake.made, 0u);
}

}  // namespace
