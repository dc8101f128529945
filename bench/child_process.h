// One run of a benchmark's own program as a process of its own, for the benchmarks that time
// whole processes: what it printed, its wall time from just before the spawn, and the CPU time
// and resident peak of every thread it ran.
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace bench {

// The monotonic clock in ms: comparable across processes on the same machine.
inline double monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + t.tv_nsec * 1e-6;
}

struct ChildRun {
    bool ok = false;  // spawned and exited with status 0
    std::string output;
    double startMs = 0;  // the monotonic clock just before the spawn
    double wallMs = 0, cpuMs = 0, residentMb = 0;
};

// Runs args[0] with args; with passStartTime the spawn's moment (monotonicMs) is its last
// argument, so the child can time itself from the parent's clock.
inline ChildRun runChild(std::vector<std::string> args, bool passStartTime = false) {
    ChildRun run;
    int out[2];
    if (args.empty() || pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    run.startMs = monotonicMs();
    if (passStartTime) args.push_back(std::to_string(run.startMs));
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        return run;
    }
    char text[256];
    ssize_t n = 0;
    while ((n = read(out[0], text, sizeof text)) > 0) run.output.append(text, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = monotonicMs() - run.startMs;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
    run.residentMb = static_cast<double>(usage.ru_maxrss) / 1024;
    return run;
}

}  // namespace bench
