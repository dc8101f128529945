// The engine's one set of worker threads: decoding pictures, finding their sizes, reading
// sounds, opening and closing the sound device all run here as jobs. A job is a function and the
// thing it works on, so queueing one goes to no heap once the queue has its room.
//
// Who may touch what:
// - The scene graph, the scheduler, the action manager, the renderer and every texture belong
//   to the game's thread alone (the thread that ticks the director).
// - A job touches only its own subject (a picture entry, a sound slot, the sound device) and
//   what that subject's owner has handed it; the owner reads the result after hurry(),
//   waitUntilIdle() or a flag of its own that the job sets last.
// - Jobs in the Sound lane never run at the same time as each other (SDL2_mixer sets up its
//   decoders and its device without a lock), so they run in the order they were queued.
//
// With no threads (a browser build without them, or tests that ask for it) the pool is serial:
// jobs wait in the queue until the game's thread runs them, a few a frame in runSerial() or all
// of an owner's in the waits. Threads start with the first job; before the first one starts,
// SDL's CPU features are found once, here (the pictures set up their decoder themselves).
//
// Stopping: each owner cancels its own jobs before it goes; stop() then runs what is still
// queued (closing the sound device, say) and joins the threads. The host session calls it in
// its shutdown order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TIDY_THREADS 0
#else
#define TIDY_THREADS 1
#endif

namespace engine {

class JobPool {
public:
    enum class Lane { Shared, Sound };

    struct Job {
        void (*run)(void* subject) = nullptr;
        void* subject = nullptr;      // what the job works on; with run, the job's identity
        const void* owner = nullptr;  // who asked; cancel() and the waits go by it
        Lane lane = Lane::Shared;
        bool operator==(const Job& o) const { return run == o.run && subject == o.subject; }
    };

    // A few threads: decoding is memory-bound, and the game's thread and the GPU driver need
    // cores too. 0 where there are no threads.
    static int defaultThreads();

    JobPool() { queue_.reserve(256); }
    ~JobPool() { stop(); }
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;

    // How many threads to run (0: serial). Only before the first job, or after stop().
    void setThreads(int count);
    int threads() const { return threadCount_; }

    // Queues a job; urgent ones go before the rest. After stop() a job runs here and now.
    void submit(const Job& job, bool urgent = false);
    // Makes room for this many more queued jobs, so submitting them does not allocate.
    void reserve(size_t moreJobs);

    // A job still queued is taken out and run on this thread now (for the Sound lane, after the
    // lane's job under way and the lane's jobs queued before it, which run here first); one
    // under way is waited for. False when it was neither.
    bool hurry(const Job& job);
    // Drops the owner's queued jobs and waits for those of its under way.
    void cancel(const void* owner);
    // Until none of the owner's jobs is queued or under way; serial, they run here.
    void waitUntilIdle(const void* owner);
    // Jobs of this owner queued or under way.
    size_t pending(const void* owner) const;

    // Serial only: runs up to this many queued jobs on this thread (the game's, once a frame);
    // how many ran.
    int runSerial(int budget);

    // Runs what is still queued and joins the threads; later jobs run at once where submitted.
    // Safe to call again.
    void stop();

private:
    void startThreads();
    void work();
    // The index of the first queued job that may start now (its lane is free), or npos.
    size_t firstRunnable() const;
    bool laneBusy(Lane lane) const;
    void runClaimed(const Job& job, std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job was queued or a lane freed, or stop
    std::condition_variable done_;  // a job ended
    std::vector<Job> queue_;        // in the order they run; a vector keeps its room
    std::vector<Job> underWay_;     // on a worker or on a caller's thread
    std::vector<std::thread> workers_;
    int threadCount_ = defaultThreads();
    bool stopping_ = false;
    bool stopped_ = false;
};

}  // namespace engine
