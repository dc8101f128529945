// Hints: when they first show, that each keeps one endless spin however long the child idles,
// and which hints a pick, a throw and a place hide.
#include <gtest/gtest.h>

#include <cmath>

#include "room_player.h"

using engine::Sprite;
using engine::Vec2;

class HintsTest : public RoomPlayer {
protected:
    std::vector<Sprite*> itemHints() {
        std::vector<Sprite*> hints;
        for (auto& h : room().DustbinItemIndication) hints.push_back(h.get());
        for (auto& h : room().FixItemIndication) hints.push_back(h.get());
        return hints;
    }
    bool anyHintShows() {
        for (Sprite* h : itemHints())
            if (h->isVisible() && h->opacity() > 0) return true;
        return false;
    }
    // Degrees a hint turns in one second (mod 360 would hide a doubled speed, so step it).
    float turnPerSecond(Sprite* hint) {
        float turned = 0;
        for (int i = 0; i < 60; ++i) {
            const float before = hint->rotation();
            frames(1);
            float d = std::fmod(hint->rotation() - before + 720.0f, 360.0f);
            turned += d;
        }
        return turned;
    }
};

TEST_F(HintsTest, FirstHintsShowBetweenSevenAndNineSecondsInAnIdleRoom) {
    open(1);
    float firstShown = -1;
    for (int frame = 1; frame <= 60 * 10 && firstShown < 0; ++frame) {
        frames(1);
        if (anyHintShows()) firstShown = frame * kStep;
    }
    EXPECT_GE(firstShown, 7.0f);
    EXPECT_LE(firstShown, 9.0f);
    // Every pending item got its flash from the first run.
    for (Sprite* h : itemHints()) EXPECT_GT(h->numberOfRunningActions(), 0);
}

TEST_F(HintsTest, EachHintKeepsOneSpinHoweverManyRunsGoBy) {
    Room& r = open(1);
    advance(60.0f);  // twelve runs every 5 s
    for (Sprite* h : itemHints()) {
        // One spin and at most the flashes of two overlapping runs.
        EXPECT_LE(h->numberOfRunningActions(), 3);
    }
    EXPECT_NEAR(turnPerSecond(r.DustbinItemIndication[0]), 60.0f, 0.5f);
    EXPECT_NEAR(turnPerSecond(r.FixItemIndication[9]), 60.0f, 0.5f);

    // After a pick and a return the runs come every 3 s; still one spin each.
    press(centre(r.DustbinItem[9]->boundingBox()));
    lift({600, 700});
    for (Sprite* h : itemHints()) EXPECT_EQ(h->numberOfRunningActions(), 0);
    EXPECT_EQ(r.TargetIndication->opacity(), 0);
    advance(30.0f);
    EXPECT_NEAR(turnPerSecond(r.FixItemIndication[0]), 60.0f, 0.5f);
}

TEST_F(HintsTest, PickHidesEveryItemHintAndFinishedItemsNeverShowOneAgain) {
    Room& r = openReady(1);
    advance(6.5f);  // the first run's flashes are pending or showing
    ASSERT_GT(r.DustbinItemIndication[0]->numberOfRunningActions(), 0);
    throwAway(0);
    putBack(0);
    for (Sprite* h : itemHints()) {
        EXPECT_EQ(h->opacity(), 0);
        EXPECT_EQ(h->numberOfRunningActions(), 0);
    }
    EXPECT_TRUE(r.isScheduled("ShowIndication"));  // LevelComplete starts the 3 s runs
    for (int frame = 0; frame < 60 * 12; ++frame) {
        frames(1);
        ASSERT_FALSE(r.DustbinItemIndication[0]->isVisible());
        ASSERT_FALSE(r.FixItemIndication[0]->isVisible());
        ASSERT_EQ(r.FixItemIndication[0]->numberOfRunningActions(), 0);
    }
    EXPECT_GT(r.DustbinItemIndication[1]->numberOfRunningActions(), 0);
}

TEST_F(HintsTest, ToolShowsOnlyTheHintsOfDirtStillThere) {
    Room& r = openReady(1);
    putAllBack();
    throwAllTrash();
    hitWhite(1);
    hitWhite(3);
    press(freePointIn(r.PanelItem[Room::kWhiteTool]->boundingBox(), {}));
    EXPECT_EQ(r.WhiteDustIndication[1]->opacity(), 0);
    EXPECT_EQ(r.WhiteDustIndication[2]->opacity(), 255);
    EXPECT_EQ(r.WhiteDustIndication[3]->opacity(), 0);
    EXPECT_EQ(r.WhiteDustIndication[4]->opacity(), 255);
    EXPECT_EQ(r.WallDustIndication[1]->opacity(), 0);
    lift({600, 700});
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(r.WhiteDustIndication[k]->opacity(), 0);
}
