/*
 * Runs queued jobs on worker threads or, when there are no workers, on whichever thread calls the
 * pool. A job goes from queue_ to underWay_ and leaves it when its function returns; one mutex
 * guards both lists and is released while the job runs. Workers sleep on wake_, while callers
 * waiting for a result sleep on done_. Since running or waiting gives up the lock, the loops
 * search the lists afresh on every turn. setThreads() has to come before the first submit() or
 * after stop().
 */
#include "engine/services/job_pool.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/sdl_cpu_features.h"

namespace engine {

namespace {
constexpr size_t npos = static_cast<size_t>(-1);
}

// One core is left for the game's thread, then the count is held to 2 to 4: 8 cores give 7, cut to
// 4, and 1 core, or an unknown count reported as 0, gives 2.
int JobPool::defaultThreads() {
#if TIDY_THREADS
    const unsigned cores = std::thread::hardware_concurrency();
    // At least two, so a long job (opening the sound device) never holds up the pictures.
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 2u, 4u));
#else
    return 0;
#endif
}

void JobPool::setThreads(int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!workers_.empty()) return;  // running already: stop() first
#if TIDY_THREADS
    threadCount_ = std::max(0, count);
#else
    (void)count;
    threadCount_ = 0;
#endif
    // Clearing both flags reopens a stopped pool: submit() queues again instead of running the job
    // on the caller.
    stopping_ = stopped_ = false;
}

void JobPool::startThreads() {
    // The caller holds the lock.
    if (!workers_.empty() || threadCount_ == 0) return;
    // One slot per worker, plus a few for jobs that callers run themselves, so runClaimed() rarely
    // has to allocate.
    underWay_.reserve(static_cast<size_t>(threadCount_) + 4);
    // SDL finds its CPU features on first use, without a lock: here, once, before any worker
    // can race the game's thread for them.
    settleSdlCpuFeatures();
    for (int i = 0; i < threadCount_; ++i) workers_.emplace_back([this] { work(); });
}

void JobPool::submit(const Job& job, bool urgent) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopped_ || stopping_) {
        runClaimed(job, lock);
        return;
    }
    // Urgent jobs go to the very front, so of two urgent ones the later runs first.
    if (urgent)
        queue_.insert(queue_.begin(), job);
    else
        queue_.push_back(job);
    startThreads();
    lock.unlock();
    wake_.notify_one();
}

void JobPool::reserve(size_t moreJobs) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.reserve(queue_.size() + moreJobs);
}

bool JobPool::laneBusy(Lane lane) const {
    if (lane == Lane::Shared) return false;
    return std::any_of(underWay_.begin(), underWay_.end(),
                       [lane](const Job& j) { return j.lane == lane; });
}

// Skips jobs whose lane is taken, so they don't hold up the rest: with a Sound job under way and
// Sound, Shared queued, it returns 1. The caller holds the lock.
size_t JobPool::firstRunnable() const {
    for (size_t i = 0; i < queue_.size(); ++i)
        if (!laneBusy(queue_[i].lane)) return i;
    return npos;
}

// Called with the lock held and the job already out of queue_; returns with the lock held again.
// Iterators and indexes into either list are stale afterwards.
void JobPool::runClaimed(const Job& job, std::unique_lock<std::mutex>& lock) {
    underWay_.push_back(job);
    lock.unlock();
    job.run(job.subject);
    lock.lock();
    underWay_.erase(std::find(underWay_.begin(), underWay_.end(), job));
    done_.notify_all();
    wake_.notify_all();  // its lane is free again
}

void JobPool::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const size_t next = firstRunnable();
        if (next == npos) {
            // Stopping is not enough to leave: a queued job may still be waiting for its lane, and
            // the wake-up that ends the current one lets it start.
            if (stopping_ && queue_.empty()) break;
            wake_.wait(lock);
            continue;
        }
        const Job job = queue_[next];
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(next));
        runClaimed(job, lock);
    }
    lock.unlock();
    SDL_TLSCleanup();  // SDL's error text of this thread, which SDL frees only for its own
}

bool JobPool::hurry(const Job& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    bool waited = false;
    for (;;) {
        auto queued = std::find(queue_.begin(), queue_.end(), job);
        if (queued != queue_.end()) {
            if (laneBusy(queued->lane)) {
                done_.wait(lock);
                continue;
            }
            // A Sound-lane job keeps its lane's order: the ones queued before it go first.
            if (queued->lane == Lane::Sound) {
                auto earlier = std::find_if(queue_.begin(), queued,
                                            [](const Job& j) { return j.lane == Lane::Sound; });
                // With Sound jobs A, B and C queued, hurry(C) runs A, then B, then C on this
                // thread, one per turn of the loop.
                if (earlier != queued) {
                    const Job first = *earlier;
                    queue_.erase(earlier);
                    runClaimed(first, lock);
                    continue;
                }
            }
            const Job claimed = *queued;
            queue_.erase(queued);
            runClaimed(claimed, lock);
            return true;
        }
        if (std::find(underWay_.begin(), underWay_.end(), job) == underWay_.end()) return waited;
        waited = true;
        done_.wait(lock);
    }
}

// Must not be called from one of the owner's own jobs: that job stays in underWay_ until it
// returns, so the wait would never end.
void JobPool::cancel(const void* owner) {
    std::unique_lock<std::mutex> lock(mutex_);
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [owner](const Job& j) { return j.owner == owner; }),
                 queue_.end());
    done_.wait(lock, [&] {
        return std::none_of(underWay_.begin(), underWay_.end(),
                            [owner](const Job& j) { return j.owner == owner; });
    });
}

size_t JobPool::pending(const void* owner) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto mine = [owner](const Job& j) { return j.owner == owner; };
    return static_cast<size_t>(std::count_if(queue_.begin(), queue_.end(), mine) +
                               std::count_if(underWay_.begin(), underWay_.end(), mine));
}

void JobPool::waitUntilIdle(const void* owner) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto mine = [owner](const Job& j) { return j.owner == owner; };
    for (;;) {
        if (workers_.empty()) {
            // Serial: the owner's jobs run here, in their order.
            auto queued = std::find_if(queue_.begin(), queue_.end(), mine);
            if (queued != queue_.end()) {
                const Job job = *queued;
                queue_.erase(queued);
                runClaimed(job, lock);
                continue;
            }
        }
        const bool busy = std::any_of(queue_.begin(), queue_.end(), mine) ||
                          std::any_of(underWay_.begin(), underWay_.end(), mine);
        if (!busy) return;
        // Without workers this is reached only when another thread is running one of the owner's
        // jobs.
        done_.wait(lock);
    }
}

// Jobs that a running job submits count against the same budget, and a budget of 0 or less runs
// none.
int JobPool::runSerial(int budget) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!workers_.empty()) return 0;
    int ran = 0;
    for (; ran < budget && !queue_.empty(); ++ran) {
        const Job job = queue_.front();
        queue_.erase(queue_.begin());
        runClaimed(job, lock);
    }
    return ran;
}

void JobPool::stop() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (stopped_) return;
        stopping_ = true;
        if (workers_.empty()) {
            // Serial: what is left runs here.
            while (!queue_.empty()) {
                const Job job = queue_.front();
                queue_.erase(queue_.begin());
                runClaimed(job, lock);
            }
        }
    }
    // The lock is released by now, as the workers need it to empty the queue before they can be
    // joined.
    wake_.notify_all();
    // The workers run what is queued, then end.
    for (std::thread& t : workers_) t.join();
    std::lock_guard<std::mutex> lock(mutex_);
    workers_.clear();
    stopped_ = true;
}

}  // namespace engine
