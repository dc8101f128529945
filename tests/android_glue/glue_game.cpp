/*
 * Plays the game for the tests through the Android glue's own argument parsing and the host
 * session, with no real screen or sound device. Time passes only when a test asks for frames, and
 * taps go in as SDL events. The session is one per process, so only one GlueGame should be live at
 * a time.
 */
#include "glue_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "android/sdl_glue.h"
#include "engine/director/director.h"
#include "host/host_session.h"
#include "sdl_android_events.h"

namespace glue {

std::string GlueGame::assetDir() {
    return TIDY_ASSET_DIR;
}

std::string GlueGame::buildDir() {
    return TIDY_GLUE_BUILD_DIR;
}

void useOffscreenDrivers() {
    // The 1 overwrites a value already in the environment; SDL reads both when its subsystems
    // start.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

GlueGame::GlueGame(const std::string& name, GlueOptions options) {
    engine::setConsoleLog(false);
    useOffscreenDrivers();
    logs_ = std::make_unique<engine::LogCapture>();
    const std::string data = buildDir() + "/data/" + name;
    // Settings saved by an earlier run under this name would change how the game starts.
    std::filesystem::remove_all(data);
    std::string seed = std::to_string(options.seed);
    std::string assets = assetDir();
    std::vector<char*> argv = {const_cast<char*>("tidy-rooms"),
                               const_cast<char*>("--assets"),
                               assets.data(),
                               const_cast<char*>("--data"),
                               const_cast<char*>(data.c_str()),
                               const_cast<char*>("--seed"),
                               seed.data()};
    session::SessionOptions session;
    if (!sdlGlueOptions(static_cast<int>(argv.size()), argv.data(), session)) {
        ADD_FAILURE() << "the glue refused the activity's arguments";
        return;
    }
    session.fixedStep = options.fixedStep;
    session.platform.sound = false;  // the recording backend in place of the sound device
    std::string error;
    started_ = session::start(std::move(session), error);
    if (!started_) ADD_FAILURE() << "the game did not start: " << error;
}

GlueGame::~GlueGame() {
    stop();
}

void GlueGame::stop() {
    // The flag keeps a second stop, such as the destructor's, from ending a game started since by
    // another GlueGame.
    if (started_) session::stop();
    started_ = false;
}

bool GlueGame::frames(int count) {
    for (int i = 0; i < count; ++i)
        if (!session::frame()) return false;
    return true;
}

bool GlueGame::seconds(float gameSeconds) {
    // 2.5 seconds is 150 frames, which is exact game time only with fixedStep.
    return frames(static_cast<int>(std::lround(gameSeconds * 60)));
}

void GlueGame::tap(engine::Vec2 canvas) {
    // The view point is relative to the game's area, so the area's corner is added to get window
    // pixels: view x 50.4 in an area at x 100 is pressed at 150.
    const engine::Vec2 view = engine::Director::instance().canvasToView(canvas);
    const engine::GameArea& area = platform().gameArea();
    const int x = area.x + static_cast<int>(std::lround(view.x));
    const int y = area.y + static_cast<int>(std::lround(view.y));
    pushPress(window(), x, y);
    // Press and lift get a frame each, so a tap moves the game on by two frames.
    frames(1);
    pushLift(window(), x, y);
    frames(1);
}

engine::SdlPlatform& GlueGame::platform() const {
    return *dynamic_cast<engine::SdlPlatform*>(session::platform());
}

engine::RecordingAudio& GlueGame::audio() const {
    return *dynamic_cast<engine::RecordingAudio*>(engine::Director::instance().audio().backend());
}

std::string GlueGame::screenshot(const std::string& name) {
    const std::string dir = buildDir() + "/shots";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + name + ".png";
    // With the old shot gone, a failed save cannot pass for a new picture.
    std::filesystem::remove(path);
    EXPECT_TRUE(platform().saveScreenshot(path)) << path;
    return path;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, which callers can test for.
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace glue
