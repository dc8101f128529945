// Factories for every kind of action the game runs.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

using ActionPtr = std::unique_ptr<Action>;
using IntervalPtr = std::unique_ptr<IntervalAction>;
// Steps of a sequence or parts of a spawn, in the action pool's memory.
using ActionList = std::vector<ActionPtr, ActionAllocator<ActionPtr>>;

IntervalPtr moveTo(float duration, Vec2 position);
IntervalPtr moveBy(float duration, Vec2 delta);
// Arcs of the given height, `jumps` times, ending at position.
IntervalPtr jumpTo(float duration, Vec2 position, float height, int jumps);
IntervalPtr scaleTo(float duration, float scale);
IntervalPtr scaleTo(float duration, float scaleX, float scaleY);
// Turns the shortest way to the angle.
IntervalPtr rotateTo(float duration, float degrees);
IntervalPtr rotateBy(float duration, float degrees);
IntervalPtr fadeIn(float duration);
IntervalPtr fadeOut(float duration);
IntervalPtr fadeTo(float duration, uint8_t opacity);
IntervalPtr delayTime(float duration);
// Moves through the points on a cardinal spline (tension 0 is Catmull-Rom).
IntervalPtr cardinalSplineTo(float duration, std::initializer_list<Vec2> points, float tension);
// Runs the inner action's progress through an elastic overshoot that settles at the end.
IntervalPtr easeElasticOut(IntervalPtr inner, float period);

ActionPtr callFunc(std::function<void()> fn);
ActionPtr sequence(ActionList steps);
ActionPtr spawn(ActionList actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

// Variadic conveniences: sequence(a, b, c) and spawn(a, b).
template <class... A>
ActionPtr sequence(A&&... steps) {
    ActionList v;
    v.reserve(sizeof...(A));
    (v.push_back(ActionPtr(std::forward<A>(steps))), ...);
    return sequence(std::move(v));
}
template <class... A>
ActionPtr spawn(A&&... actions) {
    ActionList v;
    v.reserve(sizeof...(A));
    (v.push_back(ActionPtr(std::forward<A>(actions))), ...);
    return spawn(std::move(v));
}

}  // namespace engine
