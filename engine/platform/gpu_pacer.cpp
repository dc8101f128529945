#include "engine/platform/gpu_pacer.h"

#include <SDL.h>

namespace engine {

namespace {

// From the GL headers (core since GL 3.2 and GLES 3.0, or ARB_sync).
constexpr unsigned kSyncGpuCommandsComplete = 0x9117;
constexpr unsigned kSyncFlushCommandsBit = 0x00000001;
constexpr unsigned kSyncStatus = 0x9114;
constexpr int kSignaled = 0x9119;
constexpr unsigned kWaitFailed = 0x911D;
constexpr unsigned long long kOneSecond = 1000000000ull;

}  // namespace

GpuPacer::GpuPacer() {
#ifndef __EMSCRIPTEN__
    if (!SDL_GL_GetCurrentContext()) return;
    auto look = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    fenceSync_ = reinterpret_cast<FenceSync>(look("glFenceSync"));
    clientWaitSync_ = reinterpret_cast<ClientWaitSync>(look("glClientWaitSync"));
    deleteSync_ = reinterpret_cast<DeleteSync>(look("glDeleteSync"));
    getSynciv_ = reinterpret_cast<GetSynciv>(look("glGetSynciv"));
    if (!fenceSync_ || !clientWaitSync_ || !deleteSync_ || !getSynciv_) fenceSync_ = nullptr;
#endif
}

GpuPacer::~GpuPacer() {
    deleteFences();
}

void GpuPacer::deleteFences() {
    for (Sync& fence : fences_) {
        if (fence) deleteSync_(fence);
        fence = nullptr;
    }
}

void GpuPacer::framePresented() {
    if (!active()) return;
    fences_[next_] = fenceSync_(kSyncGpuCommandsComplete, 0);
    // The slot after this frame's holds the fence of kFramesInFlight frames ago.
    next_ = (next_ + 1) % kSlots;
    Sync& old = fences_[next_];
    if (!old) return;
    // A lost context or a stuck driver must not hang the game: a second at most, and fences
    // that fail are not used again (those still in the ring are let go of now).
    const unsigned waited = clientWaitSync_(old, kSyncFlushCommandsBit, kOneSecond);
    deleteSync_(old);
    old = nullptr;
    if (waited == kWaitFailed) {
        deleteFences();
        fenceSync_ = nullptr;
    }
}

int GpuPacer::unfinishedFrames() const {
    if (!active()) return 0;
    int count = 0;
    for (Sync fence : fences_) {
        if (!fence) continue;
        int status = 0;
        getSynciv_(fence, kSyncStatus, 1, nullptr, &status);
        count += status != kSignaled;
    }
    return count;
}

}  // namespace engine
