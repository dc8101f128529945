#include "game_harness.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "android/native_entry.h"
#include "engine/core/application.h"

using engine::Vec2;

void GameHarness::SetUp() {
    engine::setConsoleLog(false);
    director().reset();
    logs_ = std::make_unique<engine::LogCapture>();
    auto recorder = std::make_unique<engine::RecordingAudio>();
    audio_ = recorder.get();
    director().audio().setBackend(std::move(recorder));
    audio_->calls.clear();
    auto& files = director().files();
    files.clearSearchPaths();
    files.addSearchPath(TIDY_ASSET_DIR);
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = (std::filesystem::temp_directory_path() /
                ("tidy-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
                 info->name()))
                   .string();
    std::filesystem::remove_all(dataDir_);
    files.setWritablePath(dataDir_);
    director().settings().open(files.writablePath() + "settings.txt");
    setWindow(1024, 768);
}

void GameHarness::TearDown() {
    director().reset();
    director().audio().setBackend(nullptr);
    audio_ = nullptr;
    logs_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void GameHarness::setWindow(int width, int height) {
    director().setView(
        engine::View::create("gameView", {static_cast<float>(width), static_cast<float>(height)}));
}

void GameHarness::launchGame() {
    tidyrooms_native_init(nullptr);
    ASSERT_NE(engine::Application::current(), nullptr);
    ASSERT_TRUE(engine::Application::current()->onLaunched());
}

void GameHarness::runScene(engine::Scene* scene) { director().runWithScene(scene); }

void GameHarness::advance(float seconds) {
    frames(static_cast<int>(std::lround(seconds / kStep)));
}

void GameHarness::frames(int count) {
    for (int i = 0; i < count; ++i) driver_.tick(kStep);
}

void GameHarness::down(Vec2 c) { driver_.touchDown(director().canvasToView(c)); }
void GameHarness::move(Vec2 c) { driver_.touchMove(director().canvasToView(c)); }
void GameHarness::up(Vec2 c) { driver_.touchUp(director().canvasToView(c)); }
void GameHarness::cancel(Vec2 c) { driver_.touchCancel(director().canvasToView(c)); }

void GameHarness::tap(Vec2 c) {
    down(c);
    frames(1);
    up(c);
}

void GameHarness::drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        const float t = static_cast<float>(i) / steps;
        move(from + (to - from) * t);
    }
    frames(1);
    up(to);
}

void GameHarness::back() { driver_.keyRelease(engine::KeyCode::Back); }

Vec2 GameHarness::onCanvas(const engine::Node& node, Vec2 local) {
    return node.convertToWorldSpace(local);
}

Vec2 GameHarness::centreOf(const engine::Node& node) {
    const engine::Size s = node.contentSize();
    return node.convertToWorldSpace({s.width / 2, s.height / 2});
}
