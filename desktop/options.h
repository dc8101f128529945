// The runner's command line: what a person or a test asks of one run of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// Without --size a window opens at 1280x768, the game's own 5:3 shape, which it keeps when the
// window is resized or made full screen; a headless run keeps 1024x768, the size every recorded
// scenario, log and screenshot was made at.
constexpr int kWindowWidth = 1280, kWindowHeight = 768;
constexpr int kHeadlessWidth = 1024, kHeadlessHeight = 768;

struct RunnerOptions {
    int width = 0;  // 0 before parseOptions: the default of the mode
    int height = 0;
    bool headless = false;
    std::string dataDir;    // empty: the per-user data folder
    std::string assetsDir;  // empty: only the game's own asset folder
    std::string logFile;
    std::optional<uint64_t> seed;  // none: from the clock
    bool fixedStep = false;
    std::string scriptFile;
    std::string recordFile;
    std::string soundLogFile;         // empty: no sound log
    std::optional<double> quitAfter;  // game seconds
    bool banner = false;
    bool sound = true;
    bool help = false;
    bool version = false;
};

// Fills options from the arguments (without the program name). Returns false with a message
// naming the bad option when an option is unknown, lacks its value or has a malformed one.
bool parseOptions(const std::vector<std::string>& args, RunnerOptions& options, std::string& error);

// The text of --help.
std::string helpText();

// The per-user data folder: $XDG_DATA_HOME/tidy-rooms, else ~/.local/share/tidy-rooms, else
// empty when neither variable is set.
std::string defaultDataDir();

}  // namespace desktop
