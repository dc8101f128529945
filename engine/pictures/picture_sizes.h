// Where pictures are and how large, found ahead on a thread of its own: asking for a picture
// then reads neither the folders nor its header, so no frame touches the disk for it. What is
// found holds only for the folders it was found in.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class FileLocator;

class PictureSizes {
public:
    struct Found {
        std::string path;
        int width = 0, height = 0;
    };

    PictureSizes() = default;
    ~PictureSizes();  // waits for a search under way
    PictureSizes(const PictureSizes&) = delete;
    PictureSizes& operator=(const PictureSizes&) = delete;

    // Starts finding the PNGs of these names through the folders as they are now. Replaces what
    // was found before (waiting for a search under way).
    void findAhead(std::vector<std::string> names, const FileLocator& files);
    // What was found of the picture, once the search is over and if the folders are still those
    // it searched (`revision`); null otherwise, or when the file was missing or not a PNG, so
    // the caller looks on disk as it would without this.
    const Found* find(const std::string& name, unsigned revision) const;
    // Waits for the search under way (tests, measurements).
    void waitUntilFound();
    void forget();

private:
    std::thread search_;
    std::unordered_map<std::string, Found> found_;  // written by the search, read once it ended
    unsigned revision_ = 0;
    std::atomic<bool> ended_{false};
};

}  // namespace engine
