// The long monkey's command line: tidy-monkey [--seed N] [--seeds COUNT] [--events N] [--help].
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MonkeyOptions {
    uint64_t seed = 1;
    long seeds = 1;
    long events = 100000;
    bool help = false;  // print the usage and run nothing
};

// One line: what the options are.
extern const char* const kMonkeyUsage;

// Fills options from the arguments (without the program name). False with a message naming the
// option when one is unknown, lacks its value, or its value is not a whole number in range
// (seeds and events at least 1).
bool parseMonkeyOptions(const std::vector<std::string>& args, MonkeyOptions& options,
                        std::string& error);
