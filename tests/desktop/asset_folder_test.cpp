#include "desktop/asset_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A scratch tree: an installed prefix, one without its pack, a build folder, the source assets
// and a runner copied on its own.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("tidy-asset-folder-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* dir :
             {"prefix/bin", "prefix/games", "prefix/libexec", "prefix/share/tidy-rooms", "bare/bin",
              "build/desktop", "source/assets", "elsewhere"})
            fs::create_directories(root / dir);
        fs::create_directory_symlink(root / "build", root / "build-link");
    }
    void TearDown() override { fs::remove_all(root); }

    std::string folderFor(const char* exe) {
        return desktop::assetFolderFor(root / exe, root / "build/desktop", root / "source/assets");
    }
    fs::path root;
};

TEST_F(AssetFolderTest, AnInstalledRunnerReadsItsOwnPackAndNeverTheSourceTree) {
    // Installed in games/ (as the package does) or in bin/.
    EXPECT_EQ(folderFor("prefix/games/tidy-rooms"), (root / "prefix/share/tidy-rooms").string());
    EXPECT_EQ(folderFor("prefix/bin/tidy-rooms"), (root / "prefix/share/tidy-rooms").string());
    EXPECT_EQ(folderFor("prefix/libexec/tidy-rooms"), "") << "only where a runner is installed";
    // Moved with its prefix, it still finds the pack beside it.
    fs::rename(root / "prefix", root / "moved");
    EXPECT_EQ(folderFor("moved/bin/tidy-rooms"), (root / "moved/share/tidy-rooms").string());
    // Without its pack it finds nothing, though the source tree is there.
    EXPECT_EQ(folderFor("bare/bin/tidy-rooms"), "");
}

TEST_F(AssetFolderTest, TheRunnerInItsBuildFolderReadsTheSourceTree) {
    EXPECT_EQ(folderFor("build/desktop/tidy-rooms"), (root / "source/assets").string());
    EXPECT_EQ(folderFor("build-link/desktop/tidy-rooms"), (root / "source/assets").string());
    fs::remove_all(root / "source");  // the source tree gone
    EXPECT_EQ(folderFor("build/desktop/tidy-rooms"), "");
}

TEST_F(AssetFolderTest, ARunnerCopiedElsewhereFindsNothing) {
    EXPECT_EQ(folderFor("elsewhere/tidy-rooms"), "");
    EXPECT_EQ(desktop::assetFolderFor(root / "elsewhere/tidy-rooms", "", root / "source/assets"),
              "");
}

TEST(ExecutablePath, IsThisProcesssProgram) {
    EXPECT_EQ(desktop::executablePath().filename(), "desktop_tests");
}

}  // namespace
