// Dustbin items: the pick, the drag 100 points above the finger, the throw on touching the
// mouth, the flight home and what the dustbin does meanwhile.
#include <gtest/gtest.h>

#include "game/app/globals.h"
#include "room_player.h"

using engine::Rect;
using engine::Vec2;

class DustbinItemsTest : public RoomPlayer {
protected:
    Rect mouth() { return {36 - room().SideShift, 205, 50, 50}; }
    // A touch point on trash i that no earlier item or button would take.
    Vec2 onTrash(size_t i) {
        std::vector<Rect> avoid = buttonAndToolBoxes();
        for (size_t e = 0; e < i; ++e) avoid.push_back(room().DustbinItem[e]->boundingBox());
        return freePointIn(room().DustbinItem[i]->boundingBox(), avoid);
    }
    int sparkles() {
        int n = 0;
        for (auto& c : audio().calls) n += c.op == "playEffect" && c.file.rfind("Sparkle_", 0) == 0;
        return n;
    }
};

TEST_F(DustbinItemsTest, PickTakesTheItemShowsTheTargetAtTheBinAndPulsesIt) {
    Room& r = openReady(1);
    ASSERT_TRUE(r.isScheduled("ShowIndication"));
    press(onTrash(3));
    EXPECT_EQ(r.SelectedDustbinItem, 3);
    EXPECT_TRUE(r.IsDragging);
    EXPECT_FALSE(r.isScheduled("ShowIndication"));
    EXPECT_EQ(r.TargetIndication->position(), r.PanelItem[Room::kDustbinSlot]->position());
    EXPECT_EQ(r.TargetIndication->opacity(), 255);
    EXPECT_EQ(audio().count("playEffect", "TapItem.mp3"), 1);
    frames(11);  // 0.2 s after the pick
    EXPECT_NEAR(r.PanelItem[Room::kDustbinSlot]->scaleX(), 1.1f, 1e-3);
    EXPECT_NEAR(r.DustbinFront->scaleX(), 1.1f, 1e-3);

    const Vec2 finger{600, 500};
    const float tilt = r.DustbinItem[3]->rotation();
    slide(finger);
    EXPECT_EQ(r.DustbinItem[3]->position(), finger + Vec2(0, 100));
    EXPECT_EQ(r.DustbinItem[3]->localZOrder(), 10);
    EXPECT_EQ(r.DustbinItem[3]->rotation(), tilt);  // keeps its tilt in hand
}

// Under one finger: two pieces of trash and an object. The first piece in list order is taken;
// the object is not (one item per touch, trash first).
TEST_F(DustbinItemsTest, OneTouchPicksTheFirstTrashUnderItAndNothingElse) {
    Room& r = openReady(1);
    const Vec2 at{600, 450};
    r.DustbinItem[7]->setPosition(at);
    r.DustbinItem[2]->setPosition(at);
    r.FixItem[0]->setPosition(at);
    press(at);
    EXPECT_EQ(r.SelectedDustbinItem, 2);
    EXPECT_EQ(r.SelectedFixItem, -1);
    EXPECT_EQ(r.FixItem[0]->opacity(), 255);
    slide({600, 300});
    EXPECT_EQ(r.DustbinItem[2]->position(), Vec2(600, 400));
    EXPECT_EQ(r.DustbinItem[7]->position(), at);
    EXPECT_EQ(r.FixItemCopy[0]->position(), Room::kParked);
}

TEST_F(DustbinItemsTest, ThrownTheMomentItsBoxTouchesTheMouthAndSinksIntoTheBin) {
    Room& r = openReady(1);
    engine::Sprite* item = r.DustbinItem[0];
    press(onTrash(0));
    const Vec2 first{300, 450};
    slide(first);
    // Shift the item so that its box ends one point below the mouth, then two points higher.
    const Rect box = item->boundingBox();
    const Vec2 toMouth{centre(mouth()).x - centre(box).x, mouth().minY() - 1 - box.maxY()};
    slide(first + toMouth);
    EXPECT_EQ(r.ItemCount, 0);
    slide(first + toMouth + Vec2(0, 2));
    EXPECT_EQ(r.ItemCount, 1);
    EXPECT_EQ(r.SelectedDustbinItem, -1);
    EXPECT_FALSE(r.IsDragging);
    EXPECT_FALSE(r.DustbinItemIndication[0]->isVisible());
    EXPECT_EQ(audio().count("playEffect", "put in dust bin.mp3"), 1);
    EXPECT_EQ(item->localZOrder(), 8);
    EXPECT_EQ(r.PanelItem[Room::kDustbinSlot]->scaleX(), 1.0f);
    EXPECT_TRUE(logs().contains("item count1"));
    EXPECT_EQ(sparkles(), 1);

    slide({700, 600});  // later moves of the same touch leave it alone
    advance(0.5f);
    EXPECT_EQ(item->position(), Vec2(36, 100));
    advance(0.5f);
    EXPECT_EQ(item->scaleX(), 0);
    lift({700, 600});
    press(Vec2(36, 100));  // a thrown item is never picked again
    EXPECT_EQ(r.SelectedDustbinItem, -1);
}

