/*
 * Appends one entry to calls for each backend call implemented here and touches no sound device.
 * Calls without a handle store -1, and those without a value store 0.
 */
#include "engine/audio/recording_audio.h"

namespace engine {

namespace {
// Keeps what follows the last slash: sounds/tap.ogg gives tap.ogg, and a path without a slash
// stays whole.
std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// An empty file matches every entry of that op, whatever file it names.
int RecordingAudio::count(const std::string& op, const std::string& file) const {
    int n = 0;
    for (auto& c : calls) n += (c.op == op && (file.empty() || c.file == file)) ? 1 : 0;
    return n;
}

bool RecordingAudio::playMusic(const std::string& path, bool loop) {
    calls.push_back({"playMusic", baseName(path), -1, loop ? 1.0f : 0.0f});
    return true;
}
void RecordingAudio::stopMusic() {
    calls.push_back({"stopMusic", "", -1, 0});
}
void RecordingAudio::pauseMusic() {
    calls.push_back({"pauseMusic", "", -1, 0});
}
void RecordingAudio::resumeMusic() {
    calls.push_back({"resumeMusic", "", -1, 0});
}
void RecordingAudio::setMusicVolume(float v) {
    calls.push_back({"musicVolume", "", -1, v});
}
// Handles run 1, 2, 3, so none is 0 or -1, which mean that nothing played. Pitch, pan and gain are
// not recorded.
long RecordingAudio::playEffect(const std::string& path, bool loop, float, float, float) {
    const long h = next_++;
    calls.push_back({"playEffect", baseName(path), h, loop ? 1.0f : 0.0f});
    return h;
}
void RecordingAudio::stopEffect(long handle) {
    calls.push_back({"stopEffect", "", handle, 0});
}
void RecordingAudio::pauseAllEffects() {
    calls.push_back({"pauseAll", "", -1, 0});
}
void RecordingAudio::resumeAllEffects() {
    calls.push_back({"resumeAll", "", -1, 0});
}
void RecordingAudio::stopAllEffects() {
    calls.push_back({"stopAll", "", -1, 0});
}
void RecordingAudio::setEffectsVolume(float v) {
    calls.push_back({"effectsVolume", "", -1, v});
}

}  // namespace engine
