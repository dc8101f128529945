// The gate host calls pass to reach the game's thread, and the calls held for it: which thread
// may go ahead, what waits for the next frame, what is dropped, and that each drop is said once,
// not once a call.
#include "host/game_call_gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

using host::GameCallGate;
using host::HeldCall;

namespace {

HeldCall touch(float x) {
    HeldCall call;
    call.kind = HeldCall::Kind::TouchDown;
    call.at = engine::Vec2(x, 0);
    return call;
}

using Kind = HeldCall::Kind;

HeldCall call(Kind kind, int finger = 0, float x = 0) {
    HeldCall c;
    c.kind = kind;
    c.finger = finger;
    c.at = engine::Vec2(x, 0);
    return c;
}

void answerA(bool) {}
void answerB(bool) {}

HeldCall answer(void (*to)(bool), bool result) {
    HeldCall c;
    c.kind = Kind::Answer;
    c.answer = to;
    c.result = result;
    return c;
}

// Calls written one letter each: P pause, R resume, B back, a/A answerA false/true, b answerB,
// d/m/u/c a touch of finger 1 (down, move at x = its count so far, up, cancel), D/M finger 2.
std::vector<HeldCall> calls(const std::string& letters) {
    std::vector<HeldCall> out;
    float x = 0;
    for (char l : letters) {
        x += 1;
        switch (l) {
            case 'P':
                out.push_back(call(Kind::Pause));
                break;
            case 'R':
                out.push_back(call(Kind::Resume));
                break;
            case 'B':
                out.push_back(call(Kind::BackKey));
                break;
            case 'a':
                out.push_back(answer(answerA, false));
                break;
            case 'A':
                out.push_back(answer(answerA, true));
                break;
            case 'b':
                out.push_back(answer(answerB, true));
                break;
            case 'd':
                out.push_back(call(Kind::TouchDown, 1, x));
                break;
            case 'm':
                out.push_back(call(Kind::TouchMove, 1, x));
                break;
            case 'u':
                out.push_back(call(Kind::TouchUp, 1, x));
                break;
            case 'c':
                out.push_back(call(Kind::TouchCancel, 1, x));
                break;
            case 'D':
                out.push_back(call(Kind::TouchDown, 2, x));
                break;
            case 'M':
                out.push_back(call(Kind::TouchMove, 2, x));
                break;
        }
    }
    return out;
}

// What a frame is handed, in the same letters (B with its presses, a move with its x).
std::string describe(const GameCallGate::HeldCalls& taken, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        const HeldCall& c = taken[i];
        if (!out.empty()) out += ' ';
        switch (c.kind) {
            case Kind::Pause:
                out += 'P';
                break;
            case Kind::Resume:
                out += 'R';
                break;
            case Kind::BackKey:
                out += 'B' + std::to_string(c.presses);
                break;
            case Kind::Answer:
                out += c.answer == answerA ? (c.result ? 'A' : 'a') : 'b';
                break;
            case Kind::TouchDown:
                out += c.finger == 1 ? 'd' : 'D';
                break;
            case Kind::TouchMove:
                out += (c.finger == 1 ? "m" : "M") + std::to_string(static_cast<int>(c.at.x));
                break;
            case Kind::TouchUp:
                out += 'u';
                break;
            case Kind::TouchCancel:
                out += 'c';
                break;
        }
    }
    return out;
}

void onAnotherThread(const std::function<void()>& work) {
    std::thread other(work);
    other.join();
}

class GameCallGateTest : public ::testing::Test {
protected:
    void SetUp() override { engine::setConsoleLog(false); }
    void TearDown() override { engine::setConsoleLog(true); }

    void startHere() {
        std::string why;
        ASSERT_TRUE(callGate.enterStart(why)) << why;
        callGate.finishStart(true);
    }
    // The calls a frame on this thread is handed, by their x.
    std::vector<float> frameTakes(bool* stopNow = nullptr) {
        GameCallGate::HeldCalls taken;
        size_t count = 0;
        bool stop = false;
        std::vector<float> xs;
        if (!callGate.enterFrame(taken, count, stop)) return {-1};
        for (size_t i = 0; i < count; ++i) xs.push_back(taken[i].at.x);
        const bool stopLater = callGate.leaveFrame();
        if (stopNow) *stopNow = stop || stopLater;
        return xs;
    }

