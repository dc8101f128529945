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
        arriving_ = false;
        ++revision_;
    }
    // Changes whenever the folders do, so a cache of found paths knows when to forget them.
    unsigned revision() const { return revision_; }
    // Full path of an existing file, or empty when none of the folders has it.
    std::string fullPath(const std::string& name) const;
    // A host whose files come after the game starts (a browser's second download) says so until
    // they are in: a file not found meanwhile may still come, so the readers of pictures, sounds
    // and particles leave it to be asked for again instead of reporting it missing, and a scene
    // that needs them is made once they are in (Transition::fadeOnceFilesIn).
    void setArriving(bool arriving);
    bool arriving() const { return arriving_; }
    // Folder for files the game writes, always ending in '/'. Created if missing.
    void setWritablePath(const std::string& dir);
    const std::string& writablePath() const { return writable_; }

private:
    std::vector<std::string> paths_;
    std::string writable_ = "./";
    unsigned revision_ = 0;
    bool arriving_ = false;
};

}  // namespace engine
