// The pictures fit where the game places them: the dustbin's rim over the drop rectangle,
// the tools' reach, the Kids room object beside the tool rests, the level tiles and buttons.
#include <gtest/gtest.h>

#include <vector>

#include "asset_pack.h"

namespace {

using asset_pack::alphaAt;
using asset_pack::Box;
using asset_pack::loadPicture;

// The dustbin stands centred at (46, binY); trash thrown at the drop rectangle must fall into
// its opening, so the rim (its top edge) lies within the rectangle's height and the opaque rim
// spans the rectangle's width.
struct BinCase {
    const char* room;
    float binY;
    Box drop;
};

class DustbinOpening : public ::testing::TestWithParam<BinCase> {};

TEST_P(DustbinOpening, RimLiesOverTheDropRectangle) {
    const BinCase& c = GetParam();
    auto bin = loadPicture("B_PanelItem1.png");
    ASSERT_TRUE(bin);
    Box box = Box::anchored(46, c.binY, bin->w, bin->h, 0.5f, 0.5f);
    EXPECT_GE(box.y1, c.drop.y0) << c.room << ": the rim is below the drop rectangle";
    EXPECT_LE(box.y1, c.drop.y1) << c.room << ": the rim is above the drop rectangle";
    EXPECT_LE(box.x0, c.drop.x0) << c.room;
    EXPECT_GE(box.x1, c.drop.x1) << c.room;
    const int rimRows = 24;
    for (int x = static_cast<int>(c.drop.x0); x < static_cast<int>(c.drop.x1); ++x) {
        int col = static_cast<int>(x - box.x0);
        bool rim = false;
        for (int row = 0; row < rimRows && !rim; ++row) rim = alphaAt(bin.get(), col, row) > 0;
        EXPECT_TRUE(rim) << c.room << ": no rim above x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, DustbinOpening,
                         ::testing::Values(BinCase{"bathroom", 105, {36, 205, 86, 255}},
                                           BinCase{"kids room", 125, {36, 205, 86, 255}},
                                           BinCase{"bed room", 145, {36, 205, 86, 255}},
                                           BinCase{"garden", 125, {32, 215, 82, 265}}));

TEST(DustbinFront, SameBoxAsTheBinAndOpenAtTheTop) {
    auto bin = loadPicture("B_PanelItem1.png");
    auto front = loadPicture("B_PanelItem1_1.png");
    ASSERT_TRUE(bin && front);
    EXPECT_EQ(front->w, bin->w);
    EXPECT_EQ(front->h, bin->h);
    // The inside of the bin shows through (trash falls in behind the front) ...
    EXPECT_EQ(alphaAt(front.get(), front->w / 2, 10), 0);
    EXPECT_GT(alphaAt(bin.get(), bin->w / 2, 10), 0);
    // ... and the front wall covers the middle of the bin, where the trash sinks to.
    EXPECT_EQ(alphaAt(front.get(), front->w / 2, front->h / 2), 255);
}

TEST(WhiteDustTool, HeldAtItsBottomItReachesThePatch150PointsUp) {
    auto duster = loadPicture("B_PanelItem3.png");
    ASSERT_TRUE(duster);
    EXPECT_GE(duster->h, 150);  // the tool lands 150 points below the patch it hit
    EXPECT_LE(duster->h, 200);
    EXPECT_GE(duster->w, 50);
    EXPECT_LE(duster->w, 90);
    EXPECT_GT(alphaAt(duster.get(), duster->w / 2, duster->h - 12), 0);  // the handle
}

TEST(FloorTool, ItsHeadCoversTheWipeArea200PointsBelowTheFinger) {
    auto mop = loadPicture("B_PanelItem5.png");
    auto sponge = loadPicture("B_PanelItem4.png");
    ASSERT_TRUE(mop && sponge);
    // The finger holds the top-left corner; the wipe area is the sponge's box scaled by
    // 1.2 x 0.5, centred 200 points below the finger. In picture rows that is around row 200.
    const int halfW = static_cast<int>(sponge->w * 0.6f);
    const int halfH = static_cast<int>(sponge->h * 0.25f);
    EXPECT_GE(mop->h, 200 + halfH / 2);
    EXPECT_LE(mop->h, 250);
    int covered = 0;
    for (int y = 200 - halfH; y <= 200 + halfH && y < mop->h; ++y)
        for (int x = 0; x < halfW && x < mop->w; ++x) covered += alphaAt(mop.get(), x, y) > 0;
    EXPECT_GT(covered, halfW * halfH / 2) << "the mop head does not reach the wipe area";
    EXPECT_GT(alphaAt(mop.get(), 10, 8), 0) << "nothing to hold at the top-left corner";
}

TEST(KidsRoom, ObjectSevenOverlapsBothToolRests) {
    auto object = loadPicture("Kids_FixItem7.png");
    auto duster = loadPicture("B_PanelItem3.png");
    auto sponge = loadPicture("B_PanelItem4.png");
    ASSERT_TRUE(object && duster && sponge);
    Box item = Box::anchored(38, 96, object->w, object->h, 0.5f, 0.5f);
    EXPECT_TRUE(item.intersects(Box::anchored(46, 65, duster->w, duster->h, 0.5f, 0.0f)));
    EXPECT_TRUE(item.intersects(Box::anchored(46, 115, sponge->w, sponge->h, 0.5f, 0.5f)));
}

struct Placed {
    float x, y;
};
const std::vector<Placed> kTiles = {{156, 724}, {520, 726}, {881, 723}, {501, 481},
                                    {144, 233}, {503, 220}, {864, 229}};
const std::vector<Placed> kPlates = {{156, 724}, {520, 706}, {881, 723}, {501, 481},
                                     {144, 233}, {503, 210}, {864, 229}};

Box placedBox(const char* pattern, int level, const Placed& at) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, level);
    auto s = loadPicture(name);
    if (!s) return {0, 0, 0, 0};
    return Box::anchored(at.x, at.y, s->w, s->h, 0.5f, 1.0f);  // middle of the top edge
}

