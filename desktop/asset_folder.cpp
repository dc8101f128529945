/*
 * Derives the pack's folder from the executable's place on disk, trying the installed layout
 * before the build folder.
 */
#include "desktop/asset_folder.h"

namespace desktop {

namespace fs = std::filesystem;

std::string assetFolderFor(const fs::path& exe, const fs::path& buildDir,
                           const fs::path& sourceAssets) {
    std::error_code ec;
    const fs::path exeDir = exe.parent_path();
    const fs::path installed = exeDir / ".." / "share" / "tidy-rooms";
    const bool installedDir = exeDir.filename() == "games" || exeDir.filename() == "bin";
    // For /opt/games/tidy-rooms, weakly_canonical folds the ".." away and gives
    // /opt/share/tidy-rooms. With ec passed, a missing folder reads as false instead of throwing.
    if (installedDir && fs::is_directory(installed, ec))
        return fs::weakly_canonical(installed, ec).string();
    if (!buildDir.empty() && fs::equivalent(exeDir, buildDir, ec) &&
        fs::is_directory(sourceAssets, ec))
        return sourceAssets.string();
    return {};
}

fs::path executablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

}  // namespace desktop
