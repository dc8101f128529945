// A canvas-sized node positioned at its bottom-left corner that scales and rotates about the
// canvas centre (a layer squeezed to 0.8 in x keeps x = 512 fixed).
#pragma once

#include "engine/core/node.h"

namespace engine {

class Layer : public Node {
public:
    // canvas: the design canvas's size (the director's), which the layer covers.
    static Ref<Layer> create(Timeline& timeline, Size canvas) {
        return makeRef<Layer>(timeline, canvas);
    }
    Layer(Timeline& timeline, Size canvas);
};

// A layer filled with one colour. It honours its anchor for positioning only when told to.
class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Timeline& timeline, Color3B color, uint8_t opacity, Size size);
    ColorLayer(Timeline& timeline, Color3B color, uint8_t opacity, Size size);
    void draw(DrawList& out, const Transform& nodeToCanvas) const override;
};

}  // namespace engine
