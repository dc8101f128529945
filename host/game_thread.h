// Which thread the game belongs to, what state it is in, and the calls held for its next frame.
// The host session asks it before every call, from whatever thread the host calls on, so that
// only the game's own thread ever touches the game, and never while it is half built.
//
// The game's thread is the one that started it. From any other thread, and from the game's own
// thread while it is inside a start or a frame (a host call that calls straight back), input and
// the host's answers are held here and run at the start of the game's next frame; a stop is
// remembered and done by that frame. Calls that arrive while no game runs, or while one stops,
// are dropped. Each kind of drop is said once per game, never once per call.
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
    void (*answer)(bool) = nullptr;  // Answer
    bool result = false;             // Answer
};

class GameThread {
public:
    // Held calls beyond this many are dropped: a frame takes them all, so only a host that floods
    // the game between two frames (or one that never runs a frame) reaches it.
    static constexpr size_t kMostHeld = 64;

    // Each enter* is true when the caller may go ahead now; the matching finish*/leave* follows.

    // A start from this thread: true when no game runs (a game that runs idle on this thread is
    // stopped first: startNeedsStop says so). Otherwise false with the reason in why.
    bool startNeedsStop() const;
    bool enterStart(std::string& why);
    // The start ended: the game runs (true) or is gone (false, anything held is dropped).
    void finishStart(bool running);

    // A frame from this thread: true when the game runs here and is idle. The calls held so far
    // are handed over in taken (run them first), and stopNow says a stop was asked for since.
    bool enterFrame(std::array<HeldCall, kMostHeld>& taken, size_t& count, bool& stopNow);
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

    mutable std::mutex mutex_;
    State state_ = State::Absent;
    std::thread::id owner_;  // the game's thread while a game starts, runs or stops
    bool busy_ = false;      // the game's thread is inside a start, a frame or a stop
    bool stopAsked_ = false;
    std::array<HeldCall, kMostHeld> held_;
    size_t count_ = 0;
    // Each drop is said once per game (and once while no game runs).
    bool saidNoGame_ = false;
    bool saidFull_ = false;
    bool saidOtherThread_ = false;
    bool saidStopLater_ = false;
};

}  // namespace host
