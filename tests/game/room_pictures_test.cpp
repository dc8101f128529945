// Rooms and their pictures on a real (headless) renderer: every screen draws in a handful of
// draw calls, a room opened before its pictures are decoded opens on time and is complete a few
// frames later, a room prefetched from its table shows its pictures on its first frame, and the
// title's pictures, asked for before the window opens, are all the title asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/pictures/texture.h"
#include "engine/scene/sprite.h"
#include "game/rooms/room_pictures.h"
#include "game/rooms/rooms.h"
#include "game/screens/level_screen.h"
#include "game/screens/main_screen.h"
#include "game/screens/title_pictures.h"
#include "game_test_support.h"
#include "shared_renderer.h"

namespace {

using engine::Node;
using engine::Sprite;
using engine::Texture;

// Pictures of the scene's sprites that cannot be drawn yet.
int picturesNotDrawable(const Node& node) {
    int n = 0;
    if (auto* s = dynamic_cast<const Sprite*>(&node); s && s->texture())
        n += !s->texture()->isDrawable();
    for (const auto& child : node.children()) n += picturesNotDrawable(*child);
    return n;
}

class RoomPicturesTest : public ShellHarness {
protected:
    void SetUp() override {
        std::string error;
        renderer_ = sharedRenderer(error);
        ShellHarness::SetUp();
        if (!renderer_) GTEST_SKIP() << "no renderer: " << error;
        engine::Renderer::setCurrent(renderer_);
        setWindow(768, 1024);
        renderer_->drawFrame();  // the renderer's first frame waits; the ones under test do not
    }
    void TearDown() override {
        director().reset();  // textures go while their renderer exists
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
        director().replaceScene(cases[i].make().get());
        advance(2.5f);
        renderer_->finishPictures(director().textures());
        drawnFrames(1);
        EXPECT_EQ(picturesNotDrawable(*scene()), 0) << cases[i].name << " " << i;
        EXPECT_LE(renderer_->lastDrawCalls(), 8) << cases[i].name << " " << i;
        EXPECT_GE(renderer_->lastDrawCalls(), 1) << cases[i].name << " " << i;
    }
}

TEST_F(RoomPicturesTest, ARoomOpenedBeforeItsPicturesAreDecodedIsOnTimeAndSoonComplete) {
    for (int level : {1, 6}) {
        director().replaceScene(createRoomScene(level).get());
        const uint64_t asked = director().frameCount();
        drawnFrames(1);
        ASSERT_TRUE(dynamic_cast<Room*>(scene()->children().front().get()));
        EXPECT_EQ(director().frameCount(), asked + 1) << "the room runs from the next frame";
        EXPECT_GT(picturesNotDrawable(*scene()), 0) << "nothing waited for the pictures";
        // However long the workers take, once they are done the rest is a few slices.
        director().textures().finishDecoding();
        int framesToComplete = 0;
        while (picturesNotDrawable(*scene()) > 0 && framesToComplete < 60) {
            drawnFrames(1);
            ++framesToComplete;
        }
        EXPECT_LE(framesToComplete, 3) << "level " << level;
    }
}

TEST_F(RoomPicturesTest, TheGameGoesOnTheSameWhetherOrNotThePicturesWereReady) {
    auto play = [this](bool prefetched) {
        director().replaceScene(MainScreen::createScene().get());
        drawnFrames(2);
        logs().clear();
        if (prefetched) {
            prefetchRoom(6);
            renderer_->finishPictures(director().textures());
        }
        director().replaceSceneWithFade(createRoomScene(6).get(), 1.0f);
        drawnFrames(150);
        return logs().lines();
    };
    const std::vector<std::string> late = play(false);
    const std::vector<std::string> ready = play(true);
    EXPECT_FALSE(late.empty());
    EXPECT_EQ(late, ready);
}

TEST_F(RoomPicturesTest, APrefetchedRoomShowsEveryTablePictureOnItsFirstFrame) {
    for (int level = 1; level <= 7; ++level) {
        const std::vector<std::string> pictures = roomPictures(level);
        ASSERT_GT(pictures.size(), 10u) << level;
        prefetchRoom(level);
        director().textures().finishDecoding();
        drawnFrames(3);  // uploaded a slice a frame while the previous screen shows
        director().replaceScene(createRoomScene(level).get());
        frames(1);
        Room* room = dynamic_cast<Room*>(scene()->children().front().get());
        ASSERT_TRUE(room);
        EXPECT_TRUE(room->Background->texture()->isDrawable()) << level;
        for (const auto& item : room->DustbinItem) EXPECT_TRUE(item->texture()->isDrawable());
        for (const auto& item : room->FixItem) EXPECT_TRUE(item->texture()->isDrawable());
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
        director().replaceScene(MainScreen::createScene().get());
        std::vector<std::string> asked;
        for (const auto& picture : director().textures().pendingUploads())
            asked.push_back(picture->name());
        std::vector<std::string> known = titlePictures();
        std::sort(asked.begin(), asked.end());
        std::sort(known.begin(), known.end());
        EXPECT_EQ(known, asked) << "music " << music;
        EXPECT_GT(known.size(), 25u);

        // Asked for ahead, they are all the title waits for: it asks for nothing more.
        director().replaceScene(engine::Scene::create().get());
        director().textures().clear();
        prefetchTitle();
        const size_t prefetched = director().textures().pendingUploads().size();
        director().replaceScene(MainScreen::createScene().get());
        EXPECT_EQ(director().textures().pendingUploads().size(), prefetched) << "music " << music;
        renderer_->finishPictures(director().textures());
        drawnFrames(1);
        EXPECT_EQ(picturesNotDrawable(*scene()), 0) << "music " << music;
    }
    Music = 1;
}

}  // namespace
