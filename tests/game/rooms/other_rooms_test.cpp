// The six rooms after the Kids room: what each does differently, played in the room itself on
// the tall-screen layout every device gets (side shift 130, layer squeezed to 0.8 in x).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "game/app/globals.h"
#include "game/rooms/rooms.h"
#include "room_player.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kShift = 130;

// What the rooms' descriptions say, written out independently of the rooms' tables.
struct RoomCase {
    int level;
    const char* name;
    size_t trash, objects, white, wall, floor;
    float dustbinY;
    Vec2 toolRest[3];  // in the room layer, side shift applied
    Vec2 menu, video, next;
    int whiteZ, wallZ, floorZ;
    Rect mouth;  // in the room layer
    Vec2 sinkPoint;
    float shrinkSeconds;
    const char* throwLog;  // with the new item count, or null
    const char* placeLog;  // with the new count of objects in place, or null
    const char* touchLog;
    int firstTouchNumber;
    int nextLevel;
};

constexpr Vec2 kTopMenu{60 - kShift, 708}, kTopVideo{160 - kShift, 708},
    kTopNext{964 + kShift, 708};
constexpr Rect kMouth{36 - kShift, 205, 50, 50};
constexpr Vec2 kSink{36 - kShift, 100};
constexpr Vec2 kParked{100000, 100000};
constexpr const char* kKidsTouchLog = "BoxItemPos[%d]=Vec2(%0.2f,%0.2f);";
constexpr const char* kPosTouchLog = "pos[%d]=Vec2(%0.2f,%0.2f);";

// clang-format off
const std::vector<RoomCase>& roomCases() {
    static const std::vector<RoomCase> cases = {
        // level, class, trash, objects, white, wall, floor, dustbin y, tool rests,
        // menu, video, next, dust z (white, wall, floor), mouth, sink point, shrink time,
        // throw log, place log, touch log and its first number, next level
        {2, "BedRoom", 10, 10, 4, 4, 4, 145, {{46, 95}, {46, 115}, {46, 315}},
         kTopMenu, kTopVideo, kTopNext, 2, 2, 2, kMouth, kSink, 1.0f,
         nullptr, nullptr, kKidsTouchLog, 0, 3},
        {3, "LivingRoom", 10, 13, 4, 4, 7, 145, {{46 - kShift, 75}, {46 - kShift, 95}, {46 - kShift, 305}},
         {964 + kShift, 708}, {964 + kShift, 608}, {964 + kShift, 508}, 3, 3, 3, kMouth, kSink, 1.0f,
         nullptr, nullptr, kKidsTouchLog, 0, 4},
        {4, "Garden", 10, 10, 2, 2, 2, 125, {{46 - kShift, 65}, {46 - kShift, 65}, {46 - kShift, 315}},
         kTopMenu, kTopVideo, kTopNext, 2, 2, 2, {32 - kShift, 215, 50, 50}, {36 - kShift, 180}, 0.5f,
         "ItemCount %d", "BoxItemCount%d", kPosTouchLog, 0, 5},
        {5, "Kitchen", 10, 10, 3, 2, 2, 125, {{46 - kShift, 65}, {46 - kShift, 65}, {46 - kShift, 315}},
         kTopMenu, kTopVideo, kTopNext, 4, 4, 4, kMouth, kSink, 1.0f,
         "ItemCount %d", "itemcount%d", kPosTouchLog, 0, 6},
        {6, "Bathroom", 10, 10, 4, 4, 12, 105, {{46 - kShift, 115}, {46 - kShift, 115}, {46 - kShift, 315}},
         kTopMenu, kTopVideo, kTopNext, 3, 3, 3, kMouth, kSink, 1.0f,
         nullptr, "itemcount%d", kPosTouchLog, 1, 7},
        {7, "Toilet", 10, 10, 4, 4, 12, 105, {{46 - kShift, 115}, {46 - kShift, 115}, {46 - kShift, 315}},
         kTopMenu, kTopVideo, kParked, 3, 3, 3, kMouth, kSink, 1.0f,
         nullptr, "itemcount%d", kPosTouchLog, 1, 0},
    };
    return cases;
}
// clang-format on

void PrintTo(const RoomCase& c, std::ostream* out) {
    *out << c.name;
}

// Positions reached by a move-to are exact only to float rounding.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

