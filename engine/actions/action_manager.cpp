#include "engine/actions/action_manager.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() {
    entries_.reserve(kActionsAhead);
    pending_.reserve(kActionsAhead);
    graveyard_.reserve(2 * kActionsAhead);
}

Action* ActionManager::add(Node* target, std::unique_ptr<Action> action) {
    Action* raw = action.get();
    raw->start(target);
    ++target->runningActions_;
    (updating_ ? pending_ : entries_).push_back(Entry{target, std::move(action)});
    // Room for every action to die in one frame, made while the lists grow anyway: a frame in
    // which more actions end than ever before does not allocate.
    const size_t most = entries_.capacity() + pending_.capacity();
    if (graveyard_.capacity() < most) graveyard_.reserve(most);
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
    if (target->runningActions_ == 0) return;  // most nodes run nothing: no scan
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
        stepping_ = e.target;
        e.action->step(dt);
        if (e.action->isDone()) kill(e);
    }
    stepping_ = nullptr;
    updating_ = false;
    if (anyDead_) {
        anyDead_ = false;
        compact(entries_);
        compact(pending_);
        // Actions die after the lists are consistent: their callbacks may hold the last
        // reference to a node, whose destructor comes back here.
        graveyard_.clear();
    }
    for (auto& e : pending_) entries_.push_back(std::move(e));
    pending_.clear();
}

// Moves live entries forward in place; the dead ones' actions wait in the graveyard. Both
// vectors keep their capacity, so a frame in which actions end allocates nothing once warm.
void ActionManager::compact(std::vector<Entry>& list) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].dead) {
            graveyard_.push_back(std::move(list[i].action));
        } else {
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        }
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

void ActionManager::clear() {
    for (auto& e : entries_) kill(e);
    for (auto& e : pending_) kill(e);
    std::vector<Entry> old;
    old.swap(entries_);
    std::vector<Entry> oldPending;
    oldPending.swap(pending_);
    anyDead_ = false;
    entries_.reserve(kActionsAhead);
    pending_.reserve(kActionsAhead);
}

}  // namespace engine
