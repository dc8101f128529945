// Where the game draws in a window of any size: the largest rectangle of the game's own shape
// that fits, centred, so a resized or full-screen window never stretches the picture; the rest
// of the window shows the background. Whole pixels, window coordinates (origin top left).
#pragma once

#include "engine/core/geometry.h"

namespace engine {

struct GameArea {
    int x = 0, y = 0;
    int width = 0, height = 0;
    constexpr bool operator==(const GameArea&) const = default;

    bool contains(Vec2 windowPoint) const {
        return windowPoint.x >= x && windowPoint.y >= y && windowPoint.x < x + width &&
               windowPoint.y < y + height;
    }
    // A window point as a point of the area (its own top-left origin).
    Vec2 toArea(Vec2 windowPoint) const {
        return {windowPoint.x - static_cast<float>(x), windowPoint.y - static_cast<float>(y)};
    }
    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

// The area for a windowWidth x windowHeight window whose game has the shape
// shapeWidth:shapeHeight. A window of exactly that shape is all area.
GameArea fitGameArea(int windowWidth, int windowHeight, int shapeWidth, int shapeHeight);

}  // namespace engine
