// The sound device: SDL2_mixer behind the audio interface. Music streams from its file; effects
// are decoded once per file (read ahead on a thread of their own where there are threads) and
// played on free mixer channels. Pitch is not supported by SDL2_mixer and is ignored.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/effect_reader.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudio : public AudioBackend {
public:
    // Opens the audio device (44.1 kHz stereo), or takes over the one the last backend left
    // open. Returns null with a reason in error when it cannot; only one can be open at a time.
    static std::unique_ptr<MixerAudio> open(std::string& error);
    // Closes the device a backend left open (SDL then waits for its buffers to drain); for
    // whoever quits SDL. Nothing while a backend is alive. The end of the process needs none.
    // Finishes a closing begun by beginClosingDevice.
    static void closeDevice();
    // Starts closing the device on a thread of its own, so SDL's wait for the last buffers to
    // play out (some 60 ms) passes while the caller closes other things; closeDevice (or the next
    // open) ends it. Until then no other mixer call may be made. Nothing while a backend is
    // alive; without threads, closeDevice does it all.
    static void beginClosingDevice();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float v) override;
    long playEffect(const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(long handle) override;
    void preloadEffect(const std::string& path) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override;
    bool mayBePlaying(long handle) const override;

    // The mixer channel a handle played on (for tests and diagnostics).
    static int channelOf(long handle) { return static_cast<int>(handle & 0xff); }
    // Blocks until every effect asked to be read ahead is read (tests and measurements).
    void finishReadingAhead();

private:
    explicit MixerAudio(int channels);
    int freeChannel();
    void applyVolume(int channel);

    // Per channel: the playback counter that makes each handle unique, and the effect's gain.
    std::vector<unsigned long> generation_;
    std::vector<float> gain_;
    std::vector<bool> panned_;  // a balance other than the centre was set on the channel
    // The decoded effect of the file at path; the effect read by whoever needs it first.
    Mix_Chunk* chunkOf(const std::string& path);

    // Decoded once per path; a failed load is remembered as null so it is not retried. An entry
    // is made when its read is asked for and never moves, so a read ahead writes into it.
    std::unordered_map<std::string, EffectReader::Slot> chunks_;
#if TIDY_SOUND_THREADS
    std::unique_ptr<EffectReader> reader_;  // started by the first read ahead
#endif
    std::unordered_map<std::string, Mix_Music*> music_;
    float effectsVolume_ = 1;
};

}  // namespace engine
