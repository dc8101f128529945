// The sound device's own stereo balance against SDL_mixer's panning, which it replaces: the same
// buffer through both, on the mixer's real mixing thread (dummy audio driver), sample for sample.
#include "engine/audio/stereo_balance.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "mixer_capture.h"

namespace {

struct Gains {
    uint8_t left, right;
};

TEST(StereoBalance, MatchesSdlMixersPanningSampleForSample) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Uint16 format = 0;
    int speakers = 0;
    Mix_QuerySpec(nullptr, &format, &speakers);
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(speakers, 2);

    // Every 16-bit value on the left, and the same run backwards on the right.
    std::vector<int16_t> source(2 * 65536);
    for (int v = -32768; v <= 32767; ++v) {
        source[2 * (v + 32768)] = static_cast<int16_t>(v);
        source[2 * (v + 32768) + 1] = static_cast<int16_t>(-1 - v);
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(source.data()),
                                         static_cast<Uint32>(source.size() * 2));
    ASSERT_NE(chunk, nullptr);

    // The game's balances (pan -1, -0.5, a little, 0.5, 1) and uneven ones on both sides.
    const Gains cases[] = {{255, 0}, {255, 128}, {254, 255}, {128, 255}, {0, 255},
                           {1, 200}, {37, 3},    {200, 1},   {0, 0},     {255, 255}};
    constexpr int kCases = static_cast<int>(std::size(cases));
    ASSERT_GE(Mix_AllocateChannels(kCases), kCases);
    std::vector<MixerCapture> captures(kCases);
    SDL_AudioDeviceID mixing = 0;  // the device the mixer opened
    for (SDL_AudioDeviceID id = 1; id < 32 && !mixing; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) mixing = id;
    ASSERT_NE(mixing, 0u);
    SDL_LockAudioDevice(mixing);  // every channel starts from its first sample
    for (int c = 0; c < kCases; ++c) {
        Mix_SetPanning(c, cases[c].left, cases[c].right);
        Mix_RegisterEffect(c, &MixerCapture::effect, nullptr, &captures[c]);
        EXPECT_EQ(Mix_PlayChannel(c, chunk, 0), c) << Mix_GetError();
    }
    SDL_UnlockAudioDevice(mixing);
    // A chunk of 1.5 seconds: waited for, never timed.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Mix_Playing(-1) > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(Mix_Playing(-1), 0) << "the mixer did not play the chunk out";
    Mix_CloseAudio();  // the mixing thread has ended

    for (int c = 0; c < kCases; ++c) {
        std::vector<int16_t> ours = source;
        engine::balanceStereo(ours.data(), ours.size(), cases[c].left, cases[c].right);
        EXPECT_EQ(captures[c].samples, ours)
            << "left " << int(cases[c].left) << ", right " << int(cases[c].right);
        // And as the effect, whose argument carries the gains.
        std::vector<int16_t> asEffect = source;
        engine::balanceEffect(c, asEffect.data(), static_cast<int>(asEffect.size() * 2),
                              engine::balanceArgument(cases[c].left, cases[c].right));
        EXPECT_EQ(asEffect, ours);
    }
    Mix_FreeChunk(chunk);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
