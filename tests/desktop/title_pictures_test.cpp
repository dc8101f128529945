// The runner's check that the title's own pictures are in some asset folder.
#include "desktop/title_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Takes one locator through four states: no pictures, two of the three split between the folders,
// a folder bearing the last picture's name, and all three as files. The result must shrink to a
// single name and then to an empty string.
TEST(TitlePictures, EachMissingOneIsNamedAndNoneMissingSaysNothing) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    const fs::path dir = fs::temp_directory_path() / ("tidy-title-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "pack");
    fs::create_directories(dir / "override");
    engine::FileLocator files;
    files.addSearchPath((dir / "pack").string());
    files.addSearchPath((dir / "override").string());

    const std::string none = desktop::missingTitlePictures(files);
    EXPECT_EQ(none,
              "the title's pictures (MS_background.png, MS_title.png, MS_play-button.png) are in "
              "no asset folder; the game goes on without them (give the folder with --assets)");

    // The locator was given both folders while they were empty, so the check has to notice files
    // that appear later.
    std::ofstream(dir / "pack" / "MS_background.png") << "x";
    std::ofstream(dir / "override" / "MS_play-button.png") << "x";
    // The brackets belong to the searched text: it matches only if this name stands alone in the
    // list.
    EXPECT_NE(desktop::missingTitlePictures(files).find("(MS_title.png)"), std::string::npos)
        << desktop::missingTitlePictures(files);
    fs::create_directory(dir / "pack" / "MS_title.png");  // a folder is not a picture
    EXPECT_NE(desktop::missingTitlePictures(files).find("(MS_title.png)"), std::string::npos);
    fs::remove(dir / "pack" / "MS_title.png");
    std::ofstream(dir / "override" / "MS_title.png") << "x";
    EXPECT_EQ(desktop::missingTitlePictures(files), "");
    fs::remove_all(dir);
}

}  // namespace
