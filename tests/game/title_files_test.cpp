// The browser's first download is the title's files as the game lists them, no more and no
// fewer: a file the title reads that the list lacks waits for the second download (the title
// shows without it), and one it lists in vain makes the first download longer.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/services/file_kinds.h"
#include "engine/services/file_locator.h"
#include "game/screens/screen_pictures.h"
#include "tests/support/fresh_engine.h"

namespace {

std::vector<std::string> listedInThePack() {
    std::ifstream in(TIDY_TITLE_PACK);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.push_back(line);
    std::sort(names.begin(), names.end());
    return names;
}

std::string asListed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + "\n";
    return text;
}

TEST(TitleFiles, TheBrowsersFirstDownloadIsEveryFileTheTitleReads) {
    engine::Director& director = engine::Director::instance();
    support::resetEngine();
    director.files().clearSearchPaths();
    director.files().addSearchPath(TIDY_ASSET_DIR);  // the particle files name their pictures
    const std::vector<std::string> files = titleFiles();
    EXPECT_GT(files.size(), 40u);
    for (const std::string& name : files)
        EXPECT_TRUE(engine::isRegularFile(std::string(TIDY_ASSET_DIR) + "/" + name)) << name;
    EXPECT_EQ(listedInThePack(), files) << TIDY_TITLE_PACK << " should list, under its comment:\n"
                                        << asListed(files);
    director.files().clearSearchPaths();
    support::resetEngine();
}

}  // namespace
