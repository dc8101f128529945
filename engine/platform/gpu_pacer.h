// Keeps the CPU at most a frame or two ahead of the GPU where nothing else does: after each
// present it drops a GL fence into the command stream and waits for the one of two frames
// before, so a run that does not wait for the display (headless) cannot queue frames in the
// driver without bound. Where the display paces the presents (vsync) it is not used.
// Where fences are missing (a renderer that is not GL, WebGL in the browser build) it does
// nothing: there the display or the browser paces the frames.
#pragma once

namespace engine {

class GpuPacer {
public:
    static constexpr int kFramesInFlight = 2;

    using Sync = struct __GLsync*;
    // The GL fence functions it uses (glFenceSync, glClientWaitSync, glDeleteSync,
    // glGetSynciv); inactive unless all are there.
    struct FenceCalls {
        Sync (*fenceSync)(unsigned condition, unsigned flags) = nullptr;
        unsigned (*clientWaitSync)(Sync sync, unsigned flags, unsigned long long timeout) = nullptr;
        void (*deleteSync)(Sync sync) = nullptr;
        void (*getSynciv)(Sync sync, unsigned name, int size, int* length, int* values) = nullptr;
    };
    static constexpr unsigned kWaitFailed = 0x911D;  // what clientWaitSync returns on failure

    // Looks up the GL fence functions of the current context.
    GpuPacer();
    explicit GpuPacer(const FenceCalls& calls);
    ~GpuPacer();
    GpuPacer(const GpuPacer&) = delete;
    GpuPacer& operator=(const GpuPacer&) = delete;

    // Call after each present of frame N: fences it and waits for frame N - kFramesInFlight,
    // so at most kFramesInFlight frames (this one included) are left unfinished.
    void framePresented();
    bool active() const { return active_; }
    // Frames fenced and not yet seen finished by the GPU.
    int unfinishedFrames() const;

private:
    void deleteFences();

    FenceCalls gl_;
    bool active_ = false;  // off for good once a wait has failed
    // A ring: this frame's fence and those of the frames before it still in flight.
    static constexpr int kSlots = kFramesInFlight + 1;
    Sync fences_[kSlots] = {};
    int next_ = 0;
};

}  // namespace engine
