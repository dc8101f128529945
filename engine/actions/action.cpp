#include "engine/actions/action.h"

#include <algorithm>

namespace engine {

namespace {
// Float frame times summed up can land a hair short of a whole duration; this keeps a fixed-step
// run from taking one frame too many.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
    cancelled_ = false;
    onStart();
}

float Action::step(float dt) {
    if (done_) return dt;
    return onStep(dt);
}

float IntervalAction::onStep(float dt) {
    elapsed_ += dt;
    const bool end = duration_ <= 0 || elapsed_ + kTimeEpsilon >= duration_;
    update(end ? 1.0f : static_cast<float>(elapsed_ / duration_));
    if (!end) return 0;
    finish();
    return static_cast<float>(std::max(0.0, elapsed_ - std::max(0.0f, duration_)));
}

}  // namespace engine
