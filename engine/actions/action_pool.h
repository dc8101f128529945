// Memory for actions and their lists of steps, recycled: a hint that flashes every few seconds
// or a sparkle that runs on every tap takes the blocks the last finished actions gave back, so a
// frame that starts actions does not go to the heap once the game has warmed up. Blocks of up to
// kLargest bytes are pooled by size; larger ones come from the heap.
#pragma once

#include <cstddef>

namespace engine {

inline constexpr std::size_t kLargestPooledAction = 512;

void* takeActionMemory(std::size_t size);
void giveBackActionMemory(void* block, std::size_t size);

// For containers of the actions' own (a sequence's steps).
template <class T>
struct ActionAllocator {
    using value_type = T;
    ActionAllocator() = default;
    template <class U>
    ActionAllocator(const ActionAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(takeActionMemory(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { giveBackActionMemory(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ActionAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
