/*
 * Converts between script text and ScriptCommand values in both directions. parseScript cuts the
 * text into lines and words, looks the first word up in kSyntax and lets parseArguments check the
 * rest and fill in the command; it goes on after a bad line, so one attempt reports them all.
 * formatCommand goes the other way. The two must agree on names and number formats, since
 * recordings are written by one and read back by the other.
 */
#include "desktop/script.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/services/safe_file.h"

namespace desktop {

namespace {

// Splits at any run of white space, so tabs, indents and the carriage return of a CRLF line end do
// no harm. It also means that a shot's file name cannot contain a space.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole word has to be used up, so "12px" fails, and so do "nan" and "1e999", which are not
// finite. value is overwritten even on failure.
bool toNumber(const std::string& word, double& value) {
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size() && std::isfinite(value);
}

// A point's coordinate as the shortest decimal that reads back as the same float, so a
// recorded touch lands on exactly the same spot ("100.5", "0.33333334").
std::string coordinate(float v) {
    // Nine significant digits tell any two floats apart, so the loop needs no more than that. A
    // negative zero equals zero and is written as plain "0".
    char buf[64];
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (static_cast<float>(std::strtod(buf, nullptr)) == v) break;
    }
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

// Seconds to a microsecond, without trailing zeros ("1.5", "0.016667", "300"). The player
// counts a wait as over within a microsecond of its end, so this replays to the same frame.
std::string seconds(double v) {
    char buf[64];
    // Six fixed decimals put a point in the text, which stops the stripping of zeros: "300.000000"
    // becomes "300." and then "300", not "3".
    std::snprintf(buf, sizeof buf, "%.6f", v);
    std::string s = buf;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

struct Syntax {
    const char* name;
    CommandKind kind;
    const char* usage;
};

// One row for each CommandKind, used for both reading and writing. A new kind needs a row here and
// a case in both parseArguments and formatCommand; usage is quoted in argument errors.
const Syntax kSyntax[] = {
    {"wait", CommandKind::Wait, "wait S"},
    {"down", CommandKind::Down, "down X Y"},
    {"move", CommandKind::Move, "move X Y"},
    {"up", CommandKind::Up, "up X Y"},
    {"cancel", CommandKind::Cancel, "cancel X Y"},
    {"tap", CommandKind::Tap, "tap X Y"},
    {"drag", CommandKind::Drag, "drag X1 Y1 X2 Y2 [STEPS]"},
    {"key", CommandKind::KeyBack, "key back"},
    {"shot", CommandKind::Shot, "shot FILE"},
    {"host", CommandKind::Host, "host callScaleMyView|callSetRewardedVideoClosed true|false"},
    {"background", CommandKind::Background, "background"},
    {"foreground", CommandKind::Foreground, "foreground"},
};

const Syntax* findSyntax(const std::string& name) {
    for (const Syntax& s : kSyntax)
        if (name == s.name) return &s;
    return nullptr;
}

// The first row is only a fallback that gives the function something to return; each kind has its
// own row.
const Syntax& syntaxOf(CommandKind kind) {
    for (const Syntax& s : kSyntax)
        if (s.kind == kind) return s;
    return kSyntax[0];
}

// Parses the words after the command name; returns what is wrong, or empty when all is well.
std::string parseArguments(const Syntax& syntax, const std::vector<std::string>& args,
                           ScriptCommand& c) {
    // Has to pass before numbers or points run, because those index args without checking its
    // size. The || chains below keep that order: "tap 5" stops here with a missing argument, and
    // args[1] is not touched.
    auto arity = [&](size_t least, size_t most) -> std::string {
        if (args.size() < least) return "missing argument: " + std::string(syntax.usage);
        if (args.size() > most) return "too many arguments: " + std::string(syntax.usage);
        return {};
    };
    auto numbers = [&](double* out, size_t n) -> std::string {
        for (size_t i = 0; i < n; ++i)
            if (!toNumber(args[i], out[i]))
                return "'" + args[i] + "' is not a number: " + std::string(syntax.usage);
        return {};
    };
    // Points far off the canvas (or beyond a float) and waits of more than a day are mistakes,
    // and would only turn into infinities or a run that never ends.
    auto points = [&](const double* p, size_t n) -> std::string {
        for (size_t i = 0; i < n; ++i)
            if (std::fabs(p[i]) > kFarthestPoint)
                return "'" + args[i] + "' is far outside the canvas: " + std::string(syntax.usage);
        return {};
    };
    std::string wrong;
    double v[4] = {};
    switch (syntax.kind) {
        case CommandKind::Wait:
            if (!(wrong = arity(1, 1)).empty() || !(wrong = numbers(v, 1)).empty()) return wrong;
            if (v[0] < 0) return "a wait cannot be negative: " + std::string(syntax.usage);
            if (v[0] > kLongestWait)
                return "a wait cannot be longer than a day: " + std::string(syntax.usage);
            c.seconds = v[0];
            return {};
        case CommandKind::Down:
        case CommandKind::Move:
        case CommandKind::Up:
        case CommandKind::Cancel:
        case CommandKind::Tap:
            if (!(wrong = arity(2, 2)).empty() || !(wrong = numbers(v, 2)).empty() ||
                !(wrong = points(v, 2)).empty())
                return wrong;
            c.at = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            return {};
        case CommandKind::Drag:
            if (!(wrong = arity(4, 5)).empty() || !(wrong = numbers(v, 4)).empty() ||
                !(wrong = points(v, 4)).empty())
                return wrong;
            c.at = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            c.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
            if (args.size() == 5) {
                double steps = 0;
                // The range test comes before the cast to int, and 2.5 is refused because its
                // floor is 2. Without this argument steps keeps its default of 20. The player
                // stores two entries per move plus three, so 20 moves become 43.
                if (!toNumber(args[4], steps) || steps != std::floor(steps) || steps < 1 ||
                    steps > kMaxDragSteps)
                    return "'" + args[4] + "' is not a whole number of steps from 1 to " +
                           std::to_string(kMaxDragSteps) + ": " + syntax.usage;
                c.steps = static_cast<int>(steps);
            }
            return {};
        case CommandKind::KeyBack:
            if (!(wrong = arity(1, 1)).empty()) return wrong;
            if (args[0] != "back") return "unknown key '" + args[0] + "' (only back)";
            return {};
        case CommandKind::Shot:
            if (!(wrong = arity(1, 1)).empty()) return wrong;
            c.file = args[0];
            return {};
        case CommandKind::Host:
            if (!(wrong = arity(2, 2)).empty()) return wrong;
            if (args[0] == "callScaleMyView")
                c.callback = HostCallback::ScaleMyView;
            else if (args[0] == "callSetRewardedVideoClosed")
                c.callback = HostCallback::SetRewardedVideoClosed;
            else
                return "unknown host callback '" + args[0] + "': " + syntax.usage;
            // Only the two exact words are accepted, so a typo cannot pass as false.
            if (args[1] != "true" && args[1] != "false")
                return "'" + args[1] + "' is not true or false: " + syntax.usage;
            c.result = args[1] == "true";
            return {};
        case CommandKind::Background:
        case CommandKind::Foreground:
            return arity(0, 0);
    }
    return {};
}

}  // namespace

bool parseScript(std::string_view text, const std::string& name,
                 std::vector<ScriptCommand>& commands, std::string& error) {
    commands.clear();
    error.clear();
    int lineNo = 0;
    size_t start = 0;
    // A last line without a newline sets start to size + 1, which ends the loop. Text that ends in
    // a newline gives one more, empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        // Cut before the words are split, so a '#' inside a word starts a comment too. The heading
        // that Recorder::open writes disappears here.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        std::vector<std::string> words = splitWords(line);
        if (words.empty()) continue;

        std::string wrong;
        ScriptCommand c;
        c.line = lineNo;
        if (const Syntax* syntax = findSyntax(words[0])) {
            c.kind = syntax->kind;
            words.erase(words.begin());
            wrong = parseArguments(*syntax, words, c);
        } else {
            wrong = "unknown command '" + words[0] + "'";
        }
        if (wrong.empty())
            commands.push_back(std::move(c));
        else
            error += name + ":" + std::to_string(lineNo) + ": " + wrong + "\n";
    }
    // One bad line discards the good commands as well. The character removed is the newline after
    // the last message.
    if (!error.empty()) {
        error.pop_back();
        commands.clear();
        return false;
    }
    return true;
}

// The path doubles as the name in parse errors. When the file cannot be read, commands is left as
// it was.
bool loadScript(const std::string& path, std::vector<ScriptCommand>& commands, std::string& error) {
    std::string text, reason;
    switch (engine::readRegularFile(path, kLargestScript, text, reason)) {
        case engine::ReadOutcome::Read:
            return parseScript(text, path, commands, error);
        case engine::ReadOutcome::Missing:
            error = path + ": cannot read the script";
            return false;
        default:
            error = path + ": cannot read the script: " + reason;
            return false;
    }
}

// A wait is rounded to the microsecond, and line is not written. A drag gets its step count even
// when it is the default. A shot's file name goes out unquoted, so it must be one word without '#'
// to read back the same.
std::string formatCommand(const ScriptCommand& c) {
    const std::string name = syntaxOf(c.kind).name;
    auto point = [](engine::Vec2 p) { return coordinate(p.x) + " " + coordinate(p.y); };
    switch (c.kind) {
        case CommandKind::Wait:
            return name + " " + seconds(c.seconds);
        case CommandKind::Down:
        case CommandKind::Move:
        case CommandKind::Up:
        case CommandKind::Cancel:
        case CommandKind::Tap:
            return name + " " + point(c.at);
        case CommandKind::Drag:
            return name + " " + point(c.at) + " " + point(c.to) + " " + std::to_string(c.steps);
        case CommandKind::KeyBack:
            return "key back";
        case CommandKind::Shot:
            return name + " " + c.file;
        case CommandKind::Host:
            return name + " " +
                   (c.callback == HostCallback::ScaleMyView ? "callScaleMyView"
                                                            : "callSetRewardedVideoClosed") +
                   (c.result ? " true" : " false");
        case CommandKind::Background:
        case CommandKind::Foreground:
            return name;
    }
    return name;
}

}  // namespace desktop
