// What the program holds on the heap right now, counted by the global operator new and delete of
// the soak executable (memory the C libraries take with malloc directly is not counted).
#pragma once

#include <cstddef>

namespace Glimora::Soak {

struct LiveMemory {
    long long allocations = 0;  // blocks handed out by new and not yet deleted
    long long bytes = 0;        // their usable sizes

    LiveMemory() = default;
    LiveMemory(long long allocations_, long long bytes_) : allocations(allocations_), bytes(bytes_) {}
};

LiveMemory CurrentLiveMemory();

// The resident set of the process in bytes, from /proc/self/statm; 0 when it cannot be read.
long long ResidentBytes();

}  // namespace Glimora::Soak
