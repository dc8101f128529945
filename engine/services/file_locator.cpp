#include "engine/services/file_locator.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

void FileLocator::addSearchPath(const std::string& dir) {
    if (!dir.empty()) paths_.push_back(dir);
    ++revision_;
}

std::string FileLocator::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    std::error_code ec;
    if (fs::path(name).is_absolute()) return fs::is_regular_file(name, ec) ? name : std::string();
    for (auto it = paths_.rbegin(); it != paths_.rend(); ++it) {
        fs::path p = fs::path(*it) / name;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

void FileLocator::setWritablePath(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    writable_ = dir.empty() ? "./" : dir;
    if (writable_.back() != '/') writable_ += '/';
}

}  // namespace engine
