/*
 * Resolves names against a list of folders and tells an absent file from one that may still
 * arrive. fullPath does the search and find adds the status; changes to the folders or to the
 * arriving state bump the revision.
 */
#include "engine/services/file_locator.h"

#include "engine/core/log.h"
#include "engine/services/file_kinds.h"

namespace engine {

void FileLocator::addSearchPath(const std::string& dir) {
    if (!dir.empty()) paths_.push_back(dir);
    ++revision_;
}

std::string FileLocator::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    if (name[0] == '/') return isRegularFile(name) ? name : std::string();
    // Backwards, so the folder added last wins; back() needs the non-empty entries addSearchPath
    // ensures.
    for (auto it = paths_.rbegin(); it != paths_.rend(); ++it) {
        const std::string p = it->back() == '/' ? *it + name : *it + '/' + name;
        if (isRegularFile(p)) return p;
    }
    return {};
}

FileLookup FileLocator::find(const std::string& name, FileKind kind) const {
    std::string path = fullPath(name);
    if (!path.empty()) return {FileStatus::Found, std::move(path)};
    if (!arriving_) return {FileStatus::Missing, {}};
    // Indexed by FileKind, so the lines must keep the enum's order.
    static constexpr const char* kLines[] = {
        "Picture \"%s\" is not downloaded yet",
        "Sound \"%s\" is not downloaded yet",
        "Particles \"%s\" are not downloaded yet",
    };
    log(kLines[static_cast<int>(kind)], name.c_str());
    return {FileStatus::NotDownloadedYet, {}};
}

void FileLocator::setArriving(bool arriving) {
    arriving_ = arriving;
    ++revision_;  // what was not found may be there now
}

void FileLocator::setWritablePath(const std::string& dir) {
    makeFolders(dir);
    // An empty dir becomes the current folder, which also keeps back() valid below.
    writable_ = dir.empty() ? "./" : dir;
    if (writable_.back() != '/') writable_ += '/';
}

}  // namespace engine
