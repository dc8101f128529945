// The sound device opened on a thread of its own, so the window, the renderer and the first
// screen's pictures do not wait for it at start-up. The first call that needs the device waits
// for the opening to end (it usually has); a device that could not open plays nothing, with
// one log line saying why.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/audio.h"

namespace engine {

class MixerAudio;

class OpeningAudio : public AudioBackend {
public:
    OpeningAudio();
    ~OpeningAudio() override;
    OpeningAudio(const OpeningAudio&) = delete;
    OpeningAudio& operator=(const OpeningAudio&) = delete;

    // Waits for the opening; the device, or null when it could not open.
    MixerAudio* device();
    // Only once the device is open: a preload never waits for the opening (one asked for before
    // is dropped, and its sound read when it first plays).
    void preloadEffect(const std::string& path) override;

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
    bool mayBePlaying(long handle) const override;

private:
    MixerAudio* deviceIfOpen();

    std::unique_ptr<MixerAudio> mixer_;
    std::string error_;
    bool opened_ = false;                  // the opener has been joined
    std::atomic<bool> openerDone_{false};  // the opener has ended; joining it will not wait
    float musicVolume_ = 1, effectsVolume_ = 1;
    // Last, so what the opener writes is built before it starts.
    std::thread opener_;
};

}  // namespace engine
