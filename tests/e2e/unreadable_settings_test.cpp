// The runner as a user who cannot read the settings file (permission denied): the game starts on
// its defaults, says once that it cannot read them and will not save them, and the file keeps the
// child's progress byte for byte. Run as root, the runner runs as "nobody"; where even that user
// can read the file, the test is skipped.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/settings_store.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// In a child: root gives up its rights (a plain user keeps its own). False when it cannot.
bool becomeAPlainUser() {
    if (::geteuid() != 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// Runs fn in a child as the user the runner will be; its exit status.
template <class Fn>
int asThatUser(Fn fn) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(becomeAPlainUser() ? fn() : 126);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class UnreadableSettings : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setConsoleLog(false);
        dir = fs::temp_directory_path() / ("tidy-unreadable-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms::all);  // the runner's user writes its log here
        settings = dir / "settings.txt";
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir, settings;
};

TEST_F(UnreadableSettings, TheRunnerStartsOnDefaultsAndLeavesTheFileAlone) {
    {
        engine::SettingsStore store;
        store.open(settings.string());
        store.setBool("isLevel2_Open", true);
        store.setBool("isVideoClosed", true);
        ASSERT_TRUE(store.flush());
    }
    const std::string progress = readFile(settings);
    ASSERT_EQ(::chmod(settings.c_str(), 0), 0);
    const std::string path = settings.string();
    // 0: it reads the file anyway; 2: it cannot run the runner from where it was built.
    const int probe = asThatUser([&] {
        if (::access(TIDY_RUNNER, X_OK) != 0 || ::access(TIDY_ASSET_DIR, R_OK | X_OK) != 0)
            return 2;
        return ::open(path.c_str(), O_RDONLY) >= 0 ? 0 : 1;
    });
    if (probe == 0) GTEST_SKIP() << "the runner's user can read a file without read permission";
    if (probe != 1) GTEST_SKIP() << "the runner's user (nobody) cannot reach " << TIDY_RUNNER;

    const std::string log = (dir / "log.txt").string();
    const std::vector<std::string> argv = {TIDY_RUNNER, "--headless", "--fixed-step", "--seed",
                                           "1",         "--data",     dir.string(),   "--log",
                                           log,         "--no-sound", "--quit-after", "3"};
    const std::string home = dir.string();
    const int status = asThatUser([&] {
        ::setenv("HOME", home.c_str(), 1);
        if (!std::freopen((home + "/stderr.txt").c_str(), "w", stderr)) return 127;
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        return 127;
    });
    EXPECT_EQ(status, 0) << readFile(dir / "stderr.txt");

    std::vector<std::string> lines;
    std::istringstream logText(readFile(log));
    for (std::string line; std::getline(logText, line);) lines.push_back(line);
    const std::string said = "Cannot read settings \"" + path +
                             "\": Permission denied; the game goes on with defaults and will not "
                             "save them";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), said), 1) << readFile(log);
    EXPECT_GT(lines.size(), 1u) << "the game went on";

    ::chmod(settings.c_str(), 0600);
    EXPECT_EQ(readFile(settings), progress) << "the child's progress was written over";
    for (const auto& entry : fs::directory_iterator(dir)) {  // no copy, no temporary file
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.rfind("settings.txt", 0) != 0 || name == "settings.txt") << name;
    }
}

}  // namespace
