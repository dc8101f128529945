// Moves, jumps, scales, turns, fades and delays.
#include <cmath>

#include "engine/actions/actions.h"

namespace engine {

namespace {

// Straight move, to a place or by an offset. Each update writes the position from the start
// values, not from the last frame, so of two moves running on one node the later write wins.
class MoveAction : public IntervalAction {
public:
    MoveAction(float d, Vec2 v, bool relative) : IntervalAction(d), v_(v), relative_(relative) {}
    void onStart() override {
        IntervalAction::onStart();
        from_ = target()->position();
        // From (10, 0) with v_ = (30, 0), the relative move ends at (40, 0) and the absolute one
        // at (30, 0).
        delta_ = relative_ ? v_ : v_ - from_;
    }
    void update(float t) override { target()->setPosition(from_ + delta_ * t); }

private:
    Vec2 v_, from_, delta_;
    bool relative_;
};

// A straight move with a row of parabolic arcs added to y.
class JumpAction : public IntervalAction {
public:
    JumpAction(float d, Vec2 to, float height, int jumps)
        : IntervalAction(d), to_(to), height_(height), jumps_(jumps) {}
    void onStart() override {
        IntervalAction::onStart();
        from_ = target()->position();
    }
    void update(float t) override {
        // Progress within the current arc. With two jumps, t = 0.25 gives 0.5, the top of the
        // first arc, and t = 0.5 gives 0, back on the line.
        const float frac = std::fmod(t * jumps_, 1.0f);
        // The factor 4 makes the peak equal height_, as 0.5 * 0.5 is a quarter. At t = 1 a whole
        // number of jumps leaves no lift.
        const float lift = height_ * 4 * frac * (1 - frac);
        target()->setPosition(from_ + (to_ - from_) * t + Vec2(0, lift));
    }

private:
    Vec2 to_, from_;
    float height_;
    int jumps_;
};

class ScaleAction : public IntervalAction {
public:
    ScaleAction(float d, float sx, float sy) : IntervalAction(d), toX_(sx), toY_(sy) {}
    void onStart() override {
        IntervalAction::onStart();
        // Read at start, not when built, so a scale later in a sequence goes on from the size
        // reached by then.
        fromX_ = target()->scaleX();
        fromY_ = target()->scaleY();
    }
    void update(float t) override {
        target()->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
    }

private:
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

// Turns to an angle or by an amount; delta_ is settled at start for both.
class RotateAction : public IntervalAction {
public:
    RotateAction(float d, float degrees, bool relative)
        : IntervalAction(d), degrees_(degrees), relative_(relative) {}
    void onStart() override {
        IntervalAction::onStart();
        from_ = target()->rotation();
        // A relative turn keeps its full size: 720 spins the node twice.
        if (relative_) {
            delta_ = degrees_;
            return;
        }
        // The shortest way round: the turn lies in [-180, 180].
        delta_ = std::fmod(degrees_ - from_, 360.0f);
        // fmod keeps the sign, leaving a value between -360 and 360. From 350 to 10 it gives -340,
        // which becomes +20, so the rotation ends at 370, the same direction as 10.
        if (delta_ > 180) delta_ -= 360;
        if (delta_ < -180) delta_ += 360;
    }
    void update(float t) override { target()->setRotation(from_ + delta_ * t); }

private:
    float degrees_, from_ = 0, delta_ = 0;
    bool relative_;
};

// Fades from whatever opacity the node has at start; it does not first set the node clear or
// opaque.
class FadeAction : public IntervalAction {
public:
    FadeAction(float d, uint8_t to) : IntervalAction(d), to_(to) {}
    void onStart() override {
        IntervalAction::onStart();
        from_ = target()->opacity();
    }
    // Truncates, so a fade from 254 to 255 reaches 255 only at its end.
    void update(float t) override {
        target()->setOpacity(static_cast<uint8_t>(from_ + (to_ - from_) * t));
    }

private:
    int to_, from_ = 255;
};

// Changes nothing on the node; the base class counts the time, so a sequence waits and still gets
// the exact leftover.
class DelayAction : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void update(float) override {}
};

}  // namespace

IntervalPtr moveTo(float d, Vec2 p) {
    return std::make_unique<MoveAction>(d, p, false);
}
IntervalPtr moveBy(float d, Vec2 delta) {
    return std::make_unique<MoveAction>(d, delta, true);
}
IntervalPtr jumpTo(float d, Vec2 p, float height, int jumps) {
    return std::make_unique<JumpAction>(d, p, height, jumps);
}
IntervalPtr scaleTo(float d, float s) {
    return std::make_unique<ScaleAction>(d, s, s);
}
IntervalPtr scaleTo(float d, float sx, float sy) {
    return std::make_unique<ScaleAction>(d, sx, sy);
}
IntervalPtr rotateTo(float d, float deg) {
    return std::make_unique<RotateAction>(d, deg, false);
}
IntervalPtr rotateBy(float d, float deg) {
    return std::make_unique<RotateAction>(d, deg, true);
}
// On a node already at 255 nothing visible happens, yet the action takes its full duration.
IntervalPtr fadeIn(float d) {
    return std::make_unique<FadeAction>(d, 255);
}
IntervalPtr fadeOut(float d) {
    return std::make_unique<FadeAction>(d, 0);
}
IntervalPtr fadeTo(float d, uint8_t o) {
    return std::make_unique<FadeAction>(d, o);
}
IntervalPtr delayTime(float d) {
    return std::make_unique<DelayAction>(d);
}

}  // namespace engine
