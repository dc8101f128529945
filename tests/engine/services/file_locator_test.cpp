// Finding game files by name across the asset folders, and the writable folder.
#include "engine/services/file_locator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

class FileLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("tidy-files-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* f : {"assets/pic.png", "assets/sub/deep.png", "assets/only-asset.png",
                              "override/pic.png"}) {
            fs::create_directories((root / f).parent_path());
            std::ofstream(root / f) << f;
        }
        fs::create_directories(root / "assets/folder.png");
        files.addSearchPath((root / "assets").string());
        files.addSearchPath((root / "override").string());
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    engine::FileLocator files;
};

TEST_F(FileLocatorTest, FindsNamesInTheFoldersLatestFirst) {
    struct Case {
        std::string name;
        fs::path expected;  // empty: not found
    };
    const Case cases[] = {
        {"pic.png", root / "override/pic.png"},  // the override folder wins
        {"only-asset.png", root / "assets/only-asset.png"},
        {"sub/deep.png", root / "assets/sub/deep.png"},
        {"missing.png", {}},
        {"", {}},
        {"folder.png", {}},                                             // a folder is not a file
        {(root / "assets/pic.png").string(), root / "assets/pic.png"},  // absolute names as given
        {(root / "nowhere.png").string(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files.fullPath(c.name), c.expected.empty() ? "" : c.expected.string()) << c.name;

    files.clearSearchPaths();
    EXPECT_EQ(files.fullPath("pic.png"), "");
}

// While the host says files are still coming, a file not found is not downloaded yet, with one
// line naming it and what it is; a found one is found as ever, and once every file is in, one
// not found is missing, silently (its reader says so in its own words).
TEST_F(FileLocatorTest, AFileNotFoundWhileFilesAreComingIsNotDownloadedYet) {
    using engine::FileKind;
    using engine::FileStatus;
    struct Case {
        std::string name;
        FileKind kind;
        bool arriving;
        FileStatus expected;
        const char* line;  // logged, or null for nothing
    };
    const Case cases[] = {
        {"pic.png", FileKind::Picture, true, FileStatus::Found, nullptr},
        {"pic.png", FileKind::Picture, false, FileStatus::Found, nullptr},
        {"late.png", FileKind::Picture, true, FileStatus::NotDownloadedYet,
         "Picture \"late.png\" is not downloaded yet"},
        {"late.mp3", FileKind::Sound, true, FileStatus::NotDownloadedYet,
         "Sound \"late.mp3\" is not downloaded yet"},
        {"late.plist", FileKind::Particles, true, FileStatus::NotDownloadedYet,
         "Particles \"late.plist\" are not downloaded yet"},
        {"late.png", FileKind::Picture, false, FileStatus::Missing, nullptr},
        {"folder.png", FileKind::Picture, false, FileStatus::Missing, nullptr},
    };
    for (const Case& c : cases) {
        engine::LogCapture logs;
        files.setArriving(c.arriving);
        const engine::FileLookup found = files.find(c.name, c.kind);
        EXPECT_EQ(found.status, c.expected) << c.name;
        EXPECT_EQ(found.path, files.fullPath(c.name)) << c.name;
        EXPECT_EQ(files.notDownloadedYet(c.name, c.kind),
                  c.expected == FileStatus::NotDownloadedYet)
            << c.name;
        if (c.line)
            EXPECT_EQ(logs.lines(), (std::vector<std::string>{c.line, c.line})) << c.name;
        else
            EXPECT_TRUE(logs.lines().empty()) << c.name;
    }
    files.setArriving(true);
    files.clearSearchPaths();
    EXPECT_FALSE(files.arriving()) << "a new set of folders starts with every file in";
}

TEST_F(FileLocatorTest, WritableFolderIsCreatedAndEndsInASlash) {
    const fs::path data = root / "data" / "nested";
    files.setWritablePath(data.string());
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_EQ(files.writablePath(), data.string() + "/");
    files.setWritablePath(data.string() + "/");
    EXPECT_EQ(files.writablePath(), data.string() + "/");
    files.setWritablePath("");
    EXPECT_EQ(files.writablePath(), "./");
}

}  // namespace
