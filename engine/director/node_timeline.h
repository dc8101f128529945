// The director's timeline for its nodes: actions in the action manager, timers in the
// scheduler, listeners in the dispatcher.
#pragma once

#include "engine/core/timeline.h"

namespace engine {

// Gives nodes one interface for actions, timers and listeners, so that node code need not know the
// three managers behind it. It holds them by reference and owns none, so they have to outlive it.
// The director ensures this by declaring its timeline after all three: members are made in that
// order and destroyed in reverse.
class ActionManager;
class EventDispatcher;
class Scheduler;

class NodeTimeline final : public Timeline {
public:
    NodeTimeline(ActionManager& actions, Scheduler& timers, EventDispatcher& listeners)
        : actions_(actions), timers_(timers), listeners_(listeners) {}

    Action* runAction(Node* target, std::unique_ptr<Action>&& action) override;
    void stopAllActions(Node* target) override;
    void stopAction(Action* action) override;
    void schedule(Node* target, std::string_view key, float interval,
                  TimerCallback callback) override;
    void scheduleOnce(Node* target, std::string_view key, float delay,
                      TimerCallback callback) override;
    void unschedule(Node* target, std::string_view key) override;
    bool isScheduled(const Node* target, std::string_view key) const override;
    void forget(Node* target) override;

private:
    ActionManager& actions_;
    Scheduler& timers_;
    EventDispatcher& listeners_;
};

}  // namespace engine
