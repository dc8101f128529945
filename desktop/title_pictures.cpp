#include "desktop/title_pictures.h"

namespace desktop {

namespace {
// What the title shows first: its background, its name and the play button.
const char* const kTitlePictures[] = {"MS_background.png", "MS_title.png", "MS_play-button.png"};
}  // namespace

std::string missingTitlePictures(const engine::FileLocator& files) {
    std::string missing;
    for (const char* name : kTitlePictures)
        if (files.fullPath(name).empty())
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    if (missing.empty()) return {};
    return "the title's pictures (" + missing +
           ") are in no asset folder; the game goes on without them (give the folder with "
           "--assets)";
}

}  // namespace desktop
