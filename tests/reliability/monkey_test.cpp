// A short monkey over the whole game: several seeds, every invariant checked after every frame.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "headless_game.h"
#include "monkey.h"

namespace {

// The parameter is the seed, which drives the random input and also names the data folder, so each
// instance works in a folder of its own; start() deletes whatever lies there.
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
    // Guards against an empty pass: a run that never had a level screen measured would say nothing
    // about leaked nodes.
    EXPECT_GT(report.levelScreensMeasured, 0);
    game.stop();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace

// The invariants themselves must catch the faults they stand for.
#include "game/app/shared_helpers.h"
#include "game/rooms/rooms.h"
#include "game/screens/level_screen.h"
#include "monkey_options.h"

namespace {

class InvariantsCatch : public ::testing::Test {
protected:
    void SetUp() override {
        game.start((std::filesystem::temp_directory_path() / "tidy-invariants").string());
        game.director().runWithScene(KidsRoom::createScene());
        // The room is the scene's first child; the cast gives null for anything else, and the
        // assertion then ends the set-up before a test can use it.
        room = dynamic_cast<Room*>(game.director().runningScene()->children().front().get());
        ASSERT_NE(room, nullptr);
        game.advance(2.5f);
    }
    void TearDown() override { game.stop(); }
    // Clears the last message first, so a test that searches problem sees only what this check
    // wrote. The same Invariants object serves the whole test, so what it has counted carries over
    // between calls.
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
    // Each field is put back before the next is spoiled, so that the next failure comes from the
    // new fault alone.
    room->ItemCount = 0;
    room->SelectedTool = 1;
    EXPECT_FALSE(holds());
    room->SelectedTool = -1;
    room->SelectedFixItem = 10;
    EXPECT_FALSE(holds());
}

TEST_F(InvariantsCatch, InputLockedForMoreThanThreeSeconds) {
    room->DisableTouch();
    // 180 frames of 1/60 s make exactly 3 s, which must still pass; the two frames after the loop
    // bring it to 182, about 3.03 s, and over the limit.
    for (int i = 0; i < 180; ++i) {
        game.frames(1);
        ASSERT_TRUE(holds()) << problem;
    }
    game.frames(2);
    EXPECT_FALSE(holds());
    EXPECT_NE(problem.find("input"), std::string::npos);
}

TEST_F(InvariantsCatch, ASecondCelebrationInOneRoom) {
    // The first celebration must pass, which shows that it is the repeat in the same room that
    // fails.
    setParticle(room, {512, 384}, true);
    EXPECT_TRUE(holds()) << problem;
    setParticle(room, {512, 384}, true);
    EXPECT_FALSE(holds());
}

// Each new level screen is measured, also one that the allocator puts where the last one was,
// so a node leaked between any two of them is caught.
TEST_F(InvariantsCatch, ANodeLeakedBetweenAnyTwoLevelScreens) {
    auto openLevelScreen = [this] {
        // Through a room, as a child goes, so the last level screen is freed first.
        game.director().changeScene({&KidsRoom::createScene});
        game.frames(2);
        game.director().changeScene({&LevelScreen::createScene});
        game.advance(2.5f);  // past its quiet start, when it takes input
        return holds();
    };
    // The count must rise by exactly one per opening; a screen taken for the one before it would
    // leave the count behind i.
    for (int i = 1; i <= 8; ++i) {
        ASSERT_TRUE(openLevelScreen()) << problem;
        EXPECT_EQ(invariants.levelScreensMeasured(), i);
    }
    // Held by this Ref and attached to no scene, the node outlives the scene change, so the next
    // level screen is measured with one live node too many.
    const engine::Ref<engine::Node> leaked =
        engine::Node::create(engine::Director::instance().timeline());
    EXPECT_FALSE(openLevelScreen());
    EXPECT_NE(problem.find("live nodes grew"), std::string::npos) << problem;
}

struct BadMonkeyArgs {
    std::vector<std::string> args;
    const char* complaint;
};

TEST(MonkeyOptions, RefusesBadNumbersAndMissingValues) {
    const BadMonkeyArgs cases[] = {
        {{"--events", "1M"}, "--events"},
        {{"--events", "0"}, "--events"},
        {{"--seeds", "-5"}, "--seeds"},
        {{"--seeds", ""}, "--seeds"},
        {{"--seed", "x"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--events"}, "needs a value"},
        {{"--seed", "1", "--seeds"}, "needs a value"},
        {{"--events", "99999999999999999999"}, "--events"},
        {{"--fast", "1"}, "unknown option"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so an error left by one case cannot satisfy the search in the next.
        MonkeyOptions options;
        std::string error;
        EXPECT_FALSE(parseMonkeyOptions(c.args, options, error)) << c.args[0];
        EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
    }
    MonkeyOptions options;
    std::string error;
    // The seed is 2^64 - 1, the largest a uint64_t holds, so parsing it through a signed type
    // would not do.
    ASSERT_TRUE(parseMonkeyOptions(
        {"--seed", "18446744073709551615", "--seeds", "3", "--events", "250"}, options, error))
        << error;
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_EQ(options.seeds, 3);
    EXPECT_EQ(options.events, 250);
}

// --help prints what the options are and exits 0, running no game.
TEST(MonkeyOptions, HelpPrintsTheUsageAndSucceeds) {
    for (const char* flag : {"--help", "-h"}) {
        MonkeyOptions options;
        std::string error;
        ASSERT_TRUE(parseMonkeyOptions({"--seeds", "2", flag}, options, error)) << error;
        EXPECT_TRUE(options.help);
        EXPECT_EQ(options.seeds, 2);
    }
    FILE* run = ::popen(TIDY_MONKEY " --help 2>&1", "r");
    ASSERT_NE(run, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, run)) out += buf;
    // pclose gives a wait status, not the exit code: an exit with 2 typically arrives as 512,
    // hence the macros.
    const int status = ::pclose(run);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(out.find("usage:"), std::string::npos) << out;
    EXPECT_NE(out.find("--events"), std::string::npos) << out;
    // A finished run prints a line starting with its seed, 1 by default, so that text would betray
    // a game.
    EXPECT_EQ(out.find("seed 1:"), std::string::npos) << "ran a game: " << out;
}

}  // namespace
