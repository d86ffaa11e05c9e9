/*
 * Keeps one process-wide count of heap allocations that is never lowered by a free, so callers
 * take the difference of two readings. Without the sanitizer the malloc family is defined here,
 * counts and passes each call on to glibc; with it, a hook does the counting.
 */
#include "bench/support/allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

namespace {
// Constant-initialised, so an allocation made before the static constructors run already finds it
// valid.
std::atomic<std::size_t> g_allocations{0};
}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && !defined(__SANITIZE_ADDRESS__)
#define __SANITIZE_ADDRESS__ 1
#endif
#endif

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocation hook; declared here because GCC ships
// no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, std::size_t),
                                                         void (*on_free)(const volatile void*));

namespace {
void CountAllocation(const volatile void*, std::size_t) { g_allocations.fetch_add(1, std::memory_order_relaxed); }
void IgnoreFree(const volatile void*) {}
const int g_hooksInstalled = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree);
}  // namespace
#else
extern "C" {
// These are glibc's own entry points; calling malloc from its replacement would recurse without
// end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
  // One call counts once, even if the block grows in place.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(block, size);
}
void free(void* block) { __libc_free(block); }
}
#endif

namespace bench_support {

std::size_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace bench_support
