// The probes' look at their own process: its resident memory now.
#pragma once

#include <unistd.h>

#include <fstream>

namespace BenchSupport {

// Resident memory in MiB, from /proc/self/statm; 0 when it cannot be read.
inline long ResidentMiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

}  // namespace BenchSupport
