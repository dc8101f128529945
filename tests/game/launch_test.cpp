/*
 * Starts the game through its launch path and checks what that leaves behind: settings on disk,
 * the view, the design canvas, the music and the application object. Settings are read back
 * through a second store opened on the same file, so values held only in memory do not count. The
 * lifecycle cases then send a launched game to the background and bring it back through an
 * engine::Driver, comparing audio calls, logs and the paused state. State a test wants launch to
 * find is set before launchGame, and state it wants only the lifecycle calls to see is set after
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/director/application.h"
#include "engine/services/settings_store.h"
#include "game/screens/main_screen.h"
#include "game_test_support.h"
#include "host/native_entry.h"

using engine::Size;

namespace {

class LaunchTest : public ShellHarness {
protected:
    // What a later process would read from the settings file.
    engine::SettingsStore storeOnDisk() {
        // A fresh store knows nothing of the director's copy, so whatever it returns must have
        // come from the file.
        engine::SettingsStore store;
        store.open(director().settings().path());
        return store;
    }
};

// Written in one go once the first frame is on screen: nothing holds the first frame back.
TEST_F(LaunchTest, FreshInstallWritesTheFirstLaunchKeysToDiskAfterTheFirstFrame) {
    launchGame();
    // The write falls between the first and the second frame: the file must be absent after one
    // frame and complete after two.
    frames(1);
    EXPECT_FALSE(std::filesystem::exists(director().settings().path()))
        << "written before the first frame was on screen";
    frames(1);
    engine::SettingsStore disk = storeOnDisk();
    EXPECT_TRUE(disk.getBool("FirstLaunch"));
    ASSERT_TRUE(disk.has("isLevel2_Open"));
    // A missing key could also read as false, so has() is asserted first and true is passed as the
    // second argument.
    EXPECT_FALSE(disk.getBool("isLevel2_Open", true));
    ASSERT_TRUE(disk.has("isLevel3_Open"));
    EXPECT_FALSE(disk.getBool("isLevel3_Open", true));
    EXPECT_FLOAT_EQ(disk.getFloat("AdScaleRatio"), 1.0f);
}

TEST_F(LaunchTest, SecondLaunchKeepsTheFirstLaunchKeysButResetsTheAdRatio) {
    auto& settings = director().settings();
    // Stands in for an earlier run. The values are flushed before launch, so both memory and file
    // look as they would on a second start.
    settings.setBool("FirstLaunch", true);
    settings.setBool("isLevel2_Open", true);  // as a later version might have left it
    settings.setFloat("AdScaleRatio", 0.9f);
    ASSERT_TRUE(settings.flush());
    launchGame();
    frames(2);
    engine::SettingsStore disk = storeOnDisk();
    EXPECT_TRUE(disk.getBool("FirstLaunch"));
    EXPECT_TRUE(disk.getBool("isLevel2_Open"));
    // The third key was left out on purpose. Its absence after launch shows that FirstLaunch skips
    // the defaults as a group; they are not filled in key by key.
    EXPECT_FALSE(disk.has("isLevel3_Open"));
    EXPECT_FLOAT_EQ(disk.getFloat("AdScaleRatio"), 1.0f);
}

TEST_F(LaunchTest, SetsUpTheViewTheFlagsAndTheTitleScreen) {
    // Takes away any view already there, so the one checked below must have been made by the
    // launch.
    director().setView(nullptr);
    launchGame();
    ASSERT_NE(director().view(), nullptr);
    EXPECT_EQ(director().view()->name(), "gameView");
    EXPECT_TRUE(isIphone5);
    EXPECT_NE(runningLayer<MainScreen>(), nullptr);
    EXPECT_EQ(logs().count("native entry: creating the game application"), 1);
}

struct CanvasCase {
    int width, height;
    Size canvas;
};

class LaunchCanvasTest : public LaunchTest, public ::testing::WithParamInterface<CanvasCase> {};

TEST_P(LaunchCanvasTest, DesignCanvasFollowsTheWindowsShape) {
    setWindow(GetParam().width, GetParam().height);
    director().setDesignResolution({1, 1});  // launch must set it, not inherit it
    launchGame();
    EXPECT_EQ(director().canvasSize(), GetParam().canvas);
    // Exact fit: the far corner of the window is the far corner of the canvas.
    const engine::Vec2 corner = director().viewToCanvas({static_cast<float>(GetParam().width), 0});
    // The view point (width, 0) maps to the far corner because view y grows downwards and canvas y
    // upwards. For 1920 x 1080 it lands on (1024, 768), with x scaled by 1024 / 1920 and y by 768
    // / 1080, so the two axes stretch independently.
    EXPECT_FLOAT_EQ(corner.x, GetParam().canvas.width);
    EXPECT_FLOAT_EQ(corner.y, GetParam().canvas.height);
}

// Only a window wider than it is high gets the 1024 x 768 canvas; the square 800 x 800 case pins
// the tie to portrait.
INSTANTIATE_TEST_SUITE_P(Windows, LaunchCanvasTest,
                         ::testing::Values(CanvasCase{1920, 1080, {1024, 768}},
                                           CanvasCase{1080, 1920, {768, 1024}},
                                           CanvasCase{1024, 768, {1024, 768}},
                                           CanvasCase{800, 800, {768, 1024}}));

TEST_F(LaunchTest, MusicStartsEvenWhenSoundWasOffAndTheTitleTakesOver) {
    Music = 0;
    launchGame();
    std::vector<std::string> music;
    for (auto& c : audio().calls)
        if (c.op == "playMusic") music.push_back(c.file);
    // Both tracks are started in this order even with the switch off. Silence comes from the
    // volumes, not from leaving out the play calls.
    EXPECT_EQ(music, (std::vector<std::string>{"background1.mp3", "MainScreen.mp3"}));
    // The title screen applies the sound switch it finds.
    EXPECT_FLOAT_EQ(lastVolume(audio(), "musicVolume"), 0);
    EXPECT_FLOAT_EQ(lastVolume(audio(), "effectsVolume"), 0);
}

TEST_F(LaunchTest, EntryHookReplacesTheApplicationObject) {
    tidyrooms_native_init(nullptr);
    engine::Application* first = engine::Application::current();
    tidyrooms_native_init(nullptr);
    engine::Application* second = engine::Application::current();
    ASSERT_NE(second, nullptr);
    // The first pointer serves only as an address to compare; the attributes below are read from
    // the second object.
    EXPECT_NE(first, second);
    const engine::GLContextAttributes gl = second->glContextAttributes();
    EXPECT_EQ(gl.depth, 24);
    EXPECT_EQ(gl.stencil, 8);
    EXPECT_EQ(gl.samples, 0);
}

struct LifecycleCase {
    int music;
    float volumeAfter;
    int soundSetLines;
};

class LifecycleTest : public LaunchTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleTest, BackgroundSilencesAndForegroundRestoresOnlyWithSoundOn) {
    launchGame();
    MainScreen* screen = runningLayer<MainScreen>();
    ASSERT_NE(screen, nullptr);
    // Set after launch, when the title has already applied its own volumes, so the value can only
    // influence the background and foreground steps.
    Music = GetParam().music;
    // Emptying the record makes calls[0] and calls[1] the first two calls of enterBackground.
    audio().calls.clear();
    logs().clear();

    engine::Driver driver(engine::Director::instance(), engine::Director::instance().settings());
    driver.enterBackground();
    // Two pauses and two volume changes are expected, and the size check keeps the indexing below
    // in range.
    ASSERT_GE(audio().calls.size(), 4u);
    EXPECT_EQ(audio().calls[0].op, "pauseAll");
    EXPECT_EQ(audio().calls[1].op, "pauseMusic");
    EXPECT_FLOAT_EQ(lastVolume(audio(), "musicVolume"), 0);
    EXPECT_FLOAT_EQ(lastVolume(audio(), "effectsVolume"), 0);
    EXPECT_TRUE(director().isPaused());

    // Time stands still in the background.
    const engine::Vec2 title = screen->Title->position();
    advance(1.0f);
    EXPECT_EQ(screen->Title->position(), title);

    driver.enterForeground();
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(audio().count("resumeMusic"), 1);
    EXPECT_EQ(audio().count("resumeAll"), 1);
    EXPECT_FLOAT_EQ(lastVolume(audio(), "musicVolume"), GetParam().volumeAfter);
    EXPECT_FLOAT_EQ(lastVolume(audio(), "effectsVolume"), GetParam().volumeAfter);
    EXPECT_EQ(logs().count("ABC : Sound Set"), GetParam().soundSetLines);
}

// The value 2 shows that sound counts as on only when Music is exactly 1; any other value tried
// here stays silent and logs no line.
INSTANTIATE_TEST_SUITE_P(SoundSwitch, LifecycleTest,
                         ::testing::Values(LifecycleCase{1, 1.0f, 1}, LifecycleCase{0, 0.0f, 0},
                                           LifecycleCase{2, 0.0f, 0}));

}  // namespace
