/*
 * Drives the level screen by taps and the back key and checks where it leads, how long that takes
 * and what is recorded on the way. A tile tap first stores ChosenLevel and shuts off input; half a
 * second later the room opens, and only then does whichLevel change. The timing tests step to just
 * before and just after each limit, so both too early and too late fail. Tests that use input call
 * openInput first, since the screen ignores touches for its first two seconds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/rooms/rooms.h"
#include "game/screens/level_screen.h"
#include "game/screens/main_screen.h"
#include "game_test_support.h"

namespace {

class LevelScreenTest : public ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        isIphone5 = true;  // as after every launch
        // Installed before the screen is built, because building it already asks for an
        // advertisement and that request must be recorded.
        host_ = &installRecordingHost();
        runScene(LevelScreen::createScene());
        screen_ = runningLayer<LevelScreen>();
        ASSERT_NE(screen_, nullptr);
    }
    // 2.1 s is just past the two-second input lock.
    void openInput() { advance(2.1f); }

    RecordingHost* host_ = nullptr;
    // Borrowed from the running scene; it refers to the screen built in SetUp, not to one opened
    // later.
    LevelScreen* screen_ = nullptr;
};

struct LevelCase {
    int level;
    const char* room;
    std::function<bool()> isRunning;
};

// Turns a room type into a plain function returning bool, so that the table below can hold one
// check per room.
template <class R>
bool roomRuns() {
    return runningLayer<R>() != nullptr;
}

const LevelCase kLevels[] = {
    {1, "KidsRoom", roomRuns<KidsRoom>},     {2, "BedRoom", roomRuns<BedRoom>},
    {3, "LivingRoom", roomRuns<LivingRoom>}, {4, "Garden", roomRuns<Garden>},
    {5, "Kitchen", roomRuns<Kitchen>},       {6, "Bathroom", roomRuns<Bathroom>},
    {7, "Toilet", roomRuns<Toilet>},
};

struct TileCase {
    LevelCase level;
    bool namePlate;  // tap the name plate instead of the tile
};

// Gives each case a readable name such as KidsRoom_Tile. It uses only letters, digits and
// underscores because gtest rejects other characters.
std::string tileCaseName(const ::testing::TestParamInfo<TileCase>& info) {
    return std::string(info.param.level.room) + (info.param.namePlate ? "_NamePlate" : "_Tile");
}

class LevelTileTest : public LevelScreenTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(LevelTileTest, OpensItsRoomHalfASecondLaterThroughAOneSecondFade) {
    const LevelCase& level = GetParam().level;
    // Levels count from 1, the tile and name arrays from 0.
    const int i = level.level - 1;
    engine::Sprite* target =
        GetParam().namePlate ? screen_->LevelNames[i].get() : screen_->LevelTiles[i].get();
    openInput();
    // Dropped after openInput, so the single effect counted below belongs to the tap.
    audio().calls.clear();
    tap(centreOf(*target));
    EXPECT_EQ(screen_->ChosenLevel, level.level);
    EXPECT_EQ(whichLevel, 0);  // the game's level changes only with the room
    EXPECT_FALSE(director().events().isEnabled());
    ASSERT_EQ(effectsPlayed(audio()).size(), 1u);
    // rfind with position 0 is a prefix test: the sparkle's number is random, so only the start of
    // the name is fixed.
    EXPECT_EQ(effectsPlayed(audio())[0].rfind("Sparkle_", 0), 0u);

    // 0.4 s after the tap the old screen must still run; at 0.55 s the room must have taken over.
    advance(0.4f);
    EXPECT_NE(runningLayer<LevelScreen>(), nullptr);
    EXPECT_EQ(audio().count("stopAll"), 0);
    advance(0.15f);
    // The sparkle is cut off when the room opens.
    EXPECT_EQ(audio().count("stopAll"), 1);
    EXPECT_EQ(whichLevel, level.level);
    EXPECT_TRUE(level.isRunning()) << level.room;
    EXPECT_TRUE(director().isFading());
    // With the room opening at about 0.5 s, a one-second fade ends near 1.5 s: still fading at
    // 1.45 s, finished at 1.6 s.
    advance(0.9f);
    EXPECT_TRUE(director().isFading());
    advance(0.15f);
    EXPECT_FALSE(director().isFading());
}

std::vector<TileCase> allTiles() {
    std::vector<TileCase> cases;
    for (const LevelCase& level : kLevels) {
        cases.push_back({level, false});
        cases.push_back({level, true});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTileTest, ::testing::ValuesIn(allTiles()), tileCaseName);

TEST_F(LevelScreenTest, NamePlatesHangAtTheirTilesWithTwoLowered) {
    // Indexed from 0, so level 2 hangs 20 lower and level 6 hangs 10 lower than its tile's
    // position.
    const float drop[] = {0, 20, 0, 0, 0, 10, 0};
    for (int i = 0; i < LevelScreen::kLevels; ++i) {
        const engine::Vec2 tile = screen_->LevelTiles[i]->position();
        const engine::Vec2 name = screen_->LevelNames[i]->position();
        EXPECT_EQ(name, tile - engine::Vec2(0, drop[i])) << "level " << i + 1;
        // Anchored at the middle of the top edge, a tile hangs down from its position, and that is
        // the point its name plate is measured from.
        EXPECT_EQ(screen_->LevelTiles[i]->anchor(), engine::Vec2(0.5f, 1)) << "level " << i + 1;
        EXPECT_EQ(screen_->LevelTiles[i]->opacity(), 255) << "no tile is dimmed";
    }
}

TEST_F(LevelScreenTest, OnlyTheFirstOfTwoQuickTapsCounts) {
    openInput();
    tap(centreOf(*screen_->LevelTiles[0]));
    // Two frames are far less than the half-second delay, so the second tap falls while the first
    // move is still pending.
    frames(2);
    tap(centreOf(*screen_->LevelTiles[2]));
    EXPECT_EQ(screen_->ChosenLevel, 1);
    advance(0.6f);
    EXPECT_EQ(whichLevel, 1);
    EXPECT_NE(runningLayer<KidsRoom>(), nullptr);
}

TEST_F(LevelScreenTest, IgnoresInputForItsFirstTwoSeconds) {
    advance(1.9f);
    tap(centreOf(*screen_->LevelTiles[3]));
    EXPECT_EQ(screen_->ChosenLevel, 0);
    advance(0.2f);
    tap(centreOf(*screen_->LevelTiles[3]));
    EXPECT_EQ(screen_->ChosenLevel, 4);
}

TEST_F(LevelScreenTest, AsksForTheInterstitialEveryTimeItIsBuilt) {
    EXPECT_EQ(host_->count("ShowFullScreenAd"), 1);
    // SetUp built the first screen, so this second build must raise the count from 1 to 2.
    runScene(LevelScreen::createScene());
    EXPECT_EQ(host_->count("ShowFullScreenAd"), 2);
}

TEST_F(LevelScreenTest, LogsTheRoomItCameBackFrom) {
    EXPECT_EQ(logs().countContaining("next"), 0);
    whichLevel = 3;
    runScene(LevelScreen::createScene());
    // The logged number is one less than the level, 3 giving next2. With whichLevel at 0, as in
    // SetUp, no such line appears.
    EXPECT_TRUE(logs().contains("next2"));
}

class LevelRedirectTest : public LevelScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelRedirectTest, AnyOtherLevelStopsTheSoundsButStaysHere) {
    whichLevel = GetParam();
    // LevelRedirect is passed as the scene maker. For these levels it yields no scene, so
    // changeScene returns false, yet it has run far enough to stop the sounds.
    EXPECT_FALSE(
        director().changeScene({&LevelScreen::LevelRedirect, engine::Transition::fade(1.0f)}))
        << "no room to change to";
    frames(2);
    EXPECT_EQ(audio().count("stopAll"), 1);
    // Compares the pointer, not just the type, so a rebuilt level screen would fail as well.
    EXPECT_EQ(runningLayer<LevelScreen>(), screen_);
    EXPECT_FALSE(director().isFading());
}

// 0 and 8 lie directly outside the valid range 1 to 7; -1 and 100 lie further out.
INSTANTIATE_TEST_SUITE_P(OutOfRange, LevelRedirectTest, ::testing::Values(0, 8, -1, 100));

TEST_F(LevelScreenTest, BackKeyFadesToTheTitleInHalfASecond) {
    openInput();
    back();
    frames(1);
    EXPECT_NE(runningLayer<MainScreen>(), nullptr);
    EXPECT_TRUE(director().isFading());
    // One frame plus 0.4 s is still inside the half-second fade, and another 0.1 s completes it.
    advance(0.4f);
    EXPECT_TRUE(director().isFading());
    advance(0.1f);
    EXPECT_FALSE(director().isFading());
}

TEST_F(LevelScreenTest, HomeButtonFadesToTheTitleInOneSecond) {
    openInput();
    audio().calls.clear();
    tap(centreOf(*screen_->HomeButton));
    EXPECT_EQ(audio().count("playEffect", "TapButton.mp3"), 1);
    // Unlike a tile, the home button has no half-second wait: the title is already running here
    // while the fade goes on.
    EXPECT_NE(runningLayer<MainScreen>(), nullptr);
    advance(0.9f);
    EXPECT_TRUE(director().isFading());
    advance(0.15f);
    EXPECT_FALSE(director().isFading());
}

}  // namespace
