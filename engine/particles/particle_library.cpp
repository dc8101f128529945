/*
 * Answers from the cache when it can, and otherwise locates, reads and parses the file.
 */
#include "engine/particles/particle_library.h"

#include "engine/core/log.h"
#include "engine/particles/plist_reader.h"
#include "engine/services/file_locator.h"

namespace engine {

const ParticleConfig* ParticleLibrary::get(const std::string& file) {
    if (auto it = cache_.find(file); it != cache_.end()) return it->second ? &*it->second : nullptr;
    const FileLookup found = files_.find(file, FileKind::Particles);
    if (found.status == FileStatus::NotDownloadedYet)
        return nullptr;  // not remembered: asked for again once they are in
    const std::string& path = found.path;
    // The empty slot is made before reading, so a failure stays remembered as a name without
    // settings.
    std::optional<ParticleConfig>& slot = cache_[file];
    std::string error = "file not found";
    PlistDict dict;
    ParticleConfig config;
    if (!path.empty() && readPlistFile(path, dict, error) &&
        parseParticleConfig(dict, config, error)) {
        slot = config;
        // Points into the map, whose entries stay put as others are added; clear() ends its
        // validity.
        return &*slot;
    }
    log("Cannot load particles \"%s\": %s", file.c_str(), error.c_str());
    return nullptr;
}

}  // namespace engine
