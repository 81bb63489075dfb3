// The image decoder compiled into the image target itself, from the same Debian header the
// shared libstb is built from: the fuzzer then sees the decoder's branches and AddressSanitizer
// its memory accesses, which it cannot inside the uninstrumented shared library. The
// executable's definitions take precedence over the library's, so ImageCodec calls these.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
