// Background music and sound effects. Effect ids are never reused, so stopping an old id never
// stops a later sound. A missing or unreadable file plays nothing and is logged once with its
// name; an empty name plays nothing and is not logged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

class FileLocator;

// What a sound device does; the Audio front keeps ids and volumes.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Each returns false when the file cannot be played; a device that plays silently (there is
    // no sound device) returns true, and 0 from playEffect: the file is not to blame.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
    // Returns a handle for this playback, or -1 when the file cannot be played; 0 matches no
    // playback (nothing played).
    virtual long playEffect(const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopEffect(long handle) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float v) = 0;
    // Whether the playback of a handle may still be going on (true when the backend cannot
    // tell); the front forgets the ids of sounds that have ended.
    virtual bool mayBePlaying(long /*handle*/) const { return true; }
    // Reads an effect ahead of its first playing, off the game's thread where there are threads
    // (a backend without a cache does nothing). Asked again for each screen built: an effect
    // asked for before costs nothing more.
    virtual void preloadEffect(const std::string& /*path*/) {}
};

class Audio {
public:
    explicit Audio(const FileLocator& files);
    ~Audio();
    // Dropping a sound device (setBackend(nullptr), or another backend) begins closing it; the
    // closing ends on the job pool (SoundDevice::finishClosing, or the pool's stop()).
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }
    // Hands the backend over (to wrap it, say); the front then plays nothing until given one.
    std::unique_ptr<AudioBackend> takeBackend() { return std::move(backend_); }

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float v);
    float backgroundMusicVolume() const { return musicVolume_; }

    // Returns the new sound's id (never 0, never reused); 0 when nothing plays.
    unsigned playEffect(std::string_view file, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned id);
    // Finds an effect now and has the backend read it ahead, so its first playing neither
    // searches the folders nor reads the file. A missing file is logged as playing it would be.
    void preloadEffect(std::string_view file);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float v);
    float effectsVolume() const { return effectsVolume_; }

    void reset();  // forgets ids, volumes back to 1, failures forgotten

private:
    // The full path of a sound file, or null (logged once) when it is missing. Found paths are
    // kept, so playing a sound again does not search the folders (nor allocate).
    const std::string* resolve(std::string_view file);
    void rememberHandle(unsigned id, long handle);

    const FileLocator& files_;
    std::unique_ptr<AudioBackend> backend_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> paths_;
    unsigned pathsRevision_ = 0;
    // The ids of sounds that may still play, with their backend handles, in id order. Ended
    // ones are dropped before the list would grow, so it keeps its memory.
    std::vector<std::pair<unsigned, long>> handles_;
    std::unordered_set<std::string> reported_;
    unsigned nextId_ = 1;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
