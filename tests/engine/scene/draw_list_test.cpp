// The draw list as the renderer fills it: quads nobody can see are left out, the canvas is mapped
// onto the output's pixels, and node transforms put the corners where the rules say, turned or
// not.
#include "engine/scene/draw_list.h"

#include <cmath>
#include <numbers>

#include "engine/pictures/picture.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine_fixture.h"

namespace engine {
namespace {

// Builds small node trees, has collectDrawList turn them into a DrawList, and reads back the
// vertices, indices and batches. A table of placements drives the culling test; the single tests
// cover scale and opacity in a tree and the call with and without an output size. The last test
// skips the list and compares nodeToParentTransform with a formula written out separately here, so
// that the expected corners do not come from the code under test.
constexpr Size kCanvas{1024, 768};

struct CullCase {
    const char* name;
    Vec2 position;  // of a 64 x 64 sprite, anchored at its centre
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    bool drawn;
};

class Culling : public EngineTest, public ::testing::WithParamInterface<CullCase> {};

TEST_P(Culling, LeavesOutOnlyWhatCannotBeSeen) {
    const CullCase& c = GetParam();
    auto scene = Node::create(timeline());
    auto sprite = makeRef<Sprite>(timeline(), makeRef<Picture>("t", 64, 64, nullptr));
    sprite->setPosition(c.position);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setRotation(c.rotation);
    sprite->setOpacity(c.opacity);
    scene->addChild(sprite);
    DrawList list;
    // The output is as large as the canvas, so one canvas unit is one pixel and a sprite at scale
    // 1, unturned, reaches 32 pixels each way from its position.
    collectDrawList(*scene, list, kCanvas, 1024, 768);
    // A drawn quad has four corners and two triangles of three indices; one left out must add to
    // neither array.
    EXPECT_EQ(list.vertices().size(), c.drawn ? 4u : 0u);
    EXPECT_EQ(list.indices().size(), c.drawn ? 6u : 0u);
}

// A centre at x = -32 puts the right edge at exactly 0, and touching counts as outside. At x = -38
// the unturned edge would end at -6, but at 45 degrees the half diagonal of about 45.3 reaches x =
// 7.3. At (1040, 790) the lower left corner is (1008, 758), still on the canvas. The names become
// test names, so they must stay unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Quads, Culling,
    ::testing::Values(CullCase{"in_the_middle", {512, 384}, 1, 1, 0, 255, true},
                      CullCase{"partly_off_the_left", {10, 384}, 1, 1, 0, 255, true},
                      CullCase{"partly_off_the_top_right", {1040, 790}, 1, 1, 0, 255, true},
                      CullCase{"wholly_off_the_left", {-40, 384}, 1, 1, 0, 255, false},
                      CullCase{
                          "touching_the_left_edge_from_outside", {-32, 384}, 1, 1, 0, 255, false},
                      CullCase{"wholly_off_the_right", {1100, 384}, 1, 1, 0, 255, false},
                      CullCase{"wholly_above", {512, 900}, 1, 1, 0, 255, false},
                      CullCase{"wholly_below", {512, -100}, 1, 1, 0, 255, false},
                      // Its box is off screen but a turned corner reaches in.
                      CullCase{"turned_corner_reaches_in", {-38, 384}, 1, 1, 45, 255, true},
                      CullCase{"scale_zero", {512, 384}, 0, 0, 0, 255, false},
                      CullCase{"flat_in_one_axis", {512, 384}, 1, 0, 0, 255, false},
                      CullCase{"parked_big_far_away", {5000, 5000}, 3, 3, 30, 255, false},
                      CullCase{"no_opacity", {512, 384}, 1, 1, 0, 0, false},
                      CullCase{"faint_but_there", {512, 384}, 1, 1, 0, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

using DrawListTest = EngineTest;

// Scales multiply down the tree, so the child ends at 0 x 10 = 0 and has no area.
TEST_F(DrawListTest, ASubtreeScaledToNothingIsSkippedWhole) {
    auto scene = Node::create(timeline());
    auto parent = Node::create(timeline());
    parent->setScale(0, 0);
    auto child = makeRef<Sprite>(timeline(), makeRef<Picture>("t", 64, 64, nullptr));
    child->setScale(10);  // scaling up the child does not bring it back
    parent->addChild(child);
    scene->addChild(parent);
    DrawList list;
    collectDrawList(*scene, list, kCanvas, 1024, 768);
    EXPECT_TRUE(list.vertices().empty());
    EXPECT_TRUE(list.batches().empty());
}

TEST_F(DrawListTest, ColourLayerOfNoOpacityIsLeftOutAndItsChildrenStay) {
    auto scene = Node::create(timeline());
    auto layer = ColorLayer::create(timeline(), {255, 0, 0}, 0, kCanvas);
    layer->addChild(makeRef<Sprite>(timeline(), makeRef<Picture>("t", 64, 64, nullptr)));
    layer->children()[0]->setPosition(512, 384);
    scene->addChild(layer);
    DrawList list;
    collectDrawList(*scene, list, kCanvas, 1024, 768);
    // A wrong count has to end the test here, because the next line reads the first batch.
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_NE(list.batches()[0].picture, nullptr) << "only the sprite is drawn";
}

TEST_F(DrawListTest, CanvasPointsKeepWhatIsOffTheCanvasAndOutputPixelsAreFlipped) {
    auto scene = Node::create(timeline());
    auto sprite = makeRef<Sprite>(timeline(), makeRef<Picture>("t", 64, 64, nullptr));
    sprite->setAnchor({0, 0});
    sprite->setPosition(-100, 0);  // wholly off the canvas
    scene->addChild(sprite);
    DrawList points;
    collectDrawList(*scene, points);
    ASSERT_EQ(points.vertices().size(), 4u) << "no output, nothing to be outside of";
    EXPECT_FLOAT_EQ(points.vertices()[0].x, -100);
    EXPECT_FLOAT_EQ(points.vertices()[0].y, 0);

    // On an output twice the canvas, rows top down: the canvas's bottom left is the last row.
    sprite->setPosition(0, 0);
    DrawList pixels;
    // Both axes scale by 2 and y is flipped: canvas y = 0 lands at 768 x 2 = 1536, and the
    // sprite's top at y = 64 lands at (768 - 64) x 2 = 1408.
    collectDrawList(*scene, pixels, kCanvas, 2048, 1536);
    ASSERT_EQ(pixels.vertices().size(), 4u);
    const DrawVertex& bottomLeft = pixels.vertices()[0];
    const DrawVertex& topRight = pixels.vertices()[3];
    EXPECT_FLOAT_EQ(bottomLeft.x, 0);
    EXPECT_FLOAT_EQ(bottomLeft.y, 1536);
    EXPECT_FLOAT_EQ(topRight.x, 128);
    EXPECT_FLOAT_EQ(topRight.y, 1536 - 128);
    EXPECT_EQ(pixels.indices(), (std::vector<int>{0, 1, 2, 2, 1, 3})) << "four corners, indexed";
}

// The transform as the rules write it, worked out in double precision.
Vec2 expectedCorner(Vec2 position, Vec2 anchor, Size size, float sx, float sy, float degrees,
                    Vec2 local) {
    const double rad = degrees * std::numbers::pi / 180;
    // Scaling happens about the anchor, before the turn. For the corner (100, 50) at scale 2 x
    // -0.5, px = (100 - 25) x 2 = 150 and py = (50 - 37.5) x -0.5 = -6.25; a turn of 90 degrees
    // about (300, 200) then gives (293.75, 50).
    const double px = (local.x - anchor.x * size.width) * sx;
    const double py = (local.y - anchor.y * size.height) * sy;
    // Clockwise with y up.
    return {static_cast<float>(position.x + std::cos(rad) * px + std::sin(rad) * py),
            static_cast<float>(position.y - std::sin(rad) * px + std::cos(rad) * py)};
}

TEST_F(DrawListTest, CornersOfTurnedAndUnturnedNodesAreWhereTheRulesPutThem) {
    const Size size{100, 50};
    const Vec2 anchor{0.25f, 0.75f};
    // Covers a negative angle and one past two full turns: 725.5 is the same as 5.5 degrees.
    for (float degrees : {0.0f, 90.0f, 30.0f, -45.0f, 180.0f, 725.5f}) {
        for (auto [sx, sy] : {std::pair{1.0f, 1.0f}, std::pair{2.0f, -0.5f}}) {
            auto node = Node::create(timeline());
            node->setContentSize(size);
            node->setAnchor(anchor);
            node->setPosition(300, 200);
            node->setScale(sx, sy);
            node->setRotation(degrees);
            const Transform t = node->nodeToParentTransform();
            for (Vec2 local : {Vec2(0, 0), Vec2(100, 0), Vec2(0, 50), Vec2(100, 50)}) {
                const Vec2 want = expectedCorner({300, 200}, anchor, size, sx, sy, degrees, local);
                const Vec2 got = t.apply(local);
                // Unturned nodes are exact; turned ones within float rounding.
                const float slack = degrees == 0 ? 0.0f : 2e-4f;
                // A slack of 0 demands equality, which the formula can meet at 0 degrees because
                // the cosine is exactly 1 and the sine exactly 0.
                EXPECT_NEAR(got.x, want.x, slack) << degrees << " degrees, " << sx << "x" << sy;
                EXPECT_NEAR(got.y, want.y, slack) << degrees << " degrees, " << sx << "x" << sy;
            }
        }
    }
}

}  // namespace
}  // namespace engine
