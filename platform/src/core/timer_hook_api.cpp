// SetTimer/KillTimer and the thread keyboard hook.
#include "core/core_state.h"
#include "core/thread_identity.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

using plat::Core;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc) {
  if (hwnd) {
    if (!plat::UiWindow(hwnd)) return 0;
  } else if (!plat::UiThreadOrAccessDenied()) {
    return 0;
  }
  const UINT_PTR result = Core().timers.Set(hwnd, id, elapse_ms, proc, plat::NowMs());
  // Success is never 0, even for a window timer numbered 0.
  return result ? result : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  if (hwnd) {
    if (!plat::UiWindow(hwnd)) return FALSE;
  } else if (!plat::UiThreadOrAccessDenied()) {
    return FALSE;
  }
  if (Core().timers.Kill(hwnd, id)) return TRUE;
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

HHOOK SetWindowsHookExW(int id_hook, HOOKPROC proc, HINSTANCE, DWORD thread_id) {
  if (!plat::UiThreadOrAccessDenied()) return nullptr;
  // Keystrokes reach hooks on the UI thread only, where all input is read.
  if (id_hook != WH_KEYBOARD) {
    SetLastError(ERROR_INVALID_HOOK_FILTER);
    return nullptr;
  }
  if (!proc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (thread_id != 0 && thread_id != plat::UiThreadId()) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return nullptr;
  }
  HHOOK hook = Core().hooks.Add(id_hook, proc, thread_id);
  if (!hook) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return hook;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
  if (!plat::UiThreadOrAccessDenied()) return FALSE;
  if (Core().hooks.Remove(hook)) return TRUE;
  SetLastError(ERROR_INVALID_HOOK_HANDLE);
  return FALSE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wparam, LPARAM lparam) {
  // Another thread has no hooks to pass on to.
  if (!plat::OnUiThread()) return 0;
  return Core().hooks.CallNext(hook, plat::CurrentThreadId(), code, wparam, lparam);
}
