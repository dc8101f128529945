#include "engine/core/sdl_cpu_features.h"

#include <SDL.h>

#include <mutex>

namespace engine {

void settleSdlCpuFeatures() {
    static std::once_flag settled;
    std::call_once(settled, [] {
        // Each of these fills one of SDL's lazily made tables.
        SDL_HasSSE2();
        SDL_GetCPUCacheLineSize();
        SDL_GetCPUCount();
        SDL_SIMDGetAlignment();
    });
}

}  // namespace engine
