// What SDL_mixer hands a channel's effects, in order, after the effects registered before it:
// register MixerCapture::effect with a capture as its argument. The mixing thread appends
// under the lock; a test reads under it too, or after the mixer has closed.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

struct MixerCapture {
    std::mutex lock;
    std::vector<int16_t> samples;

    static void effect(int /*channel*/, void* stream, int bytes, void* argument) {
        auto& capture = *static_cast<MixerCapture*>(argument);
        const auto* s = static_cast<const int16_t*>(stream);
        std::lock_guard<std::mutex> hold(capture.lock);
        capture.samples.insert(capture.samples.end(), s, s + bytes / 2);
    }
};
