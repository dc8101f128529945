// Emitter settings by file name, read once. A file that is missing or malformed is logged once,
// with its name, and gives no settings (an empty system), so bursts of sparkles never reread or
// re-report a file.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/particles/particle_config.h"

namespace engine {

class FileLocator;

class ParticleLibrary {
public:
    explicit ParticleLibrary(const FileLocator& files) : files_(files) {}
    // Null when the file cannot be used.
    const ParticleConfig* get(const std::string& file);
    void clear() { cache_.clear(); }

private:
    const FileLocator& files_;
    std::unordered_map<std::string, std::optional<ParticleConfig>> cache_;
};

}  // namespace engine
