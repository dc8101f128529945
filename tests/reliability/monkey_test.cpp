// A short monkey over the whole game: several seeds, every invariant checked after every frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "headless_game.h"
#include "monkey.h"

namespace {

class MonkeyRun : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MonkeyRun, KeepsEveryInvariantForThousandsOfEvents) {
    HeadlessGame game;
    game.start(
        (std::filesystem::temp_directory_path() / ("tidy-monkey-" + std::to_string(GetParam())))
            .string());
    Monkey monkey(game, GetParam());
    const MonkeyReport report = monkey.run(4000);
    EXPECT_TRUE(report.ok) << report.problem;
    EXPECT_EQ(report.events, 4000);
    game.stop();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace

// The invariants themselves must catch the faults they stand for.
#include "game/app/shared_helpers.h"
#include "game/rooms/rooms.h"

namespace {

class InvariantsCatch : public ::testing::Test {
protected:
    void SetUp() override {
        game.start((std::filesystem::temp_directory_path() / "tidy-invariants").string());
        game.director().runWithScene(KidsRoom::createScene());
        room = dynamic_cast<Room*>(game.director().runningScene()->children().front().get());
        ASSERT_NE(room, nullptr);
        game.advance(2.5f);
    }
    void TearDown() override { game.stop(); }
    bool holds() {
        problem.clear();
        return invariants.check(game, problem);
    }

    HeadlessGame game;
    Invariants invariants;
    Room* room = nullptr;
    std::string problem;
};

TEST_F(InvariantsCatch, ACountBeyondItsTotalOrAStraySelection) {
    EXPECT_TRUE(holds()) << problem;
    room->ItemCount = 11;
    EXPECT_FALSE(holds());
    EXPECT_NE(problem.find("ItemCount"), std::string::npos);
    room->ItemCount = 0;
    room->SelectedTool = 1;
    EXPECT_FALSE(holds());
    room->SelectedTool = -1;
    room->SelectedFixItem = 10;
    EXPECT_FALSE(holds());
}

TEST_F(InvariantsCatch, InputLockedForMoreThanThreeSeconds) {
    room->DisableTouch();
    for (int i = 0; i < 180; ++i) {
        game.frames(1);
        ASSERT_TRUE(holds()) << problem;
    }
    game.frames(2);
    EXPECT_FALSE(holds());
    EXPECT_NE(problem.find("input"), std::string::npos);
}

TEST_F(InvariantsCatch, ASecondCelebrationInOneRoom) {
    setParticle(room, {512, 384}, true);
    EXPECT_TRUE(holds()) << problem;
    setParticle(room, {512, 384}, true);
    EXPECT_FALSE(holds());
}

}  // namespace
