#include "engine/actions/action_manager.h"

#include <algorithm>

namespace engine {

Action* ActionManager::add(Node* target, std::unique_ptr<Action> action) {
    Action* raw = action.get();
    raw->start(target);
    ++target->runningActions_;
    (updating_ ? pending_ : entries_).push_back(Entry{target, std::move(action)});
    return raw;
}

void ActionManager::kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    anyDead_ = true;
    --e.target->runningActions_;
    e.action->cancel();
}

void ActionManager::removeAll(Node* target) {
    for (auto& e : entries_)
        if (e.target == target) kill(e);
    for (auto& e : pending_)
        if (e.target == target) kill(e);
}

void ActionManager::remove(Action* action) {
    for (auto& e : entries_)
        if (e.action.get() == action) kill(e);
    for (auto& e : pending_)
        if (e.action.get() == action) kill(e);
}

void ActionManager::update(float dt) {
    updating_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead || !e.target->isRunning()) continue;
        Ref<Node> keep(e.target);  // a step may drop the last other reference to its node
        e.action->step(dt);
        if (e.action->isDone()) kill(e);
    }
    updating_ = false;
    if (anyDead_) {
        anyDead_ = false;
        // Actions die after the list is consistent: their callbacks may hold the last reference
        // to a node, whose destructor comes back here.
        std::vector<std::unique_ptr<Action>> graveyard;
        auto dead = std::stable_partition(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return !e.dead; });
        for (auto it = dead; it != entries_.end(); ++it) graveyard.push_back(std::move(it->action));
        entries_.erase(dead, entries_.end());
        auto deadPending = std::stable_partition(pending_.begin(), pending_.end(),
                                                 [](const Entry& e) { return !e.dead; });
        for (auto it = deadPending; it != pending_.end(); ++it)
            graveyard.push_back(std::move(it->action));
        pending_.erase(deadPending, pending_.end());
        graveyard.clear();
    }
    for (auto& e : pending_) entries_.push_back(std::move(e));
    pending_.clear();
}

void ActionManager::clear() {
    for (auto& e : entries_) kill(e);
    for (auto& e : pending_) kill(e);
    std::vector<Entry> old;
    old.swap(entries_);
    std::vector<Entry> oldPending;
    oldPending.swap(pending_);
    anyDead_ = false;
}

}  // namespace engine
