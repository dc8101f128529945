/*
 * Runs the engine's actions on a node under a simulated clock and compares the node's state with
 * values worked out by hand. A table gives each action a starting state, a way to build it, one
 * number to read and the times to read it; a single parameterised test plays every row frame by
 * frame. The separate tests after it cover what such rows do not: uneven frame times, the count of
 * running actions, nodes outside a scene, a paused director, and callbacks that stop or release
 * their own node.
 */
#include "engine/actions/actions.h"

#include <functional>

#include "engine_fixture.h"

namespace engine {
namespace {

struct Probe {
    float time;      // game seconds since the action started
    float expected;  // value read by the case's reader at that time
};

// One row of the table: setup prepares the node before make builds the action, and read then
// reduces the node to the number compared. Probes must be in ascending time, because the run only
// moves forward from one to the next.
struct ActionCase {
    const char* name;
    std::function<void(Node&)> setup;
    std::function<ActionPtr()> make;
    std::function<float(const Node&)> read;
    std::vector<Probe> probes;
};

float x(const Node& n) {
    return n.position().x;
}
float y(const Node& n) {
    return n.position().y;
}
float sx(const Node& n) {
    return n.scaleX();
}
float sy(const Node& n) {
    return n.scaleY();
}
float rot(const Node& n) {
    return n.rotation();
}
float alpha(const Node& n) {
    return n.opacity();
}
void none(Node&) {}

// At file scope because the callback that raises it and the reader that returns it are separate
// lambdas without captures; the row's setup zeroes it before the run.
int gCalls = 0;

// Rotations are not wrapped: 350 to 10 goes up by 20 and ends at 370, and four spins end at 1440.
// Opacity is cut to a whole number, so half of 255 reads 127, and a fade from 254 stays at 254
// until its very end.
const ActionCase kCases[] = {
    {"moveTo",
     none,
     [] {
         return moveTo(1, {100, 0});
     },
     x,
     {{0.5f, 50}, {1, 100}, {2, 100}}},
    {"moveBy",
     [](Node& n) { n.setPosition(5, 5); },
     [] {
         return moveBy(1, {10, 20});
     },
     y,
     {{0.25f, 10}, {1, 25}}},
    {"jumpTo rises to its height mid-jump",
     none,
     [] {
         return jumpTo(1, {100, 0}, 50, 1);
     },
     y,
     {{0.5f, 50}, {1, 0}}},
    {"jumpTo lands at its end",
     none,
     [] {
         return jumpTo(1, {100, 0}, 50, 1);
     },
     x,
     {{0.5f, 50}, {1, 100}}},
    {"jumpTo with two jumps",
     none,
     [] {
         // Each jump takes half of the second, so the peaks fall at 0.25 and 0.75 s and the node
         // touches down at 0.5 s.
         return jumpTo(1, {0, 0}, 50, 2);
     },
     y,
     {{0.25f, 50}, {0.5f, 0}, {0.75f, 50}}},
    {"scaleTo one factor", none, [] { return scaleTo(0.5f, 2); }, sx, {{0.25f, 1.5f}, {0.5f, 2}}},
    {"scaleTo per axis", none, [] { return scaleTo(1, 2, 0.5f); }, sy, {{0.5f, 0.75f}, {1, 0.5f}}},
    {"rotateTo turns the shortest way",
     [](Node& n) { n.setRotation(350); },
     [] { return rotateTo(1, 10); },
     rot,
     {{0.5f, 360}, {1, 370}}},
    {"rotateTo backwards",
     [](Node& n) { n.setRotation(10); },
     [] { return rotateTo(1, -10); },
     rot,
     {{0.5f, 0}, {1, -10}}},
    {"rotateBy", none, [] { return rotateBy(6, 360); }, rot, {{3, 180}, {6, 360}}},
    {"fadeIn from 254 reaches 255 only at its end",
     [](Node& n) { n.setOpacity(254); },
     [] { return fadeIn(0.5f); },
     alpha,
     {{0.25f, 254}, {0.4833f, 254}, {0.5f, 255}}},
    {"fadeOut", none, [] { return fadeOut(1); }, alpha, {{0.5f, 127}, {1, 0}}},
    {"fadeTo",
     [](Node& n) { n.setOpacity(0); },
     [] { return fadeTo(0.5f, 150); },
     alpha,
     {{0.5f, 150}}},
    {"delay then move",
     none,
     [] {
         return sequence(delayTime(0.5f), moveTo(0.5f, {100, 0}));
     },
     x,
     {{0.5f, 0}, {0.75f, 50}, {1, 100}}},
    {"sequence of short steps",
     none,
     [] {
         return sequence(moveBy(0.1f, {10, 0}), moveBy(0.1f, {10, 0}));
     },
     x,
     {{0.15f, 15}, {0.2f, 20}}},
    {"spawn runs its parts together",
     none,
     [] {
         return spawn(moveTo(1, {100, 0}), scaleTo(0.5f, 2));
     },
     sx,
     {{0.5f, 2}, {1, 2}}},
    {"repeat four spins",
     none,
     [] { return repeat(rotateBy(0.6f, 360), 4); },
     rot,
     {{0.9f, 540}, {2.4f, 1440}, {3, 1440}}},
    {"repeatForever rocks",
     none,
     [] { return repeatForever(sequence(rotateTo(0.5f, -10), rotateTo(0.5f, 10))); },
     rot,
     {{0.5f, -10}, {1, 10}, {1.5f, -10}, {10, 10}}},
    {"cardinal spline with tension 1 stops at each point",
     none,
     [] {
         // Three points make two stretches of 0.5 s. Tension 1 gives zero tangents, so the node
         // slows to a stop at each point yet is still halfway, at 50, in the middle of a stretch.
         return cardinalSplineTo(1, {{0, 0}, {100, 0}, {100, 100}}, 1);
     },
     x,
     {{0.25f, 50}, {0.5f, 100}, {1, 100}}},
    {"cardinal spline ends at its last point",
     none,
     [] {
         return cardinalSplineTo(1, {{0, 0}, {100, 0}, {100, 100}}, 1);
     },
     y,
     {{0.5f, 0}, {0.75f, 50}, {1, 100}}},
    {"Catmull-Rom through evenly spaced points",
     none,
     [] {
         return cardinalSplineTo(1.5f, {{0, 0}, {100, 0}, {200, 0}, {300, 0}}, 0);
     },
     x,
     {{0.5f, 100}, {0.75f, 150}, {1, 200}}},
    {"a spline of many points follows them all",
     none,
     [] {
         // Ten points make nine stretches of 0.1 s; 0.45 s is the middle of the fifth, between 400
         // and 500.
         return cardinalSplineTo(0.9f,
                                 {{0, 0},
                                  {100, 0},
                                  {200, 0},
                                  {300, 0},
                                  {400, 0},
                                  {500, 0},
                                  {600, 0},
                                  {700, 0},
                                  {800, 0},
                                  {900, 0}},
                                 0);
     },
     x,
     {{0.45f, 450}, {0.9f, 900}}},
    {"elastic out overshoots then settles",
     none,
     [] {
         // With period 0.8 the progress is 1 + 2^(-10t) * sin((t - 0.2) * 2pi / 0.8). At 0.2 s the
         // sine is 0, giving 100; at 0.3 s it is 1 + 0.125 * 0.7071, giving 108.839.
         return easeElasticOut(moveTo(1, {100, 0}), 0.8f);
     },
     x,
     {{0.2f, 100}, {0.3f, 108.839f}, {1, 100}}},
    {"call-function at the end of a sequence",
     [](Node&) { gCalls = 0; },
     [] { return sequence(delayTime(0.5f), callFunc([] { ++gCalls; })); },
     [](const Node&) { return static_cast<float>(gCalls); },
     {{0.4f, 0}, {0.5f, 1}, {2, 1}}},
    {"zero-second action completes on its first step",
     none,
     [] {
         // The reader adds the count of running actions to x, so 5 means both moved and finished;
         // an action still counted would read 6.
         return moveTo(0, {5, 5});
     },
     [](const Node& n) { return n.position().x + n.numberOfRunningActions(); },
     {{1 / 60.0f, 5}}},
};

class ActionTiming : public EngineTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionTiming, StateAtChosenTimesOfAFixedStepRun) {
    const ActionCase& c = GetParam();
    auto node = Node::create(timeline());
    stage()->addChild(node);
    c.setup(*node);
    node->runAction(c.make());
    int done = 0;
    for (const Probe& p : c.probes) {
        // Rounded, not truncated: a float quotient just under a whole number would otherwise lose
        // a frame. Targets count from the start, so rounding errors do not add up over the probes.
        const int target = static_cast<int>(std::lround(p.time / kStep));
        frames(target - done);
        done = target;
        EXPECT_NEAR(c.read(*node), p.expected, 0.02f) << c.name << " at " << p.time << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionTiming, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest takes only letters, digits and underscores in these names, and they must be
    // unique, so two rows may not differ in punctuation alone.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

using Actions = EngineTest;

TEST_F(Actions, LeftoverTimeCarriesIntoTheNextStepAtAnyFrameRate) {
    auto node = Node::create(timeline());
    stage()->addChild(node);
    node->runAction(sequence(moveBy(0.1f, {10, 0}), moveBy(0.1f, {10, 0}), moveBy(0.1f, {10, 0})));
    // The first two moves use 0.2 s and the remaining 0.05 s goes to the third, half of its 10
    // units: 25.
    director().tick(0.25f);  // one long frame crosses two steps
    EXPECT_NEAR(node->position().x, 25, 1e-3);
    director().tick(0.05f);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Actions, BusyWhileRunningAndFreeTheFrameItEnds) {
    auto node = Node::create(timeline());
    stage()->addChild(node);
    node->runAction(delayTime(0.5f));
    node->runAction(repeatForever(rotateBy(6, 360)));
    EXPECT_EQ(node->numberOfRunningActions(), 2);
    advance(0.5f);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Actions, WaitUntilTheNodeIsInARunningScene) {
    auto node = Node::create(timeline());
    node->runAction(moveTo(1, {100, 0}));
    // Longer than the whole move, so time counted while outside the scene would show as a jump to
    // the end once the node is added.
    advance(2);
    EXPECT_EQ(node->position().x, 0);
    stage()->addChild(node);
    advance(0.5f);
    EXPECT_NEAR(node->position().x, 50, 0.01f);
}

TEST_F(Actions, PausedDirectorFreezesTime) {
    auto node = Node::create(timeline());
    stage()->addChild(node);
    node->runAction(moveTo(1, {100, 0}));
    advance(0.5f);
    director().pause();
    advance(5);
    EXPECT_NEAR(node->position().x, 50, 0.01f);
    director().resume();
    advance(0.5f);
    EXPECT_NEAR(node->position().x, 100, 0.01f);
}

TEST_F(Actions, CallbackMayStopItsOwnNodesActions) {
    auto node = Node::create(timeline());
    stage()->addChild(node);
    Node* raw = node.get();
    // The callback runs on the first step, so neither the move behind it in the sequence nor the
    // other action may shift the node at all; hence the exact comparison with the origin.
    node->runAction(sequence(callFunc([raw] { raw->stopAllActions(); }), moveTo(1, {100, 0})));
    node->runAction(moveTo(1, {0, 100}));
    advance(1);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Actions, CallbackMayDropTheLastReferenceToItsNode) {
    // Called before counting, so that nodes the stage itself may create are already in the number
    // compared at the end.
    stage();
    const int before = Node::liveCount();
    auto node = Node::create(timeline());
    stage()->addChild(node);
    // A raw pointer adds no reference. After the reset below, the parent's is the last one, and
    // removeFromParent frees the node while its own sequence is being stepped and a second action
    // is still running.
    Node* raw = node.get();
    node->runAction(repeatForever(rotateBy(1, 90)));
    node->runAction(sequence(delayTime(0.1f), callFunc([raw] { raw->removeFromParent(); })));
    node.reset();
    advance(1);
    EXPECT_EQ(Node::liveCount(), before);
}

}  // namespace
}  // namespace engine