TEST(LevelScreen, TilesDoNotCoverEachOtherAndStayOnScreen) {
    std::vector<Box> tiles;
    for (int i = 0; i < 7; ++i) tiles.push_back(placedBox("Level%d.png", i + 1, kTiles[i]));
    for (int i = 0; i < 7; ++i) {
        EXPECT_GT(tiles[i].area(), 0) << "tile " << i + 1;
        EXPECT_GE(tiles[i].x0, 0) << "tile " << i + 1;
        EXPECT_LE(tiles[i].x1, 1024) << "tile " << i + 1;
        EXPECT_GE(tiles[i].y0, 0) << "tile " << i + 1;
        for (int j = i + 1; j < 7; ++j)
            EXPECT_FALSE(tiles[i].intersects(tiles[j])) << "tiles " << i + 1 << " and " << j + 1;
    }
}

TEST(LevelScreen, EachPlateSitsOnTheTopOfItsOwnTileOnly) {
    for (int i = 0; i < 7; ++i) {
        Box plate = placedBox("LevelName%d.png", i + 1, kPlates[i]);
        Box tile = placedBox("Level%d.png", i + 1, kTiles[i]);
        EXPECT_TRUE(plate.intersects(tile)) << "plate " << i + 1;
        EXPECT_GT(plate.y0, (tile.y0 + tile.y1) / 2) << "plate " << i + 1 << " is not at the top";
        for (int j = 0; j < 7; ++j) {
            if (j == i) continue;
            EXPECT_FALSE(plate.intersects(placedBox("Level%d.png", j + 1, kTiles[j])))
                << "plate " << i + 1 << " covers tile " << j + 1;
        }
    }
}

TEST(LevelScreen, HomeButtonCoversLittleOfTheFirstTile) {
    auto home = loadPicture("home.png");
    ASSERT_TRUE(home);
    Box button = Box::anchored(70, 698, home->w, home->h, 0.5f, 0.5f);
    Box tile = placedBox("Level%d.png", 1, kTiles[0]);
    EXPECT_LT(button.overlapArea(tile), 0.15f * tile.area());
}

TEST(MainScreen, BottomButtonsDoNotTouch) {
    const char* names[] = {"share.png", "more-appss.png", "Sound-On.png"};
    const float xs[] = {421, 521, 621};
    std::vector<Box> boxes;
    for (int i = 0; i < 3; ++i) {
        auto s = loadPicture(names[i]);
        ASSERT_TRUE(s) << names[i];
        boxes.push_back(Box::anchored(xs[i], 74, s->w, s->h, 0.5f, 0.5f));
    }
    EXPECT_FALSE(boxes[0].intersects(boxes[1]));
    EXPECT_FALSE(boxes[1].intersects(boxes[2]));
}

TEST(MainScreen, RaysReachBeyondThePlayButton) {
    auto play = loadPicture("MS_play-button.png");
    auto rays = loadPicture("MS_rays.png");
    ASSERT_TRUE(play && rays);
    EXPECT_GT(rays->w, play->w + 80);
    EXPECT_GT(rays->h, play->h + 80);
}

}  // namespace
