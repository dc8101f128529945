#include "engine/audio/audio.h"

#include "engine/core/log.h"
#include "engine/services/file_locator.h"

namespace engine {

Audio::Audio(const FileLocator& files) : files_(files) {}
Audio::~Audio() = default;

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    handles_.clear();
    if (backend_) {
        backend_->setMusicVolume(musicVolume_);
        backend_->setEffectsVolume(effectsVolume_);
    }
}

// An empty name is the game's way of saying "no sound here": nothing plays, nothing is logged.
bool Audio::resolve(const std::string& file, std::string& path) {
    if (file.empty()) return false;
    path = files_.fullPath(file);
    if (!path.empty()) return true;
    if (reported_.insert(file).second)
        log("Cannot play sound \"%s\": file not found", file.c_str());
    return false;
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path;
    if (!backend_ || !resolve(file, path)) return;
    if (!backend_->playMusic(path, loop) && reported_.insert(file).second)
        log("Cannot play sound \"%s\": unreadable", file.c_str());
}

void Audio::stopBackgroundMusic() {
    if (backend_) backend_->stopMusic();
}
void Audio::pauseBackgroundMusic() {
    if (backend_) backend_->pauseMusic();
}
void Audio::resumeBackgroundMusic() {
    if (backend_) backend_->resumeMusic();
}
void Audio::setBackgroundMusicVolume(float v) {
    musicVolume_ = v;
    if (backend_) backend_->setMusicVolume(v);
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::string path;
    if (!backend_ || !resolve(file, path)) return 0;
    const long handle = backend_->playEffect(path, loop, pitch, pan, gain);
    if (handle < 0) {
        if (reported_.insert(file).second)
            log("Cannot play sound \"%s\": unreadable", file.c_str());
        return 0;
    }
    const unsigned id = nextId_++;
    handles_[id] = handle;
    return id;
}

void Audio::stopEffect(unsigned id) {
    auto it = handles_.find(id);
    if (it == handles_.end()) return;
    if (backend_) backend_->stopEffect(it->second);
    handles_.erase(it);
}

void Audio::pauseAllEffects() {
    if (backend_) backend_->pauseAllEffects();
}
void Audio::resumeAllEffects() {
    if (backend_) backend_->resumeAllEffects();
}
void Audio::stopAllEffects() {
    if (backend_) backend_->stopAllEffects();
    handles_.clear();
}
void Audio::setEffectsVolume(float v) {
    effectsVolume_ = v;
    if (backend_) backend_->setEffectsVolume(v);
}

void Audio::reset() {
    handles_.clear();
    reported_.clear();
    musicVolume_ = effectsVolume_ = 1;
    if (backend_) {
        backend_->stopAllEffects();
        backend_->stopMusic();
        backend_->setMusicVolume(1);
        backend_->setEffectsVolume(1);
    }
}

}  // namespace engine