std::string format(const char* pattern, int n) {
    char line[64];
    std::snprintf(line, sizeof line, pattern, n);
    return line;
}

int linesStartingWith(const engine::LogCapture& logs, const std::string& prefix) {
    int n = 0;
    for (const std::string& line : logs.lines()) n += line.rfind(prefix, 0) == 0;
    return n;
}

// One room open on the tall-screen layout, played by the touches a child would make.
class RoomTest : public RoomPlayer, public ::testing::WithParamInterface<RoomCase> {
protected:
    void SetUp() override {
        RoomPlayer::SetUp();
        isIphone5 = true;
    }

    const RoomContent& content() { return room().content(); }
    Vec2 toolCentre(int slot) { return centre(room().PanelItem[slot]->boundingBox()); }
    // A point on object j that no button, tool, lying trash or earlier object would claim.
    Vec2 freePointOnObject(size_t j) {
        std::vector<Rect> avoid = buttonAndToolBoxes();
        for (auto& item : room().DustbinItem)
            if (item->scaleX() > 0) avoid.push_back(item->boundingBox());
        for (size_t e = 0; e < j; ++e)
            if (room().FixItemPlace[e]->tag() != 2)
                avoid.push_back(room().FixItem[e]->boundingBox());
        return freePointIn(room().FixItem[j]->boundingBox(), avoid);
    }
    void playAllButLastFloorStain() {
        putAllBack();
        throwAllTrash();
        cleanAllWhite();
        cleanAllWall();
        for (int k = 1; k < static_cast<int>(content().floorDust.size()); ++k)
            clean(Room::kFloorTool, k);
        advance(0.5f);
    }
};

std::string caseName(const ::testing::TestParamInfo<RoomCase>& info) {
    return info.param.name;
}

TEST_P(RoomTest, BuildsItsCountsOfItemsAndPatches) {
    const RoomCase& c = GetParam();
    openReady(c.level);
    EXPECT_EQ(room().DustbinItem.size(), c.trash);
    EXPECT_EQ(room().FixItem.size(), c.objects);
    EXPECT_EQ(room().FixItemPlace.size(), c.objects);
    // Patches are used from entry 1; the entry after the last stays empty.
    auto used = [](engine::Sprite* const* patches) {
        size_t n = 0;
        while (patches[n + 1]) ++n;
        return n;
    };
    EXPECT_EQ(used(room().WhiteDust), c.white);
    EXPECT_EQ(used(room().WallDust), c.wall);
    EXPECT_EQ(used(room().FloorDust), c.floor);
    EXPECT_EQ(room().WhiteDust[1]->localZOrder(), c.whiteZ);
    EXPECT_EQ(room().WallDust[1]->localZOrder(), c.wallZ);
    EXPECT_EQ(room().FloorDust[1]->localZOrder(), c.floorZ);
    // White dust lies at a random tilt in every one of these rooms; stains lie straight.
    for (int k = 1; k <= 2; ++k) {
        EXPECT_GE(room().WhiteDust[k]->rotation(), 60);
        EXPECT_LT(room().WhiteDust[k]->rotation(), 360);
    }
    EXPECT_EQ(room().WallDust[1]->rotation(), 0);
    EXPECT_EQ(room().FloorDust[1]->rotation(), 0);
}

TEST_P(RoomTest, PanelAndHeadUpButtonsStandInTheirPlaces) {
    const RoomCase& c = GetParam();
    openReady(c.level);
    expectNear(room().PanelItem[Room::kDustbinSlot]->position(), {46 - kShift, c.dustbinY});
    expectNear(room().DustbinFront->position(), {46 - kShift, c.dustbinY});
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(room().PanelItemPos[2 + t], c.toolRest[t]);
        EXPECT_EQ(room().PanelItem[2 + t]->position(), (c.toolRest[t] - Vec2{1000, 0}));
    }
    EXPECT_EQ(room().MenuButton->position(), c.menu);
    EXPECT_EQ(room().VideoButton->position(), c.video);
    EXPECT_EQ(room().NextButton->position(), c.next);
    EXPECT_EQ(room().NextButton->scaleX(), 0);
}

