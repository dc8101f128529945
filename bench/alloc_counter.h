// Counts heap allocations in a benchmark program (include in exactly one source file): malloc,
// calloc, realloc and the aligned kinds are replaced in the executable, so every library's
// allocations are seen (SDL's, the GL driver's, libstdc++'s operator new), not only the
// program's own. gAllocations counts every thread; tMainAllocations only the thread that reads
// it, which is what a frame of the main loop is charged with.
//
// The GL driver's own allocations (Mesa's software rasteriser bins every draw call in fresh
// memory) are beyond the engine's reach; once ignoreDriverAllocations() has run, allocations
// called straight from the driver's library are counted apart, in tDriverAllocations.
#pragma once

#include <link.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

inline std::atomic<long> gAllocations{0};
inline thread_local long tAllocations = 0;
inline thread_local long tDriverAllocations = 0;

namespace alloc_counter_detail {
struct Range {
    uintptr_t begin, end;
};
inline Range gDriverCode[16];
inline std::atomic<int> gDriverRanges{0};

inline bool fromDriver(uintptr_t caller) {
    const int n = gDriverRanges.load(std::memory_order_relaxed);
    for (int i = 0; i < n; ++i)
        if (caller >= gDriverCode[i].begin && caller < gDriverCode[i].end) return true;
    return false;
}
}  // namespace alloc_counter_detail

// Counts allocations made by the code of loaded libraries whose path holds "/dri/" (the GL
// driver) apart from the rest. Call after the renderer is open.
inline void ignoreDriverAllocations() {
    using namespace alloc_counter_detail;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (!info->dlpi_name || !std::strstr(info->dlpi_name, "/dri/")) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                const int n = gDriverRanges.load();
                if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X) || n >= 16) continue;
                gDriverCode[n] = {info->dlpi_addr + ph.p_vaddr,
                                  info->dlpi_addr + ph.p_vaddr + ph.p_memsz};
                gDriverRanges.store(n + 1);
            }
            return 0;
        },
        nullptr);
}

// The calling thread's allocations made by the GL driver, once ignoreDriverAllocations() ran.
inline long threadDriverAllocations() {
    return tDriverAllocations;
}

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
}

namespace alloc_counter_detail {
__attribute__((always_inline)) inline void count(void* caller) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (fromDriver(reinterpret_cast<uintptr_t>(caller)))
        ++tDriverAllocations;
    else
        ++tAllocations;
}
}  // namespace alloc_counter_detail

// Allocations made by the calling thread so far (the driver's aside, once told apart).
inline long threadAllocations() {
    return tAllocations;
}

extern "C" {
__attribute__((noinline)) void* malloc(size_t n) {
    alloc_counter_detail::count(__builtin_return_address(0));
    return __libc_malloc(n);
}
__attribute__((noinline)) void* calloc(size_t n, size_t size) {
    alloc_counter_detail::count(__builtin_return_address(0));
    return __libc_calloc(n, size);
}
__attribute__((noinline)) void* realloc(void* p, size_t n) {
    alloc_counter_detail::count(__builtin_return_address(0));
    return __libc_realloc(p, n);
}
__attribute__((noinline)) void* memalign(size_t alignment, size_t n) {
    alloc_counter_detail::count(__builtin_return_address(0));
    return __libc_memalign(alignment, n);
}
__attribute__((noinline)) void* aligned_alloc(size_t alignment, size_t n) {
    alloc_counter_detail::count(__builtin_return_address(0));
    return __libc_memalign(alignment, n);
}
__attribute__((noinline)) int posix_memalign(void** out, size_t alignment, size_t n) {
    alloc_counter_detail::count(__builtin_return_address(0));
    void* p = __libc_memalign(alignment, n);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}
