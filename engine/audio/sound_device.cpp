#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/stereo_balance.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Room for every sound a whole game plays at once (rubbing, sparkles and the shower overlap past
// 32), so no tap in play grows the channels, which allocates.
constexpr int kFirstChannels = 64;
// A handle keeps the channel in its low 8 bits, so there can be at most 256.
constexpr int kMaxChannels = 256;
// Generations stay below 2^23 so a handle fits a positive 32-bit long too.
constexpr unsigned long kGenerationMask = (1ul << 23) - 1;

// Tags the closing jobs: they outlive the device that queued them.
const char kClosing = 0;

int mixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The SDL audio devices open now, as bits by id.
uint32_t openDeviceIds() {
    uint32_t ids = 0;
    for (SDL_AudioDeviceID id = 1; id < 32; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) ids |= 1u << id;
    return ids;
}

// SDL2_mixer 2.6 keeps the id of the device it plays on to itself (it has no Mix_LockAudio), and
// a channel's state and volume are read and written by its mixing thread under that device's
// lock. The mixer's device is the one that opened with it.
SDL_AudioDeviceID newDevice(uint32_t before) {
    const uint32_t opened = openDeviceIds() & ~before;
    for (SDL_AudioDeviceID id = 1; id < 32; ++id)
        if (opened & (1u << id)) return id;
    return 0;
}

// Holds the mixing thread off the channels (SDL's device lock is recursive, and SDL2_mixer's own
// calls take it too). Id 0, a device whose id is unknown, locks nothing.
class MixingPaused {
public:
    explicit MixingPaused(SDL_AudioDeviceID id) : id_(id) {
        if (id_) SDL_LockAudioDevice(id_);
    }
    ~MixingPaused() {
        if (id_) SDL_UnlockAudioDevice(id_);
    }
    MixingPaused(const MixingPaused&) = delete;
    MixingPaused& operator=(const MixingPaused&) = delete;

private:
    SDL_AudioDeviceID id_;
};

void closeJob(void*) {
    // Channels stop and the device goes silent at once; SDL then sleeps while its last buffers
    // would play, and joins its own mixing thread.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // SDL counts its starts: this ends the opening's own
}

}  // namespace

SoundDevice::SoundDevice(JobPool& jobs)
    : jobs_(jobs), generation_(kFirstChannels, 0), gain_(kFirstChannels, 1.0f) {
    jobs_.submit(opening());
}

SoundDevice::~SoundDevice() {
    beginClose();
}