// The mouth is found by its edges: an item whose box stops one point short of the mouth's right
// or top edge is thrown away, one whose box starts one point beyond them is not.
TEST_P(RoomTest, ThrowsTrashThatTouchesItsMouthAndSinksItToItsPoint) {
    const RoomCase& c = GetParam();
    openReady(c.level);
    engine::Sprite& item = *room().DustbinItem[0];
    press(item.position());
    auto placeBoxAt = [&](float minX, float minY) {
        const Rect box = item.boundingBox();
        const Vec2 to = item.position() + Vec2{minX - box.minX(), minY - box.minY()};
        slide(to - Vec2{0, 100});
    };
    placeBoxAt(c.mouth.maxX() + 1, c.mouth.minY());
    placeBoxAt(c.mouth.minX(), c.mouth.maxY() + 1);
    EXPECT_EQ(room().ItemCount, 0) << "thrown beside the mouth";
    placeBoxAt(c.mouth.maxX() - 1, c.mouth.maxY() - 1);
    EXPECT_EQ(room().ItemCount, 1);
    EXPECT_EQ(item.localZOrder(), 8) << "a thrown item sinks at z 8 in every room, the kitchen too";
    lift(item.position());

    advance(0.6f);
    expectNear(item.position(), c.sinkPoint);
    EXPECT_NEAR(item.scaleX(), std::max(0.0f, 1 - 0.6f / c.shrinkSeconds), 0.04f);
    if (c.throwLog) {
        EXPECT_EQ(logs().count(format(c.throwLog, 1)), 1);
    } else {
        EXPECT_EQ(linesStartingWith(logs(), "ItemCount"), 0);
    }
    EXPECT_EQ(logs().count("item count1"), 1);
}

TEST_P(RoomTest, LogsAnObjectPutInPlaceInItsOwnWay) {
    const RoomCase& c = GetParam();
    openReady(c.level);
    putBack(0);
    EXPECT_EQ(room().BoxItemCount, 1);
    EXPECT_EQ(room().FixItemPlace[0]->tag(), 2);
    if (c.placeLog) {
        EXPECT_EQ(logs().count(format(c.placeLog, 1)), 1);
    } else {
        EXPECT_EQ(linesStartingWith(logs(), "itemcount"), 0);
        EXPECT_EQ(linesStartingWith(logs(), "BoxItemCount") - 1, 0) << "only the family's line";
    }
    EXPECT_EQ(logs().count("BoxItemCount count1"), 1);
}

TEST_P(RoomTest, NumbersItsTouchEndLogLinesFromItsFirstNumber) {
    const RoomCase& c = GetParam();
    openReady(c.level);
    tap(canvas({512, 760}));
    tap(canvas({512, 760}));
    char first[64], second[64];
    std::snprintf(first, sizeof first, c.touchLog, c.firstTouchNumber, 512.0, 760.0);
    std::snprintf(second, sizeof second, c.touchLog, c.firstTouchNumber + 1, 512.0, 760.0);
    EXPECT_EQ(logs().count(first), 1);
    EXPECT_EQ(logs().count(second), 1);
}

