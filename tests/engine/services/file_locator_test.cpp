// Finding game files by name across the asset folders, and the writable folder.
#include "engine/services/file_locator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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
