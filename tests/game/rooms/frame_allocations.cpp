// No frame of a room goes to the heap once the room is open: not its idle animations, not its
// hint runs (the highlights that flash on waiting items every few seconds), not drawing it. Every
// allocation of the test's thread is counted, whoever makes it (malloc itself is replaced here),
// so this is a program of its own, and not built with the sanitisers, which replace malloc too.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/pictures/page_packer.h"
#include "engine/pictures/picture_cache.h"
#include "engine/scene/draw_list.h"
#include "engine/services/host_calls.h"
#include "game/app/globals.h"
#include "game/app/shared_helpers.h"
#include "game/bridge/bridge_class.h"
#include "game/screens/level_screen.h"
#include "game/screens/main_screen.h"
#include "room_fixture.h"

namespace {

class FrameAllocations : public RoomFixture, public ::testing::WithParamInterface<int> {
protected:
    // Allocations of `seconds` of frames: the game's tick and the frame's draw list.
    long allocationsOver(float seconds) {
        const long before = threadAllocations();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frames(1);
            list_.clear();
            engine::collectDrawList(*director().runningScene(), list_, {1024, 768}, 1024, 768);
        }
        return threadAllocations() - before;
    }
    engine::DrawList list_;
};

TEST_P(FrameAllocations, NoneInASteadyRoomFrameNorInAHintRun) {
    Room& room = openReady(GetParam());
    // The first hint run and its flashes warm what every later run reuses.
    room.ShowIndication();
    allocationsOver(7);
    // Pictures decode on worker threads and are handed over in frames: a room still loading,
    // or the next room's pictures arriving, is not a steady frame.
    director().pictures().finishDecoding();
    allocationsOver(1);
    EXPECT_EQ(allocationsOver(1), 0) << "a steady frame";
    const long before = threadAllocations();
    room.ShowIndication();
    EXPECT_EQ(threadAllocations() - before, 0) << "starting a hint run";
    // The run's flashes show and end, and the room's own hint timer starts more runs.
    EXPECT_EQ(allocationsOver(10), 0) << "the frames of hint runs";
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, FrameAllocations, ::testing::Range(1, 8));

// A device that plays nothing and keeps nothing: what is counted is the game's side of a sound.
class SilentAudio : public engine::AudioBackend {
public:
    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    long playEffect(const std::string&, bool, float, float, float) override { return ++last_; }
    void stopEffect(long) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}

private:
    long last_ = 0;
};

// Playing a room goes to the heap no more than idling does: the frame that turns its touches
// on, and the first playing of each of the game's sounds.
class PlayAllocations : public RoomFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PlayAllocations, NoneWhenTouchesTurnOnNorWhenASoundFirstPlays) {
    Room& room = open(GetParam());
    director().pictures().finishDecoding();
    frames(1);
    const long before = threadAllocations();
    advance(kInputDelay + 0.1f);
    ASSERT_TRUE(room.TouchListener) << "touches are on";
    EXPECT_EQ(threadAllocations() - before, 0) << "the frames up to touches turning on";

    std::unique_ptr<engine::AudioBackend> recording = director().audio().takeBackend();
    director().audio().setBackend(std::make_unique<SilentAudio>());
    for (const char* sound :
         {"TapItem.mp3", "TapButton.mp3", "ViewDone.mp3", "Sparkle_3.mp3", "put in dust bin.mp3",
          "tree tap.mp3", "soap rub.mp3", "perfume.mp3", "rock pieces put.mp3", "sparkle.mp3"}) {
        const long soundBefore = threadAllocations();
        EXPECT_NE(director().audio().playEffect(sound), 0u) << sound;
        EXPECT_EQ(threadAllocations() - soundBefore, 0) << sound << " played the first time";
    }
    director().audio().setBackend(std::move(recording));
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, PlayAllocations, ::testing::Range(1, 8));

// A host that answers nothing and logs nothing: what is counted is the game's side of a call.
class SilentHost : public engine::HostCalls {
public:
    void callStaticVoid(const std::string&, const std::string&, const std::string&) override {}
};

// The moments of play that come once in a while (a sparkle, a button's call to the host, the
// celebration and the next room's declaration) go to the heap no more than idling does. Sounds
// and host calls go nowhere, so that only the game's side is counted.
class MomentAllocations : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        recording_ = director().audio().takeBackend();
        director().audio().setBackend(std::make_unique<SilentAudio>());
        director().setHost(std::make_unique<SilentHost>());
        // Room in the test's log capture for the lines of a moment.
        for (int i = 0; i < 64; ++i) engine::log("room for a line");
        logs().clear();
    }
    void TearDown() override {
        director().audio().setBackend(std::move(recording_));
        RoomFixture::TearDown();
    }
    // Allocations of the moment, less those of the test's log capture, which keeps each line
    // too long for a short string in a string of its own (the game's log makes none).
    long allocationsOf(const std::function<void()>& moment) {
        logs().clear();
        const long before = threadAllocations();
        moment();
        long made = threadAllocations() - before;
        for (const std::string& line : logs().lines())
            made -= line.size() > std::string().capacity();
        return made;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            RoomFixture::frames(1);
            list_.clear();
            engine::collectDrawList(*director().runningScene(), list_, {1024, 768}, 1024, 768);
        }
    }
    static void complete(Room& room) {
        const RoomContent& c = room.content();
        room.ItemCount = static_cast<int>(c.dustbinItems.size());
        room.BoxItemCount = static_cast<int>(c.fixItems.size());
        room.WhiteDustCount = static_cast<int>(c.whiteDust.size());
        room.WallDustCount = static_cast<int>(c.wallDust.size());
        room.FloorDustCount = static_cast<int>(c.floorDust.size());
    }

    // Runs a screen's scene until it takes touches and shows all its pictures; its layer.
    template <class Screen>
    Screen& openScreen(engine::Ref<engine::Scene> scene) {
        scene_ = std::move(scene);
        runScene(scene_.get());
        advance(2.5f);  // touches on
        director().pictures().finishDecoding();
        frames(10);
        auto* screen = dynamic_cast<Screen*>(scene_->children().front().get());
        if (!screen) throw std::runtime_error("the scene does not hold the screen asked for");
        return *screen;
    }

    struct Moment {
        const char* name;
        std::function<void()> run;
    };

    std::unique_ptr<engine::AudioBackend> recording_;
    engine::DrawList list_;
    engine::Ref<engine::Scene> scene_;
};

