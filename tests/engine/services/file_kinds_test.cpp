// What a path names (regular file, folder, a folder with entries), links followed, and making a
// folder with the folders above it.
#include "engine/services/file_kinds.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Gives each test its own folder tree on the real disk, with a full folder, an empty one and links
// to a file, to a folder and to nothing. The tests then run tables of paths through the engine's
// functions and compare the answers, using std::filesystem as the independent witness. SetUp
// builds the tree afresh and TearDown removes it, so no test depends on another.
class FileKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep runs going on at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() /
               ("tidy-kinds-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(root);
        fs::create_directories(root / "full");
        fs::create_directories(root / "empty");
        std::ofstream(root / "full/file.txt") << "x";
        fs::create_symlink(root / "full/file.txt", root / "link-to-file");
        fs::create_symlink(root / "full", root / "link-to-folder");
        // The target is never created; making a symbolic link does not require that it exists.
        fs::create_symlink(root / "nothing", root / "dangling");
    }
    void TearDown() override { fs::remove_all(root); }
    std::string at(const char* name) const { return (root / name).string(); }

    fs::path root;
};

TEST_F(FileKindsTest, TellsFilesFromFoldersFollowingLinks) {
    struct Case {
        std::string path;
        bool file, folder, entries;
    };
    const Case cases[] = {
        {at("full/file.txt"), true, false, false},
        {at("link-to-file"), true, false, false},
        {at("full"), false, true, true},
        {at("full/"), false, true, true},
        {at("link-to-folder"), false, true, true},
        {at("empty"), false, true, false},
        {at("dangling"), false, false, false},
        {at("missing"), false, false, false},
        {at("full/file.txt/below"), false, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::isRegularFile(c.path), c.file) << c.path;
        EXPECT_EQ(engine::isFolder(c.path), c.folder) << c.path;
        EXPECT_EQ(engine::folderHasEntries(c.path), c.entries) << c.path;
    }
}

TEST_F(FileKindsTest, MakesEveryMissingFolderOnTheWay) {
    struct Case {
        std::string path;
        bool made;
    };
    // The order matters: the second "a/b/c" finds the folders made by the first, and must still
    // answer true, since the result tells whether the folder is there and not whether it was just
    // made.
    const Case cases[] = {
        {at("a/b/c"), true},
        {at("a/b/c"), true},  // already there
        {at("d//e/"), true},
        {at("full"), true},
        {at("full/file.txt"), false},  // a file is in the way
        {at("full/file.txt/below"), false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::makeFolders(c.path), c.made) << c.path;
        if (c.made) {
            EXPECT_TRUE(fs::is_directory(c.path)) << c.path;
        }
    }
    EXPECT_TRUE(fs::is_regular_file(root / "full/file.txt"));  // left as it was
}

}  // namespace
