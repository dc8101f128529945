/*
 * Flattens a script into steps once, in the constructor, and then works through them with one
 * index. runFrame is meant to be called once per frame with a clock that does not go back; it runs
 * steps until a frame break, an unfinished wait or a shot stops it. next_, waiting_ and waitUntil_
 * carry the position from one frame to the next. The target is held by reference and must outlive
 * the player.
 */
#include "desktop/script_player.h"

namespace desktop {

namespace {
// Frame times are floats summed into a double clock; a wait counts as over when the clock is
// within this of its end, so "wait 1" is exactly 60 frames of 1/60 s.
constexpr double kClockEpsilon = 1e-6;

ScriptCommand at(CommandKind kind, engine::Vec2 p, int line) {
    ScriptCommand c;
    c.kind = kind;
    c.at = p;
    c.line = line;
    return c;
}
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, ScriptTarget& target)
    : target_(target) {
    for (const ScriptCommand& c : commands) expand(c);
}

void ScriptPlayer::expand(const ScriptCommand& c) {
    switch (c.kind) {
        case CommandKind::Wait:
            steps_.push_back({Step::Wait, c});
            break;
        case CommandKind::Tap:
            steps_.push_back({Step::Run, at(CommandKind::Down, c.at, c.line)});
            steps_.push_back({Step::NextFrame, {}});
            steps_.push_back({Step::Run, at(CommandKind::Up, c.at, c.line)});
            break;
        case CommandKind::Drag:
            steps_.push_back({Step::Run, at(CommandKind::Down, c.at, c.line)});
            // A drag from x 0 to 10 in 2 steps gives a down at 0, then moves to 5 and 10 and the
            // up, each one frame later. The up takes c.to itself, so rounding in the last move
            // cannot shift it.
            for (int i = 1; i <= c.steps; ++i) {
                const float t = static_cast<float>(i) / c.steps;
                steps_.push_back({Step::NextFrame, {}});
                steps_.push_back(
                    {Step::Run, at(CommandKind::Move, c.at + (c.to - c.at) * t, c.line)});
            }
            steps_.push_back({Step::NextFrame, {}});
            steps_.push_back({Step::Run, at(CommandKind::Up, c.to, c.line)});
            break;
        default:
            steps_.push_back({Step::Run, c});
            break;
    }
}

void ScriptPlayer::runFrame(double clock) {
    bool shotTaken = false;
    while (next_ < steps_.size()) {
        const Step& step = steps_[next_];
        if (step.kind == Step::NextFrame) {
            ++next_;
            return;  // the rest belongs to the next frame
        }
        // The step stays in place for the next frame. This holds back a second shot as well, so
        // two shots in a row show two frames.
        if (step.kind == Step::Run && shotTaken) return;
        if (step.kind == Step::Wait) {
            // The end is set once, when the wait is first reached. A wait of 1 reached at clock
            // 2.0 ends at the first frame within the margin of 3.0 or later, and a wait right
            // after it counts from that frame. A wait of 0 lets the same frame go on.
            if (!waiting_) {
                waiting_ = true;
                waitUntil_ = clock + step.command.seconds;
            }
            if (clock + kClockEpsilon < waitUntil_) return;
            waiting_ = false;
            ++next_;
            continue;
        }
        ++next_;
        run(step.command);
        shotTaken = step.command.kind == CommandKind::Shot;
    }
}

void ScriptPlayer::run(const ScriptCommand& c) {
    switch (c.kind) {
        case CommandKind::Down:
            target_.down(c.at);
            break;
        case CommandKind::Move:
            target_.move(c.at);
            break;
        case CommandKind::Up:
            target_.up(c.at);
            break;
        case CommandKind::Cancel:
            target_.cancel(c.at);
            break;
        case CommandKind::KeyBack:
            target_.backKey();
            break;
        case CommandKind::Background:
            target_.background();
            break;
        case CommandKind::Foreground:
            target_.foreground();
            break;
        case CommandKind::Host:
            target_.host(c.callback, c.result);
            break;
        case CommandKind::Shot:
            target_.shot(c.file);
            break;
        // expand has already broken up taps and drags, and runFrame handles waits itself, so none
        // of them get here.
        default:
            break;
    }
}

}  // namespace desktop
