// Writes the input of a run as a script that replays it: the same commands, with waits of game
// time between them. A down and an up at the same point one frame apart become a tap.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "desktop/script.h"

namespace desktop {

class Recorder {
public:
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return out_.is_open(); }

    // Called at the start of every frame, before its input, with the game time so far.
    void beginFrame(double clock);
    // Records one input command (wait, tap, drag and shot are never given here).
    void record(const ScriptCommand& command);
    // Ends the recording at the given frame's clock, so a replay lasts as long. Returns false
    // when the file could not be written completely.
    bool finish(double clock, std::string& error);

private:
    void write(const ScriptCommand& command, double clock);
    void flushPendingDown();

    std::ofstream out_;
    std::string path_;
    double clock_ = 0;
    uint64_t frame_ = 0;
    double lastClock_ = 0;  // when the last written command happened
    std::optional<ScriptCommand> pendingDown_;
    uint64_t pendingDownFrame_ = 0;
    double pendingDownClock_ = 0;
};

}  // namespace desktop
