// Writes every sound call the game makes, one line each ("playEffect ViewDone.mp3"), to a file,
// and passes it on to the real sound backend (if any). End-to-end tests read it to check which
// sounds played, without mixing sound lines into the game's own log.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/audio.h"

namespace desktop {

class SoundLog : public engine::AudioBackend {
public:
    // Null with a message in error when the file cannot be written.
    static std::unique_ptr<SoundLog> open(const std::string& path,
                                          std::unique_ptr<engine::AudioBackend> inner,
                                          std::string& error);
    ~SoundLog() override;
    // True once a call could not be written (reported on stderr, once; no more calls go to it).
    bool hasFailed() const { return failed_; }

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
    // Passed on, not written: reading ahead changes nothing the game plays.
    void preloadEffect(const std::string& path) override;

private:
    SoundLog(FILE* file, std::string path, std::unique_ptr<engine::AudioBackend> inner)
        : file_(file), path_(std::move(path)), inner_(std::move(inner)) {}
    void write(const char* op, const std::string& what = "");

    FILE* file_;
    std::string path_;
    bool failed_ = false;
    std::unique_ptr<engine::AudioBackend> inner_;
    long next_ = 1;  // handles when there is no real backend
};

}  // namespace desktop
