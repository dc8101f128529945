/*
 * Sends touches and key releases straight to the director's dispatcher and compares what each
 * listener recorded. A helper pairs a node with a listener that notes one letter per callback, so
 * a whole touch reads as a string such as "bme". A node must hang in the running scene before its
 * listener hears anything, so the cases add it to the stage before touching. The fixture resets
 * the engine around each case, which keeps one case's listeners out of the next.
 */
#include "engine/events/event_dispatcher.h"

#include <string>

#include "engine/core/node.h"
#include "engine_fixture.h"

namespace engine {
namespace {

// A node with a touch listener that records what it hears.
struct Listening {
    Ref<Node> node = Node::create(engine::Director::instance().timeline());
    Ref<TouchListener> listener = TouchListener::create();
    std::string heard;

    Listening(bool claims, bool swallows = false) {
        listener->swallowTouches = swallows;
        // The callbacks capture this, so a Listening has to stay at the address where it was
        // built; a copy's listener would go on writing into the original.
        listener->onBegan = [this, claims](const Touch&) {
            heard += "b";
            return claims;
        };
        listener->onMoved = [this](const Touch&) { heard += "m"; };
        listener->onEnded = [this](const Touch&) { heard += "e"; };
        listener->onCancelled = [this](const Touch&) { heard += "c"; };
        Director::instance().events().addListener(listener.get(), node.get());
    }
};

class Events : public EngineTest {
protected:
    EventDispatcher& events() { return director().events(); }
    void touch() {
        events().touchBegan(Touch{0, {10, 10}, {}});
        events().touchMoved(Touch{0, {20, 20}, {}});
        events().touchEnded(Touch{0, {20, 20}, {}});
    }
};

TEST_F(Events, OnlyClaimersHearTheRestOfATouch) {
    Listening claims(true), declines(false);
    stage()->addChild(claims.node);
    stage()->addChild(declines.node);
    touch();
    EXPECT_EQ(claims.heard, "bme");
    EXPECT_EQ(declines.heard, "b");
}

TEST_F(Events, TopMostNodeIsAskedFirstAndNonSwallowingLetsTheTouchThrough) {
    std::string order;
    Listening low(true), high(true);
    // The comma operator appends to the string and then yields true, so both listeners claim the
    // touch.
    low.listener->onBegan = [&](const Touch&) { return order += "low", true; };
    high.listener->onBegan = [&](const Touch&) { return order += "high,", true; };
    stage()->addChild(high.node, 5);
    // Low is added last yet must be asked second: the z orders 5 and 1 decide.
    stage()->addChild(low.node, 1);
    touch();
    EXPECT_EQ(order, "high,low");
}

TEST_F(Events, SwallowingClaimerHidesTheTouchFromNodesBelow) {
    Listening top(true, true), below(true);
    stage()->addChild(below.node, 0);
    stage()->addChild(top.node, 1);
    touch();
    EXPECT_EQ(top.heard, "bme");
    EXPECT_EQ(below.heard, "");
}

TEST_F(Events, DisabledListenerHearsNothingNotEvenTheRestOfItsTouch) {
    Listening l(true);
    stage()->addChild(l.node);
    events().touchBegan(Touch{0, {1, 1}, {}});
    l.listener->setEnabled(false);
    events().touchMoved(Touch{0, {2, 2}, {}});
    events().touchEnded(Touch{0, {2, 2}, {}});
    // Enabling comes after the touch has ended, so "b" is all of the first touch; the next one
    // adds "bme", giving "bbme".
    l.listener->setEnabled(true);
    EXPECT_EQ(l.heard, "b");
    touch();
    EXPECT_EQ(l.heard, "bbme");
}

TEST_F(Events, DispatcherSwitchStopsTouchesAndKeys) {
    Listening l(true);
    stage()->addChild(l.node);
    auto keys = KeyboardListener::create();
    int released = 0;
    keys->onKeyReleased = [&](KeyCode k) { released += k == KeyCode::Back; };
    events().addListener(keys.get(), l.node.get());
    events().setEnabled(false);
    touch();
    events().keyReleased(KeyCode::Back);
    EXPECT_EQ(l.heard, "");
    EXPECT_EQ(released, 0);
    events().setEnabled(true);
    events().keyReleased(KeyCode::Back);
    EXPECT_EQ(released, 1);
    // Pins the number itself, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
}

TEST_F(Events, ListenerStartsWithItsRunningNodeAndGoesWithIt) {
    auto l = std::make_unique<Listening>(true);
    touch();
    EXPECT_EQ(l->heard, "");  // not in a running scene yet
    stage()->addChild(l->node);
    touch();
    EXPECT_EQ(l->heard, "bme");
    l->node->removeFromParent();
    // The helper holds a reference too, so the node goes only now. The listener object is still
    // alive in l, yet the dispatcher must have let it go.
    l->node.reset();
    EXPECT_EQ(events().listenerCount(), 0u);
}

TEST_F(Events, CancelGoesToClaimers) {
    Listening l(true);
    stage()->addChild(l.node);
    events().touchBegan(Touch{0, {1, 1}, {}});
    events().touchCancelled(Touch{0, {1, 1}, {}});
    EXPECT_EQ(l.heard, "bc");
}

TEST_F(Events, ListenerMayRemoveItsOwnNodeWhileHearing) {
    Listening l(true);
    stage()->addChild(l.node);
    Node* raw = l.node.get();
    // A raw pointer on purpose: a captured reference would keep the node alive, and its removal
    // would no longer destroy it in the middle of the dispatch.
    l.listener->onEnded = [raw](const Touch&) { raw->removeFromParent(); };
    Node* keep = l.node.get();
    l.node.reset();  // the scene holds the only reference now
    touch();
    (void)keep;
    EXPECT_EQ(events().listenerCount(), 0u);
}

}  // namespace
}  // namespace engine
