/*
 * Replaces the program's global operator new and delete with versions over malloc and free that
 * count allocations while a flag is set. Constructing an AllocationCount zeroes the count and sets
 * the flag, and Stop clears it and returns the total. Both live in globals, so allocations of
 * every thread are counted and a second object restarts the count of the first. Frees are not
 * counted.
 */
#include "AllocationCount.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_countAllocations{false};
std::atomic<long long> g_allocations{0};

void* Allocate(std::size_t size) {
    if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which would look like a failure here, so one byte is
    // asked for instead.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // With size 20 and alignment 16 the rounding below gives (20 + 15) / 16 * 16 = 32 bytes.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants the size to be a multiple of the alignment.
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// free takes memory from malloc and aligned_alloc alike, so all the forms of delete can share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace BenchSupport {

AllocationCount::AllocationCount() {
    // Zeroed before the flag goes up, so that no counted allocation is wiped out.
    g_allocations.store(0);
    g_countAllocations.store(true);
}

long long AllocationCount::Stop() {
    g_countAllocations.store(false);
    return g_allocations.load();
}

void AllocationCount::Report(benchmark::State& state, const char* counter) {
    // Stops first, because the counter's map entry below may itself allocate. 30 allocations in 10
    // iterations report 3.0, and zero iterations divide by 1.
    const long long total = Stop();
    state.counters[counter] =
        static_cast<double>(total) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

}  // namespace BenchSupport
