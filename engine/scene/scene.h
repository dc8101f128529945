// The root of what is on screen. Canvas-sized; scales about the canvas centre.
#pragma once

#include "engine/core/node.h"

namespace engine {

class Scene : public Node {
public:
    static Ref<Scene> create() { return makeRef<Scene>(); }
    Scene();
};

}  // namespace engine
