// Window class registration and class information.
#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

using plat::Core;

ATOM RegisterClassExW(const WNDCLASSEXW* wcx) {
  // The class registry has no lock and belongs to the UI thread, so the thread check comes before
  // any use of it.
  if (!plat::UiThreadOrAccessDenied()) return 0;
  if (!wcx || wcx->cbSize != sizeof(WNDCLASSEXW)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Register reports its reason here; the last error is set only when no atom came back.
  DWORD error = ERROR_SUCCESS;
  const ATOM atom = Core().classes.Register(*wcx, &error);
  if (!atom) SetLastError(error);
  return atom;
}

// Success returns the class atom, not TRUE. The incoming cbSize is not checked but overwritten.
BOOL GetClassInfoExW(HINSTANCE, LPCWSTR class_name, LPWNDCLASSEXW wcx) {
  if (!plat::UiThreadOrAccessDenied()) return FALSE;
  if (!wcx) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::shared_ptr<plat::WindowClass> window_class = Core().classes.Find(class_name);
  if (!window_class) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  wcx->cbSize = sizeof(WNDCLASSEXW);
  wcx->style = window_class->style;
  wcx->lpfnWndProc = window_class->proc;
  wcx->cbClsExtra = window_class->class_extra_bytes;
  wcx->cbWndExtra = window_class->window_extra_bytes;
  wcx->hInstance = window_class->instance;
  wcx->hIcon = window_class->icon;
  wcx->hCursor = window_class->cursor;
  wcx->hbrBackground = window_class->background;
  wcx->lpszMenuName = window_class->menu_name;
  // Points into the class record's own string, so it is good only while that record and its name
  // last.
  wcx->lpszClassName = window_class->name.c_str();
  wcx->hIconSm = window_class->small_icon;
  return window_class->atom;
}
