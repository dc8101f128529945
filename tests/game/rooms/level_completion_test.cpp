// The room complete: one celebration, both counts logged after every finished task, the next
// button growing in and leading on.
#include <gtest/gtest.h>

#include "room_player.h"

using engine::Vec2;

class LevelCompletionTest : public RoomPlayer {};

TEST_F(LevelCompletionTest, KidsRoomPlayedThroughCelebratesOnceAndLogsEveryTask) {
    Room& r = openReady(1);
    playToCompletion();
    EXPECT_EQ(r.ItemCount, 10);
    EXPECT_EQ(r.BoxItemCount, 10);
    EXPECT_EQ(r.WhiteDustCount, 4);
    EXPECT_EQ(r.WallDustCount, 4);
    EXPECT_EQ(r.FloorDustCount, 4);
    EXPECT_EQ(r.tag(), 1);
    EXPECT_EQ(audio().count("playEffect", "ViewDone.mp3"), 1);
    // One pair of count lines per thrown item, per object put back and per dust kind finished.
    EXPECT_EQ(logs().countContaining("item count"), 10 + 10 + 3);
    EXPECT_EQ(logs().countContaining("BoxItemCount count"), 10 + 10 + 3);
    // The player puts the objects back first, then throws the trash, then cleans: the tenth
    // throw and the three dust kinds log "item count10"; from the tenth object on, every call
    // logs "BoxItemCount count10".
    EXPECT_EQ(logs().count("item count10"), 1 + 3);
    EXPECT_EQ(logs().count("BoxItemCount count10"), 1 + 10 + 3);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(logs().count("itemcount" + std::to_string(n)), 1);
    EXPECT_EQ(logs().countContaining("walldust "), 8);
}

// Objects can be put back at any time, so the last one can be what completes the room.
TEST_F(LevelCompletionTest, WhicheverTaskIsLastCelebratesAndTheNextButtonGrowsAndLeadsOn) {
    Room& r = openReady(1);
    for (size_t j = 0; j + 1 < r.FixItem.size(); ++j) putBack(j);
    throwAllTrash();
    cleanAllWhite();
    cleanAllWall();
    cleanAllFloor();
    EXPECT_EQ(r.tag(), -1);
    EXPECT_EQ(r.NextButton->scaleX(), 0);
    EXPECT_EQ(audio().count("playEffect", "ViewDone.mp3"), 0);
    putBack(r.FixItem.size() - 1);
    EXPECT_EQ(r.tag(), 1);
    EXPECT_EQ(audio().count("playEffect", "ViewDone.mp3"), 1);
    r.LevelComplete();  // a later call does not celebrate again
    EXPECT_EQ(audio().count("playEffect", "ViewDone.mp3"), 1);
    advance(1.0f);
    EXPECT_GE(r.NextButton->scaleX(), 1.0f);  // grown, and pulsing between 1.0 and 1.1
    EXPECT_GT(r.NextButton->numberOfRunningActions(), 0);

    // The next button has no busy test: two quick taps pulse it twice and show the ad twice.
    tapAt(r.NextButton->position());
    advance(0.1f);
    tapAt(r.NextButton->position());
    EXPECT_EQ(audio().count("playEffect", "TapButton.mp3"), 2);
    EXPECT_EQ(logs().countContaining("ShowFullScreenAd"), 2);
    advance(0.45f);
    frames(1);
    engine::Scene* next = director().runningScene();
    ASSERT_NE(next, roomScene());
    ASSERT_EQ(next->children().size(), 1u);
    auto* bedRoom = dynamic_cast<BedRoom*>(next->children()[0].get());
    ASSERT_NE(bedRoom, nullptr);
    EXPECT_EQ(bedRoom->content().background, "B_bg.png");
}
