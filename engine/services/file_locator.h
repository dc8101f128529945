// Finds game files by the names the game uses, and knows the writable folder.
#pragma once

#include <string>
#include <vector>

namespace engine {

// The answer to a look-up. A file not downloaded yet is one that may still come (a browser's
// second download is under way): its reader reads nothing now and keeps no record of the miss,
// so the file is read when it is asked for once it is in.
enum class FileStatus { Found, Missing, NotDownloadedYet };
struct FileLookup {
    FileStatus status = FileStatus::Missing;
    std::string path;  // when found
};
// Who asks, for the one line a file not downloaded yet gets.
enum class FileKind { Picture, Sound, Particles };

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
    // Where a file is, or whether it is missing or not downloaded yet; a file not downloaded
    // yet is logged each time it is asked for, with what it is.
    FileLookup find(const std::string& name, FileKind kind) const;
    // Only whether a file is not downloaded yet (logged as by find): for a reader that looks
    // the file up later, off the game's thread. No look-up at all once every file is in.
    bool notDownloadedYet(const std::string& name, FileKind kind) const {
        return arriving_ && find(name, kind).status == FileStatus::NotDownloadedYet;
    }
    // A host whose files come after the game starts (a browser's second download) says so until
    // they are in (through the host session): a file not found meanwhile is not downloaded yet,
    // and a scene that needs them is made once they are in (Transition::fadeOnceFilesIn).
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
