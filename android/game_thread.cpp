/*
 * Routes boolean answers to the game's thread: deliver either runs the callback at once or queues
 * it, and runDelivered empties the queue. The owner's id, the queue and its count change together
 * under one mutex. Callbacks run outside that lock, so one may call deliver again without
 * deadlock.
 */
#include "android/game_thread.h"

#include <array>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/log.h"

namespace game_thread {

namespace {

struct Held {
    void (*answer)(bool);
    bool result;
};

std::mutex gMutex;
std::optional<std::thread::id> gGameThread;
std::array<Held, 16> gHeld;  // answers are rare: a banner, a video
size_t gCount = 0;

}  // namespace

void claim() {
    std::lock_guard<std::mutex> lock(gMutex);
    gGameThread = std::this_thread::get_id();
    gCount = 0;
}

void release() {
    std::lock_guard<std::mutex> lock(gMutex);
    gGameThread.reset();
    gCount = 0;
}

void deliver(void (*answer)(bool), bool result) {
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (gGameThread && *gGameThread != std::this_thread::get_id()) {
            // With 16 answers held, the seventeenth is dropped rather than overwriting one.
            if (gCount == gHeld.size()) {
                engine::log("host: too many answers waiting for the game; one is dropped");
                return;
            }
            gHeld[gCount++] = Held{answer, result};
            return;
        }
    }
    answer(result);
}

void runDelivered() {
    std::array<Held, 16> taken;
    size_t count = 0;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        taken = gHeld;
        count = gCount;
        // Answers held from here on wait for the next call.
        gCount = 0;
    }
    for (size_t i = 0; i < count; ++i) taken[i].answer(taken[i].result);
}

}  // namespace game_thread
