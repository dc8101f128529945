// The sound device: SDL2_mixer behind the audio interface, with its whole life in one object.
// Opening the device, reading each sound and closing the device are jobs of the engine's job
// pool in its Sound lane, which runs them one at a time and in the order they were asked for
// (SDL2_mixer sets up its decoders and its device without a lock). So the window, the renderer
// and the first pictures never wait for the device, and a sound read ahead is decoded off the
// game's thread; the first call that needs the device or a sound still queued runs it on the
// spot (JobPool::hurry). Music streams from its file; effects are decoded once per file and
// played on free mixer channels, each balanced between the speakers by an effect of our own
// (stereo_balance.h). Pitch is not supported by SDL2_mixer and is ignored.
//
// A device that cannot open says so in one line, "No sound device: <reason>; the game plays
// silently", when the game first plays a sound; from then on every call plays nothing and no
// file is blamed for it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/services/job_pool.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SoundDevice final : public AudioBackend {
public:
    // Queues the opening of the device (44.1 kHz stereo) and returns at once. Only one device
    // plays at a time: a second one opened while the first is alive plays silently.
    explicit SoundDevice(JobPool& jobs);
    // Begins closing, if nothing did.
    ~SoundDevice() override;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Waits for the opening; false when the game plays silently (why is in failure()).
    bool waitUntilOpen();
    const std::string& failure() const { return failure_; }
    // Drops the reads still queued, stops and frees every sound, and queues the closing of the
    // device: SDL then waits for its last buffers to play out (some 60 ms), which passes on a
    // worker while the caller closes the renderer and the window. From here on nothing plays.
    void beginClose();
    // Waits for every closing begun (the pool's stop() runs them too). Before SDL_Quit.
    static void finishClosing(JobPool& jobs);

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
    // Blocks until every sound asked to be read ahead is read (tests and measurements).
    void finishReadingAhead();

private:
    // Each transition belongs to one thread: the opening job moves Opening to Opened or Failed;
    // the game's thread moves Opened to Open (its volumes applied), Failed to Silent (said in
    // the log), and any state to Closed.
    enum class State : uint8_t { Opening, Opened, Failed, Open, Silent, Closed };
    enum class Read : uint8_t { Queued, Ready, Unreadable };
    // One sound file: queued to be read until its job ends; its address never moves.
    struct Sound {
        const SoundDevice* device = nullptr;
        const std::string* path = nullptr;
        bool music = false;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* stream = nullptr;
        std::atomic<Read> read{Read::Queued};  // set last by the reading job
    };
    using SoundTable = std::unordered_map<std::string, Sound>;

    static void openJob(void* device);
    static void readJob(void* sound);
    JobPool::Job opening() { return {&openJob, this, this, JobPool::Lane::Sound}; }
    JobPool::Job reading(Sound& s) { return {&readJob, &s, this, JobPool::Lane::Sound}; }

    // Without waiting: true once the device plays (and its volumes are applied).
    bool isOpen();
    // The sound's entry, its read queued when it is new.
    Sound& find(SoundTable& table, const std::string& path, bool music);
    // Waits for (or does) the sound's read; false when the file cannot be read.
    bool take(Sound& s);
    int freeChannel();
    void applyVolume(int channel);
    void freeSounds();

    JobPool& jobs_;
    std::atomic<State> state_{State::Opening};
    std::string failure_;     // why the opening failed (written by the opening job)
    uint32_t lockId_ = 0;     // the SDL device the mixer plays on, to lock it against its thread
    int openedChannels_ = 0;  // written by the opening job
    // Per channel: the playback counter that makes each handle unique, and the effect's gain.
    std::vector<unsigned long> generation_;
    std::vector<float> gain_;
    SoundTable effects_;
    SoundTable music_;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
