// The frame as a list of indexed, textured quads (four vertices, six indices each), batched by
// texture and blend mode. Nodes fill it; the renderer hands its vertices to the GPU as they are
// (the layout is SDL's vertex), already mapped to the output's pixels. Quads nobody can see are
// left out. Kept between frames so a steady frame reuses its memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Picture;

// Colours are premultiplied by their alpha.
enum class BlendMode : uint8_t { Normal, Additive };

// Laid out as SDL_Vertex (position, colour, texture coordinate), so no frame converts it.
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

struct DrawBatch {
    const Picture* picture;  // what it binds: the page (or a picture of its own); null for colour
    BlendMode blend;
    int firstIndex;
    int indexCount;
};

class DrawList {
public:
    // Room for more quads than any screen of the game shows, so a frame that shows more than
    // the frames before (hints appearing, a shower of sparkles) does not grow the list.
    static constexpr size_t kQuadsAhead = 2048;
    DrawList();
    // Corners in output space (canvas points unless begin() said otherwise): bottom left,
    // bottom right, top left, top right. A quad of no area or of no opacity is left out, and so
    // is one wholly outside the visible rectangle, when there is one.
    void addQuad(const Picture* picture, BlendMode blend, const Vec2 corners[4], Color4F color,
                 bool flipX = false);
    // Empties the list; quads then go in canvas points and none is outside.
    void clear();
    // Empties the list for a frame mapped by canvasToOutput, with quads wholly outside visible
    // (in output space) left out.
    void begin(const Transform& canvasToOutput, const Rect& visible);
    // Maps canvas points to the space the vertices are in.
    const Transform& canvasToOutput() const { return canvasToOutput_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    // Visible quads whose picture is not on its page yet, so draw nothing: a frame that has any
    // is a frame without its pictures.
    int waitingPictures() const { return waitingPictures_; }
    // Whether both lists draw the same: the same quads, in the same order, from the same pages.
    bool drawsAs(const DrawList& other) const;

private:
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
    int waitingPictures_ = 0;
    Transform canvasToOutput_;
    Rect visible_;
    bool cull_ = false;
};

// Fills the list with the tree under root in drawing order: children by local z (negative ones
// before their parent), then nodes with a global z-order after (or before) the rest. Subtrees
// scaled to nothing are skipped. The first form keeps canvas points and every quad with an area;
// the second maps the canvas onto an output of the given size in pixels (rows top down, exact
// fit) and leaves out what falls wholly outside it.
void collectDrawList(const class Node& root, DrawList& out);
void collectDrawList(const class Node& root, DrawList& out, Size canvas, int outputWidth,
                     int outputHeight);

}  // namespace engine
