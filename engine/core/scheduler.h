// Timers by key, per node (or global when the node is null). Timers keep the remainder of each
// interval, so a fixed-step run fires exactly on time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler();

    // Repeats every interval seconds; 0 means every tick. An existing key only changes its
    // interval (the time already counted is kept).
    void schedule(Node* target, std::string_view key, float interval, Callback cb);
    // Fires once after delay seconds; a key that is still pending is left as it is.
    void scheduleOnce(Node* target, std::string_view key, float delay, Callback cb);
    void unschedule(Node* target, std::string_view key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, std::string_view key) const;
    void update(float dt);
    void clear();
    size_t size() const;
    // The node whose timer is firing now (null outside update, or for a global timer).
    Node* firingTarget() const { return firing_; }

private:
    struct Timer {
        Node* target;
        std::string key;
        float interval;
        double elapsed = 0;
        bool once;
        bool dead = false;
        Callback cb;
    };
    Timer* find(const Node* target, std::string_view key);
    const Timer* find(const Node* target, std::string_view key) const;
    void add(Timer timer);

    std::vector<Timer> timers_;
    std::vector<Timer> pending_;  // added while updating; they start counting next tick
    std::vector<Callback> graveyard_;
    bool updating_ = false;
    Node* firing_ = nullptr;
};

}  // namespace engine
