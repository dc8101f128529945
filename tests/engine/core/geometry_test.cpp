/*
 * Checks rectangle edge rules and transform arithmetic on plain values; one transform test sends a
 * point through a composed matrix and back through its inverse.
 */
#include "engine/core/geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, EdgesCountAsInsideAndEmptyBoxesHoldNothing) {
    const Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.contains({10, 20}));
    // The far corner is origin plus size, 10 + 30 and 20 + 40, and it still counts as inside.
    EXPECT_TRUE(r.contains({40, 60}));
    EXPECT_FALSE(r.contains({40.01f, 60}));
    const Rect empty(5, 5, 0, 0);
    EXPECT_FALSE(empty.contains({5, 5}));
    EXPECT_FALSE(empty.intersects(Rect(0, 0, 10, 10)));
}

TEST(Rect, IntersectsIncludesTouchingEdges) {
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersects(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(a.intersects(Rect(10.5f, 0, 5, 5)));
}

TEST(Transform, PositiveRotationTurnsClockwiseOnScreen) {
    const Vec2 p = Transform::rotation(90).apply(Vec2(1, 0));
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);
}

TEST(Transform, InverseUndoes) {
    // Unequal scaling and rotation do not commute, so an inverse that mixed up the step order
    // would miss the starting point.
    const Transform t =
        Transform::translation({5, 7}) * Transform::rotation(30) * Transform::scaling(2, 0.5f);
    const Vec2 p = t.inverse().apply(t.apply(Vec2(3, -4)));
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, -4, 1e-4);
}

}  // namespace
}  // namespace engine
