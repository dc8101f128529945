/*
 * Reads the arguments in one pass from left to right. Each option's name is looked up in two
 * tables, one leading to a setter that checks and stores the value, the other to a bool to switch
 * on. The first bad option ends the pass with a message, and whatever earlier ones stored stays in
 * the struct. The help text and the data folder's default take no part in the pass.
 */
#include "desktop/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace desktop {

namespace {

constexpr int kMaxWindowSide = 16384;

// Both halves around the first 'x' must be numbers to their very end: "1024x768" passes, while
// "1024x768x2" stops at the second 'x' and is refused. The numbers go straight into the caller's
// fields, so a refused text may leave them changed.
bool parseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [p1, e1] = std::from_chars(begin, begin + x, width);
    if (e1 != std::errc() || p1 != begin + x) return false;
    auto [p2, e2] = std::from_chars(begin + x + 1, end, height);
    if (e2 != std::errc() || p2 != end) return false;
    // from_chars takes a minus sign for an int, so "-5x10" gets this far and is refused here; a
    // side of exactly 16384 still passes.
    return width > 0 && height > 0 && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

bool parseSeed(const std::string& text, uint64_t& seed) {
    if (text.empty()) return false;
    // from_chars reads no minus sign into an unsigned type and reports a number too big for 64
    // bits as an error, so neither wraps round to another seed.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return ec == std::errc() && p == text.data() + text.size();
}

bool parseSeconds(const std::string& text, double& seconds) {
    // strtod reads nothing from an empty text and leaves end at its start, which is also its end,
    // so the test below would accept it as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

bool parseOptions(const std::vector<std::string>& args, RunnerOptions& o, std::string& error) {
    using Setter = std::function<bool(const std::string&)>;
    auto into = [](std::string& field) -> Setter {
        return [&field](const std::string& v) {
            field = v;
            return !v.empty();
        };
    };
    // Options that take a value, with what a good value looks like for the error message.
    const std::map<std::string, std::pair<Setter, const char*>> valued = {
        {"--size",
         {[&](const std::string& v) { return parseSize(v, o.width, o.height); },
          "a window size such as 1024x768"}},
        {"--data", {into(o.dataDir), "a folder"}},
        {"--assets", {into(o.assetsDir), "a folder"}},
        {"--log", {into(o.logFile), "a file"}},
        {"--script", {into(o.scriptFile), "a file"}},
        {"--record", {into(o.recordFile), "a file"}},
        {"--sound-log", {into(o.soundLogFile), "a file"}},
        {"--seed",
         {[&](const std::string& v) {
              // Parsed into a local first, so a bad text leaves the optional as it was; "--seed 0"
              // still counts as a given seed.
              uint64_t s = 0;
              if (!parseSeed(v, s)) return false;
              o.seed = s;
              return true;
          },
          "a whole number from 0 to 18446744073709551615"}},
        {"--quit-after",
         {[&](const std::string& v) {
              double s = 0;
              if (!parseSeconds(v, s)) return false;
              o.quitAfter = s;
              return true;
          },
          "a number of seconds, 0 or more"}},
    };
    const std::map<std::string, bool*> flags = {
        {"--headless", &o.headless},
        {"--fixed-step", &o.fixedStep},
        {"--banner", &o.banner},
        {"--help", &o.help},
        {"-h", &o.help},
        {"--version", &o.version},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first '=' only: "--data=a=b" gives the value "a=b", and "--data=" gives an
        // empty value, which the setter refuses, rather than taking the next argument.
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Kept out of the flags table because a match there sets its bool to true, and this option
        // must clear one.
        if (name == "--no-sound" && !value) {
            o.sound = false;
            continue;
        }
        if (auto f = flags.find(name); f != flags.end() && !value) {
            *f->second = true;
            continue;
        }
        auto v = valued.find(name);
        if (v == valued.end()) {
            error = flags.count(name) || name == "--no-sound"
                        ? "option " + name + " takes no value"
                        : "unknown option '" + args[i] + "' (see --help)";
            return false;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs " + v->second.second;
                return false;
            }
            // Takes the next argument whatever it looks like, so "--log --fixed-step" names a
            // file; the increment keeps the loop from reading it again as an option.
            value = args[++i];
        }
        if (!v->second.first(*value)) {
            error = "option " + name + " needs " + v->second.second + ", not '" + *value + "'";
            return false;
        }
    }
    // parseSize never accepts 0, so a width of 0 means no --size was given. Decided after the loop
    // so that --headless counts wherever it stands among the arguments.
    if (o.width == 0) {
        o.width = o.headless ? kHeadlessWidth : kWindowWidth;
        o.height = o.headless ? kHeadlessHeight : kWindowHeight;
    }
    return true;
}

// The default sizes in this text are typed by hand, so they must change together with the
// constants in the header.
std::string helpText() {
    return R"(Usage: tidy-rooms [options]

Runs Tidy Rooms in a window (the mouse is the finger, Escape or Backspace the back key, F11
the whole screen), or headless for tests and benchmarks.

Options:
  --size WxH          size in pixels of the game's picture (default 1280x768 in a window,
                      1024x768 headless); higher than wide gives the portrait canvas
                      (768x1024). A resized or full-screen window keeps the picture's shape,
                      the largest that fits, centred, with black bars beside it
  --headless          no window on screen and no sound device (frames are still drawn); works
                      without a display
  --data DIR          folder for settings and saved pictures (default
                      $XDG_DATA_HOME/tidy-rooms or ~/.local/share/tidy-rooms)
  --assets DIR        look for pictures, sounds and particle files here first, then in the
                      game's own asset folder (PREFIX/share/tidy-rooms when installed)
  --log FILE          write every log line to FILE, one per line, exactly as the game formats it
  --seed N            seed of the game's random source (default: from the clock)
  --fixed-step        every frame advances exactly 1/60 s of game time; headless, the run then
                      goes as fast as the machine allows
  --script FILE       play the input script FILE; the run ends after its last command
  --record FILE       write the input of this run to FILE as a script that replays it
  --quit-after S      end the run after S seconds of game time
  --banner            the stand-in host reports a loaded banner 1 s after launch
  --no-sound          record sound calls instead of opening a sound device
  --sound-log FILE    write every sound call (such as "playEffect ViewDone.mp3") to FILE
  --help, -h          show this text
  --version           show the version

Script commands (one a line, '#' starts a comment; points are canvas points with the origin
bottom left, times are game seconds):
  wait S · down X Y · move X Y · up X Y · cancel X Y · tap X Y · drag X1 Y1 X2 Y2 [STEPS]
  key back · shot FILE · host callScaleMyView|callSetRewardedVideoClosed true|false
  background · foreground

Exit status: 0 when the game ends (the game quits, the window is closed, the script ends or
--quit-after is reached), 1 when the game cannot start, 2 for bad options or a bad script.
)";
}

std::string defaultDataDir() {
    // A variable set to an empty text counts as unset; otherwise the folder would come out as
    // "/tidy-rooms" at the root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/tidy-rooms";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tidy-rooms";
    return {};
}

}  // namespace desktop
