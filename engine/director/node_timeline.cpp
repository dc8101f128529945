/*
 * Passes each node's calls on to the action manager, the scheduler or the event dispatcher, and
 * keeps no state of its own. The forget call is the one that reaches all three.
 */
#include "engine/director/node_timeline.h"

#include <utility>

#include "engine/actions/action_manager.h"
#include "engine/core/scheduler.h"
#include "engine/events/event_dispatcher.h"

namespace engine {

Action* NodeTimeline::runAction(Node* target, std::unique_ptr<Action>&& action) {
    return actions_.add(target, std::move(action));
}

void NodeTimeline::stopAllActions(Node* target) {
    actions_.removeAll(target);
}

void NodeTimeline::stopAction(Action* action) {
    actions_.remove(action);
}

void NodeTimeline::schedule(Node* target, std::string_view key, float interval,
                            TimerCallback callback) {
    timers_.schedule(target, key, interval, std::move(callback));
}

void NodeTimeline::scheduleOnce(Node* target, std::string_view key, float delay,
                                TimerCallback callback) {
    timers_.scheduleOnce(target, key, delay, std::move(callback));
}

void NodeTimeline::unschedule(Node* target, std::string_view key) {
    timers_.unschedule(target, key);
}

bool NodeTimeline::isScheduled(const Node* target, std::string_view key) const {
    return timers_.isScheduled(target, key);
}

void NodeTimeline::forget(Node* target) {
    actions_.removeAll(target);
    timers_.unscheduleAll(target);
    // The dispatcher's listeners hold their node as a plain pointer, which hears() reads through.
    // A node that goes away without this step would leave that pointer dangling at the next touch
    // or key release.
    listeners_.removeListenersFor(target);
}

}  // namespace engine