// Every count must be reached: one floor stain short, nothing celebrates and the floor tool stays
// in the panel; the last stain completes the room once, and the next button leads on (the
// toilet's, parked out of reach, never does).
TEST_P(RoomTest, IsCompleteWithEveryCountAndItsNextButtonLeadsOn) {
    const RoomCase& c = GetParam();
    openReady(c.level);
    const Vec2 nextPlace = c.level == 3 ? Vec2{964 + kShift, 508} : Vec2{964 + kShift, 708};
    tap(canvas(nextPlace));
    advance(2.0f);
    EXPECT_EQ(director().runningScene(), roomScene()) << "no next button before completion";
    playAllButLastFloorStain();
    EXPECT_FALSE(room().isComplete());
    EXPECT_EQ(room().tag(), -1);
    EXPECT_EQ(room().NextButton->scaleX(), 0);
    EXPECT_EQ(room().FloorDustCount, static_cast<int>(c.floor - 1));
    expectNear(room().PanelItem[Room::kFloorTool]->position(), c.toolRest[2]);

    clean(Room::kFloorTool, static_cast<int>(c.floor));
    advance(0.5f);
    EXPECT_TRUE(room().isComplete());
    EXPECT_EQ(room().tag(), 1);
    EXPECT_EQ(room().ItemCount, static_cast<int>(c.trash));
    EXPECT_EQ(room().BoxItemCount, static_cast<int>(c.objects));
    EXPECT_EQ(room().WhiteDustCount, static_cast<int>(c.white));
    EXPECT_EQ(room().WallDustCount, static_cast<int>(c.wall));
    EXPECT_EQ(room().FloorDustCount, static_cast<int>(c.floor));
    EXPECT_EQ(audio().count("playEffect", "ViewDone.mp3"), 1);
    EXPECT_EQ(linesStartingWith(logs(), "walldust "), static_cast<int>(c.wall + c.floor));
    EXPECT_TRUE(logs().contains("item count10"));
    EXPECT_TRUE(logs().contains(format("BoxItemCount count%d", int(c.objects))));
    if (c.throwLog) {
        EXPECT_EQ(linesStartingWith(logs(), "ItemCount "), int(c.trash));
        EXPECT_TRUE(logs().contains(format(c.throwLog, int(c.trash))));
    }
    if (c.placeLog) {
        EXPECT_TRUE(logs().contains(format(c.placeLog, int(c.objects))));
    }

    tap(canvas(nextPlace));
    advance(2.0f);
    engine::Scene* now = director().runningScene();
    ASSERT_NE(now, nullptr);
    if (c.nextLevel == 0) {
        EXPECT_EQ(now, roomScene()) << "the last room has nowhere to go";
        EXPECT_EQ(room().NextButton->position(), kParked);
        EXPECT_GT(room().NextButton->numberOfRunningActions(), 0) << "it pulses where it waits";
        return;
    }
    ASSERT_NE(now, roomScene());
    ASSERT_EQ(now->children().size(), 1u);
    const Room* next = dynamic_cast<const Room*>(now->children()[0].get());
    ASSERT_NE(next, nullptr);
    static RoomContent (*const kTables[])() = {nullptr,           kidsRoomContent, bedRoomContent,
                                               livingRoomContent, gardenContent,   kitchenContent,
                                               bathroomContent,   toiletContent};
    EXPECT_EQ(next->content().background, kTables[c.nextLevel]().background);
}

INSTANTIATE_TEST_SUITE_P(OtherRooms, RoomTest, ::testing::ValuesIn(roomCases()), caseName);

using KitchenTest = RoomTest;

TEST_F(KitchenTest, FixedAnglesForFourPiecesAndAnUntiltedSpider) {
    openReady(5);
    EXPECT_EQ(room().DustbinItem[4]->rotation(), 90);
    for (int j : {3, 4, 5}) EXPECT_EQ(room().FixItem[j]->rotation(), 0) << j;
    for (int j : {0, 1, 2, 6, 7, 8, 9}) EXPECT_GE(room().FixItem[j]->rotation(), 60) << j;
    ASSERT_NE(room().WhiteDust[3], nullptr) << "the spider";
    EXPECT_EQ(room().WhiteDust[3]->rotation(), 0);
}

