/*
 * Carries out the rectangle tests and the affine matrix work. In a product the right-hand map acts
 * first.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

bool Rect::contains(Vec2 p) const {
    if (isEmpty()) return false;
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersects(const Rect& o) const {
    if (isEmpty() || o.isEmpty()) return false;
    // Strict comparisons, so rectangles that share only an edge meet: x from 0 to 10 and from 10
    // to 20 intersect.
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
}

Transform Transform::rotation(float degrees) {
    if (degrees == 0) return {};
    const float rad = degrees * (std::numbers::pi_v<float> / 180.0f);
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    // Clockwise with y up: (1, 0) goes to (cos, -sin).
    return {cs, -sn, sn, cs, 0, 0};
}

Transform Transform::operator*(const Transform& r) const {
    return {a * r.a + c * r.b, b * r.a + d * r.b,        a * r.c + c * r.d,
            b * r.c + d * r.d, a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
}

Transform Transform::inverse() const {
    const float det = a * d - b * c;
    // A map that flattens everything, such as scale 0, has no inverse; this sends every point to
    // (-tx, -ty) instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // Scale 2 with tx 10 gives ia 0.5 and a new tx of -5, so 3, mapped to 16, comes back as 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Transform::apply(const Rect& r) const {
    // All four corners are needed, since a turn or a flip can make any of them the extreme one.
    const Vec2 p[4] = {apply(r.origin), apply(Vec2(r.maxX(), r.minY())),
                       apply(Vec2(r.minX(), r.maxY())), apply(Vec2(r.maxX(), r.maxY()))};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
