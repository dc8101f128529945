/*
 * Exercises the node tree on the timeline, canvas and stage that the fixture supplies: placement,
 * child order, ownership and the running state, then sprites and log capture. Geometry checks set
 * a node's properties and read back its bounding box or a converted point. Lifetime checks compare
 * the live node count with one taken at the start, so they hold whatever nodes the fixture itself
 * keeps. A node counts as running only while its topmost ancestor hangs in the running stage.
 */
#include "engine/core/node.h"

#include "engine/pictures/picture.h"
#include "engine/scene/sprite.h"
#include "engine_fixture.h"

namespace engine {
namespace {

using NodeTest = EngineTest;

// One placement of a 100 by 50 node and the upright box expected around it. The anchor is a
// fraction of the content size, with (0, 0) at the bottom left, and the rotation is in degrees.
struct BoxCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

class BoundingBox : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

// The anchor point lands on the position, and scale and rotation work about it. For "top left",
// the box starts at y = 315 - 1 * 50 = 265; for "bottom middle", at x = 46 - 0.5 * 100 = -4. A
// quarter turn swaps the sides, giving 50 by 100 still centred on the position.
TEST_P(BoundingBox, IsTheContentRectUnderTheNodesTransform) {
    const BoxCase& c = GetParam();
    auto node = Node::create(timeline());
    node->setContentSize({100, 50});
    node->setPosition(c.position);
    node->setAnchor(c.anchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    const Rect box = node->boundingBox();
    EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3) << c.name;
    EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3) << c.name;
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.name;
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBox,
    ::testing::Values(
        BoxCase{"centre anchor", {200, 100}, {0.5f, 0.5f}, 1, 1, 0, {150, 75, 100, 50}},
        BoxCase{"bottom middle", {46, 65}, {0.5f, 0}, 1, 1, 0, {-4, 65, 100, 50}},
        BoxCase{"top left", {46, 315}, {0, 1}, 1, 1, 0, {46, 265, 100, 50}},
        BoxCase{"scaled per axis", {0, 0}, {0.5f, 0.5f}, 1.2f, 0.5f, 0, {-60, -12.5f, 120, 25}},
        BoxCase{"quarter turn", {0, 0}, {0.5f, 0.5f}, 1, 1, 90, {-25, -50, 50, 100}},
        BoxCase{"scale zero is an empty box at the position",
                {30, 40},
                {0.5f, 0.5f},
                0,
                0,
                0,
                {30, 40, 0, 0}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so the
        // spaces become underscores. The names must also stay distinct after this replacement.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(NodeTest, ClockwiseRotationMovesTheRightEdgeDown) {
    auto node = Node::create(timeline());
    node->setContentSize({10, 10});
    node->setRotation(90);
    // The local point (10, 0) turns clockwise about the origin to (0, -10).
    const Vec2 p = node->convertToWorldSpace({10, 0});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
}

// The layer scales about the middle of the canvas, not its corner: 512 + 0.8 * (-70 - 512) = 46.4.
// Only x is squeezed, so y stays at 708, and the way back to node space divides the scale out
// again.
TEST_F(NodeTest, SqueezedLayerKeepsTheCanvasCentreFixed) {
    auto layer = Layer::create(timeline(), canvas());
    layer->setScaleX(0.8f);
    auto child = Node::create(timeline());
    layer->addChild(child);
    // A button at (-70, 708) in a layer squeezed to 0.8 about x = 512 shows at 46.4.
    const Vec2 onCanvas = layer->convertToWorldSpace({-70, 708});
    EXPECT_NEAR(onCanvas.x, 46.4f, 1e-3);
    EXPECT_NEAR(onCanvas.y, 708, 1e-3);
    EXPECT_NEAR(layer->convertToWorldSpace({512, 0}).x, 512, 1e-3);
    const Vec2 back = layer->convertToNodeSpace({46.4f, 708});
    EXPECT_NEAR(back.x, -70, 1e-3);
}

// Equal orders keep the order of adding, so a comes before c at 5. Changing the order of a child
// already added must re-sort the list as seen by the next children() call.
TEST_F(NodeTest, ChildrenSortByLocalZThenArrival) {
    auto parent = Node::create(timeline());
    auto a = Node::create(timeline()), b = Node::create(timeline()), c = Node::create(timeline()),
         d = Node::create(timeline());
    parent->addChild(a, 5);
    parent->addChild(b, -1);
    parent->addChild(c, 5);
    parent->addChild(d, 0);
    const auto& kids = parent->children();
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_EQ(kids[0].get(), b.get());
    EXPECT_EQ(kids[1].get(), d.get());
    EXPECT_EQ(kids[2].get(), a.get());
    EXPECT_EQ(kids[3].get(), c.get());
    a->setLocalZOrder(-5);
    EXPECT_EQ(parent->children()[0].get(), a.get());
}

TEST_F(NodeTest, ParentOwnsItsChildrenAndListsHoldTheirOwnReference) {
    const int before = Node::liveCount();
    std::vector<Ref<Node>> list;
    {
        auto parent = Node::create(timeline());
        // The temporary reference dies at the end of this statement, so the pointer dangles and
        // must not be followed. The count of before + 1 is the parent alone.
        Node* child = Node::create(timeline()).get();  // owned by nobody yet: gone at once
        EXPECT_EQ(Node::liveCount(), before + 1);
        (void)child;
        auto kept = Node::create(timeline());
        parent->addChild(kept);
        list.push_back(kept);
        auto dropped = Node::create(timeline());
        parent->addChild(dropped);
        EXPECT_EQ(Node::liveCount(), before + 3);
    }
    // The parent and its unlisted child are gone; the listed child lives on in the list.
    EXPECT_EQ(Node::liveCount(), before + 1);
    // The list's reference can outlive the parent, so a dying parent has to clear the back pointer
    // in its children.
    EXPECT_EQ(list[0]->parent(), nullptr);
    list.clear();
    EXPECT_EQ(Node::liveCount(), before);
}

// Being added to a parent that is not running changes nothing; the child starts when the whole
// subtree enters the stage, and stops when its parent leaves.
TEST_F(NodeTest, EnteringARunningParentStartsTheSubtree) {
    auto parent = Node::create(timeline());
    auto child = Node::create(timeline());
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    stage()->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

// Both sprites ask the same picture store for the same missing name, and only the first request
// logs. The capture has to exist before the first sprite is made, or that line would be missed.
TEST_F(NodeTest, MissingPictureGivesAnEmptySpriteAndOneLogLine) {
    LogCapture logs;
    auto a = Sprite::create(timeline(), director().pictures(), "no-such-picture.png");
    auto b = Sprite::create(timeline(), director().pictures(), "no-such-picture.png");
    EXPECT_EQ(a->contentSize(), Size(0, 0));
    EXPECT_TRUE(a->boundingBox().isEmpty());
    EXPECT_EQ(logs.countContaining("no-such-picture.png"), 1);
}

TEST_F(NodeTest, SpriteTakesThePictureSizeAndFlipKeepsTheBox) {
    auto sprite = makeRef<Sprite>(timeline(), makeRef<Picture>("t", 64, 32, nullptr));
    sprite->setPosition({100, 100});
    EXPECT_EQ(sprite->contentSize(), Size(64, 32));
    const Rect before = sprite->boundingBox();
    // Flipping mirrors only what is drawn; the box used for layout and hits must not move. A new
    // picture, in contrast, replaces the content size.
    sprite->setFlippedX(true);
    const Rect after = sprite->boundingBox();
    EXPECT_EQ(before.origin, after.origin);
    EXPECT_EQ(before.size, after.size);
    sprite->setPicture(makeRef<Picture>("u", 10, 20, nullptr));
    EXPECT_EQ(sprite->contentSize(), Size(10, 20));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The outer capture hears the line logged while the inner one is alive and the line after it has
// gone, hence two. Lines are stored formatted, without a newline.
TEST(LogCaptureTest, NestedCapturesEachHearEveryLineAndLinesAreExact) {
    setConsoleLog(false);
    LogCapture outer;
    {
        LogCapture inner;
        log("pos[%d]=Vec2(%0.2f,%0.2f);", 3, 1.5, 2.25);
        EXPECT_TRUE(inner.contains("pos[3]=Vec2(1.50,2.25);"));
    }
    log("after");
    EXPECT_EQ(outer.lines().size(), 2u);
    EXPECT_EQ(outer.lines().back(), "after");
}

}  // namespace
}  // namespace engine
