#include "tests/support/alloc/AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Plain thread-locals in the executable: initial-exec TLS, safe to touch from inside malloc.
thread_local uint64_t tAllocations = 0;
thread_local uint64_t tBytes = 0;

inline void Count(std::size_t bytes) {
    ++tAllocations;
    tBytes += bytes;
}
}  // namespace

namespace alloc {
Counts ThisThread() { return {tAllocations, tBytes}; }
}  // namespace alloc

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime owns malloc; count what C++ code allocates.
void* operator new(std::size_t size) {
    Count(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// Every form that the replaced deletes may free must come from malloc too, or the sanitizer
// sees its own new freed by free (std::stable_sort's buffer uses the nothrow form).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count(size);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#else
// glibc's own entry points; every library of the process (SDL, fmt, curl) allocates through
// these, so the count covers C code as well as operator new.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);

void* malloc(std::size_t size) {
    Count(size);
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    Count(n * size);
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    Count(size);
    return __libc_realloc(p, size);
}
}
#endif
