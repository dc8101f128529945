// Fix items: the upright copy in hand, the blinking silhouette, the exact place-point test, the
// return with its 0.5 s hold, and the Kids room's object that lies among the tools.
#include <gtest/gtest.h>

#include "room_player.h"

using engine::Rect;
using engine::Vec2;

class FixItemsTest : public RoomPlayer {
protected:
    Vec2 onObject(size_t j) {
        std::vector<Rect> avoid = buttonAndToolBoxes();
        for (auto& trash : room().DustbinItem) avoid.push_back(trash->boundingBox());
        for (size_t e = 0; e < j; ++e) avoid.push_back(room().FixItem[e]->boundingBox());
        return freePointIn(room().FixItem[j]->boundingBox(), avoid);
    }
};

TEST_F(FixItemsTest, PickHidesTheObjectAndBlinksItsSilhouetteAtThePlace) {
    Room& r = openReady(1);
    const Vec2 at = onObject(5);
    press(at);
    ASSERT_EQ(r.SelectedFixItem, 5);
    EXPECT_TRUE(r.IsDragging);
    EXPECT_EQ(r.FixItem[5]->opacity(), 0);
    EXPECT_EQ(r.FixItemCopy[5]->position(), at);
    EXPECT_EQ(r.FixItemCopy[5]->localZOrder(), 10);
    EXPECT_EQ(r.FixItemCopy[5]->rotation(), 0);
    EXPECT_EQ(r.TargetIndication->position(), Vec2(176, 549));
    EXPECT_EQ(r.FixItemPlace[5]->color(), (engine::Color3B{0, 0, 0}));
    advance(0.5f - kStep);
    EXPECT_NEAR(r.FixItemPlace[5]->opacity(), 150, 1);
    advance(0.5f);
    EXPECT_EQ(r.FixItemPlace[5]->opacity(), 0);
}

// The carried copy must cover the place point itself: its box one point short of it does not
// count, one point over it does.
TEST_F(FixItemsTest, GoesInPlaceWhenTheCopysBoxContainsThePlacePoint) {
    Room& r = openReady(1);
    press(onObject(1));
    const Vec2 place = r.FixItemPlace[1]->position();
    const float halfHeight = r.FixItemCopy[1]->contentSize().height / 2;
    slide(place - Vec2(0, 100) + Vec2(0, halfHeight + 1));
    EXPECT_EQ(r.BoxItemCount, 0);
    slide(place - Vec2(0, 100) + Vec2(0, halfHeight - 1));
    EXPECT_EQ(r.BoxItemCount, 1);
    EXPECT_EQ(r.SelectedFixItem, -1);
    EXPECT_EQ(r.FixItemPlace[1]->tag(), 2);
    EXPECT_EQ(r.FixItemPlace[1]->opacity(), 255);
    EXPECT_EQ(r.FixItemPlace[1]->color(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(r.FixItemCopy[1]->position(), Room::kParked);
    EXPECT_FALSE(r.FixItemIndication[1]->isVisible());
    EXPECT_EQ(audio().count("playEffect", "rock pieces put.mp3"), 1);
    EXPECT_TRUE(logs().contains("itemcount1"));
    lift({600, 600});
    // Only the common touch end: no return, no hold, the object stays in place.
    EXPECT_TRUE(r.TouchListener->isEnabled());
    EXPECT_EQ(r.FixItem[1]->opacity(), 0);
    press(onObject(1));
    EXPECT_EQ(r.SelectedFixItem, -1);
}

TEST_F(FixItemsTest, LetGoElsewhereItFliesBackAndTouchIsHeldOffForHalfASecond) {
    Room& r = openReady(1);
    const Vec2 at = onObject(0);
    press(at);
    slide({600, 650});
    lift({600, 650});
    EXPECT_EQ(r.SelectedFixItem, -1);
    EXPECT_FALSE(r.TouchListener->isEnabled());
    EXPECT_EQ(r.FixItemPlace[0]->opacity(), 0);
    advance(0.2f);
    EXPECT_EQ(r.FixItemCopy[0]->position(), Room::kParked);  // landed, then parked
    EXPECT_EQ(r.FixItem[0]->opacity(), 0);
    advance(0.05f);
    EXPECT_EQ(r.FixItem[0]->opacity(), 255);  // shows again 0.23 s after the let-go
    press(at);
    EXPECT_EQ(r.SelectedFixItem, -1);
    lift(at);
    advance(0.25f);
    press(at);
    EXPECT_EQ(r.SelectedFixItem, 0);
}

// Object 6 lies at (38, 96), where the white dust tool's box reaches once it rests at (46, 65).
TEST_F(FixItemsTest, ObjectAmongTheToolsIsCarriedWhileTheToolStaysSelected) {
    Room& r = openReady(1);
    throwAllTrash();
    const Rect object = r.FixItem[6]->boundingBox();
    const Rect tool = r.PanelItem[Room::kWhiteTool]->boundingBox();
    ASSERT_TRUE(object.intersects(tool));
    const Rect both{std::max(object.minX(), tool.minX()), std::max(object.minY(), tool.minY()),
                    std::min(object.maxX(), tool.maxX()) - std::max(object.minX(), tool.minX()),
                    std::min(object.maxY(), tool.maxY()) - std::max(object.minY(), tool.minY())};
    const Vec2 at = centre(both);
    press(at);
    EXPECT_EQ(r.SelectedFixItem, 6);
    EXPECT_EQ(r.SelectedTool, Room::kWhiteTool);
    slide({500, 650});  // the object's moves come first
    EXPECT_EQ(r.FixItemCopy[6]->position(), Vec2(500, 750));
    EXPECT_EQ(r.PanelItem[Room::kWhiteTool]->position(), r.PanelItemPos[Room::kWhiteTool]);
    lift({500, 650});
    EXPECT_EQ(r.SelectedTool, Room::kWhiteTool);
    advance(0.6f);
    // A later touch anywhere brings the tool under that finger.
    press({600, 700});
    slide({600, 690});
    EXPECT_EQ(r.PanelItem[Room::kWhiteTool]->position(), Vec2(600, 790));
    lift({600, 690});
    EXPECT_EQ(r.SelectedTool, -1);
}
