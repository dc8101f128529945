// The long monkey: tidy-monkey [--seed N] [--seeds COUNT] [--events N]. Prints one line per seed
// and exits 1 at the first broken invariant, with the seed and event that broke it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "headless_game.h"
#include "monkey.h"

int main(int argc, char** argv) {
    uint64_t seed = 1;
    long seeds = 1, events = 100000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--seeds"))
            seeds = std::strtol(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--events"))
            events = std::strtol(argv[i + 1], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: %s [--seed N] [--seeds COUNT] [--events N]\n", argv[0]);
            return 2;
        }
    }
    long total = 0;
    for (long s = 0; s < seeds; ++s) {
        HeadlessGame game;
        game.start(
            (std::filesystem::temp_directory_path() / ("tidy-monkey-" + std::to_string(seed + s)))
                .string());
        Monkey monkey(game, seed + s);
        const MonkeyReport r = monkey.run(events);
        game.stop();
        total += r.events;
        std::printf("seed %llu: %ld events, %ld games, %ld rooms completed: %s\n",
                    static_cast<unsigned long long>(seed + s), r.events, r.games, r.roomsCompleted,
                    r.ok ? "ok" : r.problem.c_str());
        if (!r.ok) return 1;
    }
    std::printf("%ld events in all, every invariant held\n", total);
    return 0;
}