TEST_F(DustbinItemsTest, LetGoElsewhereItFliesHomeInAFifthOfASecondAndLiesUnderTheDirt) {
    Room& r = openReady(1);
    engine::Sprite* item = r.DustbinItem[2];
    const Vec2 at = onTrash(2);
    press(at);
    slide({600, 600});
    lift({600, 600});
    EXPECT_EQ(r.SelectedDustbinItem, -1);
    EXPECT_EQ(item->localZOrder(), 2);
    EXPECT_TRUE(r.isScheduled("ShowIndication"));
    EXPECT_EQ(r.TargetIndication->opacity(), 0);
    EXPECT_EQ(r.PanelItem[Room::kDustbinSlot]->numberOfRunningActions(), 0);
    // In flight it cannot be picked.
    press(at);
    EXPECT_EQ(r.SelectedDustbinItem, -1);
    lift(at);
    advance(0.2f);
    EXPECT_EQ(item->position(), r.DustbinItemPos[2]);
    press(at);
    EXPECT_EQ(r.SelectedDustbinItem, 2);
}

TEST_F(DustbinItemsTest, CancelledTouchReturnsTheItemAsALiftDoes) {
    Room& r = openReady(1);
    press(onTrash(4));
    slide({600, 600});
    cancel(canvas({600, 600}));
    frames(1);
    EXPECT_EQ(r.SelectedDustbinItem, -1);
    EXPECT_EQ(r.TargetIndication->opacity(), 0);
    EXPECT_TRUE(logs().contains("BoxItemPos[0]=Vec2(600.00,600.00);"));
    advance(0.2f);
    EXPECT_EQ(r.DustbinItem[4]->position(), r.DustbinItemPos[4]);
}

TEST_F(DustbinItemsTest, TenThrowsGiveTenSoundsAndSparklesAndTheBinMakesWayForTheFirstTool) {
    Room& r = openReady(1);
    for (size_t i = 0; i < r.DustbinItem.size(); ++i) throwAway(i);
    EXPECT_EQ(audio().count("playEffect", "put in dust bin.mp3"), 10);
    EXPECT_EQ(sparkles(), 10);
    engine::Sprite* bin = r.PanelItem[Room::kDustbinSlot];
    engine::Sprite* tool = r.PanelItem[Room::kWhiteTool];
    advance(0.45f);
    EXPECT_EQ(bin->position(), Vec2(46, 125));
    advance(1.1f);
    EXPECT_EQ(bin->position(), Vec2(-954, 125));
    EXPECT_EQ(r.DustbinFront->position(), Vec2(-954, 125));
    EXPECT_EQ(tool->position(), r.PanelItemPos[Room::kWhiteTool]);
}

TEST_F(DustbinItemsTest, OnATallScreenTheMouthMovesWithTheColumn) {
    isIphone5 = true;
    Room& r = openReady(1);
    EXPECT_EQ(r.PanelItem[Room::kDustbinSlot]->position(), Vec2(46 - 130, 125));
    engine::Sprite* item = r.DustbinItem[0];
    press(onTrash(0));
    // Over the Kids room's mouth without the shift: nothing.
    slide(Vec2(61, 230) - Vec2(0, 100));
    EXPECT_FALSE(item->boundingBox().intersects(mouth()));
    EXPECT_EQ(r.ItemCount, 0);
    slide(centre(mouth()) - Vec2(0, 100));
    EXPECT_EQ(r.ItemCount, 1);
    advance(0.5f);
    EXPECT_EQ(item->position(), Vec2(36 - 130, 100));
}
