// The game's area in a window of any size: the largest rectangle of the game's shape, centred.
#include "engine/platform/game_area.h"

#include <gtest/gtest.h>

using engine::fitGameArea;
using engine::GameArea;

namespace {

TEST(GameArea, IsTheLargestRectangleOfTheShapeCentred) {
    struct Case {
        int w, h, shapeW, shapeH;
        GameArea want;
    };
    const Case cases[] = {
        {1280, 768, 1280, 768, {0, 0, 1280, 768}},     // the shape itself: the whole window
        {2560, 1536, 1280, 768, {0, 0, 2560, 1536}},   // twice the shape
        {1920, 1080, 1280, 768, {60, 0, 1800, 1080}},  // a 16:9 screen: bars left and right
        {1024, 768, 1280, 768, {0, 77, 1024, 614}},    // 4:3: bars above and below (614.4)
        {1366, 768, 1280, 768, {43, 0, 1280, 768}},    // an odd bar width: the extra pixel right
        {768, 1024, 768, 1024, {0, 0, 768, 1024}},     // portrait
        {1024, 1024, 768, 1024, {128, 0, 768, 1024}},
        {2048, 600, 1024, 768, {624, 0, 800, 600}},
        {256, 192, 1280, 768, {0, 19, 256, 154}},  // the smallest window (153.6 rounds up)
        {0, 0, 1280, 768, {0, 0, 0, 0}},           // nothing to fit into
        {3, 1000, 5, 1, {0, 499, 3, 1}},           // never less than a pixel
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitGameArea(c.w, c.h, c.shapeW, c.shapeH), c.want)
            << c.w << "x" << c.h << " for " << c.shapeW << ":" << c.shapeH;
    }
}

TEST(GameArea, MapsWindowPointsOntoItself) {
    const GameArea a{60, 0, 1800, 1080};
    EXPECT_TRUE(a.contains({60, 0}));
    EXPECT_TRUE(a.contains({1859, 1079}));
    EXPECT_FALSE(a.contains({59, 500}));
    EXPECT_FALSE(a.contains({1860, 500}));
    EXPECT_FALSE(a.contains({500, 1080}));
    EXPECT_EQ(a.toArea({60, 10}), engine::Vec2(0, 10));
    EXPECT_EQ(a.toArea({10, 10}), engine::Vec2(-50, 10));
}

}  // namespace
