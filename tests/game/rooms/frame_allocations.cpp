// No frame of a room goes to the heap once the room is open: not its idle animations, not its
// hint runs (the highlights that flash on waiting items every few seconds), not drawing it. Every
// allocation of the test's thread is counted, whoever makes it (malloc itself is replaced here),
// so this is a program of its own, and not built with the sanitisers, which replace malloc too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bench/alloc_counter.h"
#include "engine/audio/audio.h"
#include "engine/core/draw_list.h"
#include "room_fixture.h"

namespace {

class FrameAllocations : public RoomFixture, public ::testing::WithParamInterface<int> {
protected:
    // Allocations of `seconds` of frames: the game's tick and the frame's draw list.
    long allocationsOver(float seconds) {
        const long before = threadAllocations();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frames(1);
            list_.clear();
            engine::collectDrawList(*director().runningScene(), list_, {1024, 768}, 1024, 768);
        }
        return threadAllocations() - before;
    }
    engine::DrawList list_;
};

TEST_P(FrameAllocations, NoneInASteadyRoomFrameNorInAHintRun) {
    Room& room = openReady(GetParam());
    // The first hint run and its flashes warm what every later run reuses.
    room.ShowIndication();
    allocationsOver(7);
    // Pictures decode on worker threads and are handed over in frames: a room still loading,
    // or the next room's pictures arriving, is not a steady frame.
    director().textures().finishDecoding();
    allocationsOver(1);
    EXPECT_EQ(allocationsOver(1), 0) << "a steady frame";
    const long before = threadAllocations();
    room.ShowIndication();
    EXPECT_EQ(threadAllocations() - before, 0) << "starting a hint run";
    // The run's flashes show and end, and the room's own hint timer starts more runs.
    EXPECT_EQ(allocationsOver(10), 0) << "the frames of hint runs";
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, FrameAllocations, ::testing::Range(1, 8));

// A device that plays nothing and keeps nothing: what is counted is the game's side of a sound.
class SilentAudio : public engine::AudioBackend {
public:
    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    long playEffect(const std::string&, bool, float, float, float) override { return ++last_; }
    void stopEffect(long) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}

private:
    long last_ = 0;
};

// Playing a room goes to the heap no more than idling does: the frame that turns its touches
// on, and the first playing of each of the game's sounds.
class PlayAllocations : public RoomFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PlayAllocations, NoneWhenTouchesTurnOnNorWhenASoundFirstPlays) {
    Room& room = open(GetParam());
    director().textures().finishDecoding();
    frames(1);
    const long before = threadAllocations();
    advance(kInputDelay + 0.1f);
    ASSERT_TRUE(room.TouchListener) << "touches are on";
    EXPECT_EQ(threadAllocations() - before, 0) << "the frames up to touches turning on";

    std::unique_ptr<engine::AudioBackend> recording = director().audio().takeBackend();
    director().audio().setBackend(std::make_unique<SilentAudio>());
    for (const char* sound :
         {"TapItem.mp3", "TapButton.mp3", "ViewDone.mp3", "Sparkle_3.mp3", "put in dust bin.mp3",
          "tree tap.mp3", "soap rub.mp3", "perfume.mp3", "rock pieces put.mp3", "sparkle.mp3"}) {
        const long soundBefore = threadAllocations();
        EXPECT_NE(director().audio().playEffect(sound), 0u) << sound;
        EXPECT_EQ(threadAllocations() - soundBefore, 0) << sound << " played the first time";
    }
    director().audio().setBackend(std::move(recording));
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, PlayAllocations, ::testing::Range(1, 8));

}  // namespace
