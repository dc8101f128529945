#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace engine {

namespace {

// Room for every sound a whole game plays at once (rubbing, sparkles and the shower overlap past
// 32), so no tap in play grows the channels, which allocates.
constexpr int kFirstChannels = 64;
// A handle keeps the channel in its low 8 bits, so there can be at most 256.
constexpr int kMaxChannels = 256;
// Generations stay below 2^23 so a handle fits a positive 32-bit long too.
constexpr unsigned long kGenerationMask = (1ul << 23) - 1;

bool gOpen = false;  // a backend is alive
// The device stays open from one backend to the next and at the end of the process: SDL waits
// for two buffers to drain when it closes a device (some 60 ms), a wait nobody hears.
bool gDeviceOpen = false;
bool gOwnsSdlAudio = false;
#if TIDY_SOUND_THREADS
std::thread gCloser;  // closing the device, begun and not yet ended
#endif

int mixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool openDevice(std::string& error) {
    // SDL_Quit closes every device behind the mixer's back.
    if (gDeviceOpen && SDL_WasInit(SDL_INIT_AUDIO)) return true;
    if (gDeviceOpen) Mix_CloseAudio();
    gDeviceOpen = false;
    gOwnsSdlAudio = !SDL_WasInit(SDL_INIT_AUDIO);
    if (gOwnsSdlAudio && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start SDL audio: ") + SDL_GetError();
        return false;
    }
    // Ogg and MP3 music; formats that are missing only make their files unplayable.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("cannot open the audio device: ") + Mix_GetError();
        Mix_Quit();
        if (gOwnsSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    gDeviceOpen = true;
    return true;
}

// What is left once the device itself is closed.
void quitMixer() {
    Mix_Quit();
    if (gOwnsSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool endClosing() {
#if TIDY_SOUND_THREADS
    if (!gCloser.joinable()) return false;
    gCloser.join();
    quitMixer();
    return true;
#else
    return false;
#endif
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(std::string& error) {
    if (gOpen) {
        error = "the audio device is already open";
        return nullptr;
    }
    endClosing();  // a closing begun ends before the device opens again
    if (!openDevice(error)) return nullptr;
    // A device kept from an earlier backend starts over as a new one would: its channels were
    // halted (which drops their panning), now none is paused, grown or turned down.
    const int channels = Mix_AllocateChannels(kFirstChannels);
    Mix_Resume(-1);
    Mix_ResumeMusic();
    Mix_Volume(-1, MIX_MAX_VOLUME);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    gOpen = true;
    return std::unique_ptr<MixerAudio>(new MixerAudio(channels));
}

void MixerAudio::closeDevice() {
    if (endClosing() || gOpen || !gDeviceOpen) return;
    gDeviceOpen = false;
    if (SDL_WasInit(SDL_INIT_AUDIO)) Mix_CloseAudio();
    quitMixer();
}

void MixerAudio::beginClosingDevice() {
#if TIDY_SOUND_THREADS
    if (gOpen || !gDeviceOpen || gCloser.joinable()) return;
    gDeviceOpen = false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {  // closed by SDL_Quit already: only the rest
        quitMixer();
        return;
    }
    // Channels stop and the device goes silent at once; SDL then sleeps while its last
    // buffers would play, and joins its own mixing thread.
    gCloser = std::thread([] {
        Mix_CloseAudio();
        SDL_TLSCleanup();  // SDL's error text of this thread, which SDL frees only for its own
    });
#endif
}

MixerAudio::MixerAudio(int channels)
    : generation_(channels, 0), gain_(channels, 1.0f), panned_(channels, false) {}

MixerAudio::~MixerAudio() {
#if TIDY_SOUND_THREADS
    reader_.reset();  // no read may write into a chunk's entry once it is gone
#endif
    // Nothing may be playing from a chunk or music when it is freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, slot] : chunks_)
        if (slot.chunk) Mix_FreeChunk(slot.chunk);
    for (auto& [path, music] : music_)
        if (music) Mix_FreeMusic(music);
    gOpen = false;
}

bool MixerAudio::playMusic(const std::string& path, bool loop) {
    auto it = music_.find(path);
    if (it == music_.end()) it = music_.emplace(path, readMusicFile(path)).first;
    if (!it->second) return false;
    // Halting first keeps Mix_PlayMusic from waiting for a fade to end.
    Mix_HaltMusic();
    return Mix_PlayMusic(it->second, loop ? -1 : 0) == 0;
}

void MixerAudio::stopMusic() {
    Mix_HaltMusic();
}
void MixerAudio::pauseMusic() {
    Mix_PauseMusic();
}
void MixerAudio::resumeMusic() {
    Mix_ResumeMusic();
}
void MixerAudio::setMusicVolume(float v) {
    Mix_VolumeMusic(mixerVolume(v));
}

int MixerAudio::freeChannel() {
    const int count = static_cast<int>(generation_.size());
    for (int c = 0; c < count; ++c)
        if (!Mix_Playing(c)) return c;  // a paused channel counts as playing
    if (count >= kMaxChannels) return -1;
    const int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
    generation_.resize(grown, 0);
    gain_.resize(grown, 1.0f);
    panned_.resize(grown, false);
    return grown > count ? count : -1;
}

void MixerAudio::applyVolume(int channel) {
    Mix_Volume(channel, mixerVolume(effectsVolume_ * gain_[channel]));
}

void MixerAudio::preloadEffect(const std::string& path) {
    auto [it, added] = chunks_.try_emplace(path);
    if (!added) return;  // read already, or being read
#if TIDY_SOUND_THREADS
    if (!reader_) reader_ = std::make_unique<EffectReader>();
    reader_->request(it->first, it->second);
#else
    it->second.chunk = readEffectFile(path);
#endif
}

void MixerAudio::finishReadingAhead() {
#if TIDY_SOUND_THREADS
    if (reader_) reader_->waitUntilIdle();
#endif
}

Mix_Chunk* MixerAudio::chunkOf(const std::string& path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) {
        it = chunks_.try_emplace(path).first;
        it->second.chunk = readEffectFile(path);
        return it->second.chunk;
    }
#if TIDY_SOUND_THREADS
    if (reader_) return reader_->take(it->first, it->second);
#endif
    return it->second.chunk;
}

long MixerAudio::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan,
                            float gain) {
    Mix_Chunk* chunk = chunkOf(path);
    if (!chunk) return -1;
    const int channel = freeChannel();
    // Every channel busy: the sound is dropped, and its handle (generation 0) matches nothing.
    if (channel < 0) return 0;
    // Volume and balance are set before the channel starts, so no sample plays unadjusted.
    gain_[channel] = std::max(gain, 0.0f);
    applyVolume(channel);
    pan = std::clamp(pan, -1.0f, 1.0f);
    // SDL_mixer allocates for panning: a centred sound on a channel never panned sets none.
    if (pan != 0 || panned_[channel]) {
        const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
        const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
        Mix_SetPanning(channel, left, right);
        panned_[channel] = pan != 0;
    }
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
    unsigned long& generation = generation_[channel];
    generation = (generation + 1) & kGenerationMask;
    if (generation == 0) generation = 1;
    return static_cast<long>(generation << 8 | static_cast<unsigned long>(channel));
}

void MixerAudio::stopEffect(long handle) {
    if (handle <= 0) return;
    const int channel = channelOf(handle);
    const unsigned long generation = static_cast<unsigned long>(handle) >> 8;
    if (channel < static_cast<int>(generation_.size()) && generation_[channel] == generation)
        Mix_HaltChannel(channel);
}

bool MixerAudio::mayBePlaying(long handle) const {
    if (handle <= 0) return false;
    const int channel = channelOf(handle);
    const unsigned long generation = static_cast<unsigned long>(handle) >> 8;
    return channel < static_cast<int>(generation_.size()) && generation_[channel] == generation &&
           Mix_Playing(channel);
}

void MixerAudio::pauseAllEffects() {
    Mix_Pause(-1);
}
void MixerAudio::resumeAllEffects() {
    Mix_Resume(-1);
}
void MixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
}

void MixerAudio::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
    for (int c = 0; c < static_cast<int>(gain_.size()); ++c) applyVolume(c);
}

}  // namespace engine
