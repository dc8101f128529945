// The log file: lines go to it as formatted; a write that fails (a full disk) is said once on
// stderr, and the failure stays known so the runner can stop at start.
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace
