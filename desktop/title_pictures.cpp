/*
 * Looks up each of the title's own pictures through the file locator and joins the names that have
 * no path, separated by commas, into one message.
 */
#include "desktop/title_pictures.h"

#include "game/screens/title_files.h"

namespace desktop {

std::string missingTitlePictures(const engine::FileLocator& files) {
    std::string missing;
    for (const char* name : title::kOwnPictures)
        if (files.fullPath(name).empty())
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    if (missing.empty()) return {};
    return "the title's pictures (" + missing +
           ") are in no asset folder; the game goes on without them (give the folder with "
           "--assets)";
}

}  // namespace desktop
