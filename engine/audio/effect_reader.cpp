/*
 * One worker thread takes jobs from a queue in order, decodes each file and stores the chunk in
 * the caller's slot. mutex_ guards the queue, the flags and the slots, and is released during a
 * read, so request does not wait for decoding. take either removes a job still queued and reads it
 * on the calling thread, or waits for the worker to finish it.
 */
#include "engine/audio/effect_reader.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/audio.h"

namespace engine {

namespace {
std::mutex gReading;
}  // namespace

Mix_Chunk* readEffectFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(gReading);
    return Mix_LoadWAV(path.c_str());
}

Mix_Music* readMusicFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(gReading);
    return Mix_LoadMUS(path.c_str());
}

}  // namespace engine

#if TIDY_SOUND_THREADS
namespace engine {

// worker_ is the last member, so the mutex, conditions and queue exist before the thread uses
// them.
EffectReader::EffectReader() : worker_([this] { work(); }) {}

EffectReader::~EffectReader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Job& job : jobs_) job.slot->pending = false;
        jobs_.clear();
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void EffectReader::request(const std::string& path, Slot& slot) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        slot.pending = true;
        jobs_.push_back({&path, &slot});
    }
    wake_.notify_one();
}

Mix_Chunk* EffectReader::take(const std::string& path, Slot& slot) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!slot.pending) return slot.chunk;
    // A pending slot absent from the queue is the one the worker is reading now.
    auto queued =
        std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.slot == &slot; });
    if (queued == jobs_.end()) {
        done_.wait(lock, [&] { return !slot.pending; });
        return slot.chunk;
    }
    // Taken out before unlocking, so the worker cannot read the same file into this slot too.
    jobs_.erase(queued);
    lock.unlock();
    Mix_Chunk* chunk = readEffectFile(path);
    lock.lock();
    slot.chunk = chunk;
    slot.pending = false;
    return chunk;
}

void EffectReader::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void EffectReader::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        const Job job = jobs_.front();
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        // A read converts to the device's format, known since the device opened.
        Mix_Chunk* chunk = readEffectFile(*job.path);
        lock.lock();
        job.slot->chunk = chunk;
        job.slot->pending = false;
        busy_ = false;
        // take and waitUntilIdle wait here for different conditions, so all waiters are woken.
        done_.notify_all();
    }
    lock.unlock();
    SDL_TLSCleanup();  // SDL's error text of this thread, which SDL frees only for its own
}

}  // namespace engine
#endif
