// Runs one end-to-end scenario: the game headless with a fixed step, seed 1, a fresh data
// folder and a captured log, playing <name>.script, then checks the lines of <name>.expect.
// Usage: e2e_check RUNNER SCENARIO_PATH_WITHOUT_EXTENSION
#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one finished process left behind, filled by runProgram and read by the expectation checks
// in main. An exit with 3 gives status 3 and signal 0; a death by signal 9 gives status -1 and
// signal 9, so a killed run can never match an expected exit status.
struct Run {
    int status = -1;  // exit status, or -1 when the process did not exit normally
    int signal = 0;   // the signal that ended it, if one did
    std::string out, err;
    std::vector<std::string> log;
};

// Returns the whole file byte for byte. A file that can't be opened gives an empty string, not an
// error, so a missing capture looks the same as an empty one.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Line ends are dropped, and a newline at the end of the file adds no empty last line. A missing
// file gives no lines, which is how a run that wrote no log appears to the checks.
std::vector<std::string> readLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs the program in the folder with stdout and stderr captured.
Run runProgram(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& log) {
    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        // The child moves into the folder before it becomes the program, so relative names the
        // program uses, such as the screenshots', land there. This is also why main makes the
        // runner's path absolute. Each failure here leaves through _exit, which skips the exit
        // handlers and stream buffers copied from the parent.
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(127);
        // execv wants an array of mutable char pointers that ends in a null one. The pointers
        // borrow from argv's strings, which live until the call replaces the process.
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only if execv failed. stderr already goes to the capture file, so the reason
        // shows up in Run::err, together with status 127.
        std::perror("exec");
        _exit(127);
    }
    Run run;
    int status = 0;
    // If fork failed, status is still 0, which doesn't count as a signal, so the run keeps its
    // default of -1 with no signal.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    // The files are read only after the wait, when the child has finished writing them.
    run.out = readFile(out);
    run.err = readFile(err);
    run.log = readLines(log);
    return run;
}

// Splits an .expect line into words; "quoted text" is one word, with \" and \\ inside.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    // The caller's words are replaced, not added to. A blank line or one holding just a comment
    // succeeds with no words; false comes back only for an unclosed quote, with the reason in
    // error.
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // A # starts a comment only where a new word could begin: in a#b it is an ordinary
        // character, and inside quotes it is text.
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && !isspace(static_cast<unsigned char>(line[i])))
                word += line[i++];
        }
        words.push_back(word);
    }
    return true;
}

// One checked line of the .expect file. words[0] is the kind of check and the rest are its
// arguments; line counts from 1 and is quoted in the failure message.
struct Expect {
    int line = 0;
    std::vector<std::string> words;
};

// Counts lines equal to the text as a whole; a line that merely contains it doesn't count. Each
// comparison adds 0 or 1.
int countOf(const std::vector<std::string>& log, const std::string& text) {
    int n = 0;
    for (const std::string& l : log) n += l == text;
    return n;
}

// Compares two PNGs pixel for pixel; returns what differs, or empty.
std::string comparePictures(const fs::path& a, const fs::path& b) {
    SDL_Surface* sa = IMG_Load(a.c_str());
    SDL_Surface* sb = IMG_Load(b.c_str());
    std::string wrong;
    if (!sa || !sb) {
        wrong = std::string("cannot read ") + (!sa ? a.string() : b.string());
    } else {
        // Both pictures are brought to the same four-byte layout, so files stored in different
        // pixel formats still compare by colour and alpha.
        SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0);
        if (ca->w != cb->w || ca->h != cb->h) {
            wrong = "the final frames differ in size";
        } else {
            // Rows are found through the pitch, since a surface may pad them. The search goes row
            // by row and ends at the first difference, because a filled message also stops the
            // outer loop.
            for (int y = 0; y < ca->h && wrong.empty(); ++y) {
                const auto* ra = static_cast<const Uint8*>(ca->pixels) + y * ca->pitch;
                const auto* rb = static_cast<const Uint8*>(cb->pixels) + y * cb->pitch;
                for (int x = 0; x < ca->w; ++x) {
                    if (std::equal(ra + 4 * x, ra + 4 * x + 4, rb + 4 * x)) continue;
                    wrong = "the final frames differ first at pixel (" + std::to_string(x) + ", " +
                            std::to_string(y) + ")";
                    break;
                }
            }
        }
        SDL_FreeSurface(ca);
        SDL_FreeSurface(cb);
    }
    if (sa) SDL_FreeSurface(sa);
    if (sb) SDL_FreeSurface(sb);
    return wrong;
}

void freshFolder(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
}

}  // namespace