void SoundDevice::openJob(void* subject) {
    auto& device = *static_cast<SoundDevice*>(subject);
    auto fail = [&device](std::string why) {
        device.failure_ = std::move(why);
        device.state_.store(State::Failed, std::memory_order_release);
    };
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0)
        return fail("another sound device of the game is open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(std::string("cannot start SDL audio: ") + SDL_GetError());
    // Ogg and MP3 music; formats that are missing only make their files unplayable.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    const uint32_t before = openDeviceIds();
    // Always mixed in stereo 16-bit, the layout the balance effect knows: SDL converts for a
    // device with one speaker or with more than two.
    if (Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        std::string why = std::string("cannot open the audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::move(why));
    }
    device.lockId_ = newDevice(before);
    device.openedChannels_ = Mix_AllocateChannels(kFirstChannels);
    device.state_.store(State::Opened, std::memory_order_release);
}

void SoundDevice::readJob(void* subject) {
    auto& sound = *static_cast<Sound*>(subject);
    // A read converts to the device's format, known once it is open.
    const State device = sound.device->state_.load(std::memory_order_acquire);
    bool read = false;
    if (device == State::Opened || device == State::Open) {
        if (sound.music)
            read = (sound.stream = Mix_LoadMUS(sound.path->c_str())) != nullptr;
        else
            read = (sound.chunk = Mix_LoadWAV(sound.path->c_str())) != nullptr;
    }
    sound.read.store(read ? Read::Ready : Read::Unreadable, std::memory_order_release);
}

bool SoundDevice::isOpen() {
    const State state = state_.load(std::memory_order_acquire);
    if (state != State::Opened) return state == State::Open;
    // The volumes the game set while the device opened.
    const auto channels = static_cast<size_t>(std::max(openedChannels_, 0));
    generation_.resize(channels, 0);
    gain_.resize(channels, 1.0f);
    state_.store(State::Open, std::memory_order_relaxed);
    setMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
    return true;
}

bool SoundDevice::waitUntilOpen() {
    if (state_.load(std::memory_order_acquire) == State::Opening) {
        // Hurrying a job skips the queue, so a closing queued before the opening ends first.
        finishClosing(jobs_);
        jobs_.hurry(opening());
    }
    if (state_.load(std::memory_order_acquire) == State::Failed) {
        // The game is still worth playing without sound.
        log("No sound device: %s; the game plays silently", failure_.c_str());
        state_.store(State::Silent, std::memory_order_relaxed);
    }
    return isOpen();
}

void SoundDevice::beginClose() {
    if (state_.load(std::memory_order_acquire) == State::Closed) return;
    jobs_.cancel(this);  // a read or an opening still queued is dropped; one under way ends
    const State state = state_.load(std::memory_order_acquire);
    if (state == State::Opened || state == State::Open) {
        // Nothing may be playing from a sound when it is freed.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        freeSounds();
        jobs_.submit({&closeJob, nullptr, &kClosing, JobPool::Lane::Sound});
    }
    effects_.clear();
    music_.clear();
    state_.store(State::Closed, std::memory_order_relaxed);
}

void SoundDevice::finishClosing(JobPool& jobs) {
    jobs.waitUntilIdle(&kClosing);
}

void SoundDevice::freeSounds() {
    for (auto& [path, s] : effects_)
        if (s.chunk) Mix_FreeChunk(s.chunk);
    for (auto& [path, s] : music_)
        if (s.stream) Mix_FreeMusic(s.stream);
}

SoundDevice::Sound& SoundDevice::find(SoundTable& table, const std::string& path, bool music) {
    auto [it, added] = table.try_emplace(path);
    Sound& sound = it->second;
    if (added) {
        sound.device = this;
        sound.path = &it->first;
        sound.music = music;
        jobs_.submit(reading(sound));
    }
    return sound;
}

bool SoundDevice::take(Sound& sound) {
    // Still queued: read here and now, as it would be had nobody asked ahead; under way: waited
    // for, which is shorter.
    if (sound.read.load(std::memory_order_acquire) == Read::Queued) jobs_.hurry(reading(sound));
    return sound.read.load(std::memory_order_acquire) == Read::Ready;
}

void SoundDevice::preloadEffect(const std::string& path) {
    // Queued behind the opening, if it has not ended: a preload never waits for it.
    const State state = state_.load(std::memory_order_acquire);
    if (state == State::Opening || state == State::Opened || state == State::Open)
        find(effects_, path, false);
}

void SoundDevice::finishReadingAhead() {
    jobs_.waitUntilIdle(this);
}

bool SoundDevice::playMusic(const std::string& path, bool loop) {
    if (!waitUntilOpen()) return true;  // silent: the file is not to blame
    Sound& music = find(music_, path, true);
    if (!take(music)) return false;
    // Halting first keeps Mix_PlayMusic from waiting for a fade to end.
    Mix_HaltMusic();
    return Mix_PlayMusic(music.stream, loop ? -1 : 0) == 0;
}

void SoundDevice::stopMusic() {
    if (isOpen()) Mix_HaltMusic();
}
void SoundDevice::pauseMusic() {
    if (isOpen()) Mix_PauseMusic();
}
void SoundDevice::resumeMusic() {
    if (isOpen()) Mix_ResumeMusic();
}
void SoundDevice::setMusicVolume(float v) {
    musicVolume_ = v;
    if (isOpen()) Mix_VolumeMusic(mixerVolume(v));
}

int SoundDevice::freeChannel() {
    const int count = static_cast<int>(generation_.size());
    {
        MixingPaused paused(lockId_);
        for (int c = 0; c < count; ++c)
            if (!Mix_Playing(c)) return c;  // a paused channel counts as playing
    }
    if (count >= kMaxChannels) return -1;
    const int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
    generation_.resize(grown, 0);
    gain_.resize(grown, 1.0f);
    return grown > count ? count : -1;
}

// The caller holds the mixing thread off.
void SoundDevice::applyVolume(int channel) {
    Mix_Volume(channel, mixerVolume(effectsVolume_ * gain_[channel]));
}

long SoundDevice::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan,
                             float gain) {
    // No device: nothing plays, and the handle (generation 0) matches nothing.
    if (!waitUntilOpen()) return 0;
    Sound& effect = find(effects_, path, false);
    if (!take(effect)) return -1;
    const int channel = freeChannel();
    // Every channel busy: the sound is dropped, and its handle (generation 0) matches nothing.
    if (channel < 0) return 0;
    // Volume and balance are set before the channel starts, so no sample plays unadjusted.
    gain_[channel] = std::max(gain, 0.0f);
    {
        MixingPaused paused(lockId_);
        applyVolume(channel);
    }
    pan = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<uint8_t>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<uint8_t>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
    // The balance lasts one playback: the mixer drops a channel's effects when it stops, so a
    // channel is free of them here. A centred sound registers none (registering allocates).
    const bool balanced = left != 255 || right != 255;
    if (balanced)
        Mix_RegisterEffect(channel, &balanceEffect, nullptr, balanceArgument(left, right));
    if (Mix_PlayChannel(channel, effect.chunk, loop ? -1 : 0) < 0) {
        if (balanced) Mix_UnregisterEffect(channel, &balanceEffect);
        return -1;
    }
    unsigned long& generation = generation_[channel];
    generation = (generation + 1) & kGenerationMask;
    if (generation == 0) generation = 1;
    return static_cast<long>(generation << 8 | static_cast<unsigned long>(channel));
}

void SoundDevice::stopEffect(long handle) {
    if (handle <= 0 || !isOpen()) return;
    const int channel = channelOf(handle);
    const unsigned long generation = static_cast<unsigned long>(handle) >> 8;
    if (channel < static_cast<int>(generation_.size()) && generation_[channel] == generation)
        Mix_HaltChannel(channel);
}

bool SoundDevice::mayBePlaying(long handle) const {
    if (handle <= 0 || state_.load(std::memory_order_acquire) != State::Open) return false;
    const int channel = channelOf(handle);
    const unsigned long generation = static_cast<unsigned long>(handle) >> 8;
    if (channel >= static_cast<int>(generation_.size()) || generation_[channel] != generation)
        return false;
    MixingPaused paused(lockId_);
    return Mix_Playing(channel) != 0;
}

void SoundDevice::pauseAllEffects() {
    if (!isOpen()) return;
    MixingPaused paused(lockId_);  // SDL2_mixer 2.6 pauses them unlocked (Mix_Resume locks)
    Mix_Pause(-1);
}
void SoundDevice::resumeAllEffects() {
    if (isOpen()) Mix_Resume(-1);
}
void SoundDevice::stopAllEffects() {
    if (isOpen()) Mix_HaltChannel(-1);
}

void SoundDevice::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
    if (!isOpen()) return;
    MixingPaused paused(lockId_);
    for (int c = 0; c < static_cast<int>(gain_.size()); ++c) applyVolume(c);
}

}  // namespace engine
