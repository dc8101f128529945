// The SDL2_mixer backend on the dummy audio driver: real decoding and real mixer channels, with
// handles that tell one playback on a channel from the next.
#include "engine/audio/mixer_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::MixerAudio;

namespace {

// A mono 16-bit PCM WAV of a quiet tone.
void writeWav(const fs::path& path, int rate, float seconds) {
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.05))));
}

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device needed
        dir = fs::temp_directory_path() / ("tidy-mixer-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        tone = (dir / "tone.wav").string();
        writeWav(tone, 22050, 2.0f);
        std::ofstream(dir / "broken.wav") << "RIFF but nothing else";
        std::string error;
        mixer = MixerAudio::open(error);
        ASSERT_NE(mixer, nullptr) << error;
    }
    void TearDown() override {
        mixer.reset();
        fs::remove_all(dir);
    }

    fs::path dir;
    std::string tone;
    std::unique_ptr<MixerAudio> mixer;
};

TEST_F(MixerAudioTest, OnlyOneDeviceAtATime) {
    std::string error;
    EXPECT_EQ(MixerAudio::open(error), nullptr);
    EXPECT_FALSE(error.empty());
    mixer.reset();
    EXPECT_NE(MixerAudio::open(error), nullptr) << error;
}

TEST_F(MixerAudioTest, AnOldHandleNeverStopsALaterSoundOnItsChannel) {
    const long first = mixer->playEffect(tone, true, 1, 0, 1);
    ASSERT_GT(first, 0);
    const int channel = MixerAudio::channelOf(first);
    EXPECT_TRUE(Mix_Playing(channel));
    mixer->stopEffect(first);
    EXPECT_FALSE(Mix_Playing(channel));

    const long second = mixer->playEffect(tone, true, 1, 0, 1);
    ASSERT_EQ(MixerAudio::channelOf(second), channel);  // the freed channel is taken again
    EXPECT_NE(second, first);
    mixer->stopEffect(first);
    EXPECT_TRUE(Mix_Playing(channel));
    mixer->stopEffect(second);
    EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(MixerAudioTest, EachSoundGetsItsOwnChannelBeyondTheFirstAllocation) {
    std::vector<long> handles;
    for (int i = 0; i < 40; ++i) {
        handles.push_back(mixer->playEffect(tone, true, 1, 0, 1));
        ASSERT_GT(handles.back(), 0) << i;
    }
    EXPECT_EQ(Mix_Playing(-1), 40);
    mixer->stopEffect(handles[35]);
    EXPECT_EQ(Mix_Playing(-1), 39);
    EXPECT_FALSE(Mix_Playing(MixerAudio::channelOf(handles[35])));
    mixer->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioTest, PauseAndResumeAll) {
    const long h = mixer->playEffect(tone, true, 1, 0, 1);
    const int channel = MixerAudio::channelOf(h);
    mixer->pauseAllEffects();
    EXPECT_TRUE(Mix_Paused(channel));
    // A paused channel is still taken: a new sound goes elsewhere.
    EXPECT_NE(MixerAudio::channelOf(mixer->playEffect(tone, false, 1, 0, 1)), channel);
    mixer->resumeAllEffects();
    EXPECT_FALSE(Mix_Paused(channel));
}

TEST_F(MixerAudioTest, VolumesMapOntoTheMixerScale) {
    mixer->setEffectsVolume(0.5f);
    const long h = mixer->playEffect(tone, true, 1, 0, 0.5f);  // gain multiplies the volume
    EXPECT_EQ(Mix_Volume(MixerAudio::channelOf(h), -1), MIX_MAX_VOLUME / 4);
    mixer->setEffectsVolume(1.0f);
    EXPECT_EQ(Mix_Volume(MixerAudio::channelOf(h), -1), MIX_MAX_VOLUME / 2);
    mixer->setEffectsVolume(7.0f);  // out of range is clamped
    EXPECT_EQ(Mix_Volume(MixerAudio::channelOf(h), -1), MIX_MAX_VOLUME / 2);

    mixer->setMusicVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    mixer->setMusicVolume(-1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_F(MixerAudioTest, MusicPlaysPausesAndStops) {
    ASSERT_TRUE(mixer->playMusic(tone, true));
    EXPECT_TRUE(Mix_PlayingMusic());
    mixer->pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    mixer->resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    ASSERT_TRUE(mixer->playMusic(tone, false));  // replaces the one playing
    mixer->stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MixerAudioTest, UnreadableFilesAreRefused) {
    for (const fs::path& bad : {dir / "broken.wav", dir / "absent.wav"}) {
        EXPECT_EQ(mixer->playEffect(bad.string(), false, 1, 0, 1), -1) << bad;
        EXPECT_FALSE(mixer->playMusic(bad.string(), false)) << bad;
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_GT(mixer->playEffect(tone, false, 1, 0, 1), 0);
}

}  // namespace