// Reads the expectations, runs the scenario once or, for a replay, twice, gathers every failed
// check and then decides the result. It returns 0 for a pass, 1 for a failed scenario and 2 for
// wrong arguments or an unusable .expect file, which is found before anything is run.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: e2e_check RUNNER SCENARIO (path without extension) [SHOTS_DIR]\n");
        return 2;
    }
    // Where the scenario's own screenshots are kept for review, whatever the result.
    const fs::path shotsDir = argc == 4 ? fs::absolute(argv[3]) : fs::path();
    const std::string runner = fs::absolute(argv[1]).string();
    const fs::path scenario = fs::absolute(argv[2]);
    const std::string name = scenario.filename().string();
    const fs::path expectFile = scenario.string() + ".expect";
    const fs::path scriptFile = scenario.string() + ".script";

    // Read the expectations first: a mistake in them is the scenario's fault, not the game's.
    std::vector<Expect> expects;
    std::vector<std::string> extraArgs;
    bool replay = false;
    std::string checkerFails;  // the scenario passes only if the checks fail with this
    {
        std::ifstream in(expectFile);
        if (!in) {
            std::fprintf(stderr, "%s: cannot read\n", expectFile.c_str());
            return 2;
        }
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            Expect e{lineNo, {}};
            std::string error;
            if (!splitWords(line, e.words, error)) {
                std::fprintf(stderr, "%s:%d: %s\n", expectFile.c_str(), lineNo, error.c_str());
                return 2;
            }
            if (e.words.empty()) continue;
            const std::string& what = e.words[0];
            const size_t n = e.words.size();
            bool ok = true;
            // The shape of each line is settled here, so the checking loop further down can index
            // words[1] and words[2] without testing the size again. For example, count 2 "text"
            // has three words and passes, while count two "text" is refused because its number
            // isn't all digits.
            if (what == "args")
                extraArgs.insert(extraArgs.end(), e.words.begin() + 1, e.words.end());
            else if (what == "replay")
                replay = ok = n == 1;
            else if (what == "checker-fails" && n == 2)
                checkerFails = e.words[1];
            else if (what == "exit" || what == "line" || what == "absent" || what == "file" ||
                     what == "contains" || what == "stdout" || what == "stderr")
                ok = n == 2;
            else if (what == "count" || what == "sound-count")
                ok = n == 3 && e.words[1].find_first_not_of("0123456789") == std::string::npos;
            else if (what == "order")
                ok = n >= 3;
            else if (what == "no-log")
                ok = n == 1;
            else
                ok = false;
            if (!ok) {
                std::fprintf(stderr, "%s:%d: not an expectation: %s\n", expectFile.c_str(), lineNo,
                             line.c_str());
                return 2;
            }
            // These three steer the run or the verdict and are already stored in their own
            // variables; the others wait until there is output to check.
            if (what != "args" && what != "replay" && what != "checker-fails") expects.push_back(e);
        }
    }

    // The scenario's name and the process id keep scenarios that run in parallel apart.
    const fs::path work =
        fs::temp_directory_path() / ("tidy-e2e-" + name + "-" + std::to_string(getpid()));
    freshFolder(work);
    const fs::path data = work / "data", log = work / "log.txt", sounds = work / "sounds.txt";
    fs::create_directories(data);

    // Both runs of a replay share the data folder, the sound log and the extra arguments; only the
    // script and the log differ. An empty script path leaves the --script option out altogether.
    auto commandFor = [&](const fs::path& script, const fs::path& logFile) {
        std::vector<std::string> cmd = {
            runner,  "--headless",     "--fixed-step", "--seed",       "1", "--data", data.string(),
            "--log", logFile.string(), "--sound-log",  sounds.string()};
        if (!script.empty()) {
            cmd.push_back("--script");
            cmd.push_back(script.string());
        }
        cmd.insert(cmd.end(), extraArgs.begin(), extraArgs.end());
        return cmd;
    };

    std::vector<std::string> failures;
    Run run;
    if (replay) {
        // First run: the scenario, recorded, with a picture of its last frame.
        const fs::path scriptA = work / "played.script", recorded = work / "recorded.script";
        // The leading newline puts the added shot command on a line of its own even if the script
        // doesn't end with one.
        std::ofstream(scriptA) << readFile(scriptFile) << "\nshot final-played.png\n";
        auto cmd = commandFor(scriptA, log);
        cmd.push_back("--record");
        cmd.push_back(recorded.string());
        run = runProgram(cmd, work, log);
        // Second run: the recording, from the same fresh start.
        freshFolder(data);
        const fs::path scriptB = work / "replayed.script", logB = work / "log-replayed.txt";
        std::ofstream(scriptB) << readFile(recorded) << "\nshot final-replayed.png\n";
        const Run again = runProgram(commandFor(scriptB, logB), work, logB);
        if (run.status != 0 || again.status != 0)
            failures.push_back("the recorded and the replayed run must both end with status 0 (" +
                               std::to_string(run.status) + ", " + std::to_string(again.status) +
                               ")\n" + run.err + again.err);
        if (run.log != again.log) {
            size_t i = 0;
            while (i < run.log.size() && i < again.log.size() && run.log[i] == again.log[i]) ++i;
            failures.push_back("the replay's log differs at line " + std::to_string(i + 1) +
                               ": \"" + (i < run.log.size() ? run.log[i] : "(end)") +
                               "\" then, replayed, \"" +
                               (i < again.log.size() ? again.log[i] : "(end)") + "\"");
        }
        // Two empty logs are equal, so without this a replay that logged nothing would pass the
        // comparison.
        if (run.log.empty()) failures.push_back("the recorded run logged nothing");
        const std::string pictures =
            comparePictures(work / "final-played.png", work / "final-replayed.png");
        if (!pictures.empty()) failures.push_back(pictures);
    } else {
        // A scenario may have no .script file; the game then runs with its arguments alone.
        run = runProgram(commandFor(fs::exists(scriptFile) ? scriptFile : fs::path(), log), work,
                         log);
    }

    // Each expectation sets wrong at most once and the loop goes on after a failure, so one run
    // reports them all.
    for (const Expect& e : expects) {
        const std::string& what = e.words[0];
        const std::string arg = e.words.size() > 1 ? e.words[1] : "";
        std::string wrong;
        if (what == "exit") {
            if (run.signal)
                wrong = "the runner was killed by signal " + std::to_string(run.signal) + " (" +
                        strsignal(run.signal) + "), expected exit status " + arg;
            else if (std::to_string(run.status) != arg)
                wrong = "exit status " + std::to_string(run.status) + ", expected " + arg;
        } else if (what == "line") {
            if (countOf(run.log, arg) == 0) wrong = "no log line \"" + arg + "\"";
        } else if (what == "count") {
            const int n = countOf(run.log, e.words[2]);
            // Numbers are compared as text, so the expected count has to be written without
            // leading zeros.
            if (std::to_string(n) != arg)
                wrong = "log line \"" + e.words[2] + "\" appears " + std::to_string(n) +
                        " times, expected " + arg;
        } else if (what == "sound-count") {
            const int n = countOf(readLines(sounds), e.words[2]);
            if (std::to_string(n) != arg)
                wrong = "sound call \"" + e.words[2] + "\" appears " + std::to_string(n) +
                        " times, expected " + arg;
        } else if (what == "absent") {
            if (countOf(run.log, arg) != 0) wrong = "log line \"" + arg + "\" should not appear";
        } else if (what == "contains") {
            bool found = false;
            for (const std::string& l : run.log) found = found || l.find(arg) != std::string::npos;
            if (!found) wrong = "no log line contains \"" + arg + "\"";
        } else if (what == "order") {
            // The position only moves forward and steps past each match, so other lines may lie
            // between and a repeated text needs a second line. With the log a, b, b, a, the order
            // a b a matches at indexes 0, 1 and 3.
            size_t at = 0;
            for (size_t w = 1; w < e.words.size() && wrong.empty(); ++w) {
                while (at < run.log.size() && run.log[at] != e.words[w]) ++at;
                if (at == run.log.size())
                    wrong = "log line \"" + e.words[w] + "\" does not follow \"" +
                            (w > 1 ? e.words[w - 1] : "the start") + "\"";
                ++at;
            }
        } else if (what == "file") {
            if (!fs::is_regular_file(data / arg)) wrong = "no file " + arg + " in the data folder";
        } else if (what == "stdout") {
            if (run.out.find(arg) == std::string::npos) wrong = "stdout lacks \"" + arg + "\"";
        } else if (what == "stderr") {
            if (run.err.find(arg) == std::string::npos) wrong = "stderr lacks \"" + arg + "\"";
        } else if (what == "no-log") {
            if (!run.log.empty()) wrong = "something was logged: \"" + run.log[0] + "\"";
        }
        if (!wrong.empty())
            failures.push_back(expectFile.filename().string() + ":" + std::to_string(e.line) +
                               ": " + wrong);
    }

    std::string report;
    for (const std::string& f : failures) report += f + "\n";
    int result = 0;
    // With checker-fails the verdict is turned round: the scenario passes if the joined failures
    // contain the given text, and fails if they don't, even when every check held.
    if (checkerFails.empty()) {
        result = failures.empty() ? 0 : 1;
    } else if (report.find(checkerFails) == std::string::npos) {
        report = "expected the checks to fail with \"" + checkerFails + "\", got:\n" +
                 (report.empty() ? "(no failure)\n" : report);
        result = 1;
    } else {
        report.clear();
    }
    // This has to come before the work folder is removed. Pictures starting with final- are the
    // ones added for the replay comparison and stay behind. Errors go into ec and don't change the
    // result.
    if (!shotsDir.empty()) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(work, ec)) {
            const std::string file = entry.path().filename().string();
            if (entry.path().extension() != ".png" || file.rfind("final-", 0) == 0) continue;
            fs::create_directories(shotsDir / name, ec);
            fs::copy_file(entry.path(), shotsDir / name / file,
                          fs::copy_options::overwrite_existing, ec);
        }
    }
    if (result != 0) {
        std::fprintf(stderr, "%s: FAILED\n%s", name.c_str(), report.c_str());
        // Only the tail is shown: 2500 characters of stderr are printed from index 500, a shorter
        // text from 0.
        std::fprintf(stderr, "--- runner stderr (last 2000 characters) ---\n%s\n",
                     run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0).c_str());
        std::fprintf(stderr, "(files kept in %s)\n", work.c_str());
    } else {
        fs::remove_all(work);
    }
    return result;
}
