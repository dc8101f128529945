#include "engine/audio/opening_audio.h"

#include <SDL.h>

#include "engine/audio/mixer_audio.h"
#include "engine/core/log.h"
#include "engine/core/sdl_cpu_features.h"

namespace engine {

// A browser build without threads opens the device on the spot.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
OpeningAudio::OpeningAudio() {
    mixer_ = MixerAudio::open(error_);
    openerDone_ = true;
}
#else
OpeningAudio::OpeningAudio() {
    settleSdlCpuFeatures();  // before SDL runs on two threads at once
    opener_ = std::thread([this] {
        mixer_ = MixerAudio::open(error_);
        SDL_TLSCleanup();  // SDL's error text of this thread, which SDL frees only for its own
        openerDone_ = true;
    });
}
#endif

OpeningAudio::~OpeningAudio() {
    if (opener_.joinable()) opener_.join();
}

MixerAudio* OpeningAudio::device() {
    if (!opened_) {
        if (opener_.joinable()) opener_.join();
        opened_ = true;
        // The game is still worth playing without sound.
        if (!mixer_) log("No sound: %s", error_.c_str());
        if (mixer_) {
            mixer_->setMusicVolume(musicVolume_);
            mixer_->setEffectsVolume(effectsVolume_);
        }
    }
    return mixer_.get();
}

// What can be done before the device is open is done without waiting for it: nothing plays
// yet, so there is nothing to stop, pause or resume, and volumes wait to be applied.
MixerAudio* OpeningAudio::deviceIfOpen() {
    return opened_ ? mixer_.get() : nullptr;
}

bool OpeningAudio::playMusic(const std::string& path, bool loop) {
    MixerAudio* d = device();
    return d && d->playMusic(path, loop);
}
void OpeningAudio::stopMusic() {
    if (MixerAudio* d = deviceIfOpen()) d->stopMusic();
}
void OpeningAudio::pauseMusic() {
    if (MixerAudio* d = deviceIfOpen()) d->pauseMusic();
}
void OpeningAudio::resumeMusic() {
    if (MixerAudio* d = deviceIfOpen()) d->resumeMusic();
}
void OpeningAudio::setMusicVolume(float v) {
    musicVolume_ = v;
    if (MixerAudio* d = deviceIfOpen()) d->setMusicVolume(v);
}
long OpeningAudio::playEffect(const std::string& path, bool loop, float pitch, float pan,
                              float gain) {
    MixerAudio* d = device();
    // No device: nothing plays, and the handle (generation 0) matches nothing.
    return d ? d->playEffect(path, loop, pitch, pan, gain) : 0;
}
void OpeningAudio::preloadEffect(const std::string& path) {
    // A device that opened while nobody asked for it yet is taken now (joining does not wait);
    // one that failed is left to the first call that needs it, which says so in the log.
    if (!opened_ && !(openerDone_ && mixer_)) return;
    if (MixerAudio* d = device()) d->preloadEffect(path);
}
void OpeningAudio::stopEffect(long handle) {
    if (MixerAudio* d = deviceIfOpen()) d->stopEffect(handle);
}
void OpeningAudio::pauseAllEffects() {
    if (MixerAudio* d = deviceIfOpen()) d->pauseAllEffects();
}
void OpeningAudio::resumeAllEffects() {
    if (MixerAudio* d = deviceIfOpen()) d->resumeAllEffects();
}
void OpeningAudio::stopAllEffects() {
    if (MixerAudio* d = deviceIfOpen()) d->stopAllEffects();
}
void OpeningAudio::setEffectsVolume(float v) {
    effectsVolume_ = v;
    if (MixerAudio* d = deviceIfOpen()) d->setEffectsVolume(v);
}
bool OpeningAudio::mayBePlaying(long handle) const {
    return opened_ && mixer_ && mixer_->mayBePlaying(handle);
}

}  // namespace engine
