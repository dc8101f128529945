// The game's thread and the calls held for it: which thread may go ahead, what waits for the
// next frame, what is dropped, and that each drop is said once, not once a call.
#include "host/game_thread.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "engine/core/log.h"

using host::GameThread;
using host::HeldCall;

namespace {

// The x is a tag: the tests recognise a held call by it when a frame hands the call back.
HeldCall touch(float x) {
    HeldCall call;
    call.kind = HeldCall::Kind::TouchDown;
    call.at = engine::Vec2(x, 0);
    return call;
}

// Joins before it returns, so the work is complete when the caller goes on and whatever the lambda
// captured by reference is still alive. The two threads never overlap, which keeps the order of
// calls fixed.
void onAnotherThread(const std::function<void()>& work) {
    std::thread other(work);
    other.join();
}

// Gives each test a fresh gate and log capture. The thread that runs the test plays the game's
// thread once startHere() has passed both halves of a start, and onAnotherThread() plays a host
// calling from elsewhere.
class GameThreadTest : public ::testing::Test {
protected:
    void SetUp() override { engine::setConsoleLog(false); }
    void TearDown() override { engine::setConsoleLog(true); }

    void startHere() {
        std::string why;
        // A failed assertion here returns from this helper alone; the test that called it goes on.
        ASSERT_TRUE(gate.enterStart(why)) << why;
        gate.finishStart(true);
    }
    // The calls a frame on this thread is handed, by their x.
    std::vector<float> frameTakes(bool* stopNow = nullptr) {
        GameThread::HeldCalls taken;
        size_t count = 0;
        bool stop = false;
        std::vector<float> xs;
        // A refused frame answers -1, an x that no test offers, so it cannot be mistaken for a
        // frame that had nothing to take, which answers an empty list.
        if (!gate.enterFrame(taken, count, stop)) return {-1};
        for (size_t i = 0; i < count; ++i) xs.push_back(taken[i].at.x);
        const bool stopLater = gate.leaveFrame();
        // A stop may be reported on entering the frame, when it was asked before, or on leaving
        // it, when it was asked inside. Either one counts.
        if (stopNow) *stopNow = stop || stopLater;
        return xs;
    }

