// Rooms and their pictures on a real (headless) renderer: every screen draws in a handful of
// draw calls, a room opened without warning still shows every picture on its first frame, a room
// declared from its table shows its pictures on its first frame, the title's list is all the
// title asks for, and no frame of a game played through (the sound switched off and on, every
// room, a celebration) shows a sprite without its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/pictures/picture.h"
#include "engine/pictures/picture_cache.h"
#include "engine/scene/sprite.h"
#include "game/rooms/room_pictures.h"
#include "game/rooms/rooms.h"
#include "game/screens/level_screen.h"
#include "game/screens/main_screen.h"
#include "game/screens/screen_pictures.h"
#include "game_test_support.h"
#include "headless_window.h"
#include "tests/support/fresh_engine.h"

namespace {

using engine::Node;
using engine::Picture;
using engine::Sprite;

// Pictures of the scene's sprites that cannot be drawn yet.
int picturesNotDrawable(const Node& node) {
    int n = 0;
    if (auto* s = dynamic_cast<const Sprite*>(&node); s && s->picture())
        n += !s->picture()->isDrawable();
    for (const auto& child : node.children()) n += picturesNotDrawable(*child);
    return n;
}

class RoomPicturesTest : public ShellHarness {
protected:
    void SetUp() override {
        std::string error;
        // Portrait: the tall layout squeezes the layer vertically.
        renderer_ = sharedHeadlessRenderer(768, 1024, error);
        ShellHarness::SetUp();
        if (!renderer_) GTEST_SKIP() << "no renderer: " << error;
        engine::Renderer::setCurrent(renderer_);
        setWindow(768, 1024);
        renderer_->drawFrame();  // the renderer's first frame waits; the ones under test do not
    }
    void TearDown() override {
        support::resetEngine();  // textures go while their renderer exists
        ShellHarness::TearDown();
        engine::Renderer::setCurrent(nullptr);
    }
    // Frames as the platform runs them: a tick, then the drawing.
    void drawnFrames(int count) {
        for (int i = 0; i < count; ++i) {
            frames(1);
            renderer_->drawFrame();
        }
    }
    engine::Scene* scene() { return director().runningScene(); }

