// How the process's allocator treats the large blocks of pictures and sounds.
#pragma once

namespace Platform {

// Pictures and sounds of a few megabytes come and go with the screens. The C library's adaptive
// threshold would soon serve such blocks from its heaps, which keep the memory after they are
// freed; a fixed threshold maps each one on its own and gives it back when it goes. Call once, at
// the start of the program, before other threads run.
void ReturnLargeBlocksToTheSystem();

}  // namespace Platform