    GameThread gate;
    engine::LogCapture logs;
};

TEST_F(GameThreadTest, WithNoGameEveryCallIsDroppedAndSaidOnce) {
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(gate.offer(touch(1)));
    GameThread::HeldCalls taken;
    size_t count = 0;
    bool stop = false;
    EXPECT_FALSE(gate.enterFrame(taken, count, stop));
    EXPECT_FALSE(gate.enterStop());
    // Counted after the thousand offers, the frame and the stop, so all of them together leave a
    // single line.
    EXPECT_EQ(logs.countContaining("no game runs"), 1);
    startHere();
    EXPECT_EQ(frameTakes(), std::vector<float>{}) << "nothing from before the game is kept";
}

TEST_F(GameThreadTest, OnTheIdleGamesThreadACallRunsAtOnce) {
    startHere();
    // True tells the caller to run the call itself. The gate does not hold it as well, or the next
    // frame would run it a second time.
    EXPECT_TRUE(gate.offer(touch(1)));
    EXPECT_EQ(frameTakes(), std::vector<float>{});
}

TEST_F(GameThreadTest, CallsFromAnotherThreadWaitForTheNextFrameInTheirOrder) {
    startHere();
    onAnotherThread([&] {
        for (float x : {1.0f, 2.0f, 3.0f}) EXPECT_FALSE(gate.offer(touch(x)));
    });
    EXPECT_EQ(frameTakes(), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(frameTakes(), std::vector<float>{});
}

TEST_F(GameThreadTest, CallsDuringTheStartOrInsideAFrameWaitForTheNextFrame) {
    std::string why;
    ASSERT_TRUE(gate.enterStart(why));
    // False covers both a held call and a dropped one. That this one was held shows in the count
    // of 1 when the first frame is entered.
    EXPECT_FALSE(gate.offer(touch(1)));  // a host call answered during the launch
    gate.finishStart(true);
    GameThread::HeldCalls taken;
    size_t count = 0;
    bool stop = false;
    ASSERT_TRUE(gate.enterFrame(taken, count, stop));
    EXPECT_EQ(count, 1u);
    EXPECT_FALSE(gate.offer(touch(2)));  // from inside the frame, on its own thread
    // The refused entry must leave the outer frame open: the leaveFrame() below still belongs to
    // it, and the call with x = 2 is still waiting afterwards.
    EXPECT_FALSE(gate.enterFrame(taken, count, stop)) << "a frame inside a frame";
    // False because nobody asked for a stop while the frame ran.
    EXPECT_FALSE(gate.leaveFrame());
    EXPECT_EQ(frameTakes(), std::vector<float>{2});
}

// Work between frames (the browser's queued jobs) runs only on the running game's own thread,
// and never inside a start, a frame or a stop.
TEST_F(GameThreadTest, BetweenFramesIsOnlyTheIdleGamesThread) {
    EXPECT_FALSE(gate.idleOnGameThread()) << "no game";
    std::string why;
    ASSERT_TRUE(gate.enterStart(why));
    EXPECT_FALSE(gate.idleOnGameThread()) << "starting";
    gate.finishStart(true);
    EXPECT_TRUE(gate.idleOnGameThread());
    onAnotherThread([&] { EXPECT_FALSE(gate.idleOnGameThread()) << "another thread"; });
    GameThread::HeldCalls taken;
    size_t count = 0;
    bool stop = false;
    ASSERT_TRUE(gate.enterFrame(taken, count, stop));
    EXPECT_FALSE(gate.idleOnGameThread()) << "inside a frame";
    gate.leaveFrame();
    // Stopping has two halves like starting: between enterStop() and finishStop() the gate is
    // neither idle nor free for a new game.
    ASSERT_TRUE(gate.enterStop());
    EXPECT_FALSE(gate.idleOnGameThread()) << "stopping";
    gate.finishStop();
    EXPECT_FALSE(gate.idleOnGameThread()) << "stopped";
}

TEST_F(GameThreadTest, AFullQueueDropsTheLaterCallsAndSaysSoOncePerGame) {
    startHere();
    onAnotherThread([&] {
        for (int i = 0; i < 1000; ++i) gate.offer(touch(static_cast<float>(i)));
    });
    const std::vector<float> taken = frameTakes();
    // The x values count up from 0, so if the first kMostHeld calls are kept, the last one taken
    // has x = kMostHeld - 1.
    ASSERT_EQ(taken.size(), GameThread::kMostHeld);
    EXPECT_EQ(taken.front(), 0);
    EXPECT_EQ(taken.back(), static_cast<float>(GameThread::kMostHeld - 1))
        << "the first ones are kept";
    // The frame above emptied the queue, so this flood overflows it a second time. The count of 1
    // shows that the line is said once for the game and not once for each overflow.
    onAnotherThread([&] {
        for (int i = 0; i < 1000; ++i) gate.offer(touch(1));
    });
    EXPECT_EQ(logs.countContaining("too many calls"), 1);
}

// What each lifecycle call from another thread does while the game runs.
TEST_F(GameThreadTest, LifecycleCallsFromAnotherThreadAreRefusedOrQueued) {
    startHere();
    // All three start as true so that each false below must have come from the gate.
    bool frameRan = true, started = true, stoppedThere = true;
    std::string why;
    onAnotherThread([&] {
        GameThread::HeldCalls taken;
        size_t count = 0;
        bool stop = false;
        frameRan = gate.enterFrame(taken, count, stop);
        started = gate.enterStart(why);
        // The answer is false, yet the request is remembered: the other thread may not stop the
        // game itself, and the next frame on the game's thread carries the news.
        stoppedThere = gate.enterStop();
    });
    EXPECT_FALSE(frameRan);
    EXPECT_FALSE(started);
    EXPECT_EQ(why, "the game runs on another thread; end it there first");
    EXPECT_FALSE(stoppedThere);
    EXPECT_TRUE(gate.running()) << "the stop waits for the game's own thread";
    bool stopNow = false;
    frameTakes(&stopNow);
    EXPECT_TRUE(stopNow) << "the game's next frame is told to stop";
    // Being told to stop does not end the game. Its own thread still has to go through enterStop()
    // and finishStop(), and running() turns false after that.
    ASSERT_TRUE(gate.enterStop());
    gate.finishStop();
    EXPECT_FALSE(gate.running());
    EXPECT_EQ(logs.countContaining("a frame from a thread other than the game's"), 1);
    EXPECT_EQ(logs.countContaining("ends the game at its next frame"), 1);
}

TEST_F(GameThreadTest, AStopAskedInsideAFrameComesWhenTheFrameEnds) {
    startHere();
    GameThread::HeldCalls taken;
    size_t count = 0;
    bool stop = false;
    ASSERT_TRUE(gate.enterFrame(taken, count, stop));
    // Refused because the frame is still open. The request comes back as the true from
    // leaveFrame(), which tells the caller to stop now.
    EXPECT_FALSE(gate.enterStop());
    EXPECT_TRUE(gate.leaveFrame());
}

TEST_F(GameThreadTest, AFailedStartLeavesNoGameAndNothingHeld) {
    std::string why;
    ASSERT_TRUE(gate.enterStart(why));
    onAnotherThread([&] { gate.offer(touch(1)); });
    // A start that failed must still be finished, with false: that releases the gate from this
    // thread, so another one can enter a start below.
    gate.finishStart(false);
    EXPECT_FALSE(gate.running());
    onAnotherThread([&] { EXPECT_TRUE(gate.enterStart(why)) << "any thread may start now"; });
}

}  // namespace
