// The one finger the game follows: the first one down, until it lifts or is cancelled. Every
// other finger's down, moves and up are ignored, so a second finger resting on a tablet never
// moves, drops or taps what the first one holds. Every host and platform that sees several
// fingers (SDL's touch events, a JVM or Android view's pointers) asks this before passing a
// touch on to the game.
#pragma once

#include <cstdint>

namespace engine {

class FirstFinger {
public:
    // True when this finger is now the one followed (no other one is down).
    bool down(int64_t finger) {
        if (following_) return false;
        following_ = true;
        finger_ = finger;
        return true;
    }
    // True for the followed finger's moves.
    bool moves(int64_t finger) const { return following_ && finger == finger_; }
    // True for the followed finger's up or cancel, which ends it.
    bool ends(int64_t finger) {
        if (!moves(finger)) return false;
        following_ = false;
        return true;
    }
    bool following() const { return following_; }

private:
    bool following_ = false;
    int64_t finger_ = 0;
};

}  // namespace engine
