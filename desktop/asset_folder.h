// Where the runner finds the game's asset pack: beside an installed runner, or in the source
// tree for the runner in its own build folder.
#pragma once

#include <filesystem>
#include <string>

namespace desktop {

// The pack's folder for a runner whose executable is `exe`: PREFIX/share/tidy-rooms when the
// runner is installed as PREFIX/games/tidy-rooms, or PREFIX/bin/tidy-rooms (wherever PREFIX was
// moved to); `sourceAssets`
// when `exe` is the runner in its build folder `buildDir`; else empty (a runner copied elsewhere
// finds nothing and needs --assets). An installed runner never reads the source tree.
std::string assetFolderFor(const std::filesystem::path& exe, const std::filesystem::path& buildDir,
                           const std::filesystem::path& sourceAssets);

// This process's executable (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path executablePath();

}  // namespace desktop
