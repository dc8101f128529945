// The sound log: a write that fails (a full disk) is said once on stderr and marks the log failed.
#include "desktop/sound_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(SoundLog, AWriteErrorIsReportedOnceAndRemembered) {
    std::string error;
    auto log = desktop::SoundLog::open("/dev/full", nullptr, error);
    ASSERT_TRUE(log) << error;  // it opens: only writing shows the fault
    EXPECT_FALSE(log->hasFailed());
    ::testing::internal::CaptureStderr();
    log->playEffect("sounds/ViewDone.mp3", false, 1, 0, 1);
    log->playMusic("music.mp3", true);
    log->stopAllEffects();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(log->hasFailed());
    EXPECT_EQ(said,
              "Cannot write the sound log \"/dev/full\": No space left on device; no more calls go "
              "to it\n");
}

}  // namespace
