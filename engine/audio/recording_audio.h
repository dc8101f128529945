// A sound backend for tests: plays nothing and keeps every call in order.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

struct AudioCall {
    std::string op;    // "playMusic", "stopMusic", "pauseMusic", "resumeMusic", "musicVolume",
                       // "playEffect", "stopEffect", "pauseAll", "resumeAll", "stopAll",
                       // "effectsVolume"
    std::string file;  // the file name as the game gave it (playMusic, playEffect)
    long handle = -1;  // playEffect's result, stopEffect's argument
    float value = 0;   // volume, or the loop flag as 0/1
};

class RecordingAudio : public AudioBackend {
public:
    std::vector<AudioCall> calls;
    int count(const std::string& op, const std::string& file = "") const;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float v) override;
    long playEffect(const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(long handle) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override;

private:
    long next_ = 1;
};

}  // namespace engine
