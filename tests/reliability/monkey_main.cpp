// The long monkey: tidy-monkey [--seed N] [--seeds COUNT] [--events N] [--help]. Prints one line
// per seed and exits 1 at the first broken invariant, with the seed and event that broke it, and
// 2 for bad options; --help prints the usage and exits 0.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "headless_game.h"
#include "monkey.h"
#include "monkey_options.h"

int main(int argc, char** argv) {
    MonkeyOptions options;
    std::string error;
    if (!parseMonkeyOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "tidy-monkey: %s\nusage: %s %s\n", error.c_str(), argv[0],
                     kMonkeyUsage);
        return 2;
    }
    if (options.help) {
        std::printf(
            "usage: %s %s\n"
            "Random input over the whole game, every invariant checked each frame.\n"
            "  --seed N        first seed (default 1)\n"
            "  --seeds COUNT   seeds to run, one after another (default 1)\n"
            "  --events N      events per seed (default 100000)\n",
            argv[0], kMonkeyUsage);
        return 0;
    }
    long total = 0, levelScreens = 0;
    for (long s = 0; s < options.seeds; ++s) {
        const uint64_t seed = options.seed + static_cast<uint64_t>(s);
        HeadlessGame game;
        game.start(
            (std::filesystem::temp_directory_path() / ("tidy-monkey-" + std::to_string(seed)))
                .string());
        Monkey monkey(game, seed);
        const MonkeyReport r = monkey.run(options.events);
        game.stop();
        total += r.events;
        levelScreens += r.levelScreensMeasured;
        std::printf(
            "seed %llu: %ld events, %ld games, %ld rooms completed, %ld level screens measured: "
            "%s\n",
            static_cast<unsigned long long>(seed), r.events, r.games, r.roomsCompleted,
            r.levelScreensMeasured, r.ok ? "ok" : r.problem.c_str());
        if (!r.ok) return 1;
    }
    std::printf("%ld events in all, %ld level screens measured, every invariant held\n", total,
                levelScreens);
    return 0;
}
