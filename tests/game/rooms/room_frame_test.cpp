// The room's frame: the input delay, the head-up buttons, the back key and its cooldown, the
// touch gate, the tall-screen layout and the touch-end log.
#include <gtest/gtest.h>

#include "engine/services/settings_store.h"
#include "game/app/globals.h"
#include "game/app/screen_setup.h"
#include "room_player.h"

using engine::KeyCode;
using engine::Vec2;

class RoomFrameTest : public RoomPlayer {
protected:
    // The scene the director runs once pending changes are applied.
    engine::Scene* shownScene() {
        frames(1);
        return director().runningScene();
    }
    bool roomIsShown() { return shownScene() == roomScene(); }
    Vec2 firstTrash() { return centre(room().DustbinItem[0]->boundingBox()); }
};

TEST_F(RoomFrameTest, IgnoresTouchesAndTheBackKeyForTheFirstTwoSeconds) {
    Room& r = open(1);
    advance(1.9f);
    press(firstTrash());
    EXPECT_EQ(r.SelectedDustbinItem, -1);
    lift(firstTrash());
    back();
    EXPECT_TRUE(roomIsShown());
    EXPECT_EQ(r.Background->numberOfRunningActions(), 0);

    advance(0.2f);
    press(firstTrash());
    EXPECT_EQ(r.SelectedDustbinItem, 0);
}

TEST_F(RoomFrameTest, MenuButtonPulsesThenFadesToTheLevelScreenAndIgnoresTapsWhileBusy) {
    Room& r = openReady(1);
    tapAt(r.MenuButton->position());
    advance(0.1f);
    tapAt(r.MenuButton->position());  // still pulsing: nothing
    EXPECT_EQ(audio().count("playEffect", "TapButton.mp3"), 1);
    advance(0.2f);
    EXPECT_TRUE(roomIsShown());
    advance(0.15f);
    engine::Scene* level = shownScene();
    ASSERT_NE(level, roomScene());
    ASSERT_FALSE(level->children().empty());
    EXPECT_EQ(dynamic_cast<Room*>(level->children()[0].get()), nullptr);
    EXPECT_TRUE(director().isFading());
}

TEST_F(RoomFrameTest, VideoButtonAsksForTheRewardedVideoAndStays) {
    Room& r = openReady(1);
    tapAt(r.VideoButton->position());
    EXPECT_EQ(audio().count("playEffect", "TapButton.mp3"), 1);
    EXPECT_FALSE(director().settings().getBool("isVideoClosed", true));
    advance(1.0f);
    EXPECT_TRUE(roomIsShown());
}

TEST_F(RoomFrameTest, NextButtonIsHiddenAtScaleZeroAndCannotBeHitBeforeCompletion) {
    Room& r = openReady(1);
    EXPECT_EQ(r.NextButton->scaleX(), 0);
    EXPECT_EQ(r.NextButton->position(), Vec2(964, 708));
    tapAt(r.NextButton->position());  // its exact centre: an empty box contains nothing
    advance(1.0f);
    EXPECT_EQ(audio().count("playEffect", "TapButton.mp3"), 0);
    EXPECT_EQ(r.NextButton->numberOfRunningActions(), 0);
    EXPECT_TRUE(roomIsShown());
}

TEST_F(RoomFrameTest, BackKeyFadesToTheLevelScreenOnceWithinItsCooldown) {
    Room& r = openReady(1);
    r.onKeyReleased(KeyCode::Unknown);
    EXPECT_EQ(r.Background->numberOfRunningActions(), 0);
    EXPECT_TRUE(roomIsShown());

    back();
    engine::Scene* level = shownScene();
    ASSERT_NE(level, roomScene());
    // A second press within 2 s (the dispatcher is off during the fade; call the handler).
    r.onKeyReleased(KeyCode::Back);
    EXPECT_EQ(shownScene(), level);
}

TEST_F(RoomFrameTest, BackKeyIsIgnoredWhileTheWallRubSoundCoolsDown) {
    Room& r = openReady(1);
    putAllBack();
    throwAllTrash();
    cleanAllWhite();
    // One rub over the first wall stain starts the sound and its 1.28 s cooldown.
    const Vec2 grip = freePointIn(r.PanelItem[Room::kWallTool]->boundingBox(), {});
    press(grip);
    slide(r.WallDust[1]->position() - Vec2(0, kHang));
    lift(r.WallDust[1]->position() - Vec2(0, kHang));
    ASSERT_EQ(audio().count("playEffect", "soap rub.mp3"), 1);
    back();
    EXPECT_TRUE(roomIsShown());
    advance(1.3f);
    back();
    EXPECT_FALSE(roomIsShown());
}

