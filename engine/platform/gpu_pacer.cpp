#include "engine/platform/gpu_pacer.h"

#include <SDL.h>

namespace engine {

namespace {

// From the GL headers (core since GL 3.2 and GLES 3.0, or ARB_sync).
constexpr unsigned kSyncGpuCommandsComplete = 0x9117;
constexpr unsigned kSyncFlushCommandsBit = 0x00000001;
constexpr unsigned kSyncStatus = 0x9114;
constexpr int kSignaled = 0x9119;
constexpr unsigned long long kOneSecond = 1000000000ull;

GpuPacer::FenceCalls lookUpFenceCalls() {
    GpuPacer::FenceCalls calls;
#ifndef __EMSCRIPTEN__
    if (!SDL_GL_GetCurrentContext()) return calls;
    auto look = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    calls.fenceSync = reinterpret_cast<decltype(calls.fenceSync)>(look("glFenceSync"));
    calls.clientWaitSync =
        reinterpret_cast<decltype(calls.clientWaitSync)>(look("glClientWaitSync"));
    calls.deleteSync = reinterpret_cast<decltype(calls.deleteSync)>(look("glDeleteSync"));
    calls.getSynciv = reinterpret_cast<decltype(calls.getSynciv)>(look("glGetSynciv"));
#endif
    return calls;
}

}  // namespace

GpuPacer::GpuPacer() : GpuPacer(lookUpFenceCalls()) {}

GpuPacer::GpuPacer(const FenceCalls& calls)
    : gl_(calls),
      active_(calls.fenceSync && calls.clientWaitSync && calls.deleteSync && calls.getSynciv) {}

GpuPacer::~GpuPacer() {
    deleteFences();
}

void GpuPacer::deleteFences() {
    for (Sync& fence : fences_) {
        if (fence) gl_.deleteSync(fence);
        fence = nullptr;
    }
}

void GpuPacer::framePresented() {
    if (!active()) return;
    fences_[next_] = gl_.fenceSync(kSyncGpuCommandsComplete, 0);
    // The slot after this frame's holds the fence of kFramesInFlight frames ago.
    next_ = (next_ + 1) % kSlots;
    Sync& old = fences_[next_];
    if (!old) return;
    // A lost context or a stuck driver must not hang the game: a second at most, and fences
    // that fail are not used again (those still in the ring are let go of now).
    const unsigned waited = gl_.clientWaitSync(old, kSyncFlushCommandsBit, kOneSecond);
    gl_.deleteSync(old);
    old = nullptr;
    if (waited == kWaitFailed) {
        deleteFences();
        active_ = false;
    }
}

int GpuPacer::unfinishedFrames() const {
    if (!active()) return 0;
    int count = 0;
    for (Sync fence : fences_) {
        if (!fence) continue;
        int status = 0;
        gl_.getSynciv(fence, kSyncStatus, 1, nullptr, &status);
        count += status != kSignaled;
    }
    return count;
}

}  // namespace engine
