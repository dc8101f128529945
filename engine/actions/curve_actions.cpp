// The cardinal-spline move and the elastic-out easing.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/actions/actions.h"

namespace engine {

namespace {

// Moves the target along a curve through the given points. The node's own position is not read:
// the path begins at the first point, wherever the node stood.
class CardinalSplineAction : public IntervalAction {
public:
    CardinalSplineAction(float d, std::initializer_list<Vec2> points, float tension)
        : IntervalAction(d), count_(static_cast<int>(points.size())), tension_(tension) {
        // A short path is kept in the action itself, so starting one takes nothing from the heap.
        if (points.size() <= kKeptInside) {
            // Copied, because the initializer list's array does not outlive the caller's
            // expression.
            std::copy(points.begin(), points.end(), inside_.begin());
        } else {
            outside_.assign(points.begin(), points.end());
        }
    }

    void update(float t) override {
        const int n = count_;
        if (n == 0) return;
        const Vec2* points = n <= static_cast<int>(kKeptInside) ? inside_.data() : outside_.data();
        // Ends exactly on the last point, and keeps a single point from dividing by n - 1 = 0
        // below. Progress above 1, as an elastic ease gives, stays on that point.
        if (n == 1 || t >= 1) {
            target()->setPosition(points[n - 1]);
            return;
        }
        // Equal time for each of the n - 1 segments.
        const float segment = 1.0f / (n - 1);
        // With 5 points and t = 0.6, a segment is 0.25, so i = 2 and u = 0.4. The min keeps
        // rounding just below t = 1 from passing the last segment.
        const int i = std::min(n - 2, static_cast<int>(t / segment));
        const float u = (t - segment * i) / segment;
        // The neighbours missing at either end are replaced by the end point itself.
        auto at = [&](int k) { return points[std::clamp(k, 0, n - 1)]; };
        target()->setPosition(interpolate(at(i - 1), at(i), at(i + 1), at(i + 2), u));
    }

private:
    Vec2 interpolate(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) const {
        // Hermite segment from p1 to p2 with tangents s * (p2 - p0) and s * (p3 - p1).
        const float s = (1 - tension_) / 2;
        const float u2 = u * u, u3 = u2 * u;
        // h1 and h2 weigh the two points, h3 and h4 their tangents. At u = 0 only p1 counts and at
        // u = 1 only p2, so segments join without a gap.
        const float h1 = 2 * u3 - 3 * u2 + 1, h2 = -2 * u3 + 3 * u2;
        const float h3 = u3 - 2 * u2 + u, h4 = u3 - u2;
        return p1 * h1 + p2 * h2 + (p2 - p0) * (s * h3) + (p3 - p1) * (s * h4);
    }

    static constexpr size_t kKeptInside = 8;
    std::array<Vec2, kKeptInside> inside_{};
    std::vector<Vec2> outside_;
    int count_;
    float tension_;
};

// Bends the progress of another interval action. The inner action is never stepped; its update()
// is called directly and this action keeps the time.
class ElasticOutAction : public IntervalAction {
public:
    // The base is initialised before inner_, so the duration is read while the parameter still
    // owns the action.
    ElasticOutAction(IntervalPtr inner, float period)
        : IntervalAction(inner->duration()), inner_(std::move(inner)), period_(period) {}
    void onStart() override {
        IntervalAction::onStart();
        // Gives the inner action its target and lets it read its start values before the first
        // update().
        inner_->start(target());
    }
    void update(float t) override { inner_->update(ease(t)); }

private:
    float ease(float t) const {
        // Exact ends: at t = 1 the formula could still be off by up to 2^-10.
        if (t <= 0 || t >= 1) return t;
        // The quarter-period shift makes the sine -1 at t = 0, so the curve rises from 0. With a
        // period of 0.3, t = 0.15 gives 2^-1.5 + 1, about 1.35: well past the goal. The period
        // divides, so it must not be 0.
        const double s = period_ / 4.0;
        return static_cast<float>(
            std::pow(2.0, -10.0 * t) * std::sin((t - s) * 2 * std::numbers::pi / period_) + 1.0);
    }
    IntervalPtr inner_;
    float period_;
};

}  // namespace

IntervalPtr cardinalSplineTo(float d, std::initializer_list<Vec2> points, float tension) {
    return std::make_unique<CardinalSplineAction>(d, points, tension);
}

IntervalPtr easeElasticOut(IntervalPtr inner, float period) {
    return std::make_unique<ElasticOutAction>(std::move(inner), period);
}

}  // namespace engine
