/*
 * Makes a canvas-sized node, pivoted at its centre, positioned by its corner.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::Scene(Timeline& timeline, Size canvas) : Node(timeline) {
    setContentSize(canvas);
    setAnchor({0.5f, 0.5f});
    setPositionIsCorner(true);
}

}  // namespace engine
