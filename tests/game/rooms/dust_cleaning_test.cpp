// Dust cleaning: one hit per white patch with its 2.0 s hold, and the wall and floor stains
// that fade by 5 per overlapping move until 29 or less, with their sounds' cooldowns.
#include <gtest/gtest.h>

#include "room_player.h"

using engine::Sprite;
using engine::Vec2;

class DustCleaningTest : public RoomPlayer {
protected:
    void reachTools() {
        openReady(1);
        putAllBack();
        throwAllTrash();
    }
    Vec2 grip(int slot) { return freePointIn(room().PanelItem[slot]->boundingBox(), {}); }
};

TEST_F(DustCleaningTest, WhitePatchGoesWithOneHitAndTouchIsHeldOffForTwoSeconds) {
    reachTools();
    Room& r = room();
    Sprite* tool = r.PanelItem[Room::kWhiteTool];
    Sprite* patch = r.WhiteDust[2];
    press(grip(Room::kWhiteTool));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(r.WhiteDustIndication[k]->opacity(), 255);
    slide(patch->position() - Vec2(0, kHang));
    EXPECT_EQ(audio().count("playEffect", "tree tap.mp3"), 1);
    EXPECT_EQ(tool->position(), patch->position() - Vec2(0, 150));  // lands below the patch
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(r.WhiteDustIndication[k]->opacity(), 0);
    EXPECT_FALSE(r.TouchListener->isEnabled());
    lift(patch->position());  // not seen: no return
    EXPECT_EQ(r.SelectedTool, Room::kWhiteTool);

    advance(1.0f);
    EXPECT_EQ(patch->scaleX(), 0);
    EXPECT_EQ(r.WhiteDustCount, 1);
    advance(0.2f);
    EXPECT_EQ(tool->position(), r.PanelItemPos[Room::kWhiteTool]);  // back in the panel
    EXPECT_EQ(tool->rotation(), 0);                                 // the wiggle is over
    EXPECT_FALSE(r.TouchListener->isEnabled());
    advance(0.8f);
    EXPECT_TRUE(r.TouchListener->isEnabled());
    // Still selected: the first move of the next touch, wherever it began, brings it along.
    press({600, 700});
    slide({600, 690});
    EXPECT_EQ(tool->position(), Vec2(600, 790));
    lift({600, 690});
    EXPECT_EQ(r.SelectedTool, -1);
    EXPECT_TRUE(logs().countContaining("walldust") == 0);
}

// The shrink's finish sends the tool in hand back to the panel; with no tool in hand (the
// selection is -1) that step does nothing, and the patch still counts.
TEST_F(DustCleaningTest, WhitePatchFinishWithNoToolInHandMovesNoTool) {
    reachTools();
    Room& r = room();
    press(grip(Room::kWhiteTool));
    slide(r.WhiteDust[1]->position() - Vec2(0, kHang));
    lift(r.WhiteDust[1]->position());
    r.SelectedTool = -1;
    const Vec2 landed = r.PanelItem[Room::kWhiteTool]->position();
    advance(1.3f);
    EXPECT_EQ(r.WhiteDustCount, 1);
    EXPECT_EQ(r.PanelItem[Room::kWhiteTool]->position(), landed);
}

struct StainCase {
    const char* name;
    int slot;
    const char* sound;
    float cooldown;
};

void PrintTo(const StainCase& c, std::ostream* os) {
    *os << c.name;
}

class StainTest : public DustCleaningTest, public ::testing::WithParamInterface<StainCase> {
protected:
    Sprite* stain(int k) {
        return GetParam().slot == Room::kWallTool ? room().WallDust[k] : room().FloorDust[k];
    }
    // The finger over stain k: the soap tool's centre hangs 100 above it, the floor tool
    // wipes 200 below it.
    Vec2 over(int k, int wobble) {
        const Vec2 at = GetParam().slot == Room::kWallTool ? stain(k)->position() - Vec2(0, kHang)
                                                           : stain(k)->position() + Vec2(0, 200);
        return at + Vec2(wobble % 2 ? 2.0f : -2.0f, 0);
    }
    void reachStains() {
        reachTools();
        cleanAllWhite();
        if (GetParam().slot == Room::kFloorTool) cleanAllWall();
        advance(0.5f);
    }
};

// From 255, 45 overlapping moves leave a stain at 30, visible and uncounted; the 46th clears it.
TEST_P(StainTest, FortySixOverlappingMovesCleanAStain) {
    reachStains();
    Room& r = room();
    const int cleaned = GetParam().slot == Room::kWallTool ? r.WallDustCount : r.FloorDustCount;
    ASSERT_EQ(cleaned, 0);
    const int logged = logs().countContaining("walldust");  // the wall's, before the floor
    press(grip(GetParam().slot));
    ASSERT_EQ(r.SelectedTool, GetParam().slot);
    for (int i = 0; i < 45; ++i) {
        slide(over(1, i));
        // The floor tool wiggles only when it is not wiggling already.
        EXPECT_LE(r.PanelItem[GetParam().slot]->numberOfRunningActions(), 1);
    }
    EXPECT_EQ(stain(1)->opacity(), 30);
    slide({900, 700});  // away from every stain: nothing changes
    EXPECT_EQ(stain(1)->opacity(), 30);
    EXPECT_EQ(logs().countContaining("walldust"), logged);
    slide(over(1, 0));
    EXPECT_EQ(stain(1)->opacity(), 0);
    EXPECT_TRUE(logs().contains("walldust 1"));
    lift(over(1, 0));
}

// A rub over two stains for 1.5 s starts the sound at 0 s and again after the cooldown.
TEST_P(StainTest, RubSoundStartsAtMostOncePerCooldown) {
    reachStains();
    press(grip(GetParam().slot));
    const int moves = static_cast<int>(GetParam().cooldown * 60) + 10;
    for (int i = 0; i < moves; ++i) slide(over(i < 46 ? 1 : 2, i));
    EXPECT_EQ(audio().count("playEffect", GetParam().sound), 2);
    lift(over(2, 0));
}

INSTANTIATE_TEST_SUITE_P(
    WallAndFloor, StainTest,
    ::testing::Values(StainCase{"Wall", Room::kWallTool, "soap rub.mp3", 1.28f},
                      StainCase{"Floor", Room::kFloorTool, "perfume.mp3", 1.12f}),
    [](const ::testing::TestParamInfo<StainCase>& info) { return info.param.name; });

TEST_F(DustCleaningTest, LiftingTheFingerCutsTheRubSound) {
    reachTools();
    cleanAllWhite();
    advance(0.5f);
    Room& r = room();
    press(grip(Room::kWallTool));
    slide(r.WallDust[1]->position() - Vec2(0, kHang));
    ASSERT_EQ(audio().count("playEffect", "soap rub.mp3"), 1);
    const long rub = audio().calls.back().op == "playEffect" ? audio().calls.back().handle : -1;
    lift(r.WallDust[1]->position() - Vec2(0, kHang));
    bool stopped = false;
    for (auto& c : audio().calls) stopped = stopped || (c.op == "stopEffect" && c.handle == rub);
    EXPECT_TRUE(stopped);
}
