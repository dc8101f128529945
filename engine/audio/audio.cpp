/*
 * Turns file names and effect ids into calls on the backend, which knows only full paths and its
 * own handles. A request to play or preload goes through resolve to get a path; the handle of an
 * effect that starts is then filed under a new id, which stopEffect later looks up. Volumes are
 * kept here as well, so they can be set while there is no backend and outlive a change of backend.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/file_locator.h"

namespace engine {

Audio::Audio(const FileLocator& files) : files_(files) {
    handles_.reserve(64);
}
Audio::~Audio() = default;

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    // Handles mean something only to the backend that gave them. nextId_ is not reset, so an id
    // from before the change finds nothing in the list.
    handles_.clear();
    if (backend_) {
        backend_->setMusicVolume(musicVolume_);
        backend_->setEffectsVolume(effectsVolume_);
    }
}

// An empty name is the game's way of saying "no sound here": nothing plays, nothing is logged.
const std::string* Audio::resolve(std::string_view file) {
    if (file.empty()) return nullptr;
    // A new revision may move any file, so the whole cache goes, not just the name asked for.
    // Pointers returned earlier point into it and end here; callers use theirs at once.
    if (pathsRevision_ != files_.revision()) {
        paths_.clear();
        pathsRevision_ = files_.revision();
    }
    if (auto it = paths_.find(file); it != paths_.end()) return &it->second;
    const std::string name(file);
    FileLookup found = files_.find(name, FileKind::Sound);
    if (found.status == FileStatus::Found)
        return &paths_.emplace(name, std::move(found.path)).first->second;
    if (found.status == FileStatus::NotDownloadedYet) return nullptr;  // not remembered
    if (reported_.insert(name).second)
        log("Cannot play sound \"%s\": file not found", name.c_str());
    return nullptr;
}

void Audio::rememberHandle(unsigned id, long handle) {
    // With 64 entries and room for 64, a sweep that finds 10 ended leaves 54, and the new one fits
    // without allocating. If none has ended, the vector grows.
    if (handles_.size() == handles_.capacity() && backend_) {
        auto ended = [this](const std::pair<unsigned, long>& h) {
            return !backend_->mayBePlaying(h.second);
        };
        handles_.erase(std::remove_if(handles_.begin(), handles_.end(), ended), handles_.end());
    }
    handles_.emplace_back(id, handle);  // ids only grow: the list stays in order
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    if (!backend_) return;
    const std::string* path = resolve(file);
    if (!path) return;
    if (!backend_->playMusic(*path, loop) && reported_.insert(file).second)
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

unsigned Audio::playEffect(std::string_view file, bool loop, float pitch, float pan, float gain) {
    if (!backend_) return 0;
    const std::string* path = resolve(file);
    if (!path) return 0;
    const long handle = backend_->playEffect(*path, loop, pitch, pan, gain);
    // Only a negative handle is a failure; 0 still gets an id, though stopping it will match no
    // playback.
    if (handle < 0) {
        if (reported_.emplace(file).second)
            log("Cannot play sound \"%.*s\": unreadable", static_cast<int>(file.size()),
                file.data());
        return 0;
    }
    const unsigned id = nextId_++;
    rememberHandle(id, handle);
    return id;
}

void Audio::preloadEffect(std::string_view file) {
    if (!backend_) return;
    if (const std::string* path = resolve(file)) backend_->preloadEffect(*path);
}

void Audio::stopEffect(unsigned id) {
    // The binary search lands on the first id not below the one asked for: with 3, 5 and 9 listed,
    // 6 lands on 9, so the id must be compared before anything is stopped.
    auto it = std::lower_bound(
        handles_.begin(), handles_.end(), id,
        [](const std::pair<unsigned, long>& h, unsigned v) { return h.first < v; });
    if (it == handles_.end() || it->first != id) return;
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
    paths_.clear();
    musicVolume_ = effectsVolume_ = 1;
    if (backend_) {
        backend_->stopAllEffects();
        backend_->stopMusic();
        backend_->setMusicVolume(1);
        backend_->setEffectsVolume(1);
    }
}

}  // namespace engine
