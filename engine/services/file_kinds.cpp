/*
 * Answers questions about paths with stat and opendir, and makes folders with mkdir. System errors
 * come back as plain false, without a reason. makeFolders judges its success by asking isFolder at
 * the end, not by what mkdir returned.
 */
#include "engine/services/file_kinds.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

namespace engine {

namespace {

// Writes mode only on success, so callers test the result before the type bits.
bool statMode(const std::string& path, mode_t& mode) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    mode = st.st_mode;
    return true;
}

}  // namespace

bool isRegularFile(const std::string& path) {
    mode_t mode = 0;
    return statMode(path, mode) && S_ISREG(mode);
}

bool isFolder(const std::string& path) {
    mode_t mode = 0;
    return statMode(path, mode) && S_ISDIR(mode);
}

bool folderHasEntries(const std::string& path) {
    DIR* dir = path.empty() ? nullptr : ::opendir(path.c_str());
    if (!dir) return false;
    bool any = false;
    while (const dirent* entry = ::readdir(dir)) {
        // A folder lists itself and its parent, so an empty one would look filled if these
        // counted.
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            any = true;
            break;
        }
    }
    ::closedir(dir);
    return any;
}

bool makeFolders(const std::string& path) {
    // The search starts at index 1, so the leading '/' of "/a/b" makes no empty name: the loop
    // makes "/a" and the call after it "/a/b".
    if (path.empty()) return false;
    // Each folder on the way, from the top: "a", "a/b", "a/b/c".
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        if (path[at - 1] == '/') continue;          // "a//b"
        ::mkdir(path.substr(0, at).c_str(), 0777);  // one that is there already fails, harmlessly
    }
    ::mkdir(path.c_str(), 0777);
    return isFolder(path);
}

}  // namespace engine