class RoomMoments : public MomentAllocations, public ::testing::WithParamInterface<int> {};

TEST_P(RoomMoments, NoneInASparkleAHostCallOrTheCelebration) {
    const int level = GetParam();
    // The room before it is finished and left while its shower still falls: the kept shower
    // goes with that room's scene, still showing.
    Room& before = openReady(level == 1 ? 7 : level - 1);
    complete(before);
    before.LevelComplete();
    frames(60);
    Room& room = openReady(level);
    director().pictures().finishDecoding();
    frames(60);

    const std::vector<Moment> moments = {
        {"eight sparkles at once",
         [&] {
             for (int i = 0; i < 8; ++i) setParticle(&room, {200.0f + 60 * i, 300}, false);
         }},
        {"the sparkles' frames", [&] { frames(90); }},
        {"the head-up buttons' host calls",
         [] {
             BridgeClass::ShowFullScreenAd();
             BridgeClass::RequestFullScreenAd();
             BridgeClass::openURL();
         }},
        {"the celebration and the next room's declaration",
         [&] {
             complete(room);
             room.LevelComplete();
         }},
        {"the shower's frames", [&] { frames(300); }},
    };
    for (const Moment& moment : moments)
        EXPECT_EQ(allocationsOf(moment.run), 0) << moment.name << ", level " << level;
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomMoments, ::testing::Range(1, 8));

// Whichever tile is tapped, the tap (its sparkle, the room's declaration, the redirect's timer)
// and the frames up to the room's build make nothing new.
class LevelTileMoments : public MomentAllocations, public ::testing::WithParamInterface<int> {};

TEST_P(LevelTileMoments, NoneWhenATileIsTapped) {
    LevelScreen& screen = openScreen<LevelScreen>(LevelScreen::createScene());
    const engine::Vec2 tile = centreOf(*screen.LevelTiles[GetParam() - 1]);
    EXPECT_EQ(allocationsOf([&] {
                  down(tile);
                  frames(1);
                  up(tile);
                  frames(20);  // the redirect builds the room at 0.5 s
              }),
              0)
        << "level " << GetParam();
    EXPECT_EQ(screen.ChosenLevel, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryTile, LevelTileMoments, ::testing::Range(1, 8));

// The title's taps: the firework of a tap on the title (again once the title answers again,
// when the first has burnt out) and the play button's sparkle, up to the level screen's build.
TEST_F(MomentAllocations, NoneWhenTheTitleOrItsPlayButtonIsTapped) {
    MainScreen& screen = openScreen<MainScreen>(MainScreen::createScene());
    auto tap = [&](const engine::Node& node) {
        const engine::Vec2 at = centreOf(node);
        down(at);
        frames(1);
        up(at);
    };
    const std::vector<Moment> moments = {
        {"a tap on the title and its firework's flight",
         [&] {
             tap(*screen.Title);
             frames(200);
         }},
        {"the title tapped once more",
         [&] {
             tap(*screen.Title);
             frames(200);
         }},
        {"the play button's tap",
         [&] {
             tap(*screen.PlayButton);
             frames(20);  // the level screen is built at 0.5 s
         }},
    };
    for (size_t i = 0; i < moments.size(); ++i) {
        EXPECT_EQ(allocationsOf(moments[i].run), 0) << moments[i].name;
        if (i < 2) {  // a tap on the title: the firework flew its path
            ASSERT_NE(screen.Firework, nullptr);
            EXPECT_NEAR(screen.Firework->position().x, 502, 0.5) << moments[i].name;
        }
    }
    EXPECT_EQ(screen.Background->numberOfRunningActions(), 1) << "the level screen is on its way";
}

// Placing and releasing pictures on a page, as rooms come and go, does not grow its list of
// free pieces.
TEST(PagePackerAllocations, NoneWhenPicturesArePlacedAndReleased) {
    engine::PagePacker packer(2048, 2048);
    std::vector<engine::PackRect> placed(120);
    const long before = threadAllocations();
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < placed.size(); ++i)
            ASSERT_TRUE(packer.allocate(30 + static_cast<int>(i % 7) * 11,
                                        20 + static_cast<int>(i % 5) * 13, placed[i]));
        // Every other one first, so that the pieces cannot merge at once.
        for (size_t i = 0; i < placed.size(); i += 2) packer.release(placed[i]);
        for (size_t i = 1; i < placed.size(); i += 2) packer.release(placed[i]);
    }
    EXPECT_EQ(threadAllocations() - before, 0);
}

}  // namespace
