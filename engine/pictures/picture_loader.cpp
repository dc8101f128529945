/*
 * Moves picture jobs through two lists guarded by one mutex: requests enter jobs_, a worker takes
 * one, decodes it unlocked and appends the result to finished_, which takeFinished empties. busy_
 * counts the jobs that are in neither list, so waiting and cancelling can tell when no decode is
 * under way. Workers start with the first request; without threads, takeFinished and waitUntilIdle
 * decode on the calling thread.
 */
#include "engine/pictures/picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/sdl_cpu_features.h"
#include "engine/pictures/picture_file.h"

namespace engine {

#if TIDY_PICTURE_THREADS
namespace {

// A few threads: decoding is memory-bound, and the main thread and the GPU driver need cores too.
int workerCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when it cannot tell, which gives one worker, as one core
    // does; 4 cores give 3 and 8 give 4.
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
}

}  // namespace
#endif

PictureLoader::~PictureLoader() {
    cancelAll();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock: a worker between testing the flag and falling asleep would otherwise
        // miss the wake-up, and join would hang.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

PictureLoader::Decoded PictureLoader::decode(const Job& job) {
    Decoded d;
    d.name = job.name;
    d.pixels = decodeFramedPicture(job.path, kBorder, d.error);
    return d;
}

void PictureLoader::startWorkers() {
#if TIDY_PICTURE_THREADS
    if (!workers_.empty()) return;
    settleSdlCpuFeatures();
    // SDL_image sets up its decoders on first use; do it here, once, before any worker runs.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const int count = workerCount();
    for (int i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
#endif
}

void PictureLoader::request(const std::string& name, const std::string& path, bool urgent) {
    request(Job{name, path}, urgent);
}

void PictureLoader::request(Job&& job, bool urgent) {
    startWorkers();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Of two urgent requests the later is decoded first, as each goes to the very front.
        if (urgent)
            jobs_.insert(jobs_.begin(), std::move(job));
        else
            jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void PictureLoader::reserve(size_t moreJobs) {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.reserve(jobs_.size() + moreJobs);
}

// The caller holds the lock (or there are no threads).
PictureLoader::Job PictureLoader::takeFirstJob() {
    Job job = std::move(jobs_.front());
    jobs_.erase(jobs_.begin());
    return job;
}

void PictureLoader::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            SDL_TLSCleanup();  // SDL's error text of this thread, which SDL frees only for its own
            return;
        }
        Job job = takeFirstJob();
        // Counted under the same lock that took the job, so no waiter sees an empty queue and
        // nothing busy while this picture is still to come.
        ++busy_;
        lock.unlock();
        Decoded d = decode(job);
        lock.lock();
        --busy_;
        finished_.push_back(std::move(d));
        done_.notify_all();
    }
}

void PictureLoader::takeFinished(std::vector<Decoded>& out) {
#if !TIDY_PICTURE_THREADS
    for (int i = 0; i < kDecodesPerFrame && !jobs_.empty(); ++i) {
        Job job = takeFirstJob();
        finished_.push_back(decode(job));
    }
#endif
    std::lock_guard<std::mutex> lock(mutex_);
    for (Decoded& d : finished_) out.push_back(std::move(d));
    // The pixels are the caller's now; entries left here would be freed again by cancelAll.
    finished_.clear();
}

void PictureLoader::waitUntilIdle() {
#if TIDY_PICTURE_THREADS
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
#else
    while (!jobs_.empty()) {
        Job job = takeFirstJob();
        finished_.push_back(decode(job));
    }
#endif
}

void PictureLoader::cancelAll() {
    std::unique_lock<std::mutex> lock(mutex_);
    jobs_.clear();
    // A worker appends its result under the lock that lowers busy_, so the pixels of decodes just
    // ended are freed below too.
    done_.wait(lock, [this] { return busy_ == 0; });
    for (Decoded& d : finished_) SDL_FreeSurface(d.pixels);
    finished_.clear();
}

size_t PictureLoader::outstanding() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.size() + static_cast<size_t>(busy_) + finished_.size();
}

}  // namespace engine
