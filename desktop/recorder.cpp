/*
 * Dates each command by the frame it arrives in and writes it as a script line, after a wait for
 * the time since the command before. beginFrame has to come before the frame's record calls, which
 * take their clock and frame number from it. A down is held back until the next command or finish
 * shows what it belongs to, so without finish a last down would be missing.
 */
#include "desktop/recorder.h"

namespace desktop {

bool Recorder::open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording " + path;
        return false;
    }
    path_ = path;
    out_ << "# input recorded by tidy-rooms; replay it with --script\n";
    return true;
}

void Recorder::beginFrame(double clock) {
    clock_ = clock;
    ++frame_;
}

void Recorder::write(const ScriptCommand& c, double clock) {
    if (clock > lastClock_) {
        ScriptCommand wait;
        wait.kind = CommandKind::Wait;
        wait.seconds = clock - lastClock_;
        out_ << formatCommand(wait) << '\n';
        lastClock_ = clock;
    }
    out_ << formatCommand(c) << '\n';
    out_.flush();
}

void Recorder::flushPendingDown() {
    if (!pendingDown_) return;
    write(*pendingDown_, pendingDownClock_);
    pendingDown_.reset();
}

void Recorder::record(const ScriptCommand& c) {
    if (!isOpen()) return;
    if (pendingDown_) {
        // With a down at clock 0.5 in frame 5 and its up at 0.516667 in frame 6, the file gets a
        // wait up to 0.5 and one tap. A command that doesn't match writes the held down first, so
        // the order stays as it happened.
        if (c.kind == CommandKind::Up && c.at == pendingDown_->at &&
            frame_ == pendingDownFrame_ + 1) {
            ScriptCommand tap = *pendingDown_;
            tap.kind = CommandKind::Tap;
            pendingDown_.reset();
            write(tap, pendingDownClock_);
            lastClock_ = clock_;  // a replayed tap ends in this frame; the next wait starts here
            return;
        }
        flushPendingDown();
    }
    if (c.kind == CommandKind::Down) {
        pendingDown_ = c;
        pendingDownFrame_ = frame_;
        pendingDownClock_ = clock_;
        return;
    }
    write(c, clock_);
}

bool Recorder::finish(double clock, std::string& error) {
    if (!isOpen()) return true;
    flushPendingDown();
    if (clock > lastClock_) {
        ScriptCommand wait;
        wait.kind = CommandKind::Wait;
        wait.seconds = clock - lastClock_;
        out_ << formatCommand(wait) << '\n';
    }
    out_.close();
    // The stream keeps its error state, so this also catches a write that failed earlier in the
    // run.
    if (out_.fail()) {
        error = "could not write the whole recording " + path_;
        return false;
    }
    return true;
}

}  // namespace desktop
