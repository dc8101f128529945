// What the device takes away under the game: the GPU's context, or memory.
//
// SDL 2.26's Android backend (src/video/android/SDL_androidevents.c) keeps the GL context when
// the app goes to the background and tries it again on resume; when the context did not survive
// it makes a new one, makes it current and pushes SDL_RENDER_DEVICE_RESET. SDL's renderer keeps
// the lost context and draws nothing from then on, and every texture it made is gone with it.
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/pictures/picture_cache.h"
#include "engine/platform/gpu_pacer.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/renderer.h"

namespace engine {

void SdlPlatform::remakeRenderer(PlatformInput& input) {
    pacer_.reset();  // its fences were the lost context's
    if (!renderer_->remakeDevice()) {
        // Nothing can be drawn any more: the game ends as when the player quits.
        log("The GPU lost its context and no renderer can be made again: %s", SDL_GetError());
        renderer_.reset();
        input.quit();
        return;
    }
    // The same entries decode again, for the same places on the pages.
    const size_t lost = director_.pictures().reloadLostPictures();
    log("The GPU lost its context: a new renderer, and %zu pictures decoded again", lost);
    fitArea();
    readRefreshRate();  // the presents are watched afresh too
    pacer_ = std::make_unique<GpuPacer>();
}

// SDL sends SDL_APP_LOWMEMORY from SDLActivity.onLowMemory (SDL_android.c, nativeLowMemory).
void SdlPlatform::dropUnneededPictures() {
    PictureCache& pictures = director_.pictures();
    const size_t before = pictures.size();
    pictures.releaseUnused();
    log("Low memory: let go of %zu pictures no screen needs", before - pictures.size());
}

}  // namespace engine
