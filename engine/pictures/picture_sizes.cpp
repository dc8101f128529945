#include "engine/pictures/picture_sizes.h"

#include "engine/pictures/picture_file.h"
#include "engine/pictures/picture_loader.h"
#include "engine/services/file_locator.h"

namespace engine {

PictureSizes::~PictureSizes() {
    waitUntilFound();
}

void PictureSizes::findAhead(std::vector<std::string> names, const FileLocator& files) {
    forget();
#if TIDY_PICTURE_THREADS
    revision_ = files.revision();
    // A copy of the folders: the main thread may change its own meanwhile.
    search_ = std::thread([this, names = std::move(names), folders = files] {
        for (const std::string& name : names) {
            Found found{folders.fullPath(name)};
            if (!found.path.empty() && readPngSize(found.path, found.width, found.height))
                found_.emplace(name, std::move(found));
        }
        ended_.store(true, std::memory_order_release);
    });
#else
    // Without threads nothing is found ahead: pictures are looked for when asked for.
    (void)names, (void)files;
#endif
}

const PictureSizes::Found* PictureSizes::find(const std::string& name, unsigned revision) const {
    if (revision != revision_ || !ended_.load(std::memory_order_acquire)) return nullptr;
    auto it = found_.find(name);
    return it == found_.end() ? nullptr : &it->second;
}

void PictureSizes::waitUntilFound() {
    if (search_.joinable()) search_.join();
}

void PictureSizes::forget() {
    waitUntilFound();
    ended_.store(false, std::memory_order_relaxed);
    found_.clear();
}

}  // namespace engine
