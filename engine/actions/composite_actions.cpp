// Call-function, sequence, spawn and the repeats. Each hands the time one step leaves over to
// the next, and stops at once when its node's actions are stopped from inside a step.
#include <algorithm>

#include "engine/actions/actions.h"

namespace engine {

namespace {

// An action that takes no time: it calls its function once and passes the whole dt on, so the next
// step of a sequence begins in the same tick.
class CallFuncAction : public Action {
public:
    explicit CallFuncAction(std::function<void()> fn) : fn_(std::move(fn)) {}
    float duration() const override { return 0; }

protected:
    float onStep(float dt) override {
        // Marked done before the call, so the action already counts as finished while the function
        // runs. An empty function is skipped and the action still ends.
        finish();
        if (fn_) fn_();
        return dt;
    }

private:
    std::function<void()> fn_;
};

// Runs its steps one after another. Only the step at index_ is running; a step is started when its
// turn comes, so it reads the node's values as the step before left them.
class SequenceAction : public Action {
public:
    explicit SequenceAction(ActionList steps) : steps_(std::move(steps)) {}
    float duration() const override {
        float total = 0;
        for (auto& s : steps_) {
            // One endless step makes the whole sequence endless, which callers read from the
            // negative value.
            if (s->duration() < 0) return -1;
            total += s->duration();
        }
        return total;
    }
    void cancel() override {
        Action::cancel();
        // Passed down so that a nested composite, perhaps the one whose callback asked for the
        // stop, leaves its own loop too.
        for (auto& s : steps_) s->cancel();
    }

protected:
    void onStart() override {
        index_ = 0;
        if (!steps_.empty()) steps_[0]->start(target());
    }
    float onStep(float dt) override {
        if (steps_.empty()) {
            finish();
            return dt;
        }
        float remaining = dt;
        // One tick may finish several steps. With steps of 0.1 s and 0.3 s and a dt of 0.25, the
        // first leaves 0.15, and the second starts and gets that 0.15, reaching its halfway point.
        for (;;) {
            Action& current = *steps_[index_];
            const float left = current.step(remaining);
            // The cancel check comes before index_ moves on, so a step that stops the node's
            // actions is the last one to run.
            if (isCancelled() || !current.isDone()) return 0;
            if (++index_ == steps_.size()) {
                finish();
                return left;
            }
            steps_[index_]->start(target());
            remaining = left;
        }
    }

private:
    ActionList steps_;
    size_t index_ = 0;
};

// Runs its parts side by side, each with the full dt, and ends with the slowest.
class SpawnAction : public Action {
public:
    explicit SpawnAction(ActionList parts) : parts_(std::move(parts)) {}
    float duration() const override {
        float longest = 0;
        for (auto& p : parts_) {
            if (p->duration() < 0) return -1;
            longest = std::max(longest, p->duration());
        }
        return longest;
    }
    void cancel() override {
        Action::cancel();
        for (auto& p : parts_) p->cancel();
    }

protected:
    void onStart() override {
        elapsed_ = 0;
        for (auto& p : parts_) p->start(target());
    }
    float onStep(float dt) override {
        bool allDone = true;
        for (auto& p : parts_) {
            // A finished part is not stepped again while the others go on.
            if (!p->isDone()) p->step(dt);
            if (isCancelled()) return 0;
            allDone = allDone && p->isDone();
        }
        elapsed_ += dt;
        if (!allDone) return 0;
        finish();
        // The parts' own leftovers are dropped; the unused time comes from the total. Parts of 0.2
        // s and 0.5 s stepped by 0.3 twice give 0.6 elapsed, so 0.1 is handed back.
        return static_cast<float>(std::max(0.0, elapsed_ - duration()));
    }

private:
    ActionList parts_;
    double elapsed_ = 0;
};

// Runs one inner action again and again by restarting the same object.
class RepeatAction : public Action {
public:
    RepeatAction(ActionPtr inner, int times) : inner_(std::move(inner)), times_(times) {}
    float duration() const override {
        if (times_ < 0 || inner_->duration() < 0) return -1;
        return inner_->duration() * times_;
    }
    void cancel() override {
        Action::cancel();
        inner_->cancel();
    }

protected:
    void onStart() override {
        done_ = 0;
        inner_->start(target());
    }
    float onStep(float dt) override {
        if (times_ == 0) {
            finish();
            return dt;
        }
        float remaining = dt;
        for (;;) {
            const float left = inner_->step(remaining);
            // Without this check a body that stops its own node's actions would be started again.
            if (isCancelled() || !inner_->isDone()) return 0;
            // Rounds are counted only when times_ is positive; an endless repeat never touches
            // done_.
            if (times_ > 0 && ++done_ >= times_) {
                finish();
                return left;
            }
            // Starting again reads fresh start values, so a relative move adds up: three rounds of
            // moving by 10 end 30 away.
            inner_->start(target());
            // Forever with a body that takes no time: once per tick, never a busy loop.
            if (times_ < 0 && left >= remaining) return 0;
            remaining = left;
        }
    }

private:
    ActionPtr inner_;
    int times_;  // negative: forever
    // Completed rounds. Apart from the base class's private flag of the same name, which isDone()
    // reads.
    int done_ = 0;
};

}  // namespace

ActionPtr callFunc(std::function<void()> fn) {
    return std::make_unique<CallFuncAction>(std::move(fn));
}
ActionPtr sequence(ActionList steps) {
    return std::make_unique<SequenceAction>(std::move(steps));
}
ActionPtr spawn(ActionList parts) {
    return std::make_unique<SpawnAction>(std::move(parts));
}
// A negative count becomes 0, since RepeatAction would take it to mean forever.
ActionPtr repeat(ActionPtr action, int times) {
    return std::make_unique<RepeatAction>(std::move(action), std::max(0, times));
}
ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<RepeatAction>(std::move(action), -1);
}

}  // namespace engine
