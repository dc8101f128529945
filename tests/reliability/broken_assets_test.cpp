// Every file of the pack in turn, removed, cut short or replaced by garbage: the game still opens
// every screen and room, plays every sound and shows every particle system without crashing, and
// the log names the broken file exactly once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/sound_device.h"
#include "engine/core/random.h"
#include "engine/services/file_locator.h"
#include "game/app/globals.h"
#include "game/app/shared_helpers.h"
#include "game/rooms/room.h"
#include "game/rooms/rooms.h"
#include "game/screens/level_screen.h"
#include "game/screens/main_screen.h"
#include "headless_game.h"

namespace fs = std::filesystem;

namespace {

enum class Damage { Removed, Truncated, Garbage };

struct BrokenFile {
    std::string name;
    Damage damage;
};

// Test names already say which file and how it is broken.
void PrintTo(const BrokenFile& broken, std::ostream* out) {
    *out << broken.name;
}

std::vector<std::string> manifest() {
    std::vector<std::string> names;
    std::ifstream in(HeadlessGame::defaultAssets() + "/manifest.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.push_back(line);
    return names;
}

std::vector<BrokenFile> everyBrokenFile() {
    std::vector<BrokenFile> cases;
    for (const auto& name : manifest())
        for (Damage d : {Damage::Removed, Damage::Truncated, Damage::Garbage})
            cases.push_back({name, d});
    return cases;
}

// A copy of the pack (links to the real files) with one file damaged.
void makePack(const fs::path& dir, const BrokenFile& broken) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(HeadlessGame::defaultAssets())) {
        const std::string name = entry.path().filename().string();
        if (name != broken.name) fs::create_symlink(entry.path(), dir / name);
    }
    const fs::path original = fs::path(HeadlessGame::defaultAssets()) / broken.name;
    std::ifstream in(original, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (broken.damage == Damage::Removed) return;
    if (broken.damage == Damage::Truncated) {
        bytes.resize(std::min<size_t>(bytes.size(), 16));
    } else {
        // Seven-bit noise: no picture, plist or sound header can begin in it by chance.
        engine::Random noise(bytes.size());
        for (char& c : bytes) c = static_cast<char>(noise.next() % 128);
    }
    std::ofstream(dir / broken.name, std::ios::binary) << bytes;
}

class BrokenAsset : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenAsset, EveryScreenStillOpensAndTheLogNamesTheFileOnce) {
    const BrokenFile& broken = GetParam();
    const fs::path root = fs::temp_directory_path() / ("tidy-broken-" + std::to_string(::getpid()));
    makePack(root / "assets", broken);
    HeadlessGame game;
    game.start((root / "data").string(), (root / "assets").string());
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // real decoding, no sound device needed
    auto sound = std::make_unique<engine::SoundDevice>(game.director().jobs());
    ASSERT_TRUE(sound->waitUntilOpen()) << sound->failure();
    game.director().audio().setBackend(std::move(sound));

    ASSERT_TRUE(game.launchGame());
    game.advance(3);
    Music = 0;  // the title screen with the sound switched off shows the other button picture
    game.director().changeScene({&MainScreen::createScene});
    game.advance(1);
    Music = 1;
    game.director().changeScene({&LevelScreen::createScene});
    game.advance(2.5f);
    for (int level = 1; level <= 7; ++level) {
        game.director().changeScene({[level] { return createRoomScene(level); }});
        game.advance(2.5f);
        engine::Node* room = game.director().runningScene()->children().front().get();
        setParticle(room, {300, 300}, false);
        setParticle(room, {512, 384}, true);
        game.advance(0.5f);
    }
    for (const auto& name : manifest())
        if (name.size() > 4 && name.substr(name.size() - 4) == ".mp3") playSFX(name);
    engine::ParticleSystem::create(engine::Director::instance().timeline(),
                                   engine::Director::instance().particleSources(),
                                   "ToolCompletion.plist");
    game.advance(0.5f);

    EXPECT_EQ(game.logs().countContaining("\"" + broken.name + "\""), 1)
        << broken.name << " should be named once in the log";
    game.director().audio().setBackend(nullptr);
    engine::SoundDevice::finishClosing(game.director().jobs());
    game.stop();
    fs::remove_all(root);
}

// A trash picture cut after its first 300 bytes (its header whole, its pixels gone) is a
// missing picture to the room: no size, one log line, and a tap where it lies picks nothing.
TEST(CutPicture, IsAnEmptyItemThatIsNeverPicked) {
    const fs::path root = fs::temp_directory_path() / ("tidy-cut-" + std::to_string(::getpid()));
    const std::string name = "Kids_DustbinItems1.png";
    fs::remove_all(root);
    fs::create_directories(root / "assets");
    std::ifstream in(fs::path(HeadlessGame::defaultAssets()) / name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 600u);
    std::ofstream(root / "assets" / name, std::ios::binary) << bytes.substr(0, 300);
    HeadlessGame game;
    // The cut file's folder is searched before the pack.
    game.start((root / "data").string(), HeadlessGame::defaultAssets());
    game.director().files().addSearchPath((root / "assets").string());
    ASSERT_TRUE(game.launchGame());
    game.advance(1);
    game.director().changeScene({[] { return createRoomScene(1); }});
    game.advance(2.5f);
    auto* room = dynamic_cast<Room*>(game.director().runningScene()->children().front().get());
    ASSERT_TRUE(room);
    engine::Sprite* cut = room->DustbinItem[0];
    EXPECT_FALSE(cut->picture());
    EXPECT_EQ(cut->contentSize().width, 0);
    EXPECT_EQ(cut->contentSize().height, 0);
    EXPECT_FALSE(cut->boundingBox().contains(cut->position()));
    game.tap(cut->position());
    game.advance(0.2f);
    EXPECT_EQ(room->SelectedDustbinItem, -1) << "nothing picked where the cut item lies";
    EXPECT_EQ(game.logs().countContaining("\"" + name + "\""), 1);
    game.stop();
    fs::remove_all(root);
}

std::string caseName(const ::testing::TestParamInfo<BrokenFile>& info) {
    const char* kinds[] = {"removed", "truncated", "garbage"};
    std::string n = info.param.name + "_" + kinds[static_cast<int>(info.param.damage)];
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Pack, BrokenAsset, ::testing::ValuesIn(everyBrokenFile()), caseName);

}  // namespace
