/*
 * Runs the game frame by frame and passes on both window input and script commands. Each frame
 * takes the window's input, then the script's due commands, then advances the game, saves the
 * requested screenshots and runs queued jobs. Window touches arrive in view points and script
 * touches in canvas points; both are recorded in canvas points and reach the pump in view points.
 * The recorder must be told of a new frame before any of that frame's input.
 */
#include "desktop/runner.h"

#include "engine/director/director.h"

namespace desktop {

using engine::Director;
using engine::Vec2;

namespace {
constexpr double kClockEpsilon = 1e-6;  // as the script player's waits
}

// The pump reads options_ because the parameter has been moved from by then. This relies on
// options_ being declared before pump_.
Runner::Runner(engine::Platform& platform, LoopOptions options)
    : platform_(platform),
      options_(std::move(options)),
      pump_(engine::Director::instance(), platform, options_.fixedStep) {}

// The player keeps a reference to this runner, so the runner must stay at the same address
// afterwards.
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

// Recording canvas points keeps the recording independent of the window's size.
void Runner::touchDown(Vec2 view) {
    record(CommandKind::Down, Director::instance().viewToCanvas(view));
    pump_.touchDown(view);
}
void Runner::touchMove(Vec2 view) {
    record(CommandKind::Move, Director::instance().viewToCanvas(view));
    pump_.touchMove(view);
}
void Runner::touchUp(Vec2 view) {
    record(CommandKind::Up, Director::instance().viewToCanvas(view));
    pump_.touchUp(view);
}
void Runner::touchCancel(Vec2 view) {
    record(CommandKind::Cancel, Director::instance().viewToCanvas(view));
    pump_.touchCancel(view);
}
void Runner::backKey() {
    record(CommandKind::KeyBack);
    pump_.backKey();
}

void Runner::down(Vec2 canvas) {
    record(CommandKind::Down, canvas);
    pump_.touchDown(Director::instance().canvasToView(canvas));
}
void Runner::move(Vec2 canvas) {
    record(CommandKind::Move, canvas);
    pump_.touchMove(Director::instance().canvasToView(canvas));
}
void Runner::up(Vec2 canvas) {
    record(CommandKind::Up, canvas);
    pump_.touchUp(Director::instance().canvasToView(canvas));
}
void Runner::cancel(Vec2 canvas) {
    record(CommandKind::Cancel, canvas);
    pump_.touchCancel(Director::instance().canvasToView(canvas));
}

// Only the changes the pump passes on are recorded (it drops repeats).
void Runner::background() {
    if (pump_.enterBackground()) record(CommandKind::Background);
}
void Runner::foreground() {
    if (pump_.enterForeground()) record(CommandKind::Foreground);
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

// Call after the frame is advanced, so the files show the picture just drawn. Stops at the first
// failure.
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
    // With a limit of 1 second, a summed clock of 0.9999995 already counts as reached, which
    // avoids an extra frame.
    return options_.quitAfter && pump_.clock() + kClockEpsilon >= *options_.quitAfter;
}

int Runner::run(std::string& error) {
    pump_.restartClock();
    // Kept outside the loop because finish needs the start time of the last frame, not the later
    // clock after advancing. If that frame began at 1.5, the recording ends at 1.5.
    double frameClock = 0;  // the game time at which this frame's input happened
    while (true) {
        frameClock = pump_.clock();
        if (recorder_) recorder_->beginFrame(frameClock);
        if (!pump_.takeInput(*this)) break;
        if (player_) player_->runFrame(frameClock);

        // The platform's present paces the frame.
        if (pump_.advance() == engine::FramePump::Frame::Ended) {
            // Nothing is left to draw; shots asked for in this frame show the last frame.
            if (!saveShots(error)) return 1;
            break;
        }
        if (!saveShots(error)) return 1;
        pump_.runQueuedJobs();
        // Tested after drawing, so the frame of the script's last command is still shown and
        // saved.
        if ((player_ && player_->finished()) || timeIsUp()) break;
    }
    if (recorder_ && !recorder_->finish(frameClock, error)) return 1;
    return 0;
}

}  // namespace desktop
