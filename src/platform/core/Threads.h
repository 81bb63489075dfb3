// Whether this build has threads. The browser build has none (threads there need the page served
// cross-origin isolated, which a phone on the local network does not get): the parts that would
// hand work to a thread do it in place on the frame thread instead, in the same order.
#pragma once

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define GLIMORA_HAS_THREADS 0
#else
#define GLIMORA_HAS_THREADS 1
#endif
