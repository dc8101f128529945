/*
 * Plays the real game without a window by turning test calls into calls on the engine's driver.
 * start() has to come first, since it creates the driver, the log capture and the recorder that
 * the other methods use. Input passes from canvas points through canvasToView to the driver, and
 * game time moves only in frames(), one fixed tick at a time. The director is shared by the whole
 * process, so both start() and stop() reset it.
 */
#include "headless_game.h"

#include <cmath>
#include <filesystem>

#include "engine/director/application.h"
#include "engine/services/file_locator.h"
#include "engine/services/settings_store.h"
#include "host/native_entry.h"
#include "tests/support/fresh_engine.h"

using engine::Vec2;

std::string HeadlessGame::defaultAssets() {
    return TIDY_ASSET_DIR;
}

void HeadlessGame::start(const std::string& dataDir, const std::string& assetDir) {
    engine::setConsoleLog(false);
    support::resetEngine();
    driver_.emplace(director(), director().settings());
    logs_ = std::make_unique<engine::LogCapture>();
    auto recorder = std::make_unique<engine::RecordingAudio>();
    // Borrowed: the audio service owns the recorder after the move, so the pointer is taken before
    // it and nulled in stop().
    audio_ = recorder.get();
    director().audio().setBackend(std::move(recorder));
    audio_->calls.clear();
    auto& files = director().files();
    files.clearSearchPaths();
    files.addSearchPath(assetDir);
    dataDir_ = dataDir;
    std::filesystem::remove_all(dataDir_);
    files.setWritablePath(dataDir_);
    director().settings().open(files.writablePath() + "settings.txt");
    setWindow(1024, 768);
}

void HeadlessGame::stop() {
    support::resetEngine();
    director().audio().setBackend(nullptr);
    audio_ = nullptr;
    logs_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void HeadlessGame::setWindow(int width, int height) {
    director().setView(
        engine::View::create("gameView", {static_cast<float>(width), static_cast<float>(height)}));
}

bool HeadlessGame::launchGame() {
    tidyrooms_native_init(nullptr);
    engine::Application* app = engine::Application::current();
    return app && app->onLaunched();
}

void HeadlessGame::advance(float seconds) {
    // Rounds rather than truncates, so 2.5 s gives 150 frames even if the division lands just
    // under; less than half a step runs none.
    frames(static_cast<int>(std::lround(seconds / kStep)));
}

void HeadlessGame::frames(int count) {
    for (int i = 0; i < count; ++i) driver_->tick(kStep);
}

void HeadlessGame::down(Vec2 c) {
    driver_->touchDown(director().canvasToView(c));
}
void HeadlessGame::move(Vec2 c) {
    driver_->touchMove(director().canvasToView(c));
}
void HeadlessGame::up(Vec2 c) {
    driver_->touchUp(director().canvasToView(c));
}
void HeadlessGame::cancel(Vec2 c) {
    driver_->touchCancel(director().canvasToView(c));
}

void HeadlessGame::tap(Vec2 c) {
    down(c);
    frames(1);
    up(c);
}

void HeadlessGame::drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        // The last move, i == steps, lands on the end point: from x 0 to 100 in 20 steps, each
        // move adds 5.
        move(from + (to - from) * (static_cast<float>(i) / steps));
    }
    frames(1);
    up(to);
}

void HeadlessGame::back() {
    driver_->keyRelease(engine::KeyCode::Back);
}
