// The sound device on the dummy audio driver: real decoding and real mixer channels, with
// handles that tell one playback on a channel from the next; its opening, its reads and its
// closing are jobs of a pool, run by worker threads or (as in a browser without threads) on the
// test's own thread.
#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/services/file_locator.h"
#include "engine/services/job_pool.h"
#include "mixer_capture.h"

namespace fs = std::filesystem;
using engine::JobPool;
using engine::SoundDevice;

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

// The game's own effects: MP3s that take a while to decode, so a read ahead is still queued or
// under way when the first of them plays.
constexpr const char* kGameEffects[] = {
    "TapItem.mp3",   "TapButton.mp3", "TitleTap.mp3",       "ViewDone.mp3",        "Sparkle_2.mp3",
    "Sparkle_3.mp3", "Sparkle_4.mp3", "sparkle.mp3",        "put in dust bin.mp3", "tree tap.mp3",
    "soap rub.mp3",  "perfume.mp3",   "rock pieces put.mp3"};

std::string gameEffect(const char* name) {
    return std::string(TIDY_ASSET_DIR) + "/" + name;
}

// Run with worker threads (0 would be serial).
class SoundDeviceTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device needed
        engine::setConsoleLog(false);
        pool.setThreads(GetParam());
        dir = fs::temp_directory_path() / ("tidy-device-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        tone = (dir / "tone.wav").string();
        writeWav(tone, 22050, 2.0f);
        broken = (dir / "broken.mp3").string();
        std::ofstream(broken) << "ID3 and then nothing a decoder could read";
        reopen();
    }
    void TearDown() override {
        closeDevice();
        fs::remove_all(dir);
    }
    // Before a device opens on another pool, whose jobs keep no order with this one's.
    void closeDevice() {
        device.reset();
        SoundDevice::finishClosing(pool);
    }
    void reopen() {
        device.reset();
        device = std::make_unique<SoundDevice>(pool);
        ASSERT_TRUE(device->waitUntilOpen()) << device->failure();
    }

    JobPool pool;  // first, so it goes last
    engine::LogCapture log;
    fs::path dir;
    std::string tone, broken;
    std::unique_ptr<SoundDevice> device;
};

TEST_P(SoundDeviceTest, OnlyOneDeviceAtATime) {
    SoundDevice second(pool);
    EXPECT_FALSE(second.waitUntilOpen());
    EXPECT_EQ(second.playEffect(tone, false, 1, 0, 1), 0);  // silent, the file not blamed
    EXPECT_TRUE(second.playMusic(tone, false));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"No sound device: another sound device of "
                                                     "the game is open; the game plays silently"}));
    EXPECT_GT(device->playEffect(tone, false, 1, 0, 1), 0) << "the first one still plays";
    device.reset();
    SoundDevice third(pool);
    EXPECT_TRUE(third.waitUntilOpen()) << third.failure();
}

TEST_P(SoundDeviceTest, AnOldHandleNeverStopsALaterSoundOnItsChannel) {
    const long first = device->playEffect(tone, true, 1, 0, 1);
    ASSERT_GT(first, 0);
    const int channel = SoundDevice::channelOf(first);
    EXPECT_TRUE(Mix_Playing(channel));
    device->stopEffect(first);
    EXPECT_FALSE(Mix_Playing(channel));

    const long second = device->playEffect(tone, true, 1, 0, 1);
    ASSERT_EQ(SoundDevice::channelOf(second), channel);  // the freed channel is taken again
    EXPECT_NE(second, first);
    device->stopEffect(first);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_FALSE(device->mayBePlaying(first));
    EXPECT_TRUE(device->mayBePlaying(second));
    device->stopEffect(second);
    EXPECT_FALSE(Mix_Playing(channel));
    EXPECT_FALSE(device->mayBePlaying(second));
}

