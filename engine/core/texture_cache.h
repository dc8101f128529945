// Pictures by file name, decoded once. A picture that is missing or cannot be decoded is logged
// once, with its name, and gives no texture (an empty sprite), never a crash.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/texture.h"

namespace engine {

class FileLocator;

class TextureCache {
public:
    explicit TextureCache(const FileLocator& files) : files_(files) {}
    Ref<Texture> get(const std::string& name);
    void add(const std::string& name, Ref<Texture> texture);
    void clear() { cache_.clear(); }
    size_t size() const { return cache_.size(); }

private:
    const FileLocator& files_;
    std::unordered_map<std::string, Ref<Texture>> cache_;  // null entries remember failures
};

}  // namespace engine
