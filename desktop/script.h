// Input scripts: one command a line, '#' starts a comment, points in canvas points (origin
// bottom left), times in game seconds. A whole file is parsed before anything runs, so a bad
// line stops the run before the game sees any input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace desktop {

enum class CommandKind {
    Wait,
    Down,
    Move,
    Up,
    Cancel,
    Tap,
    Drag,
    KeyBack,
    Shot,
    Host,
    Background,
    Foreground
};

// The host's two answers a script can deliver.
enum class HostCallback { ScaleMyView, SetRewardedVideoClosed };

struct ScriptCommand {
    CommandKind kind = CommandKind::Wait;
    int line = 0;        // 1-based line in its file
    double seconds = 0;  // wait
    engine::Vec2 at;     // down, move, up, cancel, tap; the start of a drag
    engine::Vec2 to;     // the end of a drag
    int steps = 20;      // moves of a drag
    std::string file;    // shot
    HostCallback callback = HostCallback::ScaleMyView;
    bool result = false;  // host
};

constexpr int kMaxDragSteps = 100000;
constexpr double kFarthestPoint = 1e6;  // canvas points either way
constexpr double kLongestWait = 86400;  // seconds
// An hour of recorded play is a few MB; more is not a script.
constexpr size_t kLargestScript = 16 * 1024 * 1024;

// Parses a whole script. On failure returns false and error holds one line per bad line:
// "NAME:LINE: what is wrong".
bool parseScript(std::string_view text, const std::string& name,
                 std::vector<ScriptCommand>& commands, std::string& error);
// Reads and parses a script file; a file that cannot be read, is not a regular file (a folder,
// a device, a pipe) or is larger than kLargestScript is an error too.
bool loadScript(const std::string& path, std::vector<ScriptCommand>& commands, std::string& error);

// One command as a script line that parses back to the same command (used by the recorder).
std::string formatCommand(const ScriptCommand& command);

}  // namespace desktop
