/*
 * Builds a frame's geometry in two passes: a walk from the root gathers visible nodes with their
 * transforms, then each gathered node draws into the list, its quads becoming vertices, indices
 * and batches. Drawing waits for the whole walk, because a global z-order can move a node ahead of
 * ones met earlier.
 */
#include "engine/core/draw_list.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/texture.h"

namespace engine {

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::addQuad(const Texture* texture, BlendMode blend, const Vec2 corners[4],
                       Color4F color, bool flipX) {
    auto byte = [](float v) {
        // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, not 127.
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
    };
    const uint8_t r = byte(color.r * color.a), g = byte(color.g * color.a),
                  b = byte(color.b * color.a), a = byte(color.a);
    // The picture's own rectangle on its page; batches bind the page.
    static const TextureRegion kWhole;
    const TextureRegion& place = texture ? texture->region() : kWhole;
    // Pictures on one page share a batch, so the page replaces the picture here, after its region
    // is taken.
    if (texture) texture = texture->sheet();
    const float u0 = flipX ? place.u1 : place.u0, u1 = flipX ? place.u0 : place.u1;
    // Picture rows run top to bottom, canvas y runs up.
    const float uv[4][2] = {{u0, place.v1}, {u1, place.v1}, {u0, place.v0}, {u1, place.v0}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i].x, corners[i].y, r, g, b, a, uv[i][0], uv[i][1]});
    for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + k);
    // Only the last batch may grow: joining an earlier one would draw this quad beneath those
    // between. Textures A, B, A make three batches.
    if (!batches_.empty() && batches_.back().texture == texture && batches_.back().blend == blend) {
        batches_.back().indexCount += 6;
    } else {
        batches_.push_back({texture, blend, static_cast<int>(indices_.size()) - 6, 6});
    }
}

namespace {

struct Queued {
    const Node* node;
    Transform toCanvas;
};

// Walks the tree in drawing order; nodes with a global z-order wait in their own lists.
void visit(const Node& node, const Transform& parent, std::vector<Queued>& plain,
           std::vector<Queued>& global) {
    // Hides the whole subtree too.
    if (!node.isVisible()) return;
    const Transform t = parent * node.nodeToParentTransform();
    const auto& children = node.children();
    // The split needs children sorted by local z: a negative one after a zero would be drawn above
    // its parent.
    size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i)
        visit(*children[i], t, plain, global);
    (node.globalZOrder() == 0 ? plain : global).push_back({&node, t});
    for (; i < children.size(); ++i) visit(*children[i], t, plain, global);
}

}  // namespace

void collectDrawList(const Node& root, DrawList& out) {
    // Reused between frames: a steady frame allocates nothing.
    static std::vector<Queued> plain, global;
    out.clear();
    plain.clear();
    global.clear();
    visit(root, Transform(), plain, global);
    // Stable, so nodes of equal global z keep their tree order.
    std::stable_sort(global.begin(), global.end(), [](const Queued& a, const Queued& b) {
        return a.node->globalZOrder() < b.node->globalZOrder();
    });
    // Zero never enters this list, so global orders 5, -1, 2 draw as -1, the plain nodes, 2, 5.
    auto firstAbove = std::find_if(global.begin(), global.end(),
                                   [](const Queued& q) { return q.node->globalZOrder() > 0; });
    for (auto it = global.begin(); it != firstAbove; ++it) it->node->draw(out, it->toCanvas);
    for (auto& q : plain) q.node->draw(out, q.toCanvas);
    for (auto it = firstAbove; it != global.end(); ++it) it->node->draw(out, it->toCanvas);
}

}  // namespace engine
