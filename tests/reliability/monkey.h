// A seeded stream of random input for the real game, headless, in the spirit of Android's
// exerciser monkey: taps and drags anywhere (mostly on things that are on screen), long drags,
// the back key, background and foreground, and both host answers. Now and then it does what a
// child means to do (an item to the bin or its place, a tool over the dirt), so rooms also get
// finished. When the game ends it starts a new one and goes on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "invariants.h"

class HeadlessGame;

struct MonkeyReport {
    bool ok = true;
    long events = 0;
    long games = 0;
    long roomsCompleted = 0;
    long levelScreensMeasured = 0;  // level screens whose live nodes were compared
    std::string problem;            // seed, event number and what broke
};

class Monkey {
public:
    Monkey(HeadlessGame& game, uint64_t seed);
    MonkeyReport run(long events);

private:
    void oneEvent();
    void settle(int frames);
    engine::Vec2 somewhereOnScreen();
    engine::Vec2 randomPoint();
    bool purposefulMove();
    void touchPath(engine::Vec2 from, engine::Vec2 to, int steps);
    // Down, to `at`, then rubbing back and forth over it, up.
    void scrub(engine::Vec2 from, engine::Vec2 at, int rubs);
    double unit() { return rng_.unit(); }
    int below(int n) { return static_cast<int>(rng_.next() % static_cast<uint32_t>(n)); }

    HeadlessGame& game_;
    uint64_t seed_;
    engine::Random rng_;
    Invariants invariants_;
    MonkeyReport report_;
    long event_ = 0;
};
