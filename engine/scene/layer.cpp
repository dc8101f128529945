/*
 * Sets up canvas-sized nodes and turns a filled one into a single untextured quad. The
 * constructors store size, colour and opacity on the node, and draw reads them back each time it
 * adds the quad.
 */
#include "engine/scene/layer.h"

#include "engine/scene/draw_list.h"

namespace engine {

Layer::Layer(Timeline& timeline, Size canvas) : Node(timeline) {
    setContentSize(canvas);
    setAnchor({0.5f, 0.5f});
    setPositionIsCorner(true);
}

Ref<ColorLayer> ColorLayer::create(Timeline& timeline, Color3B color, uint8_t opacity, Size size) {
    return makeRef<ColorLayer>(timeline, color, opacity, size);
}

ColorLayer::ColorLayer(Timeline& timeline, Color3B color, uint8_t opacity, Size size)
    : Layer(timeline, size) {
    setColor(color);
    setOpacity(opacity);
    setContentSize(size);
}

void ColorLayer::draw(DrawList& out, const Transform& t) const {
    const Size s = contentSize();
    // The order addQuad expects, bottom row first; its two triangles share the middle two corners,
    // so swapping entries would fold the quad.
    const Vec2 corners[4] = {t.apply(Vec2(0, 0)), t.apply(Vec2(s.width, 0)),
                             t.apply(Vec2(0, s.height)), t.apply(Vec2(s.width, s.height))};
    const Color3B c = color();
    out.addQuad(nullptr, BlendMode::Normal, corners,
                {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, opacity() / 255.0f});
}

}  // namespace engine
