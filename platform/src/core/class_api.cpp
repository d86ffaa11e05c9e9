// Window class registration and class information.
#include <algorithm>
#include <cstring>

#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

using plat::Core;

ATOM RegisterClassExW(const WNDCLASSEXW* wcx) {
  if (!plat::OnUiThread()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  if (!wcx || wcx->cbSize != sizeof(WNDCLASSEXW)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  DWORD error = ERROR_SUCCESS;
  const ATOM atom = Core().classes.Register(*wcx, &error);
  if (!atom) SetLastError(error);
  return atom;
}

BOOL UnregisterClassW(LPCWSTR class_name, HINSTANCE) {
  if (!plat::OnUiThread()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  DWORD error = ERROR_SUCCESS;
  if (Core().classes.Unregister(class_name, &error)) return TRUE;
  SetLastError(error);
  return FALSE;
}

BOOL GetClassInfoExW(HINSTANCE, LPCWSTR class_name, LPWNDCLASSEXW wcx) {
  if (!wcx || !plat::OnUiThread()) {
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
  wcx->lpszClassName = window_class->name.c_str();
  wcx->hIconSm = window_class->small_icon;
  return window_class->atom;
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int max_count) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window || !buffer || max_count <= 0) return 0;
  const std::u16string& name = window->window_class->name;
  const int count = std::min<int>(static_cast<int>(name.size()), max_count - 1);
  std::copy_n(name.data(), count, buffer);
  buffer[count] = 0;
  return count;
}

namespace {

bool ClassExtraIndex(const plat::WindowClass& window_class, int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) + size <= window_class.class_extra.size();
}

}  // namespace

ULONG_PTR GetClassLongPtrW(HWND hwnd, int index) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return 0;
  const plat::WindowClass& c = *window->window_class;
  switch (index) {
    case GCLP_MENUNAME: return reinterpret_cast<ULONG_PTR>(c.menu_name);
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCLP_HICONSM: return reinterpret_cast<ULONG_PTR>(c.small_icon);
    case GCLP_HMODULE: return reinterpret_cast<ULONG_PTR>(c.instance);
    case GCL_CBWNDEXTRA: return static_cast<ULONG_PTR>(c.window_extra_bytes);
    case GCL_CBCLSEXTRA: return static_cast<ULONG_PTR>(c.class_extra_bytes);
    case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_STYLE: return c.style;
    default:
      if (ClassExtraIndex(c, index, sizeof(ULONG_PTR))) {
        ULONG_PTR value = 0;
        std::memcpy(&value, c.class_extra.data() + index, sizeof(value));
        return value;
      }
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

ULONG_PTR SetClassLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return 0;
  const ULONG_PTR previous = GetClassLongPtrW(hwnd, index);
  plat::WindowClass& c = *window->window_class;
  switch (index) {
    case GCLP_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(value); break;
    case GCLP_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCLP_HICON: c.icon = reinterpret_cast<HICON>(value); break;
    case GCLP_HICONSM: c.small_icon = reinterpret_cast<HICON>(value); break;
    case GCLP_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(value); break;
    case GCL_STYLE: c.style = static_cast<UINT>(value); break;
    default:
      if (ClassExtraIndex(c, index, sizeof(LONG_PTR))) {
        std::memcpy(c.class_extra.data() + index, &value, sizeof(value));
        break;
      }
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
  return previous;
}