TEST_P(SoundDeviceTest, EachSoundGetsItsOwnChannelBeyondTheFirstAllocation) {
    std::vector<long> handles;
    for (int i = 0; i < 80; ++i) {
        handles.push_back(device->playEffect(tone, true, 1, 0, 1));
        ASSERT_GT(handles.back(), 0) << i;
    }
    EXPECT_EQ(Mix_Playing(-1), 80);
    device->stopEffect(handles[70]);
    EXPECT_EQ(Mix_Playing(-1), 79);
    EXPECT_FALSE(Mix_Playing(SoundDevice::channelOf(handles[70])));
    device->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_P(SoundDeviceTest, PauseAndResumeAll) {
    const long h = device->playEffect(tone, true, 1, 0, 1);
    const int channel = SoundDevice::channelOf(h);
    device->pauseAllEffects();
    EXPECT_TRUE(Mix_Paused(channel));
    // A paused channel is still taken: a new sound goes elsewhere.
    EXPECT_NE(SoundDevice::channelOf(device->playEffect(tone, false, 1, 0, 1)), channel);
    device->resumeAllEffects();
    EXPECT_FALSE(Mix_Paused(channel));
}

TEST_P(SoundDeviceTest, VolumesMapOntoTheMixerScale) {
    device->setEffectsVolume(0.5f);
    const long h = device->playEffect(tone, true, 1, 0, 0.5f);  // gain multiplies the volume
    EXPECT_EQ(Mix_Volume(SoundDevice::channelOf(h), -1), MIX_MAX_VOLUME / 4);
    device->setEffectsVolume(1.0f);
    EXPECT_EQ(Mix_Volume(SoundDevice::channelOf(h), -1), MIX_MAX_VOLUME / 2);
    device->setEffectsVolume(7.0f);  // out of range is clamped
    EXPECT_EQ(Mix_Volume(SoundDevice::channelOf(h), -1), MIX_MAX_VOLUME / 2);

    device->setMusicVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    device->setMusicVolume(-1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_P(SoundDeviceTest, VolumesSetWhileTheDeviceOpensApplyOnceItIsOpen) {
    closeDevice();
    JobPool serial;  // so the opening is surely still queued when the volumes are set
    serial.setThreads(0);
    SoundDevice opening(serial);
    opening.setMusicVolume(0.25f);
    opening.setEffectsVolume(0.5f);
    opening.stopAllEffects();  // nothing plays yet: nothing to wait for
    EXPECT_EQ(serial.pending(&opening), 1u) << "the opening waited for nobody";
    const long h = opening.playEffect(tone, false, 1, 0, 1);
    ASSERT_GT(h, 0);
    EXPECT_EQ(Mix_Volume(SoundDevice::channelOf(h), -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(SoundDevice::channelOf(h) + 1, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
}

TEST_P(SoundDeviceTest, MusicPlaysPausesAndStops) {
    ASSERT_TRUE(device->playMusic(tone, true));
    EXPECT_TRUE(Mix_PlayingMusic());
    device->pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    device->resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    ASSERT_TRUE(device->playMusic(tone, false));  // replaces the one playing
    device->stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_P(SoundDeviceTest, UnreadableFilesAreRefused) {
    for (const fs::path& bad : {fs::path(broken), dir / "absent.wav"}) {
        EXPECT_EQ(device->playEffect(bad.string(), false, 1, 0, 1), -1) << bad;
        EXPECT_FALSE(device->playMusic(bad.string(), false)) << bad;
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_GT(device->playEffect(tone, false, 1, 0, 1), 0);
}

TEST_P(SoundDeviceTest, ASoundPlayedBeforeItsReadAheadEndsPlaysAtOnce) {
    std::vector<std::string> queued;
    for (const char* name : kGameEffects) queued.push_back(gameEffect(name));
    queued.push_back(broken);
    // Played at once in the order queued: the first is read by the player while the workers
    // take on the next ones, which are then under way or done when they play. Played in the
    // other order: those played first are still queued.
    for (bool backwards : {false, true}) {
        for (const std::string& path : queued) device->preloadEffect(path);
        std::vector<std::string> played = queued;
        if (backwards) std::reverse(played.begin(), played.end());
        for (const std::string& path : played) {
            const long h = device->playEffect(path, false, 1, 0, 1);
            if (path == broken) {
                EXPECT_EQ(h, -1);
                continue;
            }
            ASSERT_GT(h, 0) << path;
            EXPECT_TRUE(Mix_Playing(SoundDevice::channelOf(h))) << path;
        }
        reopen();
    }
    device->preloadEffect(broken);
    device->finishReadingAhead();
    EXPECT_EQ(device->playEffect(broken, false, 1, 0, 1), -1);
}

TEST_P(SoundDeviceTest, EachEffectIsReadOnceHoweverOftenItIsAskedFor) {
    closeDevice();
    JobPool serial;  // the jobs wait to be counted
    serial.setThreads(0);
    SoundDevice counted(serial);
    for (int build = 0; build < 3; ++build)  // each screen built asks for the same list again
        for (const char* name : {"TapItem.mp3", "ViewDone.mp3", "TapItem.mp3"})
            counted.preloadEffect(gameEffect(name));
    EXPECT_EQ(serial.pending(&counted), 3u) << "the opening and one read per effect";
    serial.runSerial(1);
    EXPECT_EQ(serial.pending(&counted), 2u);
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO)) << "the opening runs first";
    EXPECT_GT(counted.playEffect(gameEffect("TapItem.mp3"), false, 1, 0, 1), 0);
    EXPECT_EQ(serial.pending(&counted), 1u) << "the first playing read its effect";
    counted.finishReadingAhead();
    EXPECT_EQ(serial.pending(&counted), 0u);
    EXPECT_GT(counted.playEffect(gameEffect("ViewDone.mp3"), false, 1, 0, 1), 0);
    EXPECT_EQ(serial.pending(&counted), 0u) << "played from what was read";
}

TEST_P(SoundDeviceTest, AReadAheadPlaysTheSameSamplesAsAReadOnDemand) {
    const long onDemand = device->playEffect(gameEffect("ViewDone.mp3"), false, 1, 0, 1);
    ASSERT_GT(onDemand, 0);
    const Mix_Chunk* read = Mix_GetChunk(SoundDevice::channelOf(onDemand));
    ASSERT_NE(read, nullptr);
    const Uint32 readLength = read->alen;  // the chunk goes with its device
    reopen();
    device->preloadEffect(gameEffect("ViewDone.mp3"));
    device->finishReadingAhead();
    const long ahead = device->playEffect(gameEffect("ViewDone.mp3"), false, 1, 0, 1);
    ASSERT_GT(ahead, 0);
    const Mix_Chunk* readAhead = Mix_GetChunk(SoundDevice::channelOf(ahead));
    ASSERT_NE(readAhead, nullptr);
    EXPECT_EQ(readAhead->alen, readLength);
}

TEST_P(SoundDeviceTest, ADeviceClosedWhileReadingAheadLeavesNothingBehind) {
    // Under the sanitisers: no read writes into a freed entry, no chunk is leaked.
    for (int round = 0; round < 3; ++round) {
        for (const char* name : kGameEffects) device->preloadEffect(gameEffect(name));
        reopen();
    }
    EXPECT_GT(device->playEffect(gameEffect("TapItem.mp3"), false, 1, 0, 1), 0);
}

TEST_P(SoundDeviceTest, TheFrontHasEffectsReadAheadAndPlaysThemAtOnce) {
    engine::FileLocator files;
    files.addSearchPath(TIDY_ASSET_DIR);
    engine::Audio audio(files);
    SoundDevice* played = device.get();
    audio.setBackend(std::move(device));
    for (int build = 0; build < 3; ++build)
        for (const char* name : kGameEffects) audio.preloadEffect(name);
    EXPECT_NE(audio.playEffect("TapItem.mp3"), 0u);
    played->finishReadingAhead();
    for (const char* name : kGameEffects) EXPECT_NE(audio.playEffect(name), 0u) << name;
    EXPECT_GE(Mix_Playing(-1), 13);
    audio.setBackend(nullptr);
}

// How the closing is ended: by the device's own wait, or by the pool stopping.
enum class Ending { Finish, StopPool, OpenAgain };

TEST_P(SoundDeviceTest, TheClosingIsAJobThatEndsBeforeTheDeviceOpensAgain) {
    for (Ending ending : {Ending::Finish, Ending::StopPool, Ending::OpenAgain}) {
        SCOPED_TRACE(static_cast<int>(ending));
        for (const char* name : kGameEffects) device->preloadEffect(gameEffect(name));
        ASSERT_GT(device->playEffect(tone, true, 1, 0, 1), 0);
        device->beginClose();
        EXPECT_EQ(pool.pending(device.get()), 0u) << "the reads still queued are dropped";
        EXPECT_EQ(Mix_Playing(-1), 0) << "silent at once";
        EXPECT_EQ(device->playEffect(tone, false, 1, 0, 1), 0) << "nothing plays once closing";
        if (ending == Ending::Finish) SoundDevice::finishClosing(pool);
        if (ending == Ending::StopPool) pool.stop();
        if (ending != Ending::OpenAgain) {
            EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO)) << "the audio the device started is quit";
        }
        // A device opened right away queues its opening behind the closing.
        reopen();
        const long h = device->playEffect(tone, false, 1, 0, 1);
        ASSERT_GT(h, 0);
        EXPECT_TRUE(Mix_Playing(SoundDevice::channelOf(h)));
        if (ending == Ending::StopPool) {
            device.reset();  // closed at once: the pool has stopped
            EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
            pool.setThreads(GetParam());
            reopen();
        }
    }
}

// The mixer's device, found as the sound device finds it: the one SDL device open.
SDL_AudioDeviceID openDevice() {
    for (SDL_AudioDeviceID id = 1; id < 32; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    return 0;
}

// SDL2_mixer reads a channel's state and writes its volume unlocked, racing its mixing thread,
// unless the caller holds the device's lock: with the lock held here, each call waits for it.
TEST_P(SoundDeviceTest, ChannelsAreReadAndSetUnderTheMixersLock) {
    const long h = device->playEffect(tone, true, 1, 0, 1);
    ASSERT_GT(h, 0);
    const SDL_AudioDeviceID id = openDevice();
    ASSERT_NE(id, 0u);
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"mayBePlaying", [&] { device->mayBePlaying(h); }},
        {"setEffectsVolume", [&] { device->setEffectsVolume(0.5f); }},
        {"pauseAllEffects", [&] { device->pauseAllEffects(); }},
    };
    for (const auto& [name, call] : calls) {
        std::atomic<bool> done{false};
        SDL_LockAudioDevice(id);
        std::thread caller([&, call = call] {
            call();
            done = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const bool finishedWhileLocked = done;
        SDL_UnlockAudioDevice(id);
        caller.join();
        EXPECT_FALSE(finishedWhileLocked) << name << " did not take the mixer's lock";
        EXPECT_TRUE(done) << name;
    }
}

// A sound's balance plays on its channel for that sound only: a centred one played next on the
// same channel comes out as read. (The tone is mono, so as read both sides are equal.)
TEST_P(SoundDeviceTest, ABalanceLastsOneSoundOnItsChannel) {
    const SDL_AudioDeviceID id = openDevice();
    ASSERT_NE(id, 0u);
    struct Case {
        float pan;
        std::function<bool(int16_t left, int16_t right, int16_t read)> holds;
    };
    const Case cases[] = {
        {-1, [](int16_t l, int16_t r, int16_t read) { return l == read && r == 0; }},
        {0, [](int16_t l, int16_t r, int16_t read) { return l == read && r == read; }},
        {1, [](int16_t l, int16_t r, int16_t read) { return l == 0 && r == read; }},
        {0.5f,
         [](int16_t l, int16_t r, int16_t read) {
             return l == static_cast<int16_t>(read * (128 / 255.0f)) && r == read;
         }},
        {0, [](int16_t l, int16_t r, int16_t read) { return l == read && r == read; }},
    };
    int firstChannel = -1;
    for (const Case& c : cases) {
        MixerCapture capture;
        SDL_LockAudioDevice(id);  // the capture sees the sound from its first sample
        const long h = device->playEffect(tone, false, 1, c.pan, 1);
        ASSERT_GT(h, 0);
        const int channel = SoundDevice::channelOf(h);
        Mix_RegisterEffect(channel, &MixerCapture::effect, nullptr, &capture);
        SDL_UnlockAudioDevice(id);
        if (firstChannel < 0) firstChannel = channel;
        EXPECT_EQ(channel, firstChannel) << "pan " << c.pan << ": the test wants one channel";
        const Mix_Chunk* chunk = Mix_GetChunk(channel);
        ASSERT_NE(chunk, nullptr);
        const auto* read = reinterpret_cast<const int16_t*>(chunk->abuf);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            {
                std::lock_guard<std::mutex> hold(capture.lock);
                if (capture.samples.size() >= 8192) break;
            }
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the mixer did not mix";
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        device->stopEffect(h);  // under the mixer's lock: the capture is done with
        int audible = 0;
        for (size_t i = 0; i + 1 < 8192; i += 2) {
            ASSERT_TRUE(c.holds(capture.samples[i], capture.samples[i + 1], read[i]))
                << "pan " << c.pan << ", sample " << i << ": " << capture.samples[i] << ", "
                << capture.samples[i + 1] << " from " << read[i];
            audible += read[i] != 0;
        }
        EXPECT_GT(audible, 1000) << "the tone is audible";
    }
}

INSTANTIATE_TEST_SUITE_P(Pools, SoundDeviceTest, ::testing::Values(2, 0),
                         [](const auto& info) { return info.param ? "Threads" : "Serial"; });

// A driver that cannot open: one line naming why, then silence; no file is called unreadable
// for it. A broken file on a working device is still named, once.
struct DeviceCase {
    const char* name;
    const char* driver;
    const char* diskFile;    // where the disk driver writes, or null
    const char* reasonPart;  // in the one line; null: the device opens
};

class NoSoundDevice : public ::testing::TestWithParam<DeviceCase> {
protected:
    void SetUp() override {
        engine::setConsoleLog(false);
        dir = fs::temp_directory_path() / ("tidy-nodevice-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        for (const char* name : {"background1.mp3", "TapItem.mp3"})
            fs::copy_file(gameEffect(name), dir / name, fs::copy_options::overwrite_existing);
        std::ofstream(dir / "garbage.mp3") << "ID3 and then nothing a decoder could read";
        if (const char* was = std::getenv("SDL_AUDIODRIVER")) savedDriver = was;
    }
    void TearDown() override {
        if (savedDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string savedDriver;
};

TEST_P(NoSoundDevice, OneLineSaysWhyAndNoFineFileIsBlamed) {
    const DeviceCase& c = GetParam();
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    if (c.diskFile) setenv("SDL_DISKAUDIOFILE", c.diskFile, 1);
    JobPool pool;
    engine::FileLocator files;
    files.addSearchPath(dir.string());
    engine::LogCapture log;
    {
        engine::Audio audio(files);
        audio.setBackend(std::make_unique<SoundDevice>(pool));
        audio.preloadEffect("TapItem.mp3");
        for (int round = 0; round < 2; ++round) {
            audio.playBackgroundMusic("background1.mp3", true);
            audio.playBackgroundMusic("garbage.mp3", true);
            // Silent sounds still get ids: the game plays on as if they were heard.
            EXPECT_NE(audio.playEffect("TapItem.mp3"), 0u);
            EXPECT_EQ(audio.playEffect("garbage.mp3") != 0, c.reasonPart != nullptr);
            audio.stopAllEffects();
        }
    }
    SoundDevice::finishClosing(pool);
    if (c.reasonPart) {
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0];
        EXPECT_EQ(line.rfind("No sound device: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.reasonPart), std::string::npos) << line;
        EXPECT_NE(line.find("; the game plays silently"), std::string::npos) << line;
    } else {
        EXPECT_EQ(log.lines(),
                  (std::vector<std::string>{"Cannot play sound \"garbage.mp3\": unreadable"}));
    }
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, NoSoundDevice,
    ::testing::Values(DeviceCase{"NoSuchDriver", "no-such-driver", nullptr, "no-such-driver"},
                      DeviceCase{"DiskToAMissingFolder", "disk", "/nonexistent/tidy/out.raw",
                                 "cannot open the audio device"},
                      DeviceCase{"DummyDevice", "dummy", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
