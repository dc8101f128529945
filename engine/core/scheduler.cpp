#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // see action.cpp: float frame times summed up
// Room enough for a busy room's timers, so play never grows the lists.
constexpr size_t kTimersReserved = 128;
}  // namespace

Scheduler::Scheduler() {
    timers_.reserve(kTimersReserved);
    pending_.reserve(kTimersReserved);
    graveyard_.reserve(2 * kTimersReserved);
}

// Every timer may end in one frame: the graveyard keeps room for all of them, grown here (where
// the lists grow) rather than in the frame they end.
void Scheduler::add(Timer timer) {
    (updating_ ? pending_ : timers_).push_back(std::move(timer));
    const size_t all = timers_.capacity() + pending_.capacity();
    if (graveyard_.capacity() < all) graveyard_.reserve(all);
}

Scheduler::Timer* Scheduler::find(const Node* target, std::string_view key) {
    for (auto* list : {&timers_, &pending_})
        for (auto& t : *list)
            if (!t.dead && t.target == target && t.key == key) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const Node* target, std::string_view key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::schedule(Node* target, std::string_view key, float interval, Callback cb) {
    if (Timer* t = find(target, key)) {
        t->interval = interval;
        return;
    }
    add(Timer{target, std::string(key), interval, 0, false, false, std::move(cb)});
}

void Scheduler::scheduleOnce(Node* target, std::string_view key, float delay, Callback cb) {
    if (find(target, key)) return;
    add(Timer{target, std::string(key), delay, 0, true, false, std::move(cb)});
}

void Scheduler::unschedule(Node* target, std::string_view key) {
    if (Timer* t = find(target, key)) t->dead = true;
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto* list : {&timers_, &pending_})
        for (auto& t : *list)
            if (t.target == target) t.dead = true;
}

bool Scheduler::isScheduled(const Node* target, std::string_view key) const {
    return find(target, key) != nullptr;
}

size_t Scheduler::size() const {
    size_t n = 0;
    for (auto* list : {&timers_, &pending_})
        for (auto& t : *list) n += t.dead ? 0 : 1;
    return n;
}

void Scheduler::update(float dt) {
    updating_ = true;
    bool anyDead = false;
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (t.dead) {
            anyDead = true;
            continue;
        }
        if (t.target && !t.target->isRunning()) continue;
        Ref<Node> keep(t.target);  // a callback may drop the last other reference to its node
        firing_ = t.target;
        t.elapsed += dt;
        if (t.once) {
            if (t.elapsed + kTimeEpsilon < t.interval) continue;
            t.dead = true;
            anyDead = true;
            t.cb(static_cast<float>(t.elapsed));
        } else if (t.interval <= 0) {
            t.cb(dt);
        } else {
            // The remainder is kept; a callback may cancel or re-time its own timer.
            while (!t.dead && t.elapsed + kTimeEpsilon >= t.interval) {
                t.elapsed -= t.interval;
                t.cb(t.interval);
            }
        }
        anyDead = anyDead || t.dead;
    }
    firing_ = nullptr;
    updating_ = false;
    if (anyDead) {
        // In place, keeping capacity: a frame in which timers end allocates nothing once warm.
        // Callbacks die after the list is consistent: they may hold the last reference to a node
        // whose destructor comes back here.
        size_t kept = 0;
        for (size_t i = 0; i < timers_.size(); ++i) {
            if (timers_[i].dead) {
                graveyard_.push_back(std::move(timers_[i].cb));
            } else {
                if (kept != i) timers_[kept] = std::move(timers_[i]);
                ++kept;
            }
        }
        timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(kept), timers_.end());
        graveyard_.clear();
    }
    for (auto& t : pending_) timers_.push_back(std::move(t));
    pending_.clear();
}

void Scheduler::clear() {
    // Callbacks die outside the lists (their destructors may schedule again); the emptied
    // buffers are taken back so their room is kept.
    std::vector<Timer> old;
    old.swap(timers_);
    std::vector<Timer> oldPending;
    oldPending.swap(pending_);
    old.clear();
    oldPending.clear();
    if (timers_.empty()) timers_.swap(old);
    if (pending_.empty()) pending_.swap(oldPending);
}

}  // namespace engine
