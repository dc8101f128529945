// The frame as a list of textured triangles in canvas points, batched by texture and blend mode.
// Nodes fill it; the renderer hands it to the GPU. Kept between frames so a steady frame reuses
// its memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Texture;

// Colours are premultiplied by their alpha.
enum class BlendMode : uint8_t { Normal, Additive };

struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

struct DrawBatch {
    const Texture* texture;  // the picture's page (or its own texture); null for plain colour
    BlendMode blend;
    int firstIndex;
    int indexCount;
};

class DrawList {
public:
    // Corners in canvas points: bottom left, bottom right, top left, top right.
    void addQuad(const Texture* texture, BlendMode blend, const Vec2 corners[4], Color4F color,
                 bool flipX = false);
    void clear();
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }

private:
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
};

// Fills the list with the tree under root in drawing order: children by local z (negative ones
// before their parent), then nodes with a global z-order after (or before) the rest.
void collectDrawList(const class Node& root, DrawList& out);

}  // namespace engine
