// The root of what is on screen. Canvas-sized; scales about the canvas centre.
#pragma once

#include "engine/core/node.h"

namespace engine {

class Scene : public Node {
public:
    // canvas: the design canvas's size (the director's), which the scene covers.
    static Ref<Scene> create(Timeline& timeline, Size canvas) {
        return makeRef<Scene>(timeline, canvas);
    }
    Scene(Timeline& timeline, Size canvas);
};

}  // namespace engine
