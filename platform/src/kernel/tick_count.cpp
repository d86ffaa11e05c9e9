// The tick counters read the installed tick source (kernel/tick_source.h).
#include <atomic>

#include "kernel/tick_source.h"
#include "win32/kernel.h"

namespace {

std::atomic<plat::TickSource> g_source{nullptr};

}  // namespace

namespace plat {

void SetTickSource(TickSource source) { g_source.store(source, std::memory_order_release); }

}  // namespace plat

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

ULONGLONG GetTickCount64() {
  const plat::TickSource source = g_source.load(std::memory_order_acquire);
  return source != nullptr ? source() : 0;
}
