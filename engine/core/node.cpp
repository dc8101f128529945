/*
 * Keeps the scene tree, in which a parent holds counted references to its children and a child
 * only a bare pointer back. Adding or removing a child under a running parent starts or stops its
 * subtree through onEnter and onExit. Order is repaired lazily: adds and z changes mark the list
 * dirty, and children() sorts it on the next read. Actions and timers are handed to the timeline,
 * which is told to forget the node when it dies.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
int gLiveNodes = 0;
// Counts up across the whole process; the first child added gets 1, so 0 means never added.
uint64_t gArrival = 0;
}  // namespace

// The timeline is kept by reference and must outlive the node, whose destructor still calls it.
Node::Node(Timeline& timeline) : timeline_(timeline) {
    ++gLiveNodes;
}

Node::~Node() {
    // Children held by other references survive, so their pointer to this parent must go.
    for (auto& child : children_) child->parent_ = nullptr;
    timeline_.forget(this);
    --gLiveNodes;
}

int Node::liveCount() {
    return gLiveNodes;
}

void Node::addChild(Node* child) {
    addChild(child, child->localZOrder());
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child || child == this) return;
    // Leaving the old parent may drop the last other reference.
    Ref<Node> keep(child);
    if (child->parent_) child->removeFromParent();
    child->localZ_ = localZOrder;
    child->arrival_ = ++gArrival;
    child->parent_ = this;
    children_.push_back(keep);
    childrenDirty_ = true;
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const Ref<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    Ref<Node> keep = *it;  // outlives the erase so onExit runs on a live node
    children_.erase(it);
    if (keep->running_) keep->onExit();
    keep->parent_ = nullptr;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    // Emptied first, so an onExit that changes this node's children cannot disturb the loop.
    std::vector<Ref<Node>> old;
    old.swap(children_);
    for (auto& c : old) {
        if (c->running_) c->onExit();
        c->parent_ = nullptr;
    }
}

const std::vector<Ref<Node>>& Node::children() const {
    if (childrenDirty_) sortChildren();
    return children_;
}

void Node::sortChildren() const {
    // Arrival numbers are unique, so the order is total and std::sort keeps ties by arrival
    // without the buffer std::stable_sort takes from the heap.
    std::sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (parent_) parent_->childrenDirty_ = true;
}

Transform Node::nodeToParentTransform() const {
    // Size 100x50, anchor (0.5, 0.5): pivot (50, 25). At position (200, 100) and scale 2 the
    // unrotated offset is (100, 50).
    const Vec2 pivot(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    const Vec2 origin = positionIsCorner_ ? position_ + pivot : position_;
    // Most nodes never turn: their transform needs no trigonometry and no products of matrices.
    if (rotation_ == 0)
        return {scaleX_, 0, 0, scaleY_, origin.x - scaleX_ * pivot.x, origin.y - scaleY_ * pivot.y};
    // Applied right to left: pivot to zero, scale, turn, then move to the origin.
    return Transform::translation(origin) * Transform::rotation(rotation_) *
           Transform::scaling(scaleX_, scaleY_) * Transform::translation(pivot * -1.0f);
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    // Each ancestor multiplies on the left, so a point passes through the nearest transform first.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return nodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 localPoint) const {
    return nodeToWorldTransform().apply(localPoint);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::onEnter() {
    // Set before the loop: a child added meanwhile is entered by addChild, then skipped here as
    // already running.
    running_ = true;
    // By index: a child's onEnter may add children to this node.
    for (size_t i = 0; i < children_.size(); ++i) {
        Ref<Node> c = children_[i];
        if (!c->running_) c->onEnter();
    }
}

void Node::onExit() {
    // Cleared first, so children added during the exit are not entered.
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i) {
        Ref<Node> c = children_[i];
        if (c->running_) c->onExit();
    }
}

Action* Node::runAction(std::unique_ptr<Action>&& action) {
    if (!action) return nullptr;
    return timeline_.runAction(this, std::move(action));
}

void Node::stopAllActions() {
    timeline_.stopAllActions(this);
}

void Node::stopAction(Action* action) {
    timeline_.stopAction(action);
}

void Node::schedule(std::string_view key, float interval, TimerCallback callback) {
    timeline_.schedule(this, key, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
    timeline_.scheduleOnce(this, key, delay, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    timeline_.unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return timeline_.isScheduled(this, key);
}

void Node::draw(DrawList&, const Transform&) const {}

}  // namespace engine
