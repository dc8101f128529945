// The balance of one sound between the left and the right speaker, as a mixer effect on its
// channel. The gains and the arithmetic are SDL_mixer's own panning's (each left sample times
// left / 255, each right one times right / 255, cut toward zero), for the one layout the sound
// device mixes in: interleaved signed 16-bit stereo in the machine's byte order.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Balances `samples` interleaved samples (left, right, left, ...) in place.
void balanceStereo(int16_t* frames, size_t samples, uint8_t left, uint8_t right);

// The mixer effect (a Mix_EffectFunc_t) and the argument it is registered with. The argument
// carries both gains, so the mixing thread reads nothing that the game's thread writes.
void* balanceArgument(uint8_t left, uint8_t right);
void balanceEffect(int channel, void* stream, int bytes, void* argument);

}  // namespace engine
