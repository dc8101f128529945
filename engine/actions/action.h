// Timed changes of a node. Each tick advances a running action by dt; an action that finishes
// hands back the time it did not use, so sequences keep exact timing at any frame rate.
#pragma once

#include <cstddef>

#include "engine/actions/action_pool.h"
#include "engine/core/node.h"

namespace engine {

class Action {
public:
    virtual ~Action() = default;
    // From the action pool: starting actions in a frame does not go to the heap.
    static void* operator new(std::size_t size) { return takeActionMemory(size); }
    static void operator delete(void* p, std::size_t size) { giveBackActionMemory(p, size); }

    // Binds the action to its node and reads the start values (position, scale, ...).
    void start(Node* target);
    // Advances by dt. Once finished, returns the part of dt left over (>= 0); else returns 0.
    float step(float dt);
    bool isDone() const { return done_; }
    Node* target() const { return target_; }
    // Seconds from start to end; a negative value means it never ends by itself.
    virtual float duration() const = 0;
    // Stops composite actions mid-step when their node's actions are stopped from a callback.
    virtual void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

protected:
    virtual void onStart() {}
    // Returns the unused time once finished (and calls finish()), else 0.
    virtual float onStep(float dt) = 0;
    void finish() { done_ = true; }

private:
    Node* target_ = nullptr;
    bool done_ = false;
    bool cancelled_ = false;
};

// An action over a fixed duration that maps progress t in [0, 1] to the node.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration) {}
    float duration() const override { return duration_; }
    // Applies progress t (0 at start, 1 at end) to the target.
    virtual void update(float t) = 0;

protected:
    void onStart() override { elapsed_ = 0; }
    float onStep(float dt) override;

private:
    float duration_;
    double elapsed_ = 0;
};

}  // namespace engine
