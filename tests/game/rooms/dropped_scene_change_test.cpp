// A scene change the director drops (asked for by a scene that a fade is already taking away)
// leaves the game as it was: the level the player chose, the level screen's "next" line, the ads
// a built scene asks for. Each case is a way players found to ask a second time; each ends on
// the level screen, whose "next" line must name the room the player came back from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/app/globals.h"
#include "game/screens/level_screen.h"
#include "game/screens/main_screen.h"
#include "room_player.h"

namespace {

class DroppedSceneChangeTest : public RoomPlayer {
protected:
    void SetUp() override {
        RoomPlayer::SetUp();
        whichLevel = 0;
    }

    template <class T>
    T* running() {
        engine::Scene* scene = director().runningScene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<T*>(scene->children().front().get());
    }

    // The level screen, built and taking input.
    LevelScreen& levelScreenReady() {
        runScene(LevelScreen::createScene());
        advance(2.1f);
        return *running<LevelScreen>();
    }

    // How many effects whose file starts with prefix were played.
    int effectsPlayed(const char* prefix) {
        int n = 0;
        for (const auto& call : audio().calls)
            if (call.op == "playEffect" && call.file.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    // The "nextN" lines the level screen logged, in order.
    std::vector<std::string> nextLines() {
        auto isNext = [](const std::string& line) {
            return line.size() > 4 && line.rfind("next", 0) == 0 &&
                   std::all_of(line.begin() + 4, line.end(),
                               [](unsigned char c) { return std::isdigit(c) != 0; });
        };
        std::vector<std::string> found;
        for (const std::string& line : logs().lines())
            if (isNext(line)) found.push_back(line);
        return found;
    }

    // The room running now, once its fade is over and it takes input, goes back to the level
    // screen with the back key.
    void backToTheLevelScreen() {
        advance(2.5f);
        back();
        advance(1.0f);
        ASSERT_NE(running<LevelScreen>(), nullptr);
    }

    // The Kids room played through, as if opened from its tile: the celebration is on.
    Room& kidsRoomCelebrating() {
        whichLevel = 1;
        Room& r = openReady(1);
        playToCompletion();
        advance(1.0f);  // the next button has grown in
        return r;
    }
};

// The Kids room's tile, then the bed room's, tapped in the frame the Kids room's fade starts:
// input is still on in that frame, but the bed room's redirect, half a second later, comes from
// the level screen on its way out and is dropped. The Kids room is the one played.
TEST_F(DroppedSceneChangeTest, TileTappedTheFrameAFadeStarts) {
    LevelScreen& screen = levelScreenReady();
    const engine::Vec2 kids = centreOf(*screen.LevelTiles[0]);
    const engine::Vec2 bed = centreOf(*screen.LevelTiles[1]);
    tap(kids);
    for (int i = 0; i < 60 && !director().isFading(); ++i) {
        down(bed);  // ignored while the first tap holds input off
        frames(1);
        up(bed);
    }
    ASSERT_TRUE(director().isFading());
    // Both taps were taken: each tile's tap sparkles.
    ASSERT_EQ(effectsPlayed("Sparkle_"), 2);
    advance(1.5f);
    ASSERT_NE(running<KidsRoom>(), nullptr);
    EXPECT_EQ(whichLevel, 1);
    EXPECT_EQ(running<BedRoom>(), nullptr);
    backToTheLevelScreen();
    EXPECT_EQ(nextLines(), std::vector<std::string>{"next0"});
}

// The home button and a tile in one frame: the title wins, and the tile's redirect is dropped;
// the level screen reached again from the title came back from no room.
TEST_F(DroppedSceneChangeTest, HomeAndATileTappedInOneFrame) {
    LevelScreen& screen = levelScreenReady();
    const engine::Vec2 home = centreOf(*screen.HomeButton);
    const engine::Vec2 garden = centreOf(*screen.LevelTiles[3]);
    down(home);
    up(home);
    down(garden);
    up(garden);
    advance(3.0f);
    MainScreen* title = running<MainScreen>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(whichLevel, 0);
    tap(centreOf(*title->PlayButton));
    advance(2.0f);
    ASSERT_NE(running<LevelScreen>(), nullptr);
    EXPECT_EQ(nextLines(), std::vector<std::string>{});
}

// The next button tapped twice: the second pulse ends while the room fades out, and its next
// room is neither built nor asked for; the first one is played.
TEST_F(DroppedSceneChangeTest, NextTappedTwice) {
    Room& r = kidsRoomCelebrating();
    const int adsBefore = logs().countContaining("requestNewInterstitial");
    tapAt(r.NextButton->position());
    advance(0.1f);
    tapAt(r.NextButton->position());
    advance(1.5f);
    ASSERT_NE(running<BedRoom>(), nullptr);
    // The bed room asks for its interstitial as it is built: once.
    EXPECT_EQ(logs().countContaining("requestNewInterstitial"), adsBefore + 1);
    backToTheLevelScreen();
    EXPECT_EQ(nextLines(), std::vector<std::string>{"next0"});
}

// The back key during the celebration, 0.1 s into the pulse of the menu or the next button:
// the level screen is built once, logs its line once, and the button's own request is dropped.
TEST_F(DroppedSceneChangeTest, BackDuringTheCelebration) {
    for (const bool menu : {true, false}) {
        SCOPED_TRACE(menu ? "menu button" : "next button");
        logs().clear();
        Room& r = kidsRoomCelebrating();
        tapAt((menu ? r.MenuButton : r.NextButton)->position());
        advance(0.1f);
        const int hostCallsBefore = logs().countContaining("no host to call");
        back();
        advance(2.0f);
        ASSERT_NE(running<LevelScreen>(), nullptr);
        // The level screen shows its interstitial once; no other scene is built to ask the
        // host for anything.
        EXPECT_EQ(logs().countContaining("no host to call"), hostCallsBefore + 1);
        EXPECT_EQ(nextLines(), std::vector<std::string>{"next0"});
    }
}

}  // namespace
