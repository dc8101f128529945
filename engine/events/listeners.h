// Touch and keyboard listeners. A listener belongs to a node: it only hears input while that node
// is in a running scene, is asked in the node's drawing order (top-most first) and goes away
// with the node.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/events/touch.h"

namespace engine {

class Node;

class EventListener : public RefCounted {
public:
    // A disabled listener hears nothing, not even the rest of a touch it already claimed.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    Node* node() const { return node_; }

private:
    friend class EventDispatcher;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
};

// Single-touch listener. Began returns whether it claims the touch; only claimers hear the
// moves, the end and the cancel. A non-swallowing claimer lets the touch reach listeners below.
class TouchListener : public EventListener {
public:
    static Ref<TouchListener> create() { return makeRef<TouchListener>(); }
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallowTouches = false;
};

class KeyboardListener : public EventListener {
public:
    static Ref<KeyboardListener> create() { return makeRef<KeyboardListener>(); }
    std::function<void(KeyCode)> onKeyReleased;
};

}  // namespace engine
