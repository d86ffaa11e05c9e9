/*
 * Keeps the UI thread's id in one atomic and answers thread checks by comparing the caller's id
 * with it.
 */
#include "core/thread_identity.h"

#include <atomic>

#include "win32/kernel.h"

namespace plat {

namespace {

std::atomic<DWORD> g_ui_thread{0};

}  // namespace

DWORD CurrentThreadId() { return GetCurrentThreadId(); }

void BindUiThread() { g_ui_thread.store(CurrentThreadId(), std::memory_order_release); }

DWORD UiThreadId() { return g_ui_thread.load(std::memory_order_acquire); }

bool OnUiThread() {
  // Read once, so both tests below use the same value.
  const DWORD bound = UiThreadId();
  return bound != 0 && bound == CurrentThreadId();
}

bool UiThreadOrAccessDenied() {
  if (OnUiThread()) return true;
  SetLastError(ERROR_ACCESS_DENIED);
  return false;
}

}  // namespace plat
