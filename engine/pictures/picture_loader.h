// Decodes pictures away from the main thread. Requests go in a queue (urgent ones first), a few
// worker threads decode them, and finished pictures wait in a second queue that the main thread
// drains once a frame; only the main thread touches textures and the GPU. A browser build
// without threads decodes a few pictures a frame on the main thread instead.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TIDY_PICTURE_THREADS 0
#else
#define TIDY_PICTURE_THREADS 1
#endif

struct SDL_Surface;

namespace engine {

class PictureLoader {
public:
    // Border of edge copies around every decoded picture.
    static constexpr int kBorder = 2;
    // Pictures the main thread decodes per frame where there are no threads.
    static constexpr int kDecodesPerFrame = 2;

    struct Decoded {
        std::string name;
        SDL_Surface* pixels = nullptr;  // framed by kBorder; null on failure
        std::string error;
    };

    struct Job {
        std::string name, path;
    };

    PictureLoader() = default;
    ~PictureLoader();  // drops what is left and joins the workers
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Queues a decode of the file at path; urgent ones go before those asked for ahead of need.
    void request(const std::string& name, const std::string& path, bool urgent);
    // The same, taking a job made ahead: queues it without going to the heap once reserve()
    // has made room for it.
    void request(Job&& job, bool urgent);
    // Makes room for this many more queued jobs.
    void reserve(size_t moreJobs);
    // Moves the finished pictures into out (the caller owns their pixels). Without threads,
    // decodes up to kDecodesPerFrame first.
    void takeFinished(std::vector<Decoded>& out);
    // Blocks until every queued picture is decoded (the first frame, screenshots, tests).
    void waitUntilIdle();
    // Forgets every queued and finished picture and waits for the ones being decoded.
    void cancelAll();
    // Requests not yet handed back by takeFinished.
    size_t outstanding() const;

private:
    void startWorkers();
    Job takeFirstJob();
    void work();
    static Decoded decode(const Job& job);

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job was queued, or stop
    std::condition_variable done_;  // a job finished
    std::vector<Job> jobs_;         // in the order they are decoded; a vector keeps its room
    std::vector<Decoded> finished_;
    int busy_ = 0;  // jobs being decoded right now
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
