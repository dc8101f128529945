// Finds game files by the names the game uses, and knows the writable folder.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FileLocator {
public:
    // Later calls take priority (an override folder is added after the asset folder).
    void addSearchPath(const std::string& dir);
    void clearSearchPaths() {
        paths_.clear();
        ++revision_;
    }
    // Changes whenever the folders do, so a cache of found paths knows when to forget them.
    unsigned revision() const { return revision_; }
    // Full path of an existing file, or empty when none of the folders has it.
    std::string fullPath(const std::string& name) const;
    // Folder for files the game writes, always ending in '/'. Created if missing.
    void setWritablePath(const std::string& dir);
    const std::string& writablePath() const { return writable_; }

private:
    std::vector<std::string> paths_;
    std::string writable_ = "./";
    unsigned revision_ = 0;
};

}  // namespace engine
