#include "engine/scene/draw_list.h"

#include <algorithm>
#include <cstring>

#include "engine/core/node.h"
#include "engine/pictures/picture.h"

namespace engine {

DrawList::DrawList() {
    vertices_.reserve(kQuadsAhead * 4);
    indices_.reserve(kQuadsAhead * 6);
    batches_.reserve(kQuadsAhead);
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    waitingPictures_ = 0;
    canvasToOutput_ = Transform();
    cull_ = false;
}

void DrawList::begin(const Transform& canvasToOutput, const Rect& visible) {
    clear();
    canvasToOutput_ = canvasToOutput;
    visible_ = visible;
    cull_ = true;
}

// Vertices are compared as bytes, which only works without padding inside them.
static_assert(sizeof(DrawVertex) == 4 * sizeof(float) + 4);

bool DrawList::drawsAs(const DrawList& other) const {
    if (vertices_.size() != other.vertices_.size() || indices_ != other.indices_ ||
        batches_.size() != other.batches_.size())
        return false;
    for (size_t i = 0; i < batches_.size(); ++i) {
        const DrawBatch &a = batches_[i], &b = other.batches_[i];
        if (a.picture != b.picture || a.blend != b.blend || a.firstIndex != b.firstIndex ||
            a.indexCount != b.indexCount)
            return false;
    }
    return vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                            vertices_.size() * sizeof(DrawVertex)) == 0;
}

namespace {

// Whether the quad shows nothing: no area (a scale of 0, a particle of size 0), or every corner
// beyond one edge of the visible rectangle (edges count as outside: no pixel is covered).
bool covers(const Vec2 c[4], bool cull, const Rect& visible) {
    const float area =
        (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[1].y - c[0].y) * (c[2].x - c[0].x);
    if (area == 0) return false;
    if (!cull) return true;
    const float minX = std::min(std::min(c[0].x, c[1].x), std::min(c[2].x, c[3].x));
    const float maxX = std::max(std::max(c[0].x, c[1].x), std::max(c[2].x, c[3].x));
    const float minY = std::min(std::min(c[0].y, c[1].y), std::min(c[2].y, c[3].y));
    const float maxY = std::max(std::max(c[0].y, c[1].y), std::max(c[2].y, c[3].y));
    return maxX > visible.minX() && minX < visible.maxX() && maxY > visible.minY() &&
           minY < visible.maxY();
}

}  // namespace

void DrawList::addQuad(const Picture* picture, BlendMode blend, const Vec2 corners[4],
                       Color4F color, bool flipX) {
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
    };
    const uint8_t a = byte(color.a);
    // Colours are premultiplied: at no opacity the quad adds nothing, in either blend mode.
    if (a == 0 || !covers(corners, cull_, visible_)) return;
    // A picture given its place on a page but not yet all uploaded there is left out: until
    // then its place may still hold what an earlier picture left.
    if (picture && picture->isOnItsWay()) ++waitingPictures_;
    if (picture && picture->page() != picture && !picture->isDrawable()) return;
    const uint8_t r = byte(color.r * color.a), g = byte(color.g * color.a),
                  b = byte(color.b * color.a);
    // The picture's own rectangle on its page; batches bind the page.
    static const PagePlace kWhole;
    const PagePlace& place = picture ? picture->place() : kWhole;
    if (picture) picture = picture->page();
    const float u0 = flipX ? place.u1 : place.u0, u1 = flipX ? place.u0 : place.u1;
    // Picture rows run top to bottom, canvas y runs up.
    const float uv[4][2] = {{u0, place.v1}, {u1, place.v1}, {u0, place.v0}, {u1, place.v0}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i].x, corners[i].y, r, g, b, a, uv[i][0], uv[i][1]});
    for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + k);
    if (!batches_.empty() && batches_.back().picture == picture && batches_.back().blend == blend) {
        batches_.back().indexCount += 6;
    } else {
        batches_.push_back({picture, blend, static_cast<int>(indices_.size()) - 6, 6});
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
    if (!node.isVisible()) return;
    const Transform t = parent * node.nodeToParentTransform();
    // Scaled to nothing: so is everything under it.
    if (t.a * t.d - t.b * t.c == 0) return;
    const auto& children = node.children();
    size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i)
        visit(*children[i], t, plain, global);
    (node.globalZOrder() == 0 ? plain : global).push_back({&node, t});
    for (; i < children.size(); ++i) visit(*children[i], t, plain, global);
}

void fill(const Node& root, DrawList& out);

}  // namespace

void collectDrawList(const Node& root, DrawList& out) {
    out.clear();
    fill(root, out);
}

void collectDrawList(const Node& root, DrawList& out, Size canvas, int outputWidth,
                     int outputHeight) {
    // Exact fit, y flipped: canvas y runs up, output rows run down.
    const auto w = static_cast<float>(outputWidth), h = static_cast<float>(outputHeight);
    out.begin({w / canvas.width, 0, 0, -h / canvas.height, 0, h}, Rect(0, 0, w, h));
    fill(root, out);
}

namespace {

std::vector<Queued> withRoom(size_t count) {
    std::vector<Queued> list;
    list.reserve(count);
    return list;
}

void fill(const Node& root, DrawList& out) {
    // Reused between frames, with room for the busiest screen's nodes from the start, so no
    // frame of play grows them.
    static std::vector<Queued> plain = withRoom(DrawList::kQuadsAhead),
                               global = withRoom(DrawList::kQuadsAhead);
    plain.clear();
    global.clear();
    visit(root, out.canvasToOutput(), plain, global);
    // Stable, in place (std::stable_sort takes a buffer from the heap), and the list is short.
    for (size_t i = 1; i < global.size(); ++i) {
        const Queued q = global[i];
        size_t j = i;
        for (; j > 0 && global[j - 1].node->globalZOrder() > q.node->globalZOrder(); --j)
            global[j] = global[j - 1];
        global[j] = q;
    }
    auto firstAbove = std::find_if(global.begin(), global.end(),
                                   [](const Queued& q) { return q.node->globalZOrder() > 0; });
    for (auto it = global.begin(); it != firstAbove; ++it) it->node->draw(out, it->toCanvas);
    for (auto& q : plain) q.node->draw(out, q.toCanvas);
    for (auto it = firstAbove; it != global.end(); ++it) it->node->draw(out, it->toCanvas);
}

}  // namespace

}  // namespace engine
