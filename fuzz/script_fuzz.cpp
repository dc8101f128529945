// Feeds arbitrary text to the input-script reader. A script it accepts must format back to lines
// that read as the same commands (numbers are written with six decimals, so to within 1e-6);
// one it refuses must say where and why.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/script.h"

namespace {

bool close(double a, double b) {
    return std::fabs(a - b) <= 1e-6 || a == b;
}
bool close(engine::Vec2 a, engine::Vec2 b) {
    return close(a.x, b.x) && close(a.y, b.y);
}

bool same(const desktop::ScriptCommand& a, const desktop::ScriptCommand& b) {
    return a.kind == b.kind && close(a.seconds, b.seconds) && close(a.at, b.at) &&
           close(a.to, b.to) && a.steps == b.steps && a.file == b.file &&
           a.callback == b.callback && a.result == b.result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<desktop::ScriptCommand> commands;
    std::string error;
    if (!desktop::parseScript(text, "fuzz", commands, error)) {
        if (error.find("fuzz:") == std::string::npos) __builtin_trap();
        return 0;
    }
    std::string formatted;
    for (const auto& c : commands) formatted += desktop::formatCommand(c) + "\n";
    std::vector<desktop::ScriptCommand> again;
    if (!desktop::parseScript(formatted, "again", again, error)) __builtin_trap();
    if (again.size() != commands.size()) __builtin_trap();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (same(commands[i], again[i])) continue;
        std::fprintf(stderr, "line %d does not read back: %s\n", commands[i].line,
                     desktop::formatCommand(commands[i]).c_str());
        __builtin_trap();
    }
    return 0;
}
