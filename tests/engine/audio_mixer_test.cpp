// The SDL2_mixer backend on the dummy audio driver: real decoding and real mixer channels, with
// handles that tell one playback on a channel from the next, and effects read ahead on a thread.
#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/services/file_locator.h"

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
    for (int i = 0; i < 80; ++i) {
        handles.push_back(mixer->playEffect(tone, true, 1, 0, 1));
        ASSERT_GT(handles.back(), 0) << i;
    }
    EXPECT_EQ(Mix_Playing(-1), 80);
    mixer->stopEffect(handles[70]);
    EXPECT_EQ(Mix_Playing(-1), 79);
    EXPECT_FALSE(Mix_Playing(MixerAudio::channelOf(handles[70])));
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

// The game's own effects: MP3s that take a while to decode, so a read ahead is still queued or
// under way when the first of them plays.
constexpr const char* kGameEffects[] = {
    "TapItem.mp3",   "TapButton.mp3", "TitleTap.mp3",       "ViewDone.mp3",        "Sparkle_2.mp3",
    "Sparkle_3.mp3", "Sparkle_4.mp3", "sparkle.mp3",        "put in dust bin.mp3", "tree tap.mp3",
    "soap rub.mp3",  "perfume.mp3",   "rock pieces put.mp3"};

std::string gameEffect(const char* name) {
    return std::string(TIDY_ASSET_DIR) + "/" + name;
}

TEST_F(MixerAudioTest, ASoundPlayedBeforeItsReadAheadEndsPlaysAtOnce) {
    const std::string broken = (dir / "broken.wav").string();
    std::vector<std::string> queued;
    for (const char* name : kGameEffects) queued.push_back(gameEffect(name));
    queued.push_back(broken);
    // Played at once in the order queued: the first is read by the player while the reader
    // takes on the next ones, which are then under way or done when they play. Played in the
    // other order: those played first are still queued.
    for (bool backwards : {false, true}) {
        for (const std::string& path : queued) mixer->preloadEffect(path);
        std::vector<std::string> played = queued;
        if (backwards) std::reverse(played.begin(), played.end());
        for (const std::string& path : played) {
            const long h = mixer->playEffect(path, false, 1, 0, 1);
            if (path == broken) {
                EXPECT_EQ(h, -1);
                continue;
            }
            ASSERT_GT(h, 0) << path;
            EXPECT_TRUE(Mix_Playing(MixerAudio::channelOf(h))) << path;
        }
        mixer.reset();
        std::string error;
        mixer = MixerAudio::open(error);
        ASSERT_NE(mixer, nullptr) << error;
    }
    mixer->preloadEffect(broken);
    mixer->finishReadingAhead();
    EXPECT_EQ(mixer->playEffect(broken, false, 1, 0, 1), -1);
}

TEST_F(MixerAudioTest, AReadAheadPlaysTheSameSamplesAsAReadOnDemand) {
    const long onDemand = mixer->playEffect(gameEffect("ViewDone.mp3"), false, 1, 0, 1);
    ASSERT_GT(onDemand, 0);
    const Mix_Chunk* read = Mix_GetChunk(MixerAudio::channelOf(onDemand));
    ASSERT_NE(read, nullptr);
    const Uint32 readLength = read->alen;  // the chunk goes with its device
    mixer->stopAllEffects();
    mixer.reset();
    std::string error;
    mixer = MixerAudio::open(error);
    ASSERT_NE(mixer, nullptr) << error;
    mixer->preloadEffect(gameEffect("ViewDone.mp3"));
    mixer->finishReadingAhead();
    const long ahead = mixer->playEffect(gameEffect("ViewDone.mp3"), false, 1, 0, 1);
    ASSERT_GT(ahead, 0);
    const Mix_Chunk* readAhead = Mix_GetChunk(MixerAudio::channelOf(ahead));
    ASSERT_NE(readAhead, nullptr);
    EXPECT_EQ(readAhead->alen, readLength);
}

TEST_F(MixerAudioTest, ADeviceClosedWhileReadingAheadLeavesNothingBehind) {
    // Under the sanitisers: no read writes into a freed entry, no chunk is leaked.
    for (int round = 0; round < 3; ++round) {
        for (const char* name : kGameEffects) mixer->preloadEffect(gameEffect(name));
        mixer.reset();
        std::string error;
        mixer = MixerAudio::open(error);
        ASSERT_NE(mixer, nullptr) << error;
    }
    EXPECT_GT(mixer->playEffect(gameEffect("TapItem.mp3"), false, 1, 0, 1), 0);
}

TEST_F(MixerAudioTest, TheFrontHasEffectsReadAheadAndPlaysThemAtOnce) {
    engine::FileLocator files;
    files.addSearchPath(TIDY_ASSET_DIR);
    engine::Audio audio(files);
    MixerAudio* device = mixer.get();
    audio.setBackend(std::move(mixer));
    for (int build = 0; build < 3; ++build)  // each screen built asks for the same list again
        for (const char* name : kGameEffects) audio.preloadEffect(name);
    EXPECT_NE(audio.playEffect("TapItem.mp3"), 0u);
    device->finishReadingAhead();
    for (const char* name : kGameEffects) EXPECT_NE(audio.playEffect(name), 0u) << name;
    EXPECT_GE(Mix_Playing(-1), 13);
    audio.setBackend(nullptr);
}

TEST_F(MixerAudioTest, ADeviceClosedOnAThreadOfItsOwnOpensAgainAndPlays) {
    const long playing = mixer->playEffect(tone, true, 1, 0, 1);
    ASSERT_GT(playing, 0);
    MixerAudio::beginClosingDevice();  // a backend is alive: nothing happens
    EXPECT_TRUE(Mix_Playing(MixerAudio::channelOf(playing)));

    // Closed and ended, or closed and opened again before the closing has ended: either way
    // the device opens afresh and plays (and, under the sanitisers, nothing leaks).
    for (bool endFirst : {true, false}) {
        mixer.reset();
        MixerAudio::beginClosingDevice();
        if (endFirst) {
            MixerAudio::closeDevice();
            EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO)) << "the audio the mixer started is quit";
        }
        std::string error;
        mixer = MixerAudio::open(error);
        ASSERT_NE(mixer, nullptr) << error;
        const long h = mixer->playEffect(tone, false, 1, 0, 1);
        ASSERT_GT(h, 0) << endFirst;
        EXPECT_TRUE(Mix_Playing(MixerAudio::channelOf(h))) << endFirst;
    }
}

}  // namespace
