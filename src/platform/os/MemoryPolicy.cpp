#include "platform/os/MemoryPolicy.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    // 256 KiB: a 256 x 256 picture and up; the small blocks of a frame stay in the heaps.
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace Platform
