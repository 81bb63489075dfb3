/*
 * Replaces the global operator new and delete so that blocks are tallied as they are handed out
 * and given back. The allocating forms end in Allocate or AllocateAligned and the deleting forms
 * in Release, which share two counters. CurrentLiveMemory reads those counters, while
 * ResidentBytes takes its figure from the kernel and does not depend on them.
 */
#include "soak/LiveMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// The ad services call back on their own threads, so the tallies are atomic.
std::atomic<long long> g_liveAllocations{0};
std::atomic<long long> g_liveBytes{0};

// Counts the usable size, which may exceed the size asked for. Release measures the same way, so a
// block adds and subtracts the same amount. Relaxed order is enough because no other data is
// published through the tallies.
void Count(void* p) {
    g_liveAllocations.fetch_add(1, std::memory_order_relaxed);
    g_liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
}

void Release(void* p) noexcept {
    // Deleting null is allowed and such a pointer was never counted, so it must not lower the
    // tallies.
    if (p == nullptr) return;
    g_liveAllocations.fetch_sub(1, std::memory_order_relaxed);
    // The size has to be read before the free, after which the block may no longer be asked about.
    g_liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which would pass for a failure here, while operator new must
    // return a real pointer even for size 0.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    Count(p);
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    // With an alignment of 64, a size of 100 is rounded up to 128, and a size of 0 becomes 64.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants the size to be a non-zero multiple of the alignment.
    void* p = std::aligned_alloc(align, (size + align - 1) / align * align + (size == 0 ? align : 0));
    if (p == nullptr) throw std::bad_alloc();
    Count(p);
    return p;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The exception must not leave a noexcept function, which would end the program, so a failure
    // becomes the null this form promises.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    return operator new(size, alignment, tag);
}
// The deleting forms can ignore size and alignment: free takes blocks from both malloc and
// aligned_alloc, and Release asks the allocator for the size.
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }

namespace Glimora::Soak {

LiveMemory CurrentLiveMemory() {
    // Two separate loads: while other threads allocate, the count and the bytes may belong to
    // slightly different moments.
    return {g_liveAllocations.load(std::memory_order_relaxed), g_liveBytes.load(std::memory_order_relaxed)};
}

long long ResidentBytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr) return 0;
    long long total = 0, resident = 0;
    const int read = std::fscanf(file, "%lld %lld", &total, &resident);
    std::fclose(file);
    // The file counts in pages: 2500 resident pages of 4096 bytes make 10240000 bytes. The total
    // is read only to get to the second field.
    return read == 2 ? resident * static_cast<long long>(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace Glimora::Soak
