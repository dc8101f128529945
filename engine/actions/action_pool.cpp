#include "engine/actions/action_pool.h"

#include <mutex>
#include <new>

namespace engine {

namespace {

// The address sanitiser must see each action's own allocation to catch a use after free.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kLargestPooledAction / kGrain;
constexpr std::size_t kChunkBytes = 16 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Chunks are never returned: the pool is as large as the most actions ever alive at once.
struct Pool {
    std::mutex mutex;
    FreeBlock* free[kClasses] = {};
    FreeBlock* chunks = nullptr;  // every chunk, linked through its first block

    void refill(std::size_t cls) {
        const std::size_t size = (cls + 1) * kGrain;
        auto* chunk = static_cast<char*>(::operator new(kChunkBytes));
        auto* link = reinterpret_cast<FreeBlock*>(chunk);
        link->next = chunks;
        chunks = link;
        for (std::size_t at = kGrain; at + size <= kChunkBytes; at += size) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + at);
            block->next = free[cls];
            free[cls] = block;
        }
    }
};

Pool& pool() {
    // Outlives every static that may hold an action. Every size starts with a chunk (half a
    // megabyte in all), so the first action of a kind, in whatever tap, takes nothing from the
    // heap.
    static Pool* p = [] {
        auto* made = new Pool;
        for (std::size_t cls = 0; cls < kClasses; ++cls) made->refill(cls);
        return made;
    }();
    return *p;
}

std::size_t classOf(std::size_t size) {
    return (size == 0 ? 0 : size - 1) / kGrain;
}

}  // namespace

void* takeActionMemory(std::size_t size) {
    if (!kPooled || size > kLargestPooledAction) return ::operator new(size);
    Pool& p = pool();
    const std::size_t cls = classOf(size);
    std::lock_guard<std::mutex> lock(p.mutex);
    if (!p.free[cls]) p.refill(cls);
    FreeBlock* block = p.free[cls];
    p.free[cls] = block->next;
    return block;
}

void giveBackActionMemory(void* block, std::size_t size) {
    if (!block) return;
    if (!kPooled || size > kLargestPooledAction) {
        ::operator delete(block);
        return;
    }
    Pool& p = pool();
    const std::size_t cls = classOf(size);
    std::lock_guard<std::mutex> lock(p.mutex);
    auto* free = static_cast<FreeBlock*>(block);
    free->next = p.free[cls];
    p.free[cls] = free;
}

}  // namespace engine
