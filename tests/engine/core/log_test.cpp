// The log file: lines go to it as formatted; a write that fails (a full disk) is said once on
// stderr, and the failure stays known so the runner can stop at start; a host may set the file
// from another thread while the game logs.
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { engine::setConsoleLog(false); }
    void TearDown() override {
        engine::setLogFile("");
        engine::setConsoleLog(true);
    }
};

TEST_F(LogFileTest, LinesGoToTheFileAsFormatted) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("tidy-log-" + std::to_string(::getpid()) + ".txt");
    ASSERT_TRUE(engine::setLogFile(path.string()));
    engine::log("pos[%d]=%s", 0, "Vec2(512.00,384.00);");
    engine::log("second");
    EXPECT_FALSE(engine::logFileFailed());
    engine::setLogFile("");
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_EQ(text.str(), "pos[0]=Vec2(512.00,384.00);\nsecond\n");
    std::filesystem::remove(path);
}

TEST_F(LogFileTest, AWriteErrorIsSaidOnceOnStderrAndRemembered) {
    ASSERT_TRUE(engine::setLogFile("/dev/full"));  // it opens: only writing shows the fault
    EXPECT_FALSE(engine::logFileFailed());
    engine::LogCapture capture;
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) engine::log("line %d", i);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(engine::logFileFailed());
    EXPECT_EQ(said,
              "Cannot write the log file \"/dev/full\": No space left on device; no more lines go "
              "to it\n");
    EXPECT_EQ(capture.lines().size(), 3u);  // the other listeners still hear every line
    engine::setLogFile("");
    EXPECT_FALSE(engine::logFileFailed());  // a new file starts afresh
}

// A host that rotates its log sets the file from its own thread while the game's thread logs:
// each line lands whole in one of the files, and nothing crashes (ThreadSanitizer's run sees any
// unlocked use of the file).
TEST_F(LogFileTest, AFileSetFromAnotherThreadWhileLinesAreLoggedGetsWholeLines) {
    const std::string base = (std::filesystem::temp_directory_path() /
                              ("tidy-log-rotate-" + std::to_string(::getpid()) + "-"))
                                 .string();
    const std::vector<std::string> paths = {base + "a.txt", base + "b.txt", ""};
    constexpr int kSets = 10000;
    std::atomic<bool> rotating{true};
    std::thread host([&] {
        for (int i = 0; i < kSets; ++i) engine::setLogFile(paths[static_cast<size_t>(i) % 3]);
        rotating = false;
    });
    int logged = 0;
    while (rotating || logged < 1000) engine::log("frame %d of the game, logged whole", logged++);
    host.join();
    engine::setLogFile("");
    for (const std::string& path : {paths[0], paths[1]}) {
        std::ifstream file(path);
        const std::string tail = " of the game, logged whole";
        for (std::string line; std::getline(file, line);)
            EXPECT_TRUE(line.rfind("frame ", 0) == 0 && line.size() > tail.size() &&
                        line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
                << "a broken line in " << path << ": " << line;
        std::filesystem::remove(path);
    }
}

}  // namespace
