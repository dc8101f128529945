// The gate every host call passes on its way to the game: which thread the game belongs to, what
// state it is in, and the calls held for its next frame (it runs no thread of its own). The host
// session asks it before every call, from whatever thread the host calls on, so that only the
// game's own thread ever touches the game, and never while it is half built.
//
// The game's thread is the one that started it. From any other thread, and from the game's own
// thread while it is inside a start or a frame (a host call that calls straight back), input and
// the host's answers are held here and run at the start of the game's next frame, in their
// order; a stop is remembered and done by that frame. Calls that arrive while no game runs, or
// while one stops, are dropped. Each kind of drop or merge is said once per game, never once per
// call.
//
// What a flood between two frames may do (the room is fixed, so memory stays bounded):
//   - pause, resume and the back key are always kept. A pause or resume that repeats the last
//     one held is merged (the game hears each change once anyway), and one that would undo the
//     last change held takes it back, so at most two of them wait: the game ends in the state
//     the host left it in. Back keys in a row wait as one entry that presses that many times.
//   - answers of one kind keep the latest result, in the place of the first; moves of a finger
//     whose last held call is a move update that move.
//   - downs, new moves and answers wait while fewer than kMostHeld calls do; ups and cancels
//     while fewer than kMostHeld + kMostEnds do (a finger that lifts is not left down). Beyond
//     that they are dropped.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/geometry.h"

namespace host {

// A call held for the game's next frame.
struct HeldCall {
    enum class Kind { Answer, TouchDown, TouchMove, TouchUp, TouchCancel, BackKey, Pause, Resume };
    Kind kind = Kind::Answer;
    engine::Vec2 at;                 // touches, view pixels
    int finger = 0;                  // touches: the host's pointer id
    int presses = 1;                 // BackKey: presses in a row, held as one entry
    void (*answer)(bool) = nullptr;  // Answer
    bool result = false;             // Answer
};

class GameCallGate {
public:
    // Downs, moves and answers beyond this many waiting are dropped: a frame takes them all, so
    // only a host that floods the game between two frames (or never runs one) reaches it.
    static constexpr size_t kMostHeld = 64;
    // Ups and cancels may take this many more.
    static constexpr size_t kMostEnds = 32;
    // Every entry that can wait: the calls above, at most two pauses or resumes, and back-key
    // entries, each but the first after another entry.
    static constexpr size_t kRoom = 2 * (kMostHeld + kMostEnds + 2) + 1;
    using HeldCalls = std::array<HeldCall, kRoom>;

    // Each enter* is true when the caller may go ahead now; the matching finish*/leave* follows.

    // A start from this thread: true when no game runs (a game that runs idle on this thread is
    // stopped first: startNeedsStop says so). Otherwise false with the reason in why.
    bool startNeedsStop() const;
    bool enterStart(std::string& why);
    // The start ended: the game runs (true) or is gone (false, anything held is dropped).
    void finishStart(bool running);

    // A frame from this thread: true when the game runs here and is idle. The calls held so far
    // are handed over in taken (run them first), and stopNow says a stop was asked for since.
    bool enterFrame(HeldCalls& taken, size_t& count, bool& stopNow);
    // The frame ended; true when a stop was asked for during it.
    bool leaveFrame();

    // A stop from this thread: true when the game runs here and is idle; otherwise a running
    // game is told to stop at its next frame.
    bool enterStop();
    // The stop ended: no game runs, and no thread is the game's.
    void finishStop();

    // Input or an answer: true when the caller is the idle game's thread and runs it now;
    // otherwise it is held for the next frame, or dropped.
    bool offer(const HeldCall& call);

    bool running() const;
    // True when the caller is the running game's thread, between frames: work that belongs
    // between frames may run now.
    bool idleOnGameThread() const;

private:
    enum class State { Absent, Starting, Running, Stopping };
    bool onGameThread() const { return owner_ == std::this_thread::get_id(); }
    void sayOnce(bool& said, const char* line);
    // The queue's rules (see the top of this file); the lock is held.
    void hold(const HeldCall& call);
    void holdPauseOrResume(const HeldCall& call);
    bool hasRoom(size_t most);
    void removeHeld(size_t at);

    mutable std::mutex mutex_;
    State state_ = State::Absent;
    std::thread::id owner_;  // the game's thread while a game starts, runs or stops
    bool busy_ = false;      // the game's thread is inside a start, a frame or a stop
    bool stopAsked_ = false;
    HeldCalls held_;
    size_t count_ = 0;
    // Each drop and merge is said once per game (and once while no game runs).
    bool saidNoGame_ = false;
    bool saidFull_ = false;
    bool saidAnswersMerged_ = false;
    bool saidMovesMerged_ = false;
    bool saidPausesMerged_ = false;
    bool saidOtherThread_ = false;
    bool saidStopLater_ = false;
};

}  // namespace host
