// Counts the heap allocations of a stretch of a benchmark: every global new of the program
// passes through the counter.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace BenchSupport {

// Counting runs from construction to Stop (or Report).
class AllocationCount {
public:
    AllocationCount();
    long long Stop();
    // Puts the allocations per iteration into the named counter. The name is a plain C string:
    // a std::string argument would be built before counting stops and count itself.
    void Report(benchmark::State& state, const char* counter = "allocs_per_update");
};

}  // namespace BenchSupport
