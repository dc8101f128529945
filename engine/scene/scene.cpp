/*
 * Takes the root's size from the canvas once, at construction.
 */
#include "engine/scene/scene.h"

#include "engine/core/director.h"

namespace engine {

Scene::Scene() {
    setContentSize(Director::instance().canvasSize());
    setAnchor({0.5f, 0.5f});
    setPositionIsCorner(true);
}

}  // namespace engine