    // The calls held for the next frame, as letters.
    std::string frameTakesLetters() {
        GameCallGate::HeldCalls taken;
        size_t count = 0;
        bool stop = false;
        if (!callGate.enterFrame(taken, count, stop)) return "no frame";
        callGate.leaveFrame();
        return describe(taken, count);
    }

    GameCallGate callGate;
    engine::LogCapture logs;
};

TEST_F(GameCallGateTest, WithNoGameEveryCallIsDroppedAndSaidOnce) {
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(callGate.offer(touch(1)));
    GameCallGate::HeldCalls taken;
    size_t count = 0;
    bool stop = false;
    EXPECT_FALSE(callGate.enterFrame(taken, count, stop));
    EXPECT_FALSE(callGate.enterStop());
    EXPECT_EQ(logs.countContaining("no game runs"), 1);
    startHere();
    EXPECT_EQ(frameTakes(), std::vector<float>{}) << "nothing from before the game is kept";
}

TEST_F(GameCallGateTest, OnTheIdleGamesThreadACallRunsAtOnce) {
    startHere();
    EXPECT_TRUE(callGate.offer(touch(1)));
    EXPECT_EQ(frameTakes(), std::vector<float>{});
}

TEST_F(GameCallGateTest, CallsFromAnotherThreadWaitForTheNextFrameInTheirOrder) {
    startHere();
    onAnotherThread([&] {
        for (float x : {1.0f, 2.0f, 3.0f}) EXPECT_FALSE(callGate.offer(touch(x)));
    });
    EXPECT_EQ(frameTakes(), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(frameTakes(), std::vector<float>{});
}

TEST_F(GameCallGateTest, CallsDuringTheStartOrInsideAFrameWaitForTheNextFrame) {
    std::string why;
    ASSERT_TRUE(callGate.enterStart(why));
    EXPECT_FALSE(callGate.offer(touch(1)));  // a host call answered during the launch
    callGate.finishStart(true);
    GameCallGate::HeldCalls taken;
    size_t count = 0;
    bool stop = false;
    ASSERT_TRUE(callGate.enterFrame(taken, count, stop));
    EXPECT_EQ(count, 1u);
    EXPECT_FALSE(callGate.offer(touch(2)));  // from inside the frame, on its own thread
    EXPECT_FALSE(callGate.enterFrame(taken, count, stop)) << "a frame inside a frame";
    EXPECT_FALSE(callGate.leaveFrame());
    EXPECT_EQ(frameTakes(), std::vector<float>{2});
}

// Work between frames (the browser's queued jobs) runs only on the running game's own thread,
// and never inside a start, a frame or a stop.
TEST_F(GameCallGateTest, BetweenFramesIsOnlyTheIdleGamesThread) {
    EXPECT_FALSE(callGate.idleOnGameThread()) << "no game";
    std::string why;
    ASSERT_TRUE(callGate.enterStart(why));
    EXPECT_FALSE(callGate.idleOnGameThread()) << "starting";
    callGate.finishStart(true);
    EXPECT_TRUE(callGate.idleOnGameThread());
    onAnotherThread([&] { EXPECT_FALSE(callGate.idleOnGameThread()) << "another thread"; });
    GameCallGate::HeldCalls taken;
    size_t count = 0;
    bool stop = false;
    ASSERT_TRUE(callGate.enterFrame(taken, count, stop));
    EXPECT_FALSE(callGate.idleOnGameThread()) << "inside a frame";
    callGate.leaveFrame();
    ASSERT_TRUE(callGate.enterStop());
    EXPECT_FALSE(callGate.idleOnGameThread()) << "stopping";
    callGate.finishStop();
    EXPECT_FALSE(callGate.idleOnGameThread()) << "stopped";
}

TEST_F(GameCallGateTest, AFullQueueDropsTheLaterCallsAndSaysSoOncePerGame) {
    startHere();
    onAnotherThread([&] {
        for (int i = 0; i < 1000; ++i) callGate.offer(touch(static_cast<float>(i)));
    });
    const std::vector<float> taken = frameTakes();
    ASSERT_EQ(taken.size(), GameCallGate::kMostHeld);
    EXPECT_EQ(taken.front(), 0);
    EXPECT_EQ(taken.back(), static_cast<float>(GameCallGate::kMostHeld - 1))
        << "the first ones are kept";
    onAnotherThread([&] {
        for (int i = 0; i < 1000; ++i) callGate.offer(touch(1));
    });
    EXPECT_EQ(logs.countContaining("too many calls"), 1);
}

// What waits for the next frame after a run of calls from another thread: the lifecycle is
// never lost, what repeats is merged.
TEST_F(GameCallGateTest, CallsFromAnotherThreadAreKeptInOrderOrMerged) {
    struct Case {
        const char* calls;
        const char* taken;
    };
    const Case cases[] = {
        {"PR", "P R"},             // a pause and a resume between two frames both arrive
        {"RP", "R P"},             //
        {"PP", "P"},               // a repeat: the game hears each change once anyway
        {"PRP", "P"},              // a resume that a pause undoes: the game ends paused
        {"PRPR", "P R"},           // ends resumed, having paused
        {"PaAaAR", "P A R"},       // answers of one kind keep the latest, in the first's place
        {"AbaB", "a b B1"},        // answers of two kinds stay apart
        {"BBBdB", "B3 d B1"},      // back keys in a row press as many times
        {"BPBRBP", "B1 P B2"},     // once the resume between them goes, the two back keys join
        {"dmmmMmu", "d m6 M5 u"},  // one finger's moves merge, the other's stay
        {"dmumm", "d m2 u m5"},    // not across the finger's up
        {"dmcdm", "d m2 c d m5"},  //
    };
    startHere();
    for (const Case& c : cases) {
        onAnotherThread([&] {
            for (const HeldCall& h : calls(c.calls)) EXPECT_FALSE(callGate.offer(h));
        });
        EXPECT_EQ(frameTakesLetters(), c.taken) << c.calls;
    }
    EXPECT_EQ(logs.countContaining("too many calls"), 0);
    for (const char* merged : {"answers of one kind", "moves of one finger", "pauses and resumes"})
        EXPECT_EQ(logs.countContaining(merged), 1) << "said once a game: " << merged;
}

// A paused view while an ad service answers: the resume after 63 answers is not lost.
TEST_F(GameCallGateTest, AResumeAfterAFloodOfAnswersIsKept) {
    startHere();
    onAnotherThread([&] {
        callGate.offer(call(Kind::Pause));
        for (int i = 0; i < 63; ++i) callGate.offer(answer(answerA, i % 2 == 0));
        for (int i = 0; i < 1000; ++i) callGate.offer(touch(static_cast<float>(i)));
        callGate.offer(call(Kind::BackKey));
        callGate.offer(call(Kind::Resume));
    });
    const std::string taken = frameTakesLetters();
    EXPECT_EQ(taken.substr(0, 4), "P A ");
    EXPECT_EQ(taken.substr(taken.size() - 5), " B1 R") << "after 63 downs the queue is full, "
                                                          "and the lifecycle still gets in";
}

// Ups and cancels have room beyond the downs', so a finger that lifts is not left down.
TEST_F(GameCallGateTest, UpsGetRoomBeyondAFullQueue) {
    startHere();
    onAnotherThread([&] {
        for (size_t i = 0; i < GameCallGate::kMostHeld; ++i) callGate.offer(touch(1));
        for (size_t i = 0; i < 2 * GameCallGate::kMostEnds; ++i)
            callGate.offer(call(Kind::TouchUp));
    });
    GameCallGate::HeldCalls taken;
    size_t count = 0;
    bool stop = false;
    ASSERT_TRUE(callGate.enterFrame(taken, count, stop));
    callGate.leaveFrame();
    EXPECT_EQ(count, GameCallGate::kMostHeld + GameCallGate::kMostEnds);
    EXPECT_EQ(taken[count - 1].kind, Kind::TouchUp);
    EXPECT_EQ(logs.countContaining("too many calls"), 1);
}

// Any flood, from two threads: the room is never exceeded, no back press is lost, and the game
// (whose pump passes on each change of state once) ends in the state of the last call.
TEST_F(GameCallGateTest, AFloodOfEverythingKeepsTheLifecycleInItsRoom) {
    startHere();
    std::mt19937 random(7);
    const std::string letters = "PRBaAbdmucDM";
    for (int run = 0; run < 50; ++run) {
        std::string flood;
        for (int i = 0; i < 2000; ++i) flood += letters[random() % letters.size()];
        onAnotherThread([&] {
            for (const HeldCall& h : calls(flood)) callGate.offer(h);
        });
        GameCallGate::HeldCalls taken;
        size_t count = 0;
        bool stop = false;
        ASSERT_TRUE(callGate.enterFrame(taken, count, stop));
        callGate.leaveFrame();
        ASSERT_LE(count, GameCallGate::kRoom);
        int presses = 0;
        char lastState = 0;
        for (size_t i = 0; i < count; ++i) {
            if (taken[i].kind == Kind::BackKey) presses += taken[i].presses;
            if (taken[i].kind == Kind::Pause) lastState = 'P';
            if (taken[i].kind == Kind::Resume) lastState = 'R';
        }
        EXPECT_EQ(presses, std::count(flood.begin(), flood.end(), 'B')) << "run " << run;
        EXPECT_EQ(lastState, flood[flood.find_last_of("PR")]) << "run " << run;
    }
}

// Two hosts pause and resume 1,000 times each while frames run: the game, which hears each
// change of state once, ends resumed, every time.
TEST_F(GameCallGateTest, PausesAndResumesFromTwoThreadsEndResumed) {
    startHere();
    for (int run = 0; run < 50; ++run) {
        bool paused = false;
        auto hear = [&](const std::string& taken) {
            for (char l : taken)
                if (l == 'P' || l == 'R') paused = l == 'P';
        };
        std::atomic<int> hostsDone{0};
        auto host = [&] {
            for (int i = 0; i < 1000; ++i) {
                callGate.offer(call(Kind::Pause));
                callGate.offer(call(Kind::Resume));
            }
            ++hostsDone;
        };
        std::thread first(host), second(host);
        while (hostsDone < 2) hear(frameTakesLetters());
        first.join();
        second.join();
        hear(frameTakesLetters());
        ASSERT_FALSE(paused) << "run " << run;
    }
}

// What each lifecycle call from another thread does while the game runs.
TEST_F(GameCallGateTest, LifecycleCallsFromAnotherThreadAreRefusedOrQueued) {
    startHere();
    bool frameRan = true, started = true, stoppedThere = true;
    std::string why;
    onAnotherThread([&] {
        GameCallGate::HeldCalls taken;
        size_t count = 0;
        bool stop = false;
        frameRan = callGate.enterFrame(taken, count, stop);
        started = callGate.enterStart(why);
        stoppedThere = callGate.enterStop();
    });
    EXPECT_FALSE(frameRan);
    EXPECT_FALSE(started);
    EXPECT_EQ(why, "the game runs on another thread; end it there first");
    EXPECT_FALSE(stoppedThere);
    EXPECT_TRUE(callGate.running()) << "the stop waits for the game's own thread";
    bool stopNow = false;
    frameTakes(&stopNow);
    EXPECT_TRUE(stopNow) << "the game's next frame is told to stop";
    ASSERT_TRUE(callGate.enterStop());
    callGate.finishStop();
    EXPECT_FALSE(callGate.running());
    EXPECT_EQ(logs.countContaining("a frame from a thread other than the game's"), 1);
    EXPECT_EQ(logs.countContaining("ends the game at its next frame"), 1);
}

TEST_F(GameCallGateTest, AStopAskedInsideAFrameComesWhenTheFrameEnds) {
    startHere();
    GameCallGate::HeldCalls taken;
    size_t count = 0;
    bool stop = false;
    ASSERT_TRUE(callGate.enterFrame(taken, count, stop));
    EXPECT_FALSE(callGate.enterStop());
    EXPECT_TRUE(callGate.leaveFrame());
}

TEST_F(GameCallGateTest, AFailedStartLeavesNoGameAndNothingHeld) {
    std::string why;
    ASSERT_TRUE(callGate.enterStart(why));
    onAnotherThread([&] { callGate.offer(touch(1)); });
    callGate.finishStart(false);
    EXPECT_FALSE(callGate.running());
    onAnotherThread([&] { EXPECT_TRUE(callGate.enterStart(why)) << "any thread may start now"; });
}

}  // namespace
