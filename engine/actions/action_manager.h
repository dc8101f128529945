// Owns every running action and advances those whose node is in a running scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

class ActionManager {
public:
    // Room for more actions at once than any screen of the game runs, so a busier moment than
    // any before (a room's first throws) does not grow the lists in the middle of play.
    static constexpr size_t kActionsAhead = 1024;
    ActionManager();
    Action* add(Node* target, std::unique_ptr<Action> action);
    void removeAll(Node* target);
    void remove(Action* action);
    void update(float dt);
    void clear();
    size_t size() const { return entries_.size() + pending_.size(); }
    // The node whose action is stepping now (null outside update).
    Node* steppingTarget() const { return stepping_; }

private:
    struct Entry {
        Node* target;
        std::unique_ptr<Action> action;
        bool dead = false;
    };
    void kill(Entry& e);
    void compact(std::vector<Entry>& list);

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;  // added while updating; they start stepping next tick
    std::vector<std::unique_ptr<Action>> graveyard_;
    bool updating_ = false;
    bool anyDead_ = false;
    Node* stepping_ = nullptr;
};

}  // namespace engine
