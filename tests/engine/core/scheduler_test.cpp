/*
 * Drives timers through the director with hand-fed time and counts how often their callbacks run.
 * A timer belongs to a node and a key, or to no node at all; the pair decides whether a new
 * request adds a timer or touches a pending one. A node's timers count time only while it runs in
 * the stage, so most tests add the node there first.
 */
#include "engine/core/scheduler.h"

#include "engine/core/node.h"
#include "engine_fixture.h"

namespace engine {
namespace {

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, RepeatsOnTimeAndKeepsTheRemainder) {
    auto node = Node::create(timeline());
    stage()->addChild(node);
    std::vector<double> at;
    node->schedule("tick", 0.5f, [&](float) { at.push_back(director().gameTime()); });
    director().tick(0.3f);
    director().tick(0.3f);  // fires at 0.6; 0.1 carries over
    director().tick(0.3f);  // 0.4 counted: no fire
    director().tick(0.1f);  // 0.5: fires
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0], 0.6, 1e-6);
    EXPECT_NEAR(at[1], 1.0, 1e-6);
}

// Two seconds are 120 frames of 1/60 s. Rounding in the summed steps must not push the timer to
// frame 121.
TEST_F(SchedulerTest, FixedStepRunFiresExactlyOnTheFrameOfItsTime) {
    auto node = Node::create(timeline());
    stage()->addChild(node);
    int fired = 0;
    node->scheduleOnce("once", 2.0f, [&](float) { ++fired; });
    frames(119);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    frames(200);
    EXPECT_EQ(fired, 1);
}

// The callback passed with the second call is dropped, and the time already counted is kept.
TEST_F(SchedulerTest, ReschedulingAKeyOnlyChangesItsInterval) {
    auto node = Node::create(timeline());
    stage()->addChild(node);
    int first = 0, second = 0;
    node->schedule("hint", 5.0f, [&](float) { ++first; });
    advance(4);
    node->schedule("hint", 3.0f, [&](float) { ++second; });
    // Four seconds are already counted against the new interval of 3: it fires now, with the
    // first callback, and then every 3 s.
    frames(1);
    EXPECT_EQ(first, 1);
    advance(3);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

// The second request neither restarts the count nor adds a timer: 0.25 + 0.25 reaches the first
// deadline, and one call results.
TEST_F(SchedulerTest, PendingOnceKeyIsNotAddedTwice) {
    auto node = Node::create(timeline());
    stage()->addChild(node);
    int fired = 0;
    node->scheduleOnce("redirect", 0.5f, [&](float) { ++fired; });
    advance(0.25f);
    node->scheduleOnce("redirect", 0.5f, [&](float) { ++fired; });
    advance(0.25f);
    EXPECT_EQ(fired, 1);
    advance(1);
    EXPECT_EQ(fired, 1);
    // Once it has fired the key is free again.
    node->scheduleOnce("redirect", 0.5f, [&](float) { ++fired; });
    advance(0.5f);
    EXPECT_EQ(fired, 2);
}

// Both timers fall due in the same frame and "a" goes first, so removing "b" must take effect
// within the pass already under way.
TEST_F(SchedulerTest, CallbackMayCancelItselfAndOthers) {
    auto node = Node::create(timeline());
    stage()->addChild(node);
    Node* raw = node.get();
    int a = 0, b = 0;
    node->schedule("a", 0.1f, [&](float) {
        ++a;
        raw->unschedule("a");
        raw->unschedule("b");
    });
    node->schedule("b", 0.1f, [&](float) { ++b; });
    advance(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(node->isScheduled("a"));
}

TEST_F(SchedulerTest, TimersWaitForARunningSceneAndDieWithTheirNode) {
    auto node = Node::create(timeline());
    int fired = 0;
    node->scheduleOnce("later", 1.0f, [&](float) { ++fired; });
    // These three seconds are not counted, so the timer still needs its full second after the node
    // enters the stage.
    advance(3);
    EXPECT_EQ(fired, 0);
    stage()->addChild(node);
    advance(1);
    EXPECT_EQ(fired, 1);
    node->schedule("forever", 0.1f, [&](float) { ++fired; });
    node->removeFromParent();
    // Dropping the last reference destroys the node, which must take its repeating timer out of
    // the scheduler too.
    node.reset();
    EXPECT_EQ(director().scheduler().size(), 0u);
    advance(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, GlobalTimerRunsWithoutANode) {
    int fired = 0;
    // With a null node there is no running state to wait for, so time counts at once.
    director().scheduler().scheduleOnce(nullptr, "host", 1.0f, [&](float) { ++fired; });
    advance(1);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace engine
