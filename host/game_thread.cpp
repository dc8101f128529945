/*
 * Decides, from the state, the calling thread and a busy flag, whether a caller may act on the
 * game now, later or not at all. A successful enter call sets the busy flag and releases the
 * mutex, so the game's work runs unlocked and calls made back from it are held or refused instead
 * of deadlocking. The caller must then make the matching finish or leave call, or the flag stays
 * set and further frames are refused.
 */
#include "host/game_thread.h"

#include "engine/core/log.h"

namespace host {

// Callers already hold the mutex, which also guards the flag passed in, so it must not be locked
// again here.
void GameThread::sayOnce(bool& said, const char* line) {
    if (said) return;
    said = true;
    engine::log("%s", line);
}

bool GameThread::startNeedsStop() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Running && onGameThread() && !busy_;
}

bool GameThread::enterStart(std::string& why) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ != State::Absent) {
        why = onGameThread() ? "the game is starting, stopping or inside a frame on this thread"
                             : "the game runs on another thread; end it there first";
        return false;
    }
    state_ = State::Starting;
    owner_ = std::this_thread::get_id();
    busy_ = true;
    stopAsked_ = false;
    count_ = 0;
    saidFull_ = saidOtherThread_ = saidStopLater_ = false;  // saidNoGame_: once per absence
    return true;
}

void GameThread::finishStart(bool running) {
    std::lock_guard<std::mutex> lock(mutex_);
    busy_ = false;
    if (running) {
        // Held calls and a stop asked for during the start are kept for the first frame.
        state_ = State::Running;
        return;
    }
    state_ = State::Absent;
    owner_ = {};
    count_ = 0;
}

bool GameThread::enterFrame(std::array<HeldCall, kMostHeld>& taken, size_t& count, bool& stopNow) {
    std::lock_guard<std::mutex> lock(mutex_);
    count = 0;
    stopNow = false;
    if (state_ != State::Running) return false;  // no game: nothing to say
    if (!onGameThread() || busy_) {
        sayOnce(saidOtherThread_,
                "host: a frame from a thread other than the game's, or from inside a frame, is "
                "refused");
        return false;
    }
    busy_ = true;
    // Copied out under the lock so that the caller can run them without it; a call offered
    // meanwhile starts again at slot 0 and waits for the following frame.
    for (size_t i = 0; i < count_; ++i) taken[i] = held_[i];
    count = count_;
    count_ = 0;
    stopNow = stopAsked_;
    return true;
}

bool GameThread::leaveFrame() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Cleared before the caller acts on the result, since enterStop refuses while it is set.
    busy_ = false;
    return stopAsked_;
}

bool GameThread::enterStop() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ == State::Absent || state_ == State::Stopping) return false;
    if (!onGameThread() || busy_) {
        stopAsked_ = true;
        sayOnce(saidStopLater_,
                "host: a stop from a thread other than the game's, or from inside a start or a "
                "frame, ends the game at its next frame");
        return false;
    }
    state_ = State::Stopping;
    busy_ = true;
    count_ = 0;
    return true;
}

void GameThread::finishStop() {
    std::lock_guard<std::mutex> lock(mutex_);
    state_ = State::Absent;
    owner_ = {};
    busy_ = false;
    stopAsked_ = false;
    count_ = 0;
    saidNoGame_ = false;
}

bool GameThread::offer(const HeldCall& call) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ == State::Absent || state_ == State::Stopping) {
        sayOnce(saidNoGame_, "host: a call came while no game runs; it is dropped");
        return false;
    }
    if (state_ == State::Running && onGameThread() && !busy_) return true;
    // With 64 slots, the 64th call fills index 63 and the 65th is dropped, until a frame takes
    // them.
    if (count_ == held_.size()) {
        sayOnce(saidFull_,
                "host: too many calls are waiting for the game's next frame; the later ones are "
                "dropped");
        return false;
    }
    held_[count_++] = call;
    return false;
}

bool GameThread::running() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Running;
}

bool GameThread::idleOnGameThread() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Running && onGameThread() && !busy_;
}

}  // namespace host
