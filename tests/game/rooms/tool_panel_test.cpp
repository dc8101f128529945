// The tool panel: what slides in and out when, which tools a touch can pick, how each tool is
// held, and the return when the finger lifts.
#include <gtest/gtest.h>

#include "room_player.h"

using engine::Vec2;

class ToolPanelTest : public RoomPlayer {};

TEST_F(ToolPanelTest, DustbinSlidesInWhileTheToolsWaitOffScreenAndCannotBePicked) {
    Room& r = open(1);
    engine::Sprite* bin = r.PanelItem[Room::kDustbinSlot];
    EXPECT_EQ(bin->position(), Vec2(-954, 125));
    EXPECT_EQ(r.PanelItem[1]->position(), Room::kParked);
    EXPECT_EQ(r.PanelItem[Room::kWhiteTool]->position(), Vec2(-954, 65));
    EXPECT_EQ(r.PanelItem[Room::kWallTool]->position(), Vec2(-954, 115));
    EXPECT_EQ(r.PanelItem[Room::kFloorTool]->position(), Vec2(-954, 315));
    EXPECT_EQ(r.PanelItem[Room::kWhiteTool]->anchor(), Vec2(0.5f, 0));
    EXPECT_EQ(r.PanelItem[Room::kFloorTool]->anchor(), Vec2(0, 1));
    EXPECT_EQ(r.FloorWipeArea->localZOrder(), -100);
    advance(1.0f);
    EXPECT_EQ(bin->position(), Vec2(46, 125));
    EXPECT_EQ(r.DustbinFront->position(), Vec2(46, 125));
    advance(1.1f);
    for (int t = Room::kWhiteTool; t <= Room::kFloorTool; ++t) {
        tapAt(r.PanelItemPos[t] + Vec2(5, t == Room::kFloorTool ? -5.0f : 5.0f));
        EXPECT_EQ(r.SelectedTool, -1) << "slot " << t;
    }
}

// After the last patch of a kind the tool goes back, leaves in 0.2 s + 0.2 s, and the next one
// comes in over 1.0 s; after the floor nothing comes.
TEST_F(ToolPanelTest, EachToolLeavesWhenItsDirtIsDoneAndTheNextComesIn) {
    Room& r = openReady(1);
    putAllBack();
    throwAllTrash();
    for (int k = 1; k <= 3; ++k) hitWhite(k);
    engine::Sprite* white = r.PanelItem[Room::kWhiteTool];
    engine::Sprite* wall = r.PanelItem[Room::kWallTool];
    const Vec2 last = r.WhiteDust[4]->position() - Vec2(0, kHang);
    press(freePointIn(white->boundingBox(), {}));
    slide(last);
    lift(last);
    // The fourth patch shrinks for 1.0 s; then the white tool leaves and the soap tool comes.
    advance(0.95f);
    EXPECT_EQ(wall->position(), r.PanelItemPos[Room::kWallTool] - Vec2(1000, 0));
    EXPECT_EQ(r.SelectedTool, Room::kWhiteTool);
    advance(0.5f);
    EXPECT_EQ(white->position(), r.PanelItemPos[Room::kWhiteTool] - Vec2(1000, 0));
    EXPECT_EQ(r.SelectedTool, -1);
    EXPECT_GT(wall->numberOfRunningActions(), 0);
    advance(0.6f);
    EXPECT_EQ(wall->position(), r.PanelItemPos[Room::kWallTool]);
    cleanAllWall();
    EXPECT_EQ(r.PanelItem[Room::kWallTool]->position(),
              r.PanelItemPos[Room::kWallTool] - Vec2(1000, 0));
    EXPECT_EQ(r.PanelItem[Room::kFloorTool]->position(), r.PanelItemPos[Room::kFloorTool]);
    cleanAllFloor();
    EXPECT_EQ(r.PanelItem[Room::kFloorTool]->position(),
              r.PanelItemPos[Room::kFloorTool] - Vec2(1000, 0));
}

TEST_F(ToolPanelTest, ToolsHangAboveTheFingerButTheFloorToolIsHeldByItsCorner) {
    Room& r = openReady(1);
    putAllBack();
    throwAllTrash();
    cleanAllWhite();
    advance(0.5f);
    press(freePointIn(r.PanelItem[Room::kWallTool]->boundingBox(), {}));
    ASSERT_EQ(r.SelectedTool, Room::kWallTool);
    // Picking the soap tool shows the stains' hints and starts the bubbles, parked.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(r.WallDustIndication[k]->opacity(), 255);
    EXPECT_TRUE(r.SoapParticle->isActive());
    slide({500, 200});
    EXPECT_EQ(r.PanelItem[Room::kWallTool]->position(), Vec2(500, 300));
    EXPECT_EQ(r.SoapParticle->position(), Vec2(500, 260));
    lift({500, 200});
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(r.WallDustIndication[k]->opacity(), 0);
    EXPECT_FALSE(r.SoapParticle->isActive());
    EXPECT_EQ(r.SelectedTool, -1);
    advance(0.2f);
    EXPECT_EQ(r.PanelItem[Room::kWallTool]->position(), r.PanelItemPos[Room::kWallTool]);

    cleanAllWall();
    press(freePointIn(r.PanelItem[Room::kFloorTool]->boundingBox(), {}));
    ASSERT_EQ(r.SelectedTool, Room::kFloorTool);
    slide({500, 600});
    EXPECT_EQ(r.PanelItem[Room::kFloorTool]->position(), Vec2(500, 600));
    EXPECT_EQ(r.FloorWipeArea->position(), Vec2(500, 400));
    lift({500, 600});
}