    engine::Renderer* renderer_ = nullptr;
};

TEST_F(RoomPicturesTest, EveryScreenAndRoomDrawsInAtMostEightDrawCalls) {
    struct Case {
        const char* name;
        std::function<engine::Ref<engine::Scene>()> make;
    };
    std::vector<Case> cases = {{"title", MainScreen::createScene},
                               {"levels", LevelScreen::createScene}};
    for (int level = 1; level <= 7; ++level)
        cases.push_back({"room", [level] { return createRoomScene(level); }});
    for (size_t i = 0; i < cases.size(); ++i) {
        director().changeScene({cases[i].make});
        advance(2.5f);
        renderer_->finishPictures();
        drawnFrames(1);
        EXPECT_EQ(picturesNotDrawable(*scene()), 0) << cases[i].name << " " << i;
        EXPECT_LE(renderer_->lastDrawCalls(), 8) << cases[i].name << " " << i;
        EXPECT_GE(renderer_->lastDrawCalls(), 1) << cases[i].name << " " << i;
    }
}

TEST_F(RoomPicturesTest, ARoomOpenedWithoutWarningShowsEveryPictureOnItsFirstFrame) {
    for (int level : {1, 6}) {
        director().changeScene({[level] { return createRoomScene(level); }});
        const uint64_t asked = director().frameCount();
        drawnFrames(1);
        ASSERT_TRUE(dynamic_cast<Room*>(scene()->children().front().get()));
        EXPECT_EQ(director().frameCount(), asked + 1) << "the room runs from the next frame";
        EXPECT_EQ(picturesNotDrawable(*scene()), 0) << "level " << level;
    }
}

TEST_F(RoomPicturesTest, TheGameGoesOnTheSameWhetherOrNotThePicturesWereReady) {
    auto play = [this](bool declared) {
        director().changeScene({&MainScreen::createScene});
        drawnFrames(2);
        logs().clear();
        if (declared) {
            director().pictures().declare(roomPictures(6));
            renderer_->finishPictures();
        }
        director().changeScene({[] { return createRoomScene(6); }, engine::Transition::fade(1.0f)});
        drawnFrames(150);
        return logs().lines();
    };
    const std::vector<std::string> late = play(false);
    const std::vector<std::string> ready = play(true);
    EXPECT_FALSE(late.empty());
    EXPECT_EQ(late, ready);
}

TEST_F(RoomPicturesTest, ADeclaredRoomShowsEveryTablePictureOnItsFirstFrame) {
    for (int level = 1; level <= 7; ++level) {
        const std::vector<std::string> pictures = roomPictures(level);
        ASSERT_GT(pictures.size(), 10u) << level;
        director().pictures().declare(roomPictures(level));
        director().pictures().finishDecoding();
        drawnFrames(3);  // uploaded a slice a frame while the previous screen shows
        director().changeScene({[level] { return createRoomScene(level); }});
        frames(1);
        Room* room = dynamic_cast<Room*>(scene()->children().front().get());
        ASSERT_TRUE(room);
        EXPECT_TRUE(room->Background->picture()->isDrawable()) << level;
        for (const auto& item : room->DustbinItem) EXPECT_TRUE(item->picture()->isDrawable());
        for (const auto& item : room->FixItem) EXPECT_TRUE(item->picture()->isDrawable());
    }
    EXPECT_TRUE(roomPictures(0).empty());
    EXPECT_TRUE(roomPictures(8).empty());
}

TEST_F(RoomPicturesTest, TheTitlesPicturesAreExactlyThoseItAsksForWhateverTheSound) {
    const std::string data = dataDir();
    for (const int music : {1, 0}) {
        // Each round a game started afresh, so nothing made by the last round's title is kept.
        game().stop();
        game().start(data);
        setWindow(768, 1024);
        Music = music;
        director().changeScene({&MainScreen::createScene});
        std::vector<std::string> asked;
        for (const auto& picture : director().pictures().waitingForPages())
            asked.push_back(picture->name());
        std::vector<std::string> known = titlePictures();
        std::sort(asked.begin(), asked.end());
        std::sort(known.begin(), known.end());
        EXPECT_EQ(known, asked) << "music " << music;
        EXPECT_GT(known.size(), 25u);

        // Asked for ahead, they are all the title waits for: it asks for nothing more.
        director().changeScene({[] {
            return engine::Scene::create(engine::Director::instance().timeline(),
                                         engine::Director::instance().canvasSize());
        }});
        director().pictures().clear();
        director().pictures().declare(titlePictures());
        const size_t declared = director().pictures().waitingForPages().size();
        director().changeScene({&MainScreen::createScene});
        EXPECT_EQ(director().pictures().waitingForPages().size(), declared) << "music " << music;
        renderer_->finishPictures();
        drawnFrames(1);
        EXPECT_EQ(picturesNotDrawable(*scene()), 0) << "music " << music;
    }
    Music = 1;
}

// Every frame of a game played through is drawn as the platform draws it, and none of them has a
// visible sprite whose picture is not on its page (the renderer would have had to wait for it):
// each screen declared every picture it shows, the sound button's other picture included, in
// time for its first frame.
TEST_F(RoomPicturesTest, NoFrameOfAGamePlayedThroughShowsASpriteWithoutItsPicture) {
    launchGame();
    for (int i = 0; i < 10; ++i) renderer_->drawFrame();  // the title, however long it takes
    const int waited = renderer_->framesThatWaited();
    int drawn = 0;
    auto play = [&](float seconds, const char* what) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            drawnFrames(1);
            ++drawn;
            ASSERT_EQ(renderer_->framesThatWaited(), waited) << what << ", frame " << i;
        }
    };
    auto title = [&] { return dynamic_cast<MainScreen*>(scene()->children().front().get()); };
    play(3, "the title");
    ASSERT_TRUE(title());
    for (const char* what : {"the sound switched off", "the sound switched on"}) {
        tap(centreOf(*title()->SoundButton));
        play(1, what);
    }
    tap(centreOf(*title()->PlayButton));
    play(3, "the level screen");
    for (int level = 1; level <= 7; ++level) {
        auto* levels = dynamic_cast<LevelScreen*>(scene()->children().front().get());
        ASSERT_TRUE(levels) << level;
        tap(centreOf(*levels->LevelTiles[level - 1]));
        play(3, "a room");
        Room* room = dynamic_cast<Room*>(scene()->children().front().get());
        ASSERT_TRUE(room) << level;
        if (level < 7) {
            // Finished: the celebration, then the next room through its button.
            const RoomContent& c = room->content();
            room->ItemCount = static_cast<int>(c.dustbinItems.size());
            room->BoxItemCount = static_cast<int>(c.fixItems.size());
            room->WhiteDustCount = static_cast<int>(c.whiteDust.size());
            room->WallDustCount = static_cast<int>(c.wallDust.size());
            room->FloorDustCount = static_cast<int>(c.floorDust.size());
            room->LevelComplete();
            play(2, "the celebration");
            tap(centreOf(*room->NextButton));
            play(3, "the next room");
        }
        back();
        play(3, "back to the level screen");
    }
    EXPECT_GT(drawn, 60 * 40);
}

}  // namespace
