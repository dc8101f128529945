/*
 * Gives each test its own temporary data folder; the process id in its name keeps parallel runs
 * apart.
 */
#include "game_harness.h"

#include <unistd.h>

#include <filesystem>

void GameHarness::SetUp() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("tidy-") + std::to_string(::getpid()) + "-" +
                       info->test_suite_name() + "-" + info->name();
    // Parameterised test names contain slashes, which would otherwise mean nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    game_.start((std::filesystem::temp_directory_path() / name).string());
}
