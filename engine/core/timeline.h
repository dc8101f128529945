// Where a node's life outside itself is kept: its actions, its timers and its input listeners.
// The director keeps all three (they are the game's time and input); a node is handed them
// when made, and what they hold for it goes when the node does.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Action;
class Node;

class Timeline {
public:
    using TimerCallback = std::function<void(float)>;

    virtual Action* runAction(Node* target, std::unique_ptr<Action>&& action) = 0;
    virtual void stopAllActions(Node* target) = 0;
    virtual void stopAction(Action* action) = 0;
    virtual void schedule(Node* target, std::string_view key, float interval,
                          TimerCallback callback) = 0;
    virtual void scheduleOnce(Node* target, std::string_view key, float delay,
                              TimerCallback callback) = 0;
    virtual void unschedule(Node* target, std::string_view key) = 0;
    virtual bool isScheduled(const Node* target, std::string_view key) const = 0;
    // The node is going: its actions, timers and listeners go with it.
    virtual void forget(Node* target) = 0;

protected:
    ~Timeline() = default;
};

}  // namespace engine
