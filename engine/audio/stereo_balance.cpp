/*
 * Scales interleaved stereo samples in place by two gains, which balanceArgument packs into the
 * pointer value itself and balanceEffect unpacks for each buffer.
 */
#include "engine/audio/stereo_balance.h"

namespace engine {

void balanceStereo(int16_t* frames, size_t samples, uint8_t left, uint8_t right) {
    const float gains[2] = {left / 255.0f, right / 255.0f};
    for (size_t i = 0; i < samples; ++i)
        frames[i] = static_cast<int16_t>(static_cast<float>(frames[i]) * gains[i & 1]);
}

void* balanceArgument(uint8_t left, uint8_t right) {
    // Left takes bits 8 to 15, right the low byte: 255 and 128 give 0xff80. The pointer must not
    // be dereferenced.
    return reinterpret_cast<void*>(static_cast<uintptr_t>(left) << 8 | right);
}

void balanceEffect(int /*channel*/, void* stream, int bytes, void* argument) {
    const auto gains = reinterpret_cast<uintptr_t>(argument);
    balanceStereo(static_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t),
                  static_cast<uint8_t>(gains >> 8), static_cast<uint8_t>(gains));
}

}  // namespace engine
