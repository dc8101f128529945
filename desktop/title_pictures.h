// The title screen's own pictures. When they are in none of the asset folders (the project's
// folder moved, a wrong --assets), the game can only show a black title: the runner says so.
#pragma once

#include <string>

#include "engine/services/file_locator.h"

namespace desktop {

// Empty when every one of the title's pictures is found, else a message naming the missing ones.
std::string missingTitlePictures(const engine::FileLocator& files);

}  // namespace desktop
