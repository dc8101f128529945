// The engine's services the game and its parts use: the job pool, the files, the pictures, the
// particle emitters, the sound, the settings, the random source and the host's calls. The
// director is handed them when it is made and keeps only scenes and time.
#pragma once

#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/particles/particle_library.h"
#include "engine/pictures/picture_cache.h"
#include "engine/services/file_locator.h"
#include "engine/services/host_calls.h"
#include "engine/services/job_pool.h"
#include "engine/services/settings_store.h"

namespace engine {

struct Services {
    // Back to a fresh state: no pictures, emitters or sounds cached, sound reset, settings
    // empty and unsaved, seed 1, no host.
    void reset();
    // Null means no host.
    void setHost(std::unique_ptr<HostCalls> calls);

    // First, so it goes last: every service below cancels its own jobs as it goes.
    JobPool jobs;
    FileLocator files;
    PictureCache pictures{files, jobs};
    ParticleLibrary particles{files};
    Audio audio{files};
    SettingsStore settings;
    Random random;
    std::unique_ptr<HostCalls> host = std::make_unique<NoHost>();
};

}  // namespace engine
