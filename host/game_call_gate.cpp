/*
 * Decides, under one mutex, whether a host call goes ahead now, waits for the next frame or is
 * dropped. A start, a frame and a stop each set busy_ on entry and clear it at the end; the caller
 * does the work in between without the lock, so a call made from inside that work finds busy_ set
 * instead of deadlocking. offer() fills held_ and enterFrame() empties it, while a stop that has
 * to wait stays in stopAsked_.
 */
#include "host/game_call_gate.h"

#include "engine/core/log.h"

namespace host {

void GameCallGate::sayOnce(bool& said, const char* line) {
    if (said) return;
    said = true;
    engine::log("%s", line);
}

bool GameCallGate::startNeedsStop() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Running && onGameThread() && !busy_;
}

bool GameCallGate::enterStart(std::string& why) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Refuses a running idle game too, so the caller has to stop it first when startNeedsStop() is
    // true.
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
    saidAnswersMerged_ = saidMovesMerged_ = saidPausesMerged_ = false;
    return true;
}

void GameCallGate::finishStart(bool running) {
    std::lock_guard<std::mutex> lock(mutex_);
    busy_ = false;
    // Calls held and a stop asked for during the start are kept; the first enterFrame() hands them
    // over.
    if (running) {
        state_ = State::Running;
        return;
    }
    state_ = State::Absent;
    owner_ = {};
    count_ = 0;
}

bool GameCallGate::enterFrame(HeldCalls& taken, size_t& count, bool& stopNow) {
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
    // Copied out so that the caller can run them without the lock; an offer they cause finds busy_
    // set and waits in the emptied queue for the next frame.
    for (size_t i = 0; i < count_; ++i) taken[i] = held_[i];
    count = count_;
    count_ = 0;
    // Only read here: finishStop() or the next enterStart() clears it, so leaveFrame() also
    // reports a stop asked for before the frame.
    stopNow = stopAsked_;
    return true;
}

bool GameCallGate::leaveFrame() {
    std::lock_guard<std::mutex> lock(mutex_);
    busy_ = false;
    return stopAsked_;
}

bool GameCallGate::enterStop() {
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

void GameCallGate::finishStop() {
    std::lock_guard<std::mutex> lock(mutex_);
    state_ = State::Absent;
    owner_ = {};
    busy_ = false;
    stopAsked_ = false;
    count_ = 0;
    saidNoGame_ = false;
}

bool GameCallGate::offer(const HeldCall& call) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ == State::Absent || state_ == State::Stopping) {
        sayOnce(saidNoGame_, "host: a call came while no game runs; it is dropped");
        return false;
    }
    if (state_ == State::Running && onGameThread() && !busy_) return true;
    hold(call);
    return false;
}

// Counts every entry, back keys and pauses too: with 64 waiting a new touch down is dropped, but
// an up still fits until 96 wait.
bool GameCallGate::hasRoom(size_t most) {
    if (count_ < most) return true;
    sayOnce(saidFull_,
            "host: too many calls are waiting for the game's next frame; the later ones are "
            "dropped");
    return false;
}

void GameCallGate::hold(const HeldCall& call) {
    using Kind = HeldCall::Kind;
    switch (call.kind) {
        case Kind::Answer:
            for (size_t i = 0; i < count_; ++i) {
                if (held_[i].kind == Kind::Answer && held_[i].answer == call.answer) {
                    held_[i].result = call.result;
                    sayOnce(saidAnswersMerged_,
                            "host: answers of one kind waiting for the game's next frame are "
                            "merged; the game gets the latest");
                    return;
                }
            }
            if (!hasRoom(kMostHeld)) return;
            break;
        case Kind::TouchMove:
            // Looks back for this finger's latest touch entry. Down, move to A, move to B waits as
            // down, move to B. After a down, an up or a cancel the move becomes a new entry, so it
            // can't slip ahead of that event.
            for (size_t i = count_; i-- > 0;) {
                const Kind k = held_[i].kind;
                const bool touch = k == Kind::TouchDown || k == Kind::TouchMove ||
                                   k == Kind::TouchUp || k == Kind::TouchCancel;
                if (!touch || held_[i].finger != call.finger) continue;
                if (k != Kind::TouchMove) break;
                held_[i].at = call.at;
                sayOnce(saidMovesMerged_,
                        "host: moves of one finger waiting for the game's next frame are merged; "
                        "the game gets the last place");
                return;
            }
            if (!hasRoom(kMostHeld)) return;
            break;
        case Kind::TouchDown:
            if (!hasRoom(kMostHeld)) return;
            break;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (!hasRoom(kMostHeld + kMostEnds)) return;
            break;
        case Kind::BackKey:
            // No room check is needed: back-key entries never stand side by side, so at most 98
            // other entries leave 99 gaps for them, 197 in all, which is kRoom.
            if (count_ > 0 && held_[count_ - 1].kind == Kind::BackKey) {
                held_[count_ - 1].presses += call.presses;
                return;
            }
            break;
        case Kind::Pause:
        case Kind::Resume:
            holdPauseOrResume(call);
            return;
    }
    held_[count_++] = call;
}

// At most two wait, the last change and the one before it, so the game ends as the host left it.
void GameCallGate::holdPauseOrResume(const HeldCall& call) {
    using Kind = HeldCall::Kind;
    // count_ stands for "not found"; last becomes the newest pause or resume, before the one ahead
    // of it.
    size_t last = count_, before = count_;
    for (size_t i = count_; i-- > 0;) {
        if (held_[i].kind != Kind::Pause && held_[i].kind != Kind::Resume) continue;
        if (last == count_) {
            last = i;
        } else {
            before = i;
            break;
        }
    }
    if (last != count_ && held_[last].kind == call.kind) {
        sayOnce(saidPausesMerged_,
                "host: pauses and resumes waiting for the game's next frame are merged; the game "
                "ends as the last one left it");
        return;
    }
    if (before != count_) {  // held: X then not-X; this X takes the not-X back
        // With Pause, Resume held, a new Pause removes the Resume and one Pause is left. Adding it
        // instead would break the limit of two that kRoom counts on.
        removeHeld(last);
        sayOnce(saidPausesMerged_,
                "host: pauses and resumes waiting for the game's next frame are merged; the game "
                "ends as the last one left it");
        return;
    }
    held_[count_++] = call;
}

// Back keys that come together once the entry between them has gone wait as one entry.
void GameCallGate::removeHeld(size_t at) {
    for (size_t i = at; i + 1 < count_; ++i) held_[i] = held_[i + 1];
    --count_;
    // Taking the Resume out of two presses, Resume, one press leaves one entry of three presses.
    // The nested call then only drops the merged entry, as the one after it is not a back key.
    if (at > 0 && at < count_ && held_[at - 1].kind == HeldCall::Kind::BackKey &&
        held_[at].kind == HeldCall::Kind::BackKey) {
        held_[at - 1].presses += held_[at].presses;
        removeHeld(at);
    }
}

bool GameCallGate::running() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Running;
}

// A true answer holds until this thread makes its next call to the gate: other threads can't enter
// a frame or a stop, only hold calls or ask for a stop.
bool GameCallGate::idleOnGameThread() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Running && onGameThread() && !busy_;
}

}  // namespace host