TEST_F(RoomFrameTest, HoldTouchOffRestartsWithTheNewLength) {
    Room& r = openReady(1);
    r.HoldTouchOFF(0.5f);
    advance(0.3f);
    r.HoldTouchOFF(1.0f);
    advance(0.5f);
    EXPECT_FALSE(r.TouchListener->isEnabled());
    press(firstTrash());
    EXPECT_EQ(r.SelectedDustbinItem, -1);
    lift(firstTrash());
    advance(0.5f);
    EXPECT_TRUE(r.TouchListener->isEnabled());
    press(firstTrash());
    EXPECT_EQ(r.SelectedDustbinItem, 0);
}

TEST_F(RoomFrameTest, TallScreenShiftsTheColumnsAndSqueezesTheLayerAboutTheCentre) {
    isIphone5 = true;
    Room& r = openReady(1);
    EXPECT_EQ(r.SideShift, 130);
    EXPECT_FLOAT_EQ(r.scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(r.scaleY(), 1.0f);
    EXPECT_EQ(r.MenuButton->position(), Vec2(-70, 708));
    EXPECT_NEAR(canvas(r.MenuButton->position()).x, 46.4f, 1e-3);
    // The tools of the Kids room rest without the shift.
    EXPECT_EQ(r.PanelItemPos[Room::kWhiteTool], Vec2(46, 65));
    // A finger on the button where the window shows it opens the level screen.
    down({46.4f, 708});
    frames(1);
    up({46.4f, 708});
    advance(0.5f);
    EXPECT_FALSE(roomIsShown());
}

TEST_F(RoomFrameTest, EveryTouchEndLogsItsPlaceInTheLayerNumberedFromZero) {
    isIphone5 = true;
    openReady(1);
    for (int i = 0; i < 2; ++i) {
        down({300, 740});  // above everything the child can pick
        frames(1);
        up({300, 740});
        frames(1);
    }
    // x 300 on the window is 512 + (300 - 512) / 0.8 = 247 in the squeezed layer.
    EXPECT_TRUE(logs().contains("BoxItemPos[0]=Vec2(247.00,740.00);"));
    EXPECT_TRUE(logs().contains("BoxItemPos[1]=Vec2(247.00,740.00);"));
    EXPECT_EQ(logs().countContaining("BoxItemPos["), 2);
}

struct LayoutCase {
    const char* name;
    int width, height;
    bool tall;
    Vec2 scale, background, menu, video, next;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RoomLayoutTest : public RoomFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RoomLayoutTest, HeadUpButtonsBackgroundAndBinFollowOrientationAndTallScreens) {
    const LayoutCase& c = GetParam();
    setWindow(c.width, c.height);
    isIphone5 = c.tall;
    Room& r = open(1);
    EXPECT_EQ(Vec2(r.scaleX(), r.scaleY()), c.scale);
    EXPECT_EQ(r.Background->position(), c.background);
    EXPECT_EQ(r.MenuButton->position(), c.menu);
    EXPECT_EQ(r.VideoButton->position(), c.video);
    EXPECT_EQ(r.NextButton->position(), c.next);
    EXPECT_EQ(r.NextButton->scaleX(), 0);
    for (engine::Sprite* button : {r.MenuButton, r.VideoButton, r.NextButton})
        EXPECT_EQ(button->localZOrder(), 100);
    advance(1.0f);
    EXPECT_EQ(r.PanelItem[Room::kDustbinSlot]->position(), Vec2(46 - r.SideShift, 125));
    // The room asks the host for the interstitial its next button will show.
    EXPECT_EQ(logs().countContaining("requestNewInterstitial"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RoomLayoutTest,
    ::testing::Values(
        LayoutCase{
            "Landscape", 1024, 768, false, {1, 1}, {512, 384}, {60, 708}, {160, 708}, {964, 708}},
        LayoutCase{"LandscapeTall",
                   1024,
                   768,
                   true,
                   {0.8f, 1},
                   {512, 384},
                   {-70, 708},
                   {30, 708},
                   {1094, 708}},
        LayoutCase{
            "Portrait", 768, 1024, false, {1, 1}, {384, 512}, {60, 964}, {160, 964}, {708, 964}},
        LayoutCase{"PortraitTall",
                   768,
                   1024,
                   true,
                   {1, 0.8f},
                   {384, 512},
                   {-70, 964},
                   {30, 964},
                   {838, 964}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// A table larger than the room's fixed arrays is refused: the scene comes without a room, and
// the log names the room by its background.
class OversizedRoom : public Room {
public:
    OversizedRoom() : Room(withTwelveWhitePatches()) {}

private:
    static RoomContent withTwelveWhitePatches() {
        RoomContent c = kidsRoomContent();
        c.whiteDust.assign(12, c.whiteDust.front());
        return c;
    }
};

TEST_F(RoomFixture, TableLargerThanTheRoomsArraysGivesAnEmptyScene) {
    engine::Ref<engine::Scene> scene = sceneWithLayer<OversizedRoom>();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_TRUE(logs().contains("room \"Kids_bg.png\": its table does not fit the room's arrays"));
}
