// What a path names, asked of the system directly: plain POSIX calls, so no build needs the
// standard library's filesystem support (large in the browser build) for these few questions.
// Links are followed; a path that cannot be looked at is neither a file nor a folder.
#pragma once

#include <string>

namespace engine {

bool isRegularFile(const std::string& path);
bool isFolder(const std::string& path);
// True when path is a folder that can be read and holds at least one entry.
bool folderHasEntries(const std::string& path);
// Creates the folder and any missing folders above it; false when it is not a folder after.
bool makeFolders(const std::string& path);

}  // namespace engine
