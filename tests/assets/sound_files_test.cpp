// Every sound decodes; effects are short, the two music loops last 15 to 30 seconds, and no
// effect is much louder than the others.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "asset_pack.h"

namespace {

constexpr int kRate = 44100;
const std::set<std::string> kMusic = {"background1.mp3", "MainScreen.mp3"};

class SoundFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument, 0, keeps a driver already set in the environment. This must come
        // before SDL_Init, which picks the audio driver; the dummy one lets the tests run without
        // a sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ready_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) == 0;
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_Quit();
    }
    // Static because the suite's set-up runs once, before any test object exists. Each test
    // asserts it before decoding.
    static bool ready_;
};
bool SoundFiles::ready_ = false;

struct Decoded {
    double seconds = 0;
    double rms = 0;  // of the part that sounds, as a fraction of full scale
};

// Reads the chunk as 16-bit samples, which holds because Mix_LoadWAV converts to the format the
// device was opened with.
Decoded decode(Mix_Chunk* chunk) {
    Decoded d;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const size_t count = chunk->alen / sizeof(Sint16);
    // The count covers all channels together: 88200 mono samples at 44100 Hz last 2 seconds.
    d.seconds = static_cast<double>(count) / channels / frequency;
    Sint16 peak = 0;
    for (size_t i = 0; i < count; ++i) peak = std::max<Sint16>(peak, std::abs(samples[i]));
    double sum = 0;
    size_t loud = 0;
    for (size_t i = 0; i < count; ++i) {
        // Leaves out samples at or below one hundredth of the peak, so pauses do not lower the
        // level. With a peak of 20000, a sample of 200 is skipped and 201 counts. In a silent file
        // none counts, and rms stays 0.
        if (std::abs(samples[i]) * 100 > peak) {
            sum += double(samples[i]) * samples[i];
            ++loud;
        }
    }
    d.rms = loud ? std::sqrt(sum / loud) / 32768.0 : 0.0;
    return d;
}

TEST_F(SoundFiles, EachDecodesWithAFittingLength) {
    ASSERT_TRUE(ready_) << SDL_GetError();
    for (const auto& name : asset_pack::manifestWithSuffix(".mp3")) {
        Mix_Chunk* chunk = Mix_LoadWAV(asset_pack::path(name).c_str());
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        Decoded d = decode(chunk);
        Mix_FreeChunk(chunk);
        if (kMusic.count(name)) {
            EXPECT_GE(d.seconds, 15.0) << name;
            EXPECT_LE(d.seconds, 30.5) << name;
        } else {
            EXPECT_GE(d.seconds, 0.05) << name;
            EXPECT_LE(d.seconds, 2.0) << name;
        }
        EXPECT_GT(d.rms, 0.01) << name << " is silent";
    }
}

TEST_F(SoundFiles, EffectsAreWithinSixDecibelsOfEachOther) {
    ASSERT_TRUE(ready_) << SDL_GetError();
    std::map<std::string, double> level;
    for (const auto& name : asset_pack::manifestWithSuffix(".mp3")) {
        if (kMusic.count(name)) continue;
        Mix_Chunk* chunk = Mix_LoadWAV(asset_pack::path(name).c_str());
        ASSERT_NE(chunk, nullptr) << name;
        // The floor of 1e-6, or -120 dB, keeps log10 away from 0 when a file is silent.
        level[name] = 20 * std::log10(std::max(1e-6, decode(chunk).rms));
        Mix_FreeChunk(chunk);
    }
    ASSERT_FALSE(level.empty());
    std::vector<double> values;
    for (const auto& [name, db] : level) values.push_back(db);
    std::sort(values.begin(), values.end());
    // The median is used so that one very loud or quiet file hardly moves the reference.
    const double median = values[values.size() / 2];
    for (const auto& [name, db] : level) EXPECT_NEAR(db, median, 6.0) << name;
}

}  // namespace