TEST_F(KitchenTest, SeventhObjectGoesToItsPlaceWithOneTap) {
    openReady(5);
    const Vec2 at = freePointOnObject(6);
    press(at);
    EXPECT_EQ(room().BoxItemCount, 1);
    EXPECT_EQ(room().FixItemPlace[6]->tag(), 2);
    EXPECT_EQ(room().FixItemPlace[6]->opacity(), 255);
    EXPECT_EQ(room().FixItemPlace[6]->color(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(room().FixItem[6]->opacity(), 0);
    EXPECT_EQ(room().SelectedFixItem, -1);
    EXPECT_EQ(logs().count("itemcount1"), 1);
    EXPECT_EQ(audio().count("playEffect", "rock pieces put.mp3"), 0);
    // The drag that started there carries nothing.
    slide(at + Vec2{200, 200});
    EXPECT_EQ(room().FixItemCopy[6]->position(), kParked);
    lift(at + Vec2{200, 200});
    // Touch is not held off: the next object can be carried at once.
    const Vec2 next = freePointOnObject(0);
    press(next);
    EXPECT_EQ(room().SelectedFixItem, 0);
    lift(next);
}

// A tool resting under the finger is selected along with an object that is picked up, but not
// with the one-tap object.
TEST_F(KitchenTest, ToolUnderTheOneTapObjectIsNotPicked) {
    openReady(5);
    throwAllTrash();
    engine::Sprite& tool = *room().PanelItem[Room::kWhiteTool];
    auto putToolUnder = [&](Vec2 point) {
        tool.setPosition(point - Vec2{0, 20});  // hangs from the middle of its bottom edge
        ASSERT_TRUE(tool.boundingBox().contains(point));
    };
    const Vec2 first = freePointOnObject(0);
    putToolUnder(first);
    press(first);
    EXPECT_EQ(room().SelectedFixItem, 0);
    EXPECT_EQ(room().SelectedTool, Room::kWhiteTool);
    lift(first);
    advance(0.6f);
    tapAt({512, 760});  // a touch on nothing sends the tool home and clears it
    advance(0.3f);
    ASSERT_EQ(room().SelectedTool, -1);

    const Vec2 oneTap = freePointOnObject(6);
    putToolUnder(oneTap);
    press(oneTap);
    EXPECT_EQ(room().FixItemPlace[6]->tag(), 2);
    EXPECT_EQ(room().SelectedTool, -1);
    lift(oneTap);
}

// The spider is cleaned as white patch 3: its hint shows with the white tool, and the soap
// tool waits until it is gone.
TEST_F(KitchenTest, SpiderIsTheThirdWhiteDustPatch) {
    openReady(5);
    putAllBack();
    throwAllTrash();
    hitWhite(1);
    hitWhite(2);
    EXPECT_EQ(room().WhiteDustCount, 2);
    press(toolCentre(Room::kWhiteTool));
    EXPECT_EQ(room().WhiteDustIndication[3]->opacity(), 255);
    EXPECT_EQ(room().WhiteDustIndication[1]->opacity(), 0) << "a cleared patch shows no hint";
    lift(toolCentre(Room::kWhiteTool));
    EXPECT_EQ(room().WhiteDustIndication[3]->opacity(), 0);
    advance(2.0f);
    EXPECT_EQ(room().PanelItem[Room::kWallTool]->position(),
              (room().PanelItemPos[3] - Vec2{1000, 0}));

    hitWhite(3);
    advance(0.5f);
    EXPECT_EQ(room().WhiteDust[3]->scaleX(), 0);
    EXPECT_EQ(room().WhiteDustCount, 3);
    expectNear(room().PanelItem[Room::kWallTool]->position(), room().PanelItemPos[3]);
}

TEST_F(KitchenTest, FirstWallStainHintSitsLeftOfItsCentre) {
    openReady(5);
    const engine::Size size = room().WallDust[1]->contentSize();
    EXPECT_EQ(room().WallDustIndication[1]->position(),
              (Vec2{size.width / 2 - 15, size.height / 2}));
    const engine::Size other = room().WallDust[2]->contentSize();
    EXPECT_EQ(room().WallDustIndication[2]->position(), (Vec2{other.width / 2, other.height / 2}));
}

using LivingRoomTest = RoomTest;

TEST_F(LivingRoomTest, DustHintsPulseInsteadOfTurning) {
    openReady(3);
    advance(0.1f);
    for (engine::Sprite* hint : {room().WhiteDustIndication[1], room().WallDustIndication[4],
                                 room().FloorDustIndication[7]}) {
        EXPECT_EQ(hint->rotation(), 0);
        EXPECT_LT(hint->scaleX(), 1);
        EXPECT_GE(hint->scaleX(), 0.9f);
    }
}

using GardenTest = RoomTest;

// Each planter is a back picture under the place markers and a front picture over them.
TEST_F(GardenTest, KabatsFrameThePlaceMarkers) {
    openReady(4);
    auto* garden = dynamic_cast<Garden*>(&room());
    ASSERT_NE(garden, nullptr);
    const Vec2 at[3] = {{}, {523, 114}, {549, 245}};
    const int placeZ = room().FixItemPlace[0]->localZOrder();
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(garden->Kabat[n][1], nullptr);
        ASSERT_NE(garden->Kabat[n][2], nullptr);
        EXPECT_EQ(garden->Kabat[n][1]->position(), at[n]);
        EXPECT_EQ(garden->Kabat[n][2]->position(), at[n]);
        EXPECT_LT(garden->Kabat[n][1]->localZOrder(), placeZ);
        EXPECT_GT(garden->Kabat[n][2]->localZOrder(), placeZ);
    }
    EXPECT_EQ(room().FixItem[7]->rotation(), 0) << "the eighth object lies upright";
    EXPECT_EQ(room().WhiteDustIndication[1]->localZOrder(), 14);
    EXPECT_EQ(room().PanelItem[Room::kFloorTool]->anchor(), (Vec2{0.5f, 1}));
}

}  // namespace
