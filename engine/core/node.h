// The scene-graph node: transform, appearance, children, and the node's actions and timers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/timeline.h"

namespace engine {

class Action;
class DrawList;

class Node : public RefCounted {
public:
    // Its actions, timers and listeners live in the timeline it is made on.
    static Ref<Node> create(Timeline& timeline) { return makeRef<Node>(timeline); }
    explicit Node(Timeline& timeline);
    ~Node() override;

    // --- tree: a parent holds a reference on each child ---
    void addChild(Node* child);  // keeps the child's local z-order
    void addChild(Node* child, int localZOrder);
    void removeChild(Node* child);
    void removeFromParent();
    void removeAllChildren();
    // Makes room for this many children more, so that adding them in play takes no allocation.
    void reserveChildren(size_t more) { children_.reserve(children_.size() + more); }
    Node* parent() const { return parent_; }
    // Children in drawing order: by local z-order, ties in order of arrival.
    const std::vector<Ref<Node>>& children() const;

    // --- transform ---
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    // Anchor as a fraction of the content size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a) { anchor_ = a; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size s) { contentSize_ = s; }
    float rotation() const { return rotation_; }  // degrees, clockwise on screen
    void setRotation(float degrees) { rotation_ = degrees; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // When set, the position names the bottom-left corner and the anchor is only the pivot for
    // scaling and rotation (layers and scenes work this way).
    bool positionIsCorner() const { return positionIsCorner_; }
    void setPositionIsCorner(bool on) { positionIsCorner_ = on; }

    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 localPoint) const;
    // The content rectangle under this node's own transform, in the parent's space.
    Rect boundingBox() const;

    // --- appearance (applies to this node only, not its children) ---
    uint8_t opacity() const { return opacity_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    Color3B color() const { return color_; }
    void setColor(Color3B c) { color_ = c; }
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    int localZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    float globalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    static constexpr int kNoTag = -1;

    // --- life in a running scene ---
    bool isRunning() const { return running_; }
    Timeline& timeline() const { return timeline_; }
    virtual void onEnter();
    virtual void onExit();

    // --- actions: run only while the node is in a running scene ---
    Action* runAction(std::unique_ptr<Action>&& action);
    void stopAllActions();
    void stopAction(Action* action);
    int numberOfRunningActions() const { return runningActions_; }

    // --- timers by key: run only while the node is in a running scene ---
    using TimerCallback = std::function<void(float)>;
    // Repeats every interval seconds (0 means every frame). Scheduling a key that is already
    // scheduled only changes its interval.
    void schedule(std::string_view key, float interval, TimerCallback callback);
    // Runs once after delay seconds. A key still pending is not added twice.
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    // Appends this node's own quads (not its children's) to the draw list.
    virtual void draw(DrawList& out, const Transform& nodeToCanvas) const;

    static int liveCount();  // nodes alive in the process, for leak checks
    uint64_t arrivalOrder() const { return arrival_; }

private:
    friend class ActionManager;
    void sortChildren() const;

    Timeline& timeline_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    bool positionIsCorner_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool visible_ = true;
    int localZ_ = 0;
    float globalZ_ = 0;
    int tag_ = kNoTag;
    bool running_ = false;
    int runningActions_ = 0;
    uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    mutable bool childrenDirty_ = false;
};

}  // namespace engine
