// The main thread's heap use when sounds play: an effect read ahead by a worker of the job pool
// plays the first time without the main thread allocating, and asking again for effects already
// read costs nothing. Every allocation of the test's thread is counted, whoever makes it (malloc
// itself is replaced here), so this is a program of its own, not built with the sanitisers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/alloc_counter.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_device.h"
#include "engine/services/file_locator.h"
#include "engine/services/job_pool.h"

namespace {

constexpr const char* kGameEffects[] = {
    "TapItem.mp3",   "TapButton.mp3", "TitleTap.mp3",       "ViewDone.mp3",        "Sparkle_2.mp3",
    "Sparkle_3.mp3", "Sparkle_4.mp3", "sparkle.mp3",        "put in dust bin.mp3", "tree tap.mp3",
    "soap rub.mp3",  "perfume.mp3",   "rock pieces put.mp3"};

class SoundAllocations : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        files.addSearchPath(TIDY_ASSET_DIR);
        auto opened = std::make_unique<engine::SoundDevice>(jobs);
        ASSERT_TRUE(opened->waitUntilOpen()) << opened->failure();
        device = opened.get();
        audio.setBackend(std::move(opened));
    }
    void TearDown() override { audio.setBackend(nullptr); }

    engine::JobPool jobs;  // first, so it goes last
    engine::FileLocator files;
    engine::Audio audio{files};
    engine::SoundDevice* device = nullptr;
};

TEST_F(SoundAllocations, NoneWhenAnEffectReadAheadFirstPlays) {
    const long mainBefore = threadAllocations(), allBefore = gAllocations;
    for (const char* name : kGameEffects) audio.preloadEffect(name);
    const long asking = threadAllocations() - mainBefore;
    device->finishReadingAhead();
    EXPECT_EQ(threadAllocations() - mainBefore, asking) << "waiting for the reads";
    // Asking makes each effect's entry (a frame that builds a screen, which allocates anyway);
    // the decoding, by far the most, is done and paid for on another thread.
    EXPECT_GT(gAllocations - allBefore - asking, 2 * asking) << "allocations of other threads";
    for (const char* name : kGameEffects) {
        const long before = threadAllocations();
        EXPECT_NE(audio.playEffect(name), 0u) << name;
        EXPECT_EQ(threadAllocations() - before, 0) << name << " played the first time";
    }
}

TEST_F(SoundAllocations, NoneWhenEffectsAlreadyReadAreAskedForAgain) {
    for (const char* name : kGameEffects) audio.preloadEffect(name);
    device->finishReadingAhead();
    const long before = threadAllocations();
    for (int build = 0; build < 3; ++build)
        for (const char* name : kGameEffects) audio.preloadEffect(name);
    EXPECT_EQ(threadAllocations() - before, 0);
}

// What the counter sees when nothing was read ahead: the decode, on the main thread.
TEST_F(SoundAllocations, AnEffectNotReadAheadIsReadWhenItFirstPlays) {
    const long before = threadAllocations();
    EXPECT_NE(audio.playEffect("TapItem.mp3"), 0u);
    EXPECT_GT(threadAllocations() - before, 0);
}

}  // namespace
