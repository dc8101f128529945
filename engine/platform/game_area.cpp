#include "engine/platform/game_area.h"

#include <algorithm>
#include <cstdint>

namespace engine {

GameArea fitGameArea(int windowWidth, int windowHeight, int shapeWidth, int shapeHeight) {
    GameArea area{0, 0, std::max(windowWidth, 0), std::max(windowHeight, 0)};
    if (shapeWidth <= 0 || shapeHeight <= 0 || area.width == 0 || area.height == 0) return area;
    // Compared in whole numbers, so a window of the shape itself (or a multiple) is never
    // shaved by a pixel of rounding.
    const int64_t wide = int64_t{area.width} * shapeHeight;
    const int64_t tall = int64_t{area.height} * shapeWidth;
    if (wide > tall)  // wider than the shape: bars left and right
        area.width = std::max(1, static_cast<int>((tall + shapeHeight / 2) / shapeHeight));
    else if (tall > wide)  // higher: bars above and below
        area.height = std::max(1, static_cast<int>((wide + shapeWidth / 2) / shapeWidth));
    area.x = (windowWidth - area.width) / 2;
    area.y = (windowHeight - area.height) / 2;
    return area;
}

}  // namespace engine
