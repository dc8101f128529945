// Reads sound effects ahead of their first playing on a thread of its own, so the main thread
// neither decodes them nor allocates for them. Each read writes its result into a slot that
// the caller keeps in a table of its own, created when the read is asked for (a frame that
// builds a screen, which allocates anyway), so handing a read sound over costs the main thread
// nothing. Only started once the sound device is open: decoding converts to its format.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// SDL2_mixer sets up its decoders, without a lock, the first time each kind of file is read, so
// no two reads may run at once: every read of a sound file, on any thread, goes through these.
Mix_Chunk* readEffectFile(const std::string& path);
Mix_Music* readMusicFile(const std::string& path);

class EffectReader {
public:
    // One effect's decoded samples; its address must stay put while a read of it is asked for.
    struct Slot {
        Mix_Chunk* chunk = nullptr;  // null when the file cannot be read
        bool pending = false;        // queued or being read (guarded by the reader)
    };

    EffectReader();
    ~EffectReader();  // forgets the queued reads, waits for the one under way, joins
    EffectReader(const EffectReader&) = delete;
    EffectReader& operator=(const EffectReader&) = delete;

    // Queues a read of the file at path into slot (path is kept by reference, like slot).
    void request(const std::string& path, Slot& slot);
    // The slot's chunk once no read of it is pending: a read still queued is done here and now,
    // as a sound that was never read ahead is; one under way is waited for, which is shorter.
    Mix_Chunk* take(const std::string& path, Slot& slot);
    // Blocks until every queued read is done (tests, measurements).
    void waitUntilIdle();

private:
    struct Job {
        const std::string* path;
        Slot* slot;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;  // a read was queued, or stop
    std::condition_variable done_;  // a read ended
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
