// Plays a parsed script against the runner's clock: each frame, before the game's tick, it runs
// every command that is due. Commands between waits run in the same frame; a tap's up and each
// step of a drag come one frame after the one before. A shot ends its frame's commands, so the
// picture shows only what came before it; a wait after it counts from the shot's frame.
#pragma once

#include <vector>

#include "desktop/script.h"
#include "desktop/script_target.h"

namespace desktop {

class ScriptPlayer {
public:
    ScriptPlayer(std::vector<ScriptCommand> commands, ScriptTarget& target);

    // Runs what is due at this frame; clock is the game time fed to the game so far.
    void runFrame(double clock);
    // Every command has run.
    bool finished() const { return next_ >= steps_.size(); }

private:
    // A script command broken into what happens within one frame, with frame breaks between.
    struct Step {
        enum Kind { Run, NextFrame, Wait } kind;
        ScriptCommand command;  // for Run: a single down/move/up/...; for Wait: the wait
    };
    void expand(const ScriptCommand& c);
    void run(const ScriptCommand& c);

    std::vector<Step> steps_;
    size_t next_ = 0;
    bool waiting_ = false;
    double waitUntil_ = 0;
    ScriptTarget& target_;
};

}  // namespace desktop
