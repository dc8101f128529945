#include "desktop/runner.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/director.h"

namespace desktop {

using engine::Director;
using engine::Vec2;

namespace {
constexpr double kClockEpsilon = 1e-6;  // as the script player's waits
}

Runner::Runner(engine::Platform& platform, LoopOptions options)
    : platform_(platform), options_(std::move(options)) {}

void Runner::setScript(std::vector<ScriptCommand> commands) {
    player_.emplace(std::move(commands), *this);
}

void Runner::record(CommandKind kind, Vec2 canvas) {
    if (!recorder_) return;
    ScriptCommand c;
    c.kind = kind;
    c.at = canvas;
    recorder_->record(c);
}

void Runner::touchDown(Vec2 view) {
    record(CommandKind::Down, Director::instance().viewToCanvas(view));
    driver_.touchDown(view);
}
void Runner::touchMove(Vec2 view) {
    record(CommandKind::Move, Director::instance().viewToCanvas(view));
    driver_.touchMove(view);
}
void Runner::touchUp(Vec2 view) {
    record(CommandKind::Up, Director::instance().viewToCanvas(view));
    driver_.touchUp(view);
}
void Runner::touchCancel(Vec2 view) {
    record(CommandKind::Cancel, Director::instance().viewToCanvas(view));
    driver_.touchCancel(view);
}
void Runner::backKey() {
    record(CommandKind::KeyBack);
    driver_.keyRelease(engine::KeyCode::Back);
}

void Runner::down(Vec2 canvas) {
    record(CommandKind::Down, canvas);
    driver_.touchDown(Director::instance().canvasToView(canvas));
}
void Runner::move(Vec2 canvas) {
    record(CommandKind::Move, canvas);
    driver_.touchMove(Director::instance().canvasToView(canvas));
}
void Runner::up(Vec2 canvas) {
    record(CommandKind::Up, canvas);
    driver_.touchUp(Director::instance().canvasToView(canvas));
}
void Runner::cancel(Vec2 canvas) {
    record(CommandKind::Cancel, canvas);
    driver_.touchCancel(Director::instance().canvasToView(canvas));
}

// A device goes to the background once and comes back once: repeats (a window that gets focus
// at start, a script that says background twice) are not passed on.
void Runner::background() {
    if (inBackground_) return;
    inBackground_ = true;
    record(CommandKind::Background);
    driver_.enterBackground();
}
void Runner::foreground() {
    if (!inBackground_) return;
    inBackground_ = false;
    record(CommandKind::Foreground);
    driver_.enterForeground();
}

void Runner::host(HostCallback callback, bool result) {
    if (recorder_) {
        ScriptCommand c;
        c.kind = CommandKind::Host;
        c.callback = callback;
        c.result = result;
        recorder_->record(c);
    }
    if (options_.deliverHost) options_.deliverHost(callback, result);
}

bool Runner::saveShots(std::string& error) {
    for (const std::string& file : pendingShots_) {
        if (!platform_.saveScreenshot(file)) {
            error = "cannot save the screenshot " + file;
            return false;
        }
    }
    pendingShots_.clear();
    return true;
}

bool Runner::timeIsUp() const {
    return options_.quitAfter && clock_ + kClockEpsilon >= *options_.quitAfter;
}

int Runner::run(std::string& error) {
    using Clock = std::chrono::steady_clock;
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame + frameLength;
    const Director& director = Director::instance();

    double frameClock = 0;  // the game time at which this frame's input happened
    while (true) {
        frameClock = clock_;
        if (recorder_) recorder_->beginFrame(frameClock);
        platform_.pollInput(*this);
        if (quitRequested_) break;
        if (player_) player_->runFrame(frameClock);

        float dt = kFrame;
        if (!options_.fixedStep) {
            const auto now = Clock::now();
            dt = std::clamp(std::chrono::duration<float>(now - lastFrame).count(), 0.0f,
                            kLongestFrame);
            lastFrame = now;
        }
        driver_.tick(dt);
        clock_ += dt;
        ++frames_;
        if (director.hasEnded()) {
            // Nothing is left to draw; shots asked for in this frame show the last frame.
            if (!saveShots(error)) return 1;
            break;
        }
        platform_.drawFrame();
        if (!saveShots(error)) return 1;
        if ((player_ && player_->finished()) || timeIsUp()) break;

        if (options_.waitForClock) {
            const auto now = Clock::now();
            if (now < nextFrame)
                std::this_thread::sleep_until(nextFrame);
            else if (now - nextFrame > frameLength)
                nextFrame = now;  // far behind: start counting again instead of rushing
            nextFrame += frameLength;
        }
    }
    if (recorder_ && !recorder_->finish(frameClock, error)) return 1;
    return 0;
}

}  // namespace desktop
