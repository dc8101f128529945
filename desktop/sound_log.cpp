/*
 * Wraps an audio backend: each call but preloadEffect is first written as one line, then passed to
 * inner_ with its arguments unchanged. Without a backend the calls are only logged, and those with
 * a result report success or a made-up handle. A failed write stops the log but not the sound.
 */
#include "desktop/sound_log.h"

#include <cerrno>
#include <cstring>

namespace desktop {

namespace {
// Only the part after the last slash is kept, so "a/b/ViewDone.mp3" gives "ViewDone.mp3" and the
// log does not depend on the folder.
std::string fileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
// Six significant digits hide the float's rounding: 0.1f is logged as 0.1.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
}  // namespace

// Takes over inner even on failure: if the file cannot be opened, the backend is destroyed when
// the call ends.
std::unique_ptr<SoundLog> SoundLog::open(const std::string& path,
                                         std::unique_ptr<engine::AudioBackend> inner,
                                         std::string& error) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the sound log " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<SoundLog>(new SoundLog(file, path, std::move(inner)));
}

SoundLog::~SoundLog() {
    std::fclose(file_);
}

void SoundLog::write(const char* op, const std::string& what) {
    if (failed_) return;
    // Flushing each line brings a full disk to light at the call itself and lets the log be read
    // while the game still runs.
    if (std::fprintf(file_, "%s%s%s\n", op, what.empty() ? "" : " ", what.c_str()) >= 0 &&
        std::fflush(file_) == 0)
        return;
    failed_ = true;
    std::fprintf(stderr, "Cannot write the sound log \"%s\": %s; no more calls go to it\n",
                 path_.c_str(), std::strerror(errno));
}

bool SoundLog::playMusic(const std::string& path, bool loop) {
    write("playMusic", fileName(path) + (loop ? " loop" : " once"));
    return inner_ ? inner_->playMusic(path, loop) : true;
}
void SoundLog::stopMusic() {
    write("stopMusic");
    if (inner_) inner_->stopMusic();
}
void SoundLog::pauseMusic() {
    write("pauseMusic");
    if (inner_) inner_->pauseMusic();
}
void SoundLog::resumeMusic() {
    write("resumeMusic");
    if (inner_) inner_->resumeMusic();
}
void SoundLog::setMusicVolume(float v) {
    write("musicVolume", number(v));
    if (inner_) inner_->setMusicVolume(v);
}
long SoundLog::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    write("playEffect", fileName(path));
    // Without a backend the handles are 1, 2, 3 and so on, so each effect gets its own. The loop
    // flag, pitch, pan and gain are passed on but not logged.
    return inner_ ? inner_->playEffect(path, loop, pitch, pan, gain) : next_++;
}
void SoundLog::stopEffect(long handle) {
    write("stopEffect");
    if (inner_) inner_->stopEffect(handle);
}
void SoundLog::pauseAllEffects() {
    write("pauseAll");
    if (inner_) inner_->pauseAllEffects();
}
void SoundLog::resumeAllEffects() {
    write("resumeAll");
    if (inner_) inner_->resumeAllEffects();
}
void SoundLog::stopAllEffects() {
    write("stopAll");
    if (inner_) inner_->stopAllEffects();
}
void SoundLog::setEffectsVolume(float v) {
    write("effectsVolume", number(v));
    if (inner_) inner_->setEffectsVolume(v);
}

void SoundLog::preloadEffect(const std::string& path) {
    if (inner_) inner_->preloadEffect(path);
}

}  // namespace desktop
