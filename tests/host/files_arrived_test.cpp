// A host whose files come after the start (a browser's second download) says so when it starts
// the game and tells the session when they are in: until then a file not found is not
// downloaded yet, after it a file not found is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/services/file_locator.h"
#include "host/host_session.h"

namespace fs = std::filesystem;
using engine::FileKind;
using engine::FileStatus;

namespace {

// Each test runs a headless game over a temporary asset folder that starts with first.mp3 alone.
// Any other name therefore gets its status from the host's word on whether files are still coming.
class FilesArrivedTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setConsoleLog(false);
        // The process id gives each concurrently running test process a folder of its own.
        root_ = fs::temp_directory_path() / ("tidy-files-arrived-" + std::to_string(::getpid()));
        // Clears what a run that never reached TearDown may have left: an old later.mp3 would be
        // found before the test writes it.
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets");
        std::ofstream(root_ / "assets" / "first.mp3") << "sound";
    }
    void TearDown() override {
        // The session ends before the folders it was given are deleted.
        session::stop();
        fs::remove_all(root_);
    }
    bool start(bool filesStillComing) {
        session::SessionOptions options;
        options.platform.headless = true;
        options.platform.sound = false;
        options.assetDirs = {(root_ / "assets").string()};
        options.writableDir = (root_ / "data").string();
        options.seed = 1;
        options.fixedStep = true;
        options.filesStillComing = filesStillComing;
        std::string error;
        // The options are moved from here, so nothing below may read them.
        const bool started = session::start(std::move(options), error);
        EXPECT_TRUE(started) << error;
        return started;
    }
    // Asks the director's locator, which start() has set up with the asset folder, so call it
    // after start().
    static FileStatus status(const std::string& name) {
        return engine::Director::instance().files().find(name, FileKind::Sound).status;
    }

    fs::path root_;
};

TEST_F(FilesArrivedTest, AFileNotFoundIsNotDownloadedYetUntilTheHostSaysTheFilesArrived) {
    EXPECT_FALSE(session::filesArrived()) << "no game runs to hear it";
    ASSERT_TRUE(start(true));
    ASSERT_TRUE(session::frame());
    EXPECT_EQ(status("first.mp3"), FileStatus::Found);
    EXPECT_EQ(status("later.mp3"), FileStatus::NotDownloadedYet);

    // Starts as true so that the false expected below can come from the call alone.
    bool heardElsewhere = true;
    std::thread other([&] { heardElsewhere = session::filesArrived(); });
    other.join();
    EXPECT_FALSE(heardElsewhere) << "only the game's thread, between frames";
    EXPECT_EQ(status("later.mp3"), FileStatus::NotDownloadedYet);

    // The file must be on disk before the arrival is announced: from then on a name that is not
    // there counts as missing, as absent.mp3 does below.
    std::ofstream(root_ / "assets" / "later.mp3") << "sound";
    EXPECT_TRUE(session::filesArrived());
    EXPECT_EQ(status("later.mp3"), FileStatus::Found);
    EXPECT_EQ(status("absent.mp3"), FileStatus::Missing);
}

TEST_F(FilesArrivedTest, AHostWithEveryFileInHasOnlyMissingOnes) {
    ASSERT_TRUE(start(false));
    EXPECT_EQ(status("absent.mp3"), FileStatus::Missing);
}

}  // namespace
