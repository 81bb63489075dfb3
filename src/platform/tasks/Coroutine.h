// The coroutine library: <coroutine>, or where the standard library still keeps it under
// std::experimental (libc++ 14, which the browser build compiles with), the same names in std.
// GLIMORA_SYMMETRIC_TRANSFER says whether one coroutine can hand control straight to another:
// that takes tail calls, which WebAssembly has only as an extension that older phones' browsers
// lack.
#pragma once

#ifndef GLIMORA_SYMMETRIC_TRANSFER  // a test builds the other form on the desktop
#if defined(__wasm__) && !defined(__wasm_tail_call__)
#define GLIMORA_SYMMETRIC_TRANSFER 0
#else
#define GLIMORA_SYMMETRIC_TRANSFER 1
#endif
#endif

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
